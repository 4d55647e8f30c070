/*
 * Fills a FileService with lambdas that forward their arguments unchanged to the core's reader and
 * writer.
 */
#include "ui/app/file_service.h"

#include "files/data_file.h"

namespace kenmora::ui {

FileService defaultFileService() {
    FileService f;
    f.read = [](DataFileKind kind, Project& p, const std::string& path, bool kido, const SetteiData& settei,
                Messages& msg) { return DataFileYomu(kind, p, path, kido, settei, msg); };
    f.write = [](Project& p, const std::string& path, const SetteiData& settei, Messages& msg) {
        return DataFileHozon(p, path, settei, msg);
    };
    // writeWallstat stays empty, which by the header's contract means not available.
    return f;
}

}  // namespace kenmora::ui
