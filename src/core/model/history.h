// The read history: the data files most recently read or saved under a new name, newest first,
// kept from run to run in "読込履歴.DAT" (CP932 text, one full path per line, CR LF) in the
// per-user data folder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kenmora {

class Messages;

inline constexpr int kRirekiMax = 20;
inline constexpr const char* kRirekiFileName = "読込履歴.DAT";

struct ReadHistory {
    // Full paths, index 0 the newest; slots from YomikomiRirekiSu on are empty.
    std::array<std::string, kRirekiMax> YomikomiRireki;
    int16_t YomikomiRirekiSu = 0;

    // The menu 読込履歴 is enabled exactly while the history holds an entry.
    bool menuEnabled() const { return YomikomiRirekiSu > 0; }
};

// Start-up read of folder/"読込履歴.DAT". Every line (blank lines too) becomes one entry in file
// order. A file that cannot be read, is larger than fileio::kUserFileMaxBytes or holds more than 20 lines
// is broken: the notice is shown, the file deleted and the history left empty. Anything else of
// that name (a folder, a FIFO, a device) is never read: the notice is shown and it is left alone.
// No file gives an empty history.
void RirekiYomikomi(ReadHistory& h, const std::filesystem::path& folder, Messages& msg);

// Puts path at the front. Empty entries and the same path (exact text, case counts) are
// dropped; at most 20 entries remain.
void RirekiKosin(ReadHistory& h, const std::string& path);

// Shut-down rewrite of folder/"読込履歴.DAT": the entries one per line, or no file at all while
// the history is empty. Written by the durable save (base/file_io.h), so a failure leaves the
// previous file as it was. Returns false when the file could not be written
// or removed.
bool RirekiKakikomi(const ReadHistory& h, const std::filesystem::path& folder);

}  // namespace kenmora
