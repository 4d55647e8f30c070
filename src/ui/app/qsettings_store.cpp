#include "ui/app/qsettings_store.h"

#include <QStandardPaths>

namespace kenmora::ui {
namespace {

QString keyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

}  // namespace

QSettingsStore::QSettingsStore() {
#ifdef Q_OS_WIN
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromLatin1(kSettingsApplication),
                                            QString::fromLatin1(kSettingsApplication));
#else
    // The file QSettings itself uses for the application's user settings, opened by its name so
    // that it can be looked at first, and without the fallback files of other scopes.
    const QString app = QString::fromLatin1(kSettingsApplication);
    open(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + app +
             QLatin1Char('/') + app + QStringLiteral(".conf"),
         QSettings::IniFormat);
#endif
}

QSettingsStore::QSettingsStore(const QString& iniFile) { open(iniFile, QSettings::IniFormat); }

void QSettingsStore::open(const QString& file, QSettings::Format format) {
    path_ = file.toStdString();
    if (const auto why = settingsFileRefusal(path_)) {
        refused_ = RefusedSettingsFile{path_, *why};
        if (!settingsFileRead(*why)) return;
        readOnly_ = true;
    }
    settings_ = std::make_unique<QSettings>(file, format);
    if (refused_ || settings_->status() == QSettings::NoError) return;
    if (settings_->status() == QSettings::FormatError) {
        refused_ = RefusedSettingsFile{path_, SettingsFileRefusal::Malformed};
        readOnly_ = true;
    } else {
        refused_ = RefusedSettingsFile{path_, SettingsFileRefusal::Unreadable};
        settings_.reset();
    }
}

std::optional<std::string> QSettingsStore::value(std::string_view section, std::string_view key) const {
    if (!settings_ || readOnly_) {
        if (auto v = memory_.value(section, key)) return v;
        if (!settings_) return std::nullopt;
    }
    const QVariant v = settings_->value(keyPath(section, key));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QSettingsStore::setValue(std::string_view section, std::string_view key, std::string_view text) {
    if (!settings_ || readOnly_) return memory_.setValue(section, key, text);
    settings_->setValue(keyPath(section, key), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::optional<RefusedSettingsFile> QSettingsStore::refusedFile() const { return refused_; }

bool QSettingsStore::sync() {
    if (!settings_ || readOnly_) return true;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace kenmora::ui
