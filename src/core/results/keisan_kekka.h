// The calculation results window `keisan_kekka` as a control table: the required-strength strip,
// the storey selector, the X and Y wall tables with their scroll bars, totals and eccentricity
// blocks, the score strips and the four-division panel. The window only displays what the last
// recalculation left; it changes nothing of the project.
#pragma once

#include <string>

#include "base/controls.h"
#include "model/kabe_list.h"

namespace kenmora {

struct Project;
struct SetteiData;

// A window's outer size in twips less its client area: the border and the caption bar of the
// designed windows.
inline constexpr double kWakuHaba = 135;
inline constexpr double kWakuTaka = 330;

class KeisanKekka {
public:
    KeisanKekka(const Project& p, const SetteiData& settei);
    KeisanKekka(const KeisanKekka&) = delete;
    KeisanKekka& operator=(const KeisanKekka&) = delete;

    ControlTable t{"keisan_kekka"};

    // The load steps that belong to the window: size and the four-division panel, emptied value
    // cells, the storey of the main board selected (which shows it), storeys without floor
    // disabled, the method's captions and the note. HyojiKai: the storey on the main board.
    void load(int HyojiKai);

    // The storey selector: shows storey index + 1 (Option1(index) chosen).
    void Option1Click(int index);
    // The page of a wall table at its scroll bar's value.
    void scroll(Hoko h);

    // The storey whose results are shown (kept when a storey without floor is chosen).
    int KekkaKai = 1;
    // The storey of the chosen option button, 0 when none is chosen.
    int chosenStorey() const;

private:
    void build();
    void KekkaHyoClear();
    void tableRowsClear();
    void showPage(Hoko h, int s, int v);
    void setCell(const std::string& name, const std::string& text);

    const Project& p_;
    const SetteiData& settei_;
};

}  // namespace kenmora
