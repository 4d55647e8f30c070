// libFuzzer target of the start-up read of the read history "読込履歴.DAT" (the reader takes the
// folder): any bytes give a history of at most twenty entries, none with a NUL, or the notice and an
// empty one; every entry, and the bytes themselves taken as a path, come back from the line written
// for them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "fuzz_util.h"
#include "model/history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    fuzz::put(kRirekiFileName, std::string_view(reinterpret_cast<const char*>(data), size));
    ReadHistory h;
    DefaultAnswers quiet;
    RirekiYomikomi(h, fuzz::folder(), quiet);
    if (h.YomikomiRirekiSu < 0 || h.YomikomiRirekiSu > kRirekiMax) fuzz::broken("a history count out of range");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int i = 0; i < h.YomikomiRirekiSu; ++i) {
        if (rirekiPath(rirekiGyo(h.YomikomiRireki[std::size_t(i)])) != h.YomikomiRireki[std::size_t(i)])
            fuzz::broken("an entry did not come back from its line");
        if (h.YomikomiRireki[std::size_t(i)].find('\0') != std::string::npos) fuzz::broken("an entry names no file");
    }
    if (rirekiPath(rirekiGyo(bytes)) != bytes) fuzz::broken("a path did not come back from its line");
    // The next read file goes to the front, as the program does after every read.
    RirekiKosin(h, "/home/user/家.kzm");
    if (h.YomikomiRireki[0] != "/home/user/家.kzm" || h.YomikomiRirekiSu > kRirekiMax)
        fuzz::broken("the history lost the newest file");
    return 0;
}
