#include "files/rireki_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <unistd.h>

#include "base/messages.h"
#include "model/history.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

struct Fixture {
    // The process id keeps runs of other build folders on the same machine out of this folder.
    fs::path dir = fs::temp_directory_path() /
                   ("kenmora_rireki_" + std::to_string(::getpid()) + "_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ReadHistory h;
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::string genzai, yomikomi, dataPath;
    std::vector<std::string> log;
    std::unique_ptr<RirekiMado> w;

    Fixture() {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    ~Fixture() { fs::remove_all(dir); }
    std::string file(const std::string& name) {
        const fs::path f = dir / "data" / name;
        std::ofstream(f) << "x";
        return f.string();
    }
    void history(std::initializer_list<std::string> paths) {
        for (auto it = std::rbegin(paths); it != std::rend(paths); ++it) RirekiKosin(h, *it);
        ASSERT_TRUE(RirekiKakikomi(h, dir));
    }
    void open() {
        RirekiHooks hooks;
        hooks.open = [this](const std::string& path) {
            log.push_back("open " + fs::path(path).filename().string());
            return true;
        };
        hooks.caption = [this] { log.push_back("caption"); };
        hooks.close = [this] { log.push_back("close"); };
        w = std::make_unique<RirekiMado>(h, *p, s, store, msg, RirekiState{genzai, yomikomi, dataPath}, hooks, dir);
        w->load();
    }
    ControlTable& t() { return w->table(); }
    bool historyFile() const { return fs::exists(dir / fs::u8path(kRirekiFileName)); }
};

TEST(RirekiMado, OpeningAndResizing) {
    Fixture f;
    f.history({"/a/1.kzm", "/a/2.kzm"});
    f.store.write(kSectionSettei, "RirekiW", "5000");
    f.store.write(kSectionSettei, "RirekiH", "4500.7");
    f.open();
    EXPECT_EQ(f.t().form.text, "読込履歴");
    EXPECT_EQ(f.t().form.place.width, 8280);
    EXPECT_EQ(f.t().form.place.height, 4500);
    EXPECT_EQ(f.t().at("List1").items, (std::vector<std::string>{"/a/1.kzm", "/a/2.kzm"}));
    EXPECT_EQ(f.t().at("List1").listIndex, 0);
    EXPECT_EQ(f.t().at("List1").place, (TwipBox{90, 90, 7965, 3300}));
    // The row of buttons ends with the list and starts at its bottom.
    const TwipBox row = f.t().at("Frame6").place;
    EXPECT_EQ(row.right(), 8055);
    EXPECT_EQ(row.top, 3390);
    EXPECT_EQ(f.t().at("Command4(1)").place.left, 90);
    EXPECT_EQ(f.t().at("Command4(2)").place.left, 4815);
    f.w->resize(6000, 3000);  // the resize minima differ from the opening's
    EXPECT_EQ(f.t().form.place.width, 8190);
    EXPECT_EQ(f.t().form.place.height, 3900);
    f.w->closing();
    EXPECT_EQ(f.store.read(kSectionSettei, "RirekiW", ""), "8190");
    EXPECT_EQ(f.store.read(kSectionSettei, "RirekiH", ""), "3900");
}

TEST(RirekiMado, ReadingAnEntry) {
    {   // The third entry is read and moves to the front; the folder and name follow the path.
        Fixture f;
        const std::string a = f.file("a.kzm"), b = f.file("b.kzm"), c = f.file("C.KZM");
        f.history({a, b, c});
        f.open();
        f.t().choose("List1", 2);
        f.t().fire("List1", ControlEvent::DblClick);
        EXPECT_EQ(f.log, (std::vector<std::string>{"open C.KZM", "caption", "close"}));
        EXPECT_EQ(f.h.YomikomiRireki[0], c);
        EXPECT_EQ(f.h.YomikomiRireki[1], a);
        EXPECT_EQ(f.h.YomikomiRireki[2], b);
        EXPECT_EQ(f.s.datadrive, (f.dir / "data").string());
        EXPECT_EQ(f.p->DataFileMei, "C.KZM");
        EXPECT_EQ(f.dataPath, c);
        EXPECT_EQ(f.genzai, c);
    }
    {   // A .pxb is read and the notice follows; a .txt is not read and the window closes.
        Fixture f;
        const std::string pxb = f.file("plan.pxb"), txt = f.file("memo.txt");
        f.history({pxb, txt});
        f.open();
        f.t().click("Command4(1)");
        EXPECT_EQ(f.msg.last().title, "注意事項");
        EXPECT_EQ(f.dataPath, "");
        f.log.clear();
        f.open();
        f.t().choose("List1", 1);
        f.t().click("Command4(1)");
        EXPECT_EQ(f.log, std::vector<std::string>{"close"});
    }
    {   // The file read now: asked first; No closes without reading.
        Fixture f;
        const std::string a = f.file("a.kzm");
        f.history({a});
        f.genzai = a;
        f.open();
        f.msg.push(MsgAnswer::No);
        f.t().click("Command4(1)");
        EXPECT_EQ(f.log, std::vector<std::string>{"close"});
    }
    {   // A file that is gone: asked whether to remove it; Yes removes the entry.
        Fixture f;
        const std::string a = f.file("a.kzm");
        f.history({"/gone/x.kzm", a});
        f.open();
        f.t().click("Command4(1)");
        EXPECT_EQ(f.msg.last().text, "読込予定のファイルが、存在していません。\r\n\r\nこの内容を削除しますか？");
        EXPECT_EQ(f.h.YomikomiRirekiSu, 1);
        EXPECT_EQ(f.t().at("List1").items, std::vector<std::string>{a});
        EXPECT_TRUE(f.log.empty());
    }
}

TEST(RirekiMado, Clearing) {
    {   // One of two: the window stays with the other.
        Fixture f;
        f.history({"/a/1.kzm", "/a/2.kzm"});
        f.open();
        f.t().click("Command4(3)");
        EXPECT_EQ(f.h.YomikomiRirekiSu, 1);
        EXPECT_EQ(f.t().at("List1").items, std::vector<std::string>{"/a/2.kzm"});
        EXPECT_TRUE(f.log.empty());
        EXPECT_TRUE(f.historyFile());
        // The only one: the history file goes and the window closes.
        f.t().click("Command4(3)");
        EXPECT_EQ(f.h.YomikomiRirekiSu, 0);
        EXPECT_FALSE(f.h.menuEnabled());
        EXPECT_FALSE(f.historyFile());
        EXPECT_EQ(f.log, std::vector<std::string>{"close"});
    }
    {   // All, after the question; No keeps them.
        Fixture f;
        f.history({"/a/1.kzm", "/a/2.kzm"});
        f.open();
        f.msg.push(MsgAnswer::No);
        f.t().click("Command4(0)");
        EXPECT_EQ(f.h.YomikomiRirekiSu, 2);
        f.t().click("Command4(0)");
        EXPECT_EQ(f.h.YomikomiRirekiSu, 0);
        EXPECT_FALSE(f.historyFile());
        EXPECT_EQ(f.log, std::vector<std::string>{"close"});
    }
}

}  // namespace
}  // namespace kenmora
