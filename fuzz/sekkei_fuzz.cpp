// libFuzzer target of the designer register "sekkei.dat": any bytes give the register or the
// damaged-register notice; a register that was read saves, and what it saved reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/sekeisya.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    const auto image = sekkeiDecode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!image) return 0;
    const auto saved = sekkeiEncode(*image);
    if (!saved) fuzz::broken("a register that was read cannot be saved");
    // A broken character reads as U+FFFD and saves as "?"; from then on the register is stable.
    const auto again = sekkeiDecode(*saved);
    if (!again || sekkeiEncode(*again) != saved) fuzz::broken("a saved register reads back otherwise");
    return 0;
}
