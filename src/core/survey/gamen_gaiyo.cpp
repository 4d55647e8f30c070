// Page 0 建物概要: the diagnosis switches of the outline page and its result tables.
#include "base/vb.h"
#include "joints/jikugumi_view.h"
#include "survey/kekka_ran.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "survey/survey_buttons.h"
#include "survey/survey_gamen.h"
#include "survey/utiwake.h"

namespace kenmora {

namespace {

// Both functions pass this page's name as the parent of their outer boxes and loose controls.
// Positions under it are measured on the page, while those given with the name of a box start at
// that box's corner, so a box can be moved without touching its contents.
const char* const kP = "Picture2(0)";

}  // namespace

// Builds the input side of the page. The helpers tie a control to its field of SurveyInputs, to
// its enabled flag and to its event function by one index; what depends on the project is set in
// the functions given to source, which read p() afresh. Those functions hold references to
// controls made earlier, so controls must keep their addresses while later ones are added.
void SurveySession::Pages::gaiyo() {
    // The helpers hand out addresses of elements of s and en, so these arrays must stay where they
    // are for as long as the controls use them.
    SurveyInputs& s = in();
    auto& en = s.enabled;
    // The index i picks the name, the field, the enabled flag and the event at once, so a changed
    // number rebinds the control entirely. The click function copies i because the helper has
    // returned long before a click comes.
    auto opt8 = [&](int i, const std::string& parent, std::string_view text, double l, double tp, double w,
                    double h = 255) -> Control& {
        return option(N("Option8", i), parent, text, l, tp, w, h, &s.Option8[i], &en.Option8[i],
                      [i](SurveyEnv& e) { Option8Click(e, i); });
    };
    auto opt19 = [&](int i, const std::string& parent, std::string_view text, double l, double tp, double w,
                     double h = 255) -> Control& {
        return option(N("Option19", i), parent, text, l, tp, w, h, &s.Option19[i], &en.Option19[i],
                      [i](SurveyEnv& e) { Option19Click(e, i); });
    };
    auto check3 = [&](int i, const std::string& parent, std::string_view text, double l, double tp, double w,
                      double h = 255) -> Control& {
        return check(N("Check3", i), parent, text, l, tp, w, h, &s.Check3[i], &en.Check3[i],
                     [i](SurveyEnv& e) { Check3Click(e, i); });
    };
    // The change function receives the typed text as v and passes it on with the index; turning it
    // into a number or a date is not done here.
    auto text2 = [&](int i, const std::string& parent, double l, double tp, double w) -> Control& {
        return textBox(N("Text2", i), parent, l, tp, w, 285, &s.Text2[i], &en.Text2[i],
                       [i](SurveyEnv& e, const std::string& v) { Text2Change(e, i, v); });
    };
    auto text7 = [&](int i, const std::string& parent, double l, double tp, double w) -> Control& {
        return textBox(N("Text7", i), parent, l, tp, w, 285, &s.Text7[i], &en.Text7[i],
                       [i](SurveyEnv& e, const std::string& v) { Text7Change(e, i, v); });
    };

    // ---- left column: the building and the diagnosis switches ----
    const std::string tatemono = waku_(kP, "建物", 150, 30, 6300, 1000);
    label(tatemono, "建物名称", 120, 300, 1000);
    text2(0, tatemono, 1150, 270, 5000);
    label(tatemono, "建築場所", 120, 630, 1000);
    text2(8, tatemono, 1150, 600, 5000);

    const std::string nengappi = waku_(kP, "年月日", 150, 1090, 6300, 660);
    label(nengappi, "調査", 120, 330, 450);
    text2(9, nengappi, 620, 300, 1300);
    label(nengappi, "報告", 2100, 330, 450);
    text2(12, nengappi, 2600, 300, 1300);
    label(nengappi, "建設時期", 4080, 330, 800);
    text2(13, nengappi, 4900, 300, 1250);

    const std::string siyo = waku_(kP, "建物仕様", 150, 1810, 6300, 1720);
    static const char* const omosa[3] = {"軽い建物　（金属板・スレート葺などの屋根）", "重い建物　（桟瓦葺などの屋根）",
                                         "非常に重い建物　（土葺瓦屋根など）"};
    // These options pass nullptr where the Option8 ones pass an enabled flag, so no flag of
    // SurveyInputs greys them. The rows stand 270 twips apart at a height of 255: 270, 540 and
    // 810.
    for (int i = 0; i <= 2; ++i)
        option(N("Option4", i), siyo, omosa[i], 120, 270 + 270 * i, 4500, 255, &s.Option4[i], nullptr,
               [i](SurveyEnv& e) { Option4Click(e, i); });
    // The text comes from element 76 of Project::Label3 through the member pointer, not from a
    // string given here, so it follows the project.
    caption("Label3(76)", siyo, 4800, 270, 1300, 270, &Project::Label3, 76, true);
    label(siyo, "屋根", 120, 1110, 500);
    text2(14, siyo, 650, 1080, 5500);
    label(siyo, "外壁", 120, 1410, 500);
    text2(15, siyo, 650, 1380, 5500);

    const std::string kaisu = waku_(kP, "階数", 150, 3590, 3100, 560);
    static const char* const kaisuMei[3] = {"平家建", "２階建", "３階建"};
    // The index counts storeys from 0, as KaisuNO does in the functions below: 0 is one storey, 2
    // is three.
    for (int i = 0; i <= 2; ++i)
        option(N("Option5", i), kaisu, kaisuMei[i], 120 + 960 * i, 240, 940, 255, &s.Option5[i], nullptr,
               [i](SurveyEnv& e) { Option5Click(e, i); });

    const std::string hoho = waku_(kP, "診断方法", 3350, 3590, 3100, 560);
    // The functions below and in gaiyoKekka test SindanHohoNO == 1 for the general method and take
    // any other value as the precise one.
    opt8(2, hoho, "一般診断法", 120, 240, 1350);
    opt8(3, hoho, "精密診断法１", 1550, 240, 1450);

    const std::string koho = waku_(kP, "工　法", 150, 4210, 6300, 560);
    opt8(4, koho, "在来軸組構法", 120, 240, 1900);
    opt8(5, koho, "伝統的構法", 2130, 240, 1900);
    opt8(6, koho, "枠組壁工法", 4140, 240, 1900);

    const std::string tiiki = waku_(kP, "地域係数 Ｚ", 150, 4830, 3500, 560);
    opt19(0, tiiki, "1.0", 120, 240, 640);
    opt19(1, tiiki, "0.9", 780, 240, 640);
    opt19(2, tiiki, "0.8", 1440, 240, 640);
    opt19(3, tiiki, "0.7", 2100, 240, 640);
    // Numbers of Option19 are keys for the event function, not places in a row: 1.2 is 7 because 4
    // to 6 belong to the strength methods, and 10 to 13 are the axis-origin buttons beside the
    // plan board. Renumbering to match the screen order would send clicks to the wrong case.
    opt19(7, tiiki, "1.2", 2760, 240, 640);

    const std::string kozotai = waku_(kP, "構造体", 3750, 4830, 2700, 560);
    opt19(14, kozotai, "Ⅰ類", 120, 240, 800);
    opt19(15, kozotai, "Ⅱ類", 960, 240, 800);
    opt19(16, kozotai, "Ⅲ類", 1800, 240, 800);

    // ---- right column: the required strength (table below), its method and the buttons ----
    const std::string hituyo = waku_(kP, "必要耐力算定方法", 6600, 2400, 4950, 1700);
    opt19(4, hituyo, "建築基準法施行令に準ずる", 120, 270, 2500);
    // The reference is kept because the last source of this function enables and colours the
    // button by the chosen strength method.
    Control& kajuButton = button("Command5(3)", hituyo, "床荷重・高さ入力", 2700, 240, 2100, 330,
                                 [this] { Command5Click(S, 3); });
    opt19(5, hituyo, "略算必要耐力　（偏心率算定）", 120, 600, 2900);
    opt19(6, hituyo, "略算必要耐力　（充足率算定）", 120, 930, 2900);
    // A box inside the method box for the two variants of method 3. It is enabled while
    // HituyoTairyokuHohoNO is 3, and its options still have enabled flags of their own.
    Control& hitai = frame("Frame4(13)", hituyo, "", 3050, 760, 1780, 520);
    opt19(8, "Frame4(13)", "必耐1", 80, 200, 800);
    opt19(9, "Frame4(13)", "必耐2", 900, 200, 800);
    check3(5, hituyo, "偏心充足に開口考慮", 120, 1330, 2150);
    label(hituyo, "建物荷重", 2350, 1330, 800);
    caption("Label3(77)", hituyo, 3150, 1300, 1200, 270, &Project::Label3, 77, true);

    const std::string keijo = waku_(kP, "  形状割増", 6600, 4160, 4950, 620);
    // The check has no text and is just as wide as its box, since the storey labels and factor
    // boxes follow on the same line.
    check3(2, keijo, "", 120, 270, 255);
    label(keijo, "１階", 400, 270, 380);
    text7(0, keijo, 780, 240, 700);
    // The labels of the second and third storeys are named and kept by reference so they can be
    // greyed by storey count. The first storey exists in any building, so its label needs neither.
    Control& l136 = named("Label3(136)", ControlKind::Label, keijo, "２階", 1550, 270, 380, 240);
    text7(1, keijo, 1930, 240, 700);
    Control& l137 = named("Label3(137)", ControlKind::Label, keijo, "３階", 2700, 270, 380, 240);
    text7(2, keijo, 3080, 240, 700);
    button("Command5(15)", keijo, "？", 3900, 210, 400, 330, [this] { Command5Click(S, 15); });
    // The limits are attached by name after the boxes are made, as t.at looks up a control that
    // must already be there. Index k is the storey counted from 0.
    for (int k = 0; k <= 2; ++k) t.at(N("Text7", k)).suuti = keijoWarimasiHani(k);

    button("Command5(0)", kP, "評点再計算", 6600, 4860, 1700, 420, [this] { Command5Click(S, 0); });
    button("Command5(17)", kP, "計算内容", 8400, 4860, 1400, 420, [this] { Command5Click(S, 17); });
    button("Command5(2)", kP, "評点", 9900, 4860, 1100, 420, [this] { Command5Click(S, 2); });

    check3(1, kP, "１階非木造割増", 6600, 5450, 1900);
    check3(4, kP, "4m　吹抜", 8600, 5450, 1300);
    label(kP, "１間=", 9950, 5450, 500);
    textBox("Text11", kP, 10450, 5420, 700, 285, &s.Text11, nullptr,
            [](SurveyEnv& e, const std::string& v) { Text11Change(e, v); })
        .align = TextAlign::Right;
    label(kP, "mm", 11170, 5450, 380);
    // The plan takes a module above 1000 mm, else (an emptied box too) 1820, which the box then
    // shows.
    t.at("Text11").suuti = hoseiTuki(kuuhakuKa(suutiHani("１間", 1000, settei_hani::DfGrid.hi, "mm")),
                                     "空欄・1000 以下 → 1820（平面・印刷を開くとき、保存時）", true, false);

    // ---- below the score table: ground, snow and the other options ----
    const std::string jiban = waku_(kP, "地盤種別", 150, 7900, 4000, 920);
    static const char* const jibanMei[3] = {"第１種地盤", "第２種地盤", "第３種地盤"};
    // Three options 1270 apart and 1250 wide end at 120 + 2540 + 1250 = 3910, just inside the
    // box's 4000; a longer caption would need a wider box.
    for (int i = 0; i <= 2; ++i)
        option(N("Option6", i), jiban, jibanMei[i], 120 + 1270 * i, 240, 1250, 255, &s.Option6[i], nullptr,
               [i](SurveyEnv& e) { Option6Click(e, i); });
    check3(0, jiban, "軟弱地盤割増", 120, 570, 1800);
    {
        Control& b = textBox("Text8", jiban, 2000, 540, 800, 285, &s.Text8, &en.Text8,
                             [](SurveyEnv& e, const std::string& v) { Text8Change(e, v); });
        b.align = TextAlign::Right;
        b.suuti = nanjakuJibanHani();
    }

    const std::string sekisetu = waku_(kP, "積雪地域", 4250, 7900, 2900, 920);
    option("Option13(0)", sekisetu, "一般", 120, 240, 1000, 255, &s.Option13[0], nullptr,
           [](SurveyEnv& e) { Option13Click(e, 0); });
    option("Option13(1)", sekisetu, "多雪", 1200, 240, 1000, 255, &s.Option13[1], nullptr,
           [](SurveyEnv& e) { Option13Click(e, 1); });
    label(sekisetu, "最深積雪", 120, 570, 900);
    {
        Control& b = textBox("Text6", sekisetu, 1050, 540, 700, 285, &s.Text6, &en.Text6,
                             [](SurveyEnv& e, const std::string& v) { Text6Change(e, v); });
        b.align = TextAlign::Right;
        b.suuti = saisinSekisetuHani();
    }
    label(sekisetu, "m", 1800, 570, 300);

    // The frame gets only its tooltip from the project, which says why a one-storey house has no
    // choice here. Whether the two options can be chosen rests on en.Option8[29] and
    // en.Option8[30].
    Control& teigen = frame("Frame4(15)", kP, "壁耐力低減係数", 7250, 7900, 2150, 920);
    opt8(29, "Frame4(15)", "壁位置の階数", 120, 240, 1950);
    opt8(30, "Frame4(15)", "建物の階数", 120, 570, 1950);

    const std::string kanamono = waku_(kP, "接合金物", 9500, 7900, 2050, 920);
    opt8(27, kanamono, "計算有", 120, 240, 900);
    opt8(28, kanamono, "計算無", 1060, 240, 900);
    // Made with add and no field of SurveyInputs, so nothing fills or stores it by itself: the
    // source below copies the project's switch into it, and the click function at the end carries
    // a click back.
    Control& setugoCheck = add("Check概要接合部仕様", ControlKind::Check, kanamono, "接合部仕様", 120, 570, 1800, 255);

    // Joint specification: one row per storey, each its own group.
    const std::string setugo = waku_(kP, "接合部仕様", 150, 8880, 2500, 1400);
    static const char* const roman[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    static const char* const kaiMei[3] = {"１階", "２階", "３階"};
    static const char* const tips[4] = {"平12建告1460号に適合する仕様", "羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓",
                                        "ほぞ差し、釘打ち、かすがい等（構面の両端が、通し柱の場合）",
                                        "ほぞ差し、釘打ち、かすがい等"};
    // Storey r goes up the screen as in the building: the tops are 960, 600 and 240 for the first,
    // second and third. The names start at Picture3(1) because Picture3(0) is the wall attribute
    // panel.
    for (int r = 0; r < 3; ++r) {
        const std::string row = N("Picture3", r + 1);
        // The rows start below the frame's title, which the top row would cover.
        Control& pic = add(row, ControlKind::Picture, setugo, "", 60, 960 - 360 * r, 1850, 345);
        Control& rowLabel = label(row, kaiMei[r], 30, 45, 340, 240);
        // Pointers to the row's four options, copied by value into the source below, because this
        // array is gone once the loop goes on to the next storey.
        std::array<Control*, 4> opts{};
        for (int k = 0; k < 4; ++k) {
            // Four numbers to a storey, starting at 10: the first storey has Option8 10 to 13, the
            // second 14 to 17, the third 18 to 21. For r = 2 and k = 1 this gives 19.
            const int i = 10 + 4 * r + k;
            opts[std::size_t(k)] = &opt8(i, row, roman[k], 390 + 360 * k, 15, 345, 315);
            opts[std::size_t(k)]->style = 1;
        }
        // The general method takes one joint class for the whole building, so the first storey's
        // row stands for it, larger and without a storey label, and the other two are hidden. The
        // precise method shows three rows. Place and size are set in both cases, so switching back
        // restores the small row.
        source([this, &pic, &rowLabel, opts, r] {
            const bool ippan = p().SindanHohoNO == 1;
            rowLabel.visible = !ippan;
            // The same test as r <= KaisuNO: with KaisuNO 1 the labels of rows 0 and 1 are enabled
            // and that of row 2 is grey.
            rowLabel.enabled = r < p().KaisuNO + 1;
            if (r == 0) {
                pic.place = ippan ? TwipBox{60, 480, 1850, 525} : TwipBox{60, 960, 1850, 345};
                // Both layouts end at 1815 of the row's 1850 twips: 30 + 1350 + 435 in the large
                // one, 390 + 1080 + 345 in the small one.
                for (int k = 0; k < 4; ++k)
                    opts[std::size_t(k)]->place = ippan ? TwipBox{30.0 + 450 * k, 45, 435, 435}
                                                        : TwipBox{390.0 + 360 * k, 15, 345, 315};
            } else {
                pic.visible = !ippan;
            }
            // The empty text matters as much as the tips: it clears them when the user changes
            // from the general to the precise method.
            for (int k = 0; k < 4; ++k) opts[std::size_t(k)]->tooltip = ippan && r == 0 ? tips[k] : "";
        });
    }
    button("Command5(9)", setugo, "→", 1950, 240, 450, 400, [this] { Command5Click(S, 9); });

    const std::string kyoyo = waku_(kP, "許容偏心率", 2750, 8880, 1700, 560);
    opt8(0, kyoyo, "0.30", 100, 240, 750);
    opt8(1, kyoyo, "0.15", 880, 240, 750);
    // The name waku_ returns is kept, not a reference; the source below captures a copy of it and
    // finds the box with t.at.
    const std::string yuka = waku_(kP, "床仕様", 4550, 8880, 1800, 560);
    opt8(7, yuka, "Ⅰ", 100, 240, 540);
    opt8(8, yuka, "Ⅱ", 660, 240, 540);
    opt8(9, yuka, "Ⅲ", 1220, 240, 540);
    const std::string kiriage = waku_(kP, "必要耐力", 6450, 8880, 2000, 560);
    opt8(25, kiriage, "切上", 100, 240, 900);
    opt8(26, kiriage, "4/5", 1050, 240, 850);
    const std::string tankabe = waku_(kP, "L=600～900mm未満壁", 8550, 8880, 3000, 560);
    check(N("Check1", 0), tankabe, "耐力壁として算定", 120, 240, 2500, 255, &s.Check1[0], &en.Check1[0],
          [](SurveyEnv& e) { Check1Click(e, 0); });

    const std::string kahitu = waku_(kP, "表紙に加筆", 2750, 9500, 8800, 560);
    static const char* const kahituMei[6] = {"無し", "補強前", "補強後", "診断時", "改診断", "改完了"};
    // Option8 40 to 45, in the order of the captions above; a caption added in the middle would
    // shift the meaning of the numbers after it.
    for (int k = 0; k <= 5; ++k) opt8(40 + k, kahitu, kahituMei[k], 120 + 1100 * k, 240, 1050);

    // Gathers the states that depend on the project rather than on an enabled flag of
    // SurveyInputs. The controls are captured by reference, the floor box by name.
    source([this, &teigen, &hitai, &kajuButton, &l136, &l137, &setugoCheck, yuka] {
        const Project& q = p();
        teigen.tooltip = q.KaisuNO == 0 ? "平家建では、選択できません。" : "";
        hitai.enabled = q.HituyoTairyokuHohoNO == 3;
        t.at(yuka).enabled = q.SindanHohoNO == 1;
        kajuButton.enabled = q.HituyoTairyokuHohoNO == 1;
        // The mark colour needs both the mark and an enabled button, so under another strength
        // method the button falls back to the plain face colour while the mark itself stays set.
        kajuButton.back = kajuButton.enabled && q.survey.enabled.Command5_3Marked ? kMarkIro : kFaceIro;
        l136.enabled = q.KaisuNO >= 1;
        // KaisuNO is 2 for three storeys, so the third label is live there alone, while the second
        // is live from 1 up.
        l137.enabled = q.KaisuNO == 2;
        setugoCheck.enabled = q.SetugoKeisanUMU == 1;
        // A mirror of the joint-specification display switch.
        setugoCheck.value = setugoCheck.enabled && q.SetugoSiyoHyojiChu ? 1 : 0;
    });
    // Reads the box's value at the click, so it relies on the value having changed before this
    // function runs. Without it the next run of the source would put the old state back.
    t.onClick("Check概要接合部仕様", [this] { SetugoSiyoHyojiSettei(p(), t.at("Check概要接合部仕様").value != 0); });
}

// Builds the result side of the page. Nothing is calculated here: the cells show elements of
// Project::Label8 (required strength) and Project::Label7 (scores) by index, and the sources set
// headings and visibility. Alternative tables are built at the same place, and the last source
// shows one of each pair.
void SurveySession::Pages::gaiyoKekka() {
    // A cell shows Label8(i) of the project, so the index given must be the one the results are
    // written to. It is right-aligned for numbers; the storey column is centred by the caller
    // afterwards.
    auto cell = [&](int i, const std::string& parent, double l, double tp, double w, double h) -> Control& {
        Control& c = caption(N("Label8", i), parent, l, tp, w, h, &Project::Label8, i, true);
        c.align = TextAlign::Right;
        c.fontSize = 8;
        return c;
    };

    // Required strength of the simplified methods (top right of the page).
    auto head = [&](const std::string& f, std::string_view text, double l, double w) {
        Control& h = label(f, text, l, 210, w, 260);
        h.align = TextAlign::Center;
        h.fontSize = 7.5;
    };
    Control& ryakusan = frame("Frame4(35)", kP, "必要耐力", 6600, 30, 4950, 2350);
    {
        const std::string f = "Frame4(35)";
        const double cols[6] = {60, 500, 1340, 2280, 3020, 3760};
        const double widths[6] = {400, 800, 900, 700, 700, 900};
        static const char* const heads[6] = {"階", "床面積 ㎡", "必要耐力係数", "積雪加算", "割増係数", "必要耐力 kN"};
        for (int k = 0; k < 6; ++k) head(f, heads[k], cols[k], widths[k]);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 6; ++k) {
                // Row by row, six to a storey: 0 to 5, 6 to 11 and 12 to 17. The factor for r = 2
                // and k = 3 is therefore Label8(15). The last source of this function hides rows
                // by the same formula.
                Control& c = cell(6 * r + k, f, cols[k], 500 + 250 * r, widths[k], 240);
                if (k == 0) c.align = TextAlign::Center;
            }
        label(f, "地域係数Ｚ", 60, 1300, 900);
        cell(18, f, 960, 1300, 450, 240);
        label(f, "軟弱地盤", 1500, 1300, 750);
        cell(19, f, 2250, 1300, 450, 240);
        label(f, "非木造", 2800, 1300, 600);
        // Number 28 and not 20, because 20 to 27 are the cells of the strip of eight at the
        // bottom.
        cell(28, f, 3400, 1300, 450, 240);
        caption("Label8(29)", f, 60, 1580, 2400, 240, &Project::Label8, 29);
        static const char* const rf[8] = {"Ｒf1", "Ｒf2", "QＫfl1", "QＫfl2", "QＫfl3", "QＫfl4", "QＫfl5", "QＫfl6"};
        for (int k = 0; k < 8; ++k) {
            Control& h = named(N("Label3", 118 + k), ControlKind::Label, f, rf[k], 60 + 600 * k, 1850, 580, 200);
            h.fontSize = 7;
            h.align = TextAlign::Center;
            Control& c = cell(20 + k, f, 60 + 600 * k, 2050, 580, 220);
            // Heading and value are shown together. They belong to method 2, and to method 3 while
            // Hitai1Chk is off. A one-storey house shows none, two storeys show Ｒf1, QＫfl1 and
            // QＫfl2 (k = 0, 2, 3), and three storeys show all eight.
            source([this, &h, &c, k] {
                const Project& pp = p();
                bool shown = false;
                const bool rows = pp.HituyoTairyokuHohoNO == 2 || (pp.HituyoTairyokuHohoNO == 3 && !pp.Hitai1Chk);
                if (rows && pp.KaisuNO == 1) shown = k == 0 || k == 2 || k == 3;
                if (rows && pp.KaisuNO == 2) shown = true;
                h.visible = c.visible = shown;
            });
        }
    }

    // Required strength by the building-code method, in the same place.
    Control& kijun = frame("Frame4(43)", kP, "必要耐力（建築基準法施行令に準ずる）", 6600, 30, 4950, 2350);
    {
        const std::string f = "Frame4(43)";
        // W and Qr as wide as the load panel's widest values make them (seven and eight whole
        // digits), the factors as wide as 9.999.
        const double cols[7] = {60, 420, 1150, 2180, 2720, 3260, 3800};
        const double widths[7] = {350, 720, 1020, 530, 530, 530, 1140};
        static const char* const heads[7] = {"階", "床面積 ㎡", "Ｗ kN", "αi", "Ａi", "Ｃi", "Ｑr kN"};
        for (int k = 0; k < 7; ++k) head(f, heads[k], cols[k], widths[k]);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 7; ++k) {
                // This table starts at Label8(30), after the last cell of the simplified one, with
                // seven to a storey: 30 to 36, 37 to 43 and 44 to 50. The factors below go on from
                // 51.
                Control& c = cell(30 + 7 * r + k, f, cols[k], 500 + 250 * r, widths[k], 240);
                if (k == 0) c.align = TextAlign::Center;
            }
        label(f, "地域係数Ｚ", 60, 1300, 900);
        cell(51, f, 960, 1300, 450, 240);
        label(f, "Ｒt", 1500, 1300, 350);
        cell(52, f, 1850, 1300, 550, 240);
        label(f, "軟弱地盤", 2500, 1300, 750);
        cell(53, f, 3250, 1300, 450, 240);
        label(f, "形状割増", 60, 1580, 900);
        for (int k = 0; k < 3; ++k) cell(54 + k, f, 960 + 550 * k, 1580, 500, 240);
        label(f, "構造体係数", 60, 1870, 900);
        caption("Label3(284)", f, 960, 1870, 450, 240, &Project::Label3, 284, true);
        caption("Label3(170)", f, 1500, 1870, 2300, 240, &Project::Label3, 170);
        caption("Label3(223)", f, 3850, 1870, 450, 240, &Project::Label3, 223, true);
    }

    // Score tables: general (Label7 0..50) and precise (51..101).
    auto scoreTable = [&](const std::string& f, int base, int headA, int headB, std::array<const char*, 5> rest) {
        const double cols[9] = {120, 650, 1200, 2550, 3900, 5050, 6100, 7450, 9000};
        const double widths[9] = {500, 500, 1300, 1300, 1100, 1000, 1300, 1500, 2150};
        label(f, "階", cols[0], 220, widths[0]).align = TextAlign::Center;
        label(f, "方向", cols[1], 220, widths[1]).align = TextAlign::Center;
        // The headings of the wall and other strength follow the construction.
        Control& a = named(N("Label3", headA), ControlKind::Label, f, "", cols[2], 220, widths[2], 240);
        Control& b = named(N("Label3", headB), ControlKind::Label, f, "", cols[3], 220, widths[3], 240);
        a.align = b.align = TextAlign::Center;
        source([this, &a, &b, headA, headB] {
            // The headings are asked for by label number as well as by construction, so one
            // function serves both tables; KohoNO 2 picks the traditional wording.
            const bool dento = p().KohoNO == 2;
            a.text = hyotenRanMidasi(headA, dento);
            b.text = hyotenRanMidasi(headB, dento);
        });
        // The caller's five headings fill columns 4 to 8; columns 0 and 1 are fixed, and 2 and 3
        // are the two headings set above.
        for (int k = 0; k < 5; ++k) label(f, rest[std::size_t(k)], cols[4 + k], 220, widths[4 + k]).align = TextAlign::Center;
        static const char* const kaiMei[3] = {"１階", "２階", "３階"};
        for (int r = 0; r < 3; ++r) {
            // Collects the storey's 17 controls, the storey label and two directions of eight, so
            // that they can be hidden together.
            std::vector<Control*> row;
            // Half rows of 225 twips: a bordered 8 pt cell lower than its font's line cuts the top
            // of its digits.
            const double y = 450 + 460 * r;
            Control& kai = named(N("Label7", base + 17 * r), ControlKind::Label, f, kaiMei[r], cols[0], y, widths[0], 450);
            kai.align = TextAlign::Center;
            kai.border = true;
            row.push_back(&kai);
            for (int d = 0; d < 2; ++d) {
                const double yy = y + 225 * d;
                // First number of a direction's eight: its label, then seven values. Offset 0 is
                // the storey label, Ｘ takes 1 to 8 and Ｙ 9 to 16. In the precise table (base 51),
                // second storey, Ｙ: 51 + 17 + 9 = 77, with values in 78 to 84.
                const int b = base + 17 * r + (d == 0 ? 1 : 9);
                Control& hoko = named(N("Label7", b), ControlKind::Label, f, d == 0 ? "Ｘ" : "Ｙ", cols[1], yy, widths[1], 225);
                hoko.align = TextAlign::Center;
                hoko.fontSize = 8;
                row.push_back(&hoko);
                for (int k = 1; k <= 7; ++k) {
                    Control& c = caption(N("Label7", b + k), f, cols[1 + k], yy, widths[1 + k], 225, &Project::Label7, b + k, true);
                    c.align = k == 7 ? TextAlign::Center : TextAlign::Right;
                    // The judgement's kanji are taller than the half row holds at 8 pt.
                    c.fontSize = k == 7 ? 7 : 8;
                    row.push_back(&c);
                }
            }
            // The vector is copied into the function, as the local one ends with this pass of the
            // loop; the controls it points to live on.
            source([this, row, r] {
                const bool shown = r <= p().KaisuNO;
                for (Control* c : row) c->visible = shown;
            });
        }
    };
    Control& ippan = frame("Frame4(34)", kP, "上部構造評点", 150, 5820, 11400, 1980);
    scoreTable("Frame4(34)", 0, 167, 106, {"eKfl", "dK", "edQu", "上部構造評点", "判定"});
    Control& seimitu = frame("Frame4(44)", kP, "上部構造評点（精密診断法１）", 150, 5820, 11400, 1980);
    // Base 51 follows from the general table's three storeys of 17 numbers, 0 to 50. Another
    // column in one table would move the numbers of both.
    scoreTable("Frame4(44)", 51, 166, 19, {"Fs", "Fe", "Qd", "上部構造評点", "判定"});

    // Rows of the required-strength tables by storey count.
    source([this, &ryakusan, &kijun, &ippan, &seimitu] {
        const Project& pp = p();
        const bool code = pp.HituyoTairyokuHohoNO == 1;
        ryakusan.visible = !code;
        kijun.visible = code;
        ippan.visible = pp.SindanHohoNO == 1;
        seimitu.visible = pp.SindanHohoNO != 1;
        // Starts at the second storey, since the first is shown for any building. Cells of both
        // strength tables are set whichever frame is visible, so changing the method finds the
        // rows already right.
        for (int r = 1; r < 3; ++r) {
            const bool shown = r <= pp.KaisuNO;
            for (int k = 0; k < 6; ++k) t.at(N("Label8", 6 * r + k)).visible = shown;
            for (int k = 0; k < 7; ++k) t.at(N("Label8", 30 + 7 * r + k)).visible = shown;
        }
    });
}

}  // namespace kenmora
