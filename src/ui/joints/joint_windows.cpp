/*
 * Draws the frame view's two boards through an off-screen image and runs the joint results window
 * over its core session. A drawing pass opens with begin(), which hands out a surface on the
 * image, and closes with end(), which schedules the repaint that copies the image to the screen.
 * The results window goes the other way: a load fills the session's control table, the binder
 * builds widgets from it, and each later resize passes through the session before the widgets are
 * refreshed. The session counts in twips and Qt in pixels, so sizes are converted at every
 * crossing.
 */
#include "ui/joints/joint_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include <cmath>

#include "ui/app/layout.h"
#include "ui/draw/qt_surface.h"

namespace kenmora::ui {

ImageBoard::ImageBoard(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here because the header only forward-declares QtSurface, and unique_ptr needs the
// complete type to delete it.
ImageBoard::~ImageBoard() = default;

// The returned reference lives until end() or the next begin(). The image is reallocated only when
// the size changes, but is whitened on every pass, so nothing carries over from the previous
// drawing.
Surface& ImageBoard::begin(QSize size) {
    if (size.isEmpty()) size = QSize(std::max(1, width()), std::max(1, height()));
    if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    surface_ = std::make_unique<QtSurface>(image_);
    surface_->setTap(tap_);
    return *surface_;
}

void ImageBoard::end() {
    surface_.reset();
    update();
}

// The image can be smaller than the widget after a resize without a new pass; the white fill
// covers the remainder.
void ImageBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, image_);
}

void ImageBoard::mouseReleaseEvent(QMouseEvent* e) {
    const int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    emit released(b, e->position());
}

void ImageBoard::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left: emit keyDown(37); break;
        case Qt::Key_Up: emit keyDown(38); break;
        case Qt::Key_Right: emit keyDown(39); break;
        case Qt::Key_Down: emit keyDown(40); break;
        case Qt::Key_PageUp: emit keyDown(33); break;
        case Qt::Key_PageDown: emit keyDown(34); break;
        case Qt::Key_Escape: emit keyDown(27); break;
        default: QWidget::keyPressEvent(e); break;
    }
}

// At least one pixel is reported, so a collapsed board never gives a zero width or height.
double FrameBoards::subBordWidth() const { return std::max(1, sub_->width()) * kTwipsPerPixel; }
double FrameBoards::subBordHeight() const { return std::max(1, sub_->height()) * kTwipsPerPixel; }

// Returns null when the table is hidden, so the caller must test it before drawing; an unset
// tableShown counts as shown. The widget is resized to the image, so both have the same pixel
// size.
Surface* FrameBoards::beginShigutiSubBord(double w, double h) {
    if (tableShown && !tableShown()) return nullptr;
    const QSize size(int(std::lround(w / kTwipsPerPixel)), int(std::lround(h / kTwipsPerPixel)));
    table_->resize(size);
    return &table_->begin(size);
}

// Pixel y grows downwards and board y upwards, hence the subtraction. With centre (100, 50), W 40
// and H 20, pixel (0, 0) maps to (80, 66).
QPointF frameBoardPoint(const JikugumiRegion& r, double S, QPointF pixel) {
    const double left = r.HyojiCenterX - r.W / 2, top = r.HyojiCenterY + 0.8 * r.H;
    return QPointF(left + pixel.x() * kTwipsPerPixel * S, top - pixel.y() * kTwipsPerPixel * S);
}

// ---- the joint results window ----

SetugoKekkaWindow::SetugoKekkaWindow(Project& p, const SetteiData& settei, Messages& msg, SetugoKekkaJotai& jotai,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      session_(p, settei, msg, jotai) {
    setObjectName(QStringLiteral("SetugoKekka"));
    // Closing destroys the window, so a pointer kept elsewhere must notice its deletion.
    setAttribute(Qt::WA_DeleteOnClose);
}

// The session loads first because the binder builds from its control table. The resize event
// raised by setGeometry may arrive before loaded_ is set and is then ignored, so the session is
// resized explicitly at the end.
void SetugoKekkaWindow::load(const MadoIti& main) {
    const MadoIti w = session_.load(main);
    binder_ = std::make_unique<ControlBinder>(session_.t, this);
    binder_->afterCommand = [this] {
        if (QWidget* b = binder_->widget("Sub_pic")) b->update();
    };
    binder_->build();
    setGeometry(twipsToPixels(w.left), twipsToPixels(w.top), twipsToPixels(w.width - 135),
                twipsToPixels(w.height - 330));
    if (w.state == 2) setWindowState(Qt::WindowMaximized);
    loaded_ = true;
    session_.resize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    binder_->refresh();
}

void SetugoKekkaWindow::bindPage(const MadoIti& w) {
    binder_ = std::make_unique<ControlBinder>(session_.t, this);
    binder_->build();
    setGeometry(twipsToPixels(w.left), twipsToPixels(w.top), twipsToPixels(w.width - 135),
                twipsToPixels(w.height - 330));
    // A remembered maximised state after the page's own size.
    if (w.state == 2) setWindowState(Qt::WindowMaximized);
    loaded_ = true;
    session_.resize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    binder_->refresh();
}

void SetugoKekkaWindow::loadNyuryokuNaiyo(const MadoIti& main) { bindPage(session_.loadNyuryokuNaiyo(main)); }

void SetugoKekkaWindow::loadTakasaHosei(const MadoIti& main) { bindPage(session_.loadTakasaHosei(main)); }

void SetugoKekkaWindow::loadSuiheiKomen(const MadoIti& main) {
    // A tool window beside the board; the topmost switch sets its flag before it is shown.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Changing a window flag hides a Qt widget, so one that was visible has to be shown again.
    session_.saizenmenChanged = [this](bool on) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown) show();
    };
    const MadoIti w = session_.loadSuiheiKomen(main);
    setMinimumSize(twipsToPixels(11780 - 135), twipsToPixels(4100 - 330));
    bindPage(w);
    // Needs bindPage to have run, since that creates the binder and the Frame3 parent.
    auto* list = new QTreeWidget(binder_->widget("Frame3"));
    list->setObjectName(QStringLiteral("ListView1"));
    list->setRootIsDecorated(false);
    list->setColumnCount(int(kSuiheiKomenRetu.size()));
    QStringList heads;
    for (const auto& c : kSuiheiKomenRetu) heads << QString::fromUtf8(c.heading);
    list->setHeaderLabels(heads);
    for (int i = 0; i < int(kSuiheiKomenRetu.size()); ++i) {
        list->setColumnWidth(i, twipsToPixels(kSuiheiKomenRetu[std::size_t(i)].width));
        if (kSuiheiKomenRetu[std::size_t(i)].centred) list->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    for (const SuiheiKomenGyo& g : session_.ListView1) {
        auto* item = new QTreeWidgetItem(list, QStringList{QString(), QString::fromStdString(g.no),
                                                             QString::fromStdString(g.siyo),
                                                             QString::fromStdString(g.bairitu)});
        for (int i = 0; i < int(kSuiheiKomenRetu.size()); ++i)
            if (kSuiheiKomenRetu[std::size_t(i)].centred) item->setTextAlignment(i, Qt::AlignCenter);
    }
    connect(list, &QTreeWidget::itemClicked, this, [this, list](QTreeWidgetItem* item) {
        // The session counts rows from 1: the top item, index 0, is passed as 1.
        session_.ListView1Click(list->indexOfTopLevelItem(item) + 1);
        binder_->refresh();
    });
    list_ = list;
    // bindPage resized the session while list_ was still null, so the list gets its first place
    // here.
    placeList();
    list->show();
}

void SetugoKekkaWindow::placeList() {
    if (!list_) return;
    const TwipBox& b = session_.t.at("ListView1").place;
    list_->setGeometry(twipsToPixels(b.left), twipsToPixels(b.top), twipsToPixels(b.width), twipsToPixels(b.height));
}

void SetugoKekkaWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Until a page is loaded there may be no binder to refresh.
    if (!loaded_) return;
    session_.resize(e->size().width() * kTwipsPerPixel, e->size().height() * kTwipsPerPixel);
    binder_->refresh();
    placeList();
}

// Adds back the 135 and 330 twips taken off at loading, so an unchanged window keeps its stored
// size up to pixel rounding: 11780 becomes 11645 on screen and 11780 again here. The callback runs
// after the close rule, while the window still exists.
void SetugoKekkaWindow::closeEvent(QCloseEvent* e) {
    MadoIti now;
    now.state = isMaximized() ? 2 : 0;
    const QRect g = geometry();
    now.left = g.left() * kTwipsPerPixel;
    now.top = g.top() * kTwipsPerPixel;
    now.width = g.width() * kTwipsPerPixel + 135;
    now.height = g.height() * kTwipsPerPixel + 330;
    session_.closeRule(now);
    if (closed) closed();
    e->accept();
}

}  // namespace kenmora::ui
