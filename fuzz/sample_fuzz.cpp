// libFuzzer target of the notes sample "サンプル.dat": any bytes give the sample's text or the
// broken-sample message; a text that was read saves and reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_util.h"
#include "survey/sonota.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    const auto text = sampleDecode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!text) return 0;
    const auto saved = sampleEncode(*text);
    if (!saved) return 0;  // too long to save: the save says so
    if (!sampleDecode(*saved)) fuzz::broken("a saved sample reads as broken");
    return 0;
}
