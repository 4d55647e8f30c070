#include "base/input_items.h"

#include "base/cp932.h"

namespace kenmora {

namespace {

// Works on CP932 bytes: no trail byte of a double-byte character is a comma, a quote, a blank or
// a line end, so the separators can be found byte by byte.
class Reader {
public:
    Reader(std::vector<std::string>& out, const InputItemsOptions& o) : out_(out), o_(o) {}

    bool full() const { return out_.size() >= o_.maxItems; }

    void put(char c) {
        if (skipLf_) {
            skipLf_ = false;
            if (c == '\n') return;
        }
        const bool eol = c == '\r' || c == '\n';
        if (c == '\r') skipLf_ = true;
        switch (state_) {
            case State::Start:
                if (c == ' ' || c == '\t') {
                    // blanks before an item
                } else if (c == '"') {
                    state_ = State::Quoted;
                } else if (c == ',' || eol) {
                    emit(c == ',');
                } else {
                    state_ = State::Plain;
                    item_ += c;
                }
                break;
            case State::Plain:
                if (c == ',' || eol) emit(c == ',');
                else item_ += c;
                break;
            case State::Quoted:
                if (c == '"') state_ = State::AfterQuote;
                else item_ += c;
                break;
            case State::AfterQuote:
                if (c == ',' || eol) emit(c == ',');
                break;
        }
    }

    void end() {
        // Blanks alone after a line end make no item; after a comma the item is there, empty.
        if (state_ != State::Start || afterComma_) emit(false);
    }

private:
    enum class State { Start, Plain, Quoted, AfterQuote };

    void emit(bool comma) {
        if (state_ == State::Plain && o_.trimTrailing) {
            while (!item_.empty() && (item_.back() == ' ' || item_.back() == '\t')) item_.pop_back();
        }
        if (!full()) out_.push_back(cp932::toUtf8(item_));
        item_.clear();
        state_ = State::Start;
        afterComma_ = comma;
    }

    std::vector<std::string>& out_;
    const InputItemsOptions& o_;
    State state_ = State::Start;
    std::string item_;
    bool skipLf_ = false;
    bool afterComma_ = false;
};

}  // namespace

std::vector<std::string> inputItems(std::string_view cp932, const InputItemsOptions& options) {
    std::vector<std::string> out;
    Reader r(out, options);
    for (std::size_t i = 0; i < cp932.size() && !r.full(); ++i) r.put(cp932[i]);
    if (!r.full()) r.end();
    return out;
}

}  // namespace kenmora
