// libFuzzer target of the wall element lists (the reader takes the folders): any bytes give the
// list's entries and the list editor's text, or the damaged-list message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/messages.h"
#include "fuzz_util.h"
#include "survey/yoso_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace kenmora;
    constexpr std::string_view kName = "新外壁要素在来１.txt";
    fuzz::put(kName, std::string_view(reinterpret_cast<const char*>(data), size));
    ProgramFolders folders;
    folders.user = fuzz::folder();
    DefaultAnswers quiet;
    const YosoListYomi list = yosoListYomikomi(folders, kName, quiet);
    const YosoListYomi text = yosoListText(folders, kName);
    if (list.kekka != text.kekka) fuzz::broken("the list and its editor disagree about the file");
    return 0;
}
