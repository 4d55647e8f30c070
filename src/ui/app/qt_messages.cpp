#include "ui/app/qt_messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>

#include <algorithm>

namespace kenmora::ui {

namespace {

QMessageBox::StandardButton standardButton(MsgAnswer a) {
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    case MsgAnswer::Abort: return QMessageBox::Abort;
    case MsgAnswer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons standardButtons(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon icon(MsgIcon i) {
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// What a box closed without a button (Escape, close box) answers: Cancel or No where offered.
MsgAnswer escapeAnswer(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    default: return MsgAnswer::Cancel;
    }
}

// A box as wide as its longest given line. Qt's own box wraps its text at about 500 px whatever the
// screen, so a notice written in lines of forty characters broke each of them mid-phrase. The
// width is measured by the box's own label (its font, margins and indent) with wrapping off; only
// a line wider than the screen's work area less kScreenMargin on each side still wraps.
// A text taller than the work area (a file whose every value is told) is shown in a scrolled pane
// as high as the room allows, so that the buttons stay on the screen.
class FittedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    static constexpr int kScreenMargin = 24;

protected:
    bool event(QEvent* e) override {
        const bool done = QMessageBox::event(e);
        // Qt sizes the box anew on each layout request; the fit follows it.
        if (e->type() == QEvent::LayoutRequest && isVisible()) fit();
        return done;
    }
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);  // sizes the box, then places it over its parent
        if (fit() && !e->spontaneous()) {
            adjustPosition(parentWidget());
            keepOnScreen();
        }
    }

private:
    // The room for the box, its frame (title bar) allowed for.
    QRect room() const {
        const QRect a = screen()->availableGeometry();
        const int frame = isVisible() && frameGeometry().height() > height()
                              ? frameGeometry().height() - height()
                              : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 8;
        return a.adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin - frame);
    }

    // Centred over a parent near the screen's edge, a box as wide (or high) as the room stood past
    // it: it is moved in to the margin (its frame not yet known, the margin holds it).
    void keepOnScreen() {
        const QRect r = room();
        const QRect g = geometry();
        int dx = 0, dy = 0;
        if (g.right() > r.right()) dx = r.right() - g.right();
        if (g.left() + dx < r.left()) dx = r.left() - g.left();
        if (g.bottom() > r.bottom()) dy = r.bottom() - g.bottom();
        if (g.top() + dy < r.top()) dy = r.top() - g.top();
        if (dx != 0 || dy != 0) move(pos() + QPoint(dx, dy));
    }

    // The text's width unwrapped, as a label of the same font, margins and indent lays it out.
    static int unwrappedWidth(const QLabel* label) {
        QLabel probe;
        probe.setFont(label->font());
        probe.setContentsMargins(label->contentsMargins());
        probe.setMargin(label->margin());
        probe.setIndent(label->indent());
        probe.setTextFormat(label->textFormat());
        probe.setText(label->text());
        return probe.sizeHint().width();
    }

    // True when the box was sized anew. Changes the label's minimum only when it differs from the one
    // wanted, so the layout requests it causes end.
    bool fit() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout() || !screen()) return false;
        if (pane_) return fitPane();
        bool sized = false;
        if (label->wordWrap()) {
            const int whole = unwrappedWidth(label);
            // What the box needs beside the label, by its layout at the label's present minimum.
            const int now = label->minimumWidth() > 0 ? label->minimumWidth() : label->minimumSizeHint().width();
            const int beside = layout()->totalMinimumSize().width() - now;
            const int roomW = screen()->availableGeometry().width() - 2 * kScreenMargin;
            const int want = std::max(0, std::min(whole, roomW - beside));
            if (label->minimumWidth() != want) label->setMinimumWidth(want);
            const int w = beside + want;
            // Qt's box may be wider than the room on a small screen: it takes the room then too.
            if (w > width() || width() > roomW) {
                setFixedSize(w, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w)
                                                              : layout()->totalMinimumSize().height());
                sized = true;
            }
        }
        if (height() <= room().height()) return sized;
        toPane(label);
        return pane_ ? fitPane() : sized;
    }

    // Puts the text into a scrolled pane where Qt's label stood; Qt's label, which Qt measures and
    // rewraps on every layout request, is hidden, so that its measures no longer size the box.
    void toPane(QLabel* label) {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid) return;
        const int at = grid->indexOf(label);
        if (at < 0) return;
        int row = 0, col = 0, rows = 1, cols = 1;
        grid->getItemPosition(at, &row, &col, &rows, &cols);
        text_ = new QLabel(label->text());
        text_->setObjectName(QStringLiteral("kenmora_msgbox_text"));
        text_->setFont(label->font());
        text_->setContentsMargins(label->contentsMargins());
        text_->setMargin(label->margin());
        text_->setIndent(label->indent());
        text_->setTextFormat(label->textFormat());
        text_->setTextInteractionFlags(label->textInteractionFlags());
        text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text_->setWordWrap(true);
        pane_ = new QScrollArea(this);
        pane_->setObjectName(QStringLiteral("kenmora_msgbox_pane"));
        pane_->setFrameShape(QFrame::NoFrame);
        pane_->setWidgetResizable(true);
        pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pane_->setWidget(text_);
        grid->removeWidget(label);
        label->hide();
        grid->addWidget(pane_, row, col, rows, cols);
        pane_->show();
        // What the box needs beside the pane, measured once with a pane larger than anything
        // beside it (the buttons span both columns).
        constexpr int kHuge = 10000;
        pane_->setFixedSize(kHuge, kHuge);
        const QSize all = layout()->totalMinimumSize();
        besideW_ = all.width() - kHuge;
        besideH_ = all.height() - kHuge;
    }

    // The pane as wide as the text (up to the room) and as high as the room allows.
    bool fitPane() {
        const QRect r = room();
        const int bar = pane_->verticalScrollBar()->sizeHint().width();
        const int besideW = besideW_, besideH = besideH_;
        const int want = std::max(1, std::min(unwrappedWidth(text_), r.width() - besideW - bar));
        const int paneH = std::max(1, std::min(text_->heightForWidth(want), r.height() - besideH));
        pane_->setFixedSize(want + bar, paneH);
        const QSize s(besideW + want + bar, besideH + paneH);
        if (size() == s && minimumSize() == s && maximumSize() == s) return false;
        setFixedSize(s);
        return true;
    }

    QScrollArea* pane_ = nullptr;
    QLabel* text_ = nullptr;
    int besideW_ = 0, besideH_ = 0;
};

}  // namespace

QString buttonText(MsgAnswer a) {
    switch (a) {
    case MsgAnswer::Ok: return QStringLiteral("ＯＫ");
    case MsgAnswer::Cancel: return QStringLiteral("キャンセル");
    case MsgAnswer::Yes: return QStringLiteral("はい");
    case MsgAnswer::No: return QStringLiteral("いいえ");
    case MsgAnswer::Retry: return QStringLiteral("再試行");
    case MsgAnswer::Abort: return QStringLiteral("中止");
    case MsgAnswer::Ignore: return QStringLiteral("無視");
    }
    return {};
}

std::unique_ptr<QMessageBox> messageBox(const MessageRequest& r, QWidget* parent) {
    QString text = QString::fromStdString(r.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::unique_ptr<QMessageBox> box = std::make_unique<FittedMessageBox>(icon(r.icon), QString::fromStdString(r.shownTitle()), text,
                                             standardButtons(r.buttons), parent);
    box->setTextFormat(Qt::PlainText);
    // The texts tell the user which button to press by its Japanese name.
    for (MsgAnswer a : {MsgAnswer::Ok, MsgAnswer::Cancel, MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Retry,
                        MsgAnswer::Abort, MsgAnswer::Ignore})
        if (QAbstractButton* b = box->button(standardButton(a))) b->setText(buttonText(a));
    box->setDefaultButton(standardButton(r.defaultButton));
    return box;
}

bool installQtJapanese() {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    return QCoreApplication::installTranslator(t);
}

MsgAnswer QtMessages::answer(const MessageRequest& r) {
    QWidget* owner = owner_ ? owner_() : nullptr;
    std::unique_ptr<QMessageBox> box = messageBox(r, owner ? owner : parent_.data());
    const QPointer<QMessageBox> alive = box.get();
    if (busyHook_) busyHook_(+1);
    const int clicked = box->exec();
    if (busyHook_) busyHook_(-1);
    // A window that went while the box was up took its box with it.
    if (!alive) (void)box.release();
    switch (clicked) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: return escapeAnswer(r.buttons);
    }
}

}  // namespace kenmora::ui
