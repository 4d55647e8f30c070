#include "ui/app/control_binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <optional>
#include <set>

#include "ui/app/layout.h"
#include "ui/draw/qt_surface.h"

namespace kenmora::ui {

int twipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

namespace {
// The face chosen by measuring the windows' captions (docs/ARCHITECTURE.md, "UI font").
constexpr const char* kProgramFace = "IPAPGothic";
QString& familyOverride() {
    static QString family;
    return family;
}
}  // namespace

QFont programFont() {
    QFont f(familyOverride().isEmpty() ? QString::fromUtf8(kProgramFace) : familyOverride());
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pointsToPixels(9));
    return f;
}

int pointsToPixels(double points) { return std::max(1, int(std::lround(points * 1440.0 / 72.0 / kTwipsPerPixel))); }

void installProgramFont() { QApplication::setFont(programFont()); }

void installProgramStyle() { QApplication::setStyle(QStringLiteral("Fusion")); }

void setProgramFontFamily(const QString& family) { familyOverride() = family; }

namespace {

const char* kNameProperty = "kenmoraControl";

QString qs(const std::string& s) { return QString::fromStdString(s); }

std::optional<QColor> toColor(const LabelColor& c, const QPalette& pal) {
    switch (c.role) {
    case LabelColor::Role::Default: return std::nullopt;
    case LabelColor::Role::ButtonFace: return pal.color(QPalette::Button);
    case LabelColor::Role::ButtonText: return pal.color(QPalette::ButtonText);
    case LabelColor::Role::Window: return pal.color(QPalette::Window);
    case LabelColor::Role::Rgb: return QColor(int(c.rgb & 0xff), int((c.rgb >> 8) & 0xff), int((c.rgb >> 16) & 0xff));
    }
    return std::nullopt;
}

// A board: a core renderer draws it on a surface in the board's twips.
class BoardWidget : public QFrame {
public:
    BoardWidget(QWidget* parent, const ControlTable& table, std::string name)
        : QFrame(parent), table_(table), name_(std::move(name)) {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        const ControlTable::Painter* draw = table_.painter(name_);
        if (!draw || width() <= 0 || height() <= 0) return;
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(palette().color(QPalette::Window));
        {
            QtSurface surface(image);
            const double w = width() * kTwipsPerPixel, h = height() * kTwipsPerPixel;
            surface.setScale(0, 0, w, h);
            Rgb back;
            const QColor bg = palette().color(QPalette::Window);
            back = Rgb{uint8_t(bg.red()), uint8_t(bg.green()), uint8_t(bg.blue())};
            surface.setBackColor(back);
            (*draw)(surface, w, h);
            surface.endDocument();
        }
        QPainter p(this);
        p.drawImage(0, 0, image);
    }

private:
    const ControlTable& table_;
    std::string name_;
};

// A line control: a widget over the line's bounding box that draws it.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QPointF a, b;
    QColor color = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(color, 1));
        p.drawLine(a, b);
    }
};

Qt::Alignment alignmentOf(TextAlign a) {
    switch (a) {
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A button or graphical option two lines high or more breaks its caption at its width, as the
// windows' buttons always have: the tall, narrow side buttons of the joint window read whole.
QString buttonCaption(const Control& c, const QString& text, const QFont& font) {
    const bool graphical = c.kind == ControlKind::Button || c.style == 1;
    if (!graphical || text.contains(QLatin1Char('\n'))) return text;
    const QFontMetrics fm(font);
    const int width = twipsToPixels(c.place.width) - 8, height = twipsToPixels(c.place.height) - 4;
    if (width <= 0 || height < 2 * fm.height() || fm.horizontalAdvance(text) <= width) return text;
    QString out, line;
    for (const QChar ch : text) {
        if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > width) {
            out += line.trimmed() + QLatin1Char('\n');
            line.clear();
        }
        line += ch;
    }
    return out + line.trimmed();
}

// The character code a key press types, as the windows' key commands read it (0: none).
int keyCode(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    return int(t.at(0).unicode());
}

}  // namespace

// Every live binder, so that an entry open in one window ends before the user does anything
// elsewhere; and the application's watch for the clicks that leave a box without a focus change
// (a toolbar key, the plan board, a key of another window's palette).
std::set<ControlBinder*>& binders() {
    static std::set<ControlBinder*> all;
    return all;
}

class EntryWatch : public QObject {
public:
    static void install() {
        static EntryWatch* watch = nullptr;
        if (watch || !qApp) return;
        watch = new EntryWatch(qApp);
        qApp->installEventFilter(watch);
    }

protected:
    explicit EntryWatch(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (clickingAgain_) return false;  // a click made again after a refusal goes where it was aimed
        // A click somewhere, or a key that runs a shortcut, leaves the box being typed.
        const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (e->type() == QEvent::MouseButtonRelease && nomareta_ && o == nomareta_ &&
            static_cast<QMouseEvent*>(e)->button() == nomaretaBotan_) {
            // The release of a press that a refusal swallowed: no half a click (a board's mouse
            // up, a box's click) reaches the widget under the mouse.
            nomareta_ = nullptr;
            return true;
        }
        if (!(press && o->isWidgetType()) && e->type() != QEvent::Shortcut) return false;
        if (press) nomareta_ = nullptr;  // a new press: an earlier release that never came is past
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
        for (ControlBinder* b : binders()) {
            if (b->table_.kinyuChu().empty() || b->isEntryWidget(o)) continue;
            if (b->commitEntry()) continue;
            // Refused: once the message is answered and the box holds its value again, what the
            // user did runs. A shortcut goes on as it came. A click is made again after this
            // press: its release went to the message box, or was lost under it, and a press left
            // without its release would hold a button down; the release of this press, where it
            // still comes, is swallowed.
            if (!press) return false;
            auto* m = static_cast<QMouseEvent*>(e);
            nomareta_ = o;
            nomaretaBotan_ = m->button();
            clickAgain(static_cast<QWidget*>(o), *m);
            return true;
        }
        return false;
    }

private:
    // The click of press `m` on `target`, made again once the event loop is back: a press and its
    // release (a double click again as one), where the widget is still there to take it.
    void clickAgain(QWidget* target, const QMouseEvent& m) {
        QPointer<QWidget> to(target);
        const QPointF local = m.position(), scene = m.scenePosition(), global = m.globalPosition();
        const Qt::MouseButton button = m.button();
        const Qt::KeyboardModifiers mods = m.modifiers();
        const bool doubleClick = m.type() == QEvent::MouseButtonDblClick;
        QTimer::singleShot(0, this, [this, to, local, scene, global, button, mods, doubleClick] {
            if (!to || !to->isVisible() || !to->isEnabled() || QApplication::activeModalWidget() ||
                QApplication::activePopupWidget())
                return;
            clickingAgain_ = true;
            auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
                if (!to) return;
                QMouseEvent ev(type, local, scene, global, button, buttons, mods);
                QApplication::sendEvent(to, &ev);
            };
            send(QEvent::MouseButtonPress, button);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            if (doubleClick) {
                send(QEvent::MouseButtonDblClick, button);
                send(QEvent::MouseButtonRelease, Qt::NoButton);
            }
            clickingAgain_ = false;
        });
    }

    QPointer<QObject> nomareta_;
    Qt::MouseButton nomaretaBotan_ = Qt::NoButton;
    bool clickingAgain_ = false;  // a click is being made again
};

bool ControlBinder::entryOpen() {
    for (ControlBinder* b : binders())
        if (!b->table_.kinyuChu().empty()) return true;
    return false;
}

bool ControlBinder::commitPending() {
    bool taken = true;
    for (ControlBinder* b : binders())
        if (!b->table_.kinyuChu().empty() && !b->commitEntry()) taken = false;
    return taken;
}

bool ControlBinder::commitEntry() {
    if (dispatching_) return true;  // an action of this table is running: it ends the entry itself
    ControlTable::Result r = ControlTable::Result::Done;
    dispatching_ = true;
    try {
        r = table_.commit();
    } catch (const std::exception& e) {
        if (onError) onError(e);
    }
    dispatching_ = false;
    actionDone();
    return r != ControlTable::Result::Refused;
}

bool ControlBinder::isEntryWidget(const QObject* o) const {
    const QWidget* w = widget(table_.kinyuChu());
    for (; o && w; o = o->parent())
        if (o == w) return true;
    return false;
}

ControlBinder::ControlBinder(ControlTable& table, QWidget* form, QObject* parent)
    : QObject(parent), table_(table), form_(form) {
    binders().insert(this);
    EntryWatch::install();
    onError = [this](const std::exception& e) {
        QMessageBox::critical(form_, QStringLiteral("エラー"), QString::fromUtf8(e.what()));
    };
    // The program's own settings on the table (a load, a timer of the core) refresh the view too.
    table_.afterAction = [this] {
        if (!dispatching_) actionDone();
    };
}

ControlBinder::~ControlBinder() {
    binders().erase(this);
    table_.afterAction = nullptr;
}

template <class F>
void ControlBinder::guarded(F&& f) {
    if (refreshing_ || dispatching_) return;
    dispatching_ = true;
    try {
        f();
    } catch (const std::exception& e) {
        if (onError) onError(e);
    }
    dispatching_ = false;
    actionDone();
}

void ControlBinder::actionDone() {
    try {
        if (afterCommand) afterCommand();
    } catch (const std::exception& e) {
        if (onError) onError(e);
    }
    build();
}

QWidget* ControlBinder::widget(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second.data();
}

QTimer* ControlBinder::timer(const std::string& name) const {
    auto it = timers_.find(name);
    return it == timers_.end() ? nullptr : it->second;
}

QWidget* ControlBinder::containerOf(const Control& c) const {
    if (c.parent.empty()) return form_;
    QWidget* w = widget(c.parent);
    return w ? w : form_.data();
}

QWidget* ControlBinder::create(const Control& c, QWidget* p) {
    switch (c.kind) {
    case ControlKind::Label: return new QLabel(p);
    case ControlKind::TextBox:
        if (c.multiLine) return new QPlainTextEdit(p);
        return new QLineEdit(p);
    case ControlKind::Button: return new QPushButton(p);
    case ControlKind::Option:
        if (c.style == 1) {
            auto* b = new QToolButton(p);
            b->setCheckable(true);
            b->setAutoExclusive(false);
            return b;
        } else {
            auto* b = new QRadioButton(p);
            b->setAutoExclusive(false);  // the table chooses
            return b;
        }
    case ControlKind::Check:
        if (c.style == 1) {
            auto* b = new QToolButton(p);
            b->setCheckable(true);
            return b;
        }
        return new QCheckBox(p);
    case ControlKind::ListBox: return new QListWidget(p);
    case ControlKind::ComboBox: {
        auto* b = new QComboBox(p);
        b->setEditable(c.style != 2);
        b->setInsertPolicy(QComboBox::NoInsert);
        return b;
    }
    case ControlKind::Frame: return new QGroupBox(p);
    case ControlKind::Picture: {
        if (table_.painter(c.name)) return new BoardWidget(p, table_, c.name);
        auto* f = new QFrame(p);
        f->setAutoFillBackground(true);
        return f;
    }
    case ControlKind::HScroll: return new QScrollBar(Qt::Horizontal, p);
    case ControlKind::VScroll: return new QScrollBar(Qt::Vertical, p);
    case ControlKind::Line: return new LineWidget(p);
    case ControlKind::Tabs: {
        auto* tw = new QTabWidget(p);
        // The tab strip only: what each tab shows are the controls placed on it.
        for (std::size_t i = 0; i < c.items.size(); ++i) tw->addTab(new QWidget, qs(c.items[i]));
        return tw;
    }
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::MenuItem:
    case ControlKind::ToolKey: return nullptr;  // timers run as QTimers; menus and keys are QActions (ActionBinder)
    }
    return nullptr;
}

void ControlBinder::connectWidget(const Control& c, QWidget* w) {
    const std::string name = c.name;
    w->setProperty(kNameProperty, qs(name));
    w->installEventFilter(this);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        connect(b, &QAbstractButton::clicked, this, [this, name] { guarded([&] { invalidate(name); table_.click(name); }); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        connect(e, &QLineEdit::textEdited, this,
                [this, name](const QString& t) { guarded([&] { invalidate(name); table_.setText(name, t.toStdString()); }); });
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        connect(e, &QPlainTextEdit::textChanged, this, [this, name, e] {
            if (refreshing_) return;
            // The table keeps line breaks as CR LF, as the windows' texts and the data file do.
            QString t = e->toPlainText();
            t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            guarded([&] { invalidate(name); table_.setText(name, t.toStdString()); });
        });
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        connect(cb, &QComboBox::activated, this, [this, name](int i) { guarded([&] { invalidate(name); table_.choose(name, i); }); });
        if (cb->lineEdit()) {
            connect(cb->lineEdit(), &QLineEdit::textEdited, this,
                    [this, name](const QString& t) { guarded([&] { invalidate(name); table_.setText(name, t.toStdString()); }); });
            cb->lineEdit()->installEventFilter(this);
            cb->lineEdit()->setProperty(kNameProperty, qs(name));
        }
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        connect(l, &QListWidget::currentRowChanged, this, [this, name](int row) {
            if (row >= 0) guarded([&] { invalidate(name); table_.choose(name, row); });
        });
        connect(l, &QListWidget::itemDoubleClicked, this,
                [this, name] { guarded([&] { table_.fire(name, ControlEvent::DblClick); }); });
    } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
        connect(s, &QScrollBar::valueChanged, this, [this, name](int v) { guarded([&] { invalidate(name); table_.setValue(name, v); }); });
    } else if (auto* tw = qobject_cast<QTabWidget*>(w)) {
        connect(tw, &QTabWidget::currentChanged, this, [this, name](int i) {
            if (i >= 0) guarded([&] { invalidate(name); table_.setValue(name, i); });
        });
    }
}

void ControlBinder::apply(const Control& c, QWidget* w) {
    const QPalette basePal = form_ ? form_->palette() : QPalette();
    if (c.kind == ControlKind::Line) {
        auto* l = static_cast<LineWidget*>(w);
        const int x1 = twipsToPixels(c.x1), y1 = twipsToPixels(c.y1);
        const int x2 = twipsToPixels(c.x2), y2 = twipsToPixels(c.y2);
        const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
        l->setGeometry(box);
        l->a = QPointF(x1 - box.left(), y1 - box.top());
        l->b = QPointF(x2 - box.left(), y2 - box.top());
        if (auto col = toColor(c.fore, basePal)) l->color = *col;
        l->setVisible(c.visible);
        l->update();
        return;
    }
    if (!c.fontName.empty() || c.fontSize > 0 || c.bold) {
        QFont f = form_ ? form_->font() : w->font();
        if (!c.fontName.empty()) f.setFamily(substituteFontFamily(c.fontName));
        if (c.fontSize > 0) f.setPixelSize(pointsToPixels(c.fontSize));
        f.setBold(c.bold);
        w->setFont(f);
    }
    const QString text = qs(c.text);
    if (auto* lab = qobject_cast<QLabel*>(w)) {
        lab->setText(text);
        lab->setAlignment(alignmentOf(c.align));
        lab->setFrameShape(c.border ? QFrame::Box : QFrame::NoFrame);
        // A label made two lines high or more breaks its text at the width.
        lab->setWordWrap(c.place.height > 0 && twipsToPixels(c.place.height) >= 2 * lab->fontMetrics().height());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != text) {
            e->setText(text);
            // A text wider than its box shows its start, not its end, unless it is being typed.
            if (!e->hasFocus()) e->setCursorPosition(0);
        }
        e->setReadOnly(c.locked);
        e->setAlignment(alignmentOf(c.align));
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (e->toPlainText() != t) e->setPlainText(t);
        e->setReadOnly(c.locked);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(buttonCaption(c, text, b->font()));
        if (b->isCheckable()) b->setChecked(c.value == 1);
        if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            cb->setTristate(c.value == 2);
            cb->setCheckState(c.value == 2 ? Qt::PartiallyChecked : c.value ? Qt::Checked : Qt::Unchecked);
        }
        if (!c.picture.empty()) {
            // A picture names a file of the program's resources; it fills the button's face.
            QString file = qs(c.picture);
            if (QFileInfo(file).isRelative()) file = QStringLiteral(KENMORA_RESOURCE_DIR "/") + file;
            b->setIcon(QIcon(file));
            const int side = std::max(16, std::min(twipsToPixels(c.place.width), twipsToPixels(c.place.height)) - 8);
            b->setIconSize(QSize(side, side));
        }
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (const auto& i : c.items) items << qs(i);
        QStringList current;
        for (int i = 0; i < cb->count(); ++i) current << cb->itemText(i);
        if (current != items) {
            cb->clear();
            cb->addItems(items);
        }
        cb->setCurrentIndex(c.listIndex);
        if (cb->isEditable() && cb->currentText() != text) cb->setEditText(text);
        if (c.visibleItems > 0) cb->setMaxVisibleItems(c.visibleItems);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (const auto& i : c.items) items << qs(i);
        bool same = l->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = l->item(i)->text() == items[i];
        if (!same) {
            l->clear();
            l->addItems(items);
        }
        l->setCurrentRow(c.listIndex);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
        s->setRange(c.min, c.max);
        s->setSingleStep(c.smallChange);
        s->setPageStep(c.largeChange);
        s->setValue(c.value);
    } else if (auto* tw = qobject_cast<QTabWidget*>(w)) {
        while (tw->count() < int(c.items.size())) tw->addTab(new QWidget, QString());
        for (int i = 0; i < tw->count(); ++i) {
            if (i < int(c.items.size())) tw->setTabText(i, qs(c.items[std::size_t(i)]));
            const bool hidden = i >= int(c.items.size()) ||
                                (std::size_t(i) < c.itemHidden.size() && c.itemHidden[std::size_t(i)]);
            tw->setTabVisible(i, !hidden);
        }
        if (c.value >= 0 && c.value < tw->count()) tw->setCurrentIndex(c.value);
    }

    // Only the control's own colours are the widget's; a colour back to its default is the
    // container's again: a cell the calculation once painted (a judgement's yellow text and frame)
    // keeps nothing of it once emptied.
    QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : basePal;
    pal.setResolveMask(0);
    if (auto col = toColor(c.fore, basePal)) {
        pal.setColor(QPalette::WindowText, *col);
        pal.setColor(QPalette::Text, *col);
        pal.setColor(QPalette::ButtonText, *col);
    }
    if (auto col = toColor(c.back, basePal)) {
        pal.setColor(QPalette::Window, *col);
        pal.setColor(QPalette::Base, *col);
        pal.setColor(QPalette::Button, *col);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);

    w->setToolTip(qs(c.tooltip));
    w->setEnabled(c.enabled);
    if (c.place.width > 0 || c.place.height > 0)
        w->setGeometry(twipsToPixels(c.place.left), twipsToPixels(c.place.top), twipsToPixels(c.place.width),
                       twipsToPixels(c.place.height));
    // A list box shows whole lines, as the list boxes the windows were laid out with did: its
    // height cut down to the last whole line (above the horizontal bar that a line wider than the
    // list brings), so that none is cut at its foot.
    if (auto* l = qobject_cast<QListWidget*>(w)) showWholeLines(l);
    // Only a value cell (a framed label) fits its text; a caption that does not fit is a layout fault
    // the clipping tour is there to find.
    if (auto* lab = qobject_cast<QLabel*>(w); lab && c.border)
        fitTextToCell(lab, !c.fontName.empty() || c.fontSize > 0 || c.bold);
    w->setVisible(c.visible);
    if (table_.painter(c.name)) w->update();
}

void fitTextToCell(QLabel* l, bool ownFont) {
    if (!l) return;
    // A font made smaller for an earlier text goes back to the cell's own first.
    if (const QVariant before = l->property("kenmoraCellFont"); before.isValid()) {
        if (!ownFont) l->setFont(before.value<QFont>());
        l->setProperty("kenmoraCellFont", QVariant());
    }
    const QString text = l->text();
    if (text.isEmpty() || l->wordWrap() || text.contains(QLatin1Char('\n')) || !l->pixmap().isNull()) return;
    auto room = [l] {
        int r = l->contentsRect().width() - 2 * l->margin();
        int m = l->indent();
        if (m < 0 && l->frameWidth()) m = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
        if (m > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) r -= m;
        return r;
    };
    QFont f = l->font();
    const int start = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    if (QFontMetricsF(f).horizontalAdvance(text) <= room()) return;
    // Smaller, never cut: the text keeps its place in the cell, as a printed value does.
    for (int px = start - 1; px >= std::max(6, start / 2); --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(text) <= room() || px == std::max(6, start / 2)) break;
    }
    l->setProperty("kenmoraCellFont", l->font());
    l->setFont(f);
}

int wholeLinesHeight(const QListWidget* l, int width, int height) {
    const int row = l->count() > 0 ? l->sizeHintForRow(0) : l->fontMetrics().height();
    const int frame = 2 * l->frameWidth(), bar = l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l);
    int inner = height - frame;
    const int wide = inner < l->count() * row ? width - frame - bar : width - frame;
    if (l->count() > 0 && l->sizeHintForColumn(0) > wide) inner -= bar;
    return row > 0 && inner > row ? height - inner % row : height;
}

void showWholeLines(QListWidget* l) {
    if (!l) return;
    const int h = wholeLinesHeight(l, l->width(), l->height());
    if (h != l->height()) l->resize(l->width(), h);
}

void ControlBinder::applyTimer(const Control& c) {
    QTimer*& t = timers_[c.name];
    if (!t) {
        t = new QTimer(this);
        const std::string name = c.name;
        connect(t, &QTimer::timeout, this, [this, name] { guarded([&] { table_.fire(name, ControlEvent::Timer); }); });
    }
    t->setInterval(c.interval);
    const bool run = c.enabled && c.interval > 0;
    if (run && !t->isActive()) t->start();
    if (!run && t->isActive()) t->stop();
}

void ControlBinder::escape() {
    const std::string& name = table_.escape.button;
    if (name.empty()) {
        form_->close();
        return;
    }
    // The button's own click, so that whatever it does on closing runs; none where the user could
    // not click it either.
    auto* b = qobject_cast<QAbstractButton*>(widget(name));
    if (b && b->isVisibleTo(form_) && b->isEnabled() && table_.reachable(name)) b->click();
}

void ControlBinder::build() {
    if (!form_) return;
    if (table_.escape.closes) form_->installEventFilter(this);
    for (const auto& c : table_.controls()) {
        if (c.kind == ControlKind::Timer || widget(c.name)) continue;
        QWidget* p = containerOf(c);
        QWidget* w = p->findChild<QWidget*>(qs(c.name));
        // Names are unique in a window: a widget the window built elsewhere is found as well.
        if (!w && p != form_.data()) w = form_->findChild<QWidget*>(qs(c.name));
        if (c.external) {
            if (w) widgets_[c.name] = w;
            continue;
        }
        if (!w) {
            w = create(c, p);
            if (!w) continue;
            w->setObjectName(qs(c.name));
        }
        widgets_[c.name] = w;
        connectWidget(c, w);
    }
    refresh();
}

void ControlBinder::refresh() {
    if (!form_) return;
    refreshing_ = true;
    if (!table_.form.text.empty()) form_->setWindowTitle(qs(table_.form.text));
    if (auto col = toColor(table_.form.back, form_->palette())) {
        QPalette pal = form_->palette();
        pal.setColor(QPalette::Window, *col);
        form_->setPalette(pal);
        form_->setAutoFillBackground(true);
    }
    if (!table_.form.fontName.empty() || table_.form.fontSize > 0) {
        QFont f = form_->font();
        if (!table_.form.fontName.empty()) f.setFamily(substituteFontFamily(table_.form.fontName));
        if (table_.form.fontSize > 0) f.setPixelSize(pointsToPixels(table_.form.fontSize));
        if (f != form_->font()) form_->setFont(f);
    }
    if (table_.form.place.width > 0 && table_.form.place.height > 0)
        form_->resize(twipsToPixels(table_.form.place.width), twipsToPixels(table_.form.place.height));
    for (const auto& c : table_.controls()) {
        if (c.kind == ControlKind::Timer) {
            applyTimer(c);
            continue;
        }
        if (c.external) continue;
        QWidget* w = widget(c.name);
        if (!w) continue;
        auto it = applied_.find(c.name);
        if (it != applied_.end() && it->second == c) {
            if (table_.painter(c.name)) w->update();
            continue;
        }
        const QSignalBlocker block(w);
        apply(c, w);
        applied_[c.name] = c;
    }
    refreshing_ = false;
}

bool ControlBinder::eventFilter(QObject* watched, QEvent* event) {
    // Esc that no control of the window took (it reaches the window itself), as a dialog takes it.
    if (watched == form_ && event->type() == QEvent::KeyPress && !refreshing_) {
        const auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier && table_.escape.closes) {
            escape();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    const QVariant v = watched->property(kNameProperty);
    if (!v.isValid() || refreshing_) return QObject::eventFilter(watched, event);
    const std::string name = v.toString().toStdString();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (table_.hasCommand(name, ControlEvent::GotFocus)) {
            ControlEventArgs a{ControlEvent::GotFocus, 0};
            guarded([&] { table_.fire(name, a); });
            if (a.selectAll) {
                if (auto* e = qobject_cast<QLineEdit*>(watched)) e->selectAll();
                else if (auto* pe = qobject_cast<QPlainTextEdit*>(watched)) pe->selectAll();
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        // A click into a text box: its Click command may select the whole text.
        if (auto* e = qobject_cast<QLineEdit*>(watched);
            e && widget(name) == e && table_.hasCommand(name, ControlEvent::Click)) {
            ControlEventArgs a{ControlEvent::Click, 0};
            guarded([&] { table_.fire(name, a); });
            if (a.selectAll) e->selectAll();
        }
        break;
    case QEvent::FocusOut: {
        // Leaving a box ends its entry; a menu opening over it does not leave it, nor another
        // window brought to the front (the focus comes back to the box with the window; a click or
        // shortcut in another window of ours ends the entry by the application's filter). The
        // entry ends once the focus has moved, not inside the move: a refusal's message box would
        // take the focus again.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool left = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        // A box left shows the start of a text wider than itself, where the typing ended at its end.
        if (auto* e = qobject_cast<QLineEdit*>(watched); e && left) e->setCursorPosition(0);
        if (left && table_.kinyuChu() == name) {
            QPointer<ControlBinder> self(this);
            QTimer::singleShot(0, this, [self, name] {
                if (self && self->table_.kinyuChu() == name) self->commitEntry();
            });
        }
        if (table_.hasCommand(name, ControlEvent::LostFocus))
            guarded([&] { table_.fire(name, ControlEvent::LostFocus); });
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        ControlEventArgs a{ControlEvent::KeyPress, keyCode(ke)};
        // Enter in a box with an open entry ends it, bound command or not.
        const bool enter = a.key == 13 && table_.kinyuChu() == name;
        if (!enter && !table_.hasCommand(name, ControlEvent::KeyPress)) break;
        if (a.key == 0) break;
        guarded([&] { table_.fire(name, a); });
        if (a.key == 0) return true;  // the command swallowed the key
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kenmora::ui
