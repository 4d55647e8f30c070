/*
 * Drives the attribute editor by name through its control table for as long as its session is
 * open. open() builds and loads a new session over the editor session; step() then serves ticks,
 * closing, presses, typed values and queries. It gives Unknown when the window is closed or the
 * name is not the editor's, which leaves the step to others.
 */
#include "edit_zokusei.h"

#include <cstdio>

#include "board/editor_session.h"

namespace kzmtool {

using namespace kenmora;

void ZokuseiScript::open(int page) {
    (void)page;
    // With no data folder the resources path stays empty too; appending to an empty path would
    // give a relative "resources" in the working directory.
    ProgramFolders folders{dataDir, dataDir.empty() ? std::filesystem::path() : std::filesystem::path(dataDir) / "resources"};
    // Each opening replaces the former session, but kioku_ belongs to this object and is handed to
    // the next one.
    z_ = std::make_unique<ZokuseiSession>(s_, kioku_, msg_, folders, this);
    z_->load();
}

void ZokuseiScript::calculator(bool open) {
    // Only reports the request; the calculator itself is loaded by the `keisan` step.
    if (open) std::printf("window zokuseihensyu1 3\n");
}

SousaKekka ZokuseiScript::step(const std::vector<std::string>& w, const std::string& rest, std::string& why) {
    (void)why;
    // z_ outlives the closing of the window, so the pointer alone does not tell whether it is
    // open.
    if (!z_ || !z_->isOpen()) return SousaKekka::Unknown;
    ControlTable& t = z_->t;
    const std::string& c = w[0];
    auto result = [&](ControlTable::Result r) {
        if (r == ControlTable::Result::Disabled) std::printf("disabled %s\n", w[1].c_str());
        if (r == ControlTable::Result::Refused) std::printf("refused %s\n", w[1].c_str());
        return SousaKekka::Ok;
    };
    if (c == "tick" && w.size() == 1) {
        // The editor's follow timer, then the main window's watch timer.
        z_->tick();
        s_.tick();
        return SousaKekka::Ok;
    }
    if (c == "close" && w.size() == 2 && w[1] == "zokuseihensyu") {
        z_->closing();
        return SousaKekka::Ok;
    }
    if (w.size() < 2) return SousaKekka::Unknown;
    // "zokuseihensyu.NAME" always names the editor's control; a plain name does when the main
    // window's controls that the session keeps have none of that name (Option2(8), Timer1 …).
    static constexpr std::string_view kForm = "zokuseihensyu.";
    // The dot is part of the prefix, so "zokuseihensyu1.Text1(2)" does not count as qualified.
    const bool qualified = w[1].rfind(kForm, 0) == 0;
    const std::string name = qualified ? w[1].substr(kForm.size()) : w[1];
    if (!t.contains(name) || (!qualified && s_.controls.find(name))) return SousaKekka::Unknown;
    if (c == "press" && w.size() == 2) return result(t.click(name));
    if (c == "set") {
        const auto pos = rest.find(w[1]);
        std::string text = pos == std::string::npos ? "" : rest.substr(pos + w[1].size());
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        // One pair of quotes is taken off after the leading spaces, so a quoted value can itself
        // begin with spaces, and "" sets an empty text.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        ControlTable::Result r = t.setText(name, text);
        // Committed only when the text was taken, as if the user had left the box.
        if (r == ControlTable::Result::Done) r = t.commit(name);
        return result(r);
    }
    if (c == "?show" && w.size() == 2) {
        showTable(t.at(name));
        return SousaKekka::Ok;
    }
    return SousaKekka::Unknown;
}

}  // namespace kzmtool
