/*
 * Converts a window's corner to and from settings text and works out where the window opens.
 * Reading falls back to 0, which the placing step takes as no remembered value on that axis.
 */
#include "editors/mado_ichi.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/vb.h"
#include "settings/settings_store.h"

namespace kenmora {

namespace {

int32_t number(const SettingsStore& store, std::string_view key) {
    const std::string t = store.read(kSectionSettei, key, "0");
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // Parsing stops at the first unusable character, so without the end check "12.5" would read as
    // 12.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return 0;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return 0;
    return int32_t(v);
}

std::string text(double v) {
    // NaN would pass both range comparisons below and reach the integer cast, which is undefined
    // for it.
    if (!std::isfinite(v)) return "0";
    const double r = vb::RoundIti(v);
    const double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return std::to_string(int32_t(r < lo ? lo : r > hi ? hi : r));
}

}  // namespace

MadoIchi madoIchiYomu(const SettingsStore& store, std::string_view topKey, std::string_view leftKey) {
    return MadoIchi{number(store, topKey), number(store, leftKey)};
}

void madoIchiKaku(SettingsStore& store, std::string_view topKey, std::string_view leftKey, double top, double left) {
    store.write(kSectionSettei, topKey, text(top));
    store.write(kSectionSettei, leftKey, text(left));
}

MadoBasyo madoBasyo(const MadoIchi& kioku, double mainTop, double mainLeft, double dTop, double dLeft) {
    // Axes are decided separately: kioku {0, 500} with mainTop 200 and dTop 1100 gives top 1300,
    // left 500.
    return MadoBasyo{kioku.top != 0 ? double(kioku.top) : mainTop + dTop,
                     kioku.left != 0 ? double(kioku.left) : mainLeft + dLeft};
}

}  // namespace kenmora
