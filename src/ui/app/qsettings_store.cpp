#include "ui/app/qsettings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include "base/file_io.h"

namespace kenmora::ui {
namespace {

namespace fs = std::filesystem;

QString keyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), qsizetype(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), qsizetype(key.size()));
}

struct IniRead {
    std::optional<SettingsFileRefusal> why;  // nullopt: read whole (or no file)
    bool read = false;                       // values hold what was understood
    QMap<QString, QVariant> values;
};

// The settings file as it stands: read through the bounded reader (only a regular file of a
// settings file's size), then parsed by QSettings wholly. Bytes that are no UTF-8 text, or a NUL,
// are no file QSettings wrote (it writes a NUL escaped); what it understands is still taken.
IniRead readIni(const std::string& path) {
    IniRead r;
    const fileio::ReadResult file = fileio::readFile(path, fileio::kUserFileMaxBytes);
    switch (file.status) {
    case fileio::ReadStatus::Missing: return r;
    case fileio::ReadStatus::NotRegular: r.why = SettingsFileRefusal::NotRegular; return r;
    case fileio::ReadStatus::TooLarge: r.why = SettingsFileRefusal::TooLarge; return r;
    case fileio::ReadStatus::Failed: r.why = SettingsFileRefusal::Unreadable; return r;
    case fileio::ReadStatus::Ok: break;
    }
    // QSettings parses a private copy of exactly these bytes: it keeps the files it parsed by name
    // and takes a file of the same size and time as unchanged, which a file renamed over the old
    // one within the same millisecond would be.
    // Where no copy can be made, the file itself is parsed.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/Orvane-XXXXXX.conf"));
    const bool copied = copy.open() &&
                        copy.write(file.bytes.data(), qint64(file.bytes.size())) == qint64(file.bytes.size()) &&
                        copy.flush();
    copy.close();
    QSettings qs(copied ? copy.fileName() : QString::fromStdString(path), QSettings::IniFormat);
    // allKeys parses every section; a fault in one shows in the status only then.
    const QStringList keys = qs.allKeys();
    if (qs.status() == QSettings::AccessError) {
        r.why = SettingsFileRefusal::Unreadable;
        return r;
    }
    r.read = true;
    for (const QString& k : keys) {
        QVariant v = qs.value(k);
        if (v.metaType().id() == QMetaType::QStringList || v.metaType().id() == QMetaType::QString)
            r.values.insert(k, std::move(v));
        else if (v.isValid())
            r.values.insert(k, v.toString());
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(QByteArrayView(file.bytes.data(), qsizetype(file.bytes.size())));
    if (qs.status() == QSettings::FormatError || utf8.hasError() || file.bytes.find('\0') != std::string::npos)
        r.why = SettingsFileRefusal::Malformed;
    return r;
}

constexpr char kHex[] = "0123456789ABCDEF";

// A section or key as QSettings writes it: "/" as "\", letters, digits and "_-." as they are,
// other characters as "%XX" or "%UXXXX".
void escapedKey(const QString& key, QByteArray& out) {
    for (const QChar qc : key) {
        const char16_t ch = qc.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_' ||
                   ch == u'-' || ch == u'.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHex[ch / 16];
            out += kHex[ch % 16];
        } else {
            out += "%U";
            for (int s = 12; s >= 0; s -= 4) out += kHex[(ch >> s) & 0xF];
        }
    }
}

bool isHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// A text as QSettings writes it: a NUL wrapped as "@String(…)", a leading "@" doubled, escapes for
// control characters, quotes and backslashes, the whole quoted when it holds ";", "," or "=" or
// begins or ends with a blank; other characters in UTF-8.
void escapedText(QString s, QByteArray& out) {
    if (s.contains(QChar(0))) s = QStringLiteral("@String(") + s + QLatin1Char(')');
    else if (s.startsWith(QLatin1Char('@'))) s.prepend(QLatin1Char('@'));
    const qsizetype start = out.size();
    bool quotes = false;
    bool escapeNextIfHex = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t ch = s[i].unicode();
        if (ch == u';' || ch == u',' || ch == u'=') quotes = true;
        if (escapeNextIfHex && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(int(ch), 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        case 0: out += "\\0"; escapeNextIfHex = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(int(ch), 16);
                escapeNextIfHex = true;
            } else if (ch < 0x80) {
                out += char(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                out += s.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(ch)).toUtf8();
            }
        }
    }
    if (quotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

}  // namespace

QByteArray QSettingsStore::iniText(const QMap<QString, QVariant>& values) {
    // Sections in order, each with its keys; a key without a section belongs to [General].
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0) sections[QString()].insert(it.key(), it.value());
        else sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto s = sections.begin(); s != sections.end(); ++s) {
        QByteArray keys;
        for (auto k = s.value().begin(); k != s.value().end(); ++k) {
            QStringList texts;
            if (k.value().metaType().id() == QMetaType::QStringList) texts = k.value().toStringList();
            else texts = QStringList{k.value().toString()};
            if (texts.isEmpty()) continue;
            escapedKey(k.key(), keys);
            keys += '=';
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (i > 0) keys += ", ";
                escapedText(texts[i], keys);
            }
            keys += '\n';
        }
        if (keys.isEmpty()) continue;
        if (!out.isEmpty()) out += '\n';
        QByteArray name;
        escapedKey(s.key(), name);
        if (name.isEmpty()) out += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0) out += "[%General]";
        else out += '[' + name + ']';
        out += '\n';
        out += keys;
    }
    return out;
}

QSettingsStore::QSettingsStore() {
    deferSync();
#ifdef Q_OS_WIN
    native_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QString::fromLatin1(kSettingsApplication),
                                          QString::fromLatin1(kSettingsApplication));
#else
    // The file QSettings itself uses for the application's user settings.
    const QString app = QString::fromLatin1(kSettingsApplication);
    open(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + app +
         QLatin1Char('/') + app + QStringLiteral(".conf"));
#endif
}

QSettingsStore::QSettingsStore(const QString& iniFile) {
    deferSync();
    open(iniFile);
}

void QSettingsStore::deferSync() {
    // Changes reach the file once the events of the moment have run, as QSettings wrote them: a
    // burst of writes (the settings dialog's 設定) is one save. A failure here is told by the
    // shut-down's sync, which writes what is still pending.
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    QObject::connect(&pending_, &QTimer::timeout, [this] { (void)sync(); });
}

QSettingsStore::~QSettingsStore() { (void)sync(); }

void QSettingsStore::open(const QString& file) {
    path_ = file.toStdString();
    if (const auto why = settingsFileRefusal(path_)) {
        refused_ = RefusedSettingsFile{path_, *why};
        readOnly_ = true;
        if (!settingsFileRead(*why)) return;
    }
    IniRead r = readIni(path_);
    values_ = std::move(r.values);
    if (r.why && !refused_) refused_ = RefusedSettingsFile{path_, *r.why};
    if (r.why) readOnly_ = true;
}

std::optional<std::string> QSettingsStore::value(std::string_view section, std::string_view key) const {
    QVariant v;
    if (native_) v = native_->value(keyPath(section, key));
    else v = values_.value(keyPath(section, key));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QSettingsStore::setValue(std::string_view section, std::string_view key, std::string_view text) {
    const QString k = keyPath(section, key);
    const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (native_) return native_->setValue(k, t);
    const QVariant held = values_.value(k);
    if (held.metaType().id() == QMetaType::QString && held.toString() == t) return;
    values_.insert(k, t);
    changed_.insert(k);
    if (!readOnly_ && QCoreApplication::instance() && !pending_.isActive()) pending_.start();
}

std::optional<RefusedSettingsFile> QSettingsStore::refusedFile() const { return refused_; }

bool QSettingsStore::sync() {
    if (native_) {
        native_->sync();
        return native_->status() == QSettings::NoError;
    }
    pending_.stop();
    if (path_.empty() || readOnly_ || changed_.isEmpty()) return true;
    // The file as it stands now (another session may have written it since the start), with this
    // session's changes laid over it. One that cannot be read whole now is not written over.
    IniRead now = readIni(path_);
    if (now.why) return false;
    for (const QString& k : std::as_const(changed_)) now.values.insert(k, values_.value(k));
    const QByteArray bytes = iniText(now.values);
    // Never a file the next start-up would refuse to read.
    if (std::size_t(bytes.size()) > fileio::kUserFileMaxBytes) return false;
    const fs::path path(path_);
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The program's own file: a link in its place is replaced, never written through.
    if (!fileio::saveFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())), nullptr,
                          fileio::LinkRule::Replace))
        return false;
    values_ = std::move(now.values);
    changed_.clear();
    return true;
}

}  // namespace kenmora::ui
