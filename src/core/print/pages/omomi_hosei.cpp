// The weight-correction block of the floor-area pages and the six-byte cut of room names.
#include <stdexcept>

#include "base/cp932.h"
#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/keisan_hyo.h"

namespace kenmora {

namespace {

constexpr int kKatatiSikaku = 2;   // rectangle
constexpr int kKatatiKoyaura = 10; // attic storage

// Storeys other than 2 and 3 have no list and raise an exception. OmomiHoseiInsatu asks for the
// list before it draws, so such a call leaves no half-printed block.
const CellTable& mensekiList(const Project& p, int kai) {
    switch (kai) {
    case 2: return p.MensekiList2;
    case 3: return p.MensekiList3;
    default: throw std::out_of_range("weight correction: storey without a floor-area list");
    }
}

// Text with its right edge on x (from PrinLeft), its top on the absolute y.
void migi(InsatuEnv& e, double x, double y, std::string_view t) { printRight(e, e.job.PrinLeft + x, y, t); }
void hidari(InsatuEnv& e, double x, double y, std::string_view t) { printLeft(e, e.job.PrinLeft + x, y, t); }

// A CP932 character takes at most two bytes, so three characters always fit in the six-byte limit
// and need no cut.
std::string meisyo(const std::string& name) {
    return vb::Len(name) > 3 ? InsatuTextKiri(name) : name;
}

}  // namespace

// Adds up CP932 bytes character by character and cuts at a character boundary, so a two-byte
// character is never split. "和室ABC" counts 2, 4, 5, 6 and becomes "和室AB"; "A和室台所" counts 1, 3, 5,
// 7 and stops before the overflow at "A和室", five bytes.
std::string InsatuTextKiri(std::string_view text) {
    constexpr std::size_t kN = 6;
    if (text.empty() || cp932::byteLength(text) <= kN) return std::string(text);
    std::size_t total = 0;
    const std::size_t n = vb::Len(text);
    for (std::size_t i = 1; i <= n; ++i) {
        total += cp932::byteLength(vb::Mid(text, i, 1));
        if (total == kN) return vb::Left(text, i);
        if (total > kN) return vb::Left(text, i - 1);
    }
    return std::string(text);
}

// Selects the deduction form of the block: negative areas and moments, no shape dimensions, and
// totals that subtract.
bool omomiHoseiMode(const Project& p) { return p.HituyoTairyokuHohoNO > 1 && p.KoryoNasiKeisanChk; }

// Prints the rows that qualify, 3 apart, then one line of totals. It starts at the job's InsatuY
// and leaves the new position there for whatever is printed next.
void OmomiHoseiInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    const int s = e.job.InsatuKai;
    const CellTable& list = mensekiList(p, s);
    const bool w = omomiHoseiMode(p);
    const double sign = w ? -1 : 1;
    const int su = p.MensekiListSu.at(std::size_t(s));

    const double y0 = e.job.InsatuY;
    const double r = y0 + 1.5;
    e.s.line(e.job.PrinLeft, y0 + 3, e.job.PrinLeft + 181, y0 + 3, kBlack);
    // Shares the height of the first row. That works because the deduction form leaves the
    // dimension columns on the left empty.
    if (w) hidari(e, 1, r + 3, "床面積考慮無部分減");

    int k = 0;
    bool zokusei1 = false;
    for (int row = 1; row <= su; ++row) {
        // Rows below 2 in column 9 are not printed and take no space, so k counts printed lines
        // while row counts list entries.
        if (list(9, row).num() < 2) continue;
        ++k;
        const double y = r + 3 * k;
        e.s.setFontSize(9);
        const int katati = list(5, row).toInt();
        if (!w) {
            // For these two shapes columns 0 and 1 hold lengths, printed divided by 1000: 3640
            // becomes "3.6400". For other shapes column 1 holds a text, printed as it stands in
            // small type.
            if (katati == kKatatiSikaku || katati == kKatatiKoyaura) {
                migi(e, 23, y, vb::Format(list(0, row).num() / 1000, "0.0000"));
                migi(e, 46, y, vb::Format(list(1, row).num() / 1000, "0.0000"));
                if (katati == kKatatiKoyaura) {
                    e.s.setFontSize(6);
                    hidari(e, 1, y + 1, "h= " + vb::CStr(p.KoyaTakasa.at(std::size_t(s))));
                    e.s.setFontSize(9);
                }
            } else {
                e.s.setFontSize(6);
                hidari(e, 1, y + 0.5, list(1, row).text());
                e.s.setFontSize(9);
            }
        }
        migi(e, 74, y, vb::Format(sign * list(4, row).num(), "0.0000"));
        migi(e, 94, y, vb::Format(list(2, row).num() / 1000, "0.000"));
        migi(e, 115, y, vb::Format(sign * list(6, row).num(), "0.000"));
        migi(e, 138, y, vb::Format(list(3, row).num() / 1000, "0.000"));
        migi(e, 161, y, vb::Format(sign * list(7, row).num(), "0.000"));
        std::string name;
        if (katati == kKatatiSikaku) name = "□ " + meisyo(list(8, row).text());
        else if (katati == kKatatiKoyaura) name = "小屋裏";
        else name = "⊿ " + meisyo(list(8, row).text());
        hidari(e, 164, y, name);
    }
    // Needs a pass of its own, because the loop above skips the rows with 1 in column 9.
    for (int row = 1; row <= su; ++row)
        if (list(9, row).num() == 1) zokusei1 = true;

    const std::size_t si = std::size_t(s);
    double a = 0, kk = 0, t = 0;
    // The areas come from one of two sets of figures; the moments further down do not depend on
    // this choice.
    if (p.UtiwakeMensekiChk) {
        a = p.UtiwakeHituyoMenseki.at(si);
        kk = p.UtiwakeKoryoNasiMenseki.at(si);
        t = p.UtiwakeKoryoNasiTikanMenseki.at(si);
    } else {
        a = p.YukaMenseki.at(si);
        kk = p.KoryoNasiMensekiDf.at(si);
        t = p.KoryoNasiTikanMensekiDf.at(si);
    }
    // The middle line of the totals. With InsatuY = 100 and four rows, r is 101.5, the last row
    // stands at 113.5 and S is 119.
    const double S = r + 3 * k + 5.5;
    e.s.setFontSize(9);
    // Centres the text vertically on S; x is its right edge when right is true, otherwise its left
    // edge.
    auto naka = [&](double x, std::string_view text, bool right) {
        measure(e, text);
        const double left = e.job.PrinLeft + x - (right ? e.job.MojiHaba : 0);
        e.s.printAt(left, S - e.job.MojiTaka / 2, text);
    };
    std::string label;
    // In the deduction form the label stays empty, and is not printed, when the list has a row
    // with 1 in column 9.
    if (!w) label = "当該階重心算定用面積";
    else if (!zokusei1) label = std::string(s == 2 ? "２階" : "３階") + "重み補正用";
    if (!label.empty()) naka(1, label, false);
    // With a = 50, kk = 6 and t = 2 the deduction form gives 46.00 and the other 56.00, where t
    // plays no part.
    const double menseki = w ? (a + t) - kk : a + kk;
    const double mx = w ? p.ZenMomentX.at(si) - p.KoryoNasiMomentX.at(si) : p.ZenMomentX.at(si) + p.KoryoNasiMomentX.at(si);
    const double my = w ? p.ZenMomentY.at(si) - p.KoryoNasiMomentY.at(si) : p.ZenMomentY.at(si) + p.KoryoNasiMomentY.at(si);
    naka(74, vb::Format(menseki, "0.00"), true);
    naka(115, vb::Format(mx, "0.000"), true);
    naka(161, vb::Format(my, "0.000"), true);
    // This is the middle of the totals line, not its lower edge, so the next block must add its
    // own distance.
    e.job.InsatuY = S;
}

}  // namespace kenmora
