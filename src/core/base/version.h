// The program's version text: written into every data file and into the settings at start-up,
// compared with the version a data file was written by, and shown.
#pragma once

namespace kenmora {

#define KENMORA_VERSION_NUMBER "1.42"
inline constexpr const char* kVersionText = "Ver " KENMORA_VERSION_NUMBER;

}  // namespace kenmora
