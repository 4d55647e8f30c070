// The settings dialog `kankyo` (環境設定): six tabs of preferences and per-model defaults. Its
// opening shows the settings and the open project's own values; 設定 clamps the entries, applies
// them to the running program and the open project and writes every key back to the store;
// キャンセル changes nothing; 一括変換 writes the three clear heights into the walls entered.
// The window is a control table; what 設定 changes in the main window beyond the project goes
// through KankyoHost.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "calc/saikeisan.h"

namespace kenmora {

class Messages;
class SettingsStore;
struct Project;
struct SetteiData;

// What 設定 and the closing change in the main window. An unset function is skipped.
struct KankyoHost {
    std::function<void(const std::string&)> setCaption;
    // The auto-save timer: on (1000 ms, count restarted at 0) or off.
    std::function<void(bool on)> autoSaveTimer;
    // The board's standard zoom step (HyojiScale = 2 + 0.2 × step).
    std::function<void(int step)> standardZoom;
    // A menu item of the main window: checked and enabled.
    std::function<void(const std::string& item, bool checked, bool enabled)> menuCheck;
    std::function<void(const std::string& item, bool visible)> menuVisible;
    // The sub-panel Picture2(15): shown (in wall input only) or hidden.
    std::function<void(bool shown)> subPanel;
    // The room-name list List5's width in twips.
    std::function<void(int twips)> roomListWidth;
    // The installed printers' device names, in the system's order.
    std::function<std::vector<std::string>()> printers;
    // The association button 実行.
    std::function<void()> association;
    // The dialog closes.
    std::function<void()> close;
};

class Kankyo {
public:
    Kankyo(Project& p, SetteiData& settei, SettingsStore& store, Messages& msg, KeisanHooks hooks, KankyoHost host);
    Kankyo(const Kankyo&) = delete;
    Kankyo& operator=(const Kankyo&) = delete;

    ControlTable& table() { return t_; }

    // The opening in settings mode: every control from the settings and the project.
    void load();

    // The buttons, as their clicks run them.
    void Settei();       // 設定
    void Cancel();       // キャンセル
    void IkkatuHenkan();  // 一括変換

    // The association button after a successful association stays disabled.
    void associationDone() { t_.at("Command3").enabled = false; }

private:
    void build();
    void bind();
    void highlight(const std::string& container);
    void showTab(int tab);
    void closeStep();
    int chosenIndex(const std::string& base, int first, int last) const;

    Project& p_;
    SetteiData& s_;
    SettingsStore& store_;
    Messages& msg_;
    KeisanHooks hooks_;
    KankyoHost host_;
    ControlTable t_{"kankyo"};

    // Kept by the dialog between its opening and 設定.
    int zoomFactor_ = 4;
    int xJikumei_ = 0, yJikumei_ = 0, sinGenten_ = 0;
    bool l1_ = true;
};

}  // namespace kenmora
