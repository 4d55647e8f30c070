// The program's version text `VersionMoji`: written into every data file and into the settings at
// start-up, compared with the version a data file was written by, shown by the splash and printed
// in the header of every report page and on the covers.
#pragma once

namespace kenmora {

#define KENMORA_VERSION_NUMBER "1.42"
inline constexpr const char* kVersionMoji = "Ver " KENMORA_VERSION_NUMBER;

}  // namespace kenmora
