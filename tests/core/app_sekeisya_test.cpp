#include "app/sekeisya.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include <sys/stat.h>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/messages.h"
#include "model/project.h"
#include "settings/settei.h"
#include "watchdog.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A register of named records (field 3 the name, field 4 the telephone) in a temporary folder.
struct Fixture {
    fs::path dir = fs::temp_directory_path() /
                   ("kenmora_sekkei_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    ScriptedMessages msg;
    int closed = 0;
    std::unique_ptr<Sekeisya> s;

    Fixture() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Fixture() { fs::remove_all(dir); }
    fs::path file() const { return dir / kSekkeiFileName; }
    void writeRegister(std::initializer_list<const char*> names) {
        SekkeiImage image;
        int r = 0;
        for (const char* n : names) {
            image[std::size_t(r * 10 + 3)] = n;
            image[std::size_t(r * 10 + 4)] = "03-1234-" + std::to_string(r);
            ++r;
        }
        std::ofstream(file(), std::ios::binary) << *sekkeiEncode(image);
    }
    void open() {
        s = std::make_unique<Sekeisya>(*p, settei, msg, KeisanHooks{}, dir, [this] { ++closed; });
        s->load();
    }
    ControlTable& t() { return s->table(); }
    std::string name() { return t().at("Text1(3)").text; }
    std::string label() { return t().at("Label2").text + " " + t().at("Label3").text; }
};

TEST(SekkeiFile, DecodeChecksEveryCountAgainstTheFile) {
    SekkeiImage image;
    image[0] = "〒100";
    image[13] = "設計 太郎";
    const std::string bytes = *sekkeiEncode(image);
    EXPECT_EQ(bytes.size(), 2u * kSekkeiSlots + cp932::fromUtf8("〒100").size() + cp932::fromUtf8("設計 太郎").size());
    EXPECT_EQ(sekkeiDecode(bytes + "trailing"), image);
    // Cut at a slot boundary: the rest reads empty. Cut inside a text or a count: damaged.
    EXPECT_EQ(sekkeiDecode(bytes.substr(0, 2 + cp932::fromUtf8("〒100").size()))->at(0), "〒100");
    EXPECT_FALSE(sekkeiDecode(bytes.substr(0, 4)));
    EXPECT_FALSE(sekkeiDecode(std::string("\xff\xff" "abc", 5)));
    EXPECT_FALSE(sekkeiDecode(std::string("\x00", 1)));
}

TEST(Sekeisya, OpeningFindsTheDesignerShown) {
    {   // An empty group: the first record, 登録済.
        Fixture f;
        f.writeRegister({"甲", "乙", "丙"});
        f.open();
        EXPECT_EQ(f.name(), "甲");
        EXPECT_EQ(f.label(), "1 / 3 登録済");
    }
    {   // The group's designer is record 2; one field different: 未登録.
        Fixture f;
        f.writeRegister({"甲", "乙", "丙"});
        f.p->survey.Text2[4] = "乙";
        f.p->survey.Text2[5] = "03-1234-1";
        f.open();
        EXPECT_EQ(f.label(), "2 / 3 登録済");
        Fixture g;
        g.writeRegister({"甲", "乙"});
        g.p->survey.Text2[4] = "乙";
        g.p->survey.Text2[5] = "03-9999-1";
        g.open();
        EXPECT_EQ(g.label(), "? / 2 未登録");
        EXPECT_EQ(g.name(), "乙");
    }
    {   // An empty register and an empty group: 1 / 0; next stays at 1.
        Fixture f;
        f.writeRegister({});
        f.open();
        EXPECT_EQ(f.label(), "1 / 0 登録済");
        f.t().click("Command2(1)");
        EXPECT_EQ(f.label(), "1 / 0 登録済");
        EXPECT_EQ(f.msg.count(), 0u);
    }
    {   // No file: the warning, and the register starts empty.
        Fixture f;
        f.open();
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().title, "注意");
        EXPECT_EQ(f.label(), "? / 0 未登録");
    }
}

TEST(Sekeisya, BrowsingAndChoosing) {
    Fixture f;
    f.writeRegister({"甲", "乙", "丙"});
    f.p->survey.Text2[4] = "丁";
    f.open();
    EXPECT_EQ(f.label(), "? / 3 未登録");
    f.t().click("Command2(0)");  // "?" counts as 0: the first record
    EXPECT_EQ(f.name(), "甲");
    f.t().click("Command2(1)");
    f.t().click("Command2(1)");
    f.t().click("Command2(1)");
    EXPECT_EQ(f.name(), "丙");
    EXPECT_EQ(f.label(), "3 / 3 登録済");
    f.t().click("Command1(0)");
    EXPECT_EQ(f.p->survey.Text2[4], "丙");
    EXPECT_EQ(f.p->survey.Text2[5], "03-1234-2");
    EXPECT_TRUE(f.p->HenkoAri);
    EXPECT_EQ(f.closed, 1);
}

TEST(Sekeisya, AddingIsGuarded) {
    {   // A new designer is added at the end; the file keeps field 9 and slot 1000 empty.
        Fixture f;
        f.writeRegister({"甲"});
        f.p->survey.Text2[4] = "乙";
        f.open();
        f.msg.push(MsgAnswer::Yes);
        f.t().click("Command1(2)");
        EXPECT_EQ(f.msg.last().text, "登録されました。");
        EXPECT_EQ(f.label(), "2 / 2 登録済");
        const auto image = sekkeiDecode(readAll(f.file()));
        ASSERT_TRUE(image);
        EXPECT_EQ((*image)[13], "乙");
        EXPECT_EQ((*image)[19], "");
        EXPECT_EQ((*image)[1000], "");
        // The same again is refused.
        f.t().click("Command1(2)");
        EXPECT_EQ(f.msg.last().text, "既に同じ内容で、登録されています。");
    }
    struct Case {
        const char* what;
        int records;
        const char* shownName;  // nullptr: all nine boxes empty
        const char* message;
    };
    const Case cases[] = {
        {"full register", 100, "新人", "ＤＡＴＡが、許容値に達しています。"},
        {"empty record", 1, nullptr, "登録する内容が、入力されていません。"},
    };
    for (const Case& c : cases) {
        Fixture f;
        SekkeiImage image;
        for (int r = 0; r < c.records; ++r) image[std::size_t(r * 10 + 3)] = "人" + std::to_string(r);
        std::ofstream(f.file(), std::ios::binary) << *sekkeiEncode(image);
        const std::string before = readAll(f.file());
        f.p->survey.Text2[4] = c.shownName ? c.shownName : "";
        f.open();
        if (!c.shownName) f.t().setText("Text1(3)", "");
        f.t().click("Command1(2)");
        EXPECT_EQ(f.msg.last().text, c.message) << c.what;
        EXPECT_EQ(f.msg.last().title, "設計者ＤＡＴＡ") << c.what;
        EXPECT_EQ(readAll(f.file()), before) << c.what;
        EXPECT_EQ(f.s->count(), c.records) << c.what;
    }
}

// A register is never written larger than the next opening reads: the added designer is refused
// with the write message and the file stays as it was.
TEST(Sekeisya, ARegisterTooLargeToBeReadBackIsNeverWritten) {
    Fixture f;
    SekkeiImage image;
    for (int r = 0; r < 16; ++r) image[std::size_t(r * 10 + 3)] = std::string(62000, 'a') + std::to_string(r);
    std::ofstream(f.file(), std::ios::binary) << *sekkeiEncode(image);
    const std::string before = readAll(f.file());
    ASSERT_LE(before.size(), fileio::kUserFileMaxBytes);
    f.p->survey.Text2[4] = std::string(60000, 'b');
    f.open();
    ASSERT_EQ(f.s->count(), 16);
    f.msg.push(MsgAnswer::Yes);
    f.t().click("Command1(2)");
    EXPECT_EQ(f.msg.last().text, "設計者ＤＡＴＡ sekkei.dat に書き込めませんでした。");
    EXPECT_TRUE(readAll(f.file()) == before);
    EXPECT_EQ(f.s->count(), 16);
}

TEST(Sekeisya, DeletingCompactsTheRegister) {
    Fixture f;
    f.writeRegister({"甲", "乙", "丙"});
    f.p->survey.Text2[4] = "乙";
    f.p->survey.Text2[5] = "03-1234-1";
    f.open();
    f.msg.push(MsgAnswer::Yes);
    f.t().click("Command1(3)");
    auto image = sekkeiDecode(readAll(f.file()));
    EXPECT_EQ((*image)[3], "甲");
    EXPECT_EQ((*image)[13], "丙");
    EXPECT_EQ((*image)[23], "");
    EXPECT_EQ(f.name(), "丙");
    EXPECT_EQ(f.label(), "2 / 2 登録済");
    // The last record: the one before it is shown.
    f.msg.push(MsgAnswer::Yes);
    f.t().click("Command1(3)");
    EXPECT_EQ(f.name(), "甲");
    EXPECT_EQ(f.label(), "1 / 1 登録済");
    // The only record: empty boxes, ? / 0.
    f.msg.push(MsgAnswer::Yes);
    f.t().click("Command1(3)");
    EXPECT_EQ(f.name(), "");
    EXPECT_EQ(f.label(), "? / 0 未登録");
    // Nothing registered is shown: 削除 does nothing, not even ask.
    const std::size_t asked = f.msg.count();
    f.t().click("Command1(3)");
    EXPECT_EQ(f.msg.count(), asked);
}

// A damaged file is reported and never overwritten.
TEST(Sekeisya, ADamagedFileIsLeftAlone) {
    Fixture f;
    std::ofstream(f.file(), std::ios::binary) << std::string("\x10\x00" "abc", 5);
    f.p->survey.Text2[4] = "乙";
    f.open();
    EXPECT_EQ(f.msg.last().title, "注意");
    f.t().click("Command1(2)");
    EXPECT_EQ(readAll(f.file()), std::string("\x10\x00" "abc", 5));
}

// Whatever else stands in the register's place is reported as a damaged register and never read
// or replaced: a FIFO would block the window, a link to an endless device would fill the memory, a
// folder threw through the core.
TEST(Sekeisya, SpecialFilesInItsPlaceAreReportedNotRead) {
    const TestWatchdog dog(20);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, fs::file_type::symlink},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory},
        {"too large", [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << "";
             fs::resize_file(f, fileio::kUserFileMaxBytes + 1);
         },
         fs::file_type::regular},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.make(f.file());
        f.p->survey.Text2[4] = "乙";
        f.open();
        ASSERT_GE(f.msg.count(), 1u) << c.what;
        EXPECT_EQ(f.msg.last().text, "設計者ＤＡＴＡ sekkei.dat が読み込めません。\r\n\r\nファイルが壊れている可能性があります。")
            << c.what;
        EXPECT_EQ(f.msg.last().title, "注意") << c.what;
        EXPECT_EQ(f.label(), "? / 0 未登録") << c.what;
        f.t().click("Command1(2)");
        EXPECT_EQ(fs::symlink_status(f.file()).type(), c.type) << c.what;
    }
}

}  // namespace
}  // namespace kenmora
