// The file-operations dialog as a window: the control binder shows the table of FileDialog; the
// three lists the table cannot show itself are Qt's own widgets kept in step with the session —
// the mounted volumes (QStorageInfo) in the drive list, the folder tree (QFileSystemModel) and
// the file list with its columns, pictures and check marks (QTreeWidget), whose drags carry the
// files as URLs (Shift: move).
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "files/file_dialog.h"
#include "ui/app/control_binder.h"

class QFileSystemModel;
class QTreeView;
class QTreeWidget;

namespace kenmora::ui {

// The mounted volumes of the machine, the root first.
std::vector<Drive> mountedDrives();

class FileDialogWindow : public QWidget {
    Q_OBJECT
public:
    FileDialogWindow(std::shared_ptr<FileDialog> session, QWidget* parent = nullptr);
    ~FileDialogWindow() override;

    FileDialog& session() { return *session_; }
    ControlBinder& binder() { return *binder_; }
    QTreeWidget* fileList() const { return list_; }
    QTreeView* folderTree() const { return tree_; }
    // The strip at the tree's right edge the user drags to widen it.
    QWidget* treeEdge() const { return edge_; }
    // The tree `extra` twips wider than designed (none at least, the screen's width at most).
    void widenTree(double extra);
    // Shows the session's state: the folder in the tree, the items in the list, every control.
    void sync();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    // The current folder chosen in the tree and scrolled into sight.
    void revealFolder();
    void placeTreeEdge();
    template <class F>
    void act(F&& f);

    std::shared_ptr<FileDialog> session_;
    std::unique_ptr<ControlBinder> binder_;
    QFileSystemModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QWidget* edge_ = nullptr;
    double designWidth_ = 0;  // twips
    double dragFrom_ = 0;     // the tree's extra width when the drag began
    bool filling_ = false;
    QTimer revealLater_;
    bool treeMoved_ = false;  // the user has scrolled or clicked the tree
};

}  // namespace kenmora::ui
