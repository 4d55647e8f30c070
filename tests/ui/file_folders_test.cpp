// Where the user's files go: save-as, the DXF plan and the collapse export open the program's file
// dialog in the folder "KenmoraⅢ" of the user's documents, made when the first dialog needs it,
// never in the program's per-user data folder (which keeps the program's own files).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeView>

#include <filesystem>

#include "files/file_dialog.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"

using namespace kenmora;
using namespace kenmora::ui;
namespace fs = std::filesystem;

namespace {

struct App : fixtures::MainWindowFixture {
    fs::path documents = tmp.filePath("Documents").toStdString();
    fs::path users = documents / "KenmoraⅢ";

    // fromBefore: the settings of an earlier run remember the program's data folder as the folder
    // of the data files and exports (where these went before).
    explicit App(bool fromBefore) {
        fs::create_directories(documents);
        silenceStartUpNotices();
        if (fromBefore)
            for (const char* key : {"datadrive", "dxfdrive", "wallstatdatadrive", "weedrive"})
                store->write(kSectionSettei, key, dataFolder().string());
        open(setup(768));
        msg.clear();
        // A floor on the plan (the DXF export needs rows) and the joint list calculated (the
        // collapse export needs it).
        Project& q = p();
        w->setView(0);
        const double e[4][4] = {{0, 0, 3640, 0}, {3640, 0, 3640, 2730}, {3640, 2730, 0, 2730}, {0, 2730, 0, 0}};
        for (const auto& c : e) {
            const int r = ++q.ZumenDataSu;
            q.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::SikakuYuka);
            for (int k = 0; k < 4; ++k) q.ZumenData(col::ZumenX1 + k, r) = Cell::dbl(c[k]);
            q.ZumenData(col::ZumenKai, r) = Cell::integer(1);
            q.ZumenData(col::ZumenNo, r) = Cell::integer(1);
        }
        q.SikakuYukaSu = 1;
        q.KanamonoKekkaAri = true;
        w->redrawBoard();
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
            // Once the tree has read and laid out its folders, the folder's name is whole in sight.
            QTreeView* tree = d->folderTree();
            auto whole = [&] {
                const QModelIndex i = tree->currentIndex();
                const QRect r = tree->visualRect(i);
                const int text = tree->fontMetrics().horizontalAdvance(i.data().toString());
                return r.isValid() && r.top() >= 0 && r.bottom() <= tree->viewport()->height() && r.left() >= 0 &&
                       r.left() + text <= tree->viewport()->width();
            };
            EXPECT_TRUE(QTest::qWaitFor(whole, 5000))
                << "at " << tree->visualRect(tree->currentIndex()).x() << "," << tree->visualRect(tree->currentIndex()).y()
                << " of " << tree->viewport()->width() << "x" << tree->viewport()->height();
            // Every folder in sight, from the top of the pane down, reads from its first character:
            // none scrolled sideways out of its start, no blank rows at the top.
            std::string cut;
            const QModelIndex top = tree->model()->index(0, 0, tree->rootIndex());
            for (QModelIndex i = top; i.isValid(); i = tree->indexBelow(i)) {
                const QRect r = tree->visualRect(i);
                if (r.bottom() < 0) continue;
                if (r.top() >= tree->viewport()->height()) break;
                // The folder's picture and a first letter inside the pane.
                if (r.left() < 0 || r.left() + 16 + 8 > tree->viewport()->width())
                    cut += " " + i.data().toString().toStdString() + "@" + std::to_string(r.left());
            }
            EXPECT_EQ(cut, "") << "folder names cut at their start in a pane " << tree->viewport()->width() << " wide";
            if (!before) {
                const QString out = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/file-folders");
                QDir().mkpath(out);
                d->grab().save(QStringLiteral("%1/%2.png").arg(out, QString::fromLatin1(c.menu)));
            }
            app.closeDialog();
        }
}
