// The wall element lists of the specification editor: text files in code page 932 beside the
// program, one per kind of element, diagnosis method and construction, each entry "name;strength"
// or "name;strength;stiffness". The program ships them in resources/; the list editor writes the
// user's own copy into the per-user data folder, which is read first from then on. The same
// editor edits the room-name list "室名一覧.DAT".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kenmora {

class Messages;

// Where the program's own files are: the per-user data folder (files the program writes, and the
// user's copies of the files it ships) and the folder of the shipped files.
struct ProgramFolders {
    std::filesystem::path user;
    std::filesystem::path resources;

    // The user's copy of the file when it exists, else the shipped one; the user's path when
    // neither exists (a reader then reports it missing).
    std::filesystem::path find(std::string_view fileName) const;
};

// The list file of an element box (0 outer, 1 frame, 2 inner) for the diagnosis method and the
// construction; nullopt for the frame box of the platform-frame construction with the general
// method, which has none.
std::optional<std::string> yosoListFileMei(int box, int SindanHohoNO, int KohoNO);

inline constexpr const char* kSitumeiListFileMei = "室名一覧.DAT";

// A list file larger than this is not read (the shipped lists are a few kilobytes).
inline constexpr std::size_t kYosoListMaxBytes = std::size_t(4) << 20;

// The outcome of a read: the entries, or what went wrong (the message has been shown).
struct YosoListYomi {
    enum class Kekka { Ok, Missing, Damaged } kekka = Kekka::Ok;
    std::vector<std::string> entries;
};

// Reads the entries of a list file (the free-format items of the file, empty ones included).
// A missing file shows the missing-file message unless `silent`; a file that cannot be read
// shows the damaged-file message.
YosoListYomi yosoListYomikomi(const ProgramFolders& folders, std::string_view fileName, Messages& msg,
                              bool silent = false);

// The file's text as the list editor shows it: its lines as they are, joined by CR LF, without
// the final line end (in `entries[0]`). Shows no message; the caller reports Missing and Damaged.
YosoListYomi yosoListText(const ProgramFolders& folders, std::string_view fileName);

// Writes the editor's text and a final CR LF, in code page 932, as the user's copy of the file:
// through a temporary file in the per-user folder renamed into place. False when it could not be
// written (the previous copy is kept).
bool yosoListKakikomi(const ProgramFolders& folders, std::string_view fileName, std::string_view text);

// The messages of a list file.
void yosoListNaiMessage(Messages& msg, std::string_view fileName);
void yosoListKowaretaMessage(Messages& msg, std::string_view fileName);

// Writes bytes to path through a temporary file in the same folder renamed into place; false
// (and the previous file intact) when that fails. The path is one of the program's own files in
// the per-user folder: a symbolic link there is replaced by the file, never written through.
bool kakikomiKousin(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kenmora
