// What the fuzz targets share: a private folder for the readers that take a path, and a stop
// that libFuzzer reports with the input when a read's outcome breaks a promise of the reader.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace kenmora::fuzz {

// Where the private folders go: the memory file system /dev/shm where there is one (a reader of a
// path then runs several times faster than on a disk, with the same checks), else TMPDIR or /tmp.
inline std::string folderBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// A folder of this process's own under folderBase(), removed at exit.
inline const std::filesystem::path& folder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern = folderBase() + "/kenmora-fuzz-XXXXXX";
            if (!::mkdtemp(pattern.data())) {
                std::perror("mkdtemp");
                std::abort();
            }
            path = pattern;
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder f;
    return f.path;
}

// Puts the bytes into folder()/name (a UTF-8 name) for a reader that takes a path.
inline std::filesystem::path put(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path =
        folder() / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

// A broken promise: libFuzzer keeps the input that led here.
[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace kenmora::fuzz
