// Reading and writing whole files: the one way every file the program writes reaches the disk,
// and the one way the program reads a file it keeps for itself or is handed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kenmora::fileio {

// ---- durable save ----

// The steps of a save, in order. A save that stops at any of them before Rename leaves the
// file that was there as it was; the temporary file is removed.
enum class SaveStep {
    Create,      // the temporary file in the target's folder
    Write,       // the bytes into it
    Flush,       // its data to the disk (fsync) and closed
    Rename,      // over the target
    FolderSync,  // the folder's entry to the disk (fsync of the folder)
};

// What a save does with a symbolic link at the path.
enum class LinkRule {
    Follow,   // the file it points to is replaced and the link stays (a file the user named)
    Replace,  // the link itself is replaced by the file (a file the program keeps for itself,
              // which a link must never lead into a file of the user's)
};

// Writes bytes to path so that after any failure, crash or power cut the file is either the old
// one or the new one, whole: into a temporary file with a short name in the same folder, flushed
// to the disk, renamed over the target, then the folder flushed. A symbolic link is treated by
// the rule. A file that exists without write permission for anyone (mode 444) is not replaced.
// The new file keeps the old one's permission bits (a new file gets the process's default).
// Returns true only when the whole save went through; otherwise false with the reason in *error
// when given. Only a failure of FolderSync comes after the rename: the new file is then in place
// but not known to be on the disk.
bool saveFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
              LinkRule links = LinkRule::Follow);

// For tests: while an object lives, saves on this thread ask it before each step and fail at the
// step for which it returns true, as the system call there would have failed. The second form is
// also told the file the save would replace (its links followed): a test that may not write
// outside its folder fails, and counts, every save elsewhere.
class SaveFaultForTest {
public:
    explicit SaveFaultForTest(std::function<bool(SaveStep)> failAt);
    explicit SaveFaultForTest(std::function<bool(SaveStep, const std::filesystem::path& target)> failAt);
    ~SaveFaultForTest();
    SaveFaultForTest(const SaveFaultForTest&) = delete;
    SaveFaultForTest& operator=(const SaveFaultForTest&) = delete;

private:
    std::function<bool(SaveStep, const std::filesystem::path&)> failAt_;
    SaveFaultForTest* previous_;
};

// ---- reading a whole file ----

// The files the program keeps for the user — the settings, the read history, the designer
// register — hold a few kilobytes; one larger than this is damaged or not theirs and is not read
// (a 100 MB settings file kept the window blank for seconds).
inline constexpr std::size_t kUserFileMaxBytes = std::size_t(1) << 20;

enum class ReadStatus {
    Ok,
    Missing,     // no file of that name (or a link to nothing)
    NotRegular,  // a folder, a FIFO, a device, a socket: never read
    TooLarge,    // more than the caller's limit
    Failed,      // no permission, or an error while reading
};

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;  // the file's bytes when Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

// Reads the whole of a regular file (a symbolic link to one is followed) of at most maxBytes
// bytes. Anything else is refused without being opened for a blocking read, so a FIFO or a
// device in the file's place neither hangs nor floods the caller.
ReadResult readFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace kenmora::fileio
