/*
 * Builds the dialog's control table once, in the constructor, and refreshes four of its six
 * columns on each load. The N-value bounds and strengths are fixed texts set at construction; load
 * reruns the tally on the project, then copies the marks and storey counts from KanamonoKazu and
 * the hardware names from the settings. Project and settings are held by reference, so both must
 * outlive the object.
 */
#include "joints/kanamono_suryo.h"

#include "base/colour.h"
#include "joints/setugo_zentai.h"

namespace kenmora {
namespace {

// The fixed texts of a row: the N-value bound and the required strength of the class.
const char* const kNchi[11] = {"0.0 以下", "0.65以下", "1.0 以下", "1.4 以下", "1.6 以下", "1.8 以下",
                               "2.8 以下", "3.7 以下", "4.7 以下", "5.6 以下", "5.6 超"};
const char* const kTairyoku[11] = {"0.0  kN", "3.4", "5.1", "7.5", "8.5", "10.0", "15.0", "20.0", "25.0", "30.0", "N*5.3"};

// Left edges and widths of the six columns within the frame, to be changed together: column 0 ends
// at 150 + 950 = 1100, just before column 1 at 1150.
constexpr double kX[6] = {150, 1150, 1800, 2850, 7750, 8400};
constexpr double kW[6] = {950, 600, 1000, 4800, 600, 600};

}  // namespace

// Six consecutive indices per row, so row 2, column 3 is index 15.
std::string KanamonoSuryo::cell(int row, int column) { return controlName("Label6", 6 * row + column); }

void KanamonoSuryoSyukei(Project& p) { KanamonoSyukei(p, p.display.m_hyoji_kanamonoSetugo); }

KanamonoSuryo::KanamonoSuryo(Project& p, const SetteiData& settei) : p_(p), settei_(settei) {
    t.form.text = "金物数量一覧";
    t.form.place = {0, 0, 9360, 6120};
    Control& f = t.add("Frame1", ControlKind::Frame);
    f.place = {90, 90, 9150, 5250};
    static const char* const kHeads[6] = {"Ｎ値", "符　号", "必要耐力", "金物等", "１階", "２階"};
    for (int k = 0; k < 6; ++k) {
        Control& h = t.add(controlName("Label5", k), ControlKind::Label, "Frame1");
        h.text = kHeads[k];
        h.place = {kX[k], 200, kW[k], 255};
        h.align = TextAlign::Center;
    }
    const LabelColor white = LabelColor::fromRgb(255, 255, 255);
    for (int i = 0; i <= 10; ++i) {
        // The row pitch equals the height of the hardware cells, so those meet without
        // overlapping.
        const double y = 500.0 + 420 * i;
        for (int k = 0; k < 6; ++k) {
            Control& c = t.add(cell(i, k), ControlKind::Label, "Frame1");
            // The hardware column takes a second line for the longer names of the settings,
            // centred on its row.
            c.place = k == 3 ? TwipBox{kX[k], y - 60, kW[k], 420} : TwipBox{kX[k], y, kW[k], 300};
            c.border = true;
            c.align = k == 0 || k == 3 ? TextAlign::Left : TextAlign::Center;
            if (k == 0) c.text = kNchi[i];
            if (k == 2) c.text = kTairyoku[i];
            if (k != 0 && k != 2) c.back = white;
        }
    }
    Control& b = t.add("Command2(1)", ControlKind::Button);
    b.text = "閉じる";
    b.place = {7785, 5460, 1455, 375};
    // The handler captures this, so the object must stay in place; closeRequested is read at the
    // click and may be set later.
    t.onClick("Command2(1)", [this] {
        if (closeRequested) closeRequested();
    });
}

bool KanamonoSuryo::load() {
    if (!p_.KanamonoKekkaAri) return false;
    KanamonoSuryoSyukei(p_);
    const CellTable& kazu = p_.KanamonoKazu;
    for (int i = 0; i <= 10; ++i) {
        // Tally column 0 is the mark; the counts in 1 and 2 move to table columns 4 and 5.
        t.at(cell(i, 1)).text = kazu(i, 0).text();
        t.at(cell(i, 3)).text = settei_.kanamono[std::size_t(i)];
        t.at(cell(i, 4)).text = kazu(i, 1).text();
        t.at(cell(i, 5)).text = kazu(i, 2).text();
    }
    return true;
}

}  // namespace kenmora
