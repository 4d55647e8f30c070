#include "ui/app/file_dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeView>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <functional>

#include "ui/app/layout.h"

namespace kenmora::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool shiftHeld() { return QApplication::keyboardModifiers() & Qt::ShiftModifier; }

// The strip between the folder tree and the rest of the window: dragging it sideways widens the
// tree (the window with it), a double-click gives the tree the width its open folders' names need.
class TreeEdge : public QWidget {
public:
    explicit TreeEdge(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Dir1Edge"));
        setCursor(Qt::SplitHCursor);
    }
    std::function<void(int)> dragBy;  // pixels since the press
    std::function<void()> pressed, fit;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        from_ = e->globalPosition().toPoint().x();
        dragging_ = true;
        if (pressed) pressed();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (dragging_ && dragBy) dragBy(e->globalPosition().toPoint().x() - from_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (dragging_ && dragBy) dragBy(e->globalPosition().toPoint().x() - from_);
        dragging_ = false;
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (fit) fit();
    }

private:
    int from_ = 0;
    bool dragging_ = false;
};

// The file list: its drags carry the session's files, its drops go to the session.
class FileListWidget : public QTreeWidget {
public:
    explicit FileListWidget(QWidget* parent) : QTreeWidget(parent) {}
    std::function<std::vector<std::string>()> dragFiles;
    std::function<void(const std::vector<std::string>&, bool move)> dropFiles;
    std::function<bool()> acceptsDrops;

protected:
    void startDrag(Qt::DropActions) override {
        if (!dragFiles) return;
        const std::vector<std::string> files = dragFiles();
        if (files.empty()) return;
        QList<QUrl> urls;
        for (const auto& f : files) urls << QUrl::fromLocalFile(qs(f));
        auto* mime = new QMimeData;
        mime->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }
    void dragEnterEvent(QDragEnterEvent* e) override { offer(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { offer(e); }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasUrls() || !acceptsDrops || !acceptsDrops()) return;
        std::vector<std::string> paths;
        for (const QUrl& u : e->mimeData()->urls())
            if (u.isLocalFile()) paths.push_back(u.toLocalFile().toStdString());
        const bool move = e->modifiers() & Qt::ShiftModifier;
        e->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
        e->accept();
        if (dropFiles) dropFiles(paths, move);
    }

private:
    void offer(QDragMoveEvent* e) {
        if (!e->mimeData()->hasUrls() || !acceptsDrops || !acceptsDrops()) {
            e->ignore();
            return;
        }
        // Move while Shift is held, otherwise copy.
        e->setDropAction(e->modifiers() & Qt::ShiftModifier ? Qt::MoveAction : Qt::CopyAction);
        e->accept();
    }
};

// The pictures of the three file kinds.
QIcon kindIcon(int image) {
    QStyle* st = QApplication::style();
    switch (image) {
    case 1: return st->standardIcon(QStyle::SP_FileIcon);
    case 3: return st->standardIcon(QStyle::SP_ComputerIcon);
    default: return st->standardIcon(QStyle::SP_FileLinkIcon);
    }
}

}  // namespace

std::vector<Drive> mountedDrives() {
    static const QStringList pseudo = {"proc",     "sysfs",    "devpts", "cgroup",  "cgroup2",  "mqueue",
                                       "debugfs",  "tracefs",  "securityfs", "pstore", "bpf",  "autofs",
                                       "hugetlbfs", "configfs", "fusectl", "binfmt_misc", "devtmpfs", "tmpfs",
                                       "overlay",  "nsfs",     "ramfs",  "rpc_pipefs"};
    std::vector<Drive> drives{{"/", true}};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (root == QLatin1String("/") || pseudo.contains(QString::fromLatin1(v.fileSystemType()))) continue;
        drives.push_back({root.toStdString(), v.isValid() && v.isReady()});
    }
    return drives;
}

FileDialogWindow::FileDialogWindow(std::shared_ptr<FileDialog> session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(std::move(session)) {
    setObjectName(QStringLiteral("yomikomi"));
    setAttribute(Qt::WA_DeleteOnClose);
    ControlTable& t = session_->table();

    // The containers and the lists that are Qt's own, made before the binder finds them by name.
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(QString());
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("Dir1"));
    tree_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->setHeaderHidden(true);
    // The pane is narrow: a small step per level keeps every folder of the way, from the top of
    // the tree down, readable from its first character; a longer name runs past the pane's right
    // edge, where the column takes its contents' width and the user scrolls sideways to read on.
    tree_->setIndentation(10);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* list = new FileListWidget(frame);
    list_ = list;
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral(" File Name"), QStringLiteral(" Date & Time")});
    list_->setRootIsDecorated(false);
    list_->setSortingEnabled(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const bool open = session_->mode() == FileSosaMode::Open;
    list_->setDragEnabled(open);
    list_->setAcceptDrops(open);
    list_->viewport()->setAcceptDrops(open);
    list->dragFiles = [this] {
        std::vector<std::string> files = session_->dragFiles();
        fillList();
        return files;
    };
    list->dropFiles = [this](const std::vector<std::string>& paths, bool move) {
        act([&] { session_->drop(paths, move); });
    };
    list->acceptsDrops = [this] { return session_->acceptsDrops(); };

    binder_ = std::make_unique<ControlBinder>(t, this);
    binder_->build();
    setFixedSize(twipsToPixels(t.form.place.width), twipsToPixels(t.form.place.height));
    designWidth_ = t.form.place.width;

    auto* edge = new TreeEdge(this);
    edge_ = edge;
    edge->pressed = [this] { dragFrom_ = session_->treeExtra(); };
    edge->dragBy = [this](int dx) { widenTree(dragFrom_ + dx * kTwipsPerPixel); };
    edge->fit = [this] {
        // The widest name of the rows open in the tree, with the tree's frame and vertical bar.
        const int need = tree_->columnWidth(0) + 2 * tree_->frameWidth() +
                         tree_->verticalScrollBar()->sizeHint().width();
        widenTree(session_->treeExtra() + (need - tree_->width()) * kTwipsPerPixel);
    };
    placeTreeEdge();

    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        act([&] { session_->folderChange(model_->filePath(i).toStdString()); });
    });
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int row = list_->indexOfTopLevelItem(item);
        act([&] {
            session_->setShift(shiftHeld());
            session_->itemClick(row);
            session_->setShift(false);
        });
    });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int row = list_->indexOfTopLevelItem(item);
        act([&] { session_->itemDblClick(row); });
    });
    connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (filling_ || column != 0) return;
        const int row = list_->indexOfTopLevelItem(item);
        act([&] { session_->setChecked(row, item->checkState(0) == Qt::Checked); });
        list_->setCurrentItem(list_->topLevelItem(row));
    });
    // The tree reads its folders in the background and sorts their entries as they come, which moves
    // the current folder's row: until the user moves the tree, the current folder is chosen and
    // scrolled into sight again once the rows have settled (not the top of "/").
    revealLater_.setSingleShot(true);
    revealLater_.setInterval(0);
    connect(&revealLater_, &QTimer::timeout, this, [this] {
        if (!treeMoved_) revealFolder();
    });
    auto follow = [this] {
        if (!treeMoved_) revealLater_.start();
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, follow);
    connect(model_, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model_, &QAbstractItemModel::layoutChanged, this, follow);
    // The user's own scrolling or clicking in the tree is left alone.
    for (QScrollBar* bar : {tree_->verticalScrollBar(), tree_->horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { treeMoved_ = true; });
    tree_->viewport()->installEventFilter(this);
    // The table's own actions (buttons, options, the pattern and drive boxes) show their effect.
    binder_->afterCommand = [this] { fillList(); };
    sync();
}

FileDialogWindow::~FileDialogWindow() { binder_.reset(); }

template <class F>
void FileDialogWindow::act(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        if (binder_->onError) binder_->onError(e);
    }
    sync();
}

void FileDialogWindow::fillList() {
    filling_ = true;
    const bool marks = session_->mode() == FileSosaMode::Open;
    const auto& items = session_->items();
    list_->clear();
    const QBrush red(QColor(255, 0, 0));
    const QBrush normal = list_->palette().brush(QPalette::Text);
    for (const FileItem& i : items) {
        auto* row = new QTreeWidgetItem(list_, {qs(i.name), qs(i.date)});
        row->setIcon(0, kindIcon(i.image));
        if (marks) {
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, i.checked ? Qt::Checked : Qt::Unchecked);
        }
        // Marked files read red.
        row->setForeground(0, i.checked ? red : normal);
        row->setForeground(1, i.checked ? red : normal);
    }
    filling_ = false;
}

void FileDialogWindow::sync() {
    fillList();
    revealFolder();
    binder_->refresh();
    // The name takes 60 % of the list's width, the date the rest.
    const int w = list_->width() - 2 * list_->frameWidth();
    list_->setColumnWidth(0, w * 6 / 10);
    list_->setColumnWidth(1, w - w * 6 / 10);
}

void FileDialogWindow::widenTree(double extra) {
    // Never wider than the screen the window stands on.
    double most = 1e9;
    if (QScreen* sc = screen()) most = sc->availableGeometry().width() * kTwipsPerPixel - designWidth_;
    session_->widenTree(std::min(extra, std::max(0.0, most)));
    const TwipBox& f = session_->table().form.place;
    setFixedSize(twipsToPixels(f.width), twipsToPixels(f.height));
    binder_->refresh();
    placeTreeEdge();
}

void FileDialogWindow::placeTreeEdge() {
    const ControlTable& t = session_->table();
    const TwipBox& d = t.at("Dir1").place;
    const int left = twipsToPixels(d.left + d.width);
    edge_->setGeometry(left, twipsToPixels(d.top), std::max(3, twipsToPixels(t.at("Frame2").place.left) - left),
                       twipsToPixels(d.height));
    edge_->raise();
}

void FileDialogWindow::revealFolder() {
    const QModelIndex i = model_->index(qs(session_->folder()));
    if (!i.isValid()) return;
    tree_->setCurrentIndex(i);
    tree_->scrollTo(i, QAbstractItemView::PositionAtCenter);
    // Sideways the tree stays at its start, so that the folders above read whole; only a folder
    // indented past the pane brings its own name to the left edge.
    const QRect r = tree_->visualRect(i);
    QScrollBar* side = tree_->horizontalScrollBar();
    const int start = side->value() + r.left();
    const int room = tree_->viewport()->width() - tree_->fontMetrics().horizontalAdvance(QStringLiteral("MMMM"));
    side->setValue(start > room ? start - tree_->indentation() : 0);
}

bool FileDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        treeMoved_ = true;
    return QWidget::eventFilter(watched, event);
}

void FileDialogWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    revealFolder();
}

void FileDialogWindow::closeEvent(QCloseEvent* event) {
    session_->closing();
    event->accept();
}

}  // namespace kenmora::ui
