// libFuzzer target of the DXF underlay import: any bytes are either read as an underlay or refused
// with the dialog's message. What is read goes into a storey as the import puts it, and the
// underlay store must then keep it: saved and read back whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange/back_store.h"
#include "exchange/dxf_back.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    // The load origin (0..4) and the text limit of the settings (the default and the largest)
    // taken from the length, so that the bytes themselves stay a DXF file.
    const int origin = int(size % 5);
    const int mojiSu = (size / 5) % 2 ? 10 : 32767;
    DxfBackKekka k = DxfBackYomikomi(std::string_view(reinterpret_cast<const char*>(data), size), origin, mojiSu);
    if (!k.ok) return 0;
    // Projects of their own, made once (a project is large): the import writes storey 1 of p
    // only, and the store's reader replaces q's tables whole.
    static Project p, q;
    p.BackData[1] = std::move(k.table);
    p.BackDataSu[1] = int16_t(k.count);
    std::string stored;
    try {
        stored = BackStoreBytes(p);
    } catch (const kzm::EncodeError&) {
        fuzz::broken("an imported underlay the store cannot save");
    }
    if (!BackStoreYomu(q, stored)) fuzz::broken("a saved underlay the store reads as damaged");
    if (q.BackDataSu[1] != p.BackDataSu[1]) fuzz::broken("the store lost rows of the underlay");
    return 0;
}
