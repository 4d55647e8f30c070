// The Help menu ヘルプ: the help page, the short explanations, the lower layout for small
// screens, the maker's home page and mail, the disclaimer, and the about box `version1`.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/controls.h"

namespace kenmora {

class Messages;

// The maker's addresses; empty while there are none (their menu items are disabled then).
inline constexpr const char* kHomePageUrl = "";
inline constexpr const char* kMailAddress = "";

// Opens a file or an address with the desktop's program for it. Tests replace it. file: false when
// the desktop could not open it (no program for the kind of file, a launcher that failed).
struct UrlOpener {
    std::function<bool(const std::filesystem::path&)> file;
    std::function<void(const std::string&)> url;
};

// The help page the program ships.
std::filesystem::path helpFilePath();

// ヘルプ: opens the help page, or warns that it is missing or that the desktop could not open it
// (naming the page, so that the user can open it by other means).
void HelpHyoji(Messages& msg, const std::filesystem::path& helpFile, const UrlOpener& opener);
// ・１階より２階が不利な場合の１階金物補正
void KanamonoHoseiSetumei(Messages& msg);
// ・軸組の金物と一覧表の金物が違う場合
void JikugumiKanamonoSetumei(Messages& msg);
// プログラム使用上の免責
void MensekiSetumei(Messages& msg);
// ノート用入力画面: true when the user chose the lower layout (the window becomes 8500 twips high).
bool NoteGamenKakunin(Messages& msg);
// The home page and the mail; nothing while the address is empty.
void HomePage(const UrlOpener& opener);
void Mail(const UrlOpener& opener);

// The about box version1: icon, title, version, the notice of rights and the web address, and
// 戻　る, which runs close.
class Version1 {
public:
    Version1(const std::string& versionMoji, std::function<void()> close);
    ControlTable& table() { return t_; }

private:
    ControlTable t_{"version1"};
};

}  // namespace kenmora
