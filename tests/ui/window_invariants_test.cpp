// The invariants check itself: each broken invariant put on a real main window is named.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "base/messages.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "ui/board/plan_board.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;
using invariants::joined;

// One main window, opened on a sample house at storey 1, serves all the cases in turn. Each case
// breaks the window, looks for its fault in the joined text, mends it and expects no fault at all,
// so a mend that leaves something behind fails its own case and can spoil the ones after it.
TEST(WindowInvariants, EachBrokenInvariantIsNamed) {
    // `named` is searched as a substring of all the faults, so a break may raise further lines
    // without failing its case.
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> breakIt;
        std::function<void(MainWindow&)> mend;
        const char* named;
    };
    const Case cases[] = {
        {"progress panel", [](MainWindow& w) { w.progressPanel(80, "計算結果準備中", true); },
         [](MainWindow& w) { w.progressPanel(0, "", false); }, "the progress panel Picture5"},
        {"busy pointer", [](MainWindow&) { QApplication::setOverrideCursor(Qt::WaitCursor); },
         [](MainWindow&) { QApplication::restoreOverrideCursor(); }, "a busy pointer"},
        {"lock without a way out", [](MainWindow& w) { w.lockMainWindow(LockOptions{}); },
         [](MainWindow& w) { w.unlockMainWindow(LockOptions{}); }, "no visible, enabled control leads out"},
        {"panel under the board",
         [](MainWindow& w) {
             QWidget* p = w.findChild<QWidget*>(QStringLiteral("Picture2(20)"));
             // Inset by 10 pixels on each side, a board of 800 by 600 gives a panel of 780 by 580.
             p->setGeometry(w.board().geometry().adjusted(10, 10, -10, -10));
             p->show();
             // Lowered after it is shown, so the panel ends at the bottom of its siblings' stack.
             p->lower();
         },
         [](MainWindow& w) { w.findChild<QWidget*>(QStringLiteral("Picture2(20)"))->hide(); }, "lies under"},
        {"panel over the readout strip",
         [](MainWindow& w) {
             // Moved there once shown: the placement rule puts a panel that shows clear of the strip.
             QWidget* p = w.findChild<QWidget*>(QStringLiteral("Picture2(16)"));
             p->show();
             // move() takes coordinates of the panel's parent, so the board's top left corner is
             // mapped into them first.
             p->move(w.board().mapTo(p->parentWidget(), QPoint(0, 0)));
             p->raise();
         },
         [](MainWindow& w) { w.findChild<QWidget*>(QStringLiteral("Picture2(16)"))->hide(); },
         "panel Picture2(16) hides Label2(0)"},
        {"blank board",
         [](MainWindow& w) { const_cast<QImage&>(w.board().image()).fill(Qt::white); },
         [](MainWindow& w) { w.redrawBoard(); }, "the board is blank while storey 1 has rows"},
    };

    QTemporaryDir tmp;
    // The window's setup points to this store and to the messages below; declared before the
    // window, they outlive it.
    QSettingsStore store(tmp.filePath("Orvane.ini"));
    for (const char* key : {"TyuiHyojiKaisu6", "TyuiHyojiKaisu7", "TyuiHyojiKaisu8"}) store.write(kSectionSettei, key, "0");
    ScriptedMessages msg;
    MainWindowSetup s;
    s.store = &store;
    s.messages = &msg;
    s.programFolder = tmp.filePath("data").toStdString();
    s.splash = false;
    s.workAreaBottom = 1024;
    MainWindow w(s);
    w.startUp({QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house.kzm")});
    w.show();
    // Declared after the window and so destroyed before it, this covers every deliberate break and
    // the close at the end.
    invariants::InvariantsPaused quiet;
    w.action(QStringLiteral("btn1F"))->trigger();
    QCoreApplication::processEvents();
    // Fatal, since a fault already present would blur what each case adds.
    ASSERT_EQ(joined(invariants::windowFaults(w)), "") << "the house on storey 1 is honest";

    for (const Case& c : cases) {
        c.breakIt(w);
        QCoreApplication::processEvents();
        const std::string faults = joined(invariants::windowFaults(w));
        // Not fatal, so the mend still runs and the remaining cases are tried.
        EXPECT_NE(faults.find(c.named), std::string::npos) << c.what << ":\n" << faults;
        c.mend(w);
        QCoreApplication::processEvents();
        EXPECT_EQ(joined(invariants::windowFaults(w)), "") << "after mending " << c.what;
    }
    w.state().p.HenkoAri = false;
    w.close();
}
