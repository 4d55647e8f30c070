// Where the user's files go: save-as, the DXF plan and the collapse export open the program's file
// dialog in the folder "KenmoraⅢ" of the user's documents, made when the first dialog needs it,
// never in the program's per-user data folder (which keeps the program's own files).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeView>

#include <filesystem>

#include "base/messages.h"
#include "files/file_dialog.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;
namespace fs = std::filesystem;

namespace {

struct App {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    fs::path program = tmp.filePath("data").toStdString();
    fs::path documents = tmp.filePath("Documents").toStdString();
    fs::path users = documents / "KenmoraⅢ";
    std::unique_ptr<MainWindow> w;

    // fromBefore: the settings of an earlier run remember the program's data folder as the folder
    // of the data files and exports (where these went before).
    explicit App(bool fromBefore) {
        fs::create_directories(documents);
        for (const char* key : {"TyuiHyojiKaisu6", "TyuiHyojiKaisu7", "TyuiHyojiKaisu8"}) store.write(kSectionSettei, key, "0");
        if (fromBefore)
            for (const char* key : {"datadrive", "dxfdrive", "wallstatdatadrive", "weedrive"})
                store.write(kSectionSettei, key, program.string());
        MainWindowSetup s;
        s.store = &store;
        s.messages = &msg;
        s.programFolder = program;
        s.documentsFolder = documents;
        s.splash = false;
        s.workAreaBottom = 768;
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        msg.clear();
        // A floor on the plan (the DXF export needs rows) and the joint list calculated (the
        // collapse export needs it).
        Project& p = w->state().p;
        w->setView(0);
        const double e[4][4] = {{0, 0, 3640, 0}, {3640, 0, 3640, 2730}, {3640, 2730, 0, 2730}, {0, 2730, 0, 0}};
        for (const auto& c : e) {
            const int r = ++p.ZumenDataSu;
            p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::SikakuYuka);
            for (int k = 0; k < 4; ++k) p.ZumenData(col::ZumenX1 + k, r) = Cell::dbl(c[k]);
            p.ZumenData(col::ZumenKai, r) = Cell::integer(1);
            p.ZumenData(col::ZumenNo, r) = Cell::integer(1);
        }
        p.SikakuYukaSu = 1;
        p.KanamonoKekkaAri = true;
        w->redrawBoard();
    }
    ~App() {
        w->state().p.HenkoAri = false;
        w->close();
    }
    FileDialogWindow* dialog() const { return qobject_cast<FileDialogWindow*>(w->fileDialogWindow()); }
    void closeDialog() {
        if (FileDialogWindow* d = dialog()) d->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST(FileFolders, SavesAndExportsStartInTheUsersDocumentsFolder) {
    const struct {
        const char* menu;
        FileSosaMode mode;
        bool dxf;
    } commands[] = {{"m_file_save2", FileSosaMode::SaveAs, false},
                    {"m_file_saveDXF", FileSosaMode::SaveAs, true},
                    {"m_file_saveWallstat", FileSosaMode::Wallstat, false},
                    {"m_file_read", FileSosaMode::Open, false}};
    for (const auto& c : commands)
        // A first run, and a run whose settings remember the program's data folder from before.
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.menu) + (before ? " (settings from before)" : " (first run)"));
            App app(before);
            EXPECT_FALSE(fs::exists(app.users)) << "made when a dialog needs it, not before";
            app.w->state().p.HenkoAri = c.mode != FileSosaMode::Open;
            app.w->action(QString::fromLatin1(c.menu))->trigger();
            QApplication::processEvents();
            FileDialogWindow* d = app.dialog();
            ASSERT_NE(d, nullptr) << app.msg.last().text;
            EXPECT_EQ(d->session().mode(), c.mode);
            EXPECT_EQ(d->session().folder(), app.users.string());
            EXPECT_TRUE(fs::is_directory(app.users));
            EXPECT_EQ(d->folderTree()->currentIndex().data().toString(), QString::fromUtf8("KenmoraⅢ"));
            if (!before) {
                const QString out = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/file-folders");
                QDir().mkpath(out);
                d->grab().save(QStringLiteral("%1/%2.png").arg(out, QString::fromLatin1(c.menu)));
            }
            app.closeDialog();
        }
}
