// Messages and questions of the program as message boxes.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "base/messages.h"

namespace kenmora::ui {

// The text of a standard button as the program's messages name it (ＯＫ, キャンセル, はい, いいえ …).
QString buttonText(MsgAnswer a);

// The box of a request: icon, title, plain text, buttons with their Japanese texts, default
// button.
std::unique_ptr<QMessageBox> messageBox(const MessageRequest& request, QWidget* parent);

// Loads Qt's own Japanese translation (qtbase_ja), so that the standard dialogs Qt builds itself
// read in Japanese too. False when the translation is not installed.
bool installQtJapanese();

class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // The window a box stands over, asked at each box (the parent when it gives none): a question
    // belongs over the window the user works in, or the window manager raises the parent over it.
    void setOwner(std::function<QWidget*()> owner) { owner_ = std::move(owner); }
    // Called with +1 before a box opens and -1 after it closed (the auto-save waits meanwhile).
    void setBusyHook(std::function<void(int)> hook) { busyHook_ = std::move(hook); }

protected:
    MsgAnswer answer(const MessageRequest& request) override;

private:
    QPointer<QWidget> parent_;
    std::function<void(int)> busyHook_;
    std::function<QWidget*()> owner_;
};

}  // namespace kenmora::ui
