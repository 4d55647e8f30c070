/*
 * Reads the load presets from a text file and hands them out as numbers per building type. A
 * failed read leaves the list empty, and because a position outside the list reads as 0, callers
 * get zeros and need no check of their own.
 */
#include "calc/kaju_preset.h"

#include "base/file_io.h"
#include "base/input_items.h"
#include "base/vb.h"

namespace kenmora {

namespace {

void missingMessage(Messages& msg) {
    msg.warn(std::string("アプリケーションのフォルダ内を、検索しましたが、\r\n\r\n\\") + kKajuPresetFileMei +
                 "　のファイルがありません。\r\n\r\n必ず、同ファイルを、アプリと同じフォルダに、入れて下さい。",
             "読込不能");
}

}  // namespace

double KajuPresetList::item(int i) const {
    if (i < 0 || std::size_t(i) >= items.size()) return 0;
    return vb::Val(items[std::size_t(i)]);
}

std::array<double, 7> KajuPresetList::preset(int syurui) const {
    std::array<double, 7> v{};
    // Each type starts ten items after the previous one and position 0 is skipped: type 1 reads
    // items 11 to 17.
    const int b = 10 * syurui;
    for (int j = 0; j < 7; ++j) v[std::size_t(j)] = item(b + 1 + j);
    return v;
}

std::vector<std::string> KajuPresetBunkai(std::string_view cp932) {
    return inputItems(cp932, {.trimTrailing = true, .maxItems = kKajuPresetMaxItems});
}

KajuPresetList KajuPresetYomikomi(const std::filesystem::path& folder, Messages& msg) {
    KajuPresetList list;
    // The name is UTF-8; going through char8_t keeps the path from reading it in the system's
    // narrow encoding.
    const std::filesystem::path file =
        folder / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(kKajuPresetFileMei)));
    // Only a regular file of a sensible size is read; a FIFO or device of that name is missing.
    const fileio::ReadResult bytes = fileio::readFile(file, kKajuPresetMaxBytes);
    if (!bytes.ok()) {
        missingMessage(msg);
        return list;
    }
    list.items = KajuPresetBunkai(bytes.bytes);
    return list;
}

}  // namespace kenmora
