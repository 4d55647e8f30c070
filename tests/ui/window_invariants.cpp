#include "window_invariants.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "model/project.h"
#include "survey/hanei.h"
#include "ui/app/control_binder.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"
#include "ui/survey/survey_view.h"

namespace kenmora::ui::invariants {

namespace {

int pausedCount = 0;

std::string nameOf(const QWidget* w) {
    if (!w) return "(none)";
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        n += QStringLiteral(" 「%1」").arg(b->text());
    return n.toStdString();
}

// A panel of the window: the floating panels, the sub-panels and the progress panel that lie on
// the client area (Picture…, and the origin panel Frame10(1)); a page's own frames are not.
bool isPanel(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    const auto* main = parent ? qobject_cast<const QMainWindow*>(parent->parentWidget()) : nullptr;
    if (!main || main->centralWidget() != parent) return false;
    const QString n = w->objectName();
    return n.startsWith(QLatin1String("Picture")) || n == QLatin1String("Frame10(1)");
}

// A control the user acts on.
bool isLiveControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

// Whether the centre of a shown control is the control itself, not a sibling stacked on it.
bool uncovered(MainWindow& w, QWidget* c) {
    const QPoint centre = c->mapTo(&w, c->rect().center());
    QWidget* top = w.childAt(centre);
    return top && (top == c || c->isAncestorOf(top));
}

// The shown windows besides the main one that the user can act in (a dialog, a secondary
// window); each of them has its own way out.
std::vector<QWidget*> otherWindows(MainWindow& w) {
    std::vector<QWidget*> out;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t == &w || !t->isVisible() || !t->isEnabled()) continue;
        const Qt::WindowType type = t->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) continue;
        if (qobject_cast<QMenu*>(t) || qobject_cast<MainWindow*>(t)) continue;
        out.push_back(t);
    }
    return out;
}

void checkLocks(MainWindow& w, std::vector<std::string>& faults) {
    std::vector<std::string> locked;
    if (!w.menuBar()->isEnabled()) locked.push_back("the menu bar");
    for (const char* m : {"m_file", "m_kankyo", "m_help"})
        if (QAction* a = w.action(QString::fromLatin1(m)); a && !a->isEnabled()) locked.push_back(std::string("menu ") + m);
    if (auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1")); bar && bar->isVisible() && !bar->isEnabled())
        locked.push_back("the toolbar");
    if (QWidget* b = w.findChild<QWidget*>(QStringLiteral("main_bord")); b && b->isVisible() && !b->isEnabled())
        locked.push_back("the board main_bord");
    if (locked.empty()) return;
    if (!otherWindows(w).empty() || QApplication::activeModalWidget()) return;
    // A pick pending on the board (a position, a point of a tool window): the board leads out.
    if (QWidget* b = w.findChild<QWidget*>(QStringLiteral("main_bord")); b && b->isVisible() && b->isEnabled()) return;
    // Away from the plan (a frame view) while a move waits for its points on the board: a storey
    // key of the toolbar brings the board back.
    if (auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1")); bar && bar->isVisible() && bar->isEnabled())
        for (const char* k : {"btn1F", "btn2F", "btn3F"})
            if (QAction* a = w.action(QString::fromLatin1(k)); a && a->isEnabled() && a->isVisible()) {
                if (QWidget* key = bar->widgetForAction(a); key && key->isVisible() && key->isEnabled()) return;
            }
    // A panel of the window that holds the lock must offer an enabled control the user can reach.
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!isLiveControl(c) || !c->isVisible() || !c->isEnabled()) continue;
        bool inPanel = false;
        for (QWidget* p = c->parentWidget(); p && p != &w; p = p->parentWidget())
            if (isPanel(p)) inPanel = true;
        if (inPanel && uncovered(w, c)) return;
    }
    std::string what;
    for (const auto& l : locked) what += (what.empty() ? "" : ", ") + l;
    faults.push_back("locked (" + what + ") and no visible, enabled control leads out");
}

void checkPanels(MainWindow& w, std::vector<std::string>& faults) {
    const QRect inside = w.rect();
    for (QWidget* p : w.findChildren<QWidget*>()) {
        if (!isPanel(p) || !p->isVisible() || p->width() <= 0 || p->height() <= 0) continue;
        const QRect r(p->mapTo(&w, QPoint(0, 0)), p->size());
        // A panel larger than the window (a maximised window on the test platform's small
        // screen) cannot fit it; one that could and does not has been placed wrong.
        if (!inside.contains(r) && r.width() <= inside.width() && r.height() <= inside.height())
            faults.push_back("panel " + nameOf(p) + " reaches outside the window");
        QWidget* parent = p->parentWidget();
        if (!parent) continue;
        const QObjectList& siblings = parent->children();
        bool above = false;
        for (QObject* o : siblings) {
            if (o == p) {
                above = true;
                continue;
            }
            auto* s = qobject_cast<QWidget*>(o);
            if (!above || !s || !s->isVisible() || s->isWindow() || !s->geometry().intersects(p->geometry())) continue;
            if (!isPanel(s)) {
                faults.push_back("panel " + nameOf(p) + " lies under " + nameOf(s));
                continue;
            }
            // One panel over another: none of the lower one's live controls may be hidden.
            for (QWidget* c : p->findChildren<QWidget*>()) {
                if (!isLiveControl(c) || !c->isVisible() || !c->isEnabled()) continue;
                const QRect cr(c->mapTo(parent, QPoint(0, 0)), c->size());
                if (cr.intersects(s->geometry())) {
                    faults.push_back("control " + nameOf(c) + " of panel " + nameOf(p) + " is hidden under panel " +
                                     nameOf(s));
                    break;
                }
            }
        }
    }
}

// What the user reads or acts on: a caption or value, or a control.
bool isReadout(const QWidget* w) {
    if (isLiveControl(w)) return true;
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->text().trimmed().isEmpty();
}

// The part of a widget that shows, in window coordinates: its rectangle cut by each of its
// ancestors up to `top`.
QRect shownRect(MainWindow& w, const QWidget* c, const QWidget* top) {
    QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
    for (const QWidget* a = c->parentWidget(); a && a != top->parentWidget(); a = a->parentWidget())
        r &= QRect(a->mapTo(&w, QPoint(0, 0)), a->size());
    return r;
}

// A panel shown while the board takes input (the user keeps drawing with it open: the legend,
// the offset panel, the wall attribute and axis-origin panels) lies over the board's drawing and
// nothing else: no caption, value or control of another part of the window may be under it. The
// panels that float over a locked window are left to the checks above.
void checkPanelsBesideTheBoard(MainWindow& w, std::vector<std::string>& faults) {
    QWidget* board = w.findChild<QWidget*>(QStringLiteral("main_bord"));
    if (!board || !board->isVisible() || !board->isEnabled()) return;
    const QList<QWidget*> all = w.findChildren<QWidget*>();
    for (QWidget* p : all) {
        if (!isPanel(p) || !p->isVisible() || p->width() <= 0 || p->height() <= 0) continue;
        QWidget* parent = p->parentWidget();
        const QRect pr(p->mapTo(&w, QPoint(0, 0)), p->size());
        const QObjectList& siblings = parent->children();
        const qsizetype at = siblings.indexOf(p);
        for (QWidget* c : all) {
            if (!c->isVisible() || c == p || p->isAncestorOf(c) || !isReadout(c)) continue;
            // The part of the window that holds it, stacked under the panel.
            QWidget* part = c;
            while (part && part->parentWidget() != parent) part = part->parentWidget();
            if (!part || part == p || siblings.indexOf(part) > at) continue;
            if (shownRect(w, c, part).intersects(pr)) {
                faults.push_back("panel " + nameOf(p) + " hides " + nameOf(c) + " of " + nameOf(part));
                break;
            }
        }
    }
}

void checkIdle(MainWindow& w, std::vector<std::string>& faults) {
    if (QWidget* p5 = w.findChild<QWidget*>(QStringLiteral("Picture5")); p5 && p5->isVisible())
        faults.push_back("the progress panel Picture5 is shown while idle");
    if (const QCursor* c = QApplication::overrideCursor())
        faults.push_back("a busy pointer (override cursor shape " + std::to_string(int(c->shape())) + ") while idle");
    for (QWidget* x : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&w.board())})
        if (x->cursor().shape() == Qt::WaitCursor || x->cursor().shape() == Qt::BusyCursor)
            faults.push_back("the busy pointer on " + nameOf(x) + " while idle");
}

// Whether a row of the shown storey has an end inside the plan area the board shows. Zoomed or
// panned away from the house, with the grid off, the board is rightly all background: the user
// brings the house back with 標準 or the pan keys.
bool storeyHasRowsInView(const Project& p, const BoardView& v) {
    const int kai = p.display.HyojiKai;
    if (v.ScaleWidth == 0 || v.ScaleHeight == 0) return true;  // no plan area at all: a fault of its own
    const double x1 = std::min(v.ScaleLeft, v.ScaleLeft + v.ScaleWidth);
    const double x2 = std::max(v.ScaleLeft, v.ScaleLeft + v.ScaleWidth);
    const double y1 = std::min(v.ScaleTop, v.ScaleTop + v.ScaleHeight);
    const double y2 = std::max(v.ScaleTop, v.ScaleTop + v.ScaleHeight);
    auto inView = [&](double x, double y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
    for (int r = 1, n = zumenGyoSu(p); r <= n; ++r) {
        if (p.ZumenData.toInt(col::ZumenSyubetu, r) == 0 || p.ZumenData.toInt(col::ZumenKai, r) != kai) continue;
        if (inView(p.ZumenData.num(1, r), p.ZumenData.num(2, r)) || inView(p.ZumenData.num(3, r), p.ZumenData.num(4, r)))
            return true;
    }
    return false;
}

void checkBoard(MainWindow& w, std::vector<std::string>& faults) {
    PlanBoard& b = w.board();
    const Project& p = w.state().p;
    if (!b.isVisible() || p.display.HyojiMode != 0 || b.width() <= 1 || b.height() <= 1 ||
        !storeyHasRowsInView(p, w.view()))
        return;
    const QImage& img = b.image();
    if (img.size() != b.size()) {
        faults.push_back("the board shows an image of " + std::to_string(img.width()) + "x" +
                         std::to_string(img.height()) + " on " + std::to_string(b.width()) + "x" +
                         std::to_string(b.height()) + " pixels");
        return;
    }
    auto blank = [](const QImage& image) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const QRgb first = rgb.pixel(0, 0);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                if (line[x] != first) return false;
        }
        return true;
    };
    if (!blank(img)) return;
    // Some displays draw only some kinds (the renovated walls, the input mode's own elements) and
    // may rightly leave the rows in view undrawn: a board is blank by fault only when a redraw of
    // its storey now paints something.
    w.redrawBoard();
    if (blank(b.image())) return;
    faults.push_back("the board is blank while storey " + std::to_string(p.display.HyojiKai) +
                     " has rows in view, and a redraw draws them");
}

}  // namespace

namespace {

// A cell of the survey pages that shows a text of the project, and where that text is.
struct ShownCell {
    std::string name;
    enum Kind { Result, Box } kind;
    std::function<std::string(const Project&)> text;
};

const std::vector<ShownCell>& shownCells() {
    static const std::vector<ShownCell> cells = [] {
        std::vector<ShownCell> v;
        auto label = [&](const char* array, CaptionArray Project::*captions, int from, int to) {
            for (int i = from; i <= to; ++i)
                v.push_back({std::string(array) + "(" + std::to_string(i) + ")", ShownCell::Result,
                             [captions, i](const Project& p) { return (p.*captions).text(i); }});
        };
        // The outline page: both required-strength tables, the score tables, the structure class.
        label("Label8", &Project::Label8, 0, 56);
        // The score tables, general (0..50) and precise (51..101): per storey a block of 17, whose
        // first, second and tenth labels name the storey and the directions.
        for (int base : {0, 51})
            for (int r = 0; r < 3; ++r)
                for (int k : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16})
                    label("Label7", &Project::Label7, base + 17 * r + k, base + 17 * r + k);
        for (int i : {170, 223, 284}) label("Label3", &Project::Label3, i, i);
        // The other-strength page's factors αw.
        label("Label10", &Project::Label10, 1, 3);
        label("Label10", &Project::Label10, 11, 13);
        auto box = [&](std::string name, std::function<std::string(const SurveyInputs&)> get) {
            v.push_back({std::move(name), ShownCell::Box, [get](const Project& p) { return get(p.survey); }});
        };
        box("Text6", [](const SurveyInputs& s) { return s.Text6; });
        box("Text8", [](const SurveyInputs& s) { return s.Text8; });
        for (int i = 0; i <= 2; ++i) box("Text7(" + std::to_string(i) + ")", [i](const SurveyInputs& s) { return s.Text7[i]; });
        for (int i = 8; i <= 10; ++i) box("Text5(" + std::to_string(i) + ")", [i](const SurveyInputs& s) { return s.Text5[i]; });
        for (int i = 20; i <= 29; ++i) box("Text2(" + std::to_string(i) + ")", [i](const SurveyInputs& s) { return s.Text2[i]; });
        for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15})
            box("Text4(" + std::to_string(i) + ")", [i](const SurveyInputs& s) { return s.Text4[i]; });
        return v;
    }();
    return cells;
}

QString shownText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

}  // namespace

std::vector<std::string> calculationFaults(MainWindow& w, bool results) {
    std::vector<std::string> faults;
    const Project& p = w.state().p;
    // The recalculation of kzmtool results, on a copy: what the window holds, pages applied.
    auto q = std::make_unique<Project>(p);
    DefaultAnswers quiet;
    SurveyEnv env{*q, w.state().settei, quiet, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    ControlBinder& binder = w.survey().binder();
    for (const ShownCell& c : shownCells()) {
        if (c.kind == ShownCell::Result && !results) continue;
        QWidget* x = binder.widget(c.name);
        const bool shown = x && x->isVisible();
        const std::string text = shown ? shownText(x).toStdString() : c.text(p);
        const std::string want = c.text(*q);
        if (text == want) continue;
        faults.push_back(c.name + (shown ? " shows \"" : " holds \"") + text + "\" where the recalculation gives \"" +
                         want + "\"" + (shown && c.text(p) != text ? " (the window's project \"" + c.text(p) + "\")" : ""));
    }
    return faults;
}

std::vector<std::string> shownAsHeldFaults(MainWindow& w, int* compared) {
    std::vector<std::string> faults;
    const Project& p = w.state().p;
    ControlBinder& binder = w.survey().binder();
    int n = 0;
    for (const ShownCell& c : shownCells()) {
        QWidget* x = binder.widget(c.name);
        if (!x || !x->isVisible()) continue;
        ++n;
        const std::string shown = shownText(x).toStdString();
        if (shown == c.text(p)) continue;
        std::string row;
        if (const Control* r = w.survey().table().find(c.name); r && r->text != shown) row = ", its control \"" + r->text + "\"";
        faults.push_back(c.name + " shows \"" + shown + "\" where the window's project holds \"" + c.text(p) + "\"" +
                         (row.empty() ? "" : " (" + row.substr(2) + ")"));
    }
    if (compared) *compared = n;
    return faults;
}

std::vector<std::string> windowFaults(MainWindow& w) {
    std::vector<std::string> faults;
    if (!w.isVisible()) return faults;
    checkLocks(w, faults);
    checkPanels(w, faults);
    checkPanelsBesideTheBoard(w, faults);
    checkIdle(w, faults);
    checkBoard(w, faults);
    return faults;
}

namespace {

// A window of the program's own: not a menu, a pop-up, a tool tip or the desktop.
bool ownWindow(const QWidget* t) {
    if (!t->isWindow() || qobject_cast<const QMenu*>(t)) return false;
    const Qt::WindowType type = t->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop && type != Qt::SplashScreen;
}

}  // namespace

std::vector<std::string> unseenWindows() {
    std::vector<std::string> out;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (ownWindow(t) && !t->isVisible())
            out.push_back("a window exists unseen: " + nameOf(t) + " (" + t->metaObject()->className() + ", \"" +
                          t->windowTitle().toStdString() + "\")");
    return out;
}

int windowCount() {
    int n = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (ownWindow(t)) ++n;
    return n;
}

void expectHonestWindow(MainWindow& w, const std::string& step) {
    for (const std::string& f : windowFaults(w)) ADD_FAILURE() << "after " << step << ": " << f;
}

void expectHonestWindows(const std::string& step) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainWindow*>(t); m && m->isVisible()) expectHonestWindow(*m, step);
}

InvariantsPaused::InvariantsPaused() { ++pausedCount; }
InvariantsPaused::~InvariantsPaused() { --pausedCount; }

HonestApplication::HonestApplication(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {

const char* stepKind(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonRelease: return "a click";
        case QEvent::MouseButtonDblClick: return "a double-click";
        case QEvent::KeyPress: return "a key";
        case QEvent::Wheel: return "a wheel turn";
        default: return nullptr;
    }
}

}  // namespace

void HonestApplication::watchActions(QObject* mainWindow) {
    static const char* kWatched = "kenmoraInvariantsWatched";
    for (QAction* a : mainWindow->findChildren<QAction*>()) {
        if (a->property(kWatched).toBool()) continue;
        a->setProperty(kWatched, true);
        // Connected after the window's own handler, so this runs once the item's work is done.
        QObject::connect(a, &QAction::triggered, a, [this, a] {
            if (depth_ == 0 && pausedCount == 0)
                expectHonestWindows("menu or toolbar item " + a->objectName().toStdString());
        });
    }
}

bool HonestApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && qobject_cast<MainWindow*>(receiver)) watchActions(receiver);
    const char* kind = stepKind(type);
    // A test's click reaches the window system's window first, then the widget under it: the
    // step is the outermost event, named by the first widget that receives it.
    const bool outermost = kind && depth_ == 0;
    if (outermost) {
        stepType_ = type;
        step_.clear();
    }
    if (kind && type == stepType_ && step_.empty() && receiver->isWidgetType())
        step_ = std::string(kind) + " on " + nameOf(static_cast<QWidget*>(receiver));
    ++depth_;
    bool done = false;
    try {
        done = QApplication::notify(receiver, event);
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    if (outermost) {
        stepType_ = QEvent::None;
        if (pausedCount == 0)
            expectHonestWindows(step_.empty() ? std::string(kind) + " on " + receiver->objectName().toStdString() : step_);
    }
    return done;
}

}  // namespace kenmora::ui::invariants
