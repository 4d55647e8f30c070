// The attribute editor's window over the plan editor's session: a wall picked on the house, the
// editor opened by the right click, an increment typed and 設　　定 pressed; the watch timer's
// redraw recalculates the scores and the saved file holds the wall's new end. Under a real X
// server the window of every layout is written to the test output folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "base/messages.h"
#include "draw/board_view.h"
#include "board/editor_session.h"
#include "board/heimen_saihyoji.h"
#include "calc/saikeisan.h"
#include "draw/recording_surface.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "ui/app/secondary_windows.h"
#include "ui/board/plan_board.h"
#include "ui/editors/zokusei_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// Each lock adds one and each unlock takes one away, so a balanced open and close brings the count
// back to 0, which the first test checks after the editor has gone.
struct NoLock final : LockTarget {
    int locks = 0;
    void lockMainWindow(const LockOptions& o) override {
        ++locks;
        // This is true only when the request carries a panel list and "main_bord" is not in it; a
        // request without a list leaves it false. Each new lock overwrites the previous answer.
        boardKept = o.panels && std::find(o.panels->begin(), o.panels->end(), "main_bord") == o.panels->end();
    }
    void unlockMainWindow(const LockOptions&) override { --locks; }
    bool boardKept = false;
};

// The plan editor as the main window hosts it: the attribute editor opens on its request, and its
// redraw recalculates.
struct Plan final : EditorHost {
    // Member order matters here: windows is built from lock, and es holds on to the project and
    // settings, so those are declared first and destroyed last.
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    BoardView view;
    NoLock lock;
    SecondaryWindows windows{lock};
    PlanBoard board;
    ZokuseiKioku kioku;
    QTemporaryDir tmp;
    std::unique_ptr<EditorSession> es;
    // The QPointer turns null by itself once the window is deleted, which lets the tests and the
    // destructor ask whether the editor still exists.
    QPointer<TableWindow> editor;

    explicit Plan(const char* file) {
        DefaultAnswers quiet;
        MemorySettingsStore store;
        SinkiSyokika(p, settei, store, quiet, true);
        const std::string path = std::string(KENMORA_TEST_DATA_DIR) + "/kzm/" + file;
        EXPECT_TRUE(DataFileYomikomi(p, path, settei, quiet));
        SurveyEnv env{p, settei, quiet, {}};
        // The hooks go into env before ZenSaiKeisan runs with it, so the scores are already
        // calculated when a test takes its first look at them.
        KeisanHooksSettei(env.hooks);
        ZenSaiKeisan(env);
        p.HenkoAri = false;
        p.SeiriKanoChk = true;
        view.ZoomSyokiZumi = true;
        HyojunHyojiView(view, settei);
        board.resize(784, 600);
        board.setView(&view);
        es = std::make_unique<EditorSession>(p, settei, *this);
        p.display.HyojiMode = 0;
        es->KaiSettei(1);
    }
    // The body runs while es, kioku and msg are still alive, so the window goes before the objects
    // it was opened on. No event loop is running here, so the deferred deletion has to be
    // delivered by hand.
    ~Plan() override {
        if (editor) {
            editor->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void beep() override {}
    Messages& messages() override { return msg; }
    // The sizes follow the 784 by 600 board set in the constructor: 784 * 15 = 11760 by 9000 for
    // the scale, and about 207.4 by 158.75 for the recording surface. Change them together with
    // the resize.
    void redraw() override {
        BordScaleSettei(view, 784 * 15, 600 * 15);
        RecordingSurface s = RecordingSurface::board(784 * 15 * 25.4 / 1440, 600 * 15 * 25.4 / 1440);
        HeimenSaihyoji(p, settei, view, s);
    }
    // Requests for other window names are dropped. The call dereferences es, so it is valid only
    // once the constructor has created the session.
    void openWindow(std::string_view name, int) override {
        if (name != "zokuseihensyu") return;
        editor = openZokuseiWindow(windows, ZokuseiOpen{*es, kioku, msg, ProgramFolders{tmp.path().toStdString(), {}},
                                                          nullptr, &board, {}});
    }
    // Call this only while the editor is open, because the result is dereferenced without a check.
    ZokuseiSession& z() { return *zokuseiSession(editor); }
    // The move comes first so the session knows the pointer position before the press. Button 1
    // picks and button 2 is the right click that asks for the editor.
    void click(double x, double y, int button = 1) {
        es->mouseMove(0, false, x, y);
        es->mouseDown(button, false, x, y);
        es->mouseUp(button, false, x, y);
    }
};

// The texts are copied, so a list taken earlier keeps its old values when a later redraw rewrites
// the labels.
std::vector<std::string> captions(const Project& p) {
    std::vector<std::string> v;
    for (int i = 0; i < p.Label7.size(); ++i) v.push_back(p.Label7.text(i));
    return v;
}

QString outputDir() {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

TEST(ZokuseiWindow, AnIncrementAppliedMovesTheWallAndTheWatchRecalculates) {
    Plan t("house.kzm");
    t.es->Option3Click(1);
    t.es->Option2Click(6);
    t.click(1000, 0);
    // The pick at x = 1000 falls on the wall that runs from 0 to 3640, held in row 5; the checks
    // below rely on that row number.
    ASSERT_EQ(t.es->st.SentakuGyo, 5);
    t.click(1000, 0, 2);
    ASSERT_TRUE(t.editor);
    EXPECT_TRUE(t.lock.boardKept);
    QTimer* timer = t.editor->binder().timer("Timer1");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
    t.z().t.fire("Timer1", ControlEvent::Timer);  // the follow timer's tick shows the wall
    auto* x = t.editor->findChild<QLineEdit*>("Text1(0)");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->text(), "3640.0");
    EXPECT_FALSE(x->testAttribute(Qt::WA_InputMethodEnabled));
    // The reference mark stands on the board's overlay at the wall's left end.
    ASSERT_EQ(t.board.overlay().size(), 1u);
    EXPECT_EQ(t.board.overlay()[0].x1, 0);

    const std::vector<std::string> prior = captions(t.p);
    auto* inc = t.editor->findChild<QLineEdit*>("Text1(12)");
    ASSERT_TRUE(inc);
    inc->setFocus();
    // Selecting everything first makes the typed digits replace what the box held instead of
    // joining it.
    inc->selectAll();
    QTest::keyClicks(inc, "910");
    QTest::keyClick(inc, Qt::Key_Return);  // swallowed
    EXPECT_EQ(t.z().t["Text1(12)"].text, "910");
    auto* setBox = t.editor->findChild<QPushButton*>("Command1(0)");
    ASSERT_TRUE(setBox);
    EXPECT_EQ(setBox->text(), "設　　定");
    QTest::mouseClick(setBox, Qt::LeftButton);
    // The increment is added to the old end: 3640 + 910 = 4550.
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX2, 5), 4550);
    // The tick is fired directly instead of waiting out the 500 ms interval; it brings the
    // position box up to date with the moved wall.
    t.z().t.fire("Timer1", ControlEvent::Timer);
    EXPECT_EQ(x->text(), "4550.0");
    t.es->tick();  // the watch timer redraws, which recalculates
    EXPECT_NE(captions(t.p), prior);

    QTest::mouseClick(t.editor->findChild<QPushButton*>("Command1(1)"), Qt::LeftButton);
    QCoreApplication::processEvents();  // the window closes after the command
    // The close leads to a deferred deletion, which processEvents alone does not deliver here;
    // without this line the pointer would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t.editor);
    EXPECT_EQ(t.lock.locks, 0);
    EXPECT_EQ(t.p.ZumenData.toInt(col::ZumenIro, 5), 10);

    const std::string out = (outputDir() + "/zokusei-house.kzm").toStdString();
    ASSERT_TRUE(DataFileHozon(t.p, out, t.settei, t.msg));
    // Reading into a separate project proves the values come from the file and not from memory. X1
    // must still be 0, as only the far end was moved.
    Project q;
    DefaultAnswers quiet;
    ASSERT_TRUE(DataFileYomikomi(q, out, t.settei, quiet));
    EXPECT_EQ(q.ZumenData.num(col::ZumenX1, 5), 0);
    EXPECT_EQ(q.ZumenData.num(col::ZumenX2, 5), 4550);
}

// Only with a real X server: the editor in each layout, written to the test output folder.
TEST(ZokuseiWindowOnX11, Screenshots) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    struct Shot {
        const char* name;
        // Tools 35 and 70 get their own handling in the loop; the other rows use 6.
        int mode, tool;
        int method;  // 1 general, 2 precise
        bool damper;
        double x, y;  // the pick, or none
    };
    const Shot shots[] = {
        {"zokusei-wall-general.png", 1, 6, 1, false, 1000, 0},
        {"zokusei-wall-precise-damper.png", 1, 6, 2, true, 1000, 0},
        {"zokusei-wall-numeric.png", 1, 35, 1, false, -1, -1},
        {"zokusei-column.png", 3, 6, 2, false, -1, -1},
        {"zokusei-beam.png", 4, 6, 1, false, -1, -1},
        {"zokusei-attic.png", 6, 6, 1, false, -1, -1},
        {"zokusei-floor.png", 0, 6, 1, false, 1000, 1000},
        {"zokusei-floor-stiffness.png", 11, 6, 1, false, -1, -1},
        {"zokusei-axis-name.png", 2, 6, 1, false, -1, -1},
        {"zokusei-bulk.png", 1, 70, 2, false, -1, -1},
    };
    for (const Shot& s : shots) {
        // A fresh plan for each picture keeps the added row, the selection and the method of one
        // shot out of the next.
        Plan t("house.kzm");
        t.p.SindanHohoNO = int16_t(s.method);
        t.p.SetugoKeisanUMU = 1;
        if (s.damper) {
            // The count is raised first, so r is the new last row. Copying row 5's KabeBango into
            // SeisinKabeBango ties the new row to that wall.
            const int r = ++t.p.ZumenDataSu;
            t.p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::SeisinKabe);
            t.p.ZumenData(col::SeisinKabeBango, r) = t.p.ZumenData(col::KabeBango, 5);
            t.p.ZumenData(col::ZumenKai, r) = Cell::integer(1);
        }
        t.es->Option3Click(s.mode);
        if (s.tool != 35) t.es->Option2Click(6);
        if (s.x >= 0) {
            t.click(s.x, s.y);
            // Whatever the click picked, wall shots continue with row 5, the row the damper entry
            // refers to.
            if (s.mode == 1) t.es->st.SentakuGyo = 5;
        }
        if (s.tool == 70) {
            // The tool number is written straight into the display state, after Option2Click(6)
            // above, so that it is the value in force when the editor opens.
            t.p.display.ToolNo = 70;
            t.es->st.SentakuGyo = 5;
        }
        // Choosing tool 35 makes the session request the editor itself, so openWindow is called by
        // hand only for the others.
        if (s.tool == 35) t.es->Option2Click(35);
        else t.openWindow("zokuseihensyu", 0);
        ASSERT_TRUE(t.editor) << s.name;
        t.editor->show();
        // The tick fills the window from the current selection before it is grabbed.
        t.z().tick();
        QCoreApplication::processEvents();
        const QPixmap shot = t.editor->grab();
        EXPECT_TRUE(shot.save(outputDir() + "/" + s.name)) << s.name;
    }
}

// The independent-column layout puts 数計算 beside the reference-point frame's caption: clear of
// the strength frame 「独立柱の耐力と剛性」 that stands to its right, in both methods.
TEST(ZokuseiWindow, TheColumnLayoutsButtonStandsClearOfTheStrengthFrame) {
    for (int method : {1, 2}) {
        Plan t("house.kzm");
        // The method is set before the editor opens, so the window is built for it.
        t.p.SindanHohoNO = int16_t(method);
        t.es->Option3Click(3);
        t.es->Option2Click(6);
        t.openWindow("zokuseihensyu", 0);
        ASSERT_TRUE(t.editor);
        t.editor->show();
        // The window must be shown and its events handled before visibility and geometry are read.
        QCoreApplication::processEvents();
        QWidget* button = t.editor->findChild<QWidget*>(QStringLiteral("Command6"));
        QWidget* frame = t.editor->findChild<QWidget*>(QStringLiteral("Frame14(0)"));
        QWidget* ref = t.editor->findChild<QWidget*>(QStringLiteral("Frame4"));
        ASSERT_TRUE(button && frame && ref);
        ASSERT_TRUE(button->isVisible() && frame->isVisible());
        SCOPED_TRACE(method);
        // geometry() is relative to a widget's parent, so these comparisons mean something only
        // while the button and both frames share one parent.
        EXPECT_FALSE(button->geometry().intersects(frame->geometry()))
            << "数計算 " << button->geometry().right() << " over the frame from " << frame->x();
        EXPECT_LE(button->geometry().right(), ref->geometry().right());
    }
}
