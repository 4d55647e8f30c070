/*
 * Works out, apart from the controls themselves, what the attribute editor shows and stores: frame
 * places, line and area geometry, converted box texts, drawing colours, column checks and the room
 * name list. For geometry, kijunPair picks the reference points that suit a line, kijunTen turns a
 * point number into coordinates, keijo goes the other way and builds ends from a point and sizes,
 * and asStored gives those ends the direction of the old ones. Ends travel as X1, X2, Y1, Y2, so
 * reversing a line means swapping both pairs. No state is kept between calls; results go back to
 * the caller, the Project passed in, or the list file.
 */
#include "editors/zokusei_detail.h"

#include <cmath>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/hasu.h"
#include "base/input_items.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"

namespace kenmora::zokusei::detail {

using namespace vb;

// Tops are in twips and depend on each other: without setugo the row of frame 7 falls away, and
// what stands under it moves up by 600, as frame 8 from 6900 to 6300 or the lower buttons from
// 5790 to 5190. Changing one top therefore means checking those below it and the height in both
// variants.
KabeLayoutRow kabeLayoutRow(bool seisin, bool seimitu, bool setugo) {
    KabeLayoutRow z;
    if (seimitu) {
        z.frame7Top = setugo ? 6300 : 0;
        z.frame8Top = setugo ? 6900 : 6300;
        z.frame2Top = 5310;
        // Here the two buttons stand one above the other at the left edge; in the other branch
        // they share one y and stand side by side below the frames.
        z.cmd0 = {120, 4320};
        z.cmd1 = {120, 4740};
        if (seisin) {
            z.height = setugo ? 19060 : 10320;
            z.frame6Top = setugo ? 7500 : 6900;
            z.listBelow = "Frame17(6)";
        } else {
            z.height = setugo ? 8860 : 8260;
            z.listBelow = "Frame17(10)";
        }
        z.listGap = 105;
    } else {
        z.frame7Top = setugo ? 5190 : 0;
        z.frame2Top = 4200;
        const double y = setugo ? 5790 : 5190;
        z.cmd0 = {600, y};
        z.cmd1 = {2730, y};
        if (seisin) {
            z.height = setugo ? 9750 : 9130;
            z.frame6Top = setugo ? 6300 : 5700;
            z.frame6Shown = true;
            z.listBelow = "Frame17(6)";
            z.listGap = 105;
        } else {
            // This combination leaves listBelow, listGap and the frame 6 fields as KabeLayoutRow
            // initialises them.
            z.height = setugo ? 7600 : 7020;
        }
    }
    return z;
}

std::array<int, 3> kijunPair(const EndPoints& e) {
    const double X1 = e[0], X2 = e[1], Y1 = e[2], Y2 = e[3];
    if (X1 == X2) return {0, 1, 2};
    if (Y1 == Y2) return {0, 3, 4};
    if ((Y1 < Y2 && X1 < X2) || (Y1 > Y2 && X1 >= X2)) return {0, 5, 7};
    return {0, 6, 8};
}

// Points 1 to 5 and 7 read the ends as they are stored, without sorting them; "top" is Y2 even
// where Y2 is the smaller. A number outside 0 to 8 gives no point.
std::optional<std::array<double, 2>> kijunTen(int no, const EndPoints& e, KijunKind sort) {
    const double X1 = e[0], X2 = e[1], Y1 = e[2], Y2 = e[3];
    const double mx = (X1 + X2) / 2, my = (Y1 + Y2) / 2;
    switch (no) {
    case 0: return std::array<double, 2>{mx, my};
    case 1: return std::array<double, 2>{mx, Y2};
    case 2: return std::array<double, 2>{mx, Y1};
    case 3: return std::array<double, 2>{X1, my};
    case 4: return std::array<double, 2>{X2, my};
    case 5: return std::array<double, 2>{X2, Y2};
    case 6:
        if (sort == KijunKind::Area) return std::array<double, 2>{X2, Y1};
        if (sort == KijunKind::RowArea) return std::array<double, 2>{X2, Y2};
        return Y1 < Y2 ? std::array<double, 2>{X1, Y1} : std::array<double, 2>{X2, Y2};
    case 7: return std::array<double, 2>{X1, Y1};
    case 8:
        if (sort == KijunKind::Area) return std::array<double, 2>{X1, Y2};
        if (sort == KijunKind::RowArea) return std::array<double, 2>{X1, Y1};
        return Y1 < Y2 ? std::array<double, 2>{X2, Y2} : std::array<double, 2>{X1, Y1};
    default: return std::nullopt;
    }
}

std::optional<EndPoints> keijo(int no, KeijoCase theCase, const KeijoInput& in) {
    // The rules below take a rising line's first end as its lower left one. A line stored the
    // other way round is rebuilt as its reverse and given back in its own order, so that the chosen
    // point stays where it is and the line keeps its side of it: taken as it stands, a damper at
    // (1910, 1000) went to (-1910, -1000) by a 設定 with nothing typed.
    if (theCase == KeijoCase::A && in.workingFirstUpperRight) {
        KeijoInput r = in;
        r.workingFirstUpperRight = false;
        r.workingY1LessY2 = true;
        // Point 5 is the second end, which on a reversed line is the lower left one, so the
        // rebuilt line must be held at 7. A line from (2000, 1000) to (0, 0) held at 5 = (0, 0) is
        // rebuilt from (0, 0) to (2000, 1000), then swapped back. The cleared flag ends the
        // recursion after one step.
        const auto e = keijo(no == 5 ? 7 : no == 7 ? 5 : no, theCase, r);
        if (!e) return e;
        return EndPoints{(*e)[1], (*e)[0], (*e)[3], (*e)[2]};
    }
    // The held point includes the offset and the size includes its increment, so a size of 900
    // with an increment of -90 builds 810.
    const double Px = in.Kx + in.Ox, Py = in.Ky + in.Oy, Wx = in.Sx + in.dX, Wy = in.Sy + in.dY;
    // Results as (X1, X2, Y1, Y2).
    if (theCase == KeijoCase::B) {
        // Lines along one axis: the other coordinate stays equal at both ends, and the offsets Ox
        // and Oy do not enter. Held at 1 with Ky 3000, size 900 and increment 10, Y runs from 2090
        // to 3000. The centre and the corners have no answer here.
        const double Kx = in.Kx, Ky = in.Ky;
        switch (no) {
        case 1: return EndPoints{Kx, Kx, Ky - in.dY - in.Sy, Ky};
        case 2: return EndPoints{Kx, Kx, Ky, Ky + in.dY + in.Sy};
        case 3: return EndPoints{Kx, Kx + in.dX + in.Sx, Ky, Ky};
        case 4: return EndPoints{Kx - in.dX - in.Sx, Kx, Ky, Ky};
        default: return std::nullopt;
        }
    }
    switch (no) {
    case 0:
        // A falling line held at its centre starts at the lower right: centre (1000, 1000) and
        // size 200 by 100 give (1100, 950) to (900, 1050). Cases 6 and 8 start at the upper left
        // instead, so the order of the ends depends on the point chosen.
        if (theCase == KeijoCase::A && !in.workingY1LessY2) return EndPoints{Px + Wx / 2, Px - Wx / 2, Py - Wy / 2, Py + Wy / 2};
        return EndPoints{Px - Wx / 2, Px + Wx / 2, Py - Wy / 2, Py + Wy / 2};
    case 1: return EndPoints{Px - Wx / 2, Px + Wx / 2, Py - Wy, Py};
    case 2: return EndPoints{Px - Wx / 2, Px + Wx / 2, Py, Py + Wy};
    case 3: return EndPoints{Px, Px + Wx, Py - Wy / 2, Py + Wy / 2};
    case 4: return EndPoints{Px - Wx, Px, Py - Wy / 2, Py + Wy / 2};
    case 5: return EndPoints{Px - Wx, Px, Py - Wy, Py};
    case 6:
        if (theCase == KeijoCase::A) return EndPoints{Px - Wx, Px, Py + Wy, Py};
        return EndPoints{Px - Wx, Px, Py, Py + Wy};
    case 7: return EndPoints{Px, Px + Wx, Py, Py + Wy};
    case 8:
        if (theCase == KeijoCase::A) return EndPoints{Px, Px + Wx, Py, Py - Wy};
        return EndPoints{Px, Px + Wx, Py - Wy, Py};
    default: return std::nullopt;
    }
}

// The sign of the dot product of the two directions tells whether the new line runs against the
// stored one. Zero, from a right angle or a line of no length, leaves the new order as it is.
EndPoints asStored(const EndPoints& fresh, const EndPoints& stored) {
    const double direction = (fresh[1] - fresh[0]) * (stored[1] - stored[0]) +
                            (fresh[3] - fresh[2]) * (stored[3] - stored[2]);
    return direction < 0 ? EndPoints{fresh[1], fresh[0], fresh[3], fresh[2]} : fresh;
}

double jituNagasa(const EndPoints& e) {
    const double dx = e[1] - e[0], dy = e[3] - e[2];
    // Cuts to one decimal instead of rounding: 123.456 becomes 123.4. The added 0.01 keeps a root
    // that falls just short, such as 909.9999, from showing as 909.9.
    return hasu::Fix((std::sqrt(dx * dx + dy * dy) + 0.01) * 10) / 10;
}

MenzaiTeigen menzaiTeigen(const std::string& hText, double H, double Q, double K) {
    MenzaiTeigen m;
    // An empty height means no reduction is computed and the defaults stand; a typed "0" does go
    // through menTakaKojo.
    if (hText.empty()) return m;
    const MenTakaKojo k = menTakaKojo(Val(hText), H, Q, K);
    m.dQ = k.tairyoku;
    m.dK = k.gosei;
    return m;
}

// The entry reads "name;strength;stiffness" per metre of spacing L. An empty entry gives blank
// texts, while one without a semicolon gives nullopt, so callers can tell clearing from a text
// that is no list entry.
std::optional<DampaText> dampaNyuryoku(const std::string& entry, double L, bool seimitu, const std::string& stiffness) {
    if (entry.empty()) return DampaText{};
    const auto p = entry.find(';');
    if (p == std::string::npos) return std::nullopt;
    DampaText d;
    d.name = entry.substr(0, p);
    const std::string rest = entry.substr(p + 1);
    const auto q = rest.find(';');
    const double s = Val(rest.substr(0, q));
    // Cut, not rounded, to two decimals: 3.45 times 0.91 is 3.1395 and shows as "3.13".
    d.strength = Format(hasu::Fix(s * L * 100) / 100, "0.00");
    d.stiffness = stiffness;
    // The entry's own stiffness replaces the one handed in only under seimitu and when a third
    // part is present; 705 times 0.91 is cut to "641".
    if (seimitu && q != std::string::npos && !rest.substr(q + 1).empty()) d.stiffness = CStr(hasu::Fix(Val(rest.substr(q + 1)) * L));
    return d;
}

// The code is what stands before the first space. "6W" to "14W" become "51" to "59" by their place
// in the table, so its order must not change; other codes pass through as they are.
std::string yosoCodeText(const std::string& box) {
    if (box.empty()) return "-1";
    const std::string code = box.substr(0, box.find(' '));
    static const char* const kW[9] = {"6W", "7W", "8W", "9W", "10W", "11W", "12W", "13W", "14W"};
    for (int i = 0; i < 9; ++i)
        if (code == kW[i]) return std::to_string(51 + i);
    return code;
}

namespace {

// Numbers 1 to 10 give colours 10 to 19, 11 to 20 give 50 to 59, and higher ones share 20.
int kabeIro(int n) {
    if (n <= 10) return 9 + n;
    if (n <= 20) return 39 + n;
    return 20;
}

}  // namespace

// Puts elements marked with the selection colour 5 back to the colour of their kind, which is
// worked out afresh because the mark has overwritten it. Rows with another colour stay untouched,
// except in mode 4.
void ZokuseiIroModosi(Project& p, int mode, int tool, int TairyokuKabeSenHoko) {
    if (tool == 35 || (mode == 2 && tool == 6)) return;
    const int n = zumenGyoSu(p);
    CellTable& z = p.ZumenData;
    auto iro = [&](int r, int c) { z(col::ZumenIro, r) = Cell::integer(int16_t(c)); };
    auto je = [&](auto f) {
        for (int r = 1; r <= n; ++r) f(r, z.toInt(col::ZumenSyubetu, r), z.toInt(col::ZumenIro, r) == 5);
    };
    auto kabe = [&] {
        je([&](int r, int k, bool five) {
            if (!five) return;
            if (k == kind::TairyokuKabe) iro(r, kabeIro(z.toInt(col::ZumenNo, r)));
            else if (k == kind::Hojosen) iro(r, 6);
            else if (k == kind::SeisinKabe) iro(r, 46);
        });
    };
    switch (mode) {
    case 1: kabe(); break;
    case 4:
        // Beams are reset whatever their colour, and their KabeBairitu is zeroed with it.
        je([&](int r, int k, bool) {
            if (k != kind::Hari) return;
            iro(r, 31);
            z(col::KabeBairitu, r) = Cell::integer(0);
        });
        break;
    case 8:
        if (p.TairyokuKabeSenSu < 1) break;
        je([&](int r, int k, bool five) {
            if (five && k == kind::TairyokuKabeSen) iro(r, TairyokuKabeSenHoko == 2 ? 45 : 44);
        });
        break;
    case 9:
        je([&](int r, int k, bool five) {
            // The colour comes from the row's KabeBairitu, so that value must be right before this
            // runs.
            if (five && k == kind::JunKabe) iro(r, 35 + z.toInt(col::KabeBairitu, r));
        });
        break;
    case 11:
        // A picked brace keeps no selection colour, also in a project without regions: the colour
        // would be saved.
        je([&](int r, int k, bool five) {
            if (!five) return;
            if (k == kind::YukaGousei) iro(r, 28);
            else if (k == kind::HiutiHari) iro(r, 25);
        });
        break;
    default:
        je([&](int r, int k, bool five) {
            if (five && k == kind::Tantyu) iro(r, 26);
        });
        kabe();
        break;
    }
}

// Coordinates closer than G count as equal, both for joining the column and for running along an
// axis. Each direction yields at most one message.
std::vector<std::string> tantyuHokoMessages(const Project& p, int r, double G) {
    std::vector<std::string> out;
    if (p.KohoNO != koho::Dento) return out;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    const int s = z.toInt(col::ZumenKai, r);
    const double Px = z.num(col::ZumenX1, r), Py = z.num(col::ZumenY1, r);
    auto atP = [&](double x, double y) { return std::fabs(x - Px) < G && std::fabs(y - Py) < G; };
    auto endAtP = [&](int q) {
        return atP(z.num(col::ZumenX1, q), z.num(col::ZumenY1, q)) || atP(z.num(col::ZumenX2, q), z.num(col::ZumenY2, q));
    };
    auto runs = [&](int q, bool x) {
        return x ? std::fabs(z.num(col::ZumenY1, q) - z.num(col::ZumenY2, q)) < G
                 : std::fabs(z.num(col::ZumenX1, q) - z.num(col::ZumenX2, q)) < G;
    };
    enum { NoWall, WallJoins, NoMark };
    // An unopened bearing wall on the same floor that ends at the column wins over everything
    // else. Failing that, a hanging wall joined to it settles the matter; the mark is reported
    // missing only if the floor has hanging walls and none joins in this direction.
    auto direction = [&](bool x) {
        for (int q = 1; q <= n; ++q)
            if (z.toInt(col::ZumenSyubetu, q) == kind::TairyokuKabe && z.toInt(col::ZumenKai, q) == s &&
                z.num(col::KabeKaiko, q) == 0 && runs(q, x) && endAtP(q))
                return WallJoins;
        bool tare = false;
        for (int q = 1; q <= n; ++q) {
            const int k = z.toInt(col::ZumenSyubetu, q);
            if ((k != kind::TareKabe && k != kind::TareKosiKabe) || z.toInt(col::ZumenKai, q) != s) continue;
            if (runs(q, x) && endAtP(q)) return NoWall;
            tare = true;
        }
        return tare ? NoMark : NoWall;
    };
    // A direction is checked only where the column carries a positive value for it.
    const int x = z.num(col::KabeKijunGosei, r) > 0 ? direction(true) : NoWall;
    const int y = z.num(22, r) > 0 ? direction(false) : NoWall;
    // Keeps the index into the three floor names in range.
    if (s < 1 || s > 3) return out;
    static const char* const kKai[3] = {"１階", "２階", "３階"};
    auto message = [&](bool isX, const char* line2) {
        out.push_back(std::string(kKai[s - 1]) + (isX ? "Ｘ方向" : "Ｙ方向") + "\r\n" + line2 + "\r\n変更が必要です。");
    };
    const char* theWall = "独立柱耐力を算定する方向に、耐力壁が接続しています。";
    const char* noMark = "独立柱耐力を算定する方向に、垂れ壁等の標記が有りません。";
    if (x == WallJoins) message(true, theWall);
    if (y == WallJoins) message(false, theWall);
    if (x == NoMark) message(true, noMark);
    if (y == NoMark) message(false, noMark);
    return out;
}

namespace {
constexpr std::size_t kSitumeiMax = 1 << 20;
const char* const kBroken =
    "「室名一覧.DAT」のファイルが、壊れている可能性があります。\r\n\r\n一旦フォルダから削除し、新しい「室名一覧.DAT」を、入れて下さい。";
}  // namespace

// A missing list gives nullopt silently, an unreadable one gives nullopt with the message and
// broken set; broken is what separates the two. Both pointers may be null.
std::optional<std::vector<std::string>> readSitumei(const ProgramFolders& folders, Messages* msg, bool* broken) {
    if (broken) *broken = false;
    const std::filesystem::path path = folders.find(kSitumeiListFileMei);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    const fileio::ReadResult r = fileio::readFile(path, kSitumeiMax);
    if (!r.ok()) {
        if (msg) msg->error(kBroken, "読込不能");
        if (broken) *broken = true;
        return std::nullopt;
    }
    return inputItems(r.bytes);
}

bool writeSitumei(const ProgramFolders& folders, const std::vector<std::string>& names, Messages& msg) {
    std::string bytes;
    for (const std::string& n : names) bytes += cp932::fromUtf8(n) + "\r\n";
    // The error code is not looked at: if the folder could not be made, the save below fails and
    // reports it.
    std::error_code ec;
    std::filesystem::create_directories(folders.user, ec);
    if (!fileio::saveFile(folders.user / kSitumeiListFileMei, bytes, nullptr, fileio::LinkRule::Replace)) {
        msg.error(kBroken, "読込不能");
        return false;
    }
    return true;
}

}  // namespace kenmora::zokusei::detail
