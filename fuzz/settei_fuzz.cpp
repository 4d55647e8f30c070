// libFuzzer target of the stored settings: the bytes are a settings file of "[Section]" lines and
// "key=value" lines (section Settei until the first header), whatever keys and texts they hold.
// Every reader of stored values reads them into the range it keeps; what the settings dialog and
// the shut-down then write reads back to the same texts.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editors/genten_keisan.h"
#include "editors/mado_ichi.h"
#include "editors/offset_bord.h"
#include "fuzz_util.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace {

class Store final : public kenmora::SettingsStore {
public:
    std::optional<std::string> value(std::string_view section, std::string_view key) const override {
        auto it = values_.find({std::string(section), std::string(key)});
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void setValue(std::string_view section, std::string_view key, std::string_view text) override {
        values_[{std::string(section), std::string(key)}] = std::string(text);
    }
    bool operator==(const Store& o) const { return values_ == o.values_; }
    void trimBackslashes(std::string_view section, std::string_view key) {
        auto it = values_.find({std::string(section), std::string(key)});
        if (it == values_.end()) return;
        while (!it->second.empty() && it->second.back() == '\\') it->second.pop_back();
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

Store parse(std::string_view bytes) {
    Store st;
    std::string section = kenmora::kSectionSettei;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            st.setValue(section, line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return st;
}

// What the settings dialog's 設定 and the shut-down write.
Store saved(const kenmora::SetteiData& s) {
    Store st;
    kenmora::saveSetteiDialog(s, st);
    kenmora::saveFolders(st, s);
    return st;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    const Store store = parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string folder = "/opt/kenmora";
    SetteiData s = loadSettei(store, folder);
    loadModelDefaults(store, s);
    (void)parseHDhyojiChk(s.HDhyojiChk);
    (void)parseSyokiGosei(s.SyokiGosei1, 0.7);
    (void)parseSyokiGosei(s.SyokiGosei2, 1);
    (void)loadSettei2(store);
    (void)madoIchiYomu(store, kOffsetBordTop, kOffsetBordLeft);
    (void)madoIchiYomu(store, kZokusei1Top, kZokusei1Left);

    // Saved and read again, the settings must stay what they were: the next start-up reads what
    // this one kept.
    // Every start-up drops one trailing "\" of the data folder (the same folder either way): the
    // texts are compared without them.
    Store first = saved(s);
    SetteiData again = loadSettei(first, folder);
    loadModelDefaults(first, again);
    Store second = saved(again);
    first.trimBackslashes(kSectionSettei, "datadrive");
    second.trimBackslashes(kSectionSettei, "datadrive");
    if (!(second == first)) fuzz::broken("saved settings read back otherwise");
    return 0;
}
