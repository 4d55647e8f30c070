#include "ui/app/file_service.h"

#include <cctype>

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

// The data-file reader and writer are not part of this build yet: every function stays unset,
// and the commands report that they cannot read or save.
FileService defaultFileService() { return FileService{}; }

}  // namespace kenmora::ui
