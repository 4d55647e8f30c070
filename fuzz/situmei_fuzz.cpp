// libFuzzer target of the room-name list "室名一覧.DAT", read by both of its readers (the list
// beside the board and the attribute editor's list; both take the folders): any bytes give a list
// or the 読込不能 message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/messages.h"
#include "board/situmei.h"
#include "editors/zokusei_detail.h"
#include "fuzz_util.h"
#include "survey/yoso_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    fuzz::put(kSitumeiListFileMei, std::string_view(reinterpret_cast<const char*>(data), size));
    ProgramFolders folders;
    folders.user = fuzz::folder();
    DefaultAnswers quiet;
    SitumeiJotai j;
    SitumeiListYomikomi(j, folders, quiet);
    if (j.List5.size() < 3 || j.List5.front() != "" || j.List5.back() != "")
        fuzz::broken("the room list lacks its blank first and last entries");
    for (std::size_t i = 0; i < j.List5.size(); ++i) List5Click(j, int(i));
    bool refused = false;
    const auto names = zokusei::detail::readSitumei(folders, &quiet, &refused);
    if (!names || refused) fuzz::broken("a room list read by one reader is refused by the other");
    return 0;
}
