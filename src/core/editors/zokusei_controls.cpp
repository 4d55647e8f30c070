// The attribute editor's controls as designed: names, captions, tooltips, containers, the state
// they start in before the load, and their places in twips (the frames' places the layouts set are
// in zokusei_session.cpp; the places inside the frames are ours).
#include "editors/zokusei_session.h"
#include "calc/kabe_siyo.h"
#include "model/project.h"

namespace kenmora {

namespace zokusei {

std::array<int, 2> kijunMasu(int i) {
    // (column, row) of the grid: top row 8 1 5, middle row 3 0 4, bottom row 7 2 6.
    static constexpr int kColumn[9] = {1, 1, 1, 0, 2, 2, 2, 0, 0};
    static constexpr int kRow[9] = {1, 0, 2, 1, 1, 0, 2, 2, 0};
    if (i < 0 || i > 8) return {0, 0};
    return {kColumn[i], kRow[i]};
}

}  // namespace zokusei

namespace {

using K = ControlKind;

Control& put(ControlTable& t, const std::string& name, K kind, const std::string& parent, const std::string& caption,
             double l, double tp, double w, double h) {
    Control& c = t.add(name, kind, parent);
    c.text = caption;
    c.place = {l, tp, w, h};
    return c;
}

std::string n(const char* base, int i) { return controlName(base, i); }

const char* const kOption7Tip[17] = {
    "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下落し込み、N50@150以下",
    "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下半欠き、N50@150以下",
    "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下転ばし、N50@150以下",
    "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下落し込み、N50@150以下",
    "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下半欠き、N50@150以下",
    "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下転ばし、N50@150以下",
    "構造用合板24mm以上、根太なし直張り4周釘打ち、N75@150以下",
    "構造用合板24mm以上、根太なし直張り川の字釘打ち、N75@150以下",
    "幅180杉板12mm以上、根太@340以下落し込みまたは半欠き、N50@150以下",
    "幅180杉板12mm以上、根太@340以下転ばし、N50@150以下",
    "幅180杉板12mm以上、根太@500以下落し込み、N50@150以下",
    "幅180杉板12mm以上、根太@500以下半欠きまたは転ばし、N50@150以下",
    "5寸勾配以下、構造用合板9mm以上又は構造用ﾊﾟﾈﾙ1･2･3級、垂木@500以下転ばし、N50@150以下",
    "矩勾配以下、構造用合板9mm以上又は構造用ﾊﾟﾈﾙ1･2･3級、垂木@500以下転ばし、N50@150以下",
    "5寸勾配以下、幅180杉板9mm以上、垂木@500以下転ばし、N50@150以下",
    "矩勾配以下、幅180杉板9mm以上、垂木@500以下転ばし、N50@150以下",
    "床倍率 = 0",
};

const char* const kOption6Tip[9] = {
    "火打ち、金物ＨＢまたは木製90*90、負担面積2.5m2以下、梁背240以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積2.5m2以下、梁背150以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積2.5m2以下、梁背105以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積3.3m2以下、梁背240以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積3.3m2以下、梁背150以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積3.3m2以下、梁背105以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積5.0m2以下、梁背240以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積5.0m2以下、梁背150以上",
    "火打ち、金物ＨＢまたは木製90*90、負担面積5.0m2以下、梁背105以上",
};

}  // namespace

void ZokuseiSession::build() {
    ControlTable& T = t;
    T.form.text = "属性編集";
    T.form.place = {0, 0, 5160, 4725};

    // Reference point: the 3×3 grid of 300-twip squares and the direction pair beside it.
    put(T, "Frame1", K::Frame, "", "基準点", 90, 90, 1680, 1230);
    for (int i = 0; i <= 8; ++i) {
        const auto m = zokusei::kijunMasu(i);
        Control& c = put(T, n("Option1", i), K::Option, "Frame1", "", 120 + m[0] * zokusei::kKijunMasu,
                         270 + m[1] * zokusei::kKijunMasu, zokusei::kKijunMasu, zokusei::kKijunMasu);
        c.style = 1;
        c.back = LabelColor::of(LabelColor::Role::ButtonFace);
    }
    put(T, "Frame15", K::Frame, "Frame1", "", 1110, 210, 480, 930);
    put(T, "Option9(0)", K::Option, "Frame15", "X", 90, 150, 300, 300).tooltip = "Ｘ方向入力";
    put(T, "Option9(1)", K::Option, "Frame15", "Y", 90, 510, 300, 300).tooltip = "Ｙ方向入力";
    T["Option9(0)"].style = T["Option9(1)"].style = 1;

    // Sizes, lengths and increments.
    put(T, "Frame3", K::Frame, "", "大きさ・長さ(mm)　　　増減", 1860, 90, 3180, 1230);
    const char* rowName[3] = {"X 方向", "Y 方向", "実長"};
    const int label[3] = {0, 1, 12}, size[3] = {0, 1, 4}, zogen[3] = {12, 13, 14};
    for (int z = 0; z < 3; ++z) {
        const double tp = 240 + z * 300;
        put(T, n("Label1", label[z]), K::Label, "Frame3", rowName[z], 60, tp + 30, 560, 240);
        put(T, n("Text1", size[z]), K::TextBox, "Frame3", "0.0", 620, tp, 820, 270).align = TextAlign::Right;
        put(T, n("Text1", zogen[z]), K::TextBox, "Frame3", "0.0", 1480, tp, 760, 270).align = TextAlign::Right;
        put(T, n("Command3", 1 + z), K::Button, "Frame3", "M", 2280, tp, 270, 270);
        put(T, n("Command3", 4 + z), K::Button, "Frame3", "R", 2570, tp, 270, 270);
    }
    // The real-length row: the full-width digits of the tooltips.
    T["Command3(1)"].tooltip = "メモリ１登録";
    T["Command3(2)"].tooltip = "メモリ２登録";
    T["Command3(3)"].tooltip = "メモリ３登録";
    T["Command3(4)"].tooltip = "メモリ１呼出";
    T["Command3(5)"].tooltip = "メモリ２呼出";
    T["Command3(6)"].tooltip = "メモリ３呼出";
    put(T, "Command3(0)", K::Button, "Frame3", "算", 2860, 840, 270, 270).tooltip = "ＸＹ長さの計算";

    // Reference point coordinates and offsets.
    put(T, "Frame4", K::Frame, "", "基準点(mm)　　　 　ｵﾌｾｯﾄ", 1860, 1410, 3180, 1230);
    put(T, "Label1(2)", K::Label, "Frame4", "X座標", 60, 330, 500, 240);
    put(T, "Text1(2)", K::TextBox, "Frame4", "0.0", 600, 300, 1100, 270).align = TextAlign::Right;
    put(T, "Text1(9)", K::TextBox, "Frame4", "0.0", 1800, 300, 1100, 270).align = TextAlign::Right;
    put(T, "Label1(3)", K::Label, "Frame4", "Y座標", 60, 690, 500, 240);
    put(T, "Text1(3)", K::TextBox, "Frame4", "0.0", 600, 660, 1100, 270).align = TextAlign::Right;
    put(T, "Text1(10)", K::TextBox, "Frame4", "0.0", 1800, 660, 1100, 270).align = TextAlign::Right;

    // Rotation of numeric entry; the corner labels hold the shown corners.
    put(T, "Frame18(1)", K::Frame, "", "", 90, 3840, 4845, 615).visible = false;
    put(T, "Check3", K::Check, "Frame18(1)", "回転", 90, 240, 700, 255);
    put(T, "Label2(3)", K::Label, "Frame18(1)", "角度", 850, 270, 420, 240);
    put(T, "Text6", K::TextBox, "Frame18(1)", "", 1280, 240, 700, 270).align = TextAlign::Right;
    put(T, "Label2(8)", K::Label, "Frame18(1)", "rad   (-90< rad <90)", 2030, 270, 1900, 240);
    put(T, "Command5", K::Button, "Frame18(1)", "計算", 3980, 210, 760, 330);
    for (int i = 0; i <= 7; ++i) {
        put(T, n("Label7", i), K::Label, "Frame18(1)", "", 90 + i * 590, 640, 580, 240).visible = false;
        put(T, n("Label8", i), K::Label, "Frame18(1)", "", 90 + i * 590, 900, 580, 240).visible = false;
    }

    // Wall specification buttons ①..⑳, Ａ..Ｔ.
    put(T, "Frame2", K::Frame, "", "壁番号", 90, 1410, 1680, 2700);
    static const char* const kMaru[40] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                          "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳",
                                          "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                                          "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};
    for (int i = 0; i < 40; ++i) {
        Control& c = put(T, n("Option2", i), K::Option, "Frame2", "", 90 + (i % 5) * 300, 240 + (i / 5) * 300, 300, 300);
        c.style = 1;
        c.text = kMaru[i];  // the sign stands for the picture of the button
        c.back = LabelColor::of(LabelColor::Role::ButtonFace);
    }

    // Wall attributes.
    put(T, "Frame17(0)", K::Frame, "", "接合部の仕様", 1860, 2670, 1500, 1500).visible = false;
    static const char* const kRoman[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    static const char* const kSetugoTip[4] = {"平成１２年建告１４６０号に適合する仕様",
                                              "羽子板ボルト、山形プレートＶＰ、かど金物ＣＰ－Ｔ、ＣＰ－Ｌ、込み栓",
                                              "ほぞ差し、釘打ち、かすがい等（構面の両端が通し柱の場合）",
                                              "ほぞ差し、釘打ち、かすがい等"};
    for (int i = 0; i < 4; ++i)
        put(T, n("Option11", i), K::Option, "Frame17(0)", kRoman[i], 120, 270 + i * 270, 600, 255).tooltip = kSetugoTip[i];
    put(T, "Check4(0)", K::Check, "Frame17(0)", "改修", 780, 270, 660, 255).enabled = false;

    put(T, "Frame17(1)", K::Frame, "", "劣化の程度", 1650, 4230, 3075, 1000).visible = false;
    static const char* const kRekka[3] = {"劣化が認められない", "部分的な劣化が認められる", "著しい劣化が認められる"};
    for (int i = 0; i < 3; ++i)
        put(T, n("Option11", 4 + i), K::Option, "Frame17(1)", kRekka[i], 90, 240 + i * 240, 2400, 240);
    T["Option11(5)"].tooltip = "ドライバーが刺さる、部材の腐朽が見られるなど";
    T["Option11(6)"].tooltip = "ドライバーが簡単に深く刺さる、部材が劣化して接合部の耐力がないなど";
    put(T, "Check4(2)", K::Check, "Frame17(1)", "改修", 2420, 240, 640, 255).enabled = false;

    put(T, "Frame17(5)", K::Frame, "", "基礎の仕様", 3420, 2670, 1620, 1500).visible = false;
    for (int i = 0; i < 3; ++i) put(T, n("Option11", 7 + i), K::Option, "Frame17(5)", kRoman[i], 120, 270 + i * 270, 600, 255);
    put(T, "Check4(1)", K::Check, "Frame17(5)", "改修", 780, 270, 660, 255).enabled = false;

    put(T, "Frame17(2)", K::Frame, "", "開口低減の根拠", 90, 5310, 4950, 900).visible = false;
    put(T, "Frame17(3)", K::Frame, "Frame17(2)", "開口", 90, 210, 2500, 600);
    static const char* const kKaiko[4] = {"無開口", "有開口", "1m 超 2m 以下", "2m 超"};
    for (int i = 0; i < 4; ++i) {
        Control& c = put(T, n("Option12", i), K::Option, "Frame17(3)", kKaiko[i], 90 + i * 950, 250, 900, 255);
        if (i >= 2) c.visible = false;  // the user can choose only 無開口 or 有開口
    }
    put(T, "Frame17(4)", K::Frame, "Frame17(2)", "開口種類", 2650, 210, 2200, 600);
    put(T, "Option12(4)", K::Option, "Frame17(4)", "窓型", 90, 250, 900, 255);
    put(T, "Option12(5)", K::Option, "Frame17(4)", "掃き出し", 1050, 250, 1100, 255);

    put(T, "Frame17(7)", K::Frame, "", "筋かい方向", 90, 6300, 4950, 540).visible = false;
    put(T, "Option3(0)", K::Option, "Frame17(7)", "デフォルト", 300, 220, 1400, 255);
    put(T, "Option3(1)", K::Option, "Frame17(7)", "変　更", 1900, 220, 1200, 255);

    static const char* const kTakaFrame[3] = {"壁の内法高", "外面材要素高", "内面材要素高"};
    static const int kTakaLabel[3] = {16, 14, 15};
    for (int k = 0; k < 3; ++k) {
        const std::string f = n("Frame17", 8 + k);
        put(T, f, K::Frame, "", kTakaFrame[k], 90 + k * 1650, 6900, 1560, 540).visible = false;
        put(T, n("Text1", 15 + k), K::TextBox, f, "", 120, 220, 900, 270).align = TextAlign::Right;
        put(T, n("Label2", kTakaLabel[k]), K::Label, f, "m", 1080, 250, 300, 240);
    }

    put(T, "Frame17(6)", K::Frame, "", "制震金具", 90, 7500, 4950, 1260).visible = false;
    put(T, "Text1(5)", K::TextBox, "Frame17(6)", "", 90, 240, 1700, 270);
    Control& cb1 = put(T, "Combo1(1)", K::ComboBox, "Frame17(6)", "", 1850, 240, 2200, 300);
    cb1.style = 0;
    put(T, "Command4", K::Button, "Frame17(6)", "設定", 4130, 225, 720, 330);
    // The box 60 twips further right than the one below it: 基準耐力 kN/m reads whole.
    put(T, "Label1(6)", K::Label, "Frame17(6)", "基準耐力 kN/m", 90, 630, 1260, 240);
    put(T, "Text1(6)", K::TextBox, "Frame17(6)", "", 1360, 600, 700, 270).align = TextAlign::Right;
    put(T, "Label1(7)", K::Label, "Frame17(6)", "基準剛性 kN/rad/m", 2100, 630, 1700, 240);
    put(T, "Text1(7)", K::TextBox, "Frame17(6)", "", 3850, 600, 700, 270).align = TextAlign::Right;
    put(T, "Label1(8)", K::Label, "Frame17(6)", "基準柱間隔 m", 90, 930, 1200, 240);
    put(T, "Text1(8)", K::TextBox, "Frame17(6)", "", 1300, 900, 700, 270).align = TextAlign::Right;

    // Element combination of specification ⑳ (never shown by the layouts of this window).
    put(T, "Picture2(14)", K::Picture, "", "", 90, 8520, 4950, 1200).visible = false;
    static const char* const kYoso[3] = {"外面", "芯", "外面"};
    for (int k = 0; k < 3; ++k) {
        put(T, n("Label3", 41 + k), K::Label, "Picture2(14)", kYoso[k], 60, 60 + k * 300, 500, 240);
        put(T, n("Combo1", 4 + k), K::ComboBox, "Picture2(14)", "", 560, 30 + k * 300, 2600, 300);
        put(T, n("Label3", 44 + k), K::Label, "Picture2(14)", "", 3200, 60 + k * 300, 600, 240);
    }
    put(T, "Label3(47)", K::Label, "Picture2(14)", "合計強さ倍率 =", 60, 960, 1300, 240);
    put(T, "Label3(48)", K::Label, "Picture2(14)", "", 1400, 960, 600, 240);
    put(T, "Command7(52)", K::Button, "Picture2(14)", "全て不明", 3850, 30, 1000, 330);
    put(T, "Command7(53)", K::Button, "Picture2(14)", "クリア", 3850, 420, 1000, 330);

    // Group ticks of the bulk edit, over the captions of their frames.
    static const char* const kCheck5[8] = {"壁番号", "接合部の仕様", "基礎の仕様", "開口低減の根拠",
                                           "劣化の程度", "壁の内法高", "外面材要素高", "内面材要素高"};
    static const char* const kCheck5Frame[8] = {"Frame2", "Frame17(0)", "Frame17(5)", "Frame17(2)",
                                                "Frame17(1)", "Frame17(8)", "Frame17(9)", "Frame17(10)"};
    for (int i = 0; i < 8; ++i) {
        const double w = T[kCheck5Frame[i]].place.width - 120;
        put(T, n("Check5", i), K::Check, kCheck5Frame[i], kCheck5[i], 60, 0, w, 240).visible = false;
    }

    put(T, "List6", K::ListBox, "", "", 30, 8000, 5000, 1200).visible = false;

    // Single column.
    put(T, "Frame14(0)", K::Frame, "", "独立柱の耐力と剛性", 3240, 90, 3930, 3840).visible = false;
    put(T, "Frame14(1)", K::Frame, "Frame14(0)", "柱の小径　mm", 60, 240, 1530, 1900);
    static const char* const kSunpo[6] = {"柱<120", "120≦柱<135", "135≦柱<150", "150≦柱<180", "180≦柱<240", "240≦柱"};
    for (int i = 0; i < 6; ++i) put(T, n("Option8", i), K::Option, "Frame14(1)", kSunpo[i], 30, 240 + i * 270, 1480, 255);
    put(T, "Frame14(2)", K::Frame, "Frame14(0)", "材質", 90, 2220, 1500, 1100);
    static const char* const kZai[3] = {"ｽｷﾞ", "ﾋﾉｷ", "ｹﾔｷ"};
    for (int i = 0; i < 3; ++i) put(T, n("Option13", i), K::Option, "Frame14(2)", kZai[i], 60, 240 + i * 270, 1400, 255);
    static const char* const kQw[6] = {"1≦Qw<2", "2≦Qw<3", "3≦Qw<4", "4≦Qw<5", "5≦Qw<6", "6≦Qw"};
    for (int d = 0; d < 2; ++d) {
        const std::string f = n("Frame14", d == 0 ? 3 : 6), qw = n("Frame14", d == 0 ? 4 : 8), haba = n("Frame14", d == 0 ? 5 : 7);
        put(T, f, K::Frame, "Frame14(0)", d == 0 ? "Ｘ方向" : "Ｙ方向", 1620, 240 + d * 1800, 2280, 1740);
        // The direction frames 90 twips wider (the column frame with them, still inside the
        // window), the strength frame 120 narrower (its ranges still read whole), the width frame
        // 210 wider and its two options in 7.5 pt: "1.2m未満" and "1.2m以上" read whole.
        put(T, qw, K::Frame, f, "垂壁基準耐力", 30, 240, 1140, 1440);
        for (int i = 0; i < 6; ++i) put(T, n("Option14", i + d * 10), K::Option, qw, kQw[i], 30, 240 + i * 195, 1080, 195);
        put(T, haba, K::Frame, f, "負担幅 Ｌe", 1200, 240, 1050, 900);
        put(T, n("Option15", d * 2), K::Option, haba, "1.2m未満", 30, 240, 1000, 255).fontSize = 7.5;
        put(T, n("Option15", d * 2 + 1), K::Option, haba, "1.2m以上", 30, 540, 1000, 255).fontSize = 7.5;
        put(T, n("Check2", d), K::Check, f, "(kN)", 1250, 1260, 800, 255).visible = false;
    }
    put(T, "Frame7(2)", K::Frame, "", "種　類", 90, 1410, 3060, 1620).visible = false;
    static const char* const kTare[3] = {"垂れ壁", "垂れ壁・腰壁", "無し"};
    for (int d = 0; d < 2; ++d) {
        const std::string f = n("Frame7", d);
        put(T, f, K::Frame, "Frame7(2)", d == 0 ? "Ｘ方向" : "Ｙ方向", 90 + d * 1470, 240, 1400, 1250);
        // 40 twips wider than designed, still inside the frame: "垂れ壁・腰壁" reads whole.
        for (int i = 0; i < 3; ++i) put(T, n("Option5", (d == 0 ? 10 : 20) + i), K::Option, f, kTare[i], 90, 270 + i * 300, 1290, 255);
    }

    // Floor stiffness: the diaphragm and brace kinds.
    put(T, "Frame12", K::Frame, "", "水平構面の仕様と床倍率", 60, 90, 2650, 2900).visible = false;
    put(T, "Label2(20)", K::Label, "Frame12", "面材張り床面", 90, 250, 2000, 240);
    put(T, "Label2(21)", K::Label, "Frame12", "面材張り屋根面", 90, 1210, 2000, 240);
    put(T, "Label2(22)", K::Label, "Frame12", "特殊床倍率", 90, 1870, 2000, 240);
    for (int i = 0; i < 22; ++i) {
        double l, tp;
        std::string cap;
        if (i < 12) {
            l = 90 + (i % 6) * 420, tp = 500 + (i / 6) * 330, cap = std::to_string(i + 1);
        } else if (i < 17) {
            l = 90 + (i - 12) * 420, tp = 1460, cap = i == 16 ? "0" : std::to_string(i + 1);
        } else {
            l = 90 + (i - 17) * 420, tp = 2120, cap = std::to_string(31 + i - 17);
        }
        Control& c = put(T, n("Option7", i), K::Option, "Frame12", cap, l, tp, 400, 300);
        c.style = 1;
        c.tooltip = i < 17 ? kOption7Tip[i] : kOption7Tip[12];
        c.back = LabelColor::of(LabelColor::Role::ButtonFace);
    }
    put(T, "Frame11", K::Frame, "", "火打の種類", 2790, 90, 1990, 2900).visible = false;
    for (int i = 0; i < 10; ++i) {
        Control& c = put(T, n("Option6", i), K::Option, "Frame11", i < 9 ? std::to_string(17 + i) : "無",
                         90 + (i % 3) * 600, 250 + (i / 3) * 330, 560, 300);
        c.style = 1;
        if (i < 9) c.tooltip = kOption6Tip[i];
        c.back = LabelColor::of(LabelColor::Role::ButtonFace);
    }
    const char* kGothic = "ＭＳ ゴシック";
    put(T, "Label1(10)", K::Label, "Frame11", "", 90, 1700, 1100, 270).align = TextAlign::Right;
    put(T, "Label1(11)", K::Label, "Frame11", "m2", 1250, 1720, 500, 240);
    put(T, "Label1(13)", K::Label, "Frame11", "", 90, 2040, 1100, 270).align = TextAlign::Right;
    put(T, "Label1(15)", K::Label, "Frame11", "本", 1250, 2060, 500, 240);
    put(T, "Label1(14)", K::Label, "Frame11", "", 90, 2380, 1100, 270).align = TextAlign::Right;
    put(T, "Label1(16)", K::Label, "Frame11", "m2 負担", 1250, 2400, 700, 240);
    for (const char* l : {"Label1(10)", "Label1(13)", "Label1(14)"}) T[l].border = true;
    (void)kGothic;

    // Floors and attic storage.
    put(T, "Frame5", K::Frame, "", "部屋名", 5070, 5940, 1680, 1230);
    Control& cb0 = put(T, "Combo1(0)", K::ComboBox, "Frame5", "", 90, 240, 1500, 300);
    cb0.style = 0;
    put(T, "Check1", K::Check, "Frame5", "部屋名非表示", 90, 570, 1500, 255);
    put(T, "Command2(0)", K::Button, "Frame5", "追加", 90, 870, 480, 300);
    put(T, "Command2(1)", K::Button, "Frame5", "削除", 600, 870, 480, 300);
    put(T, "Command2(2)", K::Button, "Frame5", "Bal", 1110, 870, 480, 300).tooltip = "バルコニー";

    // 床属性 as wide as its longest option needs (the indicator and "床面積考慮・重心計算考慮しない"), and
    // 種類 beside it from there to the tatami frame: its two columns of options, each as wide as the
    // indicator and the widest shape ("3RD"), need more than the 1300 twips a frame at 3690 has.
    put(T, "Frame16", K::Frame, "", "床属性", 90, 2730, 3150, 1080);
    static const char* const kZokusei[3] = {"床面積・重心計算共考慮", "床面積考慮・重心計算考慮しない", "床面積・重心計算共考慮しない"};
    for (int i = 0; i < 3; ++i) put(T, n("Option10", i), K::Option, "Frame16", kZokusei[i], 90, 240 + i * 270, 2970, 255);
    put(T, "Frame18(0)", K::Frame, "", "種類", zokusei::kKatatiLeft, 2730, 4990 - zokusei::kKatatiLeft, 1080).visible = false;
    static const char* const kKatati[5] = {"四角", "3LU", "3LD", "3RU", "3RD"};
    static const char* const kKatatiTip[5] = {"四角床", "三角床左上", "三角床左下", "三角床右上", "三角床右下"};
    const double column = 780;
    for (int i = 0; i < 5; ++i)
        put(T, n("Option10", 3 + i), K::Option, "Frame18(0)", kKatati[i], 90 + (i % 2) * column, 240 + (i / 2) * 270,
            column, 255)
            .tooltip = kKatatiTip[i];
    put(T, "Frame18(2)", K::Frame, "", "帖数", 5010, 90, 810, 3660).visible = false;
    T["Frame18(2)"].tooltip = "畳の枚数で入力";
    static const char* const kJo[14] = {"直", "0.5", "1v", "1h", "2", "3v", "3h", "4.5", "6v", "6h", "8", "10v", "10h", "12.5"};
    for (int i = 0; i < 14; ++i) {
        Control& c = put(T, n("Option11", 13 + i), K::Option, "Frame18(2)", kJo[i], 60, 240 + i * 240, 690, 240);
        const std::string j = kJo[i];
        c.tooltip = i == 0 ? "直接入力" : j.back() == 'v' ? "縦長" : j.back() == 'h' ? "横長" : "正方形";
    }
    put(T, "Frame6", K::Frame, "", "物置内法平均高", 90, 1410, 1680, 1230);
    put(T, "Text2", K::TextBox, "Frame6", "", 90, 300, 1000, 270).align = TextAlign::Right;
    put(T, "Label3(1)", K::Label, "Frame6", "mm", 1150, 330, 400, 240);
    put(T, "Label3(2)", K::Label, "Frame6", "同一階物置最大高", 90, 630, 1500, 240);
    put(T, "Label3(0)", K::Label, "Frame6", "", 90, 900, 1000, 270).align = TextAlign::Right;
    put(T, "Label3(3)", K::Label, "Frame6", "mm", 1150, 930, 400, 240);

    // Axis line names.
    put(T, "Frame19", K::Frame, "", "通り芯名", 11160, 1380, 4035, 1260);
    put(T, "Label2(9)", K::Label, "Frame19", "元軸名", 90, 330, 900, 240);
    put(T, "Label9", K::Label, "Frame19", "", 1100, 300, 1500, 270).border = true;
    put(T, "Label2(10)", K::Label, "Frame19", "任意軸名", 90, 690, 900, 240);
    put(T, "Text1(11)", K::TextBox, "Frame19", "", 1100, 660, 1500, 270);
    put(T, "Label2(11)", K::Label, "Frame19", "※任意軸名に、「0」 は使用できません。", 90, 990, 3900, 240);

    put(T, "Frame9", K::Frame, "", "壁倍率", 7170, 4170, 1500, 600);
    put(T, "Label5", K::Label, "Frame9", "", 90, 240, 1300, 240);
    put(T, "Frame10", K::Frame, "", "用　途", 11130, 120, 1500, 900);
    put(T, "Option5(0)", K::Option, "Frame10", "バルコニー", 90, 240, 1300, 255);
    put(T, "Option5(1)", K::Option, "Frame10", "そ　の　他", 90, 540, 1300, 255);

    put(T, "Command6", K::Button, "", "数計算", 4140, 1440, 900, 270).visible = false;
    put(T, "Command1(0)", K::Button, "", "設　　定", 450, 3840, 1440, 375).tooltip = "設定する";
    put(T, "Command1(1)", K::Button, "", "終　　了", 2430, 3840, 1440, 375).tooltip = "終了する";
    Control& tm = T.add("Timer1", K::Timer);
    tm.interval = 500;
    tm.enabled = false;

    // The number boxes of the window: Enter swallowed, select-all on focus with the setting.
    for (Control& c : T.controls())
        if (c.kind == K::TextBox) c.back = LabelColor::of(LabelColor::Role::Window);

    // What each number box may hold. Coordinates within the plan's bound, sizes, lengths, their
    // increments and the offsets within the plan's width (from one side of the bound to the
    // other; 設　　定 refuses an end beyond the bound in its own words); the heights as a wall of a
    // house has them; the damper's values as the wall specification table's. Where apply or 計算
    // corrects a value itself (an inner height below 1 m → 3.000, an attic above 2100 mm → 2100 in
    // an edit, an angle outside ±90° → 0, an empty face height → 0), the box takes it.
    const double Z = kZahyoGendo, W = 2 * kZahyoGendo;
    // An emptied box reads as 0: no increment, no offset, the point 0, a damper value of 0.
    auto kuuhakuZero = [](SuutiHani h) { return hoseiTuki(kuuhakuKa(std::move(h)), "空欄 → 0", false, false); };
    // A size or length at or below 0 is the apply step's to refuse, in its own words, after the
    // increment is added (a negative size with a larger increment is a valid edit); an emptied one
    // is 0 there.
    for (const auto& [box, mei] : {std::pair{"Text1(0)", "X 方向の大きさ・長さ"}, std::pair{"Text1(1)", "Y 方向の大きさ・長さ"},
                                   std::pair{"Text1(4)", "実長"}}) {
        SuutiHani h = kuuhakuKa(suutiHani(mei, -W, W, "mm"));
        h.botanKyohi = "空欄・増減を足して 0 以下 → 設定「長さ（大きさ）が、０以下なので、処理できません。」";
        T[box].suuti = h;
    }
    T["Text1(12)"].suuti = kuuhakuZero(suutiHani("X 方向の増減", -W, W, "mm"));
    T["Text1(13)"].suuti = kuuhakuZero(suutiHani("Y 方向の増減", -W, W, "mm"));
    T["Text1(14)"].suuti = kuuhakuZero(suutiHani("実長の増減", -W, W, "mm"));
    T["Text1(2)"].suuti = kuuhakuZero(suutiHani("基準点のX座標", -Z, Z, "mm"));
    T["Text1(3)"].suuti = kuuhakuZero(suutiHani("基準点のY座標", -Z, Z, "mm"));
    T["Text1(9)"].suuti = kuuhakuZero(suutiHani("X 方向のｵﾌｾｯﾄ", -W, W, "mm"));
    T["Text1(10)"].suuti = kuuhakuZero(suutiHani("Y 方向のｵﾌｾｯﾄ", -W, W, "mm"));
    T["Text6"].suuti = hoseiTuki(kuuhakuKa(suutiHani("角度", -90, 90)), "空欄・−90 以下・90 以上 → 0（計算）", true, true);
    T["Text1(6)"].suuti = kuuhakuZero(suutiHani("制震金具の基準耐力", 0, kabeSiyoYosoJogen(), "kN/m"));
    T["Text1(7)"].suuti = kuuhakuZero(suutiHani("制震金具の基準剛性", 0, kKabeGoseiSaidai, "kN/rad/m"));
    // The damper's 設定 multiplies by the spacing (L = the number in the box): 0, typed or an
    // emptied box, gives a strength of "0.00"; nothing divides by it.
    T["Text1(8)"].suuti = hoseiTuki(kuuhakuKa(suutiHani("制震金具の基準柱間隔", 0, 10, "m")), "空欄 → 0（設定：基準耐力 0.00）",
                                    false, false);
    T["Text1(16)"].suuti = hoseiTuki(kuuhakuKa(suutiHani("外面材要素高", 0, 10, "m")), "空欄 → 0（設定）", false, false);
    T["Text1(17)"].suuti = hoseiTuki(kuuhakuKa(suutiHani("内面材要素高", 0, 10, "m")), "空欄 → 0（設定）", false, false);
    // An attic's average height: an edit keeps at most 2100 mm; numeric entry takes it as typed,
    // within what a storey of a house can be, 入　　力 telling a height of 0 in its own words. The
    // wall's inner height: an edit stores 3 m for one below 1 m; numeric entry hands it to the new
    // wall as typed (one below 1 m reduces no face and no brace in the calculation), above 0 and
    // within what a wall of a house has.
    auto koyaTaka = [this] {
        const bool suuti = project().display.ToolNo == 35;
        t["Text2"].suuti = suuti ? suutiHani("物置内法平均高", 0, 10000, "mm")
                                 : hoseiTuki(suutiHani("物置内法平均高", 0, 2100, "mm"), "2100 超 → 2100（編集、設定）",
                                             false, true);
        t["Text1(15)"].suuti = suuti ? suutiHaniUe("壁の内法高", 0, 10, "m")
                                     : hoseiTuki(suutiHani("壁の内法高", 1, 10, "m"), "1 未満 → 3.000（設定）", true, false);
        // An edit reads an emptied height as 0: the wall's inner height is then 3.000, the attic's
        // 0 is taken. Numeric entry hands the heights on as typed: an attic of 0 is 入　　力's to
        // tell, a wall of no height it has no word for.
        SuutiHani& taka = *t["Text1(15)"].suuti;
        SuutiHani& koya = *t["Text2"].suuti;
        if (suuti) {
            taka.kuuhakuFuka = "空欄は 0 m と読まれ、数値入力は新しい壁にそのまま渡す：内法高 0 m の壁はなく、0 と同じく拒む";
            koya.kuuhakuKa = true;
            koya.botanKyohi = "空欄・0 → 入　　力「物置高さが　０　なので、入力できません。」";
        } else {
            taka.kuuhakuKa = koya.kuuhakuKa = true;
            taka.hosei = "空欄・" + taka.hosei;
            koya.hosei = "空欄 → 0、" + koya.hosei;
        }
    };
    koyaTaka();
    T.addSource(koyaTaka);
    // 終　了 drops what the window holds.
    T["Command1(1)"].causesValidation = false;
}

}  // namespace kenmora
