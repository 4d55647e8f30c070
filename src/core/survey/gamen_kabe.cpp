// Page 1 壁の仕様: the two boards of the wall specification table with the three buttons of every
// row, the page buttons and the damper panel; and the editor panels of the table.
#include "base/vb.h"
#include "survey/kabe_henshu.h"
#include "calc/kabe_siyo.h"
#include "survey/kabe_siyo_hyo.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "survey/survey_buttons.h"
#include "survey/survey_gamen.h"
#include "survey/utiwake.h"

namespace kenmora {

// Creates the wall page's controls, binds them to their handlers and registers source() closures
// that copy state onto them. Handlers write to the survey inputs from in() or the panel state from
// j(), or pass the session to helper functions. The source() closures read that state and the
// project from p() to set visibility, enabling, captions and values. kabe() makes the table and
// the controls around it, and kabePanels() makes four editor panels whose visibility follows flags
// in j(). Both methods draw on one set of numbered control names, so a number used in one must
// stay free in the other.
void SurveySession::Pages::kabe() {
    SurveyInputs& s = in();
    auto& en = s.enabled;

    // The two halves of the table: rows ①..⑳ and Ａ..Ｔ. The window's layout step places and
    // scrolls them; the table chooses the half shown.
    for (int half = 0; half < 2; ++half) {
        const std::string board = half == 0 ? "Picture2(1)" : "Picture2(13)";
        // The handle is a reference because the closure below keeps using this control after
        // kabe() returns. The control must therefore keep its address for as long as the closure
        // can run.
        Control& b = t.add(board, ControlKind::Picture, "Picture2(2)");
        b.back = kWindowIro;
        // The painter captures half by value and calls p() when it runs, so each board keeps its
        // own half while drawing from the project as it is at that moment.
        t.onPaint(board, [this, half](Surface& surface, double, double) { KabeSiyoHyoHyoji(p(), surface, half); });
        source([this, &b, half] { b.visible = j().kabeHalf == half; });
        for (int k = 0; k < 20; ++k) {
            // Rows are numbered from 0 to 39 across both boards. On the second board k = 3 gives
            // row 23, and that number goes to all three handlers.
            const int row = 20 * half + k;
            const double top = kabeSiyoButtonTop(k);
            // On the first board the numbers run 0 to 9 and then 15 to 24, because Command7(10) to
            // Command7(14) belong to the editor panels. For example, k = 10 becomes Command7(15).
            // The second board uses Command8(0) to Command8(19).
            const std::string yobidasi = half == 0 ? N("Command7", k < 10 ? k : k + 5) : N("Command8", k);
            // These continue where the call buttons end: Command7(25) to (44) on the first board
            // and Command8(20) to (39) on the second. The next numbers, Command7(45) and
            // Command8(40), are already used by a panel button and the half switch.
            const std::string teisei = half == 0 ? N("Command7", k + 25) : N("Command8", k + 20);
            const std::string fukusya = N("Command6", row);
            const double h = kKabeSiyoButtonHeight;
            // The row is captured by value, since the loop variable is gone by the time the button
            // is pressed.
            button(yobidasi, board, "仕様一覧表呼出", kKabeSiyoButtons[0].left, top, kKabeSiyoButtons[0].width, h,
                   [this, row] { yosoPanelHiraku(S, row); });
            button(teisei, board, "訂　正", kKabeSiyoButtons[1].left, top, kKabeSiyoButtons[1].width, h,
                   [this, row] { teiseiHiraku(S, row); });
            button(fukusya, board, "複　　写", kKabeSiyoButtons[2].left, top, kKabeSiyoButtons[2].width, h,
                   [this, row] { fukusyaHiraku(S, row); });
        }
    }

    // The page buttons beside the table (placed by the window's layout step).
    const std::string page = "SSTab1_1";
    Control& kirikae = add("Command8(40)", ControlKind::Button, page, "切替", 0, 0, 0, 0);
    t.onClick("Command8(40)", [this] { kabeHalfKirikae(S); });
    Control& hanni = add("Command8(41)", ControlKind::Button, page, "複写", 0, 0, 0, 0);
    t.onClick("Command8(41)", [this] { fukusyaHanniHiraku(S); });
    Control& kabebai = add("Command8(43)", ControlKind::Button, page, "壁倍", 0, 0, 0, 0);
    t.onClick("Command8(43)", [this] {
        SurveyEnv env = S.env();
        KabeBairituIkkatu(env);
    });
    Control& seisin = add("Check1(1)", ControlKind::Check, page, "制震", 0, 0, 0, 0);
    seisin.style = 1;
    seisin.tooltip = "制震金具枠を表示・非表示";
    // The tick is processed before the host is told of the layout change, so a layout pass sees
    // the new state. Whether the damper panel is shown depends on that tick.
    t.onClick("Check1(1)", [this] {
        SurveyEnv env = S.env();
        Check1Click(env, 1);
        S.host().layoutChanged();
    });
    kirikae.fontSize = hanni.fontSize = kabebai.fontSize = seisin.fontSize = 8;
    // Range copy is enabled while the second half is shown, and the wall factor button while
    // SetugoKeisanUMU is 1. The check's value is set before its colour, because the colour is
    // chosen from the value just assigned.
    source([this, &hanni, &kabebai, &seisin] {
        hanni.enabled = j().kabeHalf == 1;
        kabebai.enabled = p().SetugoKeisanUMU == 1;
        seisin.value = in().Check1[1];
        seisin.back = seisin.value == 1 ? LabelColor::fromRgb(255, 192, 128) : kFaceIro;
    });

    // The damper panel under the table, shown while 制震 is unticked.
    const std::string d = "Picture2(7)";
    Control& damper = t.add(d, ControlKind::Picture, page);
    source([this, &damper] { damper.visible = in().Check1[1] == 0; });
    check("Check3(3)", d, "制震金具（壁取付タイプ）", 120, 60, 3200, 255, &s.Check3[3], &en.Check3[3],
          [](SurveyEnv& e) { Check3Click(e, 3); });
    Control& l131 = named("Label3(131)", ControlKind::Label, d, "製品名", 120, 400, 1300, 240);
    textBox("Text3(0)", d, 1450, 370, 3800, 285, &s.Text3[0], &en.Text3[0],
            [](SurveyEnv& e, const std::string& v) { Text3Change(e, 0, v); });
    Control& l133 = named("Label3(133)", ControlKind::Label, d, "製品入力", 120, 730, 1300, 240);
    Control& combo = add("Combo1(3)", ControlKind::ComboBox, d, "", 1450, 700, 3800, 300);
    combo.tooltip = "製品名;基準耐力;基準剛性";
    // Typed text has to be stored at once: the refresh closure below writes Combo1[3] back into
    // the box and would otherwise replace the entry with the older text.
    t.onChange("Combo1(3)", [this, &combo] { in().Combo1[3] = combo.text; });
    t.on("Combo1(3)", ControlEvent::KeyPress, [this, &combo](ControlEventArgs& a) {
        // Key 13 is Enter. Other keys pass through untouched, while Enter is cleared from the
        // event before the product entry is handed on.
        if (a.key != 13) return;
        a.key = 0;
        // The box has no list: Enter on the typed entry is its choice.
        seihinNyuryoku(S, combo.text);
    });
    Control& l301 = named("Label3(301)", ControlKind::Label, d, "", 120, 1060, 1300, 240);
    textBox("Text3(1)", d, 1450, 1030, 900, 285, &s.Text3[1], &en.Text3[1],
            [](SurveyEnv& e, const std::string& v) { Text3Change(e, 1, v); });
    Control& l302 = named("Label3(302)", ControlKind::Label, d, "基準剛性 kN/rad/m", 2450, 1060, 1700, 240);
    textBox("Text3(2)", d, 4150, 1030, 1100, 285, &s.Text3[2], &en.Text3[2],
            [](SurveyEnv& e, const std::string& v) { Text3Change(e, 2, v); });
    Control& l287 = named("Label3(287)", ControlKind::Label, d, "柱間隔 m", 120, 1390, 1300, 240);
    textBox("Text3(3)", d, 1450, 1360, 900, 285, &s.Text3[3], &en.Text3[3],
            [](SurveyEnv& e, const std::string& v) { Text3Change(e, 3, v); });
    Control& settei = button("Command5(11)", d, "設定", 4400, 1360, 850, 330, [this] { Command5Click(S, 11); });
    // Numeric ranges go to boxes 1 to 3. Text3(0) holds the product name and gets none. The loop
    // looks the boxes up by name, so it has to follow their creation.
    for (int i = 1; i <= 3; ++i) t.at(N("Text3", i)).suuti = seisinKabeHani(i);

    check("Check3(6)", d, "制震金具（仕口タイプ）　１箇所", 5600, 60, 3800, 255, &s.Check3[6], &en.Check3[6],
          [](SurveyEnv& e) { Check3Click(e, 6); });
    Control& l29 = named("Label3(29)", ControlKind::Label, d, "メーカー名及び製品名", 5600, 400, 1900, 240);
    textBox("Text5(8)", d, 7500, 370, 3500, 285, &s.Text5[8], &en.Text5[8],
            [](SurveyEnv& e, const std::string& v) { Text5Change(e, 8, v); });
    Control& l30 = named("Label3(30)", ControlKind::Label, d, "", 5600, 730, 1900, 240);
    textBox("Text5(9)", d, 7500, 700, 1000, 285, &s.Text5[9], &en.Text5[9],
            [](SurveyEnv& e, const std::string& v) { Text5Change(e, 9, v); });
    Control& l31 = named("Label3(31)", ControlKind::Label, d, "基準剛性 kN/rad", 5600, 1060, 1900, 240);
    textBox("Text5(10)", d, 7500, 1030, 1000, 285, &s.Text5[10], &en.Text5[10],
            [](SurveyEnv& e, const std::string& v) { Text5Change(e, 10, v); });
    // Only the two numeric boxes of the joint type get a range; Text5(8) is the maker and product
    // name.
    for (int i = 9; i <= 10; ++i) t.at(N("Text5", i)).suuti = seisinSigutiHani(i);
    button("Command10(0)", d, "Def登録", 8700, 700, 1100, 330, [this] { Command10Click(S, 0); });
    button("Command10(1)", d, "Def読込", 9900, 700, 1100, 330, [this] { Command10Click(S, 1); });

    // Two conditions are combined here: which damper type is ticked, and whether SindanHohoNO
    // differs from 1. With SindanHohoNO 1 and the wall type ticked, Label3(301) is enabled and
    // reads 基準強さ kN/m, while both stiffness labels are hidden and disabled. With another method
    // the captions change to 基準耐力 and the stiffness labels appear.
    source([this, &l131, &l133, &l301, &l302, &l287, &settei, &combo, &l29, &l30, &l31] {
        const SurveyInputs& si = in();
        const bool seimitu = p().SindanHohoNO != 1;
        const bool kabe = si.Check3[3] == 1, siguti = si.Check3[6] == 1;
        l131.enabled = l133.enabled = l301.enabled = l287.enabled = settei.enabled = kabe;
        l302.enabled = kabe && seimitu;
        l302.visible = l31.visible = seimitu;
        l29.enabled = l30.enabled = siguti;
        l31.enabled = siguti && seimitu;
        l301.text = seimitu ? "基準耐力 kN/m" : "基準強さ kN/m";
        l30.text = seimitu ? "基準耐力 kN" : "基準強さ kN";
        combo.text = si.Combo1[3];
        combo.enabled = kabe;
        combo.back = kabe ? kWindowIro : kFaceIro;
    });
}

// Builds the element, list, correction and copy panels. Each has its own source() closure that
// shows or hides it from a flag in the panel state, so opening or closing one means changing that
// flag, not the control. Local arrays of control pointers are captured by value because they end
// with this call, while single controls are captured by reference to the control itself.
void SurveySession::Pages::kabePanels() {
    SurveyInputs& s = in();
    auto& en = s.enabled;

    // ---- element panel ----
    const std::string y = "Picture2(3)";
    Control& yoso = t.add(y, ControlKind::Picture);
    caption("Label3(68)", y, 120, 60, 3000, 300, &Project::Label3, 68).fontSize = 10.5;
    Control& sw12 = add("Command7(12)", ControlKind::Button, y, "", 120, 420, 1100, 330);
    // The second argument is the element slot, in the same order as Combo1: 0 outer wall, 1 frame,
    // 2 inner wall. Slots 0 and 2 have a list switch; slot 1 has a fixed label in its place.
    t.onClick("Command7(12)", [this] { yosoListKirikae(S, 0); });
    label(y, "軸組要素", 120, 870, 1100).align = TextAlign::Center;
    Control& sw13 = add("Command7(13)", ControlKind::Button, y, "", 120, 1260, 1100, 330);
    t.onClick("Command7(13)", [this] { yosoListKirikae(S, 2); });
    std::array<Control*, 3> boxes{};
    for (int b = 0; b <= 2; ++b) {
        Control& c = add(N("Combo1", b), ControlKind::ComboBox, y, "", 1300, 420 + 420 * b, 6600, 330);
        c.visibleItems = 30;
        boxes[std::size_t(b)] = &c;
        // Typing and choosing from the list arrive as separate events, and both store the text.
        // Without this the refresh, which reloads the box from survey.Combo1, would undo the
        // entry.
        t.onChange(c.name, [this, &c, b] { in().Combo1[b] = c.text; });
        t.onClick(c.name, [this, &c, b] {
            // A choice from the list.
            in().Combo1[b] = c.text;
            // A frame element chosen from the list needs a further step. It runs after the text is
            // stored, so the step finds Combo1[1] already up to date.
            if (b == 1) {
                SurveyEnv env = S.env();
                Combo1JikugumiClick(env, c.text);
            }
        });
    }
    Control& edit50 = button("Command7(50)", y, "編集", 8000, 840, 600, 330, [this] { listHensyuHiraku(S, 1); });
    button("Command7(49)", y, "編集", 8000, 420, 600, 330, [this] { listHensyuHiraku(S, 0); });
    button("Command7(51)", y, "編集", 8000, 1260, 600, 330, [this] { listHensyuHiraku(S, 2); });
    button("Command7(63)", y, "C", 8650, 420, 450, 330, [this] { yosoCopy(S, 0); });
    button("Command7(64)", y, "C", 8650, 1260, 450, 330, [this] { yosoCopy(S, 2); });
    Control& set10 = button("Command7(10)", y, "設　　定", 810, 1710, 2000, 420, [this] { yosoSettei(S); });
    Control& back11 = button("Command7(11)", y, "戻　　る", 2985, 1710, 2000, 420, [this] { yosoModoru(S); });
    Control& clear70 = button("Command7(70)", y, "壁要素クリア", 5160, 1710, 2000, 420, [this] { yosoClear(S); });
    Control& teigen = frame("Frame4(23)", y, "木製筋かいの接合仕様による低減", 120, 1710, 4500, 1250);
    static const char* const tanbu[4] = {"２倍用金物以上", "１．５倍用金物", "釘打ち（2-N75程度）以下", "低減なし"};
    // The options fill two columns by two rows: k = 3 lands at left 2420, top 720. The first
    // column ends at 120 + 2280 = 2400, just short of the second, so widening it further would
    // make them overlap.
    for (int k = 0; k <= 3; ++k)
        // The first column 180 twips wider than the second: "釘打ち（2-N75程度）以下" is read whole.
        option(N("Option7", k), "Frame4(23)", tanbu[k], k % 2 ? 2420 : 120, 300 + 420 * (k / 2), k % 2 ? 1980 : 2280, 255,
               &s.Option7[k], &en.Option7[k], [k](SurveyEnv& e) {
                   // Rewrites all four flags, so exactly one is true after a click and the stored
                   // choices stay mutually exclusive.
                   for (int m = 0; m <= 3; ++m) e.p.survey.Option7[m] = m == k;
               }, true);
    source([this, &yoso, &sw12, &sw13, boxes, &edit50, &set10, &back11, &clear70, &teigen] {
        const SurveyPanelJotai& pj = j();
        const Project& q = p();
        const bool ippan = q.SindanHohoNO == 1;
        yoso.visible = pj.yosoPanel;
        // The element panel is locked while the list editor is open, so its choices cannot be
        // changed underneath an edit of the lists behind them.
        yoso.enabled = !pj.listPanel;
        sw12.text = pj.Command7_12;
        sw12.tooltip = pj.Command7_12Tip;
        sw13.text = pj.Command7_13;
        sw13.tooltip = pj.Command7_13Tip;
        sw12.enabled = sw13.enabled = q.KohoNO != 3;
        for (int b = 0; b <= 2; ++b) {
            Control& c = *boxes[std::size_t(b)];
            // The text comes from the survey and not from a list position, and the index is set to
            // -1 so that no item counts as selected. An entry that does not occur in the current
            // items can thus still be shown.
            c.items = pj.yosoItems[std::size_t(b)];
            c.text = q.survey.Combo1[b];
            c.listIndex = -1;
            c.enabled = q.survey.enabled.Combo1[b];
            c.back = c.enabled ? kWindowIro : kFaceIro;
        }
        edit50.enabled = q.KohoNO != 3;
        teigen.visible = !ippan;
        // The reduction frame is usable as soon as one of its four options is enabled, and is
        // disabled when none is.
        bool any = false;
        for (int k = 0; k <= 3; ++k) any = any || q.survey.enabled.Option7[k];
        teigen.enabled = any;
        // With method 1 the reduction frame is hidden and the three buttons stand in a row across
        // its space. Otherwise the frame covers 120 to 4620, so the buttons are stacked to its
        // right from 4830, in the order set, clear, back. Their sizes change too, so all three
        // places are set in both branches.
        if (ippan) {
            set10.place = {810, 1710, 2000, 420};
            back11.place = {2985, 1710, 2000, 420};
            clear70.place = {5160, 1710, 2000, 420};
        } else {
            set10.place = {4830, 1800, 2000, 360};
            back11.place = {4830, 2580, 2000, 360};
            clear70.place = {4830, 2190, 2000, 360};
        }
    });

    // ---- list editor ----
    const std::string l = "Picture2(12)";
    Control& list = t.add(l, ControlKind::Picture);
    caption("Label3(32)", l, 120, 60, 5700, 270, &Project::Label3, 32);
    // Each entry gives the Label3 number, the text and the horizontal place of one piece of the
    // format line. The order matters: the refresh below addresses the last two entries, the second
    // semicolon and 基準剛性, by position.
    static const struct {
        int i;
        const char* text;
        double left, width;
    } fmt[6] = {{40, "入力フォーマット", 120, 1500}, {35, "壁　仕　様", 1700, 1000}, {36, ";", 2750, 150},
                {37, "基準耐力", 2950, 800},        {38, ";", 3800, 150},         {39, "基準剛性", 4000, 800}};
    std::array<Control*, 6> fmtLabels{};
    for (int k = 0; k < 6; ++k)
        fmtLabels[std::size_t(k)] = &named(N("Label3", fmt[k].i), ControlKind::Label, l, fmt[k].text, fmt[k].left, 380,
                                          fmt[k].width, 240);
    textBox("Text1(13)", l, 120, 700, 5760, 3600, &s.Text1[13], &en.Text1[13],
            [](SurveyEnv& e, const std::string& v) { Text1Change(e, 13, v); }, true);
    button("Command7(47)", l, "設　　定", 1200, 4450, 1500, 400, [this] { listHensyuSettei(S); });
    // With validation switched off for this button, leaving the text box to go back does not first
    // check its content, so an unacceptable entry cannot keep the user in the panel.
    button("Command7(48)", l, "戻　　る", 3300, 4450, 1500, 400, [this] { listHensyuModoru(S); }).causesValidation = false;
    source([this, &list, fmtLabels] {
        const SurveyPanelJotai& pj = j();
        list.visible = pj.listPanel;
        const bool kabeList = pj.ListHensyuMode != 100;
        // All six labels are set first and the last two then overridden, so this order must stay.
        // In list mode 100 none is shown. In other modes four remain for method 1, reading
        // 壁仕様;基準耐力, and method 2 adds the semicolon and the stiffness.
        for (int k = 0; k < 6; ++k) fmtLabels[std::size_t(k)]->visible = kabeList;
        fmtLabels[5]->visible = kabeList && p().SindanHohoNO == 2;
        fmtLabels[4]->visible = fmtLabels[5]->visible;
    });

    // ---- correction panel ----
    const std::string c = "Picture2(11)";
    Control& teisei = t.add(c, ControlKind::Picture);
    // Shows the same project text as the heading of the element panel. Since Label3(68) is already
    // taken as a control name there, this one gets a generated name from the midasi counter.
    caption(N("Midasi", midasi++), c, 120, 60, 3000, 300, &Project::Label3, 68).fontSize = 10.5;
    Control& l28 = named("Label3(28)", ControlKind::Label, c, "基準耐力", 5550, 330, 900, 240);
    Control& l33 = named("Label3(33)", ControlKind::Label, c, "低減率", 6550, 330, 800, 240);
    Control& l34 = named("Label3(34)", ControlKind::Label, c, "剛性", 7500, 330, 1200, 240);
    l28.align = l33.align = l34.align = TextAlign::Center;
    static const char* const yosoMei[3] = {"外壁要素", "軸組要素", "内壁要素"};
    // The helper captures by reference because it is used only while this method runs. The change
    // handler inside it lives on, so it copies the index. The box is returned so that the caller
    // can set its alignment.
    auto t7 = [&](int i, double left, double top, double width) -> Control& {
        return textBox(N("Text7", i), c, left, top, width, 285, &s.Text7[i], &en.Text7[i],
                       [i](SurveyEnv& e, const std::string& v) { Text7Change(e, i, v); });
    };
    // One pass makes one element row from three number series: names from 48, strengths from 51,
    // stiffnesses from 55. The frame element, k = 1, gets Text7(49), Text7(52) and Text7(56) at
    // top 1050.
    for (int k = 0; k <= 2; ++k) {
        const double top = 650 + 400 * k;
        named(N("Label3", 25 + k), ControlKind::Label, c, yosoMei[k], 120, top + 30, 1000, 240);
        t7(48 + k, 1150, top, 4300);
        t7(51 + k, 5550, top, 900).align = TextAlign::Right;
        t7(55 + k, 7500, top, 1200).align = TextAlign::Right;
    }
    // Number 54 is the gap between the strength and stiffness series. Top 1050 is the row of the
    // frame element, the only one with a reduction rate.
    t7(54, 6550, 1050, 800).align = TextAlign::Right;
    Control& preview = button("Command7(14)", c, "軸組要素内の筋かいだけを特記 　×低減率", 1150, 1950, 3800, 400,
                              [this] { teiseiSujikaiPreview(S); });
    Control& l306 = named("Label3(306)", ControlKind::Label, c, "接合仕様低減後", 5000, 2010, 1450, 240);
    (void)l306;
    Control& r63 = t7(63, 6550, 1950, 800);
    Control& r64 = t7(64, 7500, 1950, 1200);
    r63.align = r64.align = TextAlign::Right;
    Control& l69 = named("Label3(69)", ControlKind::Label, c, "壁倍率", 120, 2580, 1000, 240);
    t7(58, 1150, 2550, 900).align = TextAlign::Right;
    Control& brace = frame("Frame10(2)", c, "筋かい", 2200, 2400, 6700, 650);
    static const char* const braceMei[7] = {"なし", "30", "30*2", "45", "45*2", "90", "90*2"};
    std::array<Control*, 7> braces{};
    for (int k = 0; k < 7; ++k) {
        Control& o = add(N("Option17", k), ControlKind::Option, "Frame10(2)", braceMei[k], 120 + 930 * k, 270, 900, 255);
        braces[std::size_t(k)] = &o;
        // The choice is kept as an index from 0 to 6 in the panel state, not in the survey inputs.
        // The refresh marks the matching option from it.
        t.onClick(o.name, [this, k] { j().Option17 = k; });
    }
    // The elements' ranges are the same with either method (only a row's total is capped by it).
    for (int i : {51, 52, 53, 54, 55, 56, 57, 58, 63, 64}) t.at(N("Text7", i)).suuti = kabeSiyoTeiseiHani(i);
    button("Command7(45)", c, "設　　定", 1000, 3400, 1600, 450, [this] { teiseiSettei(S); });
    button("Command7(46)", c, "戻　　る", 2900, 3400, 1600, 450, [this] { teiseiModoru(S); }).causesValidation = false;
    button("Command7(54)", c, "ク リ ア", 4800, 3400, 1600, 450, [this] { teiseiClear(S); });
    Control& dobutiButton = button("Command7(59)", c, "胴縁仕様", 6700, 3400, 1600, 450, [this] { teiseiDobutiKirikae(S); });
    // The furring frame in the widened part of the panel.
    Control& dobuti = frame("Frame10(3)", c, "胴縁仕様算定", 9100, 150, 2800, 3750);
    label("Frame10(3)", "修正耐力", 1150, 250, 720).align = TextAlign::Center;
    label("Frame10(3)", "修正剛性", 1900, 250, 800).align = TextAlign::Center;
    label("Frame10(3)", "外壁", 120, 530, 600);
    label("Frame10(3)", "内壁", 120, 1610, 600);
    // Each row describes one take button: its number, the first of two consecutive caption
    // numbers, its top, its text, the wall side (0 outer, 1 inner) and the flag passed to the
    // handler. The button numbers skip 59 and 60, which other buttons of this panel use.
    static const struct {
        int button, label;
        double top;
        const char* text;
        int side;
        bool sonota;
    } takes[4] = {{57, 290, 830, "<N75@200", 0, false},
                  {58, 292, 1200, "その他", 0, true},
                  {61, 294, 1910, "<N75@200", 1, false},
                  {62, 296, 2280, "その他", 1, true}};
    std::array<Control*, 4> takeButtons{};
    for (int k = 0; k < 4; ++k) {
        const auto& tk = takes[k];
        // Side and flag are copied into the handler, so a press passes the values of its own table
        // row. The third button, for example, calls teiseiDobutiTake with side 1 and false.
        takeButtons[std::size_t(k)] = &button(N("Command7", tk.button), "Frame10(3)", tk.text, 60, tk.top, 1080, 330,
                                              [this, side = tk.side, sonota = tk.sonota] {
                                                  teiseiDobutiTake(S, side, sonota);
                                              });
        // The captions come in pairs, strength at the given number and stiffness at the next. The
        // first row shows Label3(290) and Label3(291).
        caption(N("Label3", tk.label), "Frame10(3)", 1150, tk.top + 30, 700, 270, &Project::Label3, tk.label, true).align =
            TextAlign::Right;
        caption(N("Label3", tk.label + 1), "Frame10(3)", 1900, tk.top + 30, 800, 270, &Project::Label3, tk.label + 1, true)
            .align = TextAlign::Right;
    }
    button("Command7(60)", "Frame10(3)", "計算", 120, 2800, 1000, 330, [] {});
    Control& note = label("Frame10(3)", "使用方法は、木造住宅の耐震診断と補強方法を参照", 120, 3150, 2600, 520);
    note.fontSize = 7.5;
    source([this, &teisei, &l33, &l34, &preview, &l306, &r63, &r64, &l69, &brace, braces, &dobutiButton, &dobuti,
            takeButtons] {
        const SurveyPanelJotai& pj = j();
        const bool seimitu = p().SindanHohoNO != 1;
        teisei.visible = pj.teiseiPanel;
        // These controls belong to the reduced strength and stiffness and are hidden together for
        // method 1, as is the furring button below.
        l33.visible = l34.visible = preview.visible = l306.visible = r63.visible = r64.visible = seimitu;
        dobutiButton.visible = seimitu;
        dobutiButton.tooltip = pj.Command7_59Tip;
        l69.enabled = brace.enabled = pj.braceEnabled;
        for (int k = 0; k < 7; ++k) {
            // One stored index drives all seven options, so at most one is marked; an index
            // outside 0 to 6 leaves them all unmarked.
            braces[std::size_t(k)]->value = pj.Option17 == k ? 1 : 0;
            braces[std::size_t(k)]->enabled = pj.braceEnabled;
        }
        dobuti.visible = pj.dobutiWaku;
        // The take buttons are ordered two per side, so k / 2 gives the side: buttons 0 and 1 read
        // flag 0, buttons 2 and 3 read flag 1. Reordering the table above would break this match.
        for (int k = 0; k < 4; ++k) takeButtons[std::size_t(k)]->enabled = pj.dobutiTake[std::size_t(k / 2)];
    });

    // ---- copy panel ----
    const std::string f = "Picture2(17)";
    Control& fukusya = t.add(f, ControlKind::Picture);
    frame("Frame5(6)", f, "壁番号", 120, 100, 5100, 2650);
    std::array<Control*, 40> rows{};
    for (int u = 0; u < 40; ++u) {
        const int k = 71 + u;
        const double left = 120 + 1230 * (u / 10);
        const double top = 280 + 232 * (u % 10);
        Control& o = add(N("Option2", k), ControlKind::Option, "Frame5(6)", kabeSiyoGyoMei(u), left, top, 1100, 225);
        rows[std::size_t(u)] = &o;
        // The handler receives the control number, not the row index. The range options below
        // share it with numbers 111 to 113, so the two groups must not overlap.
        t.onClick(o.name, [this, k] { fukusyaOptionClick(S, k); });
    }
    Control& hanniFrame = frame("Frame5(7)", f, "", 5350, 100, 3100, 1700);
    static const char* const hanniMei[3] = {"複写元　最初", "複写元　最後", "複写先　最初"};
    std::array<Control*, 3> hanniOpts{};
    for (int k = 0; k < 3; ++k) {
        Control& o = add(N("Option2", 111 + k), ControlKind::Option, "Frame5(7)", hanniMei[k], 120, 300 + 420 * k, 1650, 255);
        hanniOpts[std::size_t(k)] = &o;
        t.onClick(o.name, [this, k] { fukusyaOptionClick(S, 111 + k); });
    }
    // The captions line up with the range options by top: 300 for the first source row, 720 for
    // the last, 1140 for the first target row, which has two captions side by side.
    caption("Label3(61)", "Frame5(7)", 1850, 300, 700, 255, &Project::Label3, 61, true).align = TextAlign::Center;
    caption("Label3(62)", "Frame5(7)", 1850, 720, 700, 255, &Project::Label3, 62, true).align = TextAlign::Center;
    caption("Label3(63)", "Frame5(7)", 1850, 1140, 450, 255, &Project::Label3, 63, true).align = TextAlign::Center;
    caption("Label3(64)", "Frame5(7)", 2350, 1140, 600, 255, &Project::Label3, 64, true).align = TextAlign::Center;
    button("Command7(55)", f, "複　　写", 5450, 2100, 1400, 450, [this] { fukusyaJikko(S); });
    button("Command7(56)", f, "キャンセル", 7000, 2100, 1400, 450, [this] { fukusyaCancel(S); });
    source([this, &fukusya, rows, &hanniFrame, hanniOpts] {
        const SurveyPanelJotai& pj = j();
        fukusya.visible = pj.fukusyaPanel;
        fukusya.tooltip = pj.fukusyaTip;
        // In mode 0 the range frame is hidden, leaving the row options alone; any other mode shows
        // it.
        hanniFrame.visible = pj.FukusyaMode != 0;
        for (int u = 0; u < 40; ++u) {
            Control& o = *rows[std::size_t(u)];
            // fukusyaGyo holds a row index from 0, whereas fukusyaHanni below holds a control
            // number from 111. Mixing the two would mark the wrong option or none.
            o.value = pj.fukusyaGyo == u ? 1 : 0;
            o.enabled = pj.fukusyaGyoEnabled[std::size_t(u)];
            // The tip is emptied outside mode 0, so that texts set for a single-row copy do not
            // linger on the options when a range is being chosen.
            o.tooltip = pj.FukusyaMode == 0 ? pj.fukusyaGyoTip[std::size_t(u)] : "";
        }
        for (int k = 0; k < 3; ++k) hanniOpts[std::size_t(k)]->value = pj.fukusyaHanni == 111 + k ? 1 : 0;
    });
}

}  // namespace kenmora
