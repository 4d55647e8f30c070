/*
 * Runs a real MainWindow for a test against a settings file, folders and copied data under tmp. A
 * test takes a MainWindowSetup from setup(), adjusts it if needed and passes it to open(), which
 * builds the window the other methods then work on. Input is sent as Qt events straight to the
 * board, and widgets are looked up by object name. The project and board accessors dereference w,
 * so they need open() first; widget lookups give null or false without it.
 */
#include "main_window_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "survey/hanei.h"
#include "settings/settings_store.h"
#include "ui/app/file_service.h"
#include "ui/board/plan_board.h"

namespace kenmora::ui::fixtures {

MainWindowFixture::MainWindowFixture() : store(std::make_unique<QSettingsStore>(tmp.filePath("Orvane.ini"))) {}

// The window holds raw pointers to store and msg from setup(), so it is destroyed here, before any
// member goes.
MainWindowFixture::~MainWindowFixture() {
    if (!w) return;
    close();
    w.reset();
}

void MainWindowFixture::close() {
    w->state().p.HenkoAri = false;
    w->close();
}

// Replaces the open window's project: reset, read, then recalculate. A failed read returns false
// after the reset, so the previous project is gone either way.
bool MainWindowFixture::readRecalculated(const std::string& relative) {
    DefaultAnswers quiet;
    Project& q = p();
    SinkiSyokika(q, w->state().settei, *store, quiet, true);
    if (!DataFileYomikomi(q, std::string(KENMORA_TEST_DATA_DIR) + "/" + relative, w->state().settei, quiet))
        return false;
    SurveyEnv env{q, w->state().settei, quiet, {}};
    // The hooks go into env before ZenSaiKeisan, which receives them only through it.
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    q.HenkoAri = false;
    return true;
}

std::filesystem::path MainWindowFixture::dataFolder() const { return tmp.filePath("data").toStdString(); }

void MainWindowFixture::makeDataFolder() { std::filesystem::create_directories(dataFolder()); }

void MainWindowFixture::silenceStartUpNotices() {
    for (const char* key : {"TyuiHyojiKaisu6", "TyuiHyojiKaisu7", "TyuiHyojiKaisu8"})
        store->write(kSectionSettei, key, "0");
}

// Only the file name is kept: "kzm/house.kzm" becomes house.kzm in tmp. QFile::copy never
// overwrites, so an earlier copy of that name stays.
QString MainWindowFixture::copyTestFile(const QString& relative) {
    const QString file = tmp.filePath(QFileInfo(relative).fileName());
    QFile::copy(QStringLiteral(KENMORA_TEST_DATA_DIR "/") + relative, file);
    return file;
}

MainWindowSetup MainWindowFixture::setup(int workAreaBottom) {
    MainWindowSetup s;
    s.store = store.get();
    s.messages = &msg;
    s.programFolder = dataFolder();
    // The user's files start in tmp/Documents/KenmoraⅢ, not in the tester's documents.
    s.documentsFolder = tmp.filePath("Documents").toStdString();
    s.splash = false;
    s.workAreaBottom = workAreaBottom;
    s.files = defaultFileService();
    return s;
}

// A width or height of zero or less keeps the window's own, so QSize(800, 0) sets only the width.
// Resizing follows startUp() so that the requested size wins.
MainWindow& MainWindowFixture::open(const MainWindowSetup& s, const QStringList& args, QSize size) {
    w = std::make_unique<MainWindow>(s);
    w->startUp(args);
    if (size.width() > 0 || size.height() > 0)
        w->resize(size.width() > 0 ? size.width() : w->width(), size.height() > 0 ? size.height() : w->height());
    w->show();
    QCoreApplication::processEvents();
    return *w;
}

Project& MainWindowFixture::p() { return w->state().p; }

PlanBoard& MainWindowFixture::board() { return w->board(); }

void MainWindowFixture::boardKey(Qt::Key k) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&board(), &down);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(&board(), &up);
    QCoreApplication::processEvents();
}

// x and y are board coordinates; rounding to a pixel can shift the point by up to half a pixel.
void MainWindowFixture::send(QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, double x, double y) {
    const QPointF pos = board().toPixel(x, y).toPoint();  // a pointer stands on a whole pixel
    QMouseEvent e(type, pos, board().mapToGlobal(pos), b, held, Qt::NoModifier);
    QApplication::sendEvent(&board(), &e);
}

void MainWindowFixture::move(double x, double y, Qt::MouseButtons held) {
    send(QEvent::MouseMove, Qt::NoButton, held, x, y);
}

// As Qt reports it, the held buttons include b on press but no longer on release.
void MainWindowFixture::click(double x, double y, Qt::MouseButton b, bool still) {
    if (!still) move(x, y);
    send(QEvent::MouseButtonPress, b, b, x, y);
    send(QEvent::MouseButtonRelease, b, Qt::NoButton, x, y);
}

QWidget* MainWindowFixture::widget(const char* name) const {
    return w ? w->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

bool MainWindowFixture::shown(const char* name) const {
    QWidget* x = widget(name);
    return x && x->isVisible();
}

// Handling one event can queue another, so a few passes are made, bounded in number.
void MainWindowFixture::settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QWidget* MainWindowFixture::underPointer(const char* name) const {
    QWidget* x = widget(name);
    if (!x) return nullptr;
    QWidget* top = x->window();
    return top->childAt(x->mapTo(top, x->rect().center()));
}

// A visible widget may still be covered or clipped, so its centre is hit-tested. A hit on a
// descendant counts, as childAt() returns the innermost child.
bool MainWindowFixture::reachable(const char* name) const {
    QWidget* x = widget(name);
    QWidget* hit = underPointer(name);
    return x && x->isVisible() && x->isEnabled() && hit && (hit == x || x->isAncestorOf(hit));
}

}  // namespace kenmora::ui::fixtures
