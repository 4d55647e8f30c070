// The file-operations dialog `yomikomi` (ファイル操作): one window for opening, saving under a
// new name, importing, exporting and deleting data files, in the mode the File command chose. Its
// drive list, folder list, pattern box, file list with sorting, check marks and drag and drop,
// name box and buttons are a control table; the file list's items (name, date, picture, mark) are
// the session's. What reading and writing do is reached through FileDialogHooks.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/controls.h"
#include "settings/folders.h"

namespace kenmora {

class Messages;
class SettingsStore;
struct Project;
struct SetteiData;

// The modes of the dialog (FileSosaMode).
enum class FileSosaMode : int {
    Open = 1,         // 開く; with the DXF flag: underlay read
    SaveAs = 2,       // 名前を付けて保存; with the DXF flag: plan export
    Zendai = 4,       // KenmoraⅡ読込
    Wee = 10,         // 耐震DATA出力
    Delete = 20,      // DATA削除
    Wallstat = 200,   // 倒壊解析用データ出力
    Program = 300,    // the per-user data folder (KenmoraⅢ本体フォルダ)
};

// One item of the file list ListView1.
struct FileItem {
    std::string name;
    std::string date;  // yyyy/mm/dd hh:mm:ss of the last change
    int image = 2;     // 1 a file of the mode's kind, 2 another, 3 the program
    bool checked = false;
};

// A mounted volume offered by the drive list.
struct Drive {
    std::string root;  // its folder ("/", "/media/usb")
    bool ready = true;
};

// The app state the dialog reads and sets.
struct FileDialogState {
    std::string& GenzaiFilePath;    // the file last read
    std::string& YomikomiFilePath;  // the file being read or saved under a new name
    std::string& DataFilePath;      // the project's file, set with DataFileMei after a write
    int& JidoHozonByo;
};

struct FileDialogHooks {
    // Mounted volumes (the drive list).
    std::function<std::vector<Drive>()> drives;
    // Resets the project and reads path with the reader of its ending, then sets the wall
    // directions and runs the wall overlap check. True when the file was read.
    std::function<bool(const std::string& path)> open;
    // Writers; true only when the file is complete on disk. An unset writer is not in this build
    // and is reported.
    std::function<bool(const std::string& path)> writeData;      // the buffers of 名前を付けて保存
    std::function<bool(const std::string& path)> writeWallstat;  // the collapse-analysis export
    std::function<bool(const std::string& path)> writeDxf;       // the plan as DXF
    std::function<bool(const std::string& path)> writeWee;       // the seismic-data export
    // The DXF underlay read from the load origin chosen (0..4); false with a reason for the
    // message line.
    std::function<bool(const std::string& path, int gentenIti, std::string& reason)> readDxf;
    std::function<void()> caption;                          // the caption rule
    std::function<void(const std::string& path)> history;  // RirekiKosin and the menu
    std::function<void()> beep;
    std::function<void()> close;  // the dialog closes (its closing unlocks the main window)
};

class FileDialog {
public:
    FileDialog(FileSosaMode mode, bool dxf, bool dxfSinki, Project& p, SetteiData& settei, SettingsStore& store,
               Messages& msg, FileDialogState state, FileDialogHooks hooks, Folders folders);
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    ControlTable& table() { return t_; }
    const std::vector<FileItem>& items() const { return items_; }
    FileSosaMode mode() const { return mode_; }
    const std::string& folder() const { return folder_; }

    // The window's load.
    void load();
    // Fills the list from the folder and the pattern (FileListHyoji).
    void FileListHyoji();
    // Sorts by the sort options and saves them (FileListNarabikae).
    void FileListNarabikae();

    // The user's actions on the lists.
    void driveChange(int index);
    void folderChange(const std::string& folder);
    void itemClick(int index);
    void itemDblClick(int index);
    void setShift(bool held) { shift_ = held; }
    void setChecked(int index, bool checked);
    void star();  // ★
    // A drag out of the list: the files it carries (then every mark is cleared); empty when the
    // mode drags nothing.
    std::vector<std::string> dragFiles();
    // A drop of files on the list; move: Shift was held.
    void drop(const std::vector<std::string>& paths, bool move);
    bool acceptsDrops() const { return mode_ == FileSosaMode::Open; }

    // The buttons.
    void Yomikomi();  // 読込 (Command1) and a double-click
    void Hozon();     // 保存 (Command2)
    void Uwagaki();   // 上書保存 (Command4)
    void Cancel();    // キャンセル (Command5)
    void Sakujo();    // 削除 (Command6)
    void Modoru();    // 戻る (Command3)

    // The closing steps of the dialog itself (remembered load origin).
    void closing();

    // The user widens the folder tree by dragging its right edge: the tree and the drive list
    // take `extra` twips more than their laid-out width (at least none), the rest of the window
    // moves right by as much and the window widens with it.
    void widenTree(double extra);
    double treeExtra() const { return treeExtra_; }

    // Names as the list shows them; ignoring case as a Windows pattern does ("*.kzm;*.kzw").
    static bool matches(std::string_view name, std::string_view pattern);
    // The date text of a time.
    static std::string dateText(std::time_t t);

private:
    double treeExtra_ = 0;
    void build();
    void bind();
    std::string& rememberedFolder();
    void message(const std::string& text);
    void beep();
    void sameNameState();
    void HozonSyori();
    void kaisoFukasugiKotae();
    bool hasListed(const std::string& name) const;
    std::string nameBox() const;

    FileSosaMode mode_;
    bool dxf_, dxfSinki_;
    Project& p_;
    SetteiData& s_;
    SettingsStore& store_;
    Messages& msg_;
    FileDialogState st_;
    FileDialogHooks hooks_;
    Folders folders_;
    std::filesystem::path programFolder_;
    ControlTable t_{"yomikomi"};

    std::string folder_;
    std::string pattern_;
    std::vector<FileItem> items_;
    std::vector<std::string> files_;  // File1: the folder's files that match the pattern
    std::vector<Drive> drives_;
    bool shift_ = false;
    int sentakuIndex_ = -1;  // SentakuIndex
    std::string clickFileMei_;
    std::string wallstatFileMei_, dxfFileMei_, weeFileMei_, dataFileMei_;  // the names being saved
    int dxfGentenIti_ = 4;
};

}  // namespace kenmora
