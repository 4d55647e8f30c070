// The settings store over QSettings: the registry on Windows, a per-user file elsewhere.
// Application "Orvane"; sections "Settei", "Settei2" and "User" are groups; every value is a text.
// A settings file is used only when a regular file of a settings file's size (or nothing) stands at
// its path: QSettings opens and replaces it by its own path, so a FIFO there would stop the
// start-up, a link to a device would be replaced and a file of 100 MB would keep the window blank
// for seconds. Otherwise the store keeps the values in memory for the session: on the defaults,
// or over what it read from a file it cannot write or does not wholly understand, which it then
// never writes (QSettings would write what it understood in place of the whole).
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "settings/settings_store.h"

namespace kenmora::ui {

class QSettingsStore final : public SettingsStore {
public:
    // The user's settings of the application "Orvane".
    QSettingsStore();
    // A settings file in INI form (for tests and portable use).
    explicit QSettingsStore(const QString& iniFile);

    std::optional<std::string> value(std::string_view section, std::string_view key) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view text) override;
    std::optional<RefusedSettingsFile> refusedFile() const override;
    // Writes pending changes to permanent storage; false when they could not be written.
    bool sync();
    // The settings file (empty where the settings are no file).
    const std::string& path() const { return path_; }

private:
    void open(const QString& file, QSettings::Format format);

    std::string path_;
    std::unique_ptr<QSettings> settings_;  // read from; written to unless readOnly_
    bool readOnly_ = false;
    MemorySettingsStore memory_;  // the session's values when the file is refused or only read
    std::optional<RefusedSettingsFile> refused_;
};

}  // namespace kenmora::ui
