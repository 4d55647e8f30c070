#include "results/keisan_kekka.h"

#include "model/project.h"
#include "results/form_build.h"
#include "results/kekka.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

using form::caption;
using form::cell;
using form::put;

std::string N(const char* base, int i) { return controlName(base, i); }

// The window's client sizes of its three layouts.
constexpr double kHaba = 10920 - kWakuHaba;
constexpr double kTakaDesign = 9540 - kWakuTaka;  // as designed, the four-division panel included
constexpr double kTakaSyo = 7335 - kWakuTaka;

// One wall table with its totals and eccentricity block. Names of its cells and captions by
// direction.
struct HyoNames {
    const char* frame;
    const char* title;
    double left;
    const char* rows[6];  // position, mark, base strength, length, strength, torsion
    const char* bar;
    const char* block;    // Label7 / Label12
    int headers[6];       // Label1 indices of the column headers
    const char* headerText[6];
    int square;           // the small "2"
    int gokei;            // "合　計"
    int blockCaptions[5];
    const char* blockText[5];
    int units[4];         // moment, radius, centre, eccentric distance
    int line;
};

const HyoNames kHyo[2] = {
    {"Frame4", "Ｘ方向　有効耐力", 60, {"Label3", "Label22", "Label4", "Label5", "Label6", "Label15"}, "VScroll1",
     "Label7", {8, 9, 10, 11, 16, 46}, {"Ｙ座標m", "仕様", "基耐力", "壁長 m", "耐力kN", "剛性・Ｙ"}, 48, 21,
     {17, 18, 19, 20, 43}, {"∑剛性・Ｙ", "弾力半径", "剛心距離 Ｙ", "偏心距離 Ｙ", "偏心率"}, {30, 12, 13, 14}, 51},
    {"Frame5", "Ｙ方向　有効耐力", 5430, {"Label8", "Label23", "Label9", "Label10", "Label11", "Label16"}, "VScroll2",
     "Label12", {22, 23, 24, 25, 35, 15}, {"Ｘ座標m", "仕様", "基耐力", "壁長 m", "耐力kN", "剛性・Ｘ"}, 49, 36,
     {26, 27, 28, 29, 45}, {"∑剛性・Ｘ", "弾力半径", "剛心距離 Ｘ", "偏心距離 Ｘ", "偏心率"}, {47, 31, 32, 33}, 52},
};

// Columns of a wall table: left and width in twips inside its frame.
constexpr double kColLeft[6] = {60, 840, 1560, 2280, 3060, 3840};
constexpr double kColWidth[6] = {780, 720, 720, 780, 780, 960};
constexpr double kRowTop = 450, kRowHeight = 240;

// The score strips: captions, symbols and value cells of six columns.
struct StripNames {
    const char* frame;
    const char* title;
    double left;
    int captions[6];
    int symbols[5];
    int firstValue;
};
const StripNames kStrip[2] = {
    {"Frame6(0)", "Ｘ方向　上部構造評点", 60, {37, 44, 50, 34, 42, 53}, {59, 51, 58, 60, 52}, 0},
    {"Frame6(1)", "Ｙ方向　上部構造評点", 5430, {63, 67, 77, 76, 64, 68}, {71, 66, 72, 70, 65}, 6},
};
const char* const kStripCaption[6] = {"壁耐力", "他耐力", "配置", "劣化", "保有耐力", "評点"};
const char* const kStripSymbol[5] = {"Ｑw", "Ｑe", "eＫfl", "dＫ", "edＱu"};

}  // namespace

KeisanKekka::KeisanKekka(const Project& p, const SetteiData& settei) : p_(p), settei_(settei) {
    build();
    for (int i = 0; i <= 2; ++i) t.onClick(N("Option1", i), [this, i] { Option1Click(i); });
    t.onChange("VScroll1", [this] { scroll(Hoko::X); });
    t.onChange("VScroll2", [this] { scroll(Hoko::Y); });
}

void KeisanKekka::build() {
    t.form.text = "計算結果";
    t.form.place = {0, 0, 10785, 9210};
    // No button of its own closes it: Esc closes it as its close box does.
    t.escape.closes = true;

    // The required-strength strip.
    put(t, "Frame2", ControlKind::Frame, "", 60, 0, 9960, 1140, "必要耐力");
    // Each column as wide as its caption and its widest value with the unit after it: 9999.99 for
    // an area, W, or Qr, 99.999 for Ci, 9.99 for the factors.
    struct Strip {
        int cap;
        const char* text;
        int unit;
        const char* unitText;
        int value;
        double pitch, cellWidth;
    };
    const Strip strip[8] = {{0, "床面積", 38, "m2", 0, 1230, 780},
                            {1, "必要耐力係数", 40, "kN/m2", 1, 1440, 780},
                            {5, "積雪耐力係数", 41, "kN/m2", 2, 1350, 690},
                            {2, "地域係数", 39, "Ｚ", 3, 1110, 600},
                            {3, "軟弱地盤係数", -1, "", 4, 1140, 600},
                            {4, "１階非木造", -1, "", 9, 1140, 600},
                            {6, "形状割増係数", -1, "", 5, 1140, 600},
                            {7, "必要耐力 ", 62, "kN", 6, 1230, 780}};
    double x = 90;
    for (const Strip& s : strip) {
        const double w = s.pitch - 30;
        if (s.cap == 4) {
            caption(t, N("Label1", 4), "Frame2", x, 60, w, 195, s.text, TextAlign::Center);
            caption(t, N("Label1", 54), "Frame2", x, 255, w, 195, "割増係数", TextAlign::Center);
        } else if (s.cap == 7) {
            // Over the value and its unit, a word space and more clear of 形状割増係数, whose
            // caption fills its column (at the column's left edge the two read as one text).
            caption(t, N("Label1", 7), "Frame2", x + 30, 240, 810, 210, s.text, TextAlign::Right);
            caption(t, N("Label1", 56), "Frame2", x + 840, 240, 390, 210, "Ｑｒ");
        } else {
            caption(t, N("Label1", s.cap), "Frame2", x, 240, w, 210, s.text, TextAlign::Center);
        }
        cell(t, N("Label2", s.value), "Frame2", x + 30, 480, s.cellWidth, 270);
        // The unit from the value box up to the next column.
        if (s.unit >= 0)
            caption(t, N("Label1", s.unit), "Frame2", x + s.cellWidth + 60, 510, s.pitch - s.cellWidth - 60, 210, s.unitText);
        x += s.pitch;
    }
    caption(t, N("Label1", 79), "Frame2", 90, 840, 1140, 210, "重心距離 Ｙ", TextAlign::Right);
    cell(t, N("Label2", 7), "Frame2", 1290, 810, 750, 270);
    caption(t, N("Label1", 81), "Frame2", 2070, 840, 300, 210, "m");
    caption(t, N("Label1", 80), "Frame2", 2550, 840, 1140, 210, "重心距離 Ｘ", TextAlign::Right);
    cell(t, N("Label2", 8), "Frame2", 3750, 810, 750, 270);
    caption(t, N("Label1", 82), "Frame2", 4530, 840, 300, 210, "m");
    caption(t, N("Label2", 10), "Frame2", 5400, 840, 4440, 210, "", TextAlign::Right).fore =
        LabelColor::fromRgb(0, 0, 255);

    // The storey selector: picture buttons stacked from storey 3 at the top.
    put(t, "Frame1", ControlKind::Frame, "", 10080, 0, 645, 1140);
    static const char* const kaiTip[3] = {"１階", "２階", "３階"};
    static const char* const kaiPic[3] = {"1F", "2F", "3F"};
    for (int i = 2; i >= 0; --i) {
        Control& o = put(t, N("Option1", i), ControlKind::Option, "Frame1", 60, 120 + (2 - i) * 330, 525, 315, kaiPic[i]);
        o.style = 1;
        o.tooltip = kaiTip[i];
    }

    // The two wall tables.
    for (const HyoNames& h : kHyo) {
        put(t, h.frame, ControlKind::Frame, "", h.left, 1170, 5310, 4650, h.title);
        for (int c = 0; c < 6; ++c)
            caption(t, N("Label1", h.headers[c]), h.frame, kColLeft[c], 210, c == 5 ? 720 : kColWidth[c], 225,
                    h.headerText[c], TextAlign::Center);
        Control& sq = caption(t, N("Label1", h.square), h.frame, kColLeft[5] + 720, 180, 180, 180, "2");
        sq.fontSize = 6;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 6; ++c) {
                Control& v = cell(t, N(h.rows[c], r), h.frame, kColLeft[c], kRowTop + r * kRowHeight, kColWidth[c],
                                  kRowHeight, c == 1 ? TextAlign::Left : TextAlign::Right);
                if (c == 1) v.fontName = "ＭＳ ゴシック";
            }
        Control& bar = put(t, h.bar, ControlKind::VScroll, h.frame, 4830, kRowTop, 255, 10 * kRowHeight);
        bar.min = 0;
        bar.max = 0;
        bar.smallChange = bar.largeChange = 1;
        Control& line = put(t, N("Line1", h.line), ControlKind::Line, h.frame, 0, 0, 0, 0);
        line.x1 = line.x2 = kColLeft[5] - 15;
        line.y1 = 2910;
        line.y2 = 3180;
        const double gokeiTop = kRowTop + 10 * kRowHeight + 60;
        caption(t, N("Label1", h.gokei), h.frame, kColLeft[2], gokeiTop, 1440, 270, "合　計", TextAlign::Center);
        cell(t, N(h.block, 0), h.frame, kColLeft[4], gokeiTop, kColWidth[4], 270);
        // The torsion sum of a storey runs to 9999999.9: 60 twips wider than its column, below the
        // scroll bar's foot.
        cell(t, N(h.block, 5), h.frame, kColLeft[5], gokeiTop, kColWidth[5] + 60, 270);
        const int blockCells[5] = {1, 2, 3, 4, 6};
        for (int k = 0; k < 5; ++k) {
            const double y = 3270 + 270 * k;
            caption(t, N("Label1", h.blockCaptions[k]), h.frame, 180, y + 15, 1800, 240, h.blockText[k], TextAlign::Right);
            cell(t, N(h.block, blockCells[k]), h.frame, 2100, y, 1080, 255);
            if (k < 4)
                caption(t, N("Label1", h.units[k]), h.frame, 3240, y + 15, 1200, 240, k == 0 ? "kN/rad･m" : "m");
        }
    }

    // The score strips.
    for (const StripNames& s : kStrip) {
        put(t, s.frame, ControlKind::Frame, "", s.left, 5850, 5310, 1080, s.title);
        for (int c = 0; c < 6; ++c) {
            const double x = 60 + 870 * c;
            caption(t, N("Label1", s.captions[c]), s.frame, x, 210, 840, 225, kStripCaption[c], TextAlign::Center);
            if (c < 5) caption(t, N("Label1", s.symbols[c]), s.frame, x, 435, 840, 225, kStripSymbol[c], TextAlign::Center);
            cell(t, N("Label13", s.firstValue + c), s.frame, x + 30, 690, 780, 285);
        }
    }

    // The four-division panel.
    Control& f14 = put(t, "Frame14", ControlKind::Frame, "", 60, 6960, 10680, 2190, "壁率比");
    f14.visible = false;
    put(t, "Frame12", ControlKind::Frame, "Frame14", 60, 210, 5250, 1920, "Ｘ方向");
    put(t, "Frame13", ControlKind::Frame, "Frame14", 5370, 210, 5250, 1920, "Ｙ方向");
    struct Bu {
        const char* frame;
        const char* parent;
        const char* title;
        double left;
        int first;
    };
    const Bu bu[4] = {{"Frame8", "Frame12", "上部", 60, 0},
                      {"Frame9", "Frame12", "下部", 2655, 5},
                      {"Frame10", "Frame13", "左部", 60, 10},
                      {"Frame11", "Frame13", "右部", 2655, 15}};
    static const char* const rows[5] = {"1/4床面積 ㎡", "地震力倍率", "必要耐力　kN", "存在耐力　kN", "充　足　率"};
    for (const Bu& b : bu) {
        put(t, b.frame, ControlKind::Frame, b.parent, b.left, 210, 2535, 1620, b.title);
        int shown = 0;
        for (int n = 0; n < 5; ++n) {
            const double y = n == 1 ? 240 : 240 + 330 * shown++;
            Control& c = caption(t, N("Label17", b.first + n), b.frame, 90, y + 30, 1350, 240, rows[n]);
            Control& v = cell(t, N("Label18", b.first + n), b.frame, 1500, y, 900, 285);
            c.visible = v.visible = n != 1;
        }
    }
}

int KeisanKekka::chosenStorey() const {
    const std::string o = t.chosenOption("Frame1");
    for (int i = 0; i <= 2; ++i)
        if (o == N("Option1", i)) return i + 1;
    return 0;
}

void KeisanKekka::setCell(const std::string& name, const std::string& text) {
    if (Control* c = t.find(name)) c->text = text;
}

void KeisanKekka::tableRowsClear() {
    for (const HyoNames& h : kHyo)
        for (int r = 0; r < 10; ++r)
            for (const char* base : h.rows) t.at(N(base, r)).text.clear();
}

void KeisanKekka::KekkaHyoClear() {
    for (int i = 0; i <= 10; ++i) t.at(N("Label2", i)).text.clear();
    tableRowsClear();
    for (int i = 0; i <= 6; ++i) {
        t.at(N("Label7", i)).text.clear();
        t.at(N("Label12", i)).text.clear();
    }
    for (int i = 0; i <= 11; ++i) t.at(N("Label13", i)).text.clear();
    for (int i = 0; i <= 19; ++i) t.at(N("Label18", i)).text.clear();
    for (int r = 0; r < 10; ++r) {
        t.at(N("Label22", r)).fontName = "ＭＳ ゴシック";
        t.at(N("Label23", r)).fontName = "ＭＳ ゴシック";
    }
}

void KeisanKekka::load(int HyojiKai) {
    // 1. Size, and the four-division layout.
    const bool seimitu = p_.SindanHohoNO == 2;
    if (seimitu || p_.HituyoTairyokuHohoNO == 2) {
        t.form.place.height = kTakaSyo;
    } else if (p_.HituyoTairyokuHohoNO == 3) {
        t.form.place.height = kTakaDesign;
        t.at("Frame14").visible = true;
        for (int r = 0; r < 10; ++r) {
            t.at(N("Label15", r)).visible = false;
            t.at(N("Label16", r)).visible = false;
        }
        for (int i = 1; i <= 6; ++i) {
            t.at(N("Label7", i)).visible = false;
            t.at(N("Label12", i)).visible = false;
        }
        for (int i : {17, 18, 19, 20, 26, 27, 28, 29, 43, 45, 15, 46, 48, 49, 12, 13, 14, 31, 32, 33, 30, 47})
            t.at(N("Label1", i)).visible = false;
        t.at(N("Line1", 51)).visible = false;
        t.at(N("Line1", 52)).visible = false;
    }
    t.form.place.width = kHaba;
    // 3. The scroll bars start at 0; 4. every value cell empty.
    t.at("VScroll1").min = 0;
    t.at("VScroll2").min = 0;
    KekkaHyoClear();
    // 6. The storey of the main board; choosing it shows it.
    if (HyojiKai >= 1 && HyojiKai <= 3) t.choose(N("Option1", HyojiKai - 1));
    // 7. Storeys without floor cannot be chosen.
    for (int i = 0; i <= 2; ++i)
        if (p_.YukaMenseki[std::size_t(i + 1)] == 0) t.at(N("Option1", i)).enabled = false;
    // 8. Captions of the method and construction.
    for (const KekkaCell& c : kekkaCaptions(p_)) setCell(c.name, c.text);
    t.form.text = keisanKekkaCaption(p_);
    // 9. The structure-importance note.
    t.at("Label2(10)").text = kozoJuyodoNote(p_);
}

void KeisanKekka::Option1Click(int index) {
    const int s = index + 1;
    // 1. The table rows emptied; 2. a storey without floor shows nothing more.
    tableRowsClear();
    if (s < 1 || s > 3 || p_.YukaMenseki[std::size_t(s)] == 0) return;
    // 3. The strip, the blocks and the score strips.
    for (const KekkaCell& c : KaiSyukei(p_, s)) setCell(c.name, c.text);
    // 4. Panels.
    const bool gai = kozoGaiKai(p_, s);
    for (const char* f : {"Frame4", "Frame5", "Frame6(0)", "Frame6(1)"}) t.at(f).visible = !gai;
    t.at("Frame14").visible = !gai && p_.HituyoTairyokuHohoNO == 3;
    // 5. Scroll bars and the first pages.
    for (Hoko h : {Hoko::X, Hoko::Y}) {
        Control& bar = t.at(h == Hoko::X ? "VScroll1" : "VScroll2");
        const int su = kabeListSu(p_, h, s);
        bar.value = 0;
        if (su < 11) {
            bar.visible = false;
            bar.max = 0;
        } else {
            bar.visible = true;
            bar.min = 0;
            bar.max = su - 10;
        }
        showPage(h, s, 0);
    }
    // 6. The four-division panel.
    KekkaKai = s;
    for (const KekkaCell& c : JusokuRituHyoji(p_, s)) setCell(c.name, c.text);
}

void KeisanKekka::scroll(Hoko h) {
    const int s = chosenStorey();
    if (s == 0) return;
    showPage(h, s, t.at(h == Hoko::X ? "VScroll1" : "VScroll2").value);
}

void KeisanKekka::showPage(Hoko h, int s, int v) {
    const HyoNames& names = kHyo[h == Hoko::X ? 0 : 1];
    const auto rows = KabeHyoHyoji(p_, settei_, h, s, v);
    for (int r = 0; r < 10; ++r) {
        const KabeHyoGyo& g = rows[std::size_t(r)];
        const std::string* texts[6] = {&g.iti, &g.mark, &g.kijun, &g.nagasa, &g.tairyoku, &g.nejiri};
        for (int c = 0; c < 6; ++c) t.at(N(names.rows[c], r)).text = *texts[c];
    }
}

}  // namespace kenmora
