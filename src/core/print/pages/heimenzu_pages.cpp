// The plan sheets of the report: the storey plans on A4 and A3 (one body, the paper as data) with
// their table of centres, legends and overlays, and the retrofit, joint-specification, foundation
// and deterioration plans (one body, the member as data). The plan itself is the printed plan
// engine's; these pages draw only their own texts, tables, legends and overlays.
#include <cmath>
#include <stdexcept>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "print/page_frame.h"
#include "print/pages/heimenzu_pages.h"
#include "print/plan/heimen_waku.h"

namespace kenmora {

namespace {

constexpr Rgb kAka{255, 0, 0};

// The left origin before any "印刷位置中央" shift.
double genten(const InsatuJob& j) { return j.OffsetX > 5 ? 15 : 20 - j.OffsetX; }

// Reads the storey from the job, not from a parameter, so InsatuKai must be set before any
// function that asks this.
bool himokuzoKai1(const InsatuEnv& e) { return e.job.InsatuKai == 1 && himokuzo(e.p); }

const char* kaiMoji(int s) { return s == 1 ? "１" : s == 2 ? "２" : "３"; }

// Text vertically centred on y with its left edge (or centre, or right edge) at x, page mm.
void naka(InsatuEnv& e, double x, double y, std::string_view t, int yose = 0) {
    // measure() writes the text's size to MojiHaba and MojiTaka for the current font, so the
    // caller sets font and size first. The call also replaces the size of any text measured
    // earlier.
    measure(e, t);
    const double left = x - (yose == 1 ? e.job.MojiHaba / 2 : yose == 2 ? e.job.MojiHaba : 0);
    e.s.printAt(left, y - e.job.MojiTaka / 2, t);
}

// Leaves the report font at 9 points. The A4 form also moves InsatuY to PrinTop + 13, while the A3
// form does not touch it.
void unitNote(InsatuEnv& e, bool a3) {
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    const InsatuJob& j = e.job;
    if (a3) {
        measure(e, "( 長さの単位：㎜ )");
        e.s.printAt(genten(j) + 305, j.PrinTop + 22, "( 長さの単位：㎜ )");
    } else {
        // `j` refers to this same job, so the next line already reads the new value.
        e.job.InsatuY = j.PrinTop + 13;
        naka(e, j.PrinLeft + 165, j.InsatuY, "( 長さの単位：㎜ )", 2);
    }
}

}  // namespace

// ---- storey plans ----

HeimenzuYoshi heimenzuYoshi(bool a3) {
    // The values fill HeimenzuYoshi by position, so a change to the order of its fields must be
    // repeated in both rows.
    if (a3) return {true, 305, 3, 195, 70, 140, 5, 5, 5};
    return {false, 17.5, 3.5, 17.5, 100, 200, 7, 8, 8};
}

// The corner of the storey's extent that distances are measured from: 1 lower left, 2 upper left,
// 3 upper right, 4 lower right, with y upwards. Any other number gives the origin, so subtracting
// it leaves plain coordinates.
std::array<double, 2> kitenKado(const Project& p, int kiten, int s) {
    const std::size_t i = std::size_t(s);
    switch (kiten) {
    case 1: return {p.HeimenMinX.at(i), p.HeimenMinY.at(i)};
    case 2: return {p.HeimenMinX.at(i), p.HeimenMaxY.at(i)};
    case 3: return {p.HeimenMaxX.at(i), p.HeimenMaxY.at(i)};
    case 4: return {p.HeimenMaxX.at(i), p.HeimenMinY.at(i)};
    default: return {0, 0};
    }
}

// The centre of rigidity to mark. The precise method has its own values; otherwise the
// strength-based ones serve while HituyoTairyokuHohoNO is below 3, and from 3 on there is none.
std::optional<std::array<double, 2>> gosinOf(const Project& p, int s) {
    const std::size_t i = std::size_t(s);
    if (p.SindanHohoNO == sindan::Seimitu) return std::array<double, 2>{p.GosinX.at(i), p.GosinY.at(i)};
    if (p.HituyoTairyokuHohoNO < 3) return std::array<double, 2>{p.GosinTairyokuX.at(i), p.GosinTairyokuY.at(i)};
    return std::nullopt;
}

// Whether a load-bearing wall of storey s, with no opening, uses one of the two brace types that
// have their own legend. It looks for the text of the wall specification's name, so a reworded
// specification would no longer be found.
bool tekkinSujikai(const Project& p, int s) {
    const int rows = zumenGyoSu(p);
    for (int r = 1; r <= rows; ++r) {
        if (p.ZumenData(col::ZumenKai, r).num() != s || p.ZumenData(col::ZumenSyubetu, r).num() != kind::TairyokuKabe ||
            p.ZumenData(col::KabeKaiko, r).num() != 0)
            continue;
        const double no = p.ZumenData(col::ZumenNo, r).num();
        // Written as a negated range so that a value which is not a number fails as well.
        // Specifications count from 1 and the lookup below from 0, so 1 to 40 become 0 to 39. The
        // exception ends the page.
        if (!(no >= 1 && no <= 40)) throw std::out_of_range("brace legend: wall specification outside 1..40");
        const std::string jiku = p.KabeSiyoData(1, int(no) - 1).text();
        if (jiku.find("鉄筋9φ") != std::string::npos || jiku.find("15*90") != std::string::npos) return true;
    }
    return false;
}

namespace {

// Searches the drawing rows of the whole project, whatever their storey.
bool anyKind(const Project& p, int k) {
    const int rows = zumenGyoSu(p);
    for (int r = 1; r <= rows; ++r)
        if (p.ZumenData(col::ZumenSyubetu, r).num() == k) return true;
    return false;
}

// Draws the table of centres with its top left corner at Tx, Ty: three columns of 20 mm, a header
// of 2 * h and 2 * h for each centre. With h = 3.5 the header is 7 mm high and the first centre is
// written at Ty + 10.5.
void centresTable(InsatuEnv& e, const HeimenzuYoshi& y, double Tx, double Ty) {
    const Project& p = e.p;
    InsatuJob& j = e.job;
    const int s = j.InsatuKai;
    const double h = y.h;
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    e.s.setLineWidth(6);
    e.s.line(Tx, Ty, Tx + 60, Ty, kBlack);
    // The top is kept in the job because the long vertical rules are drawn last, when the bottom
    // is known.
    j.InsatuYKiten = Ty;
    const int kiten = j.KitenHyojiNo;
    naka(e, Tx + 30, Ty + h, kiten == 0 ? "Ｘ座標" : "Ｘ方向距離", 1);
    naka(e, Tx + 50, Ty + h, kiten == 0 ? "Ｙ座標" : "Ｙ方向距離", 1);
    e.s.setLineWidth(3);
    e.s.line(Tx, Ty + 2 * h, Tx + 60, Ty + 2 * h, kBlack);
    e.s.line(Tx + 20, Ty, Tx + 20, Ty + 2 * h, kBlack);
    const auto kado = kitenKado(p, kiten, s);
    // Converts a centre to metres from the chosen corner: 4550 with the corner at 910 prints as
    // 3.640. Numbers end at a common right edge, 5 mm inside their column.
    auto row = [&](double mid, const char* label, double vx, double vy) {
        naka(e, Tx + 10, mid, label, 1);
        naka(e, Tx + 35, mid, vb::Format((vx - kado[0]) / 1000, "0.000"), 2);
        naka(e, Tx + 55, mid, vb::Format((vy - kado[1]) / 1000, "0.000"), 2);
    };
    const std::size_t si = std::size_t(s);
    row(Ty + 3 * h, "重　心 (m)", p.JusinX.at(si), p.JusinY.at(si));
    double bottom = Ty + 4 * h;
    // Value 3 leaves the centre of rigidity out, and the table then ends one row higher.
    if (p.HituyoTairyokuHohoNO != 3) {
        e.s.line(Tx, bottom, Tx + 60, bottom, kBlack);
        const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
        row(Ty + 5 * h, "剛　心 (m)", seimitu ? p.GosinX.at(si) : p.GosinTairyokuX.at(si),
            seimitu ? p.GosinY.at(si) : p.GosinTairyokuY.at(si));
        bottom = Ty + 6 * h;
    }
    e.s.setLineWidth(6);
    e.s.line(Tx, bottom, Tx + 60, bottom, kBlack);
    e.s.line(Tx, j.InsatuYKiten, Tx, bottom, kBlack);
    e.s.line(Tx + 60, j.InsatuYKiten, Tx + 60, bottom, kBlack);
    e.s.setLineWidth(3);
    e.s.line(Tx + 20, j.InsatuYKiten, Tx + 20, bottom, kBlack);
    e.s.line(Tx + 40, j.InsatuYKiten, Tx + 40, bottom, kBlack);
    // The A4 sheet places its legends from this value.
    j.InsatuY = bottom;
}

// Writes the code legend, then the brace marks, then the damper marks, going down from firstY.
// `ly` is the centre of the current line, and each block moves it on before drawing, so optional
// blocks leave no gap.
void legends(InsatuEnv& e, const HeimenzuYoshi& y, double Lx, double firstY) {
    const Project& p = e.p;
    const int s = e.job.InsatuKai;
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    const bool kai1 = s == 1;
    // The sample has one character for each position the lines below explain: five for the precise
    // method, three on storey 1 of the general method, two on its upper storeys.
    std::string sample = seimitu ? "①1111" : kai1 ? "①11" : "①1";
    std::vector<std::string> lines = {"１番目：壁仕様　２番目：接合部仕様"};
    if (seimitu) lines.push_back("３番目４番目：開口仕様　５番目：劣化度");
    else if (kai1) lines.push_back("３番目：基礎仕様");
    if (kai1) {
        lines.push_back("枠：基礎仕様が基本と違う場合表示");
        lines.push_back("　　有効壁等で符号が無くても基礎仕様が違えば枠を表示");
    }
    double ly = firstY;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines are 3.5 mm apart on A4 and 3 mm on A3, except the continuation line about 有効壁等,
        // which keeps 3.5. The rfind at position 0 tests whether the line starts with that text.
        if (i > 0) ly += (y.a3 && lines[i].rfind("　　有効壁等", 0) != 0) ? 3 : 3.5;
        if (i == 0) {
            naka(e, Lx, ly, sample);
            if (kai1) {
                // The frame takes its size from the sample measured just before, so it must be
                // drawn before the line's own text is measured.
                e.s.setLineWidth(2);
                const double top = ly - e.job.MojiTaka / 2;
                e.s.box(Lx - 0.5, top - 0.5, Lx + e.job.MojiHaba + 0.5, top + e.job.MojiTaka + 0.5, kBlack);
            }
        }
        naka(e, Lx + 12, ly, lines[i]);
    }

    // Brace legends.
    const Rgb iro = e.colour() ? kAka : kBlack;
    if (p.SetugoKeisanUMU == 0) e.s.setLineWidth(6);
    auto circle = [&](double cy) { e.s.circle(Lx + 3, cy, 1, iro); };
    auto cross = [&](double cy) {
        for (double dx : {2.0, 4.0})
            for (double dy : {-1.0, 1.0}) e.s.line(Lx + 3, cy, Lx + dx, cy + dy, iro);
    };
    ly += 4.5;
    // With SetugoKeisanUMU at 0 a single brace is a circle and a crossed pair a plain cross.
    // Otherwise the marks also tell the brace's ends apart, and the circle and cross are free for
    // the special braces below.
    if (p.SetugoKeisanUMU == 0) {
        circle(ly);
        naka(e, Lx + 12, ly, "片筋かい");
        ly += 3.5;
        cross(ly);
        naka(e, Lx + 12, ly, "たすき掛筋かい");
    } else {
        // A triangle with its base at the left and its point at the right, matching the caption:
        // foot of the column left, head right.
        e.s.line(Lx + 4, ly, Lx + 2, ly + 1, iro);
        e.s.line(Lx + 4, ly, Lx + 2, ly - 1, iro);
        e.s.line(Lx + 2, ly - 1, Lx + 2, ly + 1, iro);
        naka(e, Lx + 12, ly, "片筋かい (例　左：柱脚 右：柱頭)");
        ly += 3.5;
        cross(ly);
        e.s.line(Lx + 2, ly - 1, Lx + 2, ly + 1, iro);
        e.s.line(Lx + 4, ly - 1, Lx + 4, ly + 1, iro);
        naka(e, Lx + 12, ly, "たすき掛筋かい");
        // These two entries appear only when the storey has such a brace, so the legend's length
        // depends on the wall data.
        if (p.SetugoKeisanUMU == 1 && tekkinSujikai(p, s)) {
            ly += 3.5;
            circle(ly);
            naka(e, Lx + 12, ly, "片筋かい（鉄筋9φ又は15*90）");
            ly += 3.5;
            cross(ly);
            naka(e, Lx + 12, ly, "たすき掛筋かい（鉄筋9φ又は15*90）");
        }
    }
    // Damper legends, from any storey.
    if (anyKind(p, kind::SeisinKabe)) {
        ly += 3.5;
        // Four strokes from the left and right points to the top and bottom ones form a diamond 6
        // mm wide and 2 mm high.
        for (double x0 : {Lx + 6, Lx})
            for (double dy : {-1.0, 1.0}) e.s.line(x0, ly, Lx + 3, ly + dy, kBlack);
        naka(e, Lx + 12, ly, "制震金具（壁取付タイプ）");
    }
    if (anyKind(p, kind::SeisinSiguti)) {
        ly += 3.5;
        // A triangle pointing down the page, since y grows downwards here, unlike in the plan
        // coordinates used further on.
        e.s.line(Lx + 1.5, ly - 0.75, Lx + 4.5, ly - 0.75, kBlack);
        e.s.line(Lx + 1.5, ly - 0.75, Lx + 3, ly + 0.75, kBlack);
        e.s.line(Lx + 4.5, ly - 0.75, Lx + 3, ly + 0.75, kBlack);
        naka(e, Lx + 12, ly, "制震金具（仕口タイプ）");
    }
}

// A label's box in plan coordinates (y up).
struct MojiWaku {
    double x1, y1, x2, y2;
};

// Whether two labels' boxes come nearer each other than a quarter of a label's height.
bool fureru(const MojiWaku& a, const MojiWaku& b, double aki) {
    // Each box is widened by `aki` before the overlap test, and the boxes must meet in both x and
    // y. With aki 25, a box ending at x 100 and one starting at 120 are too near in x, while one
    // starting at 125 is not.
    return a.x1 < b.x2 + aki && b.x1 < a.x2 + aki && a.y1 < b.y2 + aki && b.y1 < a.y2 + aki;
}

// A mark of a centre in plan coordinates: circle and cross, then its character at the left, or at
// the right when at the left it would touch a label already printed (`hoka`); left out when it
// would touch one on either side. The label's box when printed.
std::optional<MojiWaku> centreMark(InsatuEnv& e, const HeimenzuYoshi& y, double cx, double cy, Rgb iro,
                                   const char* moji, const std::vector<MojiWaku>& hoka) {
    e.s.setLineStyle(LineStyle::Solid);
    // Without colour the lines are thicker, as black marks must stand out from the black plan.
    e.s.setLineWidth(e.colour() ? 3 : 5);
    const Rgb c = e.colour() ? iro : kBlack;
    e.s.setFillStyle(FillStyle::Transparent);
    e.s.circle(cx, cy, y.maruHankei, c);
    e.s.line(cx - y.juji, cy, cx + y.juji, cy, c);
    e.s.line(cx, cy - y.juji, cx, cy + y.juji, c);
    // Without a character only the mark is drawn, and there is no box for later labels to avoid.
    if (!moji) return std::nullopt;
    e.s.setForeColor(kBlack);
    e.s.setFontName(e.proportionalFont());
    e.s.setFontSize(y.mojiPt);
    measure(e, moji);
    const double w = e.job.MojiHaba, h = e.job.MojiTaka;
    // The left edges to try, in order: 200 plan units left of the centre, then 200 right of it.
    // The text height h also sets the gap to keep, a quarter of it.
    for (const double hidari : {cx - 200 - w, cx + 200}) {
        const MojiWaku waku{hidari, cy - h / 2, hidari + w, cy + h / 2};
        if (std::any_of(hoka.begin(), hoka.end(), [&](const MojiWaku& o) { return fureru(waku, o, h / 4); })) continue;
        e.s.printCentred(hidari + w / 2, cy, moji);
        return waku;
    }
    // Circle and cross are already drawn at this point, so only the character is missing.
    return std::nullopt;
}

// The centre of gravity's mark and "重", then the centre of rigidity's and "剛", which gives way
// to "重" when the two centres stand close.
void centreMarks(InsatuEnv& e, const HeimenzuYoshi& y) {
    if (himokuzoKai1(e)) return;
    const Project& p = e.p;
    const std::size_t i = std::size_t(e.job.InsatuKai);
    std::vector<MojiWaku> moji;
    // This label goes first because the second one is tested against its box. Swapping the two
    // calls would make 重 give way instead.
    if (const auto w = centreMark(e, y, p.JusinX.at(i), p.JusinY.at(i), bord::iro(2), "重", moji)) moji.push_back(*w);
    // With the precise method and HituyoTairyokuHohoNO at 3 or more, the centre is marked but gets
    // no character.
    if (const auto g = gosinOf(p, e.job.InsatuKai))
        centreMark(e, y, (*g)[0], (*g)[1], bord::iro(18), p.HituyoTairyokuHohoNO < 3 ? "剛" : nullptr, moji);
}

// Adds the reference corner and the quarter lines on top of the finished plan. Positions are plan
// coordinates with y upwards, so it has to run after InsatuHeimenKai.
void overlays(InsatuEnv& e, const HeimenzuYoshi& y) {
    if (himokuzoKai1(e)) return;
    const Project& p = e.p;
    InsatuJob& j = e.job;
    const std::size_t i = std::size_t(j.InsatuKai);
    e.s.setFontName(e.proportionalFont());
    const int kiten = j.KitenHyojiNo;
    if (kiten >= 1 && kiten <= 4) {
        const auto k = kitenKado(p, kiten, j.InsatuKai);
        const Rgb c = e.colour() ? kAka : kBlack;
        e.s.setLineStyle(LineStyle::Solid);
        e.s.setLineWidth(y.kitenSen);
        e.s.setForeColor(c);
        e.s.setFillStyle(FillStyle::Transparent);
        e.s.circle(k[0], k[1], 50, c);
        e.s.setFontSize(y.mojiPt);
        measure(e, "基点");
        const bool left = kiten == 1 || kiten == 2, lower = kiten == 1 || kiten == 4;
        // The word stands outside the plan, diagonally off its corner. At a left corner its width
        // is subtracted so that it ends 80 units before the corner.
        const double x = left ? k[0] - 80 - j.MojiHaba : k[0] + 80;
        // printAt takes the top of the text. At an upper corner the text height is therefore
        // added, which puts the lower edge of the word 80 units above the corner.
        const double top = lower ? k[1] - 80 : k[1] + 80 + j.MojiTaka;  // y runs upwards
        e.s.printAt(x, top, "基点");
        e.s.setForeColor(kBlack);
    }
    // A storey whose extent has no width has no quarter points and is skipped. The test on y below
    // is nested in this one, so it needs a width too.
    if (p.HituyoTairyokuHohoNO == 3 && p.HeimenMaxX.at(i) != p.HeimenMinX.at(i)) {
        const double S = j.HeimenSyukusyaku;
        e.s.setFontSize(y.yonbunPt / S);
        const Rgb c = e.colour() ? bord::iro(32) : kBlack;
        e.s.setForeColor(c);
        e.s.setLineStyle(LineStyle::Dot);
        e.s.setLineWidth(1);
        // The two lines a quarter of the extent in from either end, the same whichever way round
        // the ends are given: 0 and 7280 give 1820 and 5460.
        auto sen = [](double a, double b) {
            const double lo = std::min(a, b), hi = std::max(a, b);
            return std::array<double, 2>{vb::FixIti(lo + (hi - lo) / 4), vb::FixIti(hi - (hi - lo) / 4)};
        };
        for (double q : sen(p.HeimenMinX.at(i), p.HeimenMaxX.at(i))) {
            // Five dotted lines, 10 units apart from q - 20 to q + 20, together make one broader
            // dotted line.
            for (double d : {0.0, -10.0, 10.0, -20.0, 20.0}) e.s.line(q + d, -j.HeimenHanTaka, q + d, j.HeimenHanTaka, c);
            measure(e, "1/4");
            e.s.printAt(q - j.MojiHaba / 2, j.HeimenHanTaka - 50, "1/4");
        }
        if (p.HeimenMaxY.at(i) != p.HeimenMinY.at(i)) {
            for (double q : sen(p.HeimenMinY.at(i), p.HeimenMaxY.at(i))) {
                for (double d : {0.0, -10.0, 10.0, -20.0, 20.0}) e.s.line(-j.HeimenHanHaba, q + d, j.HeimenHanHaba, q + d, c);
                measure(e, "1/4");
                // With y upwards the top of the text lies half its height above the line, which
                // centres the word on it.
                e.s.printAt(-j.HeimenHanHaba + 150, q + j.MojiTaka / 2, "1/4");
            }
        }
        e.s.setForeColor(kBlack);
        e.s.setFontName(e.settei.InsatuFont);
    }
}

// Draws one storey's sheet: frame and unit note, table and legends in page millimetres, then the
// plan, then the overlays in plan coordinates. Table and legends come before the plan because they
// are placed from the page origin.
void heimenzuSheet(InsatuEnv& e, bool a3, int s) {
    const HeimenzuYoshi y = heimenzuYoshi(a3);
    InsatuJob& j = e.job;
    const std::string t = std::string(kaiMoji(s)) + " 階 平 面 図";
    PageTitle title{"□　" + t + "　□", t};
    title.fixedOrigin = a3;
    PageFrame(e, title);
    unitNote(e, a3);
    if (!himokuzoKai1(e)) {
        const double O = genten(j);
        // On A3 the table starts at the top of the print area, on A4 200 mm below it.
        const double Tx = O + y.tx, Ty = a3 ? j.PrinTop : j.PrinTop + 200;
        centresTable(e, y, Tx, Ty);
        if (a3) legends(e, y, O + y.lx, j.PrinTop + 3);
        else legends(e, y, Tx, j.InsatuY + 3.5);
    }
    // The marks are handed to the plan engine as a callback instead of being drawn here. It holds
    // `y` by reference, so it must be run during this call and not kept for later.
    InsatuHeimenKai(e, s, heimen_mode::Heimen, a3, [&y](InsatuEnv& env) { centreMarks(env, y); });
    overlays(e, y);
}

void heimenzu(InsatuEnv& e, bool a3) {
    planKaiLoop(e, 0, [&](int s) { heimenzuSheet(e, a3, s); });
}

// ---- special plans ----

const TokusyuHeimen& member(int mode) {
    // One entry per special plan: the texts before and after the storey in the title, the legend,
    // and the wall column that decides whether the legend prints. The column -1 means it prints
    // without a test. The foundation entry has no title texts because tokusyuSheet uses a fixed
    // title for it.
    static const TokusyuHeimen kMembers[] = {
        {heimen_mode::Kaisyu, "改修　", "階平面図", {"壁接：壁仕様及び接合金物の改修", "壁　：壁仕様の改修", "接　：接合金物の改修"}, -1},
        {heimen_mode::Setugo, "接合部", "階平面図", {"改：接合金物の改修"}, col::KabeSetugoKaisyu},
        {heimen_mode::Kiso, "", "", {"改：基礎の改修"}, col::KabeKisoKaisyu},
        {heimen_mode::Rekka, "劣化　", "階平面図", {"改：劣化の改修"}, col::KabeRekkaKaisyu},
    };
    for (const TokusyuHeimen& m : kMembers)
        if (m.mode == mode) return m;
    // A mode added without an entry in this table stops the page here instead of printing under
    // another plan's title.
    throw std::out_of_range("special plan: no such member");
}

}  // namespace

// The legend for storey s, or an empty list when no load-bearing wall there has a 1 in the
// member's flag column. One such wall is enough.
std::vector<std::string> tokusyuHanrei(const Project& p, int mode, int s) {
    const TokusyuHeimen& m = member(mode);
    if (m.flagColumn < 0) return m.hanrei;
    const int rows = zumenGyoSu(p);
    for (int r = 1; r <= rows; ++r)
        if (p.ZumenData(col::ZumenSyubetu, r).num() == kind::TairyokuKabe && p.ZumenData(col::ZumenKai, r).num() == s &&
            p.ZumenData(m.flagColumn, r).num() == 1)
            return m.hanrei;
    return {};
}

namespace {

void tokusyuSheet(InsatuEnv& e, int mode, int s) {
    const TokusyuHeimen& m = member(mode);
    InsatuJob& j = e.job;
    const bool a3 = e.ticked("Check13");
    const std::string t = mode == heimen_mode::Kiso ? "基 礎 平 面 図" : m.mae + kaiMoji(s) + m.ato;
    PageFrame(e, {"□　" + t + "　□", t});
    unitNote(e, false);
    if (!himokuzoKai1(e)) {
        // The left edge moves back by the horizontal offset, by 5 mm at the most: on A4, an offset
        // of 3 gives 34.5 and one of 8 gives 32.5.
        const double Lx = (a3 ? 265 : 37.5) - (j.OffsetX > 5 ? 5 : j.OffsetX);
        const double Ly = j.PrinTop + (a3 ? 10 : 200);
        e.s.setFontName(e.settei.InsatuFont);
        e.s.setFontSize(9);
        const std::vector<std::string> lines = tokusyuHanrei(e.p, mode, s);
        for (std::size_t k = 0; k < lines.size(); ++k) naka(e, Lx + 10, Ly + 3.5 * double(k + 1), lines[k]);
        // InsatuY moves to the centre of the last legend line. With no legend it keeps the value
        // set by unitNote.
        if (!lines.empty()) j.InsatuY = Ly + 3.5 * double(lines.size());
    }
    InsatuHeimenKai(e, s, mode, a3);
}

void tokusyu(InsatuEnv& e, int mode) {
    if (mode == heimen_mode::Kiso) {
        // The foundation plan does not go through planKaiLoop, so the storey is set here;
        // himokuzoKai1 would otherwise test the storey of an earlier page. It prints for storey 1
        // alone, whichever storeys are selected, and not at all when that storey has no floor
        // area.
        e.job.InsatuKai = 1;
        if (e.p.YukaMenseki[1] != 0) tokusyuSheet(e, mode, 1);
        return;
    }
    planKaiLoop(e, 0, [&](int s) { tokusyuSheet(e, mode, s); });
}

// Predicts the number of sheets for the contents page: selected storeys with a floor area, three
// at the most. With KaisuNO 1, both storeys selected and no area on the second, the answer is 1.
// With kai1Only the selection is ignored, as in the foundation branch of tokusyu. The conditions
// must stay in step with the printing, or the start pages listed after these plans would be wrong.
int planSheets(const InsatuEnv& e, bool kai1Only) {
    const Project& p = e.p;
    int n = 0;
    const int top = std::min(p.KaisuNO + 1, 3);
    // Storeys count from 1 in the project's data but from 0 in the selection, hence s - 1.
    for (int s = 1; s <= (kai1Only ? 1 : top); ++s)
        if ((kai1Only || e.storey(s - 1)) && p.YukaMenseki[std::size_t(s)] != 0) ++n;
    return n;
}

}  // namespace

void HeimenzuInsatu(InsatuEnv& e) { heimenzu(e, false); }
void HeimenzuA3Insatu(InsatuEnv& e) { heimenzu(e, true); }
void KaisyuHeimenzuInsatu(InsatuEnv& e) { tokusyu(e, heimen_mode::Kaisyu); }
void SetugoHeimenzuInsatu(InsatuEnv& e) { tokusyu(e, heimen_mode::Setugo); }
void KisoHeimenzuInsatu(InsatuEnv& e) { tokusyu(e, heimen_mode::Kiso); }
void RekkaHeimenzuInsatu(InsatuEnv& e) { tokusyu(e, heimen_mode::Rekka); }

void registerHeimenzuPages(PageTable& t) {
    auto all = [](const InsatuEnv& e) { return planSheets(e, false); };
    t.add("HeimenzuInsatu", {HeimenzuInsatu, all});
    t.add("HeimenzuA3Insatu", {HeimenzuA3Insatu, all});
    t.add("KaisyuHeimenzuInsatu", {KaisyuHeimenzuInsatu, all});
    t.add("SetugoHeimenzuInsatu", {SetugoHeimenzuInsatu, all});
    // The only plan counted with kai1Only, giving 0 or 1 sheets.
    t.add("KisoHeimenzuInsatu", {KisoHeimenzuInsatu, [](const InsatuEnv& e) { return planSheets(e, true); }});
    t.add("RekkaHeimenzuInsatu", {RekkaHeimenzuInsatu, all});
}

}  // namespace kenmora
