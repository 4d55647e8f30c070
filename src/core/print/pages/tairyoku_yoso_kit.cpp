// The rules the three strength-element tables share: the pagination, the element code, the
// legend, and the calls of the blocks printed under a table.
#include <algorithm>
#include <cmath>

#include "base/vb.h"
#include "calc/kabe_siyo.h"
#include "model/project.h"
#include "print/pages/keisan_kit.h"
#include "print/pages/keisan_pages.h"

#include "print/pages/keisan_hyo.h"

namespace kenmora {

namespace {

const char* const kMaruSuji[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                 "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
const char* const kZenkakuEiji[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                                    "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};
const char* const kRoma[] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};
const char* const kTantyuSunpo[] = {"", "柱<120", "柱120-135", "柱135-150", "柱150-180", "柱180-240", "柱>240"};
const char* const kTantyuQw[] = {"", "1≦Qw<2 ", "2≦Qw<3 ", "3≦Qw<4 ", "4≦Qw<5 ", "5≦Qw<6 ", "6≦Q   "};
const char* const kTantyuZai[] = {"", "杉 ", "桧 ", "欅 "};

// The entry of a table by a stored number, or "" outside it.
template <std::size_t N>
const char* pick(const char* const (&table)[N], double v, int first = 0) {
    // first is the stored number of the table's first entry: 23 in a table that starts at 21 picks
    // index 2, Ｃ. A fraction such as 2.5 gives an empty text instead of being cut to 2.
    const int i = vb::FixInt<int>(v, -1) - first;
    return i >= 0 && i < int(N) && vb::isWhole(v) ? table[i] : "";
}

std::string numText(double v) { return vb::CStr(v); }

}  // namespace

// Prints the X and then the Y table of each chosen storey; the caller supplies the table body as
// part and the block under it as hensin.
void YosoPageLoop(InsatuEnv& e, int sindanHoho, bool block, const std::function<void(int kai)>& storeyStart,
                  const YosoPart& part, void (*hensin)(InsatuEnv&, int hokoX)) {
    Project& p = e.p;
    InsatuJob& j = e.job;
    bool first = true;
    for (int kai = 1; kai <= p.KaisuNO + 1; ++kai) {
        // TairyokuYosoPageSu repeats this storey selection and the next line's; change them
        // together or the page count no longer matches the sheets printed.
        if (kai == 1 && himokuzo(p)) continue;
        if (!e.storey(8 + kai - 1)) continue;
        j.InsatuKai = kai;
        j.HyoPageJotai = 1;
        // Runs once per storey, before the storey's own sheet has been started.
        if (storeyStart) storeyStart(kai);
        for (bool xHoko : {true, false}) {
            const KabeList& L = xHoko ? p.KabeListX[std::size_t(kai)] : p.KabeListY[std::size_t(kai)];
            const std::vector<YosoPage> pages = YosoPagination(L.Su(), block);
            // A list of three parts whose block needs its own sheet goes through the states 3, 4,
            // 2 and 1.
            for (std::size_t i = 0; i < pages.size(); ++i) {
                const YosoPage& pg = pages[i];
                // The very first sheet uses the page that is already open, so a new page is asked
                // for only from the second sheet on.
                if (!first) e.s.newPage();
                first = false;
                keisan::frame(e, "□　耐力要素　□", "耐　力　要　素", 181);
                const double T0 = j.InsatuY;
                if (pg.legend) {
                    e.s.setFontSize(8);
                    keisan::naka(e, 178, T0 + 2.5, YosoHanrei(sindanHoho, kai), keisan::Yose::Right);
                }
                // The state as the dispatcher's other readers know it: 3 a first part that
                // continues, 4 a later part, 2 the block follows alone, 1 done on this page.
                j.HyoPageJotai = !pg.table ? 1 : !pg.sums ? (i == 0 ? 3 : 4) : (block && !pg.block ? 2 : 1);
                if (pg.table) part(kai, xHoko, L, pg);
                if (pg.block) {
                    // A block without a table starts right under the page frame; below a table it
                    // starts where part left InsatuY.
                    if (!pg.table) j.InsatuY = T0;
                    j.HyoPageJotai = 1;
                    // The direction is handed over as -1 for X and 0 for Y.
                    hensin(e, xHoko ? -1 : 0);
                }
            }
        }
    }
    j.HyoPageJotai = 1;
}

// Splits n rows into parts of at most kYosoGyoMax, with 1-based inclusive row numbers. If the
// maximum were 50, 120 rows would give 1 to 50, 51 to 100 and 101 to 120.
std::vector<YosoPage> YosoPagination(int n, bool block) {
    std::vector<YosoPage> pages;
    n = std::max(n, 0);
    // Rounds up, but to at least one part: an empty list gives first 1 and last 0, so no row
    // prints while the sums still do.
    const int parts = std::max(1, (n + kYosoGyoMax - 1) / kYosoGyoMax);
    for (int i = 0; i < parts; ++i) {
        YosoPage pg;
        pg.first = i * kYosoGyoMax + 1;
        pg.last = std::min(n, (i + 1) * kYosoGyoMax);
        pg.sums = i == parts - 1;
        pages.push_back(pg);
    }
    if (block) {
        YosoPage& last = pages.back();
        // Only the rows of the last part matter here, since the block goes under that part or,
        // when it has more than kYosoBlockGyo rows, on a sheet without table and legend.
        if (last.last - last.first + 1 <= kYosoBlockGyo) {
            last.block = true;
        } else {
            YosoPage alone;
            alone.table = false;
            alone.legend = false;
            alone.block = true;
            pages.push_back(alone);
        }
    }
    return pages;
}

// The table entries end in a blank that separates them: material 1, Qw class 2 and width 1 give "杉
// 2≦Qw<3 L<1.2" in the precise form, and the same without 杉 in the general one.
std::string TantyuClassText(const KabeListRec& r, bool seimitu) {
    std::string s;
    if (seimitu) s += pick(kTantyuZai, r[kl::KabeListTantyuZai]);
    s += pick(kTantyuQw, r[kl::KabeListTantyuQw]);
    const double haba = r[kl::KabeListTantyuHaba];
    if (haba == 1) s += "L<1.2";
    else if (haba == 2) s += seimitu ? "L≧1.2" : "L>1.2";
    return s;
}

// The special elements return a fixed word first; the rest get a code put together from left to
// right. In the general table, wall 3 with joint 2 and foundation 3 on storey 1 gives ③2Ⅲ if the
// building's foundation class is not 3.
std::string YosoSiyoCode(const Project& p, const KabeListRec& r, int kai, YosoHyo hyo) {
    const double siyo = r[kl::KabeListSiyoNo];
    if (siyo == kl::SiyoNoSigutiSeisin) return "制震金具仕口";
    if (siyo == kl::SiyoNoKabeSeisin) return "制震金具(壁)";
    if (siyo == kl::SiyoNoTantyu && p.KohoNO == 2)
        return std::string(pick(kTantyuSunpo, r[kl::KabeListTantyuSunpo])) +
               (r[kl::KabeListSyubetu] == kl::SyubetuTareKosiKabe ? "垂腰" : "垂壁");
    const bool kaiko = r[kl::KabeListKaiko] > 0;
    // The general table names an opening in words, and a type other than 1 or 2 leaves the cell
    // empty.
    if (hyo == YosoHyo::Ippan && kaiko && p.SindanHohoNO == 1) {
        const double t = r[kl::KabeListKaikoSyurui];
        return t == 1 ? "窓" : t == 2 ? "掃出" : "";
    }
    std::string s;
    // Numbers 1 to 20 are circled figures and 21 to 40 full-width letters; others add no wall
    // mark, and the code starts with the joint number.
    if (siyo >= 1 && siyo <= 20) s = pick(kMaruSuji, siyo, 1);
    else if (siyo >= 21 && siyo <= 40) s = pick(kZenkakuEiji, siyo, 21);
    s += numText(r[kl::KabeListSetugoSiyo]);
    if (hyo != YosoHyo::Ippan) s += numText(r[kl::KabeListKaikoSyurui]) + numText(r[kl::KabeListRekka]);
    // The general table marks the foundation on storey 1 only, the precise ones also on storey 2
    // when KaisuNO is 2; the mark appears only where the wall differs from the building.
    const bool kiso = hyo == YosoHyo::Ippan ? kai == 1 : (kai == 1 || (kai == 2 && p.KaisuNO == 2));
    if (kiso && r[kl::KabeListKisoSiyo] != p.KisoSiyoNO) s += pick(kRoma, r[kl::KabeListKisoSiyo]);
    // The height mark: the first precise table gives it to walls without an opening only.
    const double nagasa = r[kl::KabeListNagasa];
    // A length of 0 leaves here, so the height comparison below is not made with it.
    if (hyo == YosoHyo::Ippan || nagasa == 0 || (hyo == YosoHyo::Seimitu1 && kaiko)) return s;
    const bool men = r[kl::KabeListSotoTaka] > 0 || r[kl::KabeListUtiTaka] > 0;
    if (takasaHiKoeru(r[kl::KabeListKabeTaka], nagasa / 1000)) {
        // SiyoNo2 counts from 1 and the table rows from 0; the range test must come before the
        // read because 0 turns into row -1.
        const int row = vb::FixInt<int>(r[kl::KabeListSiyoNo2], 0) - 1;
        const bool sujikai = p.KabeSiyoData.inRange(1, row) &&
                             p.KabeSiyoData(1, row).text().find("筋かい") != std::string::npos;
        // Bracing over the height limit is marked 壁高, or 壁面高 if a face height is stored too; other
        // walls get 面高 in both cases.
        s += sujikai ? (men ? "壁面高" : "壁高") : "面高";
    } else if (men) {
        s += "面高";
    }
    return s;
}

// The positions named here follow the order in which YosoSiyoCode appends its parts, so a change
// there needs one here.
std::string YosoHanrei(int sindanHoho, int kai) {
    if (sindanHoho == 1)
        return kai == 1 ? "仕様＝１番目:壁仕様　２番目:接合部仕様　３番目:基礎仕様(基本と違う場合)"
                        : "仕様＝１番目:壁仕様　２番目:接合部仕様";
    return kai == 1 ? "仕様＝１番目:壁仕様　２番目:接合部仕様　３番目４番目:開口仕様　５番目:劣化度　６番目:基礎仕様(基本と違う場合)"
                    : "仕様＝１番目:壁仕様　２番目:接合部仕様　３番目４番目:開口仕様　５番目:劣化度";
}

// Counts with the same pagination as the printing. Under method 1 a storey with two short lists
// takes 2 sheets; otherwise it takes 4, as its tables are counted once without and once with the
// block.
int TairyokuYosoPageSu(const InsatuEnv& e) {
    const Project& p = e.p;
    int n = 0;
    for (int k = 1; k <= p.KaisuNO + 1; ++k) {
        if (k == 1 && himokuzo(p)) continue;
        if (!e.storey(8 + k - 1)) continue;
        const int nx = p.KabeListX[std::size_t(k)].Su(), ny = p.KabeListY[std::size_t(k)].Su();
        if (p.SindanHohoNO == 1) {
            const bool block = p.HituyoTairyokuHohoNO != 3;
            n += int(YosoPagination(nx, block).size() + YosoPagination(ny, block).size());
        } else {
            n += int(YosoPagination(nx, false).size() + YosoPagination(ny, false).size());
            n += int(YosoPagination(nx, true).size() + YosoPagination(ny, true).size());
        }
    }
    return n;
}

// The block function takes only the environment, so the direction has to be in the job before the
// call.
void yosoIppanHensin(InsatuEnv& e, int hokoX) {
    e.job.InsatuHokoX = hokoX;
    IppanHensinRituInsatu(e);
}
void yosoSeimituHensin(InsatuEnv& e, int hokoX) {
    e.job.InsatuHokoX = hokoX;
    SeimituHensinRituInsatu(e);
}
void yukaOmomiHosei(InsatuEnv& e) { OmomiHoseiInsatu(e); }
// A name of up to three by vb::Len passes unchanged; a longer one goes through InsatuTextKiri.
std::string yukaSituMei(std::string_view name) {
    return vb::Len(name) > 3 ? InsatuTextKiri(name) : std::string(name);
}

}  // namespace kenmora
