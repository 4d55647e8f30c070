// libFuzzer target of the floor-load presets "住宅簡易重量表.txt": any bytes give the items and
// the three buildings' loads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/kaju_preset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    KajuPresetList list;
    list.items = KajuPresetBunkai(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int syurui = 0; syurui < 3; ++syurui) (void)list.preset(syurui);
    return 0;
}
