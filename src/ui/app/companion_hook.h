// The plan editor's companion windows by name: the attribute editor "zokuseihensyu", the board
// tool window "OffsetBord" and the small numeric dialog "zokuseihensyu1" (the origin move). A
// window this build does not have is not available: the commands that would open it stay
// disabled in the main window, so nothing is left locked waiting for it to close.
#pragma once

#include <functional>
#include <string_view>

namespace kenmora::ui {

struct CompanionHook {
    // Whether the window of that name exists (empty: none does).
    std::function<bool(std::string_view name)> available;
    // Opens it at a page; when it closes it calls the editor session's windowClosed(name).
    std::function<void(std::string_view name, int page)> open;

    bool has(std::string_view name) const { return available && available(name); }
};

}  // namespace kenmora::ui
