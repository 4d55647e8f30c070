// Pages 2 その他耐力 Qe, 4 地盤・基礎診断, 5 精密 各部検討, 6 報告書・診断者 and 8 特殊床倍率.
#include "base/vb.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "survey/survey_buttons.h"
#include "survey/survey_gamen.h"

namespace kenmora {

// Builds five survey pages, from the wall strength coefficients to the special floor factors, by
// adding controls to one shared table. Inputs are bound by index to arrays in SurveyInputs, and
// their handlers pass the same index on to the change and click routines. Several pages share an
// array, such as Text1 or Text2, and each takes its own range of it, so a number used on one page
// is not free on another. Where a page depends on the project, a callback given to source()
// adjusts visibility, enabling or position after the controls have been made.
void SurveySession::Pages::sonotaTairyoku() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Picture4";
    const std::string hoho = waku_(P, "その他耐力算定方法", 300, 200, 6400, 600);
    for (int i : {50, 51})
        option(N("Option8", i), hoho, i == 50 ? "有開口壁長による算定" : "無開口壁率による算定",
               120 + 3100 * (i - 50), 260, 3000, 255, &s.Option8[i], &en.Option8[i],
               [i](SurveyEnv& e) { Option8Click(e, i); });

    Control& f36 = frame("Frame4(36)", P, "無開口壁率による耐力係数", 300, 950, 10400, 2950);
    // Three lists gather the controls for the callback at the end: the frames, the headings and
    // notes, and the storey labels. The labels are kept with their storey number because they also
    // depend on the number of storeys.
    std::vector<Control*> kakomi{&f36};
    std::vector<Control*> retu;
    std::vector<std::pair<Control*, int>> kai;  // storey labels and their storey
    for (int d = 0; d < 2; ++d) {
        const std::string f = d == 0 ? "Frame4(53)" : "Frame4(54)";
        kakomi.push_back(&frame(f, "Frame4(36)", d == 0 ? "Ｘ方向" : "Ｙ方向", 120 + 5130 * d, 300, 5000, 2500));
        const int heads[2][3] = {{224, 225, 229}, {238, 258, 259}};
        static const char* const headText[3] = {"建物長さ    (m)", "無開口壁長さ     (m)", "その他耐力係数 αw"};
        // The middle heading is 60 twips wider than its place, about the same centre, so that
        // its blanks and "(m)" are read whole.
        const double headLeft[3] = {600, 1970, 3450};
        const double headWidth[3] = {1300, 1460, 1500};
        for (int k = 0; k < 3; ++k) {
            Control& h = named(N("Label3", heads[d][k]), ControlKind::Label, f, headText[k], headLeft[k], 300,
                               headWidth[k], 240);
            h.align = TextAlign::Center;
            h.fontSize = 8;
            retu.push_back(&h);
        }
        // Indexed by storey less one. The X numbers fall while the Y numbers rise and have a gap,
        // so they are listed instead of calculated.
        const int kaiLabel[2][3] = {{228, 227, 226}, {239, 256, 257}};
        static const char* const kaiMei[3] = {"１階", "２階", "３階"};
        // Counts down so that the third storey is on top, as in a building: storey 3 is at 700,
        // storey 2 at 1180 and storey 1 at 1660.
        for (int st = 3; st >= 1; --st) {
            const double y = 700 + 480 * (3 - st);
            kai.push_back({&named(N("Label3", kaiLabel[d][st - 1]), ControlKind::Label, f, kaiMei[st - 1], 120, y + 30,
                                  450, 240),
                           st});
            // The Y direction uses the same numbering as X, moved up by 10.
            const int off = d == 0 ? 0 : 10;
            for (int m = 0; m < 2; ++m) {
                // Two boxes per storey, the building length and then the length of wall without
                // openings. Storey 3 in X is Text4(4) and (5), storey 1 in Y is Text4(10) and
                // (11).
                const int i = 2 * st - 2 + m + off;
                Control& b = textBox(N("Text4", i), f, m == 0 ? 600 : 2000, y, m == 0 ? 1300 : 1400, 285, &s.Text4[i],
                                     &en.Text4[i], [i](SurveyEnv& e, const std::string& v) { Text4Change(e, i, v); });
                b.align = TextAlign::Right;
                b.suuti = tatemonoNagasaHani(i);
            }
            // The check box and the coefficient count from 1, unlike the text boxes: storey 2 is
            // number 2 in X and 12 in Y.
            const int c = st + off;
            Control& box = check(N("Check8", c), f, "", 3500, y + 15, 255, 255, &s.Check8[c], &en.Check8[c],
                                 [c](SurveyEnv& e) { Check8Click(e, c); });
            // A ticked box is coloured as well, which marks the storeys where the fixed
            // coefficient 0.10 from the notes below applies.
            source([this, &box, c] { box.back = in().Check8[c] == 1 ? kMarkIro : kFaceIro; });
            caption(N("Label10", c), f, 3850, y, 1000, 285, &Project::Label10, c, true).align = TextAlign::Right;
        }
    }
    static const char* const setumei[3] = {"αw = 0.25 − 0.2 × 無開口壁長さ ÷ 建物長さ （小数点以下２桁）",
                                           "欄のチェックで αw = 0.10",
                                           "「建物長さ算定」で、平面図の外周の建物長さと無開口壁長さを算定"};
    for (int k = 0; k < 3; ++k)
        retu.push_back(&named(N("Label3", 269 + k), ControlKind::Label, P, setumei[k], 300, 4050 + 330 * k, 10400, 270));
    Control& nagasa = button("Command10(3)", P, "建物長さ算定", 300, 5150, 2000, 450, [this] { Command10Click(S, 3); });
    source([this, kakomi, retu, kai, &nagasa] {
        const Project& q = p();
        // The page is active only while YuKaikoKabeChk is off, that is, when the coefficient by
        // wall ratio is in use.
        const bool on = !q.YuKaikoKabeChk;
        for (Control* c : kakomi) c->enabled = on;
        for (Control* c : retu) c->enabled = on;
        nagasa.enabled = on;
        // KaisuNO is compared as the number of storeys less one: with 0 only the first storey's
        // labels are enabled, with 1 the first and second.
        for (const auto& [c, st] : kai) c->enabled = on && st <= q.KaisuNO + 1;
    });
}

void SurveySession::Pages::jiban() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Picture2(5)";
    // An answer is an option button without text of its own. Style 1 is Visual Basic's graphical
    // style, a button face, and the callback writes a circle on it while the option is chosen, so
    // the mark follows the stored value and not the click.
    auto answer = [&](int i, const std::string& parent, double l, double tp) -> Control& {
        Control& o = option(N("Option12", i), parent, "", l, tp, 330, 300, &s.Option12[i], nullptr,
                            [i](SurveyEnv& e) { Option12Click(e, i); });
        o.style = 1;
        source([this, &o, i] { o.text = in().Option12[i] ? "○" : ""; });
        return o;
    };
    // Text1(0) to (3) belong to this page; the page for the detailed checks goes on from Text1(4).
    auto remark = [&](int i, const std::string& parent, double l, double tp, double w, double h) -> Control& {
        return textBox(N("Text1", i), parent, l, tp, w, h, &s.Text1[i], &en.Text1[i],
                       [i](SurveyEnv& e, const std::string& v) { Text1Change(e, i, v); }, true, i <= 3);
    };

    Control& f27 = frame("Frame4(27)", P, "地　盤", 120, 150, 5800, 4300);
    answer(0, "Frame4(27)", 120, 300);
    caption("Label6(1)", "Frame4(27)", 500, 330, 2000, 240, &Project::Label6, 1);
    answer(1, "Frame4(27)", 120, 650);
    caption("Label6(2)", "Frame4(27)", 500, 680, 2000, 240, &Project::Label6, 2);
    // Bad ground has no answer button on its own line. It is chosen through one of the three
    // measures below it, Option12(2) to (4).
    caption("Label6(3)", "Frame4(27)", 500, 1030, 1000, 240, &Project::Label6, 3);
    label("Frame4(27)", "（埋立地、盛り土、軟弱地盤）", 1500, 1030, 3300);
    static const char* const jibanTaisaku[3] = {"表層の地盤改良を行っている", "杭基礎である", "特別な対策を行っていない"};
    for (int k = 0; k < 3; ++k) {
        answer(2 + k, "Frame4(27)", 800, 1330 + 350 * k);
        label("Frame4(27)", jibanTaisaku[k], 1200, 1360 + 350 * k, 4000);
    }
    remark(0, "Frame4(27)", 120, 2450, 5550, 1450);
    label("Frame4(27)", "６行迄印字", 120, 3950, 1500);

    Control& f28 = frame("Frame4(28)", P, "地　形", 6000, 150, 5400, 2550);
    answer(5, "Frame4(28)", 120, 300);
    label("Frame4(28)", "平坦・普通", 500, 330, 2000);
    // Steep ground is likewise answered only through its three sub-choices, Option12(6) to (8),
    // while Option12(5) stands for flat ground.
    label("Frame4(28)", "がけ地・急傾斜", 500, 680, 2000);
    static const char* const gake[3] = {"コンクリート擁壁", "石積", "特別な対策を行っていない"};
    // The answers 300 twips left of the ground frame's, the remark box 150 right: the longest
    // answer, 特別な対策を行っていない, ends before the box.
    for (int k = 0; k < 3; ++k) {
        answer(6 + k, "Frame4(28)", 500, 980 + 350 * k);
        label("Frame4(28)", gake[k], 900, 1010 + 350 * k, 2220);
    }
    remark(1, "Frame4(28)", 3150, 300, 2100, 1750);
    label("Frame4(28)", "５行迄印字", 3150, 2100, 1500);

    Control& f31 = frame("Frame4(31)", P, "サンプル", 6000, 2780, 5400, 1700);
    remark(3, "Frame4(31)", 120, 280, 3450, 1300);
    // This button does not go through a numbered click routine: it makes its own SurveyEnv and
    // passes it to SampleHozon with the user folder.
    button("Command9", "Frame4(31)", "サンプルを保存", 3650, 280, 1650, 450, [this] {
        SurveyEnv env = S.env();
        SampleHozon(env, S.folders_.user);
    });

    Control& f29 = frame("Frame4(29)", P, "基礎形式", 120, 4620, 11280, 3900);
    // An empty first text means that the row belongs to the foundation type named above it. The
    // texts must not be null, since the loop below reads their first character.
    static const char* const kiso[7][2] = {{"鉄筋コンクリート基礎", "健全"},
                                           {"", "ひび割れが生じている"},
                                           {"無筋コンクリート基礎", "健全または軽微なひび割れ有"},
                                           {"", "ひび割れが生じている"},
                                           {"玉石基礎", "足固め有、鉄筋コンクリート底盤に柱脚又は足固等を緊結"},
                                           {"", "足固めなし等"},
                                           {"その他の基礎", "(ブロック基礎など）"}};
    for (int k = 0; k < 7; ++k) {
        const double y = 300 + 360 * k;
        // The seven foundation answers continue the numbering as Option12(9) to (15), so the row
        // order here decides which stored answer a text stands for.
        answer(9 + k, "Frame4(29)", 120, y);
        if (*kiso[k][0]) label("Frame4(29)", kiso[k][0], 500, y + 30, 2100);
        label("Frame4(29)", kiso[k][1], 2650, y + 30, 4400).fontSize = 8;
    }
    // This group is left out of the callback below, so the classification and its conversion
    // button stay visible with either diagnosis method.
    const std::string bunrui = waku_("Frame4(29)", "基礎仕様による分類　（壁耐力の低減係数に反映）", 7100, 250, 4050, 1350);
    caption("Label6(35)", bunrui, 150, 330, 1000, 255, &Project::Label6, 35, true);
    label(bunrui, "今までの選択基礎仕様", 1250, 330, 1800);
    caption("Label6(65)", bunrui, 3050, 330, 900, 255, &Project::Label6, 65, true);
    button("Command5(10)", bunrui, "基礎仕様一括変換", 150, 780, 2300, 420, [this] { Command5Click(S, 10); });
    Control& l23 = named("Label6(23)", ControlKind::Label, "Frame4(29)", "注意事項", 7100, 1700, 1200, 240);
    Control& l38 = named("Label6(38)", ControlKind::Label, "Frame4(29)", "１０行迄印字", 8400, 1700, 1500, 240);
    Control& t2 = remark(2, "Frame4(29)", 7100, 2000, 4050, 1750);
    source([this, &f27, &f28, &f29, &f31, &l23, &l38, &t2] {
        const bool ippan = p().SindanHohoNO == 1;
        f27.visible = f28.visible = f31.visible = l23.visible = l38.visible = t2.visible = ippan;
        // Without the general method the frames above are hidden, and the foundation frame moves
        // up from 4620 to 120 to fill their place. Both values are set each time, so switching
        // back restores the layout.
        f29.place.top = ippan ? 4620 : 120;
    });
}

void SurveySession::Pages::seimitu() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Picture2(10)";
    // Check6 is numbered through the whole page from 0 to 27, group after group. A finding added
    // in the middle would shift the stored meaning of the later boxes.
    auto check6 = [&](int i, const std::string& parent, std::string_view text, double l, double tp, double w) {
        return &check(N("Check6", i), parent, text, l, tp, w, 255, &s.Check6[i], &en.Check6[i],
                      [i](SurveyEnv& e) { Check6Click(e, i); });
    };
    auto remark = [&](int i, const std::string& parent, double l, double tp, double w, double h) {
        textBox(N("Text1", i), parent, l, tp, w, h, &s.Text1[i], &en.Text1[i],
                [i](SurveyEnv& e, const std::string& v) { Text1Change(e, i, v); }, true);
    };
    // The change of choice is left to Option14Click. No enable flag is bound, hence the null
    // pointer.
    auto opt14 = [&](int i, const std::string& parent, std::string_view text, double l, double tp, double w) {
        option(N("Option14", i), parent, text, l, tp, w, 255, &s.Option14[i], nullptr,
               [i](SurveyEnv& e) { Option14Click(e, i); });
    };
    // Gives the heading with a full-width digit: 0 gives 所見１ and 4 gives 所見５. Anything above 4
    // gives ６, so k must stay between 0 and 5 or headings would repeat.
    auto syoken = [](int k) { return "所見" + std::string(k == 0 ? "１" : k == 1 ? "２" : k == 2 ? "３" : k == 3 ? "４" : k == 4 ? "５" : "６"); };

    const std::string jiban = waku_(P, "地盤", 120, 100, 11700, 2200);
    // Three findings per row: k = 4 falls in the second column of the second row, at left 4020 and
    // top 630.
    for (int k = 0; k <= 5; ++k) check6(k, jiban, syoken(k), 120 + 3900 * (k % 3), 300 + 330 * (k / 3), 3700);
    check6(6, jiban, "その他の所見", 120, 1000, 3000);
    remark(4, jiban, 120, 1300, 11400, 750);

    const std::string kiso = waku_(P, "基礎", 120, 2400, 11700, 1500);
    static const char* const kisoMei[3] = {"鉄筋コンクリート基礎", "無筋コンクリート基礎", "玉石基礎・その他の基礎"};
    static const char* const jibanMei[3] = {"地盤　良　い", "地盤　普　通", "地盤　悪　い"};
    for (int c = 0; c < 3; ++c) label(kiso, jibanMei[c], 3200 + 2600 * c, 280, 2400).align = TextAlign::Center;
    for (int r = 0; r < 3; ++r) {
        label(kiso, kisoMei[r], 120, 600 + 300 * r, 3000);
        // One number per pair of foundation and ground, counted row by row: the third foundation
        // on normal ground is 3 × 2 + 1 = 7. The table uses 0 to 8, and the roof options below
        // start at 9.
        for (int c = 0; c < 3; ++c) opt14(3 * r + c, kiso, "", 4300 + 2600 * c, 600 + 300 * r, 300);
    }

    const std::string suihei = waku_(P, "水平構面の損傷", 120, 4000, 11700, 1700);
    for (int k = 0; k <= 4; ++k) check6(7 + k, suihei, syoken(k), 120 + 3900 * (k % 3), 300 + 330 * (k / 3), 3700);
    check6(12, suihei, "その他の所見", 120, 960, 3000);
    remark(5, suihei, 120, 1250, 11400, 380);

    const std::string oukazai = waku_(P, "横架材接合部の外れ", 120, 5800, 11700, 1400);
    // Three findings fit in one row, so the row part of the formula used in the groups above is
    // not needed. They are Check6(13) to (15).
    for (int k = 0; k <= 2; ++k) check6(13 + k, oukazai, syoken(k), 120 + 3900 * k, 300, 3700);
    check6(16, oukazai, "その他の所見", 120, 630, 3000);
    remark(6, oukazai, 120, 920, 11400, 380);

    const std::string yane = waku_(P, "屋根葺き材の落下の可能性", 120, 7300, 11700, 1200);
    opt14(9, yane, "瓦等", 120, 300, 1500);
    opt14(10, yane, "金属板葺き", 1700, 300, 1800);
    opt14(11, yane, "該当しない", 3600, 300, 1800);
    static const char* const tomeMei[5] = {"補強棟", "それ以外", "全てを留めつけ", "３～４段毎の留めつけ", "留めつけなし"};
    for (int k = 0; k < 5; ++k) check6(17 + k, yane, tomeMei[k], 120 + 2300 * k, 720, 2200);

    const std::string kowareru = waku_(P, "大きく壊れる可能性のある部位", 120, 8600, 11700, 5200);
    static const char* const buiMei[6] = {"①地盤の崩壊等", "②基礎の破損・亀裂等", "③", "④", "⑤", "⑥柱の折損"};
    for (int k = 0; k < 6; ++k) {
        const double y = 300 + 720 * k;
        // Each part pairs a check box with a remark at a fixed distance: the fourth row has
        // Check6(25) and Text1(10). The last remark ends at 4550, just above the captions at 4650.
        check6(22 + k, kowareru, buiMei[k], 120, y, 2300);
        remark(7 + k, kowareru, 2500, y, 9050, 650);
    }
    caption("Label6(61)", kowareru, 120, 4650, 1300, 240, &Project::Label6, 61);
    caption("Label6(63)", kowareru, 1450, 4650, 900, 240, &Project::Label6, 63, true);
    caption("Label6(62)", kowareru, 2500, 4650, 1300, 240, &Project::Label6, 62);
    caption("Label6(64)", kowareru, 3850, 4650, 900, 240, &Project::Label6, 64, true);
    button("Command5(8)", kowareru, "独立柱算定", 5000, 4580, 1800, 400, [this] { Command5Click(S, 8); });
}

void SurveySession::Pages::hokoku() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string A = "Frame5(8)";
    caption("Label3(81)", A, 120, 250, 4800, 270, &Project::Label3, 81);
    // Kept as a reference because the callback enables this hint only while the entry
    // HokokusyoData(3) is blank after trimming.
    Control& hint = named("Label3(83)", ControlKind::Label, A, "報告書　調査票Ａで記入", 5000, 250, 2700, 270);
    caption("Label3(82)", A, 120, 580, 7600, 270, &Project::Label3, 82);

    const std::string P = "Picture3(7)";
    Control& f12 = frame("Frame4(12)", P, "診　断　者", 0, 0, 7500, 3700);
    static const struct {
        int text, label;
        const char* caption;
    } rows[9] = {{1, 6, "郵便番号"},    {2, 7, "住　所１"},    {10, 23, "住　所２"},
                 {6, 11, "事務所登録"}, {3, 8, "事務所名１"},  {11, 24, "事務所名２"},
                 {7, 12, "資　　格"},   {4, 9, "氏　　名"},    {5, 10, "電　　話"}};
    std::vector<Control*> captions;
    Control* sikaku = nullptr;
    for (int k = 0; k < 9; ++k) {
        const double y = 300 + 355 * k;
        captions.push_back(&named(N("Label3", rows[k].label), ControlKind::Label, "Frame4(12)", rows[k].caption, 120,
                                  y + 30, 1100, 240));
        const int i = rows[k].text;
        Control& box = textBox(N("Text2", i), "Frame4(12)", 1250, y, 6105, 285, &s.Text2[i], &en.Text2[i],
                               [i](SurveyEnv& e, const std::string& v) { Text2Change(e, i, v); });
        // The qualification box is remembered because it changes its place with the report form.
        // The callback uses this pointer without a test, so the table must keep a row with text
        // number 7.
        if (i == 7) sikaku = &box;
    }
    // The title stands on the line of the qualification box, the seventh row, where the box would
    // cover it at its normal left edge. It ends at 3450, and with form 4 the box starts at 3500.
    Control& l53 = named("Label3(53)", ControlKind::Label, "Frame4(12)", "Fenwarde県耐震診断補強相談士", 1250,
                         300 + 355 * 6 + 30, 2200, 240);
    l53.fontSize = 7;
    Control& f38 = frame("Frame4(38)", P, "選択", 0, 3760, 2600, 900);
    Control& sentaku = button("Command4", "Frame4(38)", "診断者選択", 150, 300, 2200, 450, [this] { Command4Click(S); });
    button("Command10(2)", P, "報 告 書 記 入", 2800, 3960, 2400, 600, [this] { Command10Click(S, 2); });

    const std::string form = waku_(P, "報告書", 0, 4750, 7500, 1500);
    static const char* const formMei[4] = {"一般的な耐震診断報告書", "Virelle県耐震診断報告書",
                                           "Camberly市戸建木造住宅耐震診断支援事業", "Quillmere市耐震診断報告書"};
    for (int k = 0; k < 4; ++k)
        option(N("Option11", k), form, formMei[k], 120, 280 + 290 * k, 7200, 255,
               &s.Option11[k], nullptr, [k](SurveyEnv& e) { Option11Click(e, k); });

    // Shown only with report form 4; the space below the form options stays empty otherwise.
    Control& f14 = frame("Frame4(14)", P, "Quillmere市診断用", 0, 6300, 7500, 1650);
    // 7.5 pt, between the panel's 8 and 7 pt texts: 8 pt runs into the next label.
    label("Frame4(14)", "現場調査者氏　　名", 120, 280, 1400).fontSize = 7.5;
    label("Frame4(14)", "Fenwarde県耐震診断補強相談士", 1500, 280, 2000).fontSize = 7;
    // Text2(16) to (18) take the site surveyors. The handler stores the finished index in its
    // capture, as k is gone when the text changes.
    for (int k = 0; k < 3; ++k)
        textBox(N("Text2", 16 + k), "Frame4(14)", 3500, 250 + 330 * k, 3855, 285, &s.Text2[16 + k], &en.Text2[16 + k],
                [i = 16 + k](SurveyEnv& e, const std::string& v) { Text2Change(e, i, v); });
    label("Frame4(14)", "検収者氏名", 120, 1290, 1400).fontSize = 8;
    label("Frame4(14)", "Fenwarde県耐震診断補強相談士", 1500, 1290, 2000).fontSize = 7;
    textBox("Text2(19)", "Frame4(14)", 3500, 1260, 3855, 285, &s.Text2[19], &en.Text2[19],
            [](SurveyEnv& e, const std::string& v) { Text2Change(e, 19, v); });

    source([this, &hint, &f12, captions, sikaku, &l53, &f38, &sentaku, &f14] {
        const Project& q = p();
        hint.enabled = vb::Trim(q.HokokusyoData.at(3).text()).empty();
        const bool form2 = q.HokokusyoNO == 2;
        const bool form4 = q.HokokusyoNO == 4;
        // Form 2 does not take the consultant's data from this frame, so the frame, its captions
        // and the selection button are disabled together. The frame around that button stays
        // enabled.
        f12.enabled = !form2;
        for (Control* c : captions) c->enabled = !form2;
        sentaku.enabled = !form2;
        f38.enabled = true;
        f14.visible = form4;
        l53.visible = form4;
        // Text2(7) lies under Text2(16) with form 4 (the consultant title before it), else under Text2(6).
        sikaku->place = form4 ? TwipBox{3500, sikaku->place.top, 3855, 285} : TwipBox{1250, sikaku->place.top, 6105, 285};
    });
}

// Five rows for user-defined floor types, each with a specification and a floor factor. They are
// shown under the numbers 31 to 35.
void SurveySession::Pages::tokusyu() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Frame4(58)";
    label(P, "番号", 200, 320, 600).align = TextAlign::Center;
    label(P, "仕　様", 900, 320, 5200).align = TextAlign::Center;
    label(P, "床倍率", 6300, 320, 1200).align = TextAlign::Center;
    for (int k = 0; k < 5; ++k) {
        const double y = 650 + 600 * k;
        label(P, std::to_string(31 + k), 200, y + 30, 600).align = TextAlign::Center;
        for (int m = 0; m < 2; ++m) {
            // Two numbers per row from 20 on, right after the report page's Text2(19): row number
            // 33 has its specification in Text2(24) and its factor in Text2(25).
            const int i = 20 + 2 * k + m;
            Control& b = textBox(N("Text2", i), P, m == 0 ? 900 : 6300, y, m == 0 ? 5200 : 1200, 285, &s.Text2[i],
                                 &en.Text2[i], [i](SurveyEnv& e, const std::string& v) { Text2Change(e, i, v); });
            b.align = m == 0 ? TextAlign::Left : TextAlign::Right;
            // Only the factor is a number and gets a range, which is asked for by row and not by
            // text index. The specification stays free text.
            if (m == 1) b.suuti = tokusyuYukaBairituHani(k);
        }
    }
}

}  // namespace kenmora
