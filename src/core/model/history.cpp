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

}  // namespace

void RirekiYomikomi(ReadHistory& h, const std::filesystem::path& folder, Messages& msg) {
    clear(h);
    const auto path = historyFile(folder);
    const fileio::ReadResult file = fileio::readFile(path, fileio::kUserFileMaxBytes);
    if (file.status == fileio::ReadStatus::Missing) return;

    const auto lines = file.ok() ? splitLines(file.bytes) : std::vector<std::string_view>{};
    if (!file.ok() || lines.size() > std::size_t(kRirekiMax)) {
        msg.warn("読込履歴ファイルに不具合が生じています。\r\n\r\n今までの読込記録を、破棄します。", "注意");
        // Only a file is deleted: a folder or a FIFO in its place is not ours to remove.
        if (file.status != fileio::ReadStatus::NotRegular) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) h.YomikomiRireki[i] = cp932::toUtf8(lines[i]);
    h.YomikomiRirekiSu = int16_t(lines.size());
}

void RirekiKosin(ReadHistory& h, const std::string& path) {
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

bool RirekiKakikomi(const ReadHistory& h, const std::filesystem::path& folder) {
    const auto path = historyFile(folder);
    if (h.YomikomiRirekiSu <= 0) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return !ec;
    }
    std::string text;
    const int n = std::min<int>(h.YomikomiRirekiSu, kRirekiMax);
    for (int i = 0; i < n; ++i) {
        text += cp932::fromUtf8(h.YomikomiRireki[i]);
        text += "\r\n";
    }
    return fileio::saveFile(path, text);
}

}  // namespace kenmora
