// The one seam through which the main window reads and writes data files. The window never calls
// a reader or writer directly: it calls the functions held here, so that the real reader and
// writer plug in where they exist and tests plug in their own. A function that is not set means
// the action is not available in this build: it is reported, never counted as done.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kenmora {
class Messages;
struct Project;
struct SetteiData;
}  // namespace kenmora

namespace kenmora::ui {

// The kinds of data file, told apart by the file name's ending.
enum class DataFileKind { None, Kzm, Kzw, Kzs, Pxb };

// By the last four characters lower-cased: ".kzm" the current format, ".kzw" the predecessor,
// ".kzs" and ".pxb" the older formats; anything else None.
DataFileKind dataFileKindOf(std::string_view path);

struct FileService {
    // Reads the file at path (full path) into p, which the caller has just reset. kido: the file
    // was named on the command line (the reader then keeps its wrong-format message to itself).
    // True when the file was read; on false p is a new project and the reader has told the user
    // what it had to say.
    std::function<bool(DataFileKind kind, Project& p, const std::string& path, bool kido,
                       const SetteiData& settei, Messages& msg)>
        read;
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

// The file service of this build: the readers and writers that exist.
FileService defaultFileService();

}  // namespace kenmora::ui
