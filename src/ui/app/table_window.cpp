#include "ui/app/table_window.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "ui/app/layout.h"
#include "ui/app/window_fit.h"

namespace kenmora::ui {

TableWindow::TableWindow(ControlTable& table, std::shared_ptr<void> keep, QWidget* parent, bool sizable)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table), keep_(std::move(keep)) {
    setObjectName(QString::fromStdString(table.form.name));
    setAttribute(Qt::WA_DeleteOnClose);
    binder_ = std::make_unique<ControlBinder>(table_, this);
    binder_->build();
    if (!sizable && table.form.place.width > 0) {
        setFixedSize(twipsToPixels(table.form.place.width), twipsToPixels(table.form.place.height));
        // A window whose lowest control reaches its foot may be made lower by a lower screen.
        if (!table.foot.control.empty()) setLeastHeight(this, twipsToPixels(table.leastFormHeight()));
    }
}

TableWindow::~TableWindow() { binder_.reset(); }

void TableWindow::placeBelow(QWidget* reference, double dxTwips, double dyTwips) {
    if (!reference) return;
    const QPoint at = reference->frameGeometry().topLeft();
    move(at.x() + twipsToPixels(dxTwips), at.y() + twipsToPixels(dyTwips));
}

void TableWindow::closeEvent(QCloseEvent* event) {
    if (onClose && !onClose()) {
        event->ignore();
        return;
    }
    // What the window's boxes were being typed goes with it; nothing it would refuse stays.
    table_.settle();
    event->accept();
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!onResize && !table_.foot.control.empty() && event->size().height() != twipsToPixels(table_.form.place.height)) {
        // Made lower (or back) by the screen: the control at the foot follows it.
        table_.form.place.height = event->size().height() * kTwipsPerPixel;
        table_.stretchToFoot();
        binder_->refresh();
        return;
    }
    if (onResize) {
        // The user's size is the window's size in the table, so that a refresh keeps it.
        table_.form.place.width = event->size().width() * kTwipsPerPixel;
        table_.form.place.height = event->size().height() * kTwipsPerPixel;
        onResize(int(event->size().width() * kTwipsPerPixel), int(event->size().height() * kTwipsPerPixel));
        binder_->refresh();
    }
}

}  // namespace kenmora::ui
