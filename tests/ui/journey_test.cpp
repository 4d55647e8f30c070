// Architect journeys on the real window under an X server (ctest -R journey runs them through
// tests/ui/x_server.sh on Xvfb): the mouse and the keyboard reach the window through the window
// system, as a user's do. Each step leaves a screenshot in test-output/journeys and checks the
// window's invariants.
//   J1 a two-storey house by the general method from an empty project, to the report, the PDF,
//      the saved file read back from the history and the DXF plan;
//   J2 the precise method with the building-code required strength and snow;
//   J3 the joint calculation: axis lines, joint window, frame view, collapse-analysis export;
//   J4 the foundation class of the ground page through a save and a reopen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/messages.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/file_service.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "ui/board/plan_board.h"
#include "ui/print/insatu_window.h"
#include "ui/print/qt_printer_backend.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// One journey: the program's window over a settings file and a data folder of its own, started
// as the user starts it, and the steps taken with the mouse and the keyboard.
struct Journey {
    QString id;
    QTemporaryDir tmp;
    QString ini = tmp.filePath("Orvane.ini");
    std::filesystem::path data = tmp.filePath("data").toStdString();
    std::unique_ptr<QSettingsStore> store;
    ScriptedMessages msg;
    std::unique_ptr<MainWindow> w;
    std::optional<std::string> pdf;
    int shotNo = 0;

    // The journey checks the invariants at each step itself (known faults apart).
    invariants::InvariantsPaused stepsCheckThemselves;

    explicit Journey(const char* name) : id(QString::fromLatin1(name)) {
        std::filesystem::create_directories(data);
        store = std::make_unique<QSettingsStore>(ini);
        for (const char* key : {"TyuiHyojiKaisu6", "TyuiHyojiKaisu7", "TyuiHyojiKaisu8"})
            store->write(kSectionSettei, key, "0");
        QDir().mkpath(outDir());
        for (const QString& old : QDir(outDir()).entryList({id + QStringLiteral("-*.png")}, QDir::Files))
            QFile::remove(outDir() + QLatin1Char('/') + old);
    }
    ~Journey() { quit(); }

    static QString outDir() { return QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/journeys"); }

    MainWindowSetup setup() {
        MainWindowSetup s;
        s.store = store.get();
        s.messages = &msg;
        s.programFolder = data;
        // The user's folder of the dialogs in the journey's own documents, not the tester's.
        s.documentsFolder = tmp.filePath("Documents").toStdString();
        s.splash = false;
        s.files = defaultFileService();
        s.opener = UrlOpener{[](const std::filesystem::path&) { return true; }, [](const std::string&) {}};
        s.printers = [] { return std::make_unique<QtPrinterBackend>(); };
        s.choosePdfFile = [this] { return pdf; };
        return s;
    }
    void start(const QStringList& args = {}) {
        w = std::make_unique<MainWindow>(setup());
        w->startUp(args);
        w->show();
        QVERIFY_WINDOW(w.get());
        msg.clear();
    }
    static void QVERIFY_WINDOW(QWidget* x) { EXPECT_TRUE(QTest::qWaitForWindowExposed(x, 5000)); }
    void quit() {
        if (!w) return;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w.get() && t->isVisible() && !qobject_cast<QMenu*>(t)) t->close();
        w->state().p.HenkoAri = false;
        w->close();
        w.reset();
        QCoreApplication::processEvents();
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    // The screenshot of the step (every shown window of the program) and the invariants after it.
    void step(const char* name) {
        settle();
        ++shotNo;
        const QString base = QStringLiteral("%1/%2-%3-%4").arg(outDir(), id).arg(shotNo, 2, 10, QLatin1Char('0')).arg(
            QString::fromLatin1(name));
        int k = 0;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (!t->isVisible() || qobject_cast<QMenu*>(t) || t->windowType() == Qt::ToolTip) continue;
            const QString file = t == w.get() ? base + QStringLiteral(".png") : base + QStringLiteral("-%1.png").arg(++k);
            EXPECT_TRUE(t->grab().save(file)) << file.toStdString();
        }
        for (const auto& m : msg.shown())
            if (m.title == "エラー") ADD_FAILURE() << name << ": " << m.text;
        if (!w) return;
        for (const std::string& f : invariants::windowFaults(*w)) {
            bool known = false;
            for (const auto& [signature, reason] : knownFaults)
                if (f.find(signature) != std::string::npos) {
                    known = true;
                    knownMet.insert(reason);
                }
            if (!known) ADD_FAILURE() << "after " << id.toStdString() << " step " << name << ": " << f;
        }
    }
    // Faults another branch is mending (issue 42): met, they do not fail a step, and the journey
    // ends skipped with their names once every other check has run, until the mend is merged.
    std::vector<std::pair<std::string, std::string>> knownFaults;
    std::set<std::string> knownMet;
    void endWithKnownFaults() {
        if (knownMet.empty()) return;
        std::string all;
        for (const auto& r : knownMet) all += "\n  " + r;
        GTEST_SKIP() << "known faults met (mended on another branch):" << all;
    }

    template <class T = QWidget>
    T* find(const char* name, QWidget* in = nullptr) const {
        return (in ? in : w.get())->findChild<T*>(u(name));
    }

    // A left click in the middle of a widget.
    void click(QWidget* x, QPoint at = {}) {
        ASSERT_TRUE(x);
        ASSERT_TRUE(x->isVisible() && x->isEnabled()) << x->objectName().toStdString();
        QTest::mouseClick(x, Qt::LeftButton, {}, at.isNull() ? x->rect().center() : at);
        settle();
    }
    // The shown, enabled button of that caption (in a panel, or anywhere in the window).
    void press(const QString& caption, QWidget* in = nullptr) {
        auto bare = [](QString t) { return t.remove(QLatin1Char(' ')).remove(QChar(0x3000)); };
        for (QAbstractButton* b : (in ? in : w.get())->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && bare(b->text()) == bare(caption)) return click(b);
        FAIL() << "no button " << caption.toStdString();
    }
    void click(const char* name, QWidget* in = nullptr) {
        QWidget* x = find(name, in);
        ASSERT_TRUE(x) << name;
        click(x);
    }
    // A menu item by the menu bar: the menu opened by a click on its title, then the item.
    void menu(const char* top, const char* item) {
        QMenuBar* bar = w->menuBar();
        QAction* title = w->action(u(top));
        ASSERT_TRUE(title) << top;
        ASSERT_TRUE(title->isEnabled()) << top;
        const QRect r = bar->actionGeometry(title);
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        settle();
        if (!item) return;
        QMenu* m = title->menu();
        ASSERT_TRUE(m && m->isVisible()) << top;
        QAction* a = w->action(u(item));
        ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << item;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        settle();
    }
    // A toolbar key.
    void tool(const char* key) {
        auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QAction* a = w->action(u(key));
        ASSERT_TRUE(bar && a) << key;
        ASSERT_TRUE(a->isEnabled()) << key;
        click(bar->widgetForAction(a));
    }
    // A click on the board at plan millimetres, the pointer moved there first.
    void board(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        PlanBoard& pb = w->board();
        const QPoint at = pb.toPixel(x, y).toPoint();
        QTest::mouseMove(&pb, at);
        QTest::mouseClick(&pb, b, {}, at);
        settle();
    }
    void line(double x1, double y1, double x2, double y2) {
        board(x1, y1);
        board(x2, y2);
    }
    // Typed into a box as the user does: the old text selected and replaced.
    void type(QWidget* x, const QString& text) {
        ASSERT_TRUE(x);
        click(x);
        QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
        // Japanese text comes as the input method gives it: key events that carry the text.
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) QTest::keyClick(x, ch.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, x, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(x, Qt::Key_Tab);
        settle();
    }
    void type(const char* name, const QString& text) { type(find(name), text); }
    // A tab of a tab widget by its title.
    void tab(QTabWidget* t, const QString& title) {
        ASSERT_TRUE(t);
        for (int i = 0; i < t->count(); ++i)
            if (t->tabBar()->tabText(i).remove(QLatin1Char(' ')) == QString(title).remove(QLatin1Char(' ')) &&
                t->tabBar()->isTabVisible(i)) {
                click(t->tabBar(), t->tabBar()->tabRect(i).center());
                return;
            }
        FAIL() << "no tab " << title.toStdString();
    }
    // The file dialog's tree reads its folders in the background; once read, the folder the file
    // goes to is chosen in it, where the user sees it.
    void folderShown() {
        auto* d = qobject_cast<FileDialogWindow*>(w->fileDialogWindow());
        ASSERT_TRUE(d && d->isVisible()) << "the file dialog is open";
        auto* model = qobject_cast<QFileSystemModel*>(d->folderTree()->model());
        ASSERT_TRUE(model);
        const QString folder = QString::fromStdString(d->session().folder());
        QTreeView* tree = d->folderTree();
        auto inSight = [&] {
            const QModelIndex i = tree->currentIndex();
            const QRect r = tree->visualRect(i);
            return model->filePath(i) == folder && r.isValid() && r.top() >= 0 &&
                   r.bottom() <= tree->viewport()->rect().bottom() && r.intersects(tree->viewport()->rect());
        };
        EXPECT_TRUE(QTest::qWaitFor(inSight, 5000))
            << "the dialog's folder " << folder.toStdString() << " chosen and in sight in its tree; current "
            << model->filePath(tree->currentIndex()).toStdString() << " at " << tree->visualRect(tree->currentIndex()).y();
        settle();
    }
    // The program's own file dialog, open for a save: the name typed into its name box and 保存
    // pressed, as the user does; the file's path in the folder the dialog shows.
    QString saveInDialog(const QString& name, const QString& extension) {
        auto* d = qobject_cast<FileDialogWindow*>(w->fileDialogWindow());
        EXPECT_TRUE(d && d->isVisible()) << "the file dialog is open";
        if (!d) return {};
        const QString folder = QString::fromStdString(d->session().folder());
        type(find("Text1", d), name);
        press(u("保存"), d);
        return QDir(folder).filePath(name + extension);
    }
    Project& p() { return w->state().p; }
    int rows() const { return w->state().p.ZumenDataSu; }
    // The visible window of that title besides the main one.
    QWidget* window(const QString& title) const {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w.get() && t->isVisible() && t->windowTitle() == title) return t;
        return nullptr;
    }
};

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QString run(const QString& program, const QStringList& args, int* code = nullptr) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    if (code) *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Label7(2)=11.18" lines of kzmtool calc → {name: text}.
std::map<QString, QString> captions(const QString& out) {
    std::map<QString, QString> m;
    for (const QString& l : out.split(QLatin1Char('\n'))) {
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0) m[l.left(eq)] = l.mid(eq + 1);
    }
    return m;
}

int pdfPages(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

#define JOURNEY_NEEDS_X() \
    if (!onX11()) GTEST_SKIP() << "a journey runs on the real window: ctest -R journey (a virtual X server)"

// J1: a new two-storey house by the general method, drawn with the mouse from an empty project.
TEST(Journey, J1_GeneralMethodTwoStoreyHouse) {
    JOURNEY_NEEDS_X();
    Journey j("J1");
    j.start();
    j.step("start");
    j.menu("m_file", "m_file_sinki");
    j.step("new-project");

    // The survey pages, each once.
    auto* tabs = j.find<QTabWidget>("SSTab1");
    ASSERT_TRUE(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->tabBar()->isTabVisible(i)) continue;
        j.click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
        j.step(QStringLiteral("survey-page-%1").arg(i).toLatin1().constData());
    }
    // The outline: two storeys; the wall specification ① by its correction panel.
    j.click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
    j.click("Option5(1)");
    j.step("two-storeys");
    j.click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    j.click("Command7(25)");
    j.step("wall-spec-panel");
    j.type("Text7(48)", u("構造用合板"));
    j.type("Text7(51)", u("2.5"));
    j.step("wall-spec-typed");
    j.press(u("設定"));
    j.step("wall-spec-set");
    j.click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());

    // Storey 1: a 7280 × 5460 floor, outer walls, an inner wall, an opening, columns.
    j.tool("btn1F");
    j.step("storey-1");
    ASSERT_EQ(j.p().display.HyojiMode, 0);
    j.click("Option3(0)");
    j.click("Option2(3)");
    int before = j.rows();
    j.line(0, 0, 7280, 5460);
    EXPECT_GT(j.rows(), before) << "the floor";
    j.step("storey-1-floor");
    j.click("Option3(1)");
    j.click("Option2(8)");
    before = j.rows();
    j.line(0, 0, 3640, 0);
    j.line(3640, 0, 7280, 0);
    j.line(7280, 0, 7280, 5460);
    j.line(7280, 5460, 0, 5460);
    j.line(0, 5460, 0, 0);
    j.line(3640, 0, 3640, 5460);
    EXPECT_EQ(j.rows(), before + 6) << "five outer walls and an inner wall";
    j.step("storey-1-walls");
    // A wall with a window: the opening chosen on the wall panel, then the wall entered.
    j.press(u("有"));
    j.press(u("窓"));
    j.step("opening-chosen");
    before = j.rows();
    j.line(0, 2730, 3640, 2730);
    EXPECT_EQ(j.rows(), before + 1) << "the wall with an opening";
    j.press(u("無"));
    j.step("storey-1-opening");
    j.click("Option3(3)");
    j.click("Option2(19)");
    before = j.rows();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}})
        j.board(x, y);
    EXPECT_EQ(j.rows(), before + 4) << "four columns";
    j.step("storey-1-columns");

    // Storey 2: the same outline over the left half.
    j.tool("btn2F");
    j.step("storey-2");
    j.click("Option3(0)");
    j.click("Option2(3)");
    j.line(0, 0, 3640, 5460);
    j.click("Option3(1)");
    j.click("Option2(8)");
    j.line(0, 0, 3640, 0);
    j.line(3640, 0, 3640, 5460);
    j.line(3640, 5460, 0, 5460);
    j.line(0, 5460, 0, 0);
    j.click("Option3(3)");
    j.click("Option2(19)");
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {3640, 0}, {3640, 5460}, {0, 5460}})
        j.board(x, y);
    j.step("storey-2-drawn");

    // 計: the results window of storey 2, then storey 1 by its option button.
    j.tool("btnKeisan");
    j.step("results");
    QWidget* results = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != j.w.get() && t->isVisible() && t->objectName() == QStringLiteral("keisan_kekka")) results = t;
    ASSERT_TRUE(results) << "the results window opened";
    j.click("Option1(0)", results);
    j.step("results-storey-1");
    std::map<QString, QString> shown;
    for (QLabel* l : results->findChildren<QLabel*>()) {
        static const QRegularExpression value(QStringLiteral("^Label(2|7|12|13|18)\\(\\d+\\)$"));
        if (l->isVisible() && !l->text().isEmpty() && value.match(l->objectName()).hasMatch()) shown[l->objectName()] = l->text();
    }
    results->close();
    j.step("results-closed");

    // The report sheet, from its page of the survey tab.
    j.tool("btnGaiyo");
    j.step("overview-after-results");
    j.tab(tabs, u("報告書・診断者"));
    j.click("Command10(2)");
    j.step("report-sheet");
    QWidget* sheet = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != j.w.get() && t->isVisible() && !qobject_cast<QMenu*>(t)) sheet = t;
    ASSERT_TRUE(sheet) << "the report sheet opened";
    sheet->close();
    j.step("report-sheet-closed");
    j.tab(tabs, u("建物概要"));

    // Save under a name through the file dialog: the numbers the results window showed are those
    // of the saved file.
    j.menu("m_file", "m_file_save2");
    j.folderShown();
    j.step("save-dialog");
    const QString saved = j.saveInDialog(QStringLiteral("j1-house"), QStringLiteral(".kzm"));
    j.step("saved");
    const int savedRows = j.rows();
    ASSERT_TRUE(QFile::exists(saved));
    // A new user's first save goes to the documents, where the user finds it again.
    EXPECT_EQ(QFileInfo(saved).absolutePath(), QDir(j.tmp.filePath(QStringLiteral("Documents"))).filePath(u("KenmoraⅢ")));
    int code = -1;
    const QString tool = QStringLiteral(KENMORA_KZMTOOL_PATH);
    const auto expected = captions(run(tool, {QStringLiteral("results"), saved, QStringLiteral("--storey"), QStringLiteral("1")}, &code));
    ASSERT_EQ(code, 0);
    EXPECT_FALSE(shown.empty());
    for (const auto& [name, text] : shown) {
        ASSERT_TRUE(expected.count(name)) << name.toStdString() << " shown but not in kzmtool results";
        EXPECT_EQ(text, expected.at(name)) << name.toStdString();
    }
    run(tool, {QStringLiteral("calc"), saved}, &code);
    EXPECT_EQ(code, 0);

    // Print to a PDF through the print dialog.
    j.pdf = j.tmp.filePath("j1-report.pdf").toStdString();
    j.menu("m_insatu", nullptr);
    InsatuWindow* d = j.w->insatuWindow();
    ASSERT_TRUE(d) << "the print dialog opened";
    j.step("print-dialog");
    auto* printers = j.find<QComboBox>("Combo1", d);
    ASSERT_TRUE(printers);
    j.click(printers);
    QTest::keyClick(printers->view(), Qt::Key_End);
    QTest::keyClick(printers->view(), Qt::Key_Return);
    j.settle();
    EXPECT_EQ(printers->currentText(), u("PDFファイル"));
    j.step("print-pdf-chosen");
    j.click("Command1", d);
    j.step("printed");
    const QString pdf = QString::fromStdString(*j.pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    QFile::remove(Journey::outDir() + QStringLiteral("/J1-report.pdf"));
    QFile::copy(pdf, Journey::outDir() + QStringLiteral("/J1-report.pdf"));
    const int pages = pdfPages(pdf);
    EXPECT_GT(pages, 1);
    // The contents page lists the pages the document holds: each listed page carries its number
    // in the footer, and the numbered pages end with the document.
    const QStringList pageTexts = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                      .split(QChar(0x0c), Qt::SkipEmptyParts);
    int contentsPage = -1;
    for (int i = 0; i < pageTexts.size() && contentsPage < 0; ++i)
        if (pageTexts[i].contains(QRegularExpression(QStringLiteral("目\\s*次")))) contentsPage = i;
    ASSERT_GE(contentsPage, 0) << "a contents page";
    auto footer = [&](int pageNo) {
        const int at = contentsPage + pageNo;
        return at < pageTexts.size() &&
               pageTexts[at].contains(QRegularExpression(QStringLiteral("-\\s*%1\\s*$").arg(pageNo),
                                                         QRegularExpression::MultilineOption));
    };
    int listed = 0;
    const QRegularExpression entry(QStringLiteral("^\\s*\\S.*?\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption);
    for (const auto& m : entry.globalMatch(pageTexts[contentsPage])) {
        const int n = m.captured(1).toInt();
        EXPECT_TRUE(footer(n)) << "the contents list page " << n << " (" << m.captured(0).trimmed().toStdString() << ")";
        listed = std::max(listed, n);
    }
    EXPECT_GT(listed, 0);
    const int numbered = pages - contentsPage - 1;
    EXPECT_TRUE(footer(numbered)) << "the last page carries number " << numbered;
    EXPECT_GE(numbered, listed);

    // Quit, start again and read the file back from the read history.
    j.quit();
    j.start();
    j.step("restarted");
    j.menu("m_yomikomi", nullptr);
    QWidget* rireki = j.w->rirekiWindow();
    ASSERT_TRUE(rireki) << "the read-history window opened";
    j.step("read-history");
    auto* list = j.find<QListWidget>("List1", rireki);
    ASSERT_TRUE(list && list->count() > 0);
    j.click(list->viewport(), list->visualItemRect(list->item(0)).center());
    j.press(u("読込"), rireki);
    j.step("reopened");
    EXPECT_EQ(j.p().DataFileMei, "j1-house.kzm");
    EXPECT_EQ(j.rows(), savedRows);

    // The plan as DXF.
    j.tool("btn1F");
    j.menu("m_file", "m_file_saveDXF");
    j.folderShown();
    j.step("dxf-dialog");
    auto* dialog = qobject_cast<FileDialogWindow*>(j.w->fileDialogWindow());
    ASSERT_TRUE(dialog) << "the file dialog of the DXF export";
    const QString dxfFolder = QString::fromStdString(dialog->session().folder());
    j.press(u("保存"), dialog);
    j.step("dxf-saved");
    // The plan lands in the folder the dialog showed, under the data file's name.
    QFile out(QDir(dxfFolder).filePath(QStringLiteral("j1-house.dxf")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << out.fileName().toStdString();
    EXPECT_TRUE(out.readAll().contains("ENTITIES"));
    j.endWithKnownFaults();
}

// J2: the precise method with the building code's required strength, the floor loads and snow.
TEST(Journey, J2_PreciseMethodWithSnow) {
    JOURNEY_NEEDS_X();
    Journey j("J2");
    j.start({QStringLiteral(KENMORA_TEST_DATA_DIR "/board/every.kzm")});
    j.step("opened");
    auto* tabs = j.find<QTabWidget>("SSTab1");
    ASSERT_TRUE(tabs);
    j.tool("btnGaiyo");
    j.click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
    j.step("overview");
    j.click("Option8(3)");  // 精密診断法１
    j.step("precise-method");
    j.click("Option19(4)");  // 建築基準法施行令に準ずる
    j.click("Option13(1)");  // 床荷重・高さ入力
    j.step("load-panel");
    j.type("Text6", QStringLiteral("1.0"));
    j.click("Command5(3)");
    j.click("Command5(20)");  // 積雪 計算
    j.step("snow-panel");
    ASSERT_TRUE(j.find("Picture2(20)") && j.find("Picture2(20)")->isVisible()) << "the snow sub-panel shows";
    j.type("Text7(70)", QStringLiteral("3"));
    j.type("Text7(71)", QStringLiteral("4.5"));
    j.type("Text7(73)", QStringLiteral("0.6"));
    j.type("Text7(74)", QStringLiteral("0.35"));
    j.click("Command5(21)");  // 計　算
    j.step("snow-calculated");
    EXPECT_EQ(qobject_cast<QLineEdit*>(j.find("Text7(72)"))->text(), QStringLiteral("1.22"));
    j.click("Command5(22)");  // 設定・戻る
    j.step("snow-back");
    j.click("Command5(13)");
    j.step("load-panel-closed");
    j.tool("btn1F");
    j.step("storey-1");
    j.tool("btnKeisan");
    j.step("results");
    j.endWithKnownFaults();
}

// J3: the joint calculation on a house with axis lines: the joint window, a frame view and the
// collapse-analysis export.
TEST(Journey, J3_JointCalculation) {
    JOURNEY_NEEDS_X();
    Journey j("J3");
    const QString file = j.tmp.filePath("frames.kzm");
    QFile::copy(QStringLiteral(KENMORA_TEST_DATA_DIR "/joints/frames.kzm"), file);
    j.start({file});
    j.step("opened");
    j.tool("btn1F");
    j.step("storey-1");
    j.click("Option3(2)");  // 通り芯入力: the house's axis lines
    j.step("axis-lines");
    // One more X line drawn by the mouse, between X1 and X2.
    j.click("Option2(22)");
    const int axes = j.p().TorisinSu;
    j.board(1820, 2000);
    EXPECT_EQ(j.p().TorisinSu, axes + 1) << "the axis line drawn";
    j.step("axis-line-drawn");
    j.tool("btnXjiku");
    j.step("frame-x");
    j.click("Command8(42)");  // 接合部の計算結果, beside the frame
    j.step("joint-window");
    QWidget* joint = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != j.w.get() && t->isVisible() && !qobject_cast<QMenu*>(t)) joint = t;
    ASSERT_TRUE(joint) << "the joint window opened";
    joint->close();
    j.step("joint-window-closed");
    j.tool("btnNjiku");
    j.step("frame-diagonal");
    j.tool("btn1F");
    j.step("back-to-plan");
    j.menu("m_file", "m_file_saveWallstat");
    j.folderShown();
    j.step("collapse-dialog");
    const QString written = j.saveInDialog(QStringLiteral("frames-collapse"), QStringLiteral(".kzmw"));
    j.step("collapse-export");
    EXPECT_TRUE(QFile::exists(written)) << "the collapse-analysis records written: " << written.toStdString();
    bool done = false;
    for (const auto& m : j.msg.shown()) done = done || m.text == "出力が完了しました。";
    EXPECT_TRUE(done) << "the export says it is done";
}

// J4: the foundation class of the ground page through a save and a reopen. A house whose walls
// take the project's class: 無筋 健全 (基礎 Ⅱ), 基礎仕様一括変換 → はい, saved and reopened by the
// File menu, storey 1 opened: the page shows 基礎 Ⅱ again, the board says nothing about missing
// walls of the class, and the scores are those the house had before the save, in the window and
// by kzmtool calc.
TEST(Journey, J4_FoundationClassSavedAndReopened) {
    JOURNEY_NEEDS_X();
    Journey j("J4");
    const QString file = j.tmp.filePath("house2.kzm");
    QFile::copy(QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house2.kzm"), file);
    j.start({file});
    j.step("opened");
    auto* tabs = j.find<QTabWidget>("SSTab1");
    ASSERT_TRUE(tabs);
    j.tab(tabs, u("地盤・基礎診断"));
    j.step("ground-page");
    j.click("Option12(11)");
    auto* kiso = j.find<QLabel>("Label6(35)");
    ASSERT_TRUE(kiso);
    EXPECT_EQ(kiso->text(), u("基礎 Ⅱ"));
    j.step("kiso-2");
    j.msg.push(MsgAnswer::Yes);
    j.click("Command5(10)");
    j.step("bulk-change");
    bool asked = false;
    for (const auto& m : j.msg.shown()) asked = asked || m.text.find("全ての耐力壁の基礎仕様") != std::string::npos;
    EXPECT_TRUE(asked) << "the bulk change asks which walls";
    j.tab(tabs, u("建物概要"));
    j.click("Command5(0)");  // 評点再計算
    j.step("recalculated");
    std::map<QString, QString> before;
    for (const char* n : {"Label7(6)", "Label7(7)", "Label7(14)", "Label7(15)", "Label7(23)", "Label7(24)", "Label7(31)", "Label7(32)"}) {
        auto* l = j.find<QLabel>(n);
        ASSERT_TRUE(l) << n;
        before[u(n)] = l->text();
    }

    j.menu("m_file", "m_file_save2");
    j.folderShown();
    j.step("save-dialog");
    const QString saved = j.saveInDialog(QStringLiteral("j4-house"), QStringLiteral(".kzm"));
    j.step("saved");
    ASSERT_TRUE(QFile::exists(saved));

    // Reopened by ファイル → 読込: a new project first, then the file from the dialog's list.
    j.menu("m_file", "m_file_sinki");
    j.step("new-project");
    j.menu("m_file", "m_file_read");
    auto* d = qobject_cast<FileDialogWindow*>(j.w->fileDialogWindow());
    ASSERT_TRUE(d && d->isVisible());
    j.folderShown();
    QTreeWidget* list = d->fileList();
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == QStringLiteral("j4-house.kzm")) item = list->topLevelItem(i);
    ASSERT_TRUE(item) << "the saved file in the dialog's list";
    j.click(list->viewport(), list->visualItemRect(item).center());
    j.step("read-dialog");
    j.press(u("読込"), d);
    j.step("reopened");
    EXPECT_EQ(j.p().DataFileMei, "j4-house.kzm");
    EXPECT_EQ(j.p().KisoSiyoNO, 2);
    j.tab(tabs, u("地盤・基礎診断"));
    j.step("ground-page-reopened");
    EXPECT_EQ(j.find<QLabel>("Label6(35)")->text(), u("基礎 Ⅱ"));

    // Storey 1: no word about walls of the building's foundation class.
    j.msg.clear();
    j.tool("btn1F");
    j.step("storey-1");
    for (const auto& m : j.msg.shown()) EXPECT_EQ(m.text.find("「基礎仕様」の壁が、存在しません"), std::string::npos) << m.text;
    j.tool("btnGaiyo");
    j.tab(tabs, u("建物概要"));
    j.click("Command5(0)");
    j.step("recalculated-reopened");
    for (const auto& [n, text] : before) EXPECT_EQ(j.find<QLabel>(n.toUtf8().constData())->text(), text) << n.toStdString();
    int code = -1;
    const auto calc = captions(run(QStringLiteral(KENMORA_KZMTOOL_PATH), {QStringLiteral("calc"), saved}, &code));
    ASSERT_EQ(code, 0);
    for (const auto& [n, text] : before) {
        ASSERT_TRUE(calc.count(n)) << n.toStdString();
        EXPECT_EQ(calc.at(n), text) << n.toStdString();
    }
    j.endWithKnownFaults();
}
