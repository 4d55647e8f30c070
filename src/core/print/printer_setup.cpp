/*
 * Maps printer bin codes to display names and a smaller set of names back to codes, and rounds
 * margins; the mappings are not inverses, since code 5 gives "ENVELOPE", which supportedBinCode
 * answers with nullopt.
 */
#include "print/printer_setup.h"

#include <cmath>

#include "base/vb.h"

namespace kenmora {

std::string binCodeName(int code) {
    switch (code) {
    case 1: return "UPPER";
    case 2: return "LOWER";
    case 3: return "MIDDLE";
    case 4: return "MANUAL";
    case 5: return "ENVELOPE";
    case 6: return "ENVMANUAL";
    case 7: return "AUTO";
    case 8: return "TRACTOR";
    case 9: return "SMALLFMT";
    case 10: return "LARGEFMT";
    case 11: return "LARGECAPACITY";
    case 14: return "CASSETTE";
    case 15: return "FORMSOURCE";
    default: break;
    }
    // Codes 12 and 13 land here too, as "UNKNOWN(12)" and "UNKNOWN(13)".
    return (code < 256 ? "UNKNOWN(" : "USER(") + std::to_string(code) + ")";
}

std::optional<int> supportedBinCode(std::string_view name) {
    if (name == "UPPER" || name == "ONLYONE") return 1;
    if (name == "LOWER") return 2;
    if (name == "MIDDLE") return 3;
    if (name == "MANUAL") return 4;
    if (name == "AUTO") return 7;
    return std::nullopt;
}

int32_t marginMm(double mm) {
    // NaN, infinite and negative margins become 0.
    if (!std::isfinite(mm) || mm < 0) return 0;
    return int32_t(vb::RoundIti(mm));
}

}  // namespace kenmora
