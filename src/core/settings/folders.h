// Where files start. The user's own files — data files, DXF plans and underlays, the exports and
// printed PDF files — start in a folder of the user's documents, where a user finds them again;
// the program's own files — read history, designer register, underlay store, user lists, work
// folder — stay in its per-user data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kenmora {

struct SetteiData;

// The folder of the user's files inside the documents folder.
inline constexpr const char* kUserFolderName = "KenmoraⅢ";

enum class FileKind : uint8_t {
    // The user's own.
    DataFile,
    DxfPlan,
    DxfUnderlay,
    Wee,
    Wallstat,
    Pdf,
    // The program's own.
    ReadHistory,
    Register,
    UnderlayStore,
    UserList,
    WorkFolder,
};

struct Folders {
    std::filesystem::path documents;    // the desktop's documents folder (empty: it names none)
    std::filesystem::path home;         // the user's home folder
    std::filesystem::path programData;  // the program's per-user data folder
};

bool isUsersFile(FileKind kind);

// documents/KenmoraⅢ; home/KenmoraⅢ when the desktop names no documents folder; the program's
// data folder when neither is known.
std::filesystem::path userFolder(const Folders& f);

// The folder a file of that kind starts in before the user has chosen one.
std::filesystem::path startFolder(FileKind kind, const Folders& f);

// The folder a remembered folder setting of the user's files read at start-up stands for: itself,
// unless it is empty or the program's own data folder (where these files went before), then the
// user's folder. A folder the user chooses later is kept as chosen.
std::string usersRememberedFolder(const std::string& remembered, const Folders& f);

// The four remembered folders of the user's files (data, DXF, ".wee", collapse export) by that rule.
void usersFolders(SetteiData& settei, const Folders& f);

// A folder a dialog can show: `wanted` when it exists or can be made; else the documents folder,
// else home, else the program's data folder (the first of them that exists). Never throws.
std::filesystem::path readyFolder(const std::filesystem::path& wanted, const Folders& f);

// The folder a dialog for the user's files opens in: the remembered folder while it exists, else
// the user's folder, made now (readyFolder).
std::filesystem::path dialogFolder(const std::string& remembered, const Folders& f);

}  // namespace kenmora
