#include "settings/settings_store.h"

#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "base/file_io.h"

namespace kenmora {

namespace {

namespace fs = std::filesystem;

// By this process's effective user, as it opens files (so a test run by root can take a user's
// part).
bool mayAccess(const fs::path& p, int mode) { return ::faccessat(AT_FDCWD, p.c_str(), mode, AT_EACCESS) == 0; }

// Whether a new file can be made in the folder: the folder, or the nearest of its parents that is
// there, is a folder this process may write in.
bool folderTakesFile(fs::path folder) {
    if (folder.empty()) folder = ".";
    for (;;) {
        std::error_code ec;
        const fs::file_status st = fs::status(folder, ec);
        if (st.type() != fs::file_type::not_found) return st.type() == fs::file_type::directory && mayAccess(folder, W_OK | X_OK);
        const fs::path up = folder.parent_path();
        if (up.empty() || up == folder) return false;
        folder = up;
    }
}

}  // namespace

std::optional<SettingsFileRefusal> settingsFileRefusal(const fs::path& path) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(path, ec);
    if (link.type() == fs::file_type::not_found)
        return folderTakesFile(path.parent_path()) ? std::nullopt : std::optional(SettingsFileRefusal::Uncreatable);
    if (ec) return SettingsFileRefusal::NotRegular;
    // A link is read through; one to nothing (or to no regular file) is no settings file.
    const fs::file_status target = fs::status(path, ec);
    if (ec || target.type() != fs::file_type::regular) return SettingsFileRefusal::NotRegular;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return SettingsFileRefusal::NotRegular;
    if (size > fileio::kUserFileMaxBytes) return SettingsFileRefusal::TooLarge;
    if (!mayAccess(path, R_OK)) return SettingsFileRefusal::Unreadable;
    // The settings are written into a new file in the folder, renamed over the file or over the
    // link in its place (the file the link leads to is left as it is). A file nobody may write is
    // kept from changes whoever the user is, as the durable save keeps it.
    if (!fs::is_symlink(link) &&
        (!mayAccess(path, W_OK) ||
         (target.permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
             fs::perms::none))
        return SettingsFileRefusal::Unwritable;
    if (!folderTakesFile(path.parent_path())) return SettingsFileRefusal::Unwritable;
    return std::nullopt;
}

std::string settingsFileRefusedMessage(const RefusedSettingsFile& f) {
    using R = SettingsFileRefusal;
    const char* why = "";
    switch (f.why) {
    case R::NotRegular: why = "が通常のファイルではないため"; break;
    case R::TooLarge: why = "が大きすぎるため"; break;
    case R::Unreadable: why = "を読み込めないため"; break;
    case R::Unwritable: why = "に書き込めないため"; break;
    case R::Uncreatable: why = "を作成できないため"; break;
    case R::Malformed: why = "に読み取れない内容があるため"; break;
    }
    const bool read = settingsFileRead(f.why);
    return "環境設定のファイル\r\n\r\n" + f.path + "\r\n\r\n" + why + "、" +
           (read || f.why == R::Uncreatable ? "書き込みはしません。" : "読み込みも書き込みもしません。") + "\r\n\r\n" +
           (read ? "" : "標準の設定で起動します。") + "今回変更した設定は、保存されません。";
}

std::string settingsFileUnsavedMessage(const std::string& path) {
    return "環境設定のファイル\r\n\r\n" + path + "\r\n\r\nに書き込めなかったため、今回変更した設定は、保存されていません。";
}

}  // namespace kenmora
