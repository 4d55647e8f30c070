// The settings store over QSettings: the registry on Windows, a per-user file elsewhere.
// Application "Orvane"; sections "Settei", "Settei2" and "User" are groups; every value is a text.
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
    // Writes pending changes to permanent storage.
    void sync();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace kenmora::ui
