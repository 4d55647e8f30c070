/*
 * Moves the main window's panels by Qt drag and drop. A press packs the panel's index and grab
 * point into MIME data; the drop area, filtering the client widget's events, unpacks them, finds
 * the panel by object name and lets the rule of the control under the pointer decide whether the
 * panel moves and the board is enabled. Both sides depend on the same kPanelMime format and
 * "Picture2(k)" names, so change them together.
 */
#include "ui/app/floating_panel.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace kenmora::ui {

namespace {

// "k x y": the panel's index and the grab point.
QByteArray panelData(int k, QPoint grab) { return QStringLiteral("%1 %2 %3").arg(k).arg(grab.x()).arg(grab.y()).toUtf8(); }

}  // namespace

FloatingPanel::FloatingPanel(int k, QWidget* parent) : QFrame(parent), k_(k) {
    setObjectName(QStringLiteral("Picture2(%1)").arg(k));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    if (!panelDraggable(k_)) return;
    // Must come before exec, which blocks until the drop: what the callback disables is then
    // already passed over by dropControl.
    if (onDragStart) onDragStart(k_);
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kPanelMime, panelData(k_, event->position().toPoint()));
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

void FloatingPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    if (onDoubleClick) onDoubleClick(k_);
}

PanelDropArea::PanelDropArea(QWidget* client) : QObject(client), client_(client) {
    client->setAcceptDrops(true);
    client->installEventFilter(this);
}

QString PanelDropArea::dropControl(QPoint pos) const {
    // childAt gives the deepest visible child; the loop climbs from there to the nearest enabled,
    // named ancestor.
    QWidget* w = client_ ? client_->childAt(pos) : nullptr;
    // A disabled control takes no drop: it reaches what lies under it, in the end the window.
    while (w && w != client_ && (w->objectName().isEmpty() || !w->isEnabled() || w->objectName().startsWith("qt_")))
        w = w->parentWidget();
    if (!w || w == client_) return {};
    return w->objectName();
}

void PanelDropArea::drop(FloatingPanel* panel, QPoint grab, QPoint pos) {
    const QString control = dropControl(pos);
    const PanelState st = state ? state() : PanelState{};
    bool moves = true, enable = false;
    if (control.isEmpty()) {
        enable = freeAreaDropEnablesBoard(st);
    } else {
        const PanelDropRule r = panelDropRule(control.toStdString());
        moves = r.moves;
        // Over a control the board is enabled only if it is disabled at the drop.
        enable = r.enablesBoard && st.boardDisabled;
    }
    // A panel grabbed at (10, 5) and dropped at (200, 100) gets its top-left at (190, 95).
    if (moves && movePanel) movePanel(panel, pos - grab);
    if (enable && enableBoard) enableBoard();
}

bool PanelDropArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != client_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag-enter and drag-move events both derive from QDropEvent, so one cast serves both.
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasFormat(kPanelMime)) return false;
        e->setDropAction(Qt::MoveAction);
        e->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasFormat(kPanelMime)) return false;
        const QList<QByteArray> parts = e->mimeData()->data(kPanelMime).split(' ');
        // "15 40 12" gives panel 15 grabbed at (40, 12); any other count of parts is left
        // unhandled.
        if (parts.size() != 3) return false;
        const QString name = QStringLiteral("Picture2(%1)").arg(QString::fromUtf8(parts[0]));
        auto* panel = client_->findChild<FloatingPanel*>(name);
        if (!panel) return false;
        e->setDropAction(Qt::MoveAction);
        e->accept();
        drop(panel, QPoint(parts[1].toInt(), parts[2].toInt()), e->position().toPoint());
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace kenmora::ui
