// The seam through which the main window's file commands reach the core's reader and writer, so
// that tests plug in their own. The read and save sequences around them are the core's
// (files/data_file_sosa.h). A function that is not set means the action is not available in this
// build: it is reported, never counted as done.
#pragma once

#include <functional>
#include <string>

#include "files/data_file_sosa.h"

namespace kenmora {
class Messages;
struct Project;
struct SetteiData;
}  // namespace kenmora

namespace kenmora::ui {

struct FileService {
    // The reader the open sequence (DataFileAkeru) runs (see DataFileReader).
    DataFileReader read;
    // Writes p (pages applied, recalculated) as a data file to path (full path). True only when
    // the file is complete on disk; on false any previous file at path is left as it was.
    std::function<bool(Project& p, const std::string& path, const SetteiData& settei, Messages& msg)>
        write;
    // Writes the collapse-analysis export of p to path.
    std::function<bool(Project& p, const std::string& path, const SetteiData& settei, Messages& msg)>
        writeWallstat;

    bool canRead() const { return static_cast<bool>(read); }
    bool canWrite() const { return static_cast<bool>(write); }
};

// The file service of this build: the core's readers (DataFileYomu) and writer (DataFileHozon).
FileService defaultFileService();

}  // namespace kenmora::ui
