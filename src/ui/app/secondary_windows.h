// The secondary windows of the main window. They are not modal, but while one is open the main
// window's menus, palettes, toolbar and plan board are disabled; its closing enables them again.
// Every secondary window opens through SecondaryWindows::open, which takes that lock, keeps the
// window's shown-flag and lifts the lock when the window closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kenmora::ui {

// In the order in which the shut-down closes them.
enum class SecondaryWindow {
    Zokusei,      // attribute editor zokuseihensyu
    Zokusei1,     // its companion zokuseihensyu1
    KeisanKekka,  // results window keisan_kekka
    FileSosa,     // file-operations dialog yomikomi
    Kankyo,       // settings dialog kankyo
    Version,      // about box version1
    Insatu,       // print dialog insatu
    OffsetBord,   // board tool window
    Sekeisya,     // designer register
    SetugoKekka,  // joint window
    Sankozu,      // reference window SankozuSansyo (reference views, report sheet, damper count)
    KTmessege,    // explanation window
};
inline constexpr int kSecondaryWindowCount = 12;

// What the lock covers besides the menus, palettes, toolbar and board.
struct LockOptions {
    bool hideStatusBar = false;
    bool keepPrintMenu = false;  // 印　刷 keeps its state
    bool surveyTab = false;      // the survey tab is disabled too
    bool printMenuStaysOff = false;  // the closing leaves 印　刷 disabled
    bool printMenuBack = false;      // the closing enables 印　刷
    bool wholeWindow = false;        // the main window as a whole is disabled instead
    // The main window's panels (widget names) the lock disables instead of Frame1, Frame2, Frame3
    // and main_bord.
    std::optional<std::vector<std::string>> panels;
    // A tool window beside the board: nothing is locked and it is not brought back to the front.
    bool nothing = false;
    // Run once the window has closed and the lock is lifted (the owner of a window that does not
    // delete itself lets it go there).
    std::function<void()> afterClose;
};

// The main window side of the lock.
class LockTarget {
public:
    virtual ~LockTarget() = default;
    virtual void lockMainWindow(const LockOptions& o) = 0;
    virtual void unlockMainWindow(const LockOptions& o) = 0;
};

class SecondaryWindows : public QObject {
    Q_OBJECT
public:
    explicit SecondaryWindows(LockTarget& target, QObject* parent = nullptr);

    // Locks the main window and shows w as the secondary window of that kind, inside the work area
    // of its screen (fitOnScreen, ui/app/window_fit.h); the lock is lifted
    // when w is closed, hidden or destroyed. While that kind is open its window comes forward,
    // and another w that deletes itself on closing is deleted unshown.
    void open(SecondaryWindow kind, QWidget* w, LockOptions options = {});
    // The shown-flag.
    bool isOpen(SecondaryWindow kind) const;
    bool anyOpen() const;
    // The first open window (brought back to the front when the main window is activated).
    QWidget* frontWindow() const;
    // Closes every open window in the shut-down's order; each runs its own closing.
    void closeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QPointer<QWidget> window;
        LockOptions options;
        bool open = false;
        QMetaObject::Connection destroyedConnection;
    };
    void closed(int index);

    LockTarget& target_;
    std::array<Slot, kSecondaryWindowCount> slots_;
};

}  // namespace kenmora::ui
