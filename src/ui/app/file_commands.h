// The File commands of the main window that save and start a project — 上書き保存, 名前を付けて
// 保存, 倒壊解析用データ出力, 新規作成 —, the auto-save tick, the opening of a data file named on
// the command line and the shut-down question. Qt-free: the window is reached through
// MainCadHost, the files through FileService.
//
// The project's file name (DataFileMei, with AppState::DataFilePath) changes only after a file
// was read or written successfully, and the project counts as saved only then: a failed read, a
// cancelled dialog or an export never leaves a name behind for a later save to write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/app/app_state.h"
#include "ui/app/file_service.h"

namespace kenmora {
class Messages;
class SettingsStore;
}  // namespace kenmora

namespace kenmora::ui {

inline constexpr const char* kHozonFuka = "保存操作が行えません。";

// The file named on the command line, taken from its text: trimmed, double quotes removed,
// made absolute against cwd. nullopt when the text is empty or the path is refused (a path of
// eleven or more "/" is too deep; the warning is shown).
struct KidoFile {
    std::string path;  // absolute
    DataFileKind kind = DataFileKind::None;
};
std::optional<KidoFile> kidoFileSentaku(std::string_view text, const std::filesystem::path& cwd, Messages& msg);

// The name a save-as dialog takes from what the user chose: the part before the first "."
// (all of it when it has none) and the extension.
std::string hozonMei(std::string_view chosenName, std::string_view extension);

class FileCommands {
public:
    FileCommands(AppState& s, SettingsStore& store, Messages& msg, const FileService& files,
                 const AppHooks& hooks, MainCadHost& host);

    void UwagakiHozon();        // 上書き保存 (m_file_save1)
    void NamaeWoTuketeHozon();  // 名前を付けて保存 (m_file_save2)
    void WallstatSyutsuryoku();  // 倒壊解析用データ出力 (m_file_saveWallstat)
    void HozonButton();         // the toolbar's 保存
    void SinkiSakusei();        // 新規作成 (m_file_sinki)
    // Elements above the storey count: asks, then clears them and every through column.
    void JokaiDataSakujo();
    // One second of the auto-save timer. Skipped while a command, dialog or question runs; a save
    // that falls due while a number box is being typed into waits until the box is left.
    void JidoHozonTick();
    // The start-up's opening of the file named on the command line. A file that is there but not
    // read is reported as the File menu's open reports it, and the project then names no file, so
    // neither 上書き保存 nor the auto-save writes anywhere without the save-as dialog.
    void KidoFileYomikomi(std::string_view text, const std::filesystem::path& cwd);
    // The shut-down's question about unsaved changes; false keeps the window open.
    bool SyuryoKakunin();

    // The caption by the caption rule (a report stage out of range leaves it as it is).
    void captionSakusei();

private:
    SurveyEnv env();
    void applyPages();
    // Runs one step under the error policy of the save commands: with FileHozonChk on (or
    // always) a failure ends the command with "保存操作が行えません。"; off, the step is skipped
    // and the failure reported.
    template <class F>
    bool step(F&& f, bool alwaysStop = false);
    // What 名前を付けて保存 and the export run before their dialog: from the storey clean-up to
    // the recalculation.
    bool prepareSaveAs(bool alwaysStop);
    // The dialog part of a save as: choose, write, remember. True when the file was written.
    bool saveAsDialog(const std::string& proposedName);

    AppState& s_;
    SettingsStore& store_;
    Messages& msg_;
    const FileService& files_;
    const AppHooks& hooks_;
    MainCadHost& host_;
};

}  // namespace kenmora::ui
