// Steps of the main window's start-up and shut-down that need no window: the counted notices,
// the window placement read from and written to the settings, the remembered folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kenmora {
class Messages;
class SettingsStore;
struct SetteiData;
}  // namespace kenmora

namespace kenmora::ui {

inline constexpr const char* kWorkFolderName = "temp";

// The counted notices of the start-up (6, 7, 8): the counter of the key (default "3") is
// decreased and the notice shown with the decreased count while it is above 0; Cancel sets it
// to 0; the counter is written back. Nothing is shown or written while it is 0 or less.
void TyuiHyoji6(SettingsStore& store, Messages& msg);
void TyuiHyoji7(SettingsStore& store, Messages& msg);
void TyuiHyoji8(SettingsStore& store, Messages& msg);
// The small-screen notice 4, a flag: shown while TyuiHyojiKaisu4 is true; Cancel writes "False".
void TyuiHyoji4(SettingsStore& store, SetteiData& settei, Messages& msg);

// Where the start-up puts the window (twips). state: 0 normal, 2 maximised.
struct Placement {
    int16_t state = 0;
    double left = 0, top = 0, width = 13000, height = 10600;
};
// From Settei0..Settei4: a stored left of 0 centres the window on a screen screenWidth wide; a
// stored state of 1 (minimised) opens the window in the normal state.
Placement startPlacement(const SetteiData& settei, double screenWidth);

// The shut-down's placement keys: in the normal state Settei0..Settei3, in every state but
// minimised (1) Settei4.
void savePlacement(SettingsStore& store, const Placement& p);
// The four remembered folders.
void saveFolders(SettingsStore& store, const SetteiData& settei);

// A desktop work area whose bottom edge lies at this pixel row or above is a small screen.
inline constexpr int kSmallScreenBottom = 699;

}  // namespace kenmora::ui
