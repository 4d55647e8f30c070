// The hardware quantity tally 金物数量一覧: how many columns of each hardware class the current
// joint results need on storeys 1 and 2, in a small dialog of its own (a control table).
#pragma once

#include <functional>
#include <string>

#include "base/controls.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// The tally of the menu: the joint window's tally with the menu item 接合部仕様で金物表示 as its
// switch.
void KanamonoSuryoSyukei(Project& p);

class KanamonoSuryo {
public:
    KanamonoSuryo(Project& p, const SetteiData& settei);
    KanamonoSuryo(const KanamonoSuryo&) = delete;
    KanamonoSuryo& operator=(const KanamonoSuryo&) = delete;

    ControlTable t{"KanamonoSuryo"};
    // The dialog's button asks to close it.
    std::function<void()> closeRequested;

    // The tally and the table's eleven rows from it. False (nothing counted) unless the joint
    // results are current.
    bool load();
    // The label of a row (class 0..10) and column (0 Ｎ値, 1 符号, 2 必要耐力, 3 金物等, 4 and 5 the
    // storeys' counts).
    static std::string cell(int row, int column);

private:
    Project& p_;
    const SetteiData& settei_;
};

}  // namespace kenmora
