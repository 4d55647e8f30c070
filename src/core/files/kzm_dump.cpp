#include "files/kzm_dump.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/messages.h"
#include "files/back_store.h"
#include "files/data_file_sosa.h"
#include "files/file_kind.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/sinki.h"

namespace kenmora::kzm {
namespace {

std::string lower(std::string_view s) {
    std::string t(s);
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out.push_back(c);
        }
    }
}

}  // namespace

int requiredRecords(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string name = lower(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
    if (endsWith(name, ".kzmw")) return 3;
    if (name == "workback.dat") return 1;
    if (dataFileKindOf(name) != DataFileKind::None) return 2;
    return 1;
}

std::string dumpContainer(std::string_view bytes, std::string_view fileName, std::size_t* ignoredBytes) {
    const int required = requiredRecords(fileName);
    std::string out;
    std::size_t pos = 0;
    for (int k = 0;; ++k) {
        if (k >= required && pos >= bytes.size()) break;
        std::size_t used = 0;
        std::vector<Record> recs;
        if (k < required) {
            recs = decodeRecords(bytes.substr(pos), 1, &used);
        } else {
            try {
                recs = decodeRecords(bytes.substr(pos), 1, &used);
            } catch (const WrongFormat&) {
                break;  // not a further record: bytes after the data, which readers ignore
            }
        }
        pos += used;
        const std::string prefix = k == 0 ? "H" : k == 1 ? "B" : "R" + std::to_string(k + 1) + ":";
        const Record& r = recs.front();
        for (int slot = 0; slot < kRecordSlots; ++slot) {
            const Cell& v = r[std::size_t(slot)];
            if (v.isEmpty()) continue;
            out += prefix;
            out += std::to_string(slot);
            out += '\t';
            out += std::to_string(static_cast<unsigned>(v.type()));
            out += '\t';
            appendEscaped(out, v.text());
            out += '\n';
        }
    }
    if (ignoredBytes) *ignoredBytes = bytes.size() - pos;
    return out;
}

std::string yomikomiKyohiRiyu(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = lower(slash == std::string::npos ? path : path.substr(slash + 1));
    const bool store = name == lower(kBackStoreName);
    if (!store && dataFileKindOf(name) == DataFileKind::None) return {};
    ScriptedMessages msg;
    MemorySettingsStore settings;
    SetteiData settei = loadSettei(settings, "");
    auto p = std::make_unique<Project>();
    SinkiSyokikaSentaku(*p, settei, settings, msg, true);
    msg.clear();
    std::string riyu;
    const bool ok = store ? BackDataYomikomi(*p, std::filesystem::path(path), msg)
                          : DataFileAkeru(*p, path, false, settei, msg, FileSteps{}, {}, &riyu);
    if (ok) return {};
    std::string said = msg.count() > 0 ? msg.last().text : std::string("not read");
    if (!riyu.empty()) said += " (" + riyu + ")";
    return said;
}

}  // namespace kenmora::kzm
