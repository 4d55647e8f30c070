// The precise method's stiffness-ratio page: per direction and storey (top storey first) the
// stored required strength, stiffness, drift angle, its reciprocal, the stiffness ratio and Fs,
// then the legend of the element code the strength-element tables and the height-correction list
// print.
#include <algorithm>
#include <vector>

#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/hyo_moji.h"
#include "print/pages/keisan_hyo.h"

namespace kenmora {

using hyo::naka;
using hyo::tate;
using hyo::yoko;
using hyo::Yose;

// Pads on the left to four characters, so that a short number stands further right in its centred
// cell: 57 becomes two blanks and 57. Text of four or more characters is returned unchanged and
// never cut.
std::string gyakusuMoji(double v) {
    std::string t = vb::CStr(v);
    if (t.size() < 4) t.insert(0, 4 - t.size(), ' ');
    return t;
}

// Draws the table from stored results without calculating any of them, then places the legend
// under it. Everything below the table hangs on B, its bottom, which depends on the number of
// storeys.
void GoseiRituInsatu(InsatuEnv& e) {
    try {
        const Project& p = e.p;
        PageFrame(e, {"□　剛性率の算定　□", "剛 性 率 の 算 定"});
        e.s.setFontName(e.settei.InsatuFont);
        e.s.setFontSize(9);
        // KaisuNO counts from 0, so 0 gives one storey. The clamp keeps the loop within storeys 1
        // to 3, the ones that have a label.
        const int n = std::clamp(p.KaisuNO + 1, 1, 3);
        yoko(e, 15, 0, 181, 6);
        naka(e, 90, 18.5, "剛性率の算定", Yose::Centre);
        yoko(e, 22, 0, 181, 6);
        const std::pair<double, const char*> h1[] = {{7.5, "方向"},       {22.5, "階"},    {42.5, "必要耐力"},
                                                     {67.5, "剛性"},       {92.5, "層間変形角"}, {117.5, "層間変形角"},
                                                     {142.5, "剛性率"},    {167.5, "剛性低減"}};
        for (const auto& [x, t] : h1) naka(e, x, 25.5, t, Yose::Centre);
        const std::pair<double, const char*> h2[] = {
            {42.5, "Ｑ(kN)"}, {67.5, "(kN/rad)"}, {92.5, "(rad)"}, {117.5, "の逆数"}, {167.5, "Ｆs"}};
        for (const auto& [x, t] : h2) naka(e, x, 30, t, Yose::Centre);
        yoko(e, 33.5, 0, 181, 6);
        // The centre of the first row, half a row of 7 mm below the header rule at 33.5.
        double y = 37;
        const bool mokuzo = !himokuzo(p);
        for (int d = 0; d < 2; ++d) {
            const bool yHoko = d == 1;
            naka(e, 7.5, y, yHoko ? "Ｙ方向" : "Ｘ方向", Yose::Centre);
            for (int k = n; k >= 1; --k) {
                const std::size_t ks = std::size_t(k);
                naka(e, 22.5, y, std::string(k == 1 ? "１" : k == 2 ? "２" : "３") + "階", Yose::Centre);
                // The four series of a direction, each indexed by storey: g[0] drift angle, g[1]
                // its reciprocal, g[2] stiffness ratio, g[3] Fs.
                const auto& g = yHoko ? p.GoseiRituY : p.GoseiRituX;
                // When himokuzo(p) holds, storey 1 prints only its label, and the storeys above it
                // leave the reciprocal and the stiffness ratio blank.
                if (mokuzo || k > 1) {
                    // Each value within its column: a plan reaching the bound (±10 km) gives Qr and
                    // stiffnesses wider than a house's.
                    naka(e, 47.5, y, vb::Format(p.HituyoTairyoku.at(ks), "0.00"), Yose::Right, Masu{30, 55});
                    naka(e, 72.5, y, vb::CStr((yHoko ? p.KabeGoseiY : p.KabeGoseiX).at(ks)), Yose::Right, Masu{55, 80});
                    naka(e, 92.5, y, vb::Format(g[0].at(ks), "0.000"), Yose::Centre, Masu{80, 105});
                    if (mokuzo) {
                        naka(e, 117.5, y, gyakusuMoji(g[1].at(ks)), Yose::Centre, Masu{105, 130});
                        naka(e, 142.5, y, vb::Format(g[2].at(ks), "0.00"), Yose::Centre, Masu{130, 155});
                    }
                    naka(e, 167.5, y, vb::Format(g[3].at(ks), "0.000"), Yose::Centre, Masu{155, 181});
                }
                // The thin rule between storeys starts at x 15, so the direction's cell stays
                // undivided. Below storey 1 the thick full-width rule after the loop takes its
                // place.
                if (k > 1) yoko(e, y + 3.5, 15, 181, 3);
                y += 7;
            }
            yoko(e, y - 3.5, 0, 181, 6);
        }
        // Two directions of n rows at 7 mm each make 14 * n. Two storeys give B = 61.5, the same
        // height as the last thick rule.
        const double B = 33.5 + 14 * n;
        tate(e, 0, 15, B, 6);
        tate(e, 181, 15, B, 6);
        // The column edges start at 22, under the title band, while the outer edges start at 15.
        for (double x : {15.0, 30.0, 55.0, 80.0, 105.0, 130.0, 155.0}) tate(e, x, 22, B, 3);

        yoko(e, B + 10, 0, 180, 6);
        e.s.setFontSize(9);
        const std::string title = "壁耐力要素計算の仕様説明";
        // measure() leaves the width in MojiHaba for the font now set, so it has to come after the
        // font size and before the centring below.
        measure(e, title);
        naka(e, (180 - e.job.MojiHaba) / 2, B + 14, title);
        yoko(e, B + 18, 0, 180, 3);
        const double L = B + 22;
        const std::pair<double, const char*> rei[] = {{7, "例"},    {13, "①"},   {17.7, "1"},     {21.7, "0"},
                                                      {25.7, "1"},  {29, "Ⅰ"},   {33.7, "壁面高"}};
        // A sample code, spread out so that each character stands over its caption. The captions
        // are written downwards, one character every 3 mm, and their x positions must follow those
        // used here.
        for (const auto& [x, t] : rei) naka(e, x, L, t);
        const struct {
            double x;
            std::vector<const char*> chars;
        } caps[] = {{13, {"壁", "番", "号"}}, {17, {"接", "合"}}, {21, {"開", "口"}}, {25, {"劣", "化"}}, {29, {"基", "礎"}}};
        for (const auto& c : caps)
            for (std::size_t i = 0; i < c.chars.size(); ++i) naka(e, c.x, L + 4 + 3 * double(i), c.chars[i]);
        // Offsets in mm from L. The last line is at 68 and the closing rule at L + 72, which
        // equals the B + 94 used for the vertical rules; a longer legend has to move both.
        const std::pair<double, const char*> setumei[] = {
            {0, "１番目　①：壁番号を示す"},
            {4, "２番目　1：接合仕様「平12建告1460号に適合する仕様」を示す"},
            {8, "　　　　2：接合仕様「3kN以上」を示す"},
            {12, "　　　　3：接合仕様「3kN未満（構面の両端が通し柱の場合）」を示す"},
            {16, "　　　　4：接合仕様「3kN未満」を示す"},
            {20, "３番目　0：無開口"},
            {24, "　　　　1：窓型開口"},
            {28, "　　　　2：掃出開口"},
            {32, "４番目　1：劣化が認められない。"},
            {36, "　　　　2：部材に部分的な劣化が認められる。"},
            {40, "　　　　3：部材に著しい劣化が認められる。"},
            {46, "５番目　Ⅰ～Ⅲが表示された場合"},
            {50, "　　　　建物全体の基礎仕様と違っている場合に表示する。"},
            {56, "６番目　表示された場合"},
            {60, "　　　　壁面高：壁高/壁長>3.5の場合　外要素及び内要素の面材高による補正有の場合"},
            {64, "　　　　壁高　：壁高/壁長>3.5の場合"},
            {68, "　　　　面高　：外要素及び内要素の面材高による補正有の場合"},
        };
        for (const auto& [dy, t] : setumei) naka(e, 50, L + dy, t);
        yoko(e, L + 72, 0, 180, 6);
        tate(e, 0, B + 10, B + 94, 6);
        tate(e, 180, B + 10, B + 94, 6);
        tate(e, 45, B + 18, B + 94, 3);
        e.s.setLineWidth(3);
        // PrinTop is added because B is measured from the top of the print area, while InsatuY is
        // a position on the page.
        e.job.InsatuY = e.job.PrinTop + B + 94;
    } catch (const std::exception&) {
        // The exception ends here and does not reach the caller, so the flag and the stamp are
        // what tell of the failure. Whatever was drawn before it stays on the page.
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

}  // namespace kenmora
