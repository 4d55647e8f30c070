#include "ui/editors/zokusei_window.h"

#include <QAbstractItemView>
#include <QInputMethod>
#include <algorithm>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaObject>

#include "board/editor_session.h"
#include "ui/app/control_binder.h"
#include "ui/app/layout.h"
#include "ui/app/secondary_windows.h"
#include "ui/board/plan_board.h"

namespace kenmora::ui {

namespace {

constexpr const char* kSessionProperty = "kenmoraZokuseiSession";

// What the core asks of the window: its closing, the mark on the board, the calculator, the
// input method of the room-name box.
struct ZokuseiFrame final : ZokuseiHost {
    QPointer<TableWindow> window;
    QPointer<PlanBoard> board;
    std::function<void(bool)> recalc;
    std::unique_ptr<ZokuseiSession> session;
    std::vector<OverlayFigure> marks;  // the figures this window put on the overlay
    bool closingNow = false;            // the window is closing already

    void closeWindow() override {
        if (window && !closingNow) QMetaObject::invokeMethod(window.data(), "close", Qt::QueuedConnection);
    }
    void markChanged() override {
        if (!board) return;
        std::vector<OverlayFigure> figs;
        for (const OverlayFigure& f : board->overlay()) {
            const bool ours = std::any_of(marks.begin(), marks.end(), [&](const OverlayFigure& m) {
                return m.kind == f.kind && m.x1 == f.x1 && m.y1 == f.y1 && m.r == f.r && m.width == f.width;
            });
            if (!ours) figs.push_back(f);
        }
        marks.clear();
        for (const kenmora::OverlayFigure& k : session->overlayFigures()) {
            OverlayFigure f;
            f.kind = OverlayFigure::Kind::Circle;
            f.x1 = k.x1;
            f.y1 = k.y1;
            f.r = k.x2;
            f.color = Rgb{uint8_t((k.rgb >> 16) & 0xFF), uint8_t((k.rgb >> 8) & 0xFF), uint8_t(k.rgb & 0xFF)};
            f.width = k.width;
            marks.push_back(f);
            figs.push_back(f);
        }
        board->setOverlay(std::move(figs));
    }
    bool windowPlace(int& top, int& left) override {
        if (!window) return false;
        const QPoint at = window->frameGeometry().topLeft();
        top = int(at.y() * kTwipsPerPixel);
        left = int(at.x() * kTwipsPerPixel);
        return true;
    }
    void calculator(bool open) override {
        if (recalc) recalc(open);
    }
    void imeMode(int mode) override {
        // The room-name box takes the input method while it has the focus; the platform switches
        // it by the box's attribute, not by a mode of its own.
        (void)mode;
        if (QInputMethod* im = QGuiApplication::inputMethod()) im->update(Qt::ImEnabled);
    }
};

// Number boxes take no input method and prefer digits; the room-name box and the two name boxes
// (damper product, free axis name) take it.
void inputMethods(ControlBinder& b, const ControlTable& t) {
    for (const Control& c : t.controls()) {
        auto* e = qobject_cast<QLineEdit*>(b.widget(c.name));
        if (!e) continue;
        const bool name = c.name == "Text1(5)" || c.name == "Text1(11)";
        e->setAttribute(Qt::WA_InputMethodEnabled, name);
        e->setInputMethodHints(name ? Qt::ImhNone : Qt::ImhPreferNumbers);
    }
    if (auto* cb = qobject_cast<QComboBox*>(b.widget("Combo1(0)"))) {
        cb->setAttribute(Qt::WA_InputMethodEnabled, true);
        // List items 17 pixels high.
        cb->view()->setStyleSheet("QAbstractItemView::item { min-height: 17px; max-height: 17px; }");
    }
}

}  // namespace

TableWindow* openZokuseiWindow(SecondaryWindows& windows, const ZokuseiOpen& o) {
    auto frame = std::make_shared<ZokuseiFrame>();
    frame->board = o.board;
    frame->recalc = o.calculator;
    int top = 0, left = 0;
    if (o.mainWindow) {
        const QPoint at = o.mainWindow->frameGeometry().topLeft();
        top = int(at.y() * kTwipsPerPixel);
        left = int(at.x() * kTwipsPerPixel);
    }
    frame->session = std::make_unique<ZokuseiSession>(o.es, o.kioku, o.msg, o.folders, frame.get(), top, left);
    ZokuseiSession& z = *frame->session;
    z.load();
    auto* w = new TableWindow(z.t, frame, o.mainWindow);
    frame->window = w;
    w->setProperty(kSessionProperty, QVariant::fromValue(static_cast<void*>(&z)));
    inputMethods(w->binder(), z.t);
    const auto place = z.place();
    w->move(int(place[1] / kTwipsPerPixel), int(place[0] / kTwipsPerPixel));
    ZokuseiFrame* f = frame.get();
    w->onClose = [f] {
        f->closingNow = true;
        f->session->closing();  // once, whatever closes the window
        f->window = nullptr;
        return true;
    };
    // The board keeps its clicks: the tools of this window need them.
    LockOptions lock;
    lock.panels = std::vector<std::string>{"Frame1", "Frame2", "Frame3"};
    windows.open(SecondaryWindow::Zokusei, w, lock);
    f->markChanged();
    return w;
}

ZokuseiSession* zokuseiSession(QWidget* window) {
    if (!window) return nullptr;
    const QVariant v = window->property(kSessionProperty);
    return v.isValid() ? static_cast<ZokuseiSession*>(v.value<void*>()) : nullptr;
}

}  // namespace kenmora::ui
