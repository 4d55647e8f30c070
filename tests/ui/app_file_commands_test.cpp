// The save commands, 新規作成, the auto-save tick, the command-line open and the shut-down
// question, driven headless through a recording window host and scripted answers.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>
#include <stdexcept>
#include <fstream>
#include <tuple>

#include "base/messages.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "ui/app/app_wiring.h"
#include "ui/app/file_commands.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

struct FakeHost : MainCadHost {
    std::string caption;
    int list6Hidden = 0, statusHidden = 0, locks = 0, unlocks = 0, standardViews = 0, replaced = 0;
    bool keepPrint = false;
    std::vector<std::tuple<std::string, std::string, std::string>> dialogs;  // folder, name, extension
    std::deque<std::optional<std::string>> choices;

    void setCaption(const std::string& c) override { caption = c; }
    void hideList6() override { ++list6Hidden; }
    void hideStatusBar() override { ++statusHidden; }
    void lockForFileDialog(bool keepPrintMenu) override {
        ++locks;
        keepPrint = keepPrintMenu;
    }
    void unlockAfterFileDialog() override { ++unlocks; }
    void setBusyPointer(bool) override {}
    void processEvents() override {}
    std::optional<std::string> chooseSaveFile(const std::string& folder, const std::string& name,
                                              const std::string& extension) override {
        dialogs.emplace_back(folder, name, extension);
        if (choices.empty()) return std::nullopt;
        auto c = choices.front();
        choices.pop_front();
        return c;
    }
    void standardView() override { ++standardViews; }
    void projectReplaced() override { ++replaced; }
    void readHistoryChanged() override {}
};

struct Fixture {
    QTemporaryDir tmp;
    std::string dir = tmp.path().toStdString();
    AppState s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    FileService files;
    AppHooks hooks;
    FakeHost host;
    std::vector<std::string> written;
    bool writeOk = true;
    int hituyo = 0, redraw = 0;
    FileCommands cmd{s, store, msg, files, hooks, host};

    Fixture() {
        s.programFolder = dir;
        s.settei.datadrive = dir;
        s.settei.FormNameChk = true;
        files.write = [this](Project&, const std::string& path, const SetteiData&, Messages&) {
            written.push_back(path);
            if (writeOk) std::ofstream(path) << "kzm";
            return writeOk;
        };
        hooks.keisan.ZumenDataSeiri = [](Project&, const SetteiData&, Messages&) {};
        hooks.keisan.HituyoTairyokuKeisan = [this](Project&, const SetteiData&, Messages&) { ++hituyo; };
        hooks.keisan.HeimenSaihyoji = [this](Project&) { ++redraw; };
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // A project that was read from or saved as name in the data folder.
    void named(const std::string& name) {
        s.p.DataFileMei = name;
        s.DataFilePath = path(name);
    }
    bool shown(const std::string& text) const {
        for (const auto& r : msg.shown())
            if (r.text == text) return true;
        return false;
    }
};

}  // namespace

TEST(UwagakiHozon, AsksThenWritesTheCurrentFile) {
    Fixture f;
    f.named("house.kzm");
    f.s.p.HenkoAri = true;
    f.s.JidoHozonByo = 5;

    f.msg.push(MsgAnswer::No);
    f.cmd.UwagakiHozon();
    ASSERT_EQ(f.msg.count(), 1u);
    const MessageRequest& q = f.msg.last();
    EXPECT_EQ(q.text, "よろしいですか？");
    EXPECT_EQ(q.title, "上書き保存");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    EXPECT_TRUE(f.written.empty());
    EXPECT_TRUE(f.s.p.HenkoAri);
    EXPECT_EQ(f.s.JidoHozonByo, 5);

    f.msg.push(MsgAnswer::Yes);
    f.cmd.UwagakiHozon();
    EXPECT_EQ(f.written, std::vector<std::string>{f.path("house.kzm")});
    EXPECT_FALSE(f.s.p.HenkoAri);
    EXPECT_EQ(f.s.JidoHozonByo, 0);
    EXPECT_EQ(f.host.caption, "KenmoraⅢ　　　house.kzm");
    EXPECT_EQ(f.host.dialogs.size(), 0u);
    EXPECT_GE(f.hituyo, 1);  // recalculated before writing
}

// A save applies the pages as a recalculation does: the foundation class chosen on the wall
// attribute panel stays chosen (only the results button puts the palettes back).
TEST(UwagakiHozon, LeavesTheWallAttributePanelAlone) {
    Fixture f;
    f.named("house.kzm");
    auto& o = f.s.p.survey.Option16;
    o[13] = false;
    o[14] = true;
    f.s.p.KisoSiyoNO = 1;
    f.msg.push(MsgAnswer::Yes);
    f.cmd.UwagakiHozon();
    ASSERT_EQ(f.written.size(), 1u);
    EXPECT_TRUE(o[14]);
    EXPECT_FALSE(o[13]);
    EXPECT_FALSE(f.s.p.SaiKeisanChu);
}

// A write that fails is reported, whatever the error policy, and the project stays unsaved.
TEST(UwagakiHozon, AFailedWriteIsReportedAndNeverCountsAsSaved) {
    for (bool fileHozonChk : {true, false}) {
        for (bool writerPresent : {true, false}) {
            Fixture f;
            f.s.settei.FileHozonChk = fileHozonChk;
            if (!writerPresent) f.files.write = nullptr;
            f.writeOk = false;
            f.named("house.kzm");
            f.s.p.HenkoAri = true;
            f.s.JidoHozonByo = 7;
            f.msg.push(MsgAnswer::Yes);
            f.cmd.UwagakiHozon();
            SCOPED_TRACE(testing::Message() << fileHozonChk << writerPresent);
            ASSERT_EQ(f.msg.count(), 2u);
            EXPECT_EQ(f.msg.last().text, "保存操作が行えません。");
            EXPECT_EQ(f.msg.last().title, "エラー");
            EXPECT_EQ(f.msg.last().icon, MsgIcon::Critical);
            EXPECT_TRUE(f.s.p.HenkoAri);
            EXPECT_EQ(f.s.JidoHozonByo, 7);
            EXPECT_EQ(f.s.p.DataFileMei, "house.kzm");
        }
    }
}

TEST(NamaeWoTuketeHozon, WritesTheChosenNameWithItsExtensionAndAdoptsIt) {
    Fixture f;
    f.s.p.HenkoAri = true;
    f.s.JidoHozonByo = 9;
    f.host.choices.push_back(f.path("house.old"));
    // 上書き保存 of an unnamed project goes to the save as.
    f.cmd.UwagakiHozon();
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_EQ(f.host.dialogs[0], std::make_tuple(f.dir, std::string(), std::string(".kzm")));
    EXPECT_EQ(f.written, std::vector<std::string>{f.path("house.kzm")});
    EXPECT_EQ(f.s.p.DataFileMei, "house.kzm");
    EXPECT_EQ(f.s.DataFilePath, f.path("house.kzm"));
    EXPECT_EQ(f.s.settei.datadrive, f.dir);
    EXPECT_FALSE(f.s.p.HenkoAri);
    EXPECT_EQ(f.s.JidoHozonByo, 0);
    EXPECT_EQ(f.host.caption, "KenmoraⅢ　　　house.kzm");
    EXPECT_EQ(f.s.rireki.YomikomiRirekiSu, 1);
    EXPECT_EQ(f.s.rireki.YomikomiRireki[0], f.path("house.kzm"));
    EXPECT_EQ(f.host.locks, 1);
    EXPECT_TRUE(f.host.keepPrint);
    EXPECT_EQ(f.host.unlocks, 1);
    EXPECT_TRUE(f.msg.shown().empty());
}

// A cancelled dialog or a failed write leaves the project's file name and state as they were,
// so a later overwrite save writes where the project came from.
TEST(NamaeWoTuketeHozon, CancelOrFailureKeepsTheProjectsFile) {
    Fixture f;
    f.named("old.kzm");
    f.s.p.HenkoAri = true;
    f.cmd.NamaeWoTuketeHozon();  // cancelled
    EXPECT_TRUE(f.written.empty());
    EXPECT_EQ(f.host.unlocks, 1);

    f.writeOk = false;
    f.host.choices.push_back(f.path("new.kzm"));
    f.cmd.NamaeWoTuketeHozon();  // fails, the dialog comes again and is cancelled
    EXPECT_TRUE(f.shown("保存が出来ませんでした。"));
    ASSERT_EQ(f.host.dialogs.size(), 3u);
    EXPECT_EQ(std::get<1>(f.host.dialogs[1]), "old");
    EXPECT_EQ(std::get<1>(f.host.dialogs[2]), "new");
    EXPECT_EQ(f.host.unlocks, 2);
    EXPECT_EQ(f.s.p.DataFileMei, "old.kzm");
    EXPECT_EQ(f.s.DataFilePath, f.path("old.kzm"));
    EXPECT_TRUE(f.s.p.HenkoAri);

    f.writeOk = true;
    f.written.clear();
    f.msg.push(MsgAnswer::Yes);
    f.cmd.UwagakiHozon();
    EXPECT_EQ(f.written, std::vector<std::string>{f.path("old.kzm")});
}

TEST(NamaeWoTuketeHozon, AChangedNameThatHitsAFileAsksFirst) {
    Fixture f;
    std::ofstream(f.path("house.kzm")) << "earlier";
    f.host.choices.push_back(f.path("house.txt"));
    f.msg.push(MsgAnswer::No);  // keep the earlier file; the dialog comes again, cancelled
    f.cmd.NamaeWoTuketeHozon();
    EXPECT_TRUE(f.written.empty());
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::No);
    EXPECT_EQ(f.host.dialogs.size(), 2u);
    EXPECT_TRUE(f.s.p.DataFileMei.empty());
}

// A project read from a predecessor file is saved as, with the name proposed without its ending;
// the auto-save takes the same road.
TEST(UwagakiHozon, APredecessorFileGoesToSaveAsWithItsNameProposed) {
    Fixture f;
    f.named("house.kzw");
    f.cmd.UwagakiHozon();
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_EQ(std::get<1>(f.host.dialogs[0]), "house");
    EXPECT_EQ(f.s.p.DataFileMei, "house.kzw");

    f.s.settei.JidoHozonTime = 1;
    for (int i = 0; i < 60; ++i) f.cmd.JidoHozonTick();
    EXPECT_EQ(f.host.dialogs.size(), 2u);
}

// A step that throws is never passed over in silence: with FileHozonChk on the save stops with
// its message; off, the save goes on without the step and says which failed.
TEST(UwagakiHozon, AFailingStepIsReportedUnderEitherPolicy) {
    for (bool fileHozonChk : {true, false}) {
        Fixture f;
        f.s.settei.FileHozonChk = fileHozonChk;
        f.hooks.files.NyuryokuFutekiChk = [](Project&, const SetteiData&, Messages&) {
            throw std::runtime_error("check failed");
        };
        f.named("house.kzm");
        if (!fileHozonChk) f.msg.push(MsgAnswer::Ok);  // the report of the skipped step
        f.msg.push(MsgAnswer::Yes);
        f.cmd.UwagakiHozon();
        SCOPED_TRACE(fileHozonChk);
        ASSERT_GE(f.msg.count(), 1u);
        const MessageRequest& first = f.msg.shown()[0];
        EXPECT_EQ(first.icon, MsgIcon::Critical);
        if (fileHozonChk) {
            EXPECT_EQ(first.text, "保存操作が行えません。");
            EXPECT_TRUE(f.written.empty());
        } else {
            EXPECT_NE(first.text.find("check failed"), std::string::npos);
            EXPECT_EQ(f.written.size(), 1u);
        }
    }
}

// The file kind is told by the one rule of the readers: an upper-case ".KZM" is a data file of
// the current format and is overwritten in place, by the menu and by the toolbar.
TEST(UwagakiHozon, AnUpperCaseExtensionIsOverwrittenInPlace) {
    Fixture f;
    f.named("HOUSE.KZM");
    f.msg.push(MsgAnswer::Yes);
    f.cmd.UwagakiHozon();
    f.msg.push(MsgAnswer::Yes);
    f.cmd.HozonButton();
    EXPECT_EQ(f.written, (std::vector<std::string>{f.path("HOUSE.KZM"), f.path("HOUSE.KZM")}));
    EXPECT_TRUE(f.host.dialogs.empty());
}

TEST(JidoHozon, TheOverwriteSaveRunsAtTheIntervalWithoutItsQuestion) {
    Fixture f;
    f.named("house.kzm");
    f.s.p.HenkoAri = true;
    f.s.settei.JidoHozonTime = 10;
    for (int i = 0; i < 599; ++i) f.cmd.JidoHozonTick();
    EXPECT_TRUE(f.written.empty());
    f.cmd.JidoHozonTick();
    EXPECT_EQ(f.written.size(), 1u);
    EXPECT_TRUE(f.msg.shown().empty());
    EXPECT_FALSE(f.s.p.HenkoAri);
    EXPECT_FALSE(f.s.JidoHozonChu);
    EXPECT_EQ(f.s.JidoHozonByo, 0);

    // While a command, dialog or question is in progress the ticks do not count.
    f.s.busy = 1;
    for (int i = 0; i < 1000; ++i) f.cmd.JidoHozonTick();
    EXPECT_EQ(f.s.JidoHozonByo, 0);
    f.s.busy = 0;

    // An unnamed project: nothing saved, nothing shown, the count starts again.
    Fixture u;
    u.s.settei.JidoHozonTime = 0.5;
    for (int i = 0; i < 30; ++i) u.cmd.JidoHozonTick();
    EXPECT_TRUE(u.written.empty());
    EXPECT_TRUE(u.host.dialogs.empty());
    EXPECT_TRUE(u.msg.shown().empty());
    EXPECT_EQ(u.s.JidoHozonByo, 0);
}

// Elements above the storey count: the question, and on Yes every row above and every through
// column cleared, then normalised, recalculated and redrawn.
TEST(JokaiDataSakujo, ClearsTheUpperStoreysAndEveryThroughColumn) {
    auto row = [](Project& p, int r, int kind, int storey) {
        p.ZumenData(0, r) = Cell::integer(int16_t(kind));
        p.ZumenData(1, r) = Cell::dbl(1000 * r);
        p.ZumenData(8, r) = Cell::integer(int16_t(storey));
    };
    for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        Fixture f;
        f.named("house.kzm");
        Project& p = f.s.p;
        p.KaisuNO = 1;  // two storeys
        row(p, 1, 4, 1);
        row(p, 2, 8, 1);
        row(p, 3, 4, 3);
        row(p, 4, 4, 2);
        p.ZumenDataSu = 4;
        f.msg.push(answer);
        f.msg.push(MsgAnswer::Yes);  // よろしいですか？
        f.cmd.UwagakiHozon();
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        const MessageRequest& q = f.msg.shown().at(0);
        EXPECT_EQ(q.text,
                  "設定の階数より、上の階にＤＡＴＡが存在します。\r\n\r\n階上のＤＡＴＡを、全て削除します。\r\n\r\n"
                  "よろしいですか？");
        EXPECT_EQ(q.title, "確認");
        EXPECT_EQ(q.defaultButton, MsgAnswer::Yes);
        const bool cleared = answer == MsgAnswer::Yes;
        if (cleared)
            for (int c = 0; c < kZumenFields; ++c) {
                EXPECT_EQ(p.ZumenData.num(c, 2), 0);  // the through column of storey 1
                EXPECT_EQ(p.ZumenData.num(c, 3), 0);  // the wall of storey 3
            }
        EXPECT_EQ(p.ZumenData.num(0, 2), cleared ? 0 : 8);
        EXPECT_EQ(p.ZumenData.num(0, 3), cleared ? 0 : 4);
        EXPECT_EQ(p.ZumenData.num(0, 1), 4);
        EXPECT_EQ(p.ZumenData.num(0, 4), 4);
        EXPECT_FALSE(p.HenkoAri);  // saved afterwards
        EXPECT_EQ(f.redraw, cleared ? 1 : 0);
        // The save goes on either way.
        EXPECT_EQ(f.written.size(), 1u);
    }

    // Falling through to the save as, the question comes a second time.
    Fixture f;
    f.s.p.KaisuNO = 0;
    row(f.s.p, 1, 4, 2);
    f.s.p.ZumenDataSu = 1;
    f.msg.push(MsgAnswer::No);
    f.msg.push(MsgAnswer::No);
    f.cmd.UwagakiHozon();
    EXPECT_EQ(f.msg.count(), 2u);
    EXPECT_EQ(f.host.dialogs.size(), 1u);
}

TEST(SinkiSakusei, EachQuestionCanStopIt) {
    auto prepare = [](Fixture& f) {
        f.hooks.SinkiSyokika = SinkiSyokika;
        f.named("a.kzm");
        f.s.p.HenkoAri = true;
        f.s.p.ZumenDataSu = 1;
        f.s.p.ZumenData(0, 1) = Cell::integer(4);
    };
    {  // No to its own question: only the status bar is gone.
        Fixture f;
        prepare(f);
        f.msg.push(MsgAnswer::No);
        f.cmd.SinkiSakusei();
        EXPECT_EQ(f.host.statusHidden, 1);
        EXPECT_EQ(f.msg.last().title, "新規作成");
        EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::No);
        EXPECT_EQ(f.s.p.DataFileMei, "a.kzm");
        EXPECT_TRUE(f.s.p.HenkoAri);
    }
    {  // No to the reset's question about unsaved data: the project stays as it was, name included.
        Fixture f;
        prepare(f);
        f.msg.push(MsgAnswer::Yes);
        f.msg.push(MsgAnswer::No);
        f.cmd.SinkiSakusei();
        ASSERT_EQ(f.msg.count(), 2u);
        EXPECT_EQ(f.msg.last().text, "保存されていないＤＡＴＡが有ります。\r\n\r\n続けますか？");
        EXPECT_EQ(f.msg.last().title, "確　認");
        EXPECT_EQ(f.s.p.DataFileMei, "a.kzm");
        EXPECT_EQ(f.s.DataFilePath, f.path("a.kzm"));
        EXPECT_TRUE(f.s.p.HenkoAri);
        EXPECT_EQ(f.s.p.ZumenDataSu, 1);
        EXPECT_EQ(f.host.replaced, 0);
        EXPECT_TRUE(f.host.caption.empty());
    }
    {  // Yes to both: a new, unnamed, unchanged project on the 以上 age option.
        Fixture f;
        prepare(f);
        f.msg.push(MsgAnswer::Yes);
        f.msg.push(MsgAnswer::Yes);
        f.cmd.SinkiSakusei();
        EXPECT_TRUE(f.s.p.DataFileMei.empty());
        EXPECT_TRUE(f.s.DataFilePath.empty());
        EXPECT_FALSE(f.s.p.HenkoAri);
        EXPECT_EQ(f.s.p.ZumenDataSu, 0);
        EXPECT_TRUE(f.s.p.survey.Option18[1]);
        EXPECT_FALSE(f.s.p.KabeItiKaisuChk);  // Option8(30) 建物の階数
        EXPECT_EQ(f.host.caption, "KenmoraⅢ");
        EXPECT_EQ(f.host.standardViews, 1);
        EXPECT_EQ(f.host.replaced, 1);
    }
}

// The collapse-analysis export refuses without valid hardware results or while the plan shows
// hardware by joint specification; an export never renames the project or marks it saved.
TEST(WallstatSyutsuryoku, ChecksAndKeepsTheProjectsFile) {
    Fixture f;
    f.named("house.kzm");
    f.s.p.HenkoAri = true;
    f.cmd.WallstatSyutsuryoku();
    EXPECT_EQ(f.msg.last().text, "「接合金物結果一覧」の計算がされていませんので、\r\nここから出力できません。");
    EXPECT_EQ(f.msg.last().title, "注意");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Warning);
    EXPECT_EQ(f.host.locks, 0);

    f.s.p.KanamonoKekkaAri = true;
    f.s.p.SetugoSiyoHyojiChu = true;
    f.cmd.WallstatSyutsuryoku();
    EXPECT_EQ(f.msg.last().text,
              "「建物概要」で「接合金物」の「接合部仕様」が\r\nチェックされていますので、出力できません。\r\n\r\n"
              "再度、「接合部仕様」のチェックを外し、\r\n「接合部一覧」で、計算した後であれば、操作できます。");
    EXPECT_EQ(f.host.locks, 0);

    f.s.p.SetugoSiyoHyojiChu = false;
    std::vector<std::string> exported;
    f.files.writeWallstat = [&](const WallstatRecords&, const std::string& path, Messages&) {
        exported.push_back(path);
        return true;
    };
    f.host.choices.push_back(f.path("wall.x"));
    f.cmd.WallstatSyutsuryoku();
    EXPECT_EQ(std::get<2>(f.host.dialogs.at(0)), ".kzmw");
    EXPECT_EQ(exported, std::vector<std::string>{f.path("wall.kzmw")});
    EXPECT_EQ(f.s.p.DataFileMei, "house.kzm");
    EXPECT_EQ(f.s.DataFilePath, f.path("house.kzm"));
    EXPECT_TRUE(f.s.p.HenkoAri);
    EXPECT_EQ(f.host.unlocks, 1);
}

// Rows the plan editor lifted for a move go back before any save writes the plan: the overwrite
// save, the auto-save, the save as and the export all run the put-back first.
TEST(UwagakiHozon, LiftedRowsGoBackBeforeTheWrite) {
    Fixture f;
    f.named("house.kzm");
    f.s.p.HenkoAri = true;
    int modosu = 0;
    std::vector<int> whileWriting;
    f.hooks.SagyoDataModosu = [&] { ++modosu; };
    f.files.write = [&](Project&, const std::string& path, const SetteiData&, Messages&) {
        whileWriting.push_back(modosu);
        std::ofstream(path) << "kzm";
        return true;
    };
    f.msg.push(MsgAnswer::Yes);
    f.cmd.UwagakiHozon();
    f.s.p.HenkoAri = true;
    f.s.settei.JidoHozonTime = 0.5;
    for (int i = 0; i < 30; ++i) f.cmd.JidoHozonTick();
    f.host.choices.push_back(f.path("other.kzm"));
    f.cmd.NamaeWoTuketeHozon();
    EXPECT_EQ(whileWriting, (std::vector<int>{1, 2, 3}));
    f.cmd.WallstatSyutsuryoku();
    EXPECT_EQ(modosu, 4);
}

TEST(KidoFile, PathFromTheCommandLine) {
    struct Case {
        std::string text;
        std::optional<std::string> path;
        DataFileKind kind;
        bool refused;
    };
    const std::string ten = "/1/2/3/4/5/6/7/8/9/house.kzm";  // ten "/"
    const Case cases[] = {
        {"", std::nullopt, DataFileKind::None, false},
        {"   ", std::nullopt, DataFileKind::None, false},
        {"  \"/a/b/house.kzm\" ", "/a/b/house.kzm", DataFileKind::Kzm, false},
        {"house.KZM", "/w/house.KZM", DataFileKind::Kzm, false},
        {"sub/../old.Pxb", "/w/old.Pxb", DataFileKind::Pxb, false},
        {"/a/b.kzw", "/a/b.kzw", DataFileKind::Kzw, false},
        {"/a/b.kzs", "/a/b.kzs", DataFileKind::Kzs, false},
        {"/a/notes.txt", "/a/notes.txt", DataFileKind::None, false},
        {ten, ten, DataFileKind::Kzm, false},
        {"/0" + ten, std::nullopt, DataFileKind::None, true},
    };
    for (const Case& c : cases) {
        ScriptedMessages msg;
        const auto f = kidoFileSentaku(c.text, "/w", msg);
        SCOPED_TRACE(c.text);
        ASSERT_EQ(f.has_value(), c.path.has_value());
        if (f) {
            EXPECT_EQ(f->path, *c.path);
            EXPECT_EQ(f->kind, c.kind);
        }
        EXPECT_EQ(msg.count(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(msg.last().text, "フォルダの階層が深すぎて、読込できません。");
            EXPECT_EQ(msg.last().title, "注意");
        }
    }
    EXPECT_EQ(hozonMei("plan.dxf.bak", ".dxf"), "plan.dxf");
    EXPECT_EQ(hozonMei("house", ".kzm"), "house.kzm");
}

TEST(KidoFileYomikomi, ReadsByKindAndAdoptsTheNameOnlyWhenRead) {
    struct Case {
        std::string name;
        bool readOk;
        bool caption;
        bool history;  // only a file that was read goes into the history
        std::string dataFileMei;
    };
    const Case cases[] = {
        {"house.kzm", true, true, true, "house.kzm"},
        {"house.kzm", false, true, false, ""},
        {"old.KZW", true, true, true, "old.KZW"},
        {"older.kzs", true, false, false, "older.kzs"},
    };
    for (const Case& c : cases) {
        Fixture f;
        std::ofstream(f.path(c.name)) << "file";
        std::vector<std::tuple<DataFileKind, std::string, bool>> reads;
        f.files.read = [&](DataFileKind k, Project& p, const std::string& path, bool kido, const SetteiData&,
                           Messages&) {
            reads.emplace_back(k, path, kido);
            p.HokokusyoData[3] = Cell::str("山田");
            return c.readOk;
        };
        f.s.settei.datadrive = "/elsewhere";
        f.cmd.KidoFileYomikomi(f.path(c.name), "/");
        SCOPED_TRACE(c.name + (c.readOk ? " read" : " failed"));
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(std::get<1>(reads[0]), f.path(c.name));
        // Not read as the quiet start-up read: a failure is told as the File menu's open tells it.
        EXPECT_FALSE(std::get<2>(reads[0]));
        EXPECT_EQ(f.s.p.DataFileMei, c.dataFileMei);
        EXPECT_EQ(f.s.DataFilePath, c.readOk ? f.path(c.name) : "");
        EXPECT_EQ(f.s.settei.datadrive, c.readOk ? f.dir : "/elsewhere");
        EXPECT_EQ(f.host.caption, c.caption ? "KenmoraⅢ　　　" + c.dataFileMei : "");
        EXPECT_EQ(f.s.rireki.YomikomiRirekiSu, c.history ? 1 : 0);
        if (c.history) {
            EXPECT_EQ(f.s.rireki.YomikomiRireki[0], f.path(c.name));
        }
    }

    // A missing file and another ending read nothing and say nothing.
    Fixture f;
    int reads = 0;
    f.files.read = [&](DataFileKind, Project&, const std::string&, bool, const SetteiData&, Messages&) {
        ++reads;
        return true;
    };
    f.cmd.KidoFileYomikomi(f.path("missing.kzm"), "/");
    std::ofstream(f.path("notes.txt")) << "x";
    f.cmd.KidoFileYomikomi(f.path("notes.txt"), "/");
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(f.msg.shown().empty());
    EXPECT_EQ(f.s.rireki.YomikomiRirekiSu, 0);
}

TEST(SyuryoKakunin, AsksOnlyAboutUnsavedChanges) {
    Fixture f;
    EXPECT_TRUE(f.cmd.SyuryoKakunin());
    EXPECT_TRUE(f.msg.shown().empty());
    f.s.p.HenkoAri = true;
    f.msg.push(MsgAnswer::No);
    EXPECT_FALSE(f.cmd.SyuryoKakunin());
    const MessageRequest& q = f.msg.last();
    EXPECT_EQ(q.text, "ＤＡＴＡが、変更されています。\r\n\r\n終了しますか？");
    EXPECT_EQ(q.title, "確　認");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    f.msg.push(MsgAnswer::Yes);
    EXPECT_TRUE(f.cmd.SyuryoKakunin());
}
