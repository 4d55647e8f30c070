// The free-format items of a text file read item by item, as the files were written: an item
// ends at a comma or at a line end (CR LF, LF or CR), blanks and tabs before it are skipped, an item
// that starts with a double quote runs to the next double quote (commas included) and whatever
// follows the closing quote up to the next separator is dropped. A line end just before the end
// of the text ends the last item; it does not start another, while an empty line is an empty item.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kenmora {

struct InputItemsOptions {
    // Blanks after an unquoted item are dropped too (the presets file); otherwise they stay.
    bool trimTrailing = false;
    // Items beyond this count are not kept.
    std::size_t maxItems = std::size_t(-1);
};

// The items of a CP932 text, converted to UTF-8.
std::vector<std::string> inputItems(std::string_view cp932, const InputItemsOptions& options = {});

}  // namespace kenmora
