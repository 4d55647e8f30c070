/*
 * Turns each shorthand into a request for show, which replaces NULs and then calls the virtual
 * answer of the concrete class; the scripted class records what it gets and replays its queue.
 */
#include "base/messages.h"

namespace kenmora {

std::string shownText(std::string_view text) {
    std::string out;
    // A lower bound only: a NUL grows from one byte to three.
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') out += "\xEF\xBF\xBD";  // U+FFFD
        else out += c;
    }
    return out;
}

MsgAnswer Messages::show(const MessageRequest& request) {
    // Without a NUL in either text the caller's request goes on uncopied.
    if (request.text.find('\0') == std::string::npos && request.title.find('\0') == std::string::npos)
        return answer(request);
    MessageRequest shown = request;
    shown.text = shownText(request.text);
    shown.title = shownText(request.title);
    return answer(shown);
}

void Messages::info(const std::string& text, const std::string& title) {
    show({text, title, MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
}

void Messages::warn(const std::string& text, const std::string& title) {
    show({text, title, MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok});
}

void Messages::error(const std::string& text, const std::string& title) {
    show({text, title, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
}

// An answer other than Yes, Cancel included, gives false.
bool Messages::ask(const std::string& text, const std::string& title, MsgAnswer defaultButton) {
    return show({text, title, MsgIcon::Question, MsgButtons::YesNo, defaultButton}) == MsgAnswer::Yes;
}

void Messages::unexpected(const std::string& step, const std::string& reason) {
    error(step + "で、エラーが発生しました。\r\n\r\n" + reason, "エラー");
}

// Answers are used up in order: with only Yes queued, two asks defaulting to No return true, then
// false.
MsgAnswer ScriptedMessages::answer(const MessageRequest& request) {
    shown_.push_back(request);
    if (answers_.empty()) return request.defaultButton;
    MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

}  // namespace kenmora
