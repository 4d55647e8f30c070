// The plan editor's companion windows on Qt: the board tool window opened by the tool's choice,
// its typed distance reaching the session, its 終　了 and the board's right click; the origin move
// with its board pick between two openings and the lock each step holds; screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/messages.h"
#include "board/editor_session.h"
#include "editors/genten_keisan.h"
#include "editors/offset_bord.h"
#include "files/rireki_window.h"
#include "model/history.h"
#include "../core/model_row_fixture.h"
#include "model/zahyo_gendo.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/app/secondary_windows.h"
#include "ui/app/table_window.h"
#include "ui/editors/companion_windows.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The main window's side of the lock: which of the board and its palettes are locked now.
struct Lock final : LockTarget {
    // Locks held at this moment, not locks ever taken; the tests read it to tell one lock replaced
    // by another (still 1) from a lock left behind.
    int count = 0;
    bool boardLocked = false, snapLocked = false;
    void lockMainWindow(const LockOptions& o) override {
        ++count;
        // A lock without a panel list covers the whole window, so both flags become true. With a
        // list, the flags follow that call alone and overwrite what an earlier lock set.
        const auto panels = o.panels.value_or(std::vector<std::string>{"Frame1", "Frame2", "Frame3", "main_bord"});
        boardLocked = std::find(panels.begin(), panels.end(), "main_bord") != panels.end();
        snapLocked = std::find(panels.begin(), panels.end(), "Frame1") != panels.end();
    }
    void unlockMainWindow(const LockOptions&) override {
        // The flags fall only with the last lock. While any lock is held they keep the state of
        // the latest lock call, so a board seen free at count 1 means that call left main_bord
        // out.
        if (--count == 0) boardLocked = snapLocked = false;
    }
};

// Stands between the session and its windows: the session asks for a window by name and page, and
// the request goes straight on to the companion windows, as it would in the program.
struct Host final : EditorHost {
    ScriptedMessages msg;
    // Null until the Fixture's constructor body sets it, because the session needs the host before
    // the companion windows can be built on the session. No window may be asked for earlier.
    CompanionWindows* companions = nullptr;
    void beep() override {}
    Messages& messages() override { return msg; }
    void openWindow(std::string_view name, int page) override { companions->open(name, page); }
    void closeWindow(std::string_view name, int) override { companions->close(name); }
};

// The queued closing, then the window's deferred deletion.
void settle() {
    QApplication::processEvents();
    // processEvents alone leaves deferred deletions pending when no event loop is returned to, so
    // they are sent explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The member order matters: each member is built on references to those above it, and destruction
// runs in reverse, so the companion windows go before the session, the lock and the main widget
// they use.
struct Fixture {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    MemorySettingsStore store;
    Lock lock;
    QWidget main;
    SecondaryWindows windows{lock};
    CompanionWindows companions{windows, lock, &main, s, store, host.msg};
    Fixture() {
        host.companions = &companions;
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        main.resize(800, 600);
        main.show();
        s.Option1Click(0);
        s.Option3Click(1);
        // Tool 6 is the one in force before each test; the board tool test expects ToolNo to
        // return to it once its window ends.
        s.Option2Click(6);
        // Row 1 of the plan, a line from (0, 0) to (910, 0). Its middle, (455, 0), is the point
        // the origin test picks.
        kenmora::testing::addRow(p, kind::Hojosen, 0, 0, 910, 0, 1);
    }
    template <class W>
    W* find(QWidget* w, const char* name) {
        // A missing window gives null here, but callers that use the result without a check still
        // need the control to exist.
        return w ? w->findChild<W*>(QString::fromUtf8(name)) : nullptr;
    }
};

}  // namespace

TEST(CompanionWindows, TheBoardToolWindowFollowsTheToolAndLeavesTheBoardUsable) {
    Fixture f;
    // Nothing opens the window directly: choosing the tool makes the session ask the host for it.
    f.s.Option2Click(18);
    QWidget* w = f.companions.offsetBordWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("平行複写・移動"));
    EXPECT_TRUE(f.windows.isOpen(SecondaryWindow::OffsetBord));
    EXPECT_EQ(f.lock.count, 1);
    EXPECT_FALSE(f.lock.boardLocked);
    auto* box = f.find<QLineEdit>(w, "Text1(0)");
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "910");
    // The distance reaches the session as it is typed, with no confirming button.
    EXPECT_EQ(f.s.HeikoKyori, "910");
    f.find<QRadioButton>(w, "Option1(1)")->click();
    EXPECT_EQ(f.s.st.HeikoIdoChk, 1);
    f.find<QPushButton>(w, "Command1(1)")->click();
    // The closing is queued by the click, so the window and its lock are checked only after the
    // events have run.
    settle();
    EXPECT_EQ(f.companions.offsetBordWindow(), nullptr);
    EXPECT_FALSE(f.windows.isOpen(SecondaryWindow::OffsetBord));
    EXPECT_EQ(f.lock.count, 0);
    EXPECT_EQ(f.p.display.ToolNo, 6);
    // The fallback "0" comes back if nothing was stored, so any other value shows that closing
    // wrote the window's top position.
    EXPECT_NE(f.store.read(kSectionSettei, kOffsetBordTop, "0"), "0");

    // Braces keep the snap palette; the board's right click ends the tool and the window.
    f.s.Option3Click(11);
    f.s.Option2Click(32);
    ASSERT_NE(f.companions.offsetBordWindow(), nullptr);
    EXPECT_FALSE(f.lock.snapLocked);
    f.s.mouseDown(2, false, 0, 0);
    f.s.mouseUp(2, false, 0, 0);
    settle();
    EXPECT_EQ(f.companions.offsetBordWindow(), nullptr);
    EXPECT_EQ(f.lock.count, 0);
    EXPECT_EQ(f.p.display.ToolNo, 6);
}

TEST(CompanionWindows, TheOriginPickKeepsTheMenusLockedButFreesTheBoard) {
    Fixture f;
    f.s.menu("m_hensyu_gentenIDO_ido_Only");
    QWidget* w = f.companions.zokusei1Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("原点移動"));
    EXPECT_TRUE(f.lock.boardLocked);
    f.find<QPushButton>(w, "Command1(2)")->click();  // 位置指定
    settle();
    EXPECT_EQ(f.companions.zokusei1Window(), nullptr);
    // The window's lock is gone and the pick holds one of its own, so the count is the same as
    // before; only the board flag shows the change.
    EXPECT_EQ(f.lock.count, 1);  // the pick's own lock
    EXPECT_FALSE(f.lock.boardLocked);
    f.s.mouseDown(1, false, 455, 0);
    f.s.mouseUp(1, false, 455, 0);
    w = f.companions.zokusei1Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f.lock.count, 1);
    EXPECT_TRUE(f.lock.boardLocked);
    EXPECT_EQ(f.find<QLineEdit>(w, "Text1(2)")->text(), "455");
    // The answer is queued before the click, since the question is asked while the click is being
    // handled.
    f.host.msg.push(MsgAnswer::Yes);
    f.find<QPushButton>(w, "Command1(0)")->click();
    settle();
    // The origin moves to x = 455, so the line's first end goes from 0 to 0 − 455 = −455.
    EXPECT_EQ(f.p.ZumenData.num(col::ZumenX1, 1), -455);
    EXPECT_EQ(f.companions.zokusei1Window(), nullptr);
    EXPECT_EQ(f.lock.count, 0);
    EXPECT_TRUE(f.s.ido.m_hensyu_gentenIDO_modosu);
}

// The origin move that would take a point of the plan beyond its bound (±10 km), typed and
// confirmed with Ｏ　Ｋ as the user does: refused with the bound and the point named, nothing
// moved, the window still open for another offset; one that ends at the bound is asked and made.
TEST(CompanionWindows, AnOriginMoveBeyondThePlansBoundIsRefusedAndTheWindowStaysOpen) {
    Fixture f;
    const double G = kZahyoGendo;
    // Row 2, after the fixture's line, ends 910 mm short of the bound. Moving it 1000 mm right
    // would reach 10000090, 90 mm too far, while 910 mm lands exactly on the bound.
    kenmora::testing::addRow(f.p, kind::Hojosen, G - 1820, 0, G - 910, 0, 1);
    f.s.menu("m_hensyu_gentenIDO_ido_All");
    QWidget* w = f.companions.zokusei1Window();
    ASSERT_NE(w, nullptr);
    auto* x = f.find<QLineEdit>(w, "Text1(2)");
    ASSERT_NE(x, nullptr);
    x->selectAll();
    QTest::keyClicks(x, "-1000");  // the new origin 1 m left: everything 1 m right
    f.host.msg.clear();
    f.find<QPushButton>(w, "Command1(0)")->click();
    settle();
    // No answer was queued: the refusal is the only message, and the confirming question is never
    // asked.
    ASSERT_EQ(f.host.msg.count(), 1u);
    EXPECT_EQ(f.host.msg.last().title, "作図不能");
    EXPECT_NE(f.host.msg.last().text.find("範囲外の点：Ｘ＝10000090 mm、Ｙ＝0 mm"), std::string::npos) << f.host.msg.last().text;
    EXPECT_EQ(f.p.ZumenData.num(col::ZumenX2, 2), G - 910);
    EXPECT_NE(f.companions.zokusei1Window(), nullptr);
    EXPECT_FALSE(f.s.ido.m_hensyu_gentenIDO_modosu);
    x->selectAll();
    QTest::keyClicks(x, "-910");
    f.host.msg.clear();
    f.host.msg.push(MsgAnswer::Yes);  // 原点を移動します。よろしいですか？
    f.find<QPushButton>(w, "Command1(0)")->click();
    settle();
    EXPECT_EQ(f.host.msg.count(), 1u);
    // G − 910 + 910 = G: the bound itself is still allowed.
    EXPECT_EQ(f.p.ZumenData.num(col::ZumenX2, 2), G);
    EXPECT_EQ(f.companions.zokusei1Window(), nullptr);
}

TEST(CompanionWindows, TheCalculatorOpensBesideTheEditorAndToggles) {
    Fixture f;
    QWidget editor;
    editor.resize(400, 300);
    editor.move(100, 50);
    editor.show();
    f.companions.toggleKeisan(&editor);
    QWidget* w = f.companions.zokusei1Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("数値計算"));
    EXPECT_EQ(f.lock.count, 0);  // the editor's own lock holds
    QTest::keyClicks(f.find<QLineEdit>(w, "Text3(0)"), "12.5");
    QTest::keyClicks(f.find<QLineEdit>(w, "Text3(3)"), "7");
    // The result follows the typing: 12.5 + 7 = 19.5.
    EXPECT_EQ(f.find<QLineEdit>(w, "Text3(5)")->text(), "19.5");
    EXPECT_TRUE(f.find<QLineEdit>(w, "Text3(5)")->isReadOnly());
    f.companions.toggleKeisan(&editor);
    settle();
    EXPECT_EQ(f.companions.zokusei1Window(), nullptr);
}

TEST(CompanionWindowsOnX11, Screenshots) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    // A failed ASSERT in this lambda leaves only the lambda, so a missing window fails its own
    // picture and the later ones are still tried.
    auto grab = [](QWidget* w, const char* name) {
        ASSERT_NE(w, nullptr) << name;
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QString(KENMORA_TEST_OUTPUT_DIR "/") + name)) << name;
    };
    {
        Fixture f;
        f.s.HeikoKyori = "455";
        f.s.HeikoOffset = {300, 300};
        f.s.SeisinHaiti = 5;
        for (int page = 1; page <= 3; ++page) {
            f.companions.open("OffsetBord", page);
            grab(f.companions.offsetBordWindow(), ("offset_bord_" + std::to_string(page) + ".png").c_str());
            f.companions.close("OffsetBord");
            // Lets the queued closing finish before the next page is opened in the same window.
            settle();
        }
        f.s.menu("m_hensyu_gentenIDO_ido_All");
        grab(f.companions.zokusei1Window(), "zokuseihensyu1_1.png");
        f.companions.close("zokuseihensyu1");
        settle();
        QWidget editor;
        editor.resize(400, 300);
        editor.show();
        f.companions.toggleKeisan(&editor);
        QWidget* k = f.companions.zokusei1Window();
        for (int i = 0; i < 4; ++i) QTest::keyClicks(f.find<QLineEdit>(k, controlName("Text3", i).c_str()), i == 1 ? "abc" : "455.5");
        grab(k, "zokuseihensyu1_3.png");
    }
    // Page 4 is the read history's table in the same window.
    QTemporaryDir tmp;
    ReadHistory h;
    for (const char* n : {"木造２階.kzm", "house.kzm"}) RirekiKosin(h, tmp.filePath(n).toStdString());
    Project p;
    SetteiData settei;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::string a, b, c;
    auto session = std::make_shared<RirekiMado>(h, p, settei, store, msg, RirekiState{a, b, c}, RirekiHooks{},
                                                tmp.path().toStdString());
    session->load();
    auto* w = new TableWindow(session->table(), session, nullptr, true);
    w->resize(twipsToPixels(session->table().form.place.width), twipsToPixels(session->table().form.place.height));
    w->show();
    grab(w, "offset_bord_4.png");
    // Deleted by hand while the project, store and messages its session was built on still exist.
    delete w;
}
