// The main window's caption: the program, the project (data-file name or client) and the report
// stage, built by one rule wherever one of these changes.
#pragma once

#include <optional>
#include <string>

#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// The bare caption of a new project.
inline constexpr const char* kBareCaption = "KenmoraⅢ";

// The caption for the current setting FormNameChk, data-file name p.DataFileMei, client name
// (entry 3 of HokokusyoData) and report stage p.HyosiKahituNO; nullopt for a stage outside 0..5,
// which leaves the caption as it is. The caption is shownText (base/messages.h): a NUL in a name
// read from a file does not end it.
std::optional<std::string> FormCaptionSakusei(const SetteiData& settei, const Project& p);

}  // namespace kenmora
