// Where the preferences are kept: texts by application, section and key. The program keeps them
// in the user's platform settings (front end); tests use the in-memory store.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kenmora {

inline constexpr const char* kSettingsApplication = "Orvane";
inline constexpr const char* kSectionSettei = "Settei";
inline constexpr const char* kSectionSettei2 = "Settei2";
inline constexpr const char* kSectionUser = "User";

// Why a settings file is not used as it should be. The first three and Uncreatable leave the
// file alone entirely (the session runs on the defaults); Unwritable and Malformed read it but
// never write it.
enum class SettingsFileRefusal {
    NotRegular,   // something else than a regular file stands in its place (a link to nothing too)
    TooLarge,     // far larger than any settings file (fileio::kUserFileMaxBytes)
    Unreadable,   // there, but it cannot be read
    Unwritable,   // read, but it (or its folder, where the new file is made) cannot be written
    Uncreatable,  // not there, and its folder cannot be made or take it (a plain file in its way)
    Malformed,    // read as far as it is understood; written over, the rest would be lost
};

// Whether the file is read at all.
inline bool settingsFileRead(SettingsFileRefusal why) {
    return why == SettingsFileRefusal::Unwritable || why == SettingsFileRefusal::Malformed;
}

struct RefusedSettingsFile {
    std::string path;
    SettingsFileRefusal why = SettingsFileRefusal::NotRegular;
};

// Whether the settings file at path may be read and written (nullopt: a regular file of at most
// the bound that this process can read and write, or nothing yet where it can be made). Looked at
// without opening it, so a FIFO there cannot block. Malformed is for the store to say.
std::optional<SettingsFileRefusal> settingsFileRefusal(const std::filesystem::path& path);

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, nullopt when the key is absent. Failures of the store read as absent.
    virtual std::optional<std::string> value(std::string_view section, std::string_view key) const = 0;
    // Creates or replaces the value. Failures of the store are ignored.
    virtual void setValue(std::string_view section, std::string_view key, std::string_view text) = 0;

    // The settings file the store would not read or write, and why (the user is told once, and the
    // session runs on defaults); nullopt when the store works as it should.
    virtual std::optional<RefusedSettingsFile> refusedFile() const { return std::nullopt; }

    // The stored text, or defaultText when the key is absent.
    std::string read(std::string_view section, std::string_view key, std::string_view defaultText) const {
        auto v = value(section, key);
        return v ? *v : std::string(defaultText);
    }
    void write(std::string_view section, std::string_view key, std::string_view text) {
        setValue(section, key, text);
    }
};

// What the user is told when the settings file is refused (title "注意").
std::string settingsFileRefusedMessage(const RefusedSettingsFile& f);
// What the user is told at the end of the session when the settings could not be written.
std::string settingsFileUnsavedMessage(const std::string& path);

class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> value(std::string_view section, std::string_view key) const override {
        auto it = values_.find({std::string(section), std::string(key)});
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void setValue(std::string_view section, std::string_view key, std::string_view text) override {
        values_[{std::string(section), std::string(key)}] = std::string(text);
    }
    std::size_t size() const { return values_.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace kenmora
