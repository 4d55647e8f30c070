// The colour palette: colour codes 0..68 of column 7 of the entity table and of the fixed layer
// colours, as red + 256 * green + 65536 * blue. Codes 47..49 and 60..64 are unset and draw black.
#pragma once

#include <array>
#include <cstdint>

namespace kenmora {

inline constexpr int kIroDataSize = 69;  // codes 0..68

const std::array<uint32_t, kIroDataSize>& IroData();
// The colour of a code; a code outside the palette (such as 200 of the joint-type damper, which
// its renderer colours itself) gives black.
uint32_t iroColor(int code);

// Whether an element drawn in the code's colour stands apart from the board's white background
// and from the grid's greys (codes 65..68): some channel at least 48 below white, not a grid code. A
// code outside the palette draws black, or in its renderer's own colour (200), and stands apart.
bool iroHanareru(int code);

inline constexpr uint32_t rgbColor(int r, int g, int b) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
inline constexpr int redOf(uint32_t c) { return int(c & 0xFF); }
inline constexpr int greenOf(uint32_t c) { return int((c >> 8) & 0xFF); }
inline constexpr int blueOf(uint32_t c) { return int((c >> 16) & 0xFF); }

}  // namespace kenmora
