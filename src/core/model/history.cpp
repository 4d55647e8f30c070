#include "model/history.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/messages.h"

namespace kenmora {
namespace {

std::filesystem::path historyFile(const std::filesystem::path& folder) {
    return folder / std::filesystem::path(reinterpret_cast<const char8_t*>(kRirekiFileName));
}

void clear(ReadHistory& h) {
    for (auto& s : h.YomikomiRireki) s.clear();
    h.YomikomiRirekiSu = 0;
}

// Lines of a text file: ended by CR LF, or by a lone CR or LF; a last line without an end
// counts too.
std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\r' && s[i] != '\n') continue;
        lines.push_back(s.substr(start, i - start));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < s.size()) lines.push_back(s.substr(start));
    return lines;
}

// The UTF-8 signature that begins a line holding a path's own bytes: EF BB BF is no CP932 text.
constexpr std::string_view kJikoKeisiki = "\xEF\xBB\xBF";
constexpr std::string_view kFuseiMoji = "\xEF\xBF\xBD";  // U+FFFD, which no CP932 text gives

// The file's entry is gone, or was never the history's (a folder, a FIFO in its place): removed
// only when it is a file or a link.
bool sakujo(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_type t = fs::symlink_status(path, ec).type();
    if (t == fs::file_type::not_found) return true;
    if (ec || (t != fs::file_type::regular && t != fs::file_type::symlink)) return false;
    return fs::remove(path, ec) && !ec;
}

}  // namespace

std::vector<std::string> ReadHistory::entries() const {
    const int n = std::clamp<int>(YomikomiRirekiSu, 0, kRirekiMax);
    return {YomikomiRireki.begin(), YomikomiRireki.begin() + n};
}

std::string rirekiGyo(std::string_view path) {
    if (path.find_first_of("\r\n") == std::string_view::npos) {
        std::string line = cp932::fromUtf8(path);
        if (cp932::toUtf8(line) == path) return line;
    }
    std::string line(kJikoKeisiki);
    for (const char c : path) {
        if (c == '%') line += "%25";
        else if (c == '\r') line += "%0D";
        else if (c == '\n') line += "%0A";
        else line += c;
    }
    return line;
}

std::string rirekiPath(std::string_view line) {
    if (line.substr(0, kJikoKeisiki.size()) == kJikoKeisiki) {
        line.remove_prefix(kJikoKeisiki.size());
        std::string path;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::string_view esc = line.substr(i, 3);
            if (esc == "%25" || esc == "%0D" || esc == "%0A") {
                path += esc == "%25" ? '%' : esc == "%0D" ? '\r' : '\n';
                i += 2;
            } else {
                path += line[i];
            }
        }
        return path;
    }
    std::string path = cp932::toUtf8(line);
    // Bytes that are no CP932 text are a name of the file system as it stands.
    if (path.find(kFuseiMoji) != std::string::npos) return std::string(line);
    return path;
}

void RirekiYomikomi(ReadHistory& h, const std::filesystem::path& folder, Messages& msg) {
    clear(h);
    const auto path = historyFile(folder);
    const fileio::ReadResult file = fileio::readFile(path, fileio::kUserFileMaxBytes);
    // Whatever happens below, the file holds nothing of this history but what is read.
    h.fileEntries.emplace();
    if (file.status == fileio::ReadStatus::Missing) return;

    const auto lines = file.ok() ? splitLines(file.bytes) : std::vector<std::string_view>{};
    if (!file.ok() || lines.size() > std::size_t(kRirekiMax)) {
        msg.warn("読込履歴ファイルに不具合が生じています。\r\n\r\n今までの読込記録を、破棄します。", "注意");
        // Only a file is deleted: a folder or a FIFO in its place is not ours to remove.
        if (file.status != fileio::ReadStatus::NotRegular) sakujo(path);
        return;
    }
    std::vector<std::string> held;
    int n = 0;
    for (const std::string_view line : lines) {
        std::string path = rirekiPath(line);
        held.push_back(path);
        // A name with a NUL is no file name: the text would name one file while opening reads
        // another.
        if (path.find('\0') != std::string::npos) continue;
        h.YomikomiRireki[std::size_t(n++)] = std::move(path);
    }
    h.YomikomiRirekiSu = int16_t(n);
    // What the file holds, the dropped lines too: the shut-down rewrites a file that held one.
    h.fileEntries = std::move(held);
}

void RirekiKosin(ReadHistory& h, const std::string& path) {
    // No file has such a name, and the reader would drop its line.
    if (path.find('\0') != std::string::npos) return;
    if (h.YomikomiRirekiSu <= 0) {
        h.YomikomiRireki[0] = path;
        h.YomikomiRirekiSu = 1;
        return;
    }
    std::array<std::string, kRirekiMax> kept;
    int k = 0;
    const int n = std::min<int>(h.YomikomiRirekiSu, kRirekiMax);
    for (int i = 0; i < n && k < kRirekiMax - 1; ++i) {
        std::string& e = h.YomikomiRireki[i];
        if (!e.empty() && e != path) kept[1 + k++] = std::move(e);
    }
    kept[0] = path;
    h.YomikomiRireki = std::move(kept);
    h.YomikomiRirekiSu = int16_t(1 + k);
}

bool RirekiKakikomi(ReadHistory& h, const std::filesystem::path& folder) {
    std::vector<std::string> now = h.entries();
    if (h.fileEntries && *h.fileEntries == now) return true;
    const auto path = historyFile(folder);
    if (now.empty()) {
        if (!sakujo(path)) return false;
    } else {
        std::string text;
        for (const std::string& e : now) {
            text += rirekiGyo(e);
            text += "\r\n";
        }
        // Never a file the next start-up would refuse to read: the old one stays.
        if (text.size() > fileio::kUserFileMaxBytes) return false;
        if (!fileio::saveFile(path, text, nullptr, fileio::LinkRule::Replace)) return false;
    }
    h.fileEntries = std::move(now);
    return true;
}

std::string rirekiKakikomiFukaMessage(const std::filesystem::path& folder) {
    const std::u8string file = historyFile(folder).u8string();
    return "読込履歴ファイル\r\n\r\n" + std::string(file.begin(), file.end()) +
           "\r\n\r\nに書き込めなかったため、今回の読込記録は、保存されていません。";
}

void RirekiZenSakujo(ReadHistory& h, const std::filesystem::path& folder) {
    h = ReadHistory{};
    h.fileEntries.emplace();
    if (!sakujo(historyFile(folder))) h.fileEntries.reset();
}

}  // namespace kenmora
