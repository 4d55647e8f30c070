/*
 * Fills the room-name choices from a list file, keeps the name picked from them, and records the
 * L1 choice both in the dialog state and in the project.
 */
#include "board/situmei.h"

#include "base/file_io.h"
#include "base/input_items.h"
#include "base/messages.h"
#include "board/hensyu_host.h"
#include "model/project.h"

namespace kenmora {

namespace {
constexpr std::size_t kSitumeiListMax = 1 << 20;
}

ProgramFolders situmeiFolders(HensyuHost& host) {
    ProgramFolders f;
    f.user = host.userDataDir();
    f.resources = host.resourceDir();
    return f;
}

bool situmeiListAri(const ProgramFolders& folders) {
    // The file name is held as UTF-8 bytes; going through char8_t keeps a Windows path from
    // reading them in the local code page.
    const std::filesystem::path name(std::u8string(reinterpret_cast<const char8_t*>(kSitumeiListFileMei)));
    std::error_code ec;
    for (const std::filesystem::path& dir : {folders.user, folders.resources})
        if (!dir.empty() && std::filesystem::exists(dir / name, ec)) return true;
    return false;
}

void SitumeiListYomikomi(SitumeiJotai& j, const ProgramFolders& folders, Messages& msg) {
    // The chosen name is dropped before the file is looked for, so it goes even when the list
    // itself stays as it was.
    j.NyuryokuHeyamei.clear();
    const std::filesystem::path path = folders.find(kSitumeiListFileMei);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    const fileio::ReadResult r = fileio::readFile(path, kSitumeiListMax);
    if (!r.ok()) {
        msg.error("「室名一覧.DAT」のファイルが、壊れている可能性があります。\r\n\r\n"
                  "一旦フォルダから削除し、新しい「室名一覧.DAT」を、入れて下さい。",
                  "読込不能");
        return;
    }
    // The old list is replaced only once the read has succeeded.
    j.List5.assign(1, "");
    for (const std::string& s : inputItems(r.bytes))
        if (!s.empty()) j.List5.push_back(s);
    j.List5.push_back("Bal");
    j.List5.push_back("");
}

void List5Click(SitumeiJotai& j, int index) {
    if (index >= 0 && index < int(j.List5.size())) j.NyuryokuHeyamei = j.List5[std::size_t(index)];
}

void L1chiSettei(Project& p, SitumeiJotai& j, bool ichi) {
    j.m_hensyu_L1chi_1 = ichi;
    p.L1HasiraSitei = ichi;
}

}  // namespace kenmora
