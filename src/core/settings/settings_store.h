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

// Why a settings file is neither read nor written: something else than a regular file stands in
// its place (a link to nothing too), or a file far larger than any settings file
// (fileio::kUserFileMaxBytes).
enum class SettingsFileRefusal { NotRegular, TooLarge };

struct RefusedSettingsFile {
    std::string path;
    SettingsFileRefusal why = SettingsFileRefusal::NotRegular;
};

// Whether the settings file at path may be used (nullopt: a regular file of at most the bound, or
// nothing yet). Looked at without opening it, so a FIFO there cannot block.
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
inline std::string settingsFileRefusedMessage(const RefusedSettingsFile& f) {
    return "環境設定のファイル\r\n\r\n" + f.path + "\r\n\r\n" +
           (f.why == SettingsFileRefusal::TooLarge ? "が大きすぎるため" : "が通常のファイルではないため") +
           "、読み込みも書き込みもしません。\r\n\r\n"
           "標準の設定で起動します。今回変更した設定は、保存されません。";
}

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
