// The read-history window: the board tool window OffsetBord in its mode 4 (読込履歴). Its list
// holds the read history; a double-click or 読　込 reads the chosen file again with the reader of
// its ending, 選択履歴クリア and 全履歴クリア remove one entry or all. The window is a control
// table; the reading itself is reached through RirekiHooks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/controls.h"

namespace kenmora {

class Messages;
class SettingsStore;
struct Project;
struct ReadHistory;
struct SetteiData;

struct RirekiHooks {
    // Resets the project and reads path with the reader of its ending, then the wall directions
    // and the wall overlap check. True when the file was read.
    std::function<bool(const std::string& path)> open;
    std::function<void()> caption;         // the caption rule
    std::function<void()> historyChanged;  // the menu 読込履歴 follows the count
    std::function<void()> hideList6;
    std::function<void()> close;           // the window closes
};

// The app state the window reads and sets.
struct RirekiState {
    std::string& GenzaiFilePath;
    std::string& YomikomiFilePath;
    std::string& DataFilePath;
};

class RirekiMado {
public:
    RirekiMado(ReadHistory& history, Project& p, SetteiData& settei, SettingsStore& store, Messages& msg,
               RirekiState state, RirekiHooks hooks, std::filesystem::path folder);
    RirekiMado(const RirekiMado&) = delete;
    RirekiMado& operator=(const RirekiMado&) = delete;

    ControlTable& table() { return t_; }
    // The opening: size from RirekiW and RirekiH (at least 8280 × 3840 twips), the list filled,
    // its first entry selected.
    void load();
    // The window's new size in twips (at least 8190 × 3900): the list and the button row follow.
    void resize(double width, double height);
    // The closing: the size is kept in RirekiW and RirekiH.
    void closing();

    void Yomikomi();          // a double-click or 読　込
    void SentakuClear();      // 選択履歴クリア
    void ZenClear();          // 全履歴クリア

private:
    void fill();
    void clearAll();
    void removeSelected();

    ReadHistory& h_;
    Project& p_;
    SetteiData& s_;
    SettingsStore& store_;
    Messages& msg_;
    RirekiState st_;
    RirekiHooks hooks_;
    std::filesystem::path folder_;
    ControlTable t_{"OffsetBord"};
};

}  // namespace kenmora
