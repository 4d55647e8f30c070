// The floor-load presets of the load panel, from the file "住宅簡易重量表.txt" beside the program:
// a CP932 text of items separated by commas or line ends. Items 1–7 are the light building's
// loads, 11–17 the heavy building's, 21–27 the very heavy building's; the rest is not used.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"

namespace kenmora {

inline constexpr const char* kKajuPresetFileMei = "住宅簡易重量表.txt";

// Items beyond this count are not kept.
inline constexpr std::size_t kKajuPresetMaxItems = 36001;
// The largest presets file read: far above the shipped list, far below what would exhaust memory.
inline constexpr std::size_t kKajuPresetMaxBytes = std::size_t(4) << 20;

struct KajuPresetList {
    std::vector<std::string> items;  // UTF-8, positions 0, 1, 2 …

    // Item i read as a number; 0 when it is missing or no number.
    double item(int i) const;
    // The seven loads of a building type (0 light, 1 heavy, 2 very heavy), kN/m²: roof, outer
    // wall, inner wall, floor, live load, balcony, attic storage. All 0 for an empty list.
    std::array<double, 7> preset(int syurui) const;
};

// The items of a CP932 text: separated by a comma or a line end (CR LF, LF or CR), blanks and
// tabs around an item dropped, an item in double quotes taken as quoted (commas included, and
// whatever follows the closing quote up to the next separator dropped). A line end just before
// the end of the text ends the last item; it does not start another.
std::vector<std::string> KajuPresetBunkai(std::string_view cp932);

// Reads the presets file in folder. When it is missing or cannot be read, the missing-file
// message is shown and the list is empty; nothing else is touched either way.
KajuPresetList KajuPresetYomikomi(const std::filesystem::path& folder, Messages& msg);

}  // namespace kenmora
