// The precise method's height-correction list: every strength element whose strength the last
// recalculation corrected for the brace height or a face element's height, 19 a page, each with
// the specification's values beside the values the recalculation used.
#include <algorithm>

#include "base/vb.h"
#include "joints/takasa_hosei.h"
#include "print/page_frame.h"
#include "print/pages/hyo_moji.h"
#include "print/pages/keisan_hyo.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using hyo::naka;
using hyo::tate;
using hyo::yoko;
using hyo::Yose;

namespace {

// Lists the height-corrected elements in blocks of 12 mm under a repeated heading. The records are
// gathered into the job's List4, the page count follows from their number, and each page draws the
// heading, its share of the blocks and finally the frame around what was drawn. A block sets
// figures read from the specification table beside figures kept in the record, so an element whose
// specification number is unusable still prints its own values. Positions are millimetres below
// PrinTop, except where the surface is called directly.
constexpr int kFuto = 6, kHoso = 3;
constexpr double kMidasiSoko = 26;  // H: the heading's bottom rule, mm below PrinTop

std::string f2(double v) { return vb::Format(v, "0.00"); }
std::string f3(double v) { return vb::Format(v, "0.000"); }

std::vector<TakasaHoseiKiroku> syusyu(const Project& p) {
    std::vector<TakasaHoseiKiroku> all;
    // Records keep the order 1, 2, 3 of this loop, and that is the order in which they are
    // printed. The temporary vector is discarded, so its records are moved and not copied.
    for (int s = 1; s <= 3; ++s) {
        std::vector<TakasaHoseiKiroku> k = takasaHoseiKiroku(p, s);
        all.insert(all.end(), std::make_move_iterator(k.begin()), std::make_move_iterator(k.end()));
    }
    return all;
}

void midasi(InsatuEnv& e) {
    const Project& p = e.p;
    PageFrame(e, {"□　筋かい高さ補正及び面材高さ補正一覧　□", "筋かい高さ補正及び面材高さ補正一覧"});
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(8);
    // Form 2 has a single note, centred where the other forms have two lines at 12 and 15.
    if (p.HokokusyoNO == 2) {
        naka(e, 178, 13, "壁内法高の行は、内法高/壁長>3.5の場合、筋かいの基準耐力・剛性を補正する", Yose::Right);
    } else {
        naka(e, 178, 12, "※壁内法高の行は、内法高/壁長>3.5の場合、筋かいの基準耐力・剛性を補正する", Yose::Right);
        naka(e, 178, 15, "※基準耐力の合計が、14kNを超える場合は、14kNとする", Yose::Right);
    }
    yoko(e, 17, 0, 180, kFuto);
    // Headings of two lines sit at 20 and 23; those of one line are centred between them at 21.5.
    const std::pair<double, const char*> ue[] = {{28, "X座標"},       {47, "仕様"},       {81, "高さ"},
                                                 {117, "元基準耐力"}, {135, "元基準剛性"}, {153, "基準耐力"},
                                                 {171, "基準剛性"}};
    for (const auto& [x, t] : ue) naka(e, x, 20, t, Yose::Centre);
    const std::pair<double, const char*> naka2[] = {{5, "階"}, {15, "方向"}, {65, "位置"}, {99, "低減率"}};
    for (const auto& [x, t] : naka2) naka(e, x, 21.5, t, Yose::Centre);
    const std::pair<double, const char*> sita[] = {{28, "Y座標"}, {47, "壁長 m"},  {81, "m"},    {117, "kN/m"},
                                                   {135, "kN/rad/m"}, {153, "kN/m"}, {171, "kN/rad/m"}};
    for (const auto& [x, t] : sita) naka(e, x, 23, t, Yose::Centre);
    yoko(e, kMidasiSoko, 0, 180, kFuto);
}

void block(InsatuEnv& e, const TakasaHoseiKiroku& k, double s) {
    using namespace siyo;
    // Four rows of 3 mm make up the block, centred at 1.5, 4.5, 7.5 and 10.5 below s.
    const CellTable& t = e.p.KabeSiyoData;
    // A specification number outside the table prints the element's own cells only.
    const bool siyoAri = k.siyoNo >= 1 && k.siyoNo <= 40 && k.siyoNo == double(int(k.siyoNo));
    // Specification 1 is row 0 of the table. Row 0 also stands in for a missing specification but
    // is not read then, because both helpers below test siyoAri first.
    const int row = siyoAri ? int(k.siyoNo) - 1 : 0;
    auto num = [&](int f) { return siyoAri ? siyoNum(t, f, row) : 0.0; };
    auto text = [&](int f) { return siyoAri ? t(f, row).text() : std::string(); };

    yoko(e, s + 3, 58, 180, kHoso);
    yoko(e, s + 6, 58, 180, kHoso);
    // The grey goes under the corrected totals. It is drawn before the rule and the figures so
    // that they stay visible, and it needs the page origin added by hand.
    e.s.filledBox(e.job.PrinLeft + 144, e.job.PrinTop + s + 9, e.job.PrinLeft + 180, e.job.PrinTop + s + 12,
                  Rgb{192, 192, 192});
    yoko(e, s + 9, 58, 180, kHoso);

    naka(e, 33, s + 3, f3(k.x), Yose::Right);
    naka(e, 47, s + 3, k.code, Yose::Centre);
    naka(e, 5, s + 4.5, std::to_string(k.kai), Yose::Centre);
    naka(e, 15, s + 4.5, k.yHoko ? "Y" : "X", Yose::Centre);
    naka(e, 33, s + 6, f3(k.y), Yose::Right);
    naka(e, 47, s + 6, f3(k.nagasa), Yose::Centre);
    const std::pair<double, const char*> rows[] = {{1.5, "外面材"}, {4.5, "壁内法高"}, {7.5, "内面材"}, {10.5, "合計"}};
    for (const auto& [dy, label] : rows) naka(e, 65, s + dy, label, Yose::Centre);

    // The face rows.
    auto men = [&](double y, double taka, double ritu, int tairyoku, int gosei, double hoseiTairyoku, double hoseiGosei) {
        // Height and factor depend on the record, the strengths on the specification table.
        // Without a usable specification the first pair can still appear, while the strengths stay
        // blank.
        if (taka > 0) {
            naka(e, 85, y, f3(taka), Yose::Right);
            naka(e, 99, y, f3(ritu), Yose::Centre);
        }
        if (num(tairyoku) > 0) {
            naka(e, 121, y, f2(num(tairyoku)), Yose::Right);
            naka(e, 139, y, text(gosei), Yose::Right);
            naka(e, 157, y, f2(hoseiTairyoku), Yose::Right);
            naka(e, 175, y, vb::CStr(hoseiGosei), Yose::Right);
        }
    };
    men(s + 1.5, k.sotoTaka, k.sotoHoseiRitu, SiyoGaihekiTairyoku, SiyoGaihekiGosei, k.sotoTairyoku, k.sotoGosei);

    // The frame row: the frame element's value after the brace end-joint reduction.
    const double y = s + 4.5;
    naka(e, 85, y, f3(k.kabeTaka), Yose::Right);
    const double a = num(SiyoJikugumiTairyoku);
    // The factor is shown just when the height-to-length test is exceeded and the specification
    // has a frame strength to correct.
    if (takasaHiKoeru(k.kabeTaka, k.nagasa) && a > 0) naka(e, 99, y, f3(k.takasaHi), Yose::Centre);
    double F2 = 0;
    if (a > 0) {
        const double tanbu = num(SiyoSujikaiTanbuNO);
        // End-joint numbers 1, 2 and 3 take the reduced brace value; any other number keeps the
        // full strength.
        const double F = tanbu == 1 || tanbu == 2 || tanbu == 3
                             ? sujikaiTeigenTi(text(SiyoJikugumiYoso), a, 0, num(SiyoTeigenRitu)).tairyoku
                             : a;
        naka(e, 121, y, f2(F), Yose::Right);
        // The printed text is read back so that the total adds the figure the reader sees: 1.666
        // prints as 1.67 and enters the sum as 1.67.
        F2 = vb::Val(f2(F));
        // The frame's stiffness is what remains of the total after both faces: 800 with faces of
        // 200 and 150 leaves 450.
        naka(e, 139, y, vb::CStr(num(SiyoKijunGosei) - num(SiyoGaihekiGosei) - num(SiyoNaihekiGosei)), Yose::Right);
        naka(e, 157, y, f2(k.jikugumiTairyoku), Yose::Right);
        naka(e, 175, y, vb::CStr(k.jikugumiGosei), Yose::Right);
    }

    men(s + 7.5, k.utiTaka, k.utiHoseiRitu, SiyoNaihekiTairyoku, SiyoNaihekiGosei, k.utiTairyoku, k.utiGosei);

    const double yg = s + 10.5;
    // The original totals need the specification table, whereas the corrected ones below come from
    // the record and are printed in either case.
    if (siyoAri) {
        naka(e, 121, yg, f2(num(SiyoGaihekiTairyoku) + F2 + num(SiyoNaihekiTairyoku)), Yose::Right);
        naka(e, 139, yg, text(SiyoKijunGosei), Yose::Right);
    }
    naka(e, 157, yg, f2(k.kijunTairyoku), Yose::Right);
    naka(e, 175, yg, vb::CStr(k.kijunGosei), Yose::Right);
}

}  // namespace

void InsatuTakasaHoseiKabeSyusyu(InsatuEnv& e) { e.job.List4 = syusyu(e.p); }

// Rounds up, with a minimum of one page: at 19 a page, 19 records need one page, 20 need two, and
// an empty list still gets one.
int takasaHoseiListPages(int n) { return std::max(1, (n + kTakasaHoseiGyo - 1) / kTakasaHoseiGyo); }

int TakasaHoseiListPageSu(const InsatuEnv& e) {
    // Collects the records afresh and leaves List4 alone, so the count can be asked for before
    // anything is printed. Zero pages are reported only when the project's flag is off.
    return e.p.TakasaHoseiKabeUmu ? takasaHoseiListPages(int(syusyu(e.p).size())) : 0;
}

void TakasaHoseiListInsatu(InsatuEnv& e) {
    // Must run before the list is used, since the reference below points into the job.
    InsatuTakasaHoseiKabeSyusyu(e);
    const std::vector<TakasaHoseiKiroku>& list = e.job.List4;
    const int n = int(list.size());
    const int pages = takasaHoseiListPages(n);
    for (int pg = 0; pg < pages; ++pg) {
        // The first page goes on the current sheet, so a new one is started only from the second
        // page on.
        if (pg > 0) e.s.newPage();
        midasi(e);
        e.s.setFontSize(8);
        // On the second page first is 19 and last is at most 38, with last itself not included.
        const int first = kTakasaHoseiGyo * pg, last = std::min(n, kTakasaHoseiGyo * (pg + 1));
        constexpr double H = kMidasiSoko;
        for (int i = first; i < last; ++i) {
            const double s = H + 12 * (i - first);
            // The first block already has the heading's bottom rule above it.
            if (i > first) yoko(e, s, 0, 180, kFuto);
            block(e, list[std::size_t(i)], s);
        }
        // An empty list leaves a strip of 1.5 mm so that the frame still closes.
        const double B = last > first ? H + 12 * (last - first) : H + 1.5;
        yoko(e, B, 0, 180, kFuto);
        tate(e, 0, 17, B, kFuto);
        tate(e, 180, 17, B, kFuto);
        for (double x : {10.0, 20.0, 36.0, 58.0, 72.0, 90.0, 108.0, 126.0, 144.0, 162.0}) tate(e, x, 17, B, kHoso);
        e.s.setLineWidth(3);
        // B is relative to PrinTop while InsatuY is measured from the sheet's own origin, hence
        // the addition.
        e.job.InsatuY = e.job.PrinTop + B;
    }
}

}  // namespace kenmora
