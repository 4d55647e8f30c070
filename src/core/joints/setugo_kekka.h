// The joint results window `SetugoKekka` in its joint-results page as a control table: the
// whole-building run at load, the storey options, the joint-specification switch, the upper-storey
// note, the plan board Sub_pic (drawn by SetugoHeimenHyoji) in its viewport main_pic with two
// scroll bars, the layout step and the close rule. The state that outlives the window (page,
// open flag, storey, remembered geometry) is SetugoKekkaJotai, kept by the main window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "base/messages.h"
#include "joints/setugo_zentai.h"
#include "joints/suihei_komen.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

struct SetugoKekkaJotai {
    int SetugoKekkaMode = 0;           // 0 joint results, 3, 4, 100 the list pages
    bool SetugoKekkaHyojiChu = false;  // the window is open
    int SetugoKekkaKai = 0;            // 0 storey 1, 1 storey 2
    // Remembered geometry of the pages: state (0 normal), width, height, left, top in twips.
    std::array<double, 5> SetugoKekkaIchi{};
    // Remembered left and top of page 100 in twips (0: not set).
    std::array<double, 2> SuiheiKomenListIchi{};
    // The floor specification picked on page 100 for the next floor-stiffness regions (0 none).
    int SuiheiKomenSentakuNo = 0;
};

// Checks of the page-0 opener (Command8(42)): the joint calculation on, a Y and an X axis line
// that carry a bearing wall. Without them "通り芯が、入力されていません。"; false: nothing opens.
bool SetugoKekkaKaikuChk(const Project& p, Messages& msg);

// Where the window stands and how large, twips.
struct MadoIti {
    double left = 0, top = 0, width = 0, height = 0;
    int state = 0;  // 0 normal, 2 maximised
};

class SetugoKekka {
public:
    SetugoKekka(Project& p, const SetteiData& settei, Messages& msg, SetugoKekkaJotai& jotai);
    SetugoKekka(const SetugoKekka&) = delete;
    SetugoKekka& operator=(const SetugoKekka&) = delete;

    ControlTable t{"SetugoKekka"};
    // The main window's progress panel during the run; may stay null.
    SetugoProgress* progress = nullptr;
    // Runs after the joint-specification switch changed the flag (the frame view redraws with it).
    std::function<void()> setugoSiyoChanged;
    // Page 100's 表示位置を最前面: the window keeps above the others (true) or not.
    std::function<void(bool)> saizenmenChanged;

    // Page 4: the records of the storey (List4) and the page shown.
    std::vector<std::string> List4;
    int HyojiPeji = 1;
    // Page 100: the rows of ListView1.
    std::vector<SuiheiKomenGyo> ListView1;

    // The load of page 0: placement from the remembered geometry or the main window, the switch
    // from the flag, the whole-building run, storey 1 chosen (tally, plan, layout).
    MadoIti load(const MadoIti& main);
    // The load of page 3, the input contents list: fixed size, centred over the main window.
    MadoIti loadNyuryokuNaiyo(const MadoIti& main);
    // The load of page 4, the corrected-wall list: the main window's height, the storey shown there.
    MadoIti loadTakasaHosei(const MadoIti& main);
    // The load of page 100, the floor-diaphragm multiplier list: a tool window with its list.
    MadoIti loadSuiheiKomen(const MadoIti& main);
    // The storey options: both scroll bars home, the storey, then page 0's tally and plan or page
    // 4's records from page 1.
    void Option1Click(int i);
    // Page 4's page buttons: 0 前頁, 1 次頁.
    void Command1Click(int i);
    // Page 100: the row of list index i (1..) was clicked.
    void ListView1Click(int i);
    // The joint-specification switch and its mirrors; tally and plan again.
    void SetugoKekkaHyojiKirikae();
    // The window's layout step for a client size in twips.
    void resize(double width, double height);
    // The close rule's share in core: geometry remembered, flags, the board's hardware plan
    // switched on. The main window then returns to the plan of the storey shown here.
    void closeRule(const MadoIti& now);

    // The run of the last load.
    SetugoRun run{SetugoGawa::Window};

private:
    void build();
    void layout();
    void takasaHoseiSize();

    Project& p_;
    const SetteiData& settei_;
    Messages& msg_;
    SetugoKekkaJotai& j_;
    double width_ = 10575, height_ = 10095;
};

}  // namespace kenmora
