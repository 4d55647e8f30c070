// libFuzzer target of the underlay store "WorkBack.Dat": any bytes are either taken whole or
// refused with the project unchanged; what was taken saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/back_store.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    // Projects made once (a project is large); p keeps whatever the last store left in it, as
    // the open project does, and saved what p saves as: the bytes of the last store taken (p's
    // own at the start), so that a run encodes only what it has to. The buffers keep their
    // storage from run to run: no fresh memory for a store's bytes.
    static Project p, q;
    static std::string saved = BackStoreBytes(p), now;
    if (!BackStoreYomu(p, std::string_view(reinterpret_cast<const char*>(data), size))) {
        BackStoreBytes(p, now);
        if (now != saved) fuzz::broken("a refused store changed the project");
        return 0;
    }
    try {
        BackStoreBytes(p, saved);
    } catch (const kzm::EncodeError&) {
        fuzz::broken("a store that was read cannot be saved");
    }
    if (!BackStoreYomu(q, saved)) fuzz::broken("a saved store reads as damaged");
    BackStoreBytes(q, now);
    if (now != saved) fuzz::broken("the store reads back other tables");
    return 0;
}
