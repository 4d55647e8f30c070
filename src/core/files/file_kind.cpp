/*
 * Classifies a file name by comparing a lowercased copy of its last four characters with the known
 * endings.
 */
#include "files/file_kind.h"

namespace kenmora {

DataFileKind dataFileKindOf(std::string_view name) {
    if (name.size() < 4) return DataFileKind::None;
    char ending[4];
    for (int i = 0; i < 4; ++i) {
        const char c = name[name.size() - 4 + std::size_t(i)];
        ending[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    // The array has no terminating zero, so the view must be given its length.
    const std::string_view e(ending, 4);
    if (e == ".kzm") return DataFileKind::Kzm;
    if (e == ".kzw") return DataFileKind::Kzw;
    if (e == ".kzs") return DataFileKind::Kzs;
    if (e == ".pxb") return DataFileKind::Pxb;
    return DataFileKind::None;
}

}  // namespace kenmora
