// Steps of the main window's start-up and shut-down that need no window: the counted notices and
// the small-screen notice. The window's place read from and written to the settings is
// core/app/window_place.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/window_place.h"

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

// A desktop work area whose bottom edge lies at this pixel row or above is a small screen.
inline constexpr int kSmallScreenBottom = 699;

}  // namespace kenmora::ui
