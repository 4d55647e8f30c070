/*
 * Picks the list file for an element box, finds it in one of two folders, reads it as items or as
 * editor text, and writes the editor's text back. Both readers go through the same lookup and then
 * the same size-limited read, so a file that isn't there gives Missing and one that fails to read
 * gives Damaged. Writing goes to the user folder alone, which the lookup tries first, so a saved
 * copy hides the shipped one at the next read.
 */
#include "survey/yoso_list.h"

#include <system_error>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/input_items.h"
#include "base/messages.h"

namespace kenmora {

namespace fs = std::filesystem;

namespace {

// Names are UTF-8; going through u8string keeps the Japanese ones intact where the platform's
// narrow path encoding is another one.
fs::path u8(std::string_view name) { return fs::path(std::u8string(name.begin(), name.end())); }

// The file's bytes; nullopt when it is no regular file, too large or cannot be read to its end.
std::optional<std::string> readBytes(const fs::path& path) {
    fileio::ReadResult file = fileio::readFile(path, kYosoListMaxBytes);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace

fs::path ProgramFolders::find(std::string_view fileName) const {
    std::error_code ec;
    const fs::path own = user / u8(fileName);
    // With the error_code overload a failed query doesn't throw; it counts as not found and the
    // search goes on.
    if (fs::exists(own, ec)) return own;
    if (!resources.empty()) {
        const fs::path shipped = resources / u8(fileName);
        if (fs::exists(shipped, ec)) return shipped;
    }
    return own;
}

std::optional<std::string> yosoListFileMei(int box, int SindanHohoNO, int KohoNO) {
    const bool ippan = SindanHohoNO == 1;
    if (KohoNO != 3) {
        static const char* const files[3][2] = {{"新外壁要素在来２.txt", "新外壁要素在来１.txt"},
                                                {"新軸組要素在来２.txt", "新軸組要素在来１.txt"},
                                                {"新内壁要素在来２.txt", "新内壁要素在来１.txt"}};
        if (box < 0 || box > 2) return std::nullopt;
        // The row is the box, the column the method: box 1 with SindanHohoNO 1 and KohoNO 1 gives
        // "新軸組要素在来２.txt".
        return files[box][ippan ? 0 : 1];
    }
    if (box == 1) {
        if (ippan) return std::nullopt;
        return "新軸組要素枠組１.txt";
    }
    // Boxes 0 and 2 share one file here, so an edit made for one shows in the other.
    if (box != 0 && box != 2) return std::nullopt;
    return ippan ? "新内外壁要素枠組２.txt" : "新内外壁要素枠組１.txt";
}

void yosoListNaiMessage(Messages& msg, std::string_view fileName) {
    msg.warn("アプリケーションのフォルダ内を、検索しましたが、\r\n\r\n\\" + std::string(fileName) +
                 "　のファイルがありません。\r\n\r\n必ず、同ファイルを、アプリと同じフォルダに、入れて下さい。",
             "読込不能");
}

void yosoListKowaretaMessage(Messages& msg, std::string_view fileName) {
    const std::string f(fileName);
    msg.error("\\" + f + "　のファイルが、壊れている可能性があります。\r\n\r\n一旦フォルダから削除し、新しい　\\" + f +
                  "　を、入れて下さい。",
              "読込不能");
}

YosoListYomi yosoListYomikomi(const ProgramFolders& folders, std::string_view fileName, Messages& msg, bool silent) {
    YosoListYomi r;
    const fs::path path = folders.find(fileName);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        r.kekka = YosoListYomi::Kekka::Missing;
        if (!silent) yosoListNaiMessage(msg, fileName);
        return r;
    }
    const auto bytes = readBytes(path);
    if (!bytes) {
        r.kekka = YosoListYomi::Kekka::Damaged;
        yosoListKowaretaMessage(msg, fileName);
        return r;
    }
    r.entries = inputItems(*bytes);
    return r;
}

YosoListYomi yosoListText(const ProgramFolders& folders, std::string_view fileName) {
    YosoListYomi r;
    const fs::path path = folders.find(fileName);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        r.kekka = YosoListYomi::Kekka::Missing;
        return r;
    }
    const auto bytes = readBytes(path);
    if (!bytes) {
        r.kekka = YosoListYomi::Kekka::Damaged;
        return r;
    }
    // The lines as they are, whatever their line ends, joined by CR LF.
    std::string text = cp932::toUtf8(*bytes);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // A CR LF pair counts as one line end: "a\r\nb\nc" becomes "a\r\nb\r\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    // Takes off one line end only, the one yosoListKakikomi adds, so blank last lines survive:
    // "a\r\n\r\n" gives "a\r\n".
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0) out.resize(out.size() - 2);
    r.entries.push_back(std::move(out));
    return r;
}

bool kakikomiKousin(const fs::path& path, std::string_view bytes) {
    return fileio::saveFile(path, bytes, nullptr, fileio::LinkRule::Replace);
}

bool yosoListKakikomi(const ProgramFolders& folders, std::string_view fileName, std::string_view text) {
    std::error_code ec;
    // A failure here isn't reported by itself; the result returned is that of the save below.
    fs::create_directories(folders.user, ec);
    std::string withEnd(text);
    withEnd += "\r\n";
    return kakikomiKousin(folders.user / u8(fileName), cp932::fromUtf8(withEnd));
}

}  // namespace kenmora
