// Messages and questions of the program as message boxes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "base/messages.h"

namespace kenmora::ui {

class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // Called with +1 before a box opens and -1 after it closed (the auto-save waits meanwhile).
    void setBusyHook(std::function<void(int)> hook) { busyHook_ = std::move(hook); }

    MsgAnswer show(const MessageRequest& request) override;

private:
    QPointer<QWidget> parent_;
    std::function<void(int)> busyHook_;
};

}  // namespace kenmora::ui
