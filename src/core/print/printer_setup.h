// Paper bins and margins as the print dialog names and measures them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kenmora {

// The name of a bin code: "UPPER", "LOWER" … "FORMSOURCE"; "UNKNOWN(n)" below 256, "USER(n)" above.
std::string binCodeName(int code);
// The code a bin code name is applied with: "UPPER" and "ONLYONE" 1, "LOWER" 2, "MIDDLE" 3,
// "MANUAL" 4, "AUTO" 7; nullopt for every other name (the bin is unsupported).
std::optional<int> supportedBinCode(std::string_view name);
// An unprintable margin in whole millimetres (nearest, halves to even).
int32_t marginMm(double mm);

}  // namespace kenmora
