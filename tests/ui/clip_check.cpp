#include "clip_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>
#include <optional>

namespace kenmora::ui::test {

namespace {

// Half a pixel: a pen start between pixels.
constexpr double kSlack = 0.5;

QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget* p = w->parentWidget();
    while (p && p->objectName().isEmpty()) p = p->parentWidget();
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" in ") +
           (p ? p->objectName() : QStringLiteral("?"));
}

QString windowOf(const QWidget* top) {
    const QWidget* w = top->window();
    if (!w->windowTitle().isEmpty()) return w->windowTitle();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The text as drawn: a mnemonic's "&" is not a glyph.
QString shownText(QString t, bool mnemonic) {
    if (!mnemonic) return t;
    QString out;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

// The ink of a line as the font draws it, relative to the pen's start on the baseline: drawn and
// scanned, since the metrics' tight box runs wider than the glyphs' pixels.
QRectF inkOf(const QFont& font, const QString& line) {
    const QFontMetricsF fm(font);
    const int pad = int(std::ceil(fm.height())) + 4;
    QImage im(int(std::ceil(fm.horizontalAdvance(line))) + 2 * pad, int(std::ceil(fm.height())) + 2 * pad,
              QImage::Format_RGB32);
    im.fill(Qt::white);
    const QPointF pen(pad, pad + fm.ascent());
    {
        QPainter p(&im);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(pen, line);
    }
    int left = im.width(), right = -1, top = im.height(), bottom = -1;
    for (int y = 0; y < im.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            if (qGray(row[x]) > 160) continue;  // faint anti-aliasing is not a stroke
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRectF(QPointF(left, top) - pen, QPointF(right + 1, bottom + 1) - pen);
}

// Where the ink of text set in box with the alignment falls; each line by itself, the block
// centred as QPainter::drawText centres it. Returns why it leaves the box, or an empty text.
// The last ink measured, in the coordinates of the control that draws it: what a control stacked
// above may cover.
thread_local QRectF lastInk;

QString inkOutside(const QFont& font, const QString& text, const QRectF& box, Qt::Alignment align,
                   std::optional<QRectF> room = std::nullopt) {
    lastInk = QRectF();
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineStep = fm.lineSpacing();
    const double block = fm.height() + (lines.size() - 1) * lineStep;
    double top = box.top();
    if (align & Qt::AlignVCenter) top = box.top() + (box.height() - block) / 2;
    else if (align & Qt::AlignBottom) top = box.bottom() - block;
    double inkTop = 1e9, inkBottom = -1e9, inkLeft = 1e9, inkRight = -1e9, widest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.trimmed().isEmpty()) continue;
        const double adv = fm.horizontalAdvance(l);
        widest = std::max(widest, adv);
        double x = box.left();
        if (align & Qt::AlignHCenter) x = box.left() + (box.width() - adv) / 2;
        else if (align & Qt::AlignRight) x = box.right() - adv;
        const QRectF ink = inkOf(font, l);
        if (ink.isNull()) continue;
        const double base = top + i * lineStep + fm.ascent();
        inkTop = std::min(inkTop, base + ink.top());
        inkBottom = std::max(inkBottom, base + ink.bottom());
        inkLeft = std::min(inkLeft, x + ink.left());
        inkRight = std::max(inkRight, x + ink.right());
    }
    if (inkTop > inkBottom) return {};
    lastInk = QRectF(QPointF(inkLeft, inkTop), QPointF(inkRight, inkBottom));
    // The text is placed in box; its ink may still use the rest of room (a label's indent).
    const QRectF r = room.value_or(box);
    const auto n = [](double v) { return QString::number(v, 'f', 1); };
    if (inkLeft < r.left() - kSlack || inkRight > r.right() + kSlack)
        return QStringLiteral("width %1, ink %2..%3 outside 0..%4")
            .arg(n(widest), n(inkLeft - r.left()), n(inkRight - r.left()), n(r.width()));
    if (inkTop < r.top() - kSlack || inkBottom > r.bottom() + kSlack)
        return QStringLiteral("height %1..%2 outside %3..%4")
            .arg(n(inkTop - r.top()), n(inkBottom - r.top()), n(0), n(r.height()));
    return {};
}

QString checkLabel(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return {};
    // Inside the frame: what the label may draw on. The indent only moves the text.
    const QRect inner = l->contentsRect();
    QRect cr = inner.adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int m = l->indent();
    if (m < 0 && l->frameWidth()) m = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (m > 0) {
        if (align & Qt::AlignLeft) cr.setLeft(cr.left() + m);
        if (align & Qt::AlignRight) cr.setRight(cr.right() - m);
        if (align & Qt::AlignTop) cr.setTop(cr.top() + m);
        if (align & Qt::AlignBottom) cr.setBottom(cr.bottom() - m);
    }
    const QString text = shownText(l->text(), l->buddy() != nullptr);
    if (l->wordWrap()) {
        // Broken at the width as the label breaks it, then the lines against the height.
        const QFontMetricsF fm(l->font());
        const QRectF need = fm.boundingRect(QRectF(cr.left(), cr.top(), cr.width(), 1e6),
                                            int(align) | Qt::TextWordWrap, text);
        if (need.width() > cr.width() + kSlack)
            return QStringLiteral("a word of width %1 > %2").arg(need.width(), 0, 'f', 1).arg(cr.width());
        if (need.height() > cr.height() + kSlack) {
            const int lines = int(std::lround(need.height() / fm.lineSpacing()));
            return QStringLiteral("%1 lines of height %2 > %3").arg(lines).arg(need.height(), 0, 'f', 1).arg(cr.height());
        }
        return {};
    }
    return inkOutside(l->font(), text, QRectF(cr), align, QRectF(inner));
}

QString checkButton(QAbstractButton* b) {
    if (b->text().isEmpty()) {
        // A command button that shows neither a caption nor a picture cannot be recognised. A
        // graphical option or check box shows its choice by its face, its meaning by its place.
        const bool plain = !b->isCheckable() && (qobject_cast<QPushButton*>(b) != nullptr ||
                           (qobject_cast<QToolButton*>(b) && static_cast<QToolButton*>(b)->arrowType() == Qt::NoArrow));
        if (plain && b->icon().isNull() && b->width() > 0 && b->height() > 0)
            return QStringLiteral("neither caption nor picture (tooltip 「%1」)").arg(b->toolTip());
        if (!b->icon().isNull() && b->icon().pixmap(b->iconSize()).isNull())
            return QStringLiteral("its picture does not load");
        return {};
    }
    QStyle* st = b->style();
    const QString text = shownText(b->text(), true);
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        const QRect r = st->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
        return inkOutside(c->font(), text, QRectF(r), Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* r = qobject_cast<QRadioButton*>(b)) {
        QStyleOptionButton o;
        o.initFrom(r);
        o.text = r->text();
        const QRect box = st->subElementRect(QStyle::SE_RadioButtonContents, &o, r);
        return inkOutside(r->font(), text, QRectF(box), Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* p = qobject_cast<QPushButton*>(b)) {
        QStyleOptionButton o;
        o.initFrom(p);
        o.text = p->text();
        o.icon = p->icon();
        o.iconSize = p->iconSize();
        if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
        QRect r = st->subElementRect(QStyle::SE_PushButtonContents, &o, p);
        if (!p->icon().isNull()) r.setLeft(r.left() + p->iconSize().width() + 4);
        return inkOutside(p->font(), text, QRectF(r), Qt::AlignCenter);
    }
    if (auto* t = qobject_cast<QToolButton*>(b)) {
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
        const int fw = st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        QRect r = t->rect().adjusted(fw, fw, -fw, -fw);
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            r.setLeft(r.left() + t->iconSize().width() + 4);
        return inkOutside(t->font(), text, QRectF(r), Qt::AlignCenter);
    }
    return {};
}

// A value box: the text as the box lays it, between its frame and its margins (two pixels
// across, one down, as the box keeps them), against its ink.
QString checkLineEdit(const QLineEdit* e) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return {};
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
    r.adjust(2, 1, -2, -1);
    Qt::Alignment align = QStyle::visualAlignment(e->layoutDirection(), e->alignment());
    if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
    return inkOutside(e->font(), e->text(), QRectF(r), align);
}

// A memo box: at least one whole line shows between its frame and its document's margin.
QString checkMemo(const QPlainTextEdit* e) {
    const QRect v = e->viewport()->geometry();
    lastInk = QRectF(v);
    const double margin = e->document()->documentMargin();
    const double line = QFontMetricsF(e->font()).lineSpacing();
    if (v.height() < line + 2 * margin - kSlack)
        return QStringLiteral("shows no whole line: %1 high for a line of %2").arg(v.height()).arg(line + 2 * margin, 0, 'f', 1);
    return {};
}

QString checkGroupBox(QGroupBox* g) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.textAlignment = g->alignment();
    o.lineWidth = 1;
    const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    // The title sits where the style puts it; only the box's own edges cut it.
    const QRectF room(r.left(), r.top(), g->width() - r.left(), std::max(r.height(), 1));
    return inkOutside(g->font(), shownText(g->title(), true), room, Qt::AlignLeft | Qt::AlignVCenter);
}

QString checkTabBar(QTabBar* tb) {
    const QWidget* p = tb->parentWidget();
    const int hspace = tb->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tb);
    for (int i = 0; i < tb->count(); ++i) {
        if (!tb->isTabVisible(i) || tb->tabText(i).isEmpty()) continue;
        const QRect r = tb->tabRect(i);
        const QRect inParent = r.translated(tb->pos());
        if (r.left() < 0 || r.right() > tb->width() - 1 || (p && inParent.right() > p->width() - 1))
            return QStringLiteral("tab %1 「%2」 outside the bar").arg(i).arg(tb->tabText(i));
        const double need = QFontMetricsF(tb->font()).horizontalAdvance(shownText(tb->tabText(i), true)) + hspace;
        if (need > r.width() + kSlack)
            return QStringLiteral("tab %1 「%2」 width %3 > %4").arg(i).arg(tb->tabText(i)).arg(need).arg(r.width());
    }
    return {};
}

QString checkCombo(QComboBox* c) {
    if (c->isEditable() || c->currentText().isEmpty()) return {};
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.frame = c->hasFrame();
    const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    return inkOutside(c->font(), c->currentText(), QRectF(r), Qt::AlignLeft | Qt::AlignVCenter);
}

// A control that paints its own face over what lies under it: a box, a list, a button, a panel
// with a background.
bool paintsItsFace(const QWidget* w) {
    if (w->autoFillBackground()) return true;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    if (auto* p = qobject_cast<const QPushButton*>(w)) return !p->isFlat();
    if (auto* t = qobject_cast<const QToolButton*>(w)) return !t->autoRaise();
    return false;
}

// The control stacked above w that hides part of its ink (in w's coordinates): a later sibling,
// or a control inside w (a frame's title under its own panels).
QString coveredBy(QWidget* w, const QRectF& ink) {
    if (ink.isNull()) return {};
    auto hides = [](const QWidget* c, const QRectF& r) {
        const QRectF hit = r.intersected(QRectF(c->geometry()));
        return hit.width() > 1 && hit.height() > 1;
    };
    // A box's own viewport and bars are its face.
    const bool ownFace = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !ownFace && !c->isWindow() && c->isVisibleTo(w) && paintsItsFace(c) && hides(c, ink))
            return QStringLiteral("under %1").arg(nameOf(c));
    }
    QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow()) return {};
    const QObjectList& kids = parent->children();
    const QRectF inParent = ink.translated(w->pos());
    for (qsizetype i = kids.indexOf(w) + 1; i < kids.size(); ++i) {
        auto* c = qobject_cast<QWidget*>(kids[i]);
        if (c && !c->isWindow() && c->isVisibleTo(parent) && paintsItsFace(c) && hides(c, inParent))
            return QStringLiteral("under %1").arg(nameOf(c));
    }
    return {};
}

void checkOne(QWidget* w, const QString& window, std::vector<Clipped>& out) {
    QString why, text;
    lastInk = QRectF();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        why = checkLabel(l);
        text = l->text();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        why = checkButton(b);
        text = b->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        why = checkGroupBox(g);
        text = g->title();
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        why = checkTabBar(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        why = checkCombo(c);
        text = c->currentText();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A combo box's own edit is the combo box's business.
        if (!qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
            why = checkLineEdit(e);
            text = e->text();
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        why = checkMemo(m);
        text = m->toPlainText().isEmpty() ? QStringLiteral(" ") : m->toPlainText();
    }

    if (why.isEmpty()) why = coveredBy(w, lastInk);

    // A control with text, or a panel holding captions, that its container cuts off.
    const bool holds = qobject_cast<QGroupBox*>(w) || (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) &&
                                                         !w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).isEmpty());
    if (why.isEmpty() && (!text.isEmpty() || holds) && w->parentWidget() && !w->isWindow()) {
        const QRect in = w->parentWidget()->rect();
        const QRect g = w->geometry();
        // Wholly outside is not shown at all (another check's business); partly outside is cut.
        if (!qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()) && g.intersects(in) &&
            (g.left() < in.left() - 1 || g.top() < in.top() - 1 || g.right() > in.right() + 1 || g.bottom() > in.bottom() + 1))
            why = QStringLiteral("outside its container %1 (%2,%3 %4×%5 in %6×%7)")
                      .arg(nameOf(w->parentWidget()))
                      .arg(g.left()).arg(g.top()).arg(g.width()).arg(g.height()).arg(in.width()).arg(in.height());
    }
    if (!why.isEmpty()) {
        QWidget* named = w;
        if (qobject_cast<QTabBar*>(w) && w->parentWidget()) named = w->parentWidget();
        out.push_back({window, nameOf(named), text, why});
    }
}

}  // namespace

std::vector<Clipped> clippedControls(QWidget* top, const QString& window) {
    std::vector<Clipped> out;
    if (!top) return out;
    const QString win = window.isEmpty() ? windowOf(top) : window;
    if (!top->isHidden()) checkOne(top, win, out);
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow()) continue;
        // A widget in a window of its own (a popup, a tool window) is checked with that window.
        if (w->window() != top->window()) continue;
        checkOne(w, win, out);
    }
    return out;
}

std::vector<Clipped> clippedInTopLevels() {
    std::vector<Clipped> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        auto part = clippedControls(w);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

QString describe(const std::vector<Clipped>& list) {
    QString s;
    for (const Clipped& c : list) {
        QString t = c.text;
        t.replace(QLatin1Char('\n'), QStringLiteral("⏎"));
        s += QStringLiteral("%1 / %2 「%3」: %4\n").arg(c.window, c.name, t, c.why);
    }
    return s;
}

}  // namespace kenmora::ui::test
