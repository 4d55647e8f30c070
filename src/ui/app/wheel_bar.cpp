#include "ui/app/wheel_bar.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>


namespace kenmora::ui {

void barSteps(QScrollBar* bar, double viewport) {
    if (!bar) return;
    bar->setSingleStep(kBarLine);
    bar->setPageStep(std::max(kBarLine, int(viewport) - kBarLine));
}

namespace {

class WheelFilter final : public QObject {
public:
    WheelFilter(QWidget* area, QScrollBar* v, QScrollBar* h) : QObject(area), v_(v), h_(h) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
        auto* e = static_cast<QWheelEvent*>(event);
        const QPoint d = e->angleDelta();
        const bool sideways = std::abs(d.x()) > std::abs(d.y()) || (e->modifiers() & Qt::ShiftModifier);
        QScrollBar* bar = sideways && usable(h_) ? h_.data() : usable(v_) ? v_.data() : usable(h_) ? h_.data() : nullptr;
        if (!bar) return QObject::eventFilter(watched, event);
        // Eighths of a degree, 120 a notch; the notches a partial turn adds up to are kept.
        rest_ += sideways ? (d.x() != 0 ? d.x() : d.y()) : d.y();
        const int notches = rest_ / 120;
        rest_ -= notches * 120;
        bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
        e->accept();
        return true;
    }

private:
    static bool usable(const QPointer<QScrollBar>& b) { return b && b->isVisible() && b->isEnabled() && b->maximum() > b->minimum(); }
    QPointer<QScrollBar> v_, h_;
    int rest_ = 0;
};

}  // namespace

void wheelMovesBar(QWidget* area, QScrollBar* vertical, QScrollBar* horizontal) {
    if (!area) return;
    area->installEventFilter(new WheelFilter(area, vertical, horizontal));
}

}  // namespace kenmora::ui
