// Part check page 3 of the precise method, breakage of columns: the tally of the independent
// columns with a hanging wall into the flag table, and the strength tables of such columns by
// species, diameter, load width and hanging-wall strength, shaded where a column may break and
// with a frame round every value whose cell holds a column of the building.
#include <string>

#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "print/pages/hyo_moji.h"

namespace kenmora {

using hyo::naka;
using hyo::tate;
using hyo::yoko;
using hyo::Yose;

namespace {

// Columns of a single column's row read by the tally.
constexpr int kTareX = 15, kHabaX = 16, kQwX = 17;  // hanging-wall kind, load width, strength: X
constexpr int kTareY = 22, kHabaY = 23, kQwY = 24;  // the same in Y

constexpr Rgb kGrey{192, 192, 192};
constexpr int kFuto = 6, kHoso = 3;

// Fixed values by species (0 スギ, 1 ヒノキ, 2 ケヤキ), diameter row 0..4, column 0..5.
constexpr const char* kAtai[3][5][6] = {
    {{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
     {"0.6", "0.4", "0.4", "0.4", "0.4", "0.4"},
     {"0.8", "1.2", "1.0", "1.3", "0.9", "0.8"},
     {"0.9", "1.5", "2.0", "1.5", "1.7", "1.6"},
     {"1.0", "1.8", "2.5", "1.8", "3.2", "4.5"}},
    {{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
     {"0.6", "0.6", "0.5", "0.6", "0.5", "0.5"},
     {"0.8", "1.3", "1.8", "1.3", "1.1", "1.1"},
     {"0.9", "1.6", "2.2", "1.6", "2.7", "2.1"},
     {"1.0", "1.8", "2.6", "1.8", "3.4", "4.7"}},
    {{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
     {"0.6", "0.6", "0.6", "0.6", "0.6", "0.6"},
     {"0.8", "1.3", "1.7", "1.3", "1.3", "1.2"},
     {"0.9", "1.5", "2.1", "1.5", "2.6", "2.4"},
     {"1.0", "1.8", "2.6", "1.8", "3.3", "4.6"}},
};

// Diameter rows: band from the block's top, label lines, value line.
struct Dangyo {
    double top, bottom;
    const char* label1;
    double y1;
    const char* label2;
    double y2;
    double value;
};
constexpr Dangyo kDan[5] = {
    {16, 23, "12cm未満", 19.5, nullptr, 0, 19.5},
    {23, 34, "12cm以上", 26.5, "15cm未満", 30.5, 28.5},
    {34, 45, "15cm以上", 37.5, "18cm未満", 41.5, 39.5},
    {45, 56, "18cm以上", 48.5, "24cm未満", 52.5, 50.5},
    {56, 63, "24cm以上", 59.5, nullptr, 0, 59.5},
};

constexpr const char* kCaption[3][2] = {
    {"(a)柱スギの場合(L=120cm未満)(単位：kN)", "(b)柱スギの場合(L=120cm以上)(単位：kN)"},
    {"(c)柱ヒノキの場合(L=120cm未満)(単位：kN)", "(d)柱ヒノキの場合(L=120cm以上)(単位：kN)"},
    {"(e)柱ケヤキの場合(L=120cm未満)(単位：kN)", "(f)柱ケヤキの場合(L=120cm以上)(単位：kN)"},
};

// A column's cell by its classes, or -1 when there is none.
bool cellOf(int species, int diameter, int width, int strength, int& c, int& r) {
    if (species < 1 || species > 3 || diameter < 1 || diameter > 5 || width < 1 || width > 2 || strength < 1 ||
        strength > 3)
        return false;
    c = 3 * (width - 1) + strength - 1;
    r = 5 * (species - 1) + diameter - 1;
    return true;
}

// Shaded also where no cell exists: every column of the thinnest class, and a スギ column of the
// second class on a load width of 1.2 m or more, whatever its strength class.
bool shaded(int species, int diameter, int width, int strength) {
    if (diameter == 1) return true;
    if (diameter == 2 && species == 1 && width == 2) return true;
    int c = 0, r = 0;
    return cellOf(species, diameter, width, strength, c, r) && OresonAmikake(c, r);
}

// One block of two tables from its top B (millimetres from PrinTop), rows 5·species … +4.
void oresonBlock(InsatuEnv& e, int species, double B) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    s.setFontSize(9);
    for (double o : {0.0, 95.0}) yoko(e, B, o, o + 85, kFuto);
    j.WakuY = j.PrinTop + B;
    naka(e, 59.5, B + 3, "垂れ壁の基準耐力", Yose::Centre);
    naka(e, 95 + 59.5, B + 3, "垂れ壁の基準耐力", Yose::Centre);
    for (double o : {0.0, 95.0}) yoko(e, B + 6, o + 34, o + 85, kHoso);
    j.WakuY2 = j.PrinTop + B + 6;
    for (double o : {0.0, 95.0}) {
        naka(e, o + 42.5, B + 9, "1.5kN未満", Yose::Centre);
        naka(e, o + 59.5, B + 9, "1.5kN以上", Yose::Centre);
        naka(e, o + 76.5, B + 9, "2.5kN以上", Yose::Centre);
        naka(e, o + 59.5, B + 13, "2.5kN未満", Yose::Centre);
    }
    j.WakuY3 = j.PrinTop + B + 16;
    const int r0 = 5 * species;
    for (int d = 0; d < 5; ++d) {
        const Dangyo& g = kDan[d];
        const int r = r0 + d;
        // Shading first: neighbouring shaded cells of one table as one box.
        for (int t = 0; t < 2; ++t) {
            int c = 3 * t;
            while (c < 3 * t + 3) {
                if (!OresonAmikake(c, r)) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end + 1 < 3 * t + 3 && OresonAmikake(end + 1, r)) ++end;
                const double o = 95.0 * t;
                s.setLineWidth(kHoso);
                s.filledBox(j.PrinLeft + o + 34 + 17 * (c - 3 * t), j.PrinTop + B + g.top,
                            j.PrinLeft + o + 34 + 17 * (end + 1 - 3 * t), j.PrinTop + B + g.bottom, kGrey);
                c = end + 1;
            }
        }
        for (double o : {0.0, 95.0}) {
            if (d == 0) yoko(e, B + 16, o, o + 85, kHoso);
            else yoko(e, B + g.top, o + 17, o + 85, kHoso);
        }
        for (double o : {0.0, 95.0}) {
            naka(e, o + 25.5, B + g.y1, g.label1, Yose::Centre);
            if (g.label2) naka(e, o + 25.5, B + g.y2, g.label2, Yose::Centre);
            if (d == 2) naka(e, o + 8.5, B + 39.5, "柱の小径", Yose::Centre);
        }
        for (int c = 0; c < 6; ++c) {
            const double o = c < 3 ? 0 : 95;
            naka(e, o + 42.5 + 17 * (c % 3), B + g.value, kAtai[species][d][c], Yose::Centre);
            if (j.OresonHyo[std::size_t(c)][std::size_t(r)] == 1) {
                const double left = j.PrinLeft + o + 42.5 + 17 * (c % 3) - j.MojiHaba / 2;
                const double top = j.PrinTop + B + g.value - j.MojiTaka / 2;
                s.setLineWidth(kHoso);
                s.setFillStyle(FillStyle::Transparent);
                s.box(left - 1, top - 1, left + j.MojiHaba + 1, top + j.MojiTaka + 1, kBlack);
            }
        }
    }
    const double bottom = B + 63;
    for (double o : {0.0, 95.0}) yoko(e, bottom, o, o + 85, kFuto);
    for (double x : {0.0, 85.0, 95.0, 180.0}) tate(e, x, B, bottom, kFuto);
    for (double o : {0.0, 95.0}) {
        tate(e, o + 17, B + 16, bottom, kHoso);
        tate(e, o + 34, B, bottom, kHoso);
        tate(e, o + 51, B + 6, bottom, kHoso);
        tate(e, o + 68, B + 6, bottom, kHoso);
    }
}

void captions(InsatuEnv& e, int species, double y) {
    naka(e, 0, y, kCaption[species][0]);
    naka(e, 95, y, kCaption[species][1]);
}

}  // namespace

bool OresonAmikake(int c, int r) {
    if (c < 0 || c > 5 || r < 0 || r > 14) return false;
    const int species = r / 5, d = r % 5;
    switch (d) {
    case 0: return true;
    case 1: return species == 0 ? c >= 1 : c != 0 && c != 3;
    case 2: return species == 0 ? (c == 2 || c >= 4) : c >= 4;
    case 3: return c == 5;
    default: return false;
    }
}

void TantyuOresonSyukei(const Project& p, InsatuJob& job) {
    for (auto& col : job.OresonHyo) col.fill(0);
    job.OresonHasiraSu = {0, 0};
    const int rows = zumenGyoSu(p);
    for (int z = 1; z <= rows; ++z) {
        if (int(p.ZumenData.num(col::ZumenSyubetu, z)) != kind::Tantyu) continue;
        const int diameter = int(p.ZumenData.num(col::ZumenNo, z));
        const int species = int(p.ZumenData.num(col::KabeBairitu, z));
        bool counted = false, countedShaded = false;
        auto direction = [&](int tare, int haba, int qw) {
            if (int(p.ZumenData.num(tare, z)) != 1) return;
            const int w = int(p.ZumenData.num(haba, z)), q = int(p.ZumenData.num(qw, z));
            if (!counted) ++job.OresonHasiraSu[0];
            counted = true;
            int c = 0, r = 0;
            if (cellOf(species, diameter, w, q, c, r)) job.OresonHyo[std::size_t(c)][std::size_t(r)] = 1;
            if (shaded(species, diameter, w, q)) {
                if (!countedShaded) ++job.OresonHasiraSu[1];
                countedShaded = true;
            }
        };
        direction(kTareY, kHabaY, kQwY);
        direction(kTareX, kHabaX, kQwX);
    }
}

void TantyuKeyakiInsatu(InsatuEnv& e) {
    InsatuJob& j = e.job;
    const double y0 = j.InsatuY - j.PrinTop;
    e.s.setFontSize(9);
    captions(e, 2, y0 + 6);
    oresonBlock(e, 2, y0 + 9.5);
    naka(e, 10, y0 + 75.5, "※数字に□枠は、各方向の柱状態を示す。");
    e.s.setLineWidth(kHoso);
    j.InsatuY = j.PrinTop + y0 + 75.5;
}

void KakubuKento3Insatu(InsatuEnv& e) {
    TantyuOresonSyukei(e.p, e.job);
    Surface& s = e.s;
    InsatuJob& j = e.job;
    PageFrame(e, {"□　各部の検討－３　□", "各 部 の 検 討 － ３", true});
    s.setFontSize(10.5);
    naka(e, 0, 15, "６．柱の折損");
    s.setFontSize(9);
    naka(e, 5, 19, "垂れ壁付き独立柱の耐力算定用の下表で、網掛けに該当する柱は、曲げ破壊を生じる可能性がある。");
    naka(e, 5, 23, "該当する柱がある場合には、これを報告する。");

    j.WakuY = j.PrinTop + 26.5;
    yoko(e, 26.5, 0, 180, kFuto);
    yoko(e, 33.5, 0, 180, kFuto);
    for (double x : {0.0, 90.0, 180.0}) tate(e, x, 26.5, 33.5, kFuto);
    s.setFontName("ＭＳ ゴシック");
    s.setFontSize(10.5);
    naka(e, 45, 30, "網掛けに該当する柱の数 ／ 総本数", Yose::Centre);
    naka(e, 135, 30,
         std::to_string(j.OresonHasiraSu[1]) + " 本 ／ " + std::to_string(j.OresonHasiraSu[0]) + " 本",
         Yose::Centre);
    s.setFontName(e.settei.InsatuFont);
    s.setFontSize(9);

    captions(e, 0, 37.5);
    oresonBlock(e, 0, 41);
    captions(e, 1, 110);
    oresonBlock(e, 1, 113.5);
    j.InsatuY = j.PrinTop + 176.5;
    TantyuKeyakiInsatu(e);
}

}  // namespace kenmora
