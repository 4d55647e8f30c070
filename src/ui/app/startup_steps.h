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
// Notice 6 is about the Windows program folder: the start-up shows and counts it on Windows only.
#if defined(_WIN32)
inline constexpr bool kTyuiHyoji6Ari = true;
#else
inline constexpr bool kTyuiHyoji6Ari = false;
#endif
void TyuiHyoji7(SettingsStore& store, Messages& msg);
void TyuiHyoji8(SettingsStore& store, Messages& msg);
// The small-screen notice 4, a flag: shown while TyuiHyojiKaisu4 is true; Cancel writes "False".
void TyuiHyoji4(SettingsStore& store, SetteiData& settei, Messages& msg);

// Where the start-up puts the window (twips). state: 0 normal, 2 maximised.
struct Placement {
    int16_t state = 0;
    double left = 0, top = 0, width = 13000, height = 10600;
};
// A rectangle of the desktop, twips.
struct Area {
    double left = 0, top = 0, width = 0, height = 0;
};
// From Settei0..Settei4: a stored left of 0 centres the window on a screen screenWidth wide; a
// stored state of 1 (minimised) opens the window in the normal state. With a desktop given (all
// screens together, width and height above 0), a stored place the desktop cannot show — a size of
// 2^31 - 1 twips, a window off every screen — is brought onto it: a size of 0 or less is the
// default size, a larger one than the desktop's (or than the default size, on a desktop smaller
// than that) is the larger of the two, and the window is moved so that it lies wholly on the
// desktop (one larger than it starts at its corner). What is brought onto the desktop is what the
// shut-down saves back.
Placement startPlacement(const SetteiData& settei, double screenWidth, const Area& desktop = {});

// The shut-down's placement keys: in the normal state Settei0..Settei3, in every state but
// minimised (1) Settei4.
void savePlacement(SettingsStore& store, const Placement& p);

// A desktop work area whose bottom edge lies at this pixel row or above is a small screen.
inline constexpr int kSmallScreenBottom = 699;

}  // namespace kenmora::ui
