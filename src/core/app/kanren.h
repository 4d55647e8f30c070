// The association of ".kzm" with the program (the settings dialog's 実行): after two questions, a
// desktop entry that opens a data file with the running program and a MIME type for "*.kzm", both
// for the current user, then the desktop's caches are told.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kenmora {

class Messages;

inline constexpr const char* kDesktopFileName = "Orvane.desktop";
inline constexpr const char* kMimeFileName = "Orvane-kzm.xml";
inline constexpr const char* kKzmMimeType = "application/x-kzm";

struct KanrenEnv {
    // The user's data folder ($XDG_DATA_HOME, else ~/.local/share).
    std::filesystem::path dataHome;
    // The absolute path of the running program.
    std::string programPath;
    // Runs a cache tool on a folder ("update-mime-database", "update-desktop-database") when it
    // is installed; unset: none is run.
    std::function<void(const std::string& tool, const std::filesystem::path& folder)> runTool;
};

// The program's path as one argument of a desktop entry's Exec line: in double quotes, with
// '"', '`', '$' and '\' escaped, then the entry's own escaping of '\' and '%'. nullopt for a path
// a desktop entry cannot hold (a line break or another control character).
std::optional<std::string> execArgument(const std::string& programPath);
// The whole desktop entry and MIME package texts.
std::string desktopEntryText(const std::string& execArg);
std::string mimePackageText();

// The command: asks twice, writes both files (each through a temporary file renamed into place),
// runs the cache tools and reports. True when the association was written (the button is then
// disabled); false when the user said No or a file could not be written (the message names it).
bool KanrenZuke(Messages& msg, const KanrenEnv& env);

}  // namespace kenmora
