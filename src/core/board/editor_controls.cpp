/*
 * Works out how the plan editor's palettes look and what they say, as plain data: ControlStates
 * maps control names such as "Option2(12)" to their state, and the functions here write into it
 * without drawing anything. SnapPaletteSettei and ModePaletteSettei fill the two upper palettes;
 * ToolPaletteSettei then rebuilds the tool palette for an input mode and returns the tool to start
 * with, leaving the checking of that button to its caller. It resets the tool buttons on each
 * call, so KabeButtonIrekaeHaiti, which places the wall buttons, has to run after it. toolMoji
 * reads no control state and supplies the guidance texts for a tool and mode.
 */
#include "board/editor_controls.h"

#include <charconv>
#include <initializer_list>

#include "model/project.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

// Creates a default state for a name not seen before, so a misspelt name adds an entry instead of
// failing. ToolPaletteSettei holds a returned reference while it adds further names, so the
// container must keep its elements in place when it grows.
ControlState& ControlStates::operator[](std::string_view name) {
    auto it = m_.find(name);
    if (it == m_.end()) it = m_.emplace(std::string(name), ControlState{}).first;
    return it->second;
}

// Unlike operator[], a lookup here never adds an entry; an unknown name gives nullptr.
const ControlState* ControlStates::find(std::string_view name) const {
    auto it = m_.find(name);
    return it == m_.end() ? nullptr : &it->second;
}

// Splits "Option2(12)" into base "Option2" and index 12. On false, base is untouched but index may
// already be overwritten: "Option2(1x)" leaves 1 in it. Use the outputs after true only.
bool splitControlName(std::string_view name, std::string& base, int& index) {
    const auto open = name.find('(');
    // At least one character must stand between the parentheses: "A()" has size 3, less than open
    // + 3 = 4, and is refused.
    if (open == std::string_view::npos || name.size() < open + 3 || name.back() != ')') return false;
    const char* b = name.data() + open + 1;
    const char* e = name.data() + name.size() - 1;
    auto [ptr, ec] = std::from_chars(b, e, index);
    // The number must reach right up to the closing parenthesis, so trailing characters and values
    // too large for int are refused.
    if (ec != std::errc() || ptr != e) return false;
    base = std::string(name.substr(0, open));
    return true;
}

// Gives a group its radio-button behaviour: unchecks each member, then checks the one asked for,
// creating it if it has no entry yet. No click is run.
void ControlStates::choose(std::string_view base, int index) {
    // With the parenthesis in the prefix, base "Option1" cannot match "Option10(3)". The names are
    // sorted, so the group is one contiguous run starting at lower_bound.
    const std::string prefix = std::string(base) + "(";
    for (auto it = m_.lower_bound(prefix); it != m_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        it->second.checked = false;
    (*this)[controlName(base, index)].checked = true;
}

// Returns the index of the checked member, or -1 when none is checked. Members come in text order,
// "(10)" before "(2)"; this matters only if several are checked, which choose prevents.
int ControlStates::chosen(std::string_view base) const {
    const std::string prefix = std::string(base) + "(";
    for (auto it = m_.lower_bound(prefix); it != m_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        std::string b;
        int i = 0;
        if (it->second.checked && splitControlName(it->first, b, i) && b == base) return i;
    }
    return -1;
}

namespace {

// Side of a square button in twips. It equals the column step (60 to 390) and the row step used
// below, so neighbouring buttons touch without overlapping.
constexpr double kBtn = 330;

// The tooltips the form keeps; the input modes overwrite several.
const char* toolTip(int tool) {
    // The wall buttons 8..17, 38..47 and 49..68 have no text here; ToolPaletteSettei takes theirs
    // from the wall table.
    switch (tool) {
    case 0: return "補助線";
    case 1: return "単線削除";
    case 2: return "エリア削除";
    case 3: return "四角床";
    case 4: return "移動";
    case 5: return "複写";
    case 6: return "選択";
    case 7: return "三角床";
    case 18: return "平行複写・移動";
    case 19: return "柱";
    case 20: return "梁";
    case 21: return "Ｘ方向通り芯";
    case 22: return "Ｙ方向通り芯";
    case 23: return "通し柱";
    case 24: return "出隅柱";
    case 25: return "準壁１";
    case 26: return "準壁２";
    case 27: return "準壁３";
    case 28: return "準壁４";
    case 29: return "準壁５";
    case 30: return "表示座標範囲";
    case 31: return "床剛性";
    case 32: return "火打梁";
    case 33: return "耐力壁線";
    case 34: return "特殊壁";
    case 35: return "床数値入力";
    case 36: return "制震仕口金具";
    case 37: return "垂れ壁";
    case 48: return "制震壁金具";
    case 69: return "垂れ壁・腰壁";
    case 70: return "複数選択";
    default: return "";
    }
}

}  // namespace

// Sets tooltip and place only, so the checked and enabled states survive a repeated call.
void SnapPaletteSettei(ControlStates& c) {
    struct SnapButton {
        int index;
        const char* tip;
        double left;
    };
    // Listed from left to right as displayed; the index is the snap number and does not follow
    // that order.
    static constexpr SnapButton kSnapButtons[] = {{3, "グリッド", 30}, {0, "自由", 360}, {1, "端点", 690}, {2, "交点", 1020},
                                       {5, "線上点", 1350}, {6, "垂直点", 1680}, {4, "中点", 2010}};
    for (const SnapButton& k : kSnapButtons) {
        ControlState& b = c[controlName("Option1", k.index)];
        b.tooltip = k.tip;
        b.place = TwipBox{k.left, 30, kBtn, kBtn};
    }
}

// Places the input-mode buttons, then enables some of them according to the project's method,
// joint calculation and diagnosis settings. The refused modes among these stay visible but
// disabled.
void ModePaletteSettei(ControlStates& c, const Project& p) {
    struct SnapButton {
        int mode;
        const char* tip;
        double left, top;
    };
    static constexpr SnapButton kSnapButtons[] = {{0, "床入力", 60, 150},           {1, "壁入力", 390, 150},       {3, "柱入力", 60, 480},
                                       {4, "梁入力", 390, 480},          {6, "小屋裏物置", 60, 810},    {7, "部屋線消去", 390, 810},
                                       {2, "通り芯入力", 60, 1140},      {11, "床剛性", 390, 1140},     {10, "バルコニー等", 60, 1470},
                                       {9, "準耐力壁等", 390, 1470},     {5, "1/4床面積入力", 60, 1800}, {8, "耐力壁線", 390, 1800}};
    const bool joint = p.SetugoKeisanUMU != 0;
    for (const SnapButton& k : kSnapButtons) {
        ControlState& b = c[controlName("Option3", k.mode)];
        b.tooltip = k.tip;
        b.place = TwipBox{k.left, k.top, kBtn, kBtn};
        // The last two rows lie below the palette's height and are never offered: shown, their
        // top edges would stand as a cut-off row under the palette.
        b.visible = b.enabled = k.top < 1470;
    }
    // These overrides must follow the loop, which has just enabled every button in the upper rows.
    c["Option3(4)"].tooltip = p.KohoNO == koho::Dento ? "垂れ壁入力" : "梁入力";
    // The joint calculation opens this mode, and Dento opens it even without one; Waku closes it
    // in either case.
    c["Option3(4)"].enabled = (joint || p.KohoNO == koho::Dento) && p.KohoNO != koho::Waku;
    c["Option3(3)"].enabled = p.KohoNO != koho::Waku;
    c["Option3(2)"].enabled = joint;
    c["Option3(11)"].enabled = p.SindanHohoNO == sindan::Seimitu;
    // The bottom edge, 360 + 1545 = 1905, is where ToolPaletteSettei starts Frame2. Change both
    // together.
    c["Frame3"].place = TwipBox{120, 360, 765, 1545};
}

// Hides all tool buttons, then shows, places and labels those of the given mode. The result is the
// tool to select; a mode without a case shows no buttons and gives tool 6 with a palette of height
// 0.
int ToolPaletteSettei(ControlStates& c, const Project& p, const SetteiData& settei, int mode) {
    for (int t = 0; t <= 70; ++t) {
        ControlState& b = c[controlName("Option2", t)];
        b.visible = false;
        b.enabled = true;
        // Wall buttons keep their tooltip through the reset, because toolTip would blank it; only
        // mode 1 rewrites them.
        if (!(t >= 8 && t <= 17) && !(t >= 38 && t <= 47) && !(t >= 49 && t <= 68)) b.tooltip = toolTip(t);
    }
    ControlState& swap = c["Command5(12)"];
    swap.visible = false;
    swap.tooltip = kKabeIrekaeSyoki;
    auto put = [&](int tool, double left, double top) {
        ControlState& b = c[controlName("Option2", tool)];
        b.visible = true;
        b.place = TwipBox{left, top, kBtn, kBtn};
    };
    // Top edge of a button row: row(0) = 150, row(4) = 150 + 4 × 330 = 1470.
    auto row = [](int r) { return 150 + 330.0 * r; };
    auto tip = [&](int tool, const char* text) { c[controlName("Option2", tool)].tooltip = text; };
    const bool joint = p.SetugoKeisanUMU != 0;
    // Each mode sets the height to match its last row. In mode 0, row 4 ends at 1470 + 330 = 1800
    // and 1875 leaves a margin of 75, so adding a row means raising the height by 330.
    double height = 0;
    int tool = 6;
    switch (mode) {
    case 0:
    case 6:
        put(6, 60, row(0));
        put(0, 390, row(0));
        put(1, 60, row(1));
        // Tools 30 and 7 belong to mode 0 only; in mode 6 their places stay empty and the other
        // buttons do not move up.
        if (mode == 0) put(30, 390, row(1));
        put(4, 60, row(2));
        put(5, 390, row(2));
        put(18, 60, row(3));
        put(35, 390, row(3));
        if (mode == 0) put(7, 60, row(4));
        put(3, 390, row(4));
        tip(1, mode == 0 ? "部屋削除" : "小屋裏削除");
        tip(35, mode == 0 ? "床数値入力" : "小屋裏数値入力");
        height = 1875;
        tool = 3;
        break;
    case 1: {
        put(6, 60, row(0));
        put(0, 390, row(0));
        put(1, 60, row(1));
        put(2, 390, row(1));
        put(4, 60, row(2));
        put(5, 390, row(2));
        put(18, 60, row(3));
        put(35, 390, row(3));
        // Puts the first wall group into rows 4 to 8. This also happens when another group was on
        // display, so the group layout must be applied again afterwards.
        for (int i = 0; i < 10; ++i) put(8 + i, i % 2 == 0 ? 60 : 390, row(4 + i / 2));
        put(48, 60, row(9));
        put(36, 390, row(9));
        put(70, 390, row(10));
        swap.visible = true;
        // Row 10 ends at 3450 + 330 = 3780, exactly where the swap button begins; it ends at 3980
        // within the height of 4040.
        swap.place = TwipBox{60, 3780, 660, 200};
        // The other thirty wall buttons are shown; their places are the wall-button layout's.
        for (int t = 38; t <= 68; ++t)
            if (t != 48) c[controlName("Option2", t)].visible = true;
        tip(1, "単線削除");
        tip(35, "壁数値入力");
        const CellTable& k = p.KabeSiyoData;
        for (int t = 8; t <= 68; ++t) {
            const int gyo = kabeSiyoGyoOfTool(t);
            // A negative row means the tool has no entry in the wall table, so it keeps the state
            // set above.
            if (gyo < 0) continue;
            ControlState& b = c[controlName("Option2", t)];
            // A wall type can be drawn only if its table row has a strength above zero. Otherwise
            // the button is disabled and its tooltip emptied, so that no text of an unusable row
            // remains.
            b.enabled = siyoNum(k, siyo::SiyoKijunTairyoku, gyo) > 0;
            b.tooltip = b.enabled ? k(siyo::SiyoGaihekiYoso, gyo).text() + "★" + k(siyo::SiyoJikugumiYoso, gyo).text() +
                                        "★" + k(siyo::SiyoNaihekiYoso, gyo).text()
                                  : "";
        }
        // Overrides the table check for this button, so it must come after the loop.
        c["Option2(47)"].enabled = true;
        SeisinToolSettei(c, p);
        height = 4040;
        // Wall input resumes with the tool kept in the settings; if that is 8 and its button is
        // disabled, the selection tool 6 takes over.
        tool = settei.KabeNyoryokuNO;
        if (tool == 8 && !c["Option2(8)"].enabled) tool = 6;
        break;
    }
    case 2:
        put(6, 60, row(0));
        put(0, 390, row(0));
        put(1, 60, row(1));
        put(21, 60, row(2));
        put(22, 390, row(2));
        tip(21, "Ｘ方向Ｙ軸通り芯");
        tip(22, "Ｙ方向Ｘ軸通り芯");
        tip(0, "斜め軸芯");
        tip(1, "通り芯削除");
        tip(6, "任意軸名付加");
        height = 1215;
        // Returning to this mode keeps the Ｙ direction if tool 22 was active; any other tool leads
        // to 21.
        tool = p.display.ToolNo == 22 ? 22 : 21;
        break;
    case 3:
        put(6, 60, row(0));
        put(0, 390, row(0));
        put(19, 60, row(1));
        put(2, 390, row(1));
        if (p.KohoNO != 3) {
            // With KaisuNO at 0 the left place of this row stays empty.
            if (p.KaisuNO > 0) put(23, 60, row(2));
            put(24, 390, row(2));
            c["Option2(24)"].enabled = joint;
        }
        height = p.KohoNO == 3 ? 885 : 1215;
        tool = 19;
        break;
    case 4:
        put(6, 60, row(0));
        put(0, 390, row(0));
        put(1, 60, row(1));
        put(20, 390, row(1));
        tip(1, p.KohoNO == 2 ? "垂壁・腰壁削除" : "梁削除");
        // This method works with hanging walls instead of beams: it gains a row for tools 37 and
        // 69, starts with 37, loses tool 6, and keeps tool 20 only with the joint calculation.
        if (p.KohoNO == 2) {
            put(37, 60, row(2));
            put(69, 390, row(2));
            c["Option2(6)"].enabled = false;
            c["Option2(20)"].enabled = joint;
        }
        height = p.KohoNO == 2 ? 1215 : 885;
        tool = p.KohoNO == 2 ? 37 : 20;
        break;
    case 7:
        put(0, 390, row(0));
        put(2, 390, row(1));
        tip(0, "部屋消去線");
        tip(2, "部屋消去線削除");
        height = 885;
        tool = 0;
        break;
    case 11:
        put(6, 60, row(0));
        put(0, 390, row(0));
        put(1, 60, row(1));
        put(31, 60, row(2));
        put(32, 390, row(2));
        swap.visible = true;
        swap.place = TwipBox{60, 1140, 660, 200};
        swap.tooltip = "水平構面床倍率一覧表示";
        tip(1, "床剛性削除");
        tip(31, "床剛性");
        height = 1400;
        tool = 31;
        break;
    default: break;
    }
    // Tool 0 draws helper lines, so it is disabled while they are hidden. Modes 2 and 7 use it for
    // their own lines, and mode 7 even starts with it, so there it stays enabled. The reset above
    // enabled it, hence the decision at the end.
    c["Option2(0)"].enabled = mode == 2 || mode == 7 || p.display.m_hyoji_Hojosen;
    // Directly under the input-mode palette.
    c["Frame2"].place = TwipBox{120, 360 + 1545, 765, height};
    return tool;
}

// Chooses the status texts for a tool, varied by mode where one tool works on different things.
// keepPanel2 is set where panel2 is left unfilled, so that an empty text is not taken for a new
// one.
ToolMoji toolMoji(const Project& p, int tool, int mode) {
    ToolMoji m;
    const char* kaku = "四角の始点を左クリック";
    switch (tool) {
    case 0:
        if (mode == 2) {
            m.panel1 = "軸組計算する始点を左クリック";
            m.keepPanel2 = true;
        } else if (mode == 7) {
            m.panel1 = "消去する部屋線の始点を左クリック";
            m.panel2 = "部屋線消去";
        } else {
            m.panel1 = "始点を左クリック";
            m.panel2 = "補助線";
            m.watermark = true;
        }
        break;
    case 1:
        switch (mode) {
        case 0: m.panel1 = "** 床又は補助線を削除 **　　枠線内又は補助線を左クリック　削除後、右クリックで復帰"; break;
        case 2: m.panel1 = "** 通り芯を削除 **　　芯を左クリック"; break;
        case 4: m.panel1 = "** 垂壁・腰壁を削除 **　　垂壁・腰壁を左クリック　削除後、右クリックで復帰"; break;
        case 6: m.panel1 = "** 小屋裏を削除 **　　枠線内を左クリック　削除後、右クリックで復帰"; break;
        case 11:
            m.panel1 = "** 床剛性を削除 **　枠線内又は火打を左クリック　削除後「戻る」ボタン又は「Esc」キーで復帰";
            break;
        // Catches wall input and every mode not listed, so a new mode shows the wall text until it
        // gets its own case.
        default: m.panel1 = "** 壁又は補助線を削除 **　　壁又は補助線を左クリック　削除後、右クリックで復帰"; break;
        }
        m.panel2 = "削除";
        m.undo = -1;
        break;
    case 2:
        m.panel1 = "** エリア削除 **　　エリアで囲む（左ボタンを押しながら、マウスを移動して、左ボタンを放す）　削除後、右クリックで復帰";
        m.panel2 = "削除";
        m.undo = -1;
        break;
    case 3:
        m.panel1 = kaku;
        m.panel2 = mode == 6 ? "小屋裏物置" : "床作成";
        m.watermark = true;
        break;
    case 4:
    case 5:
        // Floors and attic storage are picked with a single click; in the other modes lines are
        // gathered by dragging an area.
        m.panel1 = mode == 0   ? "床を左クリック"
                   : mode == 6 ? "小屋裏物置を左クリック"
                   : tool == 4 ? "移動する線分をエリアで囲む（左ボタンを押しながら、マウスを移動して、左ボタンを放す）"
                               : "複写する線分をエリアで囲む（左ボタンを押しながら、マウスを移動して、左ボタンを放す）";
        m.panel2 = tool == 4 ? "移動" : "複写";
        m.watermark = tool == 5;
        m.undo = -1;
        break;
    case 6:
        switch (mode) {
        case 0: m.panel1 = "編集床又は補助線を左クリック"; break;
        case 1: m.panel1 = "編集壁又は補助線を左クリック"; break;
        case 3: m.panel1 = "編集柱を左クリック"; break;
        case 4:
            m.panel1 = p.KohoNO == 2 ? "編集垂壁・腰壁を左クリックしてください。" : "編集梁を左クリックしてください。";
            break;
        case 6: m.panel1 = "編集小屋裏を左クリック"; break;
        case 11: m.panel1 = "編集床剛性を左クリック"; break;
        case 2: m.panel1 = "任意軸名を付加する通り芯を左クリック"; break;
        default: break;
        }
        m.panel2 = "編集";
        break;
    case 7:
        m.panel1 = "三角の始点を左クリック";
        m.panel2 = "床作成";
        m.watermark = true;
        break;
    case 18:
        m.panel1 = mode == 0 || mode == 6 || mode == 11 ? "距離入力後、複写・移動する線を左クリックで指定　右クリックで解除"
                                                         : "距離入力後、複写・移動する壁又は線を左クリックで指定　右クリックで解除";
        m.panel2 = "平行複・移";
        m.watermark = true;
        m.undo = -1;
        break;
    case 19:
        m.panel1 = "位置を左クリック";
        m.panel2 = "柱入力";
        m.watermark = true;
        break;
    case 20:
        m.panel1 = "始点を左クリック";
        m.panel2 = "梁入力";
        m.watermark = true;
        break;
    case 21:
    case 22:
        m.panel1 = tool == 21 ? "**Ｘ方向Ｙ軸入力**　入力状態「端点」で、壁・柱を左クリック　軸名を右クリックで、赤・緑切替"
                              : "**Ｙ方向Ｘ軸入力**　入力状態「端点」で、壁・柱を左クリック　軸名を右クリックで、赤・緑切替";
        m.panel2 = "通り芯";
        break;
    case 23:
    case 24:
        m.panel1 = "位置を左クリック　柱がないところには、入力できません。";
        m.panel2 = tool == 23 ? "通し柱" : "出隅柱";
        m.watermark = true;
        break;
    case 30:
    // 300 lies outside the palette's range 0..70 but shares the texts of tool 30.
    case 300:
        m.panel1 = kaku;
        m.panel2 = "表示座標範囲";
        break;
    case 31:
        m.panel1 = "左クリックで入力し、閉じる前の点で右クリックすると確定、戻る場合は「戻る」ボタン又は「Esc」キー";
        m.panel2 = "床剛性";
        m.watermark = true;
        m.undo = -1;
        break;
    case 32:
        m.panel1 = "火打梁選択後、角点を左クリックする";
        m.panel2 = "火打梁";
        m.watermark = true;
        m.undo = -1;
        break;
    case 35:
        m.panel1 = mode == 0   ? "床の広さ等を入力後、左クリックで位置指定・右クリックで解除"
                   : mode == 6 ? "物置の広さ等を入力後、左クリックで位置指定・右クリックで解除"
                               : "壁の長さ等を入力後、左クリックで位置指定・右クリックで解除";
        m.panel2 = "数値入力";
        m.watermark = true;
        break;
    case 36:
        m.panel1 = "金具方向選択後、柱位置を左クリックする";
        m.panel2 = "制震仕口金具";
        m.watermark = true;
        break;
    case 37:
    case 69:
        m.panel1 = "始点を左クリック";
        m.panel2 = tool == 37 ? "垂れ壁配置" : "垂腰壁配置";
        m.watermark = true;
        break;
    case 48:
        m.panel1 = "取付く壁を左クリック";
        m.panel2 = "制震壁金具";
        m.watermark = true;
        break;
    case 70:
        m.panel1 = "編集する壁をエリアで囲む（左ボタンを押しながらマウスを移動して左ボタンを放す）";
        m.panel2 = "編集２";
        break;
    default:
        // The same three wall ranges as in the tooltip reset of ToolPaletteSettei; keep them in
        // step. Tools without texts, such as 25 or 34, end in the else branch.
        if ((tool >= 8 && tool <= 17) || (tool >= 38 && tool <= 47) || (tool >= 49 && tool <= 68)) {
            m.panel1 = "始点を左クリック";
            m.panel2 = "壁入力";
            m.watermark = true;
        } else {
            m.keepPanel2 = true;
        }
        break;
    }
    return m;
}

namespace {

// Captions of the swap button, in the same order as kKabeGroup. A caption names the group the next
// click brings, not the one on display.
constexpr const char* kIrekaeMei[4] = {"耐力壁①-⑩に入替", "耐力壁⑪-⑳に入替", "耐力壁Ａ-Ｊに入替", "耐力壁Ｋ-Ｔに入替"};
// Each group has ten consecutive buttons; 48 is left out between the second and third because it
// is a fitting tool, not a wall.
constexpr int kKabeGroup[4] = {8, 38, 49, 59};  // first button of ①..⑩, ⑪..⑳, Ａ..Ｊ, Ｋ..Ｔ

}  // namespace

// Derives the displayed group from the swap button's caption and lays out all forty wall buttons
// accordingly. An unknown caption counts as index 1, which displays the first group.
void KabeButtonIrekaeHaiti(ControlStates& c, std::string_view kabeirekae) {
    int next = 1;
    for (int g = 0; g < 4; ++g)
        if (kabeirekae == kIrekaeMei[g]) next = g;
    // The displayed group precedes the offered one, cyclically: offered 1 gives (1 + 3) % 4 = 0,
    // offered 0 gives 3.
    const int showing = (next + 3) % 4;
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 10; ++i) {
            // Groups not on display stay visible but move to 780, beyond the 765 width of Frame2.
            // The displayed one fills two columns from 1470, the same rows 4 to 8 as in
            // ToolPaletteSettei.
            const double left = g != showing ? 780 : i % 2 == 0 ? 60 : 390;
            c[controlName("Option2", kKabeGroup[g] + i)].place = TwipBox{left, 1470 + 330.0 * (i / 2), kBtn, kBtn};
        }
}

// Touches only the enabled flags, so it can run without rebuilding the palette; a later reset in
// ToolPaletteSettei enables both buttons again, which is why wall mode calls this after it.
void SeisinToolSettei(ControlStates& c, const Project& p) {
    c["Option2(36)"].enabled = p.SeisinSigutiChk;
    c["Option2(48)"].enabled = p.SeisinKabeAri;
}

}  // namespace kenmora
