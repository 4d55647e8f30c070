// How the core shows a message or asks a question. The core never opens a window: the front end
// answers with a message box, tests with a scripted list of answers.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kenmora {

// The application title, shown by a message box without a title of its own.
inline constexpr const char* kAppTitle = "KenmoraⅢ";

// A text as a message or a caption shows it. A text read from a file may hold a NUL, which ends the
// text in a window's label, and the rest of the message with it: each NUL is shown as U+FFFD, the
// mark the program gives every byte of a file that is no character. Every message passes through
// it (Messages::show) and so does the main window's caption.
std::string shownText(std::string_view text);

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    std::string text;
    std::string title;  // empty: kAppTitle
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    // The button that Enter presses; for Yes/No questions that destroy something this is No.
    MsgAnswer defaultButton = MsgAnswer::Ok;

    std::string shownTitle() const { return title.empty() ? std::string(kAppTitle) : title; }
};

class Messages {
public:
    virtual ~Messages() = default;
    // The request with its text and title made shownText, answered by the front end.
    MsgAnswer show(const MessageRequest& request);

    // Shorthands for the common forms.
    void info(const std::string& text, const std::string& title = "情報");
    void warn(const std::string& text, const std::string& title = "注意");
    void error(const std::string& text, const std::string& title = "エラー");
    // Yes/No question with the question icon; returns true for Yes.
    bool ask(const std::string& text, const std::string& title = "確認",
             MsgAnswer defaultButton = MsgAnswer::No);
    // A failure that nothing else has reported (an exception the window caught): shown with the
    // step that failed and the reason, never passed over.
    void unexpected(const std::string& step, const std::string& reason);

protected:
    // What the front end answers to a request whose texts are fit to show.
    virtual MsgAnswer answer(const MessageRequest& request) = 0;
};

// Answers every request with its default button and records nothing.
class DefaultAnswers final : public Messages {
protected:
    MsgAnswer answer(const MessageRequest& request) override { return request.defaultButton; }
};

// For tests: records every request and answers from a script (the default button once the
// script is used up).
class ScriptedMessages final : public Messages {
public:
    ScriptedMessages() = default;
    explicit ScriptedMessages(std::initializer_list<MsgAnswer> answers) : answers_(answers) {}

    void push(MsgAnswer a) { answers_.push_back(a); }

    const std::vector<MessageRequest>& shown() const { return shown_; }
    std::size_t count() const { return shown_.size(); }
    const MessageRequest& last() const { return shown_.back(); }
    void clear() { shown_.clear(); }

protected:
    MsgAnswer answer(const MessageRequest& request) override;

private:
    std::deque<MsgAnswer> answers_;
    std::vector<MessageRequest> shown_;
};

}  // namespace kenmora
