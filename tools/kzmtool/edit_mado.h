// The steps of `kzmtool edit` on the plan editor's companion windows, through their own control
// tables: the board tool window OffsetBord (pages 1..3) and the companion window zokuseihensyu1
// (origin move, calculator). A window opens when the session asks for it; its controls are named
// WINDOW.NAME, so that they never meet the main window's palettes of the same name:
//   set OffsetBord.Text1(0) 910      press OffsetBord.Option1(1)      ?show OffsetBord.Text1(0)
//   set zokuseihensyu1.Text1(2) 1000 press zokuseihensyu1.Command1(0) close zokuseihensyu1
// `keisan` opens the calculator (as the attribute editor's 数計算).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "edit_sousa.h"
#include "settings/settings_store.h"

namespace kenmora {
class OffsetBord;
class Zokuseihensyu1;
}  // namespace kenmora

namespace kzmtool {

class MadoScript {
public:
    MadoScript(kenmora::EditorSession& s, kenmora::Messages& msg);
    ~MadoScript();
    // The session's openWindow and closeWindow.
    void opened(std::string_view name, int page);
    void closed(std::string_view name);
    // Unknown when the step is not one of the windows'.
    SousaKekka step(const std::vector<std::string>& w, const std::string& rest, std::string& why);

private:
    kenmora::ControlTable* table(std::string_view window);

    kenmora::EditorSession& s_;
    kenmora::MemorySettingsStore store_;
    std::unique_ptr<kenmora::OffsetBord> offsetBord_;
    std::unique_ptr<kenmora::Zokuseihensyu1> zokusei1_;
};

}  // namespace kzmtool
