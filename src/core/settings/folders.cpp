/*
 * Decides which folder a file or dialog starts in, from the three base folders the caller
 * supplies. The choice itself is plain path arithmetic; the disk is touched just by isDir and
 * readyFolder, and through them by dialogFolder.
 */
#include "settings/folders.h"

#include <system_error>

#include "settings/settei.h"

namespace fs = std::filesystem;

namespace kenmora {

namespace {

bool isDir(const fs::path& p) {
    // The error code overload keeps a denied or broken path from throwing; it counts as no folder.
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// The same folder written with or without a trailing separator.
std::string bare(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    // The loop stops at one character, so "/" stays "/", while "/a/b//" becomes "/a/b".
    return s;
}

}  // namespace

bool isUsersFile(FileKind kind) {
    switch (kind) {
    case FileKind::DataFile:
    case FileKind::DxfPlan:
    case FileKind::DxfUnderlay:
    case FileKind::Wee:
    case FileKind::Wallstat:
    case FileKind::Pdf:
        return true;
    case FileKind::ReadHistory:
    case FileKind::Register:
    case FileKind::UnderlayStore:
    case FileKind::UserList:
    case FileKind::WorkFolder:
        return false;
    }
    // Reached just for a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is not sorted.
    return false;
}

fs::path userFolder(const Folders& f) {
    if (!f.documents.empty()) return f.documents / fs::u8path(kUserFolderName);
    if (!f.home.empty()) return f.home / fs::u8path(kUserFolderName);
    return f.programData;
}

fs::path startFolder(FileKind kind, const Folders& f) { return isUsersFile(kind) ? userFolder(f) : f.programData; }

std::string usersRememberedFolder(const std::string& remembered, const Folders& f) {
    if (remembered.empty() || (!f.programData.empty() && bare(remembered) == bare(f.programData.string())))
        return userFolder(f).string();
    return remembered;
}

void usersFolders(SetteiData& s, const Folders& f) {
    for (std::string* folder : {&s.datadrive, &s.dxfdrive, &s.weedrive, &s.wallstatdatadrive})
        *folder = usersRememberedFolder(*folder, f);
}

fs::path readyFolder(const fs::path& wanted, const Folders& f) {
    if (isDir(wanted)) return wanted;
    if (!wanted.empty()) {
        std::error_code ec;
        fs::create_directories(wanted, ec);
        // The folder is tested again instead of trusting ec.
        if (isDir(wanted)) return wanted;
    }
    for (const fs::path* p : {&f.documents, &f.home, &f.programData})
        if (isDir(*p)) return *p;
    // No folder exists at all, so the caller gets a path that may not be there.
    return wanted;
}

fs::path dialogFolder(const std::string& remembered, const Folders& f) {
    return isDir(remembered) ? fs::path(remembered) : readyFolder(userFolder(f), f);
}

}  // namespace kenmora
