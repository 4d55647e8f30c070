// The floor-load and height panel Picture2(6) and its snow sub-panel Picture2(20).
#include "survey/nyuryoku_hani.h"
#include "survey/sindan_settei.h"
#include "survey/survey_buttons.h"
#include "survey/survey_gamen.h"

namespace kenmora {

// Builds the panel for floor loads, storey heights, stiffness factors and directly entered areas,
// and the snow sub-panel that is worked on in front of it. Two local helpers make the input boxes
// and the sum captions, and one index ties a control to its stored text, its enable flag and its
// click or change routine. User input leaves through Text7Change, Check5Set and Command5Click.
// Project state comes back through the callbacks given to source(), which set what is visible,
// enabled or greyed. The Text7 numbers follow the stored arrays, not the order on the screen.
void SurveySession::Pages::kaju() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Picture2(6)";
    Control& panel = t.add(P, ControlKind::Picture);
    // The index i selects the stored text, the enable flag and, through kajuHani, the numeric
    // range, so a wrong index binds a box to another quantity without any compile error. It is
    // captured by value because the change handler runs after this helper has returned.
    auto box = [&](int i, const std::string& parent, double l, double tp, double w) -> Control& {
        Control& c = textBox(N("Text7", i), parent, l, tp, w, 270, &s.Text7[i], &en.Text7[i],
                             [i](SurveyEnv& e, const std::string& v) { Text7Change(e, i, v); });
        c.align = TextAlign::Right;
        c.suuti = kajuHani(i);
        return c;
    };
    // A sum has no handler, as it only shows Project::Label3. Its callback keeps a reference to
    // the control, so the control must stay at its address while further controls are added. The
    // enable flag of the label is used here for visibility.
    auto sum = [&](int i, const std::string& parent, double l, double tp, double w) -> Control& {
        Control& c = caption(N("Label3", i), parent, l, tp, w, 270, &Project::Label3, i, true);
        c.align = TextAlign::Right;
        source([this, &c, i] { c.visible = in().enabled.Label3[i]; });
        return c;
    };

    label(P, "建物仕様", 120, 150, 900);
    caption("Label3(70)", P, 1050, 120, 1100, 285, &Project::Label3, 70, true);
    label(P, "設定荷重", 2300, 150, 900);
    caption("Label3(71)", P, 3250, 120, 1100, 285, &Project::Label3, 71, true);
    static const char* const presetMei[3] = {"軽い建物", "重い建物", "非常重建物"};
    for (int k = 0; k < 3; ++k)
        button(N("Command5", 5 + k), P, presetMei[k], 4500 + 1400 * k, 90, 1300, 360, [this, k] { Command5Click(S, 5 + k); });

    // The load table, one row per storey, and the sums of each row.
    std::vector<Control*> rowLabels;
    Control& f41 = frame("Frame4(41)", P, "荷重表  kN/m2", 120, 600, 11160, 1650);
    static const char* const loadHead[7] = {"屋根", "外壁", "内壁", "床", "積載", "ﾊﾞﾙｺﾆｰ", "小屋物置"};
    for (int m = 0; m < 7; ++m) {
        // The first five headings are named Label3(144) to Label3(148) and join rowLabels, so they
        // are enabled with the diagnosis method. The last two have no number and stay out of that
        // list.
        Control& h = m < 5 ? named(N("Label3", 144 + m), ControlKind::Label, "Frame4(41)", loadHead[m], 700 + 750 * m, 250, 700, 240)
                           : label("Frame4(41)", loadHead[m], 700 + 750 * m, 250, 700);
        h.align = TextAlign::Center;
        h.fontSize = 8;
        if (m < 5) rowLabels.push_back(&h);
    }
    static const char* const sumHead[5] = {"屋根", "内外壁", "床+積載", "ﾊﾞﾙｺﾆｰ", "小屋物置"};
    std::vector<Control*> sumHeads;
    for (int m = 0; m < 5; ++m) {
        Control& h = m < 3 ? named(N("Label3", 149 + m), ControlKind::Label, "Frame4(41)", sumHead[m], 6100 + 850 * m, 250, 800, 240)
                           : label("Frame4(41)", sumHead[m], 6100 + 850 * m, 250, 800);
        h.align = TextAlign::Center;
        h.fontSize = 8;
        sumHeads.push_back(&h);
    }
    static const char* const kaiMei[3] = {"１階", "２階", "３階"};
    for (int st = 1; st <= 3; ++st) {
        const double y = 550 + 350 * (st - 1);
        rowLabels.push_back(&named(N("Label3", 140 + st), ControlKind::Label, "Frame4(41)", kaiMei[st - 1], 120, y + 30, 500, 240));
        // Each storey takes five consecutive boxes: storey 1 has Text7(6) to (10), storey 2 has
        // (11) to (15) and storey 3 has (16) to (20).
        for (int m = 0; m < 5; ++m) box(5 * st + 1 + m, "Frame4(41)", 700 + 750 * m, y, 700);
        // The balcony and small-room loads are numbered apart, because 21 is the shear coefficient
        // box below. Storey 1 has 22 and 23, storey 3 has 26 and 27.
        box(2 * st + 20, "Frame4(41)", 700 + 750 * 5, y, 700);
        box(2 * st + 21, "Frame4(41)", 700 + 750 * 6, y, 700);
        // The sums run in threes per storey, so storey 2 shows Label3(155) to (157). The balcony
        // and small-room sums continue at 187 in pairs, which gives storey 2 the numbers 189 and
        // 190.
        for (int m = 0; m < 3; ++m) sum(152 + 3 * (st - 1) + m, "Frame4(41)", 6100 + 850 * m, y, 800);
        sum(187 + 2 * (st - 1), "Frame4(41)", 6100 + 850 * 3, y, 800);
        sum(188 + 2 * (st - 1), "Frame4(41)", 6100 + 850 * 4, y, 800);
    }

    Control& f40 = frame("Frame4(40)", P, "建物高さ　m", 120, 2350, 2600, 1400);
    for (int st = 1; st <= 3; ++st) {
        const double y = 300 + 350 * (st - 1);
        rowLabels.push_back(&named(N("Label3", 137 + st), ControlKind::Label, "Frame4(40)", kaiMei[st - 1], 120, y + 30, 500, 240));
        // The heights of storeys 1 to 3 are Text7(3), (4) and (5), directly before the load
        // table's first number, 6.
        box(2 + st, "Frame4(40)", 700, y, 900);
    }
    // The two frames narrower than the room beside the heights, so that the reference areas below
    // the stiffness boxes have the width of their widest value.
    Control& f42 = frame("Frame4(42)", P, "標準せん断力係数", 2820, 2350, 1750, 700);
    label("Frame4(42)", "Ｃ0 =", 120, 330, 600);
    box(21, "Frame4(42)", 750, 300, 800);
    // waku_ hands back the name of the frame it made. The name serves as parent here and is looked
    // up again in the callback at the end.
    const std::string snow = waku_(P, "積雪 kN/㎡", 2820, 3100, 1750, 700);
    box(59, snow, 120, 300, 800);
    Control& keisan = button("Command5(20)", snow, "計算", 980, 270, 680, 360, [this] { Command5Click(S, 20); });

    std::vector<Control*> gosei;
    gosei.push_back(&label(P, "剛性率低減", 5250, 2400, 1400));
    gosei.push_back(&label(P, "２階", 6700, 2400, 650));
    gosei.push_back(&label(P, "３階", 7400, 2400, 650));
    gosei.push_back(&label(P, "Ｘ", 5700, 2730, 400));
    gosei.push_back(&label(P, "Ｙ", 5700, 3060, 400));
    box(44, P, 6700, 2700, 650);
    box(45, P, 7400, 2700, 650);
    box(46, P, 6700, 3030, 650);
    box(47, P, 7400, 3030, 650);

    // 50 twips higher and 90 taller than designed, inside the panel's foot: the row 3 層 is not
    // cut by the frame.
    const std::string area = waku_(P, "", 4650, 3350, 6630, 1990);
    // The handler works out the new state itself from the stored one: 1 becomes 0, and anything
    // else becomes 1.
    check("Check5", area, "各面積の直接入力　m2", 120, 250, 2600, 255, &s.Check5, nullptr, [](SurveyEnv& e) {
        Check5Set(e, e.p.survey.Check5 == 1 ? 0 : 1);
    });
    Control& copy = button("Command5(14)", area, "床面積内訳から複写", 2800, 200, 2000, 330, [this] { Command5Click(S, 14); });
    static const char* const areaCol[4] = {"床", "屋根", "ﾊﾞﾙｺﾆｰ", "小屋物置"};
    static const char* const areaRow[4] = {"１階床", "１　層", "２　層", "３　層"};
    for (int c = 0; c < 4; ++c) {
        label(area, areaCol[c], 1000 + 750 * c, 640, 700).align = TextAlign::Center;
        // The reference columns as wide as a layer's area at its widest, 9999.99 m².
        Control& h = label(area, areaCol[c], 4000 + 640 * c, 760, 630);
        h.align = TextAlign::Center;
        h.fontSize = 7;
    }
    label(area, "参考面積", 4000, 580, 2550).fontSize = 7;
    for (int L = 0; L < 4; ++L) {
        const double y = 960 + 240 * L;
        label(area, areaRow[L], 120, y, 850).fontSize = 8;
        for (int c = 0; c < 4; ++c) {
            // Four numbers per layer, starting at 28: row 2, column 1 is Text7(37), and its
            // reference area is Label3(207). The last box is 43, just before the stiffness boxes
            // 44 to 47.
            Control& b = box(28 + 4 * L + c, area, 1000 + 750 * c, y, 700);
            // The rows are 240 twips apart, so the usual box height of 270 would make each box
            // overlap the next row.
            b.place.height = 240;
            b.fontSize = 8;
            Control& r = caption(N("Label3", 198 + 4 * L + c), area, 4000 + 640 * c, y, 630, 240, &Project::Label3, 198 + 4 * L + c, true);
            r.align = TextAlign::Right;
            r.fontSize = 7;
        }
    }
    button("Command5(4)", P, "設定", 120, 4650, 1500, 450, [this] { Command5Click(S, 4); });
    // As in Visual Basic, a button with causesValidation off can be pressed without first
    // validating the box being left, so cancelling does not depend on a valid entry.
    button("Command5(13)", P, "キャンセル", 1800, 4650, 1500, 450, [this] { Command5Click(S, 13); }).causesValidation =
        false;

    // The snow sub-panel.
    const std::string sp = "Picture2(20)";
    // The sub-panel is added without naming Picture2(6) as its parent, because the callback below
    // disables that panel while the snow panel is open.
    Control& sub = t.add(sp, ControlKind::Picture);
    // The rows are in reading order, which differs from the index order: Text7(72), the extra snow
    // load, comes last, after 73 and 74.
    static const struct {
        int box;
        const char* text;
    } snowRows[5] = {{70, "単位積雪重量　kN/m・㎡"},
                     {71, "屋根勾配（*寸勾配）"},
                     {73, "軒の出　 m"},
                     {74, "地震力と同時に作用する場合低減係数"},
                     {72, "積雪割増荷重 kN/㎡"}};
    for (int k = 0; k < 5; ++k) {
        const double y = 200 + 350 * k;
        label(sp, snowRows[k].text, 120, y + 30, 3700);
        box(snowRows[k].box, sp, 3900, y, 1000);
    }
    caption("Label3(277)", sp, 120, 2050, 4700, 270, &Project::Label3, 277);
    button("Command5(21)", sp, "計　算", 5100, 200, 1300, 400, [this] { Command5Click(S, 21); });
    button("Command5(22)", sp, "設定・戻る", 5100, 2450, 1300, 450, [this] { Command5Click(S, 22); });

    // The vectors and the frame name are captured by value because they are locals of this
    // function. The controls are captured by reference, as they belong to the control table.
    source([this, &panel, &sub, &f40, &f41, &f42, rowLabels, sumHeads, snow, &keisan, gosei, &copy] {
        const SurveyPanelJotai& pj = j();
        const Project& q = p();
        // Method number 1 is the general diagnosis. With any other number the load table, the
        // heights and the shear coefficient can be edited.
        const bool seimitu = q.SindanHohoNO != 1;
        panel.visible = pj.kajuPanel;
        // While the snow sub-panel is open the main panel stays visible but disabled, so that
        // input goes to the sub-panel alone.
        panel.enabled = !pj.sekisetuPanel;
        sub.visible = pj.sekisetuPanel;
        f40.enabled = f41.enabled = f42.enabled = seimitu;
        // The row labels are switched one by one in addition to their frames, so their own enabled
        // state matches that of the frame.
        for (Control* c : rowLabels) c->enabled = seimitu;
        for (Control* c : sumHeads) c->visible = seimitu;
        // The cells of a general-method project are greyed.
        if (!seimitu)
            for (int k : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27})
                t.at(N("Text7", k)).back = kFaceIro;
        t.at(snow).enabled = pj.sekisetuEnabled;
        keisan.enabled = pj.sekisetuEnabled;
        for (Control* c : gosei) c->enabled = pj.goseiRituEnabled;
        copy.enabled = q.survey.enabled.Command5_14;
    });
}

}  // namespace kenmora
