#include "ui/app/qt_messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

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
    auto box = std::make_unique<QMessageBox>(icon(r.icon), QString::fromStdString(r.shownTitle()), text,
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
