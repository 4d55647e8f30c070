#include "base/file_io.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kenmora::fileio {

namespace fs = std::filesystem;

namespace {

thread_local SaveFaultForTest* tFault = nullptr;
thread_local std::function<bool(SaveStep, const fs::path&)>* tFaultFn = nullptr;

// True when a test has asked for this step of the save of target to fail; errno then reads as an
// I/O error.
bool injected(SaveStep step, const fs::path& target) {
    if (!tFaultFn || !(*tFaultFn)(step, target)) return false;
    errno = EIO;
    return true;
}

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

std::string sysError(const std::string& what, const fs::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// The file a path names after following its symbolic links (at most 40, as the system does).
bool resolveLinks(fs::path& p, std::string* error) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code ec;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return fail(error, "cannot follow the link " + p.string() + ": " + ec.message());
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return fail(error, "too many levels of links at " + p.string());
}

// The temporaries of one target share a prefix made from the target's name, so that a save can
// find the ones an interrupted save of the same file left behind. Sixteen characters: long
// target names stay within the 255 bytes a folder entry may have.
constexpr std::size_t kTemporaryNameLength = 16;

std::string temporaryPrefix(const fs::path& target) {
    uint32_t h = 2166136261u;  // FNV-1a of the file name
    for (const unsigned char c : target.filename().string()) h = (h ^ c) * 16777619u;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string prefix = ".~";
    for (int shift = 28; shift >= 0; shift -= 4) prefix += kHex[(h >> shift) & 0xF];
    return prefix;
}

std::string temporaryName(const std::string& prefix) {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 gen([] {
        std::random_device rd;
        const auto t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        return (uint64_t(rd()) << 32) ^ rd() ^ t ^ uint64_t(::getpid());
    }());
    std::string name = prefix;
    while (name.size() < kTemporaryNameLength) name += kChars[gen() % (sizeof kChars - 1)];
    return name;
}

// Removes the temporaries that saves of the same target left when they were killed between
// naming their temporary and renaming it. A save holds a lock on its temporary until the rename,
// so one that can be locked belongs to no running save.
void removeStaleTemporaries(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != kTemporaryNameLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        const fs::path p = it->path();
        int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) fd = ::open(p.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(p.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(p.c_str());
        ::close(fd);
    }
}

// An unnamed file in the folder when the file system offers them (it vanishes with the process
// that made it); -1 otherwise.
int openUnnamed(const fs::path& folder) {
#ifdef O_TMPFILE
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    (void)folder;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file of fd a name in the folder; false when the system cannot.
bool nameUnnamed(int fd, const fs::path& tmp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

SaveFaultForTest::SaveFaultForTest(std::function<bool(SaveStep)> failAt)
    : SaveFaultForTest([f = std::move(failAt)](SaveStep s, const fs::path&) { return f(s); }) {}

SaveFaultForTest::SaveFaultForTest(std::function<bool(SaveStep, const fs::path&)> failAt)
    : failAt_(std::move(failAt)), previous_(tFault) {
    tFault = this;
    tFaultFn = &failAt_;
}

SaveFaultForTest::~SaveFaultForTest() {
    tFault = previous_;
    tFaultFn = previous_ ? &previous_->failAt_ : nullptr;
}

bool saveFile(const fs::path& path, std::string_view bytes, std::string* error, LinkRule links) {
    fs::path target = path;
    if (links == LinkRule::Follow && !resolveLinks(target, error)) return false;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // What is there now: nothing, or a regular file that may be replaced (or a link that is).
    mode_t mode = 0;
    bool keepMode = false;
    struct stat st {};
    const int looked = links == LinkRule::Follow ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st);
    if (looked == 0 && S_ISLNK(st.st_mode)) {
        // Replaced as a new file would be made: nothing of the file it points to is taken.
    } else if (looked == 0) {
        if (!S_ISREG(st.st_mode)) return fail(error, target.string() + " is not a regular file");
        // Write permission for nobody is a file kept from changes, whoever the user is.
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return fail(error, target.string() + " is read-only");
        mode = st.st_mode & 07777;
        keepMode = true;
    } else if (errno != ENOENT) {
        return fail(error, sysError("cannot look at", target));
    }

    const std::string prefix = temporaryPrefix(target);
    removeStaleTemporaries(folder, prefix);

    if (injected(SaveStep::Create, target)) return fail(error, sysError("cannot create a file in", folder));
    fs::path tmp;
    // The file is written unnamed where it can be, so that a save killed before its rename leaves
    // nothing; it gets its temporary name only once it is whole and on the disk.
    bool unnamed = true;
    int fd = openUnnamed(folder);
    if (fd < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            return fail(error, sysError("cannot create a file in", folder));
        unnamed = false;
    }
    auto createNamed = [&]() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            tmp = folder / temporaryName(prefix);
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST) break;
        }
        return fd >= 0;
    };
    if (!unnamed && !createNamed()) return fail(error, sysError("cannot create a file in", folder));

    // Held until the rename: the mark of a temporary that a running save still owns.
    int lockFd = -1;
    auto abandon = [&](const std::string& what) {
        const std::string why = sysError(what, tmp.empty() ? folder : tmp);
        if (fd >= 0) ::close(fd);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        if (lockFd >= 0) ::close(lockFd);
        return fail(error, why);
    };
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    if (keepMode) (void)::fchmod(fd, mode);
    if (injected(SaveStep::Write, target) || !writeAll(fd, bytes)) return abandon("cannot write");
    if (injected(SaveStep::Flush, target) || ::fsync(fd) != 0) return abandon("cannot flush");
    if (unnamed) {
        bool named = false;
        for (int attempt = 0; attempt < 100 && !named; ++attempt) {
            tmp = folder / temporaryName(prefix);
            named = nameUnnamed(fd, tmp);
            if (!named && errno != EEXIST) break;
        }
        if (!named) {
            // No way to name it here (no /proc): written again under a name from the start.
            tmp.clear();
            ::close(fd);
            fd = -1;
            unnamed = false;
            if (!createNamed()) return fail(error, sysError("cannot create a file in", folder));
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            if (keepMode) (void)::fchmod(fd, mode);
            if (!writeAll(fd, bytes)) return abandon("cannot write");
            if (::fsync(fd) != 0) return abandon("cannot flush");
        }
    }
    lockFd = ::dup(fd);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon("cannot close");
    if (injected(SaveStep::Rename, target) || ::rename(tmp.c_str(), target.c_str()) != 0)
        return abandon("cannot rename over " + target.string() + ":");
    if (lockFd >= 0) ::close(lockFd);

    // The rename is durable only once the folder is on the disk too.
    if (injected(SaveStep::FolderSync, target)) return fail(error, sysError("cannot flush the folder", folder));
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return fail(error, sysError("cannot open the folder", folder));
    const int synced = ::fsync(dfd);
    const int syncErrno = errno;
    ::close(dfd);
    // File systems that cannot flush a folder say so; their renames are as durable as they get.
    if (synced != 0 && syncErrno != EINVAL && syncErrno != ENOTSUP) {
        errno = syncErrno;
        return fail(error, sysError("cannot flush the folder", folder));
    }
    return true;
}

ReadResult readFile(const fs::path& path, std::size_t maxBytes) {
    ReadResult r;
    struct stat st {};
    // Looked at before it is opened: opening a device or a FIFO can block or act.
    if (::stat(path.c_str(), &st) != 0) {
        r.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::NotRegular;
        return r;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        return r;
    }
    // The file may have been swapped between the look and the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = ReadStatus::NotRegular;
        return r;
    }
    if (std::uintmax_t(st.st_size) > maxBytes) {
        ::close(fd);
        r.status = ReadStatus::TooLarge;
        return r;
    }
    // One read of the whole file; a file that grows meanwhile is read on up to the limit.
    std::string bytes(std::size_t(st.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            r.status = ReadStatus::Failed;
            return r;
        }
        if (n == 0) break;
        have += std::size_t(n);
    }
    ::close(fd);
    if (have > maxBytes) {
        r.status = ReadStatus::TooLarge;
        return r;
    }
    bytes.resize(have);
    r.bytes = std::move(bytes);
    r.status = ReadStatus::Ok;
    return r;
}

}  // namespace kenmora::fileio
