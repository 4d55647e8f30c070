#include "settings/settings_store.h"

#include <cstdint>
#include <system_error>

#include "base/file_io.h"

namespace kenmora {

std::optional<SettingsFileRefusal> settingsFileRefusal(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(path, ec);
    if (link.type() == fs::file_type::not_found) return std::nullopt;
    if (ec) return SettingsFileRefusal::NotRegular;
    // A link is followed; one to nothing would have the settings written elsewhere.
    const fs::file_status target = fs::status(path, ec);
    if (ec || target.type() != fs::file_type::regular) return SettingsFileRefusal::NotRegular;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return SettingsFileRefusal::NotRegular;
    if (size > fileio::kUserFileMaxBytes) return SettingsFileRefusal::TooLarge;
    return std::nullopt;
}

}  // namespace kenmora
