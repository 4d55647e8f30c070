// libFuzzer target of the data-file reader: any bytes are either read as a project (which the
// writer can then save) or refused with the reader's message, never a crash. Built twice: as the
// reader of ".kzm" files and, with KENMORA_FUZZ_KZW, of the predecessor's ".kzw" files. An input
// is a file or a list of changes to the base file KENMORA_FUZZ_BASE (fuzz_container.h).
//   kzm_yomikomi_fuzz [libFuzzer options] CORPUS_DIR SEED_DIR
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "calc/tantyu.h"
#include "files/data_file.h"
#include "fuzz_container.h"
#include "fuzz_project.h"
#include "model/kzm_codec.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace {

#ifdef KENMORA_FUZZ_KZW
constexpr bool kZendai = true;
constexpr const char* kName = "fuzz.kzw";
#else
constexpr bool kZendai = false;
constexpr const char* kName = "fuzz.kzm";
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    fuzz::OpenProject& open = fuzz::openProject();
    Project& p = open.p;
    const SetteiData settei;
    DefaultAnswers quiet;
    static fuzz::Container base(KENMORA_FUZZ_BASE, 2);
    const std::string_view bytes = base.bytes(data, size);
    // The options the program's open (DataFileYomu) reads a file of this kind with.
    YomikomiOptions opt;
    opt.TantyuSetuzokuChk = TantyuSetuzokuChk;
    opt.zendai = kZendai;
    opt.scratch = &open.scratch;
    const bool read = DataFileYomikomiBytes(p, bytes, kName, settei, quiet, opt);
    KabeHokoSettei(p);
    if (read) {
        fuzz::saveCheck(p, settei);
    }
    open.renew();
    return 0;
}
