// The remembered top-left corner of a tool window, twips from the screen's corner. The window
// opens there the next time; 0 means it has not been placed yet and the opener's default offset
// from the main window applies. Kept as 32-bit numbers in the settings store (section Settei), so
// that a window placed on a wide screen beyond 32767 twips is not clamped or wrapped.
#pragma once

#include <cstdint>
#include <string_view>

namespace kenmora {

class SettingsStore;

struct MadoIchi {
    int32_t top = 0;
    int32_t left = 0;
    bool operator==(const MadoIchi&) const = default;
};

// Reads the pair under the keys given; an absent, non-numeric or out-of-range text reads as 0.
MadoIchi madoIchiYomu(const SettingsStore& store, std::string_view topKey, std::string_view leftKey);
// Stores the window's place, rounded to whole twips and held to the 32-bit range.
void madoIchiKaku(SettingsStore& store, std::string_view topKey, std::string_view leftKey, double top, double left);

// Where a tool window opens: the remembered corner, or the main window's corner plus the default
// offset on each axis that has none yet.
struct MadoBasyo {
    double top = 0, left = 0;
    bool operator==(const MadoBasyo&) const = default;
};
MadoBasyo madoBasyo(const MadoIchi& kioku, double mainTop, double mainLeft, double dTop, double dLeft);

}  // namespace kenmora
