// The texts of the result labels. A recalculation writes the same few values into them run after
// run (every redraw recalculates), so the text of a value is kept and only a value not met lately
// is formatted again.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/vb.h"

namespace kenmora {

// vb::Format(v, pattern), the same text.
inline std::string formatKioku(double v, std::string_view pattern) {
    struct Kiroku {
        bool aru = false;
        uint64_t bits = 0;
        std::string pattern, text;
    };
    thread_local std::array<Kiroku, 128> kiroku;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint64_t h = bits ^ (bits >> 29) ^ (bits >> 47);
    for (char c : pattern) h = h * 31 + uint8_t(c);
    Kiroku& k = kiroku[std::size_t(h % kiroku.size())];
    if (!k.aru || k.bits != bits || k.pattern != pattern) {
        k.text = vb::Format(v, pattern);
        k.pattern = pattern;
        k.bits = bits;
        k.aru = true;
    }
    return k.text;
}

}  // namespace kenmora
