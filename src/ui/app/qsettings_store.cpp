#include "ui/app/qsettings_store.h"

namespace kenmora::ui {
namespace {

QString keyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromLatin1(kSettingsApplication),
                                            QString::fromLatin1(kSettingsApplication))) {}

QSettingsStore::QSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::optional<std::string> QSettingsStore::value(std::string_view section, std::string_view key) const {
    const QVariant v = settings_->value(keyPath(section, key));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QSettingsStore::setValue(std::string_view section, std::string_view key, std::string_view text) {
    settings_->setValue(keyPath(section, key), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void QSettingsStore::sync() { settings_->sync(); }

}  // namespace kenmora::ui
