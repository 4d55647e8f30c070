// Page 7 床面積内訳: the breakdown grid with its adjusters, the diagnosis floor area, the formula
// block or the supported-weight table, and the end-quarter block of the four-division method.
#include <cmath>

#include "base/vb.h"
#include "survey/survey_buttons.h"
#include "survey/survey_gamen.h"
#include "survey/utiwake.h"

namespace kenmora {

namespace {

using K = UtiwakeKomoku;

// Indexed by grid row and kept in step with kUtiwakeKomoku: reordering one without the other puts
// captions beside the wrong figures. The last caption has a line break, which is why row 7 gets a
// smaller font and a taller label.
const char* const kRowMei[8] = {"必要耐力用床面積", "小屋裏物置", "Bal(ﾊﾞﾙｺﾆｰ)", "OH(ｵｰﾊﾞｰﾊﾝｸﾞ)",
                                "ポーチ", "吹抜", "考慮無床面積", "考慮無置換面積\n(吹抜等の開口部)"};
// Row r starts at 540 + 450 r, so rows 6 and 7 start at 3240 and 3690 and the slot after them at
// 4140. The refresh closure repeats these three sums as literals when it places the diagnosis row,
// so a change here must be carried there.
constexpr double kRowTop0 = 540;
constexpr double kRowStep = 450;

// Storeys count from 1: the columns start at 1850, 4200 and 6550.
double colX(int s) { return 1850 + 2350.0 * (s - 1); }

// Entries 2 and 3 decide; a rate in entry 1 alone does not bring up the two rows for floors not
// considered.
bool koryoNasiAri(const Project& p) { return p.KoryoNasiTikanRitu[2] != 0 || p.KoryoNasiTikanRitu[3] != 0; }

std::string f2(double x) { return vb::Format(x, "0.00"); }
std::string f4(double x) { return vb::Format(x, "0.0000"); }

// The default shown beside an item.
double defaultShown(const Project& p, K k, int s) {
    // This item's default is stored in the project; the other items get theirs from
    // utiwakeKeisanMoto on request.
    if (k == K::Hituyo) return p.HituyoYukaMensekiDf[std::size_t(s)];
    return utiwakeKeisanMoto(p, k, s);
}

}  // namespace

// Creates the controls first, the figures left blank, then hands source a closure that fills in
// texts, colours and enabled states from the project. The closure keeps pointers to the controls,
// so they must not move or be destroyed while it can still run.
void SurveySession::Pages::utiwake() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Picture3(9)";

    // Column and row heads.
    std::array<Control*, 3> colHeads{};
    static const char* const kaiMei[3] = {"１　階　㎡", "２　階　㎡", "３　階　㎡"};
    for (int st = 1; st <= 3; ++st) {
        Control& h = label(P, kaiMei[st - 1], colX(st), 240, 2220);
        h.align = TextAlign::Center;
        colHeads[std::size_t(st - 1)] = &h;
    }
    // Slots 0 to 7 follow the grid rows; slot 8 is the diagnosis row, whose position depends on
    // which rows are shown.
    std::array<Control*, 9> rowHeads{};
    for (int r = 0; r < 8; ++r) {
        Control& h = label(P, kRowMei[r], 120, kRowTop0 + kRowStep * r + (r == 7 ? -40 : 30), 1700, r == 7 ? 400 : 240);
        h.fontSize = r == 7 ? 8 : 9;
        rowHeads[std::size_t(r)] = &h;
    }
    // The top of 0 is provisional, as it is for the six diagnosis cells: the refresh closure sets
    // the real one.
    Control& sindanHead = label(P, "診断床面積", 120, 0, 1700, 240);
    rowHeads[8] = &sindanHead;

    // The item cells: value, adjuster and default per storey.
    struct ItemCell {
        K k;
        int s;
        Control* value;
        Control* deflt;
        // Null where utiwakeChoseiNo gives a negative number, so it has to be tested before use.
        Control* adjuster;
    };
    std::vector<ItemCell> cells;
    int j = 0;
    for (int r = 0; r < 8; ++r) {
        const K k = kUtiwakeKomoku[r];
        for (int st = 1; st <= 3; ++st) {
            const double top = kRowTop0 + kRowStep * r;
            // Storey 3 of the replacement row gets real controls even if utiwakeCellAri refuses
            // it, and so takes a label number like the cells in use.
            const bool tikan3 = k == K::KoryoNasiTikan && st == 3;
            if (!utiwakeCellAri(k, st) && !tikan3) {
                // A cell that no storey uses: blank, disabled, button face.
                for (int m = 0; m < 2; ++m) {
                    Control& c = label(P, "", colX(st) + (m == 0 ? 0 : 1070), top, m == 0 ? 850 : 1150, 300);
                    c.border = true;
                    c.enabled = false;
                    c.back = kFaceIro;
                }
                continue;
            }
            // Numbers run in creation order, a pair per cell: 411 and 412, then 413 and 414. Blank
            // cells leave j alone, so adding or removing a real cell renumbers those after it.
            // There is room for 18 cells: a nineteenth would take 447, the first diagnosis label.
            Control& v = named(N("Label3", 411 + 2 * j), ControlKind::Label, P, "", colX(st), top, 850, 300);
            Control& d = named(N("Label3", 412 + 2 * j), ControlKind::Label, P, "", colX(st) + 1070, top, 1150, 300);
            ++j;
            v.border = d.border = true;
            v.align = d.align = TextAlign::Right;
            d.fontSize = 8;
            Control* adj = nullptr;
            const int a = utiwakeChoseiNo(k, st);
            if (a >= 0) {
                Control& sb = add(N("VScroll2", a), ControlKind::VScroll, P, "", colX(st) + 865, top, 190, 300);
                sb.min = -3;
                sb.max = 3;
                // The number a is copied, while sb refers to the control itself and not to the
                // local name, so the handler still works after this function has returned. The
                // environment is made anew for each change.
                t.onChange(sb.name, [this, &sb, a] {
                    SurveyEnv env = S.env();
                    VScroll2Change(env, a, sb.value, true);
                });
                adj = &sb;
            }
            cells.push_back({k, st, &v, &d, adj});
        }
    }
    // The diagnosis floor area per storey.
    std::array<Control*, 6> sindan{};
    // The labels are 447 to 452, a value and its default for each storey. In the flat array storey
    // st has its value at 2(st - 1) and its default right after it, an order the refresh closure
    // relies on.
    for (int st = 1; st <= 3; ++st) {
        Control& v = named(N("Label3", 445 + 2 * st), ControlKind::Label, P, "", colX(st), 0, 850, 300);
        Control& d = named(N("Label3", 446 + 2 * st), ControlKind::Label, P, "", colX(st) + 1070, 0, 1150, 300);
        v.border = d.border = true;
        v.align = d.align = TextAlign::Right;
        d.fontSize = 8;
        sindan[std::size_t(2 * (st - 1))] = &v;
        sindan[std::size_t(2 * (st - 1) + 1)] = &d;
    }

    // The switches beside the grid.
    Control& c5 = check("Check1(5)", P, "", 8950, 540, 2450, 420, &s.Check1[5], &en.Check1[5],
                        [](SurveyEnv& e) { Check1Click(e, 5); });
    c5.style = 1;
    c5.fontSize = 8;
    Control& def4 = button("Command10(4)", P, "デフォルト", 8950, 1050, 1300, 360, [this] { Command10Click(S, 4); });
    def4.tooltip = "記入面積をデフォルトにします";
    Control& c7 = check("Check7", P, "考慮無床面積が有る場合の計算方法", 1860, 4530, 4500, 255, &s.Check7, &en.Check7,
                        [](SurveyEnv& e) { Check7Click(e); });
    c7.tooltip = "必要耐力用床面積の算定方法を変更（操作説明書Ｄパターン）";

    // The formula block and, in its place with the building-code method, the supported-weight table.
    Control& hohoHead = named("SanteiHoho(0)", ControlKind::Label, P, "算定方法", 600, 4830, 1200, 240);
    std::array<Control*, 5> lines{};
    // Five lines share the place of the supported-weight frame; the refresh closure shows one or
    // the other, never both.
    for (int k = 0; k < 5; ++k) {
        Control& l = named(N("SanteiHoho", k + 1), ControlKind::Label, P, "", 1860, 4830 + 260 * k, 9500, 250);
        l.fontSize = 8;
        lines[std::size_t(k)] = &l;
    }
    const std::string siji = "Frame4(21)";
    frame(siji, P, "支持重量の計算で使用する床面積内訳", 1860, 4830, 7035, 1305);
    // From 30 twips further left and 70 wider, short of the frame's right line: the note reads whole.
    label(siji, "ﾊﾞﾙｺﾆｰ・小屋裏物置面積は", 5220, 450, 1770).fontSize = 7.5;
    label(siji, "補正しない実面積を表示", 5220, 700, 1770).fontSize = 7.5;
    static const char* const sijiCol[4] = {"床", "屋根", "ﾊﾞﾙｺﾆｰ", "小屋物置"};
    static const char* const sijiRow[4] = {"１階床", "１　層", "２　層", "３　層"};
    for (int c = 0; c < 4; ++c) label(siji, sijiCol[c], 900 + 1050 * c, 230, 1000).align = TextAlign::Center;
    std::array<Control*, 16> sijiCells{};
    for (int L = 0; L < 4; ++L) {
        // Layers are stacked as in the building: L = 0, the ground floor, is lowest at 1070, and L
        // = 3 is at the top at 470.
        const double top = 470 + 200 * (3 - L);
        label(siji, sijiRow[L], 100, top, 780).fontSize = 7.5;
        for (int c = 0; c < 4; ++c) {
            // Numbers run from 240 to 255, four to a layer; layer 2, column 1 is 249.
            Control& cl = named(N("Label3", 240 + 4 * L + c), ControlKind::Label, siji, "", 900 + 1050 * c, top, 1000, 200);
            cl.border = true;
            cl.align = TextAlign::Right;
            cl.fontSize = 7.5;
            sijiCells[std::size_t(4 * L + c)] = &cl;
        }
    }

    // The end-quarter block.
    Control& frame44 = frame("Frame4(4)", P, "", 120, 6150, 11300, 1500);
    static const char* const sideMei[4] = {"上", "下", "左", "右"};
    struct TanbuCell {
        // Here s is the storey, q the side's index in the end-quarter area tables and a the
        // adjuster's number, which is also its index in the stored VScroll2 positions.
        int s, q, a;
        Control *value, *deflt, *adjuster, *mei;
    };
    std::vector<TanbuCell> tanbu;
    std::array<Control*, 3> tanbuFrames{};
    // Translates the display order of sideMei into the side index of the area tables: 上 is 3, 下 is
    // 2, 左 is 0 and 右 is 1. The two arrays must be reordered together.
    static const int sides[4] = {3, 2, 0, 1};
    for (int st = 1; st <= 3; ++st) {
        const std::string f = waku_("Frame4(4)", kaiMei[st - 1], 120 + 2760 * (st - 1), 180, 2700, 1180);
        tanbuFrames[std::size_t(st - 1)] = &t.at(f);
        t.at(f).text = st == 1 ? "１階" : st == 2 ? "２階" : "３階";
        for (int m = 0; m < 4; ++m) {
            // The cells fill column by column: 上 and 下 on the left, 左 and 右 on the right.
            const double x = 60 + 1320 * (m / 2);
            const double y = 330 + 400 * (m % 2);
            Control& mei = label(f, sideMei[m], x, y + 30, 220);
            // Each storey has a block of ten label numbers and uses eight, values even and
            // defaults odd: 右 on storey 3 has 346 and 347.
            Control& v = named(N("Label3", 320 + 10 * (st - 1) + 2 * m), ControlKind::Label, f, "", x + 230, y, 480, 285);
            Control& sb = add(N("VScroll2", 40 + 4 * (st - 1) + m), ControlKind::VScroll, f, "", x + 720, y, 150, 285);
            Control& d = named(N("Label3", 321 + 10 * (st - 1) + 2 * m), ControlKind::Label, f, "", x + 880, y, 420, 285);
            v.border = d.border = true;
            v.align = d.align = TextAlign::Right;
            v.fontSize = d.fontSize = 7.5;
            sb.min = -3;
            sb.max = 3;
            // Must give the same number as the control name above, or moving the bar would change
            // another adjuster. The range is 40 to 51; 左 on storey 2 is 46.
            const int a = 40 + 4 * (st - 1) + m;
            t.onChange(sb.name, [this, &sb, a] {
                SurveyEnv env = S.env();
                VScroll2Change(env, a, sb.value, true);
            });
            tanbu.push_back({st, sides[m], a, &v, &d, &sb, &mei});
        }
    }
    Control& c2 = check("Check1(2)", "Frame4(4)", "", 8450, 180, 2750, 420, &s.Check1[2], &en.Check1[2],
                        [](SurveyEnv& e) { Check1Click(e, 2); });
    c2.style = 1;
    c2.fontSize = 8;
    Control& def5 = button("Command10(5)", "Frame4(4)", "デフォルト", 8450, 700, 1300, 360, [this] { Command10Click(S, 5); });
    def5.tooltip = "記入面積をデフォルトにします";

    source([this, colHeads, rowHeads, cells, sindan, &c5, &def4, &hohoHead, lines, siji, sijiCells, &frame44, tanbu,
            tanbuFrames, &c2, &def5] {
        // The project is fetched again on each refresh, not captured, so the page shows the
        // current state.
        const Project& q = p();
        const SurveyInputs& si = q.survey;
        // KaisuNO is one less than the number of storeys: 1 means two storeys.
        const int n = q.KaisuNO + 1;
        // With no floor area on storey 1 the whole grid is greyed and emptied.
        const bool kara = q.YukaMenseki[1] == 0;
        const bool nasiAri = koryoNasiAri(q);
        const bool tikan = tikanKisokuAri(q) && nasiAri;

        // Rows that depend on the floors not considered, and the place of the diagnosis row.
        rowHeads[6]->visible = nasiAri;
        rowHeads[7]->visible = nasiAri && tikanKisokuAri(q);
        // The diagnosis row closes up under the last visible row: it takes the place of row 6 when
        // both optional rows are hidden, that of row 7 when only the replacement row is, and
        // otherwise follows row 7.
        const double sindanTop = !nasiAri ? 3240 : (tikanKisokuAri(q) ? 4140 : 3690);
        rowHeads[8]->place.top = sindanTop + 30;
        for (int st = 1; st <= 3; ++st) colHeads[std::size_t(st - 1)]->enabled = !kara && st <= n;
        for (Control* h : rowHeads) h->enabled = !kara;

        for (const ItemCell& c : cells) {
            const bool rowShown = (c.k != K::KoryoNasi || nasiAri) && (c.k != K::KoryoNasiTikan || rowHeads[7]->visible);
            bool inUse = !kara && utiwakeCellSiyo(q, c.k, c.s);
            // In a two-storey building the replacement cell of storey 2 is out of use, whatever
            // utiwakeCellSiyo answers.
            if (c.k == K::KoryoNasiTikan && n == 2 && c.s == 2) inUse = false;
            // Stricter than inUse: an upper storey that belongs to the building but has no area
            // yet keeps its enabled colours and shows no figure. Storey 1 needs no area test
            // because kara has covered it.
            const bool refreshed = inUse && (c.s == 1 || q.YukaMenseki[std::size_t(c.s)] > 0) &&
                                   (c.k != K::KoryoNasiTikan || tikan);
            c.value->visible = c.deflt->visible = rowShown;
            c.value->enabled = c.deflt->enabled = inUse;
            c.value->back = inUse ? kWindowIro : kFaceIro;
            c.deflt->back = inUse ? kKiiroIro : kFaceIro;
            // The cast is there because q is a const view of the project; only the returned figure
            // is used here. Values show two decimals and defaults four.
            c.value->text = refreshed ? f2(utiwakeKomoku(const_cast<Project&>(q), c.k, c.s)) : "";
            c.deflt->text = refreshed ? f4(defaultShown(q, c.k, c.s)) : "";
            if (c.adjuster) {
                c.adjuster->visible = rowShown;
                c.adjuster->enabled = inUse;
                // The stored position is put back even when the bar is disabled or hidden. The
                // index cannot be negative, since the bar exists only for numbers from 0 up.
                c.adjuster->value = si.VScroll2[utiwakeChoseiNo(c.k, c.s)];
            }
        }
        for (int st = 1; st <= 3; ++st) {
            Control& v = *sindan[std::size_t(2 * (st - 1))];
            Control& d = *sindan[std::size_t(2 * (st - 1) + 1)];
            const bool inUse = !kara && st <= n;
            const bool refreshed = inUse && (st == 1 || q.YukaMenseki[std::size_t(st)] > 0);
            v.place.top = d.place.top = sindanTop;
            v.enabled = d.enabled = inUse;
            v.back = inUse ? kWindowIro : kFaceIro;
            d.back = inUse ? kKiiroIro : kFaceIro;
            v.text = refreshed ? f2(q.UtiwakeSindanMenseki[std::size_t(st)]) : "";
            d.text = refreshed ? f4(q.SindanMensekiDf[std::size_t(st)]) : "";
        }

        // The caption names the choice now in force, not what a click would bring.
        c5.text = si.Check1[5] == 1 ? "内訳床面積で算定する" : "デフォルト床面積で算定する";
        c5.back = si.Check1[5] == 1 ? LabelColor::fromRgb(192, 255, 255) : kFaceIro;
        def4.enabled = !kara;

        const bool code = q.HituyoTairyokuHohoNO == 1;
        // May hold fewer than five lines; the spare labels are emptied and hidden. A sixth line
        // would not be shown.
        const std::vector<std::string> siki = utiwakeSanteiHoho(q);
        hohoHead.visible = !code;
        hohoHead.enabled = !kara;
        for (int k = 0; k < 5; ++k) {
            lines[std::size_t(k)]->visible = !code && std::size_t(k) < siki.size();
            lines[std::size_t(k)]->text = std::size_t(k) < siki.size() ? siki[std::size_t(k)] : "";
        }
        t.at(siji).visible = code;
        for (int L = 0; L < 4; ++L)
            for (int c = 0; c < 4; ++c) {
                Control& cl = *sijiCells[std::size_t(4 * L + c)];
                cl.text = q.SijiJuryoMensekiHyo[std::size_t(L)][std::size_t(c)];
                // Layers above the building are greyed, while the ground floor stays yellow: with
                // two storeys only layer 3 is grey, with one storey layers 2 and 3.
                cl.back = L >= 1 && L > n ? kFaceIro : kKiiroIro;
            }

        // The end-quarter block is in use with the general method, a required strength other than
        // the one by eccentricity and an end-quarter area on storey 1.
        frame44.enabled = q.HituyoTairyokuHohoNO == 3;
        bool any = false;
        // One side with an area on storey 1 is enough; areas on upper storeys alone do not open
        // the block.
        for (int side = 0; side < 4; ++side) any = any || q.TanbuMenseki[std::size_t(side)][1] > 0;
        const bool block = q.SindanHohoNO == 1 && q.HituyoTairyokuHohoNO != 2 && any;
        for (int st = 1; st <= 3; ++st) tanbuFrames[std::size_t(st - 1)]->enabled = block && st <= n;
        for (const TanbuCell& c : tanbu) {
            const bool inUse = block && c.s <= n;
            c.mei->enabled = inUse;
            c.value->enabled = c.deflt->enabled = c.adjuster->enabled = inUse;
            c.value->back = inUse ? kWindowIro : kFaceIro;
            c.deflt->back = inUse ? kKiiroIro : kFaceIro;
            c.value->text = inUse ? f2(q.TanbuYukaMensekiHosei[std::size_t(c.q)][std::size_t(c.s)]) : "";
            // Unlike in the grid, the default is shown to two decimals here.
            c.deflt->text = inUse ? f2(q.TanbuYukaMensekiDf[std::size_t(c.q)][std::size_t(c.s)]) : "";
            c.adjuster->value = si.VScroll2[c.a];
        }
        c2.text = si.Check1[2] == 1 ? "内訳充足率用1/4床面積で算定する" : "デフォルト1/4床面積で算定する";
        c2.back = si.Check1[2] == 1 ? LabelColor::fromRgb(192, 255, 255) : kFaceIro;
        def5.enabled = frame44.enabled;
    });
}

}  // namespace kenmora
