// The settings store: the registry on Windows, a per-user file in QSettings' INI form elsewhere.
// Application "Orvane"; sections "Settei", "Settei2" and "User" are groups; every value is a text.
// A settings file is used only when a regular file of a settings file's size (or nothing) stands at
// its path: a FIFO there would stop the start-up, a link to a device would be replaced and a file
// of 100 MB would keep the window blank for seconds. Otherwise the store keeps the values in memory
// for the session: on the defaults, or over what it read from a file it cannot write or does not
// wholly understand, which it then never writes (what was understood written in place of the whole
// would lose the rest).
//
// The file is parsed by QSettings, wholly at the start (QSettings parses a section only when it is
// first looked at, so a fault would otherwise show after the file had been written over), and held
// in memory. It is written by the program's one durable save, never by QSettings: a link in its
// place is replaced as the other files the program keeps for itself, a file nobody may write is
// not replaced, a save killed at any step leaves the old file whole and the next save removes its
// temporary, and a file larger than the start-up reads is never written. Changes are saved once
// the events of the moment have run, and at sync() (the shut-down). A save merges the keys
// changed in this session into the file as it then stands, as QSettings did, so two sessions
// closed one after the other keep both their changes.
#pragma once

#include <QMap>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <memory>

#include "settings/settings_store.h"

namespace kenmora::ui {

class QSettingsStore final : public SettingsStore {
public:
    // The user's settings of the application "Orvane".
    QSettingsStore();
    // A settings file in INI form (for tests and portable use).
    explicit QSettingsStore(const QString& iniFile);
    // Writes what sync() has not written yet, as QSettings did when it went.
    ~QSettingsStore() override;
    QSettingsStore(const QSettingsStore&) = delete;
    QSettingsStore& operator=(const QSettingsStore&) = delete;

    std::optional<std::string> value(std::string_view section, std::string_view key) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view text) override;
    std::optional<RefusedSettingsFile> refusedFile() const override;
    // Writes the changes of the session to permanent storage; false when they could not be
    // written (they stay pending). A refused file is never written and gives true: the start-up
    // told it.
    bool sync();
    // The settings file (empty where the settings are no file).
    const std::string& path() const { return path_; }

    // The file's text as the store writes it for the given values (keys "Section/key", a key
    // without section in [General]), read back by QSettings to the same texts.
    static QByteArray iniText(const QMap<QString, QVariant>& values);

private:
    void open(const QString& file);
    void deferSync();

    std::string path_;
    std::unique_ptr<QSettings> native_;  // the registry (Windows): read and written by QSettings
    QMap<QString, QVariant> values_;     // "Section/key" → text (a list where the file wrote one)
    QSet<QString> changed_;              // keys set in the session and not yet written
    bool readOnly_ = false;
    std::optional<RefusedSettingsFile> refused_;
    QTimer pending_;  // the save of the changes once the events of the moment have run
};

}  // namespace kenmora::ui
