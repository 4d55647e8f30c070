// libFuzzer target of the DXF underlay import: any bytes are either read as an underlay or refused
// with the dialog's message. What is read goes into a storey as the import puts it, and the
// underlay store must then keep it: saved and read back whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/dxf_back.h"
#include "files/back_store.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    // The load origin (0..4) and the text limit of the settings (the default and the largest)
    // taken from the length, so that the bytes themselves stay a DXF file.
    const int origin = int(size % 5);
    const int mojiSu = (size / 5) % 2 ? 10 : 32767;
    // The result, the projects and the store's bytes are kept from run to run (a table and a
    // project are large): no fresh memory for a run.
    static DxfBackKekka k;
    DxfBackYomikomi(std::string_view(reinterpret_cast<const char*>(data), size), origin, mojiSu, k);
    if (!k.ok) return 0;
    // The import writes storey 1 of p only (the table swapped in: p takes the import's table as
    // the import puts it, and the result keeps p's former one for its next read), and the
    // store's reader replaces q's tables whole.
    static Project p, q;
    static std::string stored;
    std::swap(p.BackData[1], k.table);
    p.BackDataSu[1] = int16_t(k.count);
    try {
        BackStoreBytes(p, stored);
    } catch (const kzm::EncodeError&) {
        fuzz::broken("an imported underlay the store cannot save");
    }
    if (!BackStoreYomu(q, stored)) fuzz::broken("a saved underlay the store reads as damaged");
    if (q.BackDataSu[1] != p.BackDataSu[1]) fuzz::broken("the store lost rows of the underlay");
    // The texts this run made are dropped at its end (only rows in use hold any): libFuzzer
    // looks for leaks after every run that allocated more than it freed, a scan of the whole
    // heap, and the texts kept until a later run would make most runs such a run.
    for (CellTable* t : {&p.BackData[1], &q.BackData[1]})
        for (int row = 1; row <= k.count; ++row)
            for (int f = 0; f < t->fields(); ++f)
                if ((*t)(f, row).isString()) (*t)(f, row) = Cell::empty();
    return 0;
}
