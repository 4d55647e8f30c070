// libFuzzer target of the underlay store "WorkBack.Dat": any bytes are either taken whole or
// refused with the project unchanged; what was taken saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange/back_store.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    // Projects made once (a project is large); p keeps whatever the last store left in it, as
    // the open project does.
    static Project p, q;
    const std::string before = BackStoreBytes(p);
    if (!BackStoreYomu(p, std::string_view(reinterpret_cast<const char*>(data), size))) {
        if (BackStoreBytes(p) != before) fuzz::broken("a refused store changed the project");
        return 0;
    }
    std::string stored;
    try {
        stored = BackStoreBytes(p);
    } catch (const kzm::EncodeError&) {
        fuzz::broken("a store that was read cannot be saved");
    }
    if (!BackStoreYomu(q, stored)) fuzz::broken("a saved store reads as damaged");
    if (BackStoreBytes(q) != stored) fuzz::broken("the store reads back other tables");
    return 0;
}
