// What the main window's commands work on, without Qt: the open project, the settings, the read
// history and the window-level state of start-up, saving and auto-save; the steps of other
// subsystems they call (as hooks, so they run headless in tests); and the few things they ask of
// the window itself (MainCadHost).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/data_file_sosa.h"
#include "model/history.h"
#include "model/project.h"
#include "settings/folders.h"
#include "settings/settei.h"
#include "calc/survey_env.h"

namespace kenmora {
class SettingsStore;
struct WallstatRecords;
}

namespace kenmora::ui {

struct AppState {
    Project p;
    SetteiData settei;
    ReadHistory rireki;

    // The per-user folder that holds the files the program writes (read history, notes sample,
    // work folder "temp"): what the program keeps beside itself on other platforms.
    std::filesystem::path programFolder;
    // Where files start: the user's own in the documents folder's "KenmoraⅢ", the program's own
    // in programFolder (folders.programData is the same folder).
    Folders folders;
    std::string TempPath;
    bool TempPathChk = false;

    std::string YomikomiFilePath;  // full path of the file being read, as entered into the history
    std::string YomikomiFileMei;   // the file handed to the reader
    std::string GenzaiFilePath;    // full path of the file last read
    bool KidoYomikomiChk = false;  // the file named on the command line is being read
    // Full path of the current data file: set together with p.DataFileMei, and only after a
    // successful read or save, so that the overwrite save and the auto-save write nowhere else.
    std::string DataFilePath;

    int JidoHozonByo = 0;      // seconds counted since the last auto-save, read or save
    bool JidoHozonChu = false;  // the auto-save tick is running the overwrite save
    bool HaneiNomiChk = false;  // a save command is applying the pages
    // Saves, reads, file dialogs and message boxes in progress (the auto-save waits for them).
    int busy = 0;
};

// Holds AppState::busy up while a command, dialog or question runs.
class BusyGuard {
public:
    explicit BusyGuard(AppState& s) : s_(s) { ++s_.busy; }
    ~BusyGuard() { --s_.busy; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    AppState& s_;
};

// Steps of other subsystems that the commands call. An unset hook does nothing.
struct AppHooks {
    // The new-project reset; false when its unsaved-data question was answered No (nothing was
    // changed then). fileSosaChu: a file operation is under way (the reset asks nothing).
    std::function<bool(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg,
                       bool fileSosaChu)>
        SinkiSyokika;
    // Normalisation, the two calculation halves, redraw (used by the apply step and ZenSaiKeisan).
    KeisanHooks keisan;
    // The checks a read and a save run (files/data_file_sosa.h).
    FileSteps files;
    // Puts back the rows the plan editor lifted for a move or copy and has not placed yet: a save,
    // export or print writes the whole plan.
    std::function<void()> SagyoDataModosu;
};

// What the commands ask of the main window.
class MainCadHost {
public:
    virtual ~MainCadHost() = default;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void hideList6() = 0;
    virtual void hideStatusBar() = 0;
    // The lock of a file dialog (status bar hidden, menus, palettes, toolbar and board disabled;
    // keepPrintMenu leaves 印　刷 as it is) and the dialog's closing that lifts it.
    virtual void lockForFileDialog(bool keepPrintMenu) = 0;
    virtual void unlockAfterFileDialog() = 0;
    virtual void setBusyPointer(bool busy) = 0;
    virtual void processEvents() = 0;
    // The file dialog of a save: starts in folder with name proposed; the chosen full path, or
    // nullopt when the user cancelled.
    virtual std::optional<std::string> chooseSaveFile(const std::string& folder, const std::string& name,
                                                      const std::string& extension) = 0;
    // Hands a prepared save over to the program's own file-operations dialog (wallstat: the
    // collapse-analysis export), which writes, names the project and lifts the lock as it closes.
    // False when the window has none: the command then asks chooseSaveFile. held: the collapse-
    // analysis records built by the command, which the dialog writes as they are.
    virtual bool saveInFileDialog(bool wallstat, std::shared_ptr<const WallstatRecords> held = nullptr) {
        (void)wallstat;
        (void)held;
        return false;
    }
    // The standard view of the plan board.
    virtual void standardView() = 0;
    // The window's controls follow the project after a reset or a read.
    virtual void projectReplaced() = 0;
    // The menu 読込履歴 follows the history's count.
    virtual void readHistoryChanged() = 0;
    // The apply step has run (it rewrites out-of-range boxes): the survey pages show it.
    virtual void pagesApplied() {}
    // A number box of some window is being typed into and has not been left: its text is not
    // judged yet, so nothing may take it from the box meanwhile.
    virtual bool kinyuChu() const { return false; }
};

}  // namespace kenmora::ui
