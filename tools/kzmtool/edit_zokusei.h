// The attribute editor in `kzmtool edit`: opened when the editor session asks for it, driven by
// name through its control table (`press NAME`, `set NAME TEXT`, `?show NAME`), ticked with the
// watch timer by `tick`, closed by its close box with `close zokuseihensyu`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "edit_sousa.h"
#include "editors/zokusei_session.h"

namespace kzmtool {

class ZokuseiScript final : public kenmora::ZokuseiHost {
public:
    ZokuseiScript(kenmora::EditorSession& s, kenmora::Messages& msg) : s_(s), msg_(msg) {}
    // The per-user data folder (the room-name list).
    std::string dataDir;
    // The editor session asked for the window.
    void open(int page);
    // A step on the editor's controls; Unknown when the window is not open or the name not its.
    SousaKekka step(const std::vector<std::string>& w, const std::string& rest, std::string& why);

    void calculator(bool open) override;

private:
    kenmora::EditorSession& s_;
    kenmora::Messages& msg_;
    kenmora::ZokuseiKioku kioku_;
    std::unique_ptr<kenmora::ZokuseiSession> z_;
};

}  // namespace kzmtool
