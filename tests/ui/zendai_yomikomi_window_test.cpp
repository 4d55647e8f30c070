// A predecessor's file imported in the window shows the numbers its saved file shows: File →
// KenmoraⅡ読込 → brisolde.kzw in the file dialog, every notice answered in its own box, 評点再計算;
// 名前を付けて保存, File → 開く → the saved file, 評点再計算: the outline page shows the same
// results, which are those of the file as the reader opens it. Screenshots of the outline page
// after each 評点再計算 and of the notice that lists the values the import computed afresh.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <map>
#include <string>
#include <vector>

#include "model/project.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/main_window.h"

#include "click_where_seen.h"
#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A message box as the user saw it.
struct ShownBox {
    QString title, text;
};

// The window with its own message boxes, the user's folder holding brisolde.kzw.
struct App : fixtures::MainWindowFixture {
    std::vector<ShownBox> boxes;  // every box shown, in order
    QImage notice;           // the import's list of values computed afresh, as it stood
    QTimer answer;

    App() {
        makeDataFolder();
        silenceStartUpNotices();
        QDir().mkpath(folder());
        QFile::copy(u(KENMORA_TEST_DATA_DIR "/kzm/brisolde.kzw"), folder() + u("/brisolde.kzw"));
        MainWindowSetup s = setup(1200);
        s.messages = nullptr;  // the window's own boxes
        s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>((folder() + u("/brisolde.kzm")).toStdString());
        };
        // Each box answered with its default button, pressed with the mouse.
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            QCoreApplication::processEvents();
            boxes.push_back({box->windowTitle(), box->text()});
            if (box->text().startsWith(u("読込ＤＡＴＡの次の値は"))) notice = box->grab().toImage();
            QAbstractButton* b = box->defaultButton();
            if (b) QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
        });
        answer.start();
        open(s, {}, QSize(1366, 1000));
        boxes.clear();
    }
    ~App() { answer.stop(); }
    // Where the file dialog starts: the documents folder's KenmoraⅢ.
    QString folder() const { return tmp.filePath(u("Documents/KenmoraⅢ")); }

    void key(const char* name) {
        auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QWidget* k = bar ? bar->widgetForAction(w->action(u(name))) : nullptr;
        ASSERT_TRUE(k && k->isVisible() && k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
        settle();
    }
    void tab(int i) {
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_TRUE(tabs && tabs->isVisible());
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        settle();
    }
    // A File menu item, then the file in the dialog's list clicked and 読込 pressed.
    void readFrom(const char* menuItem, const char* file) {
        QAction* a = w->action(u(menuItem));
        ASSERT_TRUE(a && a->isEnabled()) << menuItem;
        a->trigger();
        settle();
        auto* d = qobject_cast<FileDialogWindow*>(w->fileDialogWindow());
        ASSERT_NE(d, nullptr) << menuItem;
        QTreeWidget* list = d->fileList();
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == u(file)) item = list->topLevelItem(i);
        ASSERT_NE(item, nullptr) << file << " is not listed";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        auto* go = d->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        ASSERT_TRUE(go && go->isEnabled());
        QTest::mouseClick(go, Qt::LeftButton);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        ASSERT_EQ(w->fileDialogWindow(), nullptr) << "the dialog stays open";
    }
    // 評点再計算 on the outline page; what its result tables show, and a screenshot.
    std::map<std::string, std::string> recalculated(const char* shot) {
        key("btnGaiyo");
        tab(0);
        fixtures::clickWhereSeen(*this, "Command5(0)");
        std::map<std::string, std::string> shown;
        for (const char* table : {"Label7", "Label8"})
            for (int i = 0; i <= 101; ++i) {
                const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(table)).arg(i);
                if (auto* l = w->findChild<QLabel*>(name)) shown[name.toStdString()] = l->text().toStdString();
            }
        EXPECT_TRUE(w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/%1.png").arg(QLatin1String(shot))));
        return shown;
    }
};

}  // namespace

TEST(ZendaiYomikomiWindow, AnImportedFileShowsTheNumbersOfItsSavedFile) {
    App app;
    app.readFrom("m_file_read3", "brisolde.kzw");
    ASSERT_EQ(app.p().DataFileMei, "brisolde.kzw");
    // The import's notices in their order; the values computed as the saved file opens, told.
    std::vector<std::string> titles;
    for (const ShownBox& b : app.boxes)
        titles.push_back(b.title.toStdString() + ": " + b.text.section(QRegularExpression(u("[\r\n]")), 0, 0).toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"注意: 読込みＤＡＴＡは、「BrisoldeⅡ」 で作成されました。",
                                                "情報: 読込ＤＡＴＡでは、床剛性が入力されています。",
                                                "注意: 読込ＤＡＴＡの次の値は、現在の計算方法で求め直して、",
                                                "情報: KenmoraⅡで作成されたＤＡＴＡを、読み込みました。"}));
    if (app.boxes.size() == 4) {
        EXPECT_TRUE(app.boxes[2].text.contains(u("壁仕様① 基準耐力（合計）：2.5 → 0.63")));
        EXPECT_TRUE(app.boxes[2].text.contains(u("劣化度による低減係数：0.95 → 1.00")));
    }
    EXPECT_FALSE(app.notice.isNull());
    if (!app.notice.isNull()) {
        EXPECT_TRUE(app.notice.save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/zendai-notice.png")));
    }
    const auto imported = app.recalculated("zendai-imported");
    // Storey 1: Qw 7.75 / 5.15, dK 1.00, scores 0.46 / 0.33.
    EXPECT_EQ(imported.at("Label7(2)") + " / " + imported.at("Label7(10)"), "7.75 / 5.15");
    EXPECT_EQ(imported.at("Label7(5)"), "1.00");
    EXPECT_EQ(imported.at("Label7(7)") + " / " + imported.at("Label7(15)"), "0.46 / 0.33");

    app.w->action(u("m_file_save2"))->trigger();
    app.settle();
    ASSERT_TRUE(QFile::exists(app.folder() + u("/brisolde.kzm")));
    app.readFrom("m_file_read", "brisolde.kzm");
    ASSERT_EQ(app.p().DataFileMei, "brisolde.kzm");
    const auto reopened = app.recalculated("zendai-reopened");
    for (const auto& [name, text] : imported) EXPECT_EQ(reopened.at(name), text) << name;
}
