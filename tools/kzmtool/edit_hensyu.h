// The steps of `kzmtool edit` for the Edit and File menus' commands around the drawing: the
// origin move dialog, the checks of one caller, the typed displacement, the input box answers,
// the Shift lock click, the room-name list, and the queries of the axis table and the moves.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board/editor_session.h"

namespace kzmtool {

struct HensyuScript {
    kenmora::Project& p;
    kenmora::SetteiData& settei;
    kenmora::EditorSession& s;
    kenmora::Messages& msg;
    kenmora::HensyuHost& host;
    std::deque<std::optional<std::string>>& inputs;  // answers of the input box; nullopt Cancel
};

enum class StepKekka { Unknown, Ok, Error };

// w: the step's words; rest: the text after the first word, unchanged.
StepKekka hensyuStep(HensyuScript& h, const std::vector<std::string>& w, const std::string& rest, std::string& why);

}  // namespace kzmtool
