// libFuzzer target of the older formats' import, through the program's open of a data file:
// ".pxb" by default, ".kzs" with KENMORA_FUZZ_KZS. Any bytes are either read
// as a plan (which the writer can then save) or refused with the reader's message. An input is a
// file or a list of changes to the base file KENMORA_FUZZ_BASE (fuzz_container.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "files/kyu_keisiki.h"
#include "fuzz_container.h"
#include "fuzz_project.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace {

#ifdef KENMORA_FUZZ_KZS
constexpr const char* kName = "fuzz.kzs";
#else
constexpr const char* kName = "fuzz.pxb";
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    static fuzz::Container base(KENMORA_FUZZ_BASE, 2);
    const std::string_view bytes = base.bytes(data, size);
    fuzz::OpenProject& open = fuzz::openProject();
    Project& p = open.p;
    const SetteiData settei;
    DefaultAnswers quiet;
    // The program's reader of the kind, given the memory kept from run to run, and the input's
    // bytes as the file's: no file between (the read of a file is the same for every kind and
    // tested on its own).
    const DataFileReader reader = [&open, bytes](DataFileKind, Project& q, const std::string& file, bool kido,
                                                 const SetteiData& s, Messages& msg) {
        return KyuKeisikiYomikomi(q, bytes, kyuLayoutOf(file), kido, s, msg, &open.scratch);
    };
    if (DataFileAkeru(p, kName, false, settei, quiet, FileSteps{}, reader)) {
        fuzz::saveCheck(p, settei);
    }
    open.renew();
    return 0;
}
