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
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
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
        // The lines' box, placed as the label places it, stands for their ink: what a control
        // stacked above may cover.
        QRectF lines = fm.boundingRect(QRectF(cr.left(), cr.top(), cr.width(), 1e6),
                                       int(align & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, text);
        if (align & Qt::AlignVCenter) lines.moveTop(cr.top() + (cr.height() - lines.height()) / 2);
        else if (align & Qt::AlignBottom) lines.moveBottom(cr.bottom());
        lastInk = lines & QRectF(cr);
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

// A list box: each line it shows lies whole in its viewport, as high as its line and no wider
// than the viewport (a line cut at the foot or at the side is a cut text; the lines below the
// last whole one are the scroll bar's). The viewport is its ink.
QString checkList(const QListWidget* l) {
    const QRect v = l->viewport()->rect();
    lastInk = QRectF(l->viewport()->geometry());
    for (int i = 0; i < l->count(); ++i) {
        const QListWidgetItem* item = l->item(i);
        if (item->isHidden()) continue;
        const QRect r = l->visualItemRect(item);
        if (!r.intersects(v)) continue;
        const QString t = item->text();
        if (r.top() < v.top() || r.bottom() > v.bottom())
            return QStringLiteral("line %1 「%2」 cut at %3 (%4..%5 in 0..%6)")
                .arg(i + 1).arg(t, r.top() < v.top() ? QStringLiteral("its top") : QStringLiteral("its foot"))
                .arg(r.top()).arg(r.bottom()).arg(v.bottom());
        const double wide = QFontMetricsF(l->font()).horizontalAdvance(t);
        if (r.left() + wide > v.right() + 1 + kSlack)
            return QStringLiteral("line %1 「%2」 width %3 > %4").arg(i + 1).arg(t).arg(wide, 0, 'f', 1).arg(v.width() - r.left());
    }
    return {};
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

// A control that paints its own face over what lies under it: a box, a list, a button, a scroll
// bar, a panel with a background.
bool paintsItsFace(const QWidget* w) {
    if (w->autoFillBackground()) return true;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QScrollBar*>(w))
        return true;
    if (auto* p = qobject_cast<const QPushButton*>(w)) return !p->isFlat();
    if (auto* t = qobject_cast<const QToolButton*>(w)) return !t->autoRaise();
    return false;
}

// Where a widget shows on its window: its rectangle in the window's coordinates, cut by every
// container it lies in (a frame, a scrolled page's viewport).
QRectF shownRect(const QWidget* w) {
    const QWidget* top = w->window();
    QRectF r(QPointF(w->mapTo(top, QPoint(0, 0))), QSizeF(w->size()));
    for (const QWidget* p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        r &= QRectF(QPointF(p->mapTo(top, QPoint(0, 0))), QSizeF(p->size()));
        if (p == top) break;
    }
    return r;
}

bool within(const QWidget* w, const QWidget* container) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p == container) return true;
    return false;
}

// A compound widget's own parts (a box's viewport and bars, a combo box's edit) are its face.
bool compound(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

bool hides(const QRectF& a, const QRectF& b) {
    const QRectF hit = a.intersected(b);
    return hit.width() > 1 && hit.height() > 1;
}

// A control as its window shows it, in the window's coordinates.
struct Shown {
    QWidget* w = nullptr;
    int order = 0;  // the order the window paints in: a later control paints over an earlier one
    QRectF rect;    // the control, as far as its containers show it
    QRectF ink;     // its text's ink, as far as its containers show it
};

// A panel: a container holding controls of its own (not a box's own viewport and bars).
bool panel(const QWidget* w) {
    if (compound(w)) return false;
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && c->isVisibleTo(w)) return true;
    return false;
}

// A caption of one line: a label without a frame, whose text stands free on its window (the ink of
// several lines is one box, which says nothing of where each line ends).
bool freeCaption(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    return l && l->frameWidth() == 0 && !l->text().isEmpty() && !l->wordWrap() && !l->text().contains(QLatin1Char('\n'));
}

// Two captions on one line read as one text when less than a word space lies between their inks
// (「形状割増係数必要耐力」); the gap when b's ink follows a's on its line, else a negative number.
double gapOnOneLine(const Shown& a, const Shown& b) {
    if (a.ink.isEmpty() || b.ink.isEmpty() || !freeCaption(a.w) || !freeCaption(b.w)) return -1;
    const double together = std::min(a.ink.bottom(), b.ink.bottom()) - std::max(a.ink.top(), b.ink.top());
    if (together < std::min(a.ink.height(), b.ink.height()) / 2) return -1;
    const double gap = b.ink.left() - a.ink.right();
    return gap >= -kSlack ? std::max(gap, 0.0) : -1;
}

// What hides part of a control's text, in the order the window paints: a box, a button or a list
// painted after it anywhere in the window (in its own frame or another), an opaque panel beside it
// or inside it, the
// text of a control painted after it, or the border of a frame it does not lie in that runs through
// it where no opaque panel of its own covers the border. Text under a panel laid over its page is
// not shown at all: the panel shows instead, as a dialog would.
// Whether a panel laid over its page hides the text: then it is not shown at all, nor what the
// panel holds.
bool underAPanel(const Shown& s, const std::vector<Shown>& all) {
    for (const Shown& c : all)
        if (c.order > s.order && paintsItsFace(c.w) && panel(c.w) && !within(c.w, s.w) &&
            c.w->parentWidget() != s.w->parentWidget() && hides(c.rect, s.ink))
            return true;
    return false;
}

QString coveredBy(const Shown& s, const std::vector<Shown>& all) {
    if (s.ink.isEmpty() || underAPanel(s, all)) return {};
    // The last opaque container the text lies in: what lies under it does not show.
    int ground = -1;
    for (const Shown& c : all)
        if (c.w != s.w->window() && within(s.w, c.w) && paintsItsFace(c.w)) ground = std::max(ground, c.order);
    for (const Shown& c : all) {
        if (c.w == s.w || within(s.w, c.w)) continue;  // itself, or a container it lies in
        if (compound(s.w) && within(c.w, s.w)) continue;
        const bool beside = c.w->parentWidget() == s.w->parentWidget() || within(c.w, s.w);
        if (c.order > s.order && paintsItsFace(c.w) && (beside || !panel(c.w)) && hides(c.rect, s.ink))
            return QStringLiteral("under %1").arg(nameOf(c.w));
        if (c.order > s.order && hides(c.ink, s.ink))
            return QStringLiteral("under the text of %1").arg(nameOf(c.w));
        if (const double gap = gapOnOneLine(s, c); gap >= 0 &&
            gap < QFontMetricsF(s.w->font()).horizontalAdvance(QLatin1Char(' ')) - kSlack && !underAPanel(c, all))
            return QStringLiteral("runs into the text of %1 (%2 px apart)").arg(nameOf(c.w)).arg(gap, 0, 'f', 1);
        if (auto* g = qobject_cast<QGroupBox*>(c.w); g && !g->isFlat() && c.order > ground) {
            // The frame's four lines: the text crosses one when it lies partly inside the frame
            // and partly outside its lines.
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxFrame;
            o.lineWidth = 1;
            const QRect fr = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, g);
            const QRectF frame(QPointF(g->mapTo(g->window(), fr.topLeft())), QSizeF(fr.size()));
            if (hides(frame, s.ink) && hides(c.rect, s.ink) && !frame.adjusted(1, 1, -1, -1).contains(s.ink))
                return QStringLiteral("across the frame of %1").arg(nameOf(c.w));
        }
    }
    return {};
}

// Why the control's own text does not fit it or its container (empty when it does), and the text;
// its ink, in its own coordinates, is left in lastInk.
struct Own {
    QString why, text;
};

Own checkOne(QWidget* w) {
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
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        why = checkList(l);
        if (l->count() > 0) text = l->item(0)->text();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        why = checkMemo(m);
        text = m->toPlainText().isEmpty() ? QStringLiteral(" ") : m->toPlainText();
    }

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
    return {why, text};
}

// The widgets of a window in the order it paints them: a container before what it holds, the
// children of one container in their stacking order.
void paintOrder(QWidget* w, std::vector<QWidget*>& out) {
    out.push_back(w);
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) paintOrder(c, out);
}

}  // namespace

std::vector<Clipped> clippedControls(QWidget* top, const QString& window) {
    std::vector<Clipped> out;
    if (!top || top->isHidden()) return out;
    const QString win = window.isEmpty() ? windowOf(top) : window;
    // The controls under top (a widget in a window of its own, a popup or a tool window, is checked
    // with that window); what may cover them, in the whole window.
    QWidget* form = top->window();
    std::vector<QWidget*> order;
    paintOrder(form, order);
    std::vector<Shown> shown;
    std::vector<std::pair<std::size_t, Own>> own;
    for (QWidget* w : order) {
        if (w != form && !w->isVisibleTo(form)) continue;
        Own o = checkOne(w);
        Shown s{w, int(shown.size()), shownRect(w), {}};
        if (!lastInk.isNull()) s.ink = lastInk.translated(QPointF(w->mapTo(form, QPoint(0, 0)))) & s.rect;
        shown.push_back(s);
        if (w == top || (top->isAncestorOf(w) && w->isVisibleTo(top))) own.emplace_back(shown.size() - 1, o);
    }
    for (const auto& [i, o] : own) {
        const QString why = o.why.isEmpty() ? coveredBy(shown[i], shown) : o.why;
        if (why.isEmpty()) continue;
        QWidget* named = shown[i].w;
        if (qobject_cast<QTabBar*>(named) && named->parentWidget()) named = named->parentWidget();
        out.push_back({win, nameOf(named), o.text, why});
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

std::vector<Clipped> windowsOffTheScreen() {
    auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const bool framed = QGuiApplication::platformName() == QLatin1String("xcb");
    std::vector<Clipped> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
            (w->windowState() & Qt::WindowMinimized))
            continue;
        if (framed) {
            for (int i = 0; i < 100; ++i) {
                const QWindow* h = w->windowHandle();
                if (h && h->isExposed() && h->frameMargins().top() > 0) break;
                QTest::qWait(10);
            }
            QTest::qWait(20);  // the fit once the window is framed
        }
        const QScreen* screen = w->screen();
        if (!screen) continue;
        const QRect area = screen->availableGeometry(), frame = w->frameGeometry();
        if (area.contains(frame)) continue;
        const QString title = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
        out.push_back({title, w->objectName(), QString(),
                       QStringLiteral("frame %1 outside the work area %2").arg(text(frame), text(area))});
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
