// The plan editor's companion windows on Qt: the board tool window OffsetBord (pages 1..3) and
// the companion window zokuseihensyu1 (origin move, count calculator). Both are TableWindows over
// the core tables (editors/offset_bord.h, editors/genten_keisan.h) bound by the one binder, and
// open through SecondaryWindows. The board tool window leaves the plan board enabled (its tools
// need the board's clicks; pages 2 and 3 also the snap palette); the origin move locks the board
// too, except while the new origin is picked on it.
//
// The editor host plugs in with two lines:
//   openWindow(name, page):  if (companions.open(name, page)) return;  … other windows …
//   closeWindow(name):       companions.close(name);
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace kenmora {
class EditorSession;
class Messages;
class OffsetBord;
class SettingsStore;
class Zokuseihensyu1;
}  // namespace kenmora

namespace kenmora::ui {

class LockTarget;
class SecondaryWindows;
class TableWindow;

class CompanionWindows : public QObject {
    Q_OBJECT
public:
    // mainWindow: the window the companions open beside and lock (its LockTarget side is `lock`).
    CompanionWindows(SecondaryWindows& windows, LockTarget& lock, QWidget* mainWindow, EditorSession& session,
                     SettingsStore& store, Messages& messages, QObject* parent = nullptr);
    ~CompanionWindows() override;

    // The session's openWindow: "OffsetBord" pages 1..3, "zokuseihensyu1" page 1 (origin move).
    // False for any other window.
    bool open(std::string_view name, int page);
    // The session's closeWindow: the window goes (its closing runs once).
    void close(std::string_view name);
    // The attribute editor's 数計算: the calculator opens beside the editor, or closes when open.
    void toggleKeisan(QWidget* editor);

    QWidget* offsetBordWindow() const;
    QWidget* zokusei1Window() const;
    OffsetBord& offsetBord() { return *offsetBord_; }
    Zokuseihensyu1& zokusei1() { return *zokusei1_; }

    // After a companion window closed (the editor's palettes and tool changed): the host mirrors them.
    std::function<void()> closed;

private:
    void openZokusei1(int mode, QWidget* editor);
    void pickLock(bool on);

    SecondaryWindows& windows_;
    LockTarget& lock_;
    QPointer<QWidget> main_;
    std::shared_ptr<OffsetBord> offsetBord_;
    std::shared_ptr<Zokuseihensyu1> zokusei1_;
    QPointer<TableWindow> offsetBordWindow_;
    QPointer<TableWindow> zokusei1Window_;
    bool pickLocked_ = false;
};

}  // namespace kenmora::ui
