// The file-operations dialog in the main window: 開く opens it on the data folder and locks the
// main window, a double-click reads the file and closes it; its three lists follow the session;
// screenshots of modes 1, 2 and 20.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScreen>
#include <QTreeView>
#include <QTreeWidget>
#include <fstream>

#include "base/messages.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

struct App {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::vector<std::string> read, written;
    std::unique_ptr<MainWindow> w;
    std::string data = tmp.filePath("data").toStdString();
    App() {
        QDir().mkpath(QString::fromStdString(data));
        for (const char* n : {"house.kzm", "木造２階.kzm", "old.pxb", "memo.txt"}) std::ofstream(data + "/" + n) << "x";
        store.write(kSectionSettei, "datadrive", data);
        MainWindowSetup s;
        s.store = &store;
        s.messages = &msg;
        s.programFolder = tmp.filePath("program").toStdString();
        s.splash = false;
        s.workAreaBottom = 768;
        FileService files;
        files.read = [this](DataFileKind, Project& p, const std::string& path, bool, const SetteiData&, Messages&) {
            read.push_back(path);
            p.DataFileMei = "read";
            return true;
        };
        files.write = [this](Project&, const std::string& path, const SetteiData&, Messages&) {
            written.push_back(path);
            return true;
        };
        s.files = files;
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        msg.clear();
    }
};

}  // namespace

TEST(FileDialogWindow, OpenReadsByDoubleClickAndUnlocks) {
    App app;
    MainWindow& w = *app.w;
    w.action("m_file_read")->trigger();
    auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("ファイル操作"));
    EXPECT_EQ(d->size(), QSize(679, 386));  // 10185 × 5790 twips
    EXPECT_TRUE(w.locked());
    QTreeWidget* list = d->fileList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), " File Name");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "house.kzm");
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);  // open keeps its marks
    EXPECT_EQ(d->folderTree()->currentIndex().data().toString(), "data");
    emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(app.read, std::vector<std::string>{app.data + "/木造２階.kzm"});
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.fileDialogWindow(), nullptr);
    EXPECT_FALSE(w.locked());
    EXPECT_EQ(w.state().p.DataFileMei, "木造２階.kzm");
    EXPECT_EQ(w.state().rireki.YomikomiRireki[0], app.data + "/木造２階.kzm");
    EXPECT_TRUE(w.action("m_yomikomi")->isEnabled());
    EXPECT_NE(w.windowTitle().indexOf(QString::fromUtf8("KenmoraⅢ")), -1);
}

TEST(FileDialogWindow, PatternBoxAndMarksShowInTheList) {
    App app;
    MainWindow& w = *app.w;
    w.openFileDialog(FileSosaMode::Open);
    auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
    ASSERT_NE(d, nullptr);
    d->session().table().choose("Combo1", 0);
    d->binder().refresh();
    d->findChild<QPushButton*>("Command8")->click();  // ★ ticks all
    QTreeWidget* list = d->fileList();
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(list->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
    d->findChild<QPushButton*>("Command3")->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.locked());
}

TEST(FileDialogOnX11, ScreenshotsOfModes) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    MainWindow& w = *app.w;
    w.state().p.DataFileMei = "house.kzm";
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    const std::pair<FileSosaMode, const char*> modes[] = {
        {FileSosaMode::Open, "yomikomi_mode1.png"}, {FileSosaMode::SaveAs, "yomikomi_mode2.png"},
        {FileSosaMode::Delete, "yomikomi_mode20.png"}};
    for (const auto& [mode, file] : modes) {
        w.openFileDialog(mode);
        auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
        ASSERT_NE(d, nullptr);
        if (mode == FileSosaMode::Open) {
            d->session().itemClick(0);
            d->session().setChecked(1, true);
            d->sync();
        }
        QApplication::processEvents();
        EXPECT_TRUE(d->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/") + file));
        d->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// 名前を付けて保存 saves in the program's own dialog: the prepared save hands the lock to it, its
// 保存 writes under the typed name (history first), names the project and closes it.
TEST(FileDialogWindow, SaveAsWritesThroughTheProgramsOwnDialog) {
    App app;
    MainWindow& w = *app.w;
    w.state().p.HenkoAri = true;
    w.action("m_file_save2")->trigger();
    auto* d = qobject_cast<FileDialogWindow*>(w.fileDialogWindow());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->session().mode(), FileSosaMode::SaveAs);
    EXPECT_TRUE(w.locked());
    d->session().table().at("Text1").text = "新築";
    d->session().Hozon();
    EXPECT_EQ(app.written, std::vector<std::string>{app.data + "/新築.kzm"});
    EXPECT_EQ(w.state().p.DataFileMei, "新築.kzm");
    EXPECT_FALSE(w.state().p.HenkoAri);
    EXPECT_EQ(w.state().rireki.YomikomiRireki[0], app.data + "/新築.kzm");
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.fileDialogWindow(), nullptr);
    EXPECT_FALSE(w.locked());
}

// The tree reads a folder's entries in the background and sorts them as they come: the current
// folder, among many of its kind, is in sight once its parent's entries are in, not only when
// the first reading is done.
TEST(FileDialogWindow, TheCurrentFolderStaysInSightWhileItsSiblingsArrive) {
    App app;
    const QString parent = app.tmp.filePath("many");
    for (int i = 0; i < 400; ++i) QDir().mkpath(parent + QStringLiteral("/f%1").arg(i, 3, 10, QLatin1Char('0')));
    const QString folder = parent + QStringLiteral("/f250");
    app.store.write(kSectionSettei, "datadrive", folder.toStdString());
    app.w->state().settei.datadrive = folder.toStdString();
    app.w->openFileDialog(FileSosaMode::Open);
    auto* d = qobject_cast<FileDialogWindow*>(app.w->fileDialogWindow());
    ASSERT_NE(d, nullptr);
    QTreeView* tree = d->folderTree();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex up = model->index(parent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(up) == 400; }, 10000)) << model->rowCount(up);
    // A few passes of the event loop for the sorting and the view's layout, no more.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    const QModelIndex i = tree->currentIndex();
    const QRect r = tree->visualRect(i);
    EXPECT_EQ(model->filePath(i), folder);
    EXPECT_TRUE(r.isValid() && r.top() >= 0 && r.bottom() <= tree->viewport()->rect().bottom())
        << "at " << r.x() << "," << r.y() << " of " << tree->viewport()->width() << "x" << tree->viewport()->height();
    EXPECT_GE(r.left(), 0) << "scrolled sideways past the folder's name";
    d->close();
}

// The user widens the folder tree by dragging the strip at its right edge: the tree and the drive
// list widen, the rest of the window moves right whole, the window widens with them; never
// narrower than designed nor wider than the screen. A double-click on the strip gives the tree
// the width of the names open in it (as far as the screen allows): the current folder reads whole.
TEST(FileDialogWindow, TheUserWidensTheFolderTree) {
    App app;
    const QString deep = app.tmp.filePath(QString::fromUtf8("data/耐震診断の調査記録と補強計画"));
    QDir().mkpath(deep);
    app.store.write(kSectionSettei, "datadrive", deep.toStdString());
    app.w->state().settei.datadrive = deep.toStdString();
    app.w->action("m_file_read")->trigger();
    auto* d = qobject_cast<FileDialogWindow*>(app.w->fileDialogWindow());
    ASSERT_NE(d, nullptr);
    QWidget* edge = d->treeEdge();
    ASSERT_NE(edge, nullptr);
    QTreeView* tree = d->folderTree();
    QWidget* drive = d->findChild<QWidget*>(QStringLiteral("Drive1"));
    QWidget* frame = d->findChild<QWidget*>(QStringLiteral("Frame2"));
    QWidget* ok = d->findChild<QWidget*>(QStringLiteral("Command1"));
    ASSERT_TRUE(drive && frame && ok);
    const int tree0 = tree->width(), drive0 = drive->width(), frame0 = frame->x(), width0 = d->width();
    const QPoint ok0 = ok->mapTo(frame, QPoint(0, 0));
    EXPECT_EQ(edge->x(), tree->geometry().right() + 1);
    EXPECT_LE(edge->geometry().right(), frame->x() - 1) << "the strip covers the frame";

    const int screenRoom = d->screen()->availableGeometry().width() - width0;
    struct Drag {
        int by;      // pixels, from where the last drag left the tree
        int wider;   // the tree's width over its laid-out width afterwards
    };
    const Drag drags[] = {{60, 60}, {-20, 40}, {-200, 0}, {screenRoom + 300, screenRoom}};
    for (const Drag& g : drags) {
        // The pointer moves on the screen; the strip follows it.
        const QPoint at(edge->width() / 2, edge->height() / 2);
        const int x0 = edge->x();
        QTest::mousePress(edge, Qt::LeftButton, {}, at);
        QTest::mouseMove(edge, at + QPoint(g.by / 2, 0));
        QTest::mouseRelease(edge, Qt::LeftButton, {}, at + QPoint(g.by - (edge->x() - x0), 0));
        SCOPED_TRACE(g.by);
        EXPECT_EQ(tree->width(), tree0 + g.wider);
        EXPECT_EQ(drive->width(), drive0 + g.wider);
        EXPECT_EQ(frame->x(), frame0 + g.wider);
        EXPECT_EQ(d->width(), width0 + g.wider);
        EXPECT_EQ(ok->mapTo(frame, QPoint(0, 0)), ok0) << "the frame's controls moved inside it";
        EXPECT_EQ(edge->x(), tree->geometry().right() + 1);
    }

    // Back to the laid-out width, then fitted to the names: the deep folder's name reads whole.
    QTest::mousePress(edge, Qt::LeftButton, {}, QPoint(1, 5));
    QTest::mouseRelease(edge, Qt::LeftButton, {}, QPoint(-2000, 5));
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->currentIndex() == model->index(deep); }, 5000));
    QTest::mouseDClick(edge, Qt::LeftButton, {}, QPoint(1, 5));
    QCoreApplication::processEvents();
    EXPECT_GT(tree->width(), tree0);
    const QRect r = tree->visualRect(tree->currentIndex());
    EXPECT_GE(r.left(), 0);
    EXPECT_LE(r.left() + tree->fontMetrics().horizontalAdvance(tree->currentIndex().data().toString()),
              tree->viewport()->width())
        << "the folder's name runs past the pane";
    d->close();
}
