#include "calc/kaju_preset.h"

#include <istream>
#include <sstream>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/vb.h"

namespace kenmora {

namespace {

// Free-format item reader. Works on CP932 bytes: no trail byte of a double-byte character is a
// comma, a quote, a blank or a line end, so the separators can be found byte by byte.
class Bunkai {
public:
    explicit Bunkai(std::vector<std::string>& out) : out_(out) {}

    bool full() const { return out_.size() >= kKajuPresetMaxItems; }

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
        if (state_ == State::Plain) {
            while (!item_.empty() && (item_.back() == ' ' || item_.back() == '\t')) item_.pop_back();
        }
        if (!full()) out_.push_back(cp932::toUtf8(item_));
        item_.clear();
        state_ = State::Start;
        afterComma_ = comma;
    }

    std::vector<std::string>& out_;
    State state_ = State::Start;
    std::string item_;
    bool skipLf_ = false;
    bool afterComma_ = false;
};

void bunkai(std::istream& in, std::vector<std::string>& out) {
    Bunkai b(out);
    std::istreambuf_iterator<char> it(in), eof;
    for (; it != eof && !b.full(); ++it) b.put(*it);
    if (!b.full()) b.end();
}

void missingMessage(Messages& msg) {
    msg.warn(std::string("アプリケーションのフォルダ内を、検索しましたが、\r\n\r\n\\") + kKajuPresetFileMei +
                 "　のファイルがありません。\r\n\r\n必ず、同ファイルを、アプリと同じフォルダに、入れて下さい。",
             "読込不能");
}

}  // namespace

double KajuPresetList::item(int i) const {
    if (i < 0 || std::size_t(i) >= items.size()) return 0;
    return vb::Val(items[std::size_t(i)]);
}

std::array<double, 7> KajuPresetList::preset(int syurui) const {
    std::array<double, 7> v{};
    const int b = 10 * syurui;
    for (int j = 0; j < 7; ++j) v[std::size_t(j)] = item(b + 1 + j);
    return v;
}

std::vector<std::string> KajuPresetBunkai(std::string_view cp932) {
    std::vector<std::string> out;
    std::istringstream in{std::string(cp932)};
    bunkai(in, out);
    return out;
}

KajuPresetList KajuPresetYomikomi(const std::filesystem::path& folder, Messages& msg) {
    KajuPresetList list;
    const std::filesystem::path file =
        folder / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(kKajuPresetFileMei)));
    // Only a regular file of a sensible size is read; a FIFO or device of that name is missing.
    const fileio::ReadResult bytes = fileio::readFile(file, kKajuPresetMaxBytes);
    if (!bytes.ok()) {
        missingMessage(msg);
        return list;
    }
    std::vector<std::string> items;
    std::istringstream in(bytes.bytes);
    bunkai(in, items);
    list.items = std::move(items);
    return list;
}

}  // namespace kenmora
