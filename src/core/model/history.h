// The read history: the data files most recently read or saved under a new name, newest first,
// kept from run to run in "読込履歴.DAT" (CP932 text, one full path per line, CR LF) in the
// per-user data folder. A path CP932 cannot hold (a name with "é" or "한", or bytes that are no
// text) is kept on a line of its own form: the UTF-8 signature EF BB BF, then the path's own bytes
// with "%", CR and LF written as "%25", "%0D" and "%0A". No CP932 text begins with those bytes, so
// every line reads back as the path it was written for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kenmora {

class Messages;

inline constexpr int kRirekiMax = 20;
inline constexpr const char* kRirekiFileName = "読込履歴.DAT";

struct ReadHistory {
    // Full paths, index 0 the newest; slots from YomikomiRirekiSu on are empty.
    std::array<std::string, kRirekiMax> YomikomiRireki;
    int16_t YomikomiRirekiSu = 0;

    // The entries the history file holds as far as this run knows (read at start-up, written or
    // deleted since); nullopt when not known. The shut-down rewrite leaves the file alone while the
    // entries are these.
    std::optional<std::vector<std::string>> fileEntries;

    // The menu 読込履歴 is enabled exactly while the history holds an entry.
    bool menuEnabled() const { return YomikomiRirekiSu > 0; }
    // Entries 0 .. count - 1.
    std::vector<std::string> entries() const;
};

// The line of the history file that stands for a path (without its line end), and the path a line
// stands for: rirekiPath(rirekiGyo(p)) == p for every path. A line of no special form that is no
// CP932 text stands for its own bytes.
std::string rirekiGyo(std::string_view path);
std::string rirekiPath(std::string_view line);

// Start-up read of folder/"読込履歴.DAT". Every line (blank lines too) becomes one entry in file
// order, but a line naming a path with a NUL, which is dropped. A file that cannot be read, is larger than fileio::kUserFileMaxBytes or holds more than 20 lines
// is broken: the notice is shown, the file deleted and the history left empty. Anything else of
// that name (a folder, a FIFO, a device) is never read: the notice is shown and it is left alone.
// No file gives an empty history.
void RirekiYomikomi(ReadHistory& h, const std::filesystem::path& folder, Messages& msg);

// Puts path at the front. Empty entries and the same path (exact text, case counts) are
// dropped; at most 20 entries remain. A path with a NUL is no file's and changes nothing.
void RirekiKosin(ReadHistory& h, const std::string& path);

// Shut-down rewrite of folder/"読込履歴.DAT": the entries one per line, or no file at all while
// the history is empty; nothing is done while the file holds the entries already (a history only
// looked at is never rewritten). Written by the durable save (base/file_io.h), so a failure leaves
// the previous file as it was; a link in the file's place is replaced by the file, never written
// through, and only a file or a link is removed. A history whose file would be larger than the
// start-up reads (fileio::kUserFileMaxBytes) is not written. Returns false when the file could not
// be written or removed; rirekiKakikomiFukaMessage is what the user is told then.
bool RirekiKakikomi(ReadHistory& h, const std::filesystem::path& folder);
// "読込履歴ファイル", the file, and that this session's reads are not kept (title "注意").
std::string rirekiKakikomiFukaMessage(const std::filesystem::path& folder);

// Empties the history and deletes its file (a file or a link in its place; anything else there is
// not the history's to remove).
void RirekiZenSakujo(ReadHistory& h, const std::filesystem::path& folder);

}  // namespace kenmora
