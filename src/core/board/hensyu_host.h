// What the Edit-menu commands of the plan editor need of the window beyond the beep, the
// message boxes and the redraw: the board's surface and view to measure axis names on, the input
// box of the axis coordinate edit, and the folders of the room-name list (the user's copy, the
// shipped one).
#pragma once

#include <optional>
#include <string>

namespace kenmora {

class Surface;
struct BoardView;

class HensyuHost {
public:
    virtual ~HensyuHost() = default;
    // The board's surface with the board's scale, and its view; null when there is no board.
    virtual Surface* bordSurface() { return nullptr; }
    virtual const BoardView* bordView() { return nullptr; }
    // An input box; nullopt for Cancel.
    virtual std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                                const std::string& deflt) {
        (void)title, (void)prompt, (void)deflt;
        return std::nullopt;
    }
    // The per-user data folder ("" when there is none).
    virtual std::string userDataDir() { return {}; }
    // The folder of the files the program ships ("" when there is none).
    virtual std::string resourceDir() { return {}; }
};

}  // namespace kenmora
