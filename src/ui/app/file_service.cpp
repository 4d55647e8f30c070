#include "ui/app/file_service.h"

#include <cctype>

#include "base/messages.h"
#include "calc/tantyu.h"
#include "model/data_file.h"

namespace kenmora::ui {

DataFileKind dataFileKindOf(std::string_view path) {
    if (path.size() < 4) return DataFileKind::None;
    std::string ending(path.substr(path.size() - 4));
    for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".kzm") return DataFileKind::Kzm;
    if (ending == ".kzw") return DataFileKind::Kzw;
    if (ending == ".kzs") return DataFileKind::Kzs;
    if (ending == ".pxb") return DataFileKind::Pxb;
    return DataFileKind::None;
}

// The current format is read and written by the model's data-file reader and writer. The older
// formats have no reader in this build: they are refused with a message, never read half-way.
FileService defaultFileService() {
    FileService f;
    f.read = [](DataFileKind kind, Project& p, const std::string& path, bool kido, const SetteiData& settei,
                Messages& msg) {
        if (kind != DataFileKind::Kzm) {
            msg.warn("この形式のＤＡＴＡファイルの読込は、まだ組み込まれていません。", "ＤＡＴＡ読込不可");
            return false;
        }
        YomikomiOptions opt;
        opt.kido = kido;
        opt.TantyuSetuzokuChk = TantyuSetuzokuChk;
        return DataFileYomikomi(p, path, settei, msg, opt);
    };
    f.write = [](Project& p, const std::string& path, const SetteiData& settei, Messages& msg) {
        return DataFileHozon(p, path, settei, msg);
    };
    return f;
}

}  // namespace kenmora::ui
