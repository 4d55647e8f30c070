/*
 * Runs script steps against two companion windows and answers Unknown for a step that is not
 * theirs, so that another handler can take it. The session's requests arrive through opened() and
 * closed(), which load or close a window; step() then reaches the controls of a showing window
 * through table(). Both windows work on one settings store. A control step on one of these windows
 * while it is not showing is an error.
 */
#include "edit_mado.h"

#include <cstdio>

#include "editors/genten_keisan.h"
#include "editors/offset_bord.h"

namespace kzmtool {

using namespace kenmora;

namespace {

// "\n" in a script text is CR LF.
std::string crlf(const std::string& s) {
    std::string o;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end, or before another letter, is copied as it stands. The
        // backslash has no escape of its own: two of them and an n give one backslash and a CR LF.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            o += "\r\n";
            ++i;
        } else {
            o += s[i];
        }
    }
    return o;
}

}  // namespace

MadoScript::MadoScript(EditorSession& s, Messages& msg)
    : s_(s), offsetBord_(std::make_unique<OffsetBord>(s, store_)), zokusei1_(std::make_unique<Zokuseihensyu1>(s, store_, msg)) {}

// Defined here because unique_ptr needs the complete window classes, which the header only
// declares.
MadoScript::~MadoScript() = default;

// Page 3 of zokuseihensyu1 is not loaded from here but by the `keisan` step.
void MadoScript::opened(std::string_view name, int page) {
    if (name == "OffsetBord" && page >= 1 && page <= 3) offsetBord_->load(page, 0, 0);
    if (name == "zokuseihensyu1" && page == 1) zokusei1_->load(1, 0, 0);
}

void MadoScript::closed(std::string_view name) {
    if (name == "OffsetBord" && offsetBord_->OffsetBordHyojiChu) offsetBord_->closing(offsetBord_->basyo.top, offsetBord_->basyo.left);
}

ControlTable* MadoScript::table(std::string_view window) {
    if (window == "OffsetBord" && offsetBord_->OffsetBordHyojiChu) return &offsetBord_->table();
    if (window == "zokuseihensyu1" && zokusei1_->Zokusei1HyojiChu) return &zokusei1_->table();
    return nullptr;
}

SousaKekka MadoScript::step(const std::vector<std::string>& w, const std::string& rest, std::string& why) {
    const std::string& c = w[0];
    if (c == "keisan" && w.size() == 1) {
        zokusei1_->load(3, 0, 0);
        return SousaKekka::Ok;
    }
    // OffsetBord falls through to Unknown when it is not showing, while zokuseihensyu1 in the same
    // state is an error.
    if (c == "close" && w.size() == 2 && (w[1] == "OffsetBord" || w[1] == "zokuseihensyu1")) {
        if (w[1] == "OffsetBord" && offsetBord_->OffsetBordHyojiChu) {
            offsetBord_->closing(offsetBord_->basyo.top, offsetBord_->basyo.left);
            return SousaKekka::Ok;
        }
        if (w[1] == "zokuseihensyu1") {
            if (!zokusei1_->Zokusei1HyojiChu) {
                why = "window not open";
                return SousaKekka::Error;
            }
            zokusei1_->closing(zokusei1_->basyo.top, zokusei1_->basyo.left);
            return SousaKekka::Ok;
        }
        return SousaKekka::Unknown;  // the session's own closing
    }
    if ((c != "set" && c != "press" && c != "?show") || w.size() < 2) return SousaKekka::Unknown;
    const auto dot = w[1].find('.');
    if (dot == std::string::npos) return SousaKekka::Unknown;
    const std::string window = w[1].substr(0, dot), name = w[1].substr(dot + 1);
    if (window != "OffsetBord" && window != "zokuseihensyu1") return SousaKekka::Unknown;
    ControlTable* t = table(window);
    if (!t) {
        why = "window not open";
        return SousaKekka::Error;
    }
    if (!t->contains(name)) {
        why = "unknown control";
        return SousaKekka::Error;
    }
    ControlTable::Result r = ControlTable::Result::Done;
    if (c == "?show") {
        showTable(t->at(name));
        return SousaKekka::Ok;
    }
    if (c == "press") {
        r = t->click(name);
    } else {
        // The value is cut from `rest`, not joined from `w`, so that spaces inside it survive;
        // those between the name and the value are dropped.
        const auto pos = rest.find(w[1]);
        std::string text = pos == std::string::npos ? "" : rest.substr(pos + w[1].size());
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        r = t->setText(name, crlf(text));
        if (r == ControlTable::Result::Done) r = t->commit(name);
    }
    // A disabled or refusing control is an outcome the script prints, not a failed step.
    if (r == ControlTable::Result::Disabled) std::printf("disabled %s\n", w[1].c_str());
    if (r == ControlTable::Result::Refused) std::printf("refused %s\n", w[1].c_str());
    return SousaKekka::Ok;
}

}  // namespace kzmtool
