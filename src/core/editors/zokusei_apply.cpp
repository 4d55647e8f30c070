// The attribute editor's apply (設　　定 / 入　　力), close, 計算, closing step, the
// independent-column check and the room-name list buttons.
#include <algorithm>
#include <cmath>

#include "base/messages.h"
#include "base/hasu.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "board/fukusu_gyo.h"
#include "editors/zokusei_detail.h"
#include "editors/zokusei_session.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "model/yuka_henko.h"
#include "model/zahyo_gendo.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace vb;
using namespace zokusei::detail;

namespace {

// One decimal place is also the precision of the rotated corners, because keisan reads them back
// from the label texts this makes: 866.025 is kept as 866.0.
std::string f1(double v) { return Format(v, "0.0"); }

const char* const kLength = "長さが、０以下なので、処理できません。";
const char* const kSize = "大きさが、０以下なので、処理できません。";
const char* const kYukaNull = "床の大きさが　０　なので、入力できません。\r\n\r\n確認してください。";

// The ends an edit would give (X1, X2, Y1, Y2), within the plan's bound; else told and nothing
// written. Only an end the edit moves is judged, so an element keeps every end it already has.
bool imaZahyoNai(Messages& msg, const std::array<double, 4>& fresh, const std::array<double, 4>& old) {
    // Places 0 and 1 are X ends, 2 and 3 are Y ends. A new value is compared with both old ends of
    // its axis, so ends that merely change places are not judged: old X 0 and 3640 against new X
    // 3640 and 0 passes without a bound check.
    for (std::size_t i = 0; i < 4; ++i) {
        const double v = fresh[i];
        const std::size_t axis = i < 2 ? 0 : 2;
        if (v == old[axis] || v == old[axis + 1]) continue;
        if (!zahyoNai(v)) {
            // The point of the end beyond: its other coordinate as the edit gives it.
            const double other = fresh[i < 2 ? 2 + i : i - 2];
            // The message needs a point, so the failing coordinate is paired with the one of the
            // same end: X2 (place 1) with Y2 (place 3), Y1 (place 2) with X1 (place 0).
            zahyoGendoKyohi(msg, i < 2 ? GendoGaiTen{v, other} : GendoGaiTen{other, v});
            return false;
        }
    }
    return true;
}

Cell number(double v) { return Cell::dbl(v); }
// The cell holds 16 bits, so a larger number is held at the limit instead of wrapping round: 40000
// is stored as 32767.
Cell whole(int v) { return Cell::integer(int16_t(std::clamp(v, -32768, 32767))); }

}  // namespace

// Sends the window's values to the one handler that fits the input mode, the tool and whether a
// row is picked. The handlers' true or false is not used here: a refusal has already been told to
// the user by the handler. The change flag is raised before the handler runs, so it stands after a
// refusal too.
void ZokuseiSession::apply() {
    Project& p = project();
    p.HenkoAri = true;
    es_.HasiraZokuseiHenko = false;
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo;
    const int r = gyo();
    // 設定 on a floor or an attic area (its size, room name, attribute or height) changes the
    // floors: the required strength takes the plan's areas again.
    const YukaKioku mae(p);
    // The order of these tests matters. Tool 70 with a picked row must be caught before the
    // general wall edit, whose condition it also meets, and tool 35 is kept out of that edit so
    // that numeric wall entry reaches suutiKabe whether or not a row is picked.
    if (r && mode == 1 && tool == 70) ikkatuHensyu();
    else if (r && mode == 1 && tool != 35) kabeHensyu();
    else if (mode == 1 && tool == 35) suutiKabe();
    else if (mode == 6) koya();
    else if (mode == 3) tantyu();
    else if (mode == 4) hari();
    else if (mode == 2 && tool == 6) torisin();
    else if (mode == 11) gousei();
    else if (mode == 0) yuka();
    // Needs the floors as they were before the handler, so mae is taken ahead of the branches and
    // this call comes after them. Handlers that end in closing() have already closed the window by
    // now.
    yukaHenkoUtiwakeKaijo(p, mae);
}

namespace {

// The specification's values a wall takes (no face-height reduction).
struct Siyo {
    // siyoOf fills these by position, so the order here and in its return must stay the same.
    double bairitu, sujikai, tairyoku, gosei;
};
Siyo siyoOf(const Project& p, int s) {
    const CellTable& k = p.KabeSiyoData;
    // The specification number counts from 0 and the table is read for 0..39. Outside that range
    // the wall gets zeros rather than a read beyond the table.
    if (s < 0 || s >= 40) return {0, 0, 0, 0};
    return {k.num(siyo::SiyoKabeBairitu, s), k.num(siyo::SiyoNchiSujikaiNO, s), k.num(siyo::SiyoKijunTairyoku, s),
            k.num(siyo::SiyoKijunGosei, s)};
}

}  // namespace

// 設定 writing the ends of the line in row r from the typed lengths, in every mode that does so
// (wall input, beam input, an auxiliary line in floor input). A wall runs the way it stores; any
// other line runs the way its ends give (a wall-mounted damper's column 12 holds its wall's
// direction, not that of its own line to the origin). A length of 0 or less along an axis is
// refused, and a line that is no wall never becomes a point: it would stay on the board as one
// that no pick finds again (a wall that short goes with its word at the next tidy).
// SinZahyo holds the new ends when it returns true.
bool ZokuseiSession::lineEnds(int r) {
    const CellTable& z = project().ZumenData;
    const int k = z.toInt(col::ZumenSyubetu, r);
    int hoko = k == kind::TairyokuKabe ? z.toInt(col::KabeHoko, r) : 0;
    // A stored direction other than 1 or 2 is settled from the row's present ends: equal Y gives
    // 1, equal X gives 2. A slanted line keeps what it had (0, or a wall's 3 or 4), and the length
    // test below then passes it by, as it has no single axis to judge.
    if (hoko != 1 && hoko != 2) {
        const bool alongX = z.num(col::ZumenY1, r) == z.num(col::ZumenY2, r);
        hoko = alongX ? 1 : z.num(col::ZumenX1, r) == z.num(col::ZumenX2, r) ? 2 : hoko;
    }
    // The length judged is the typed length plus its correction box, so 910 with a correction of
    // -910 is refused although the length box itself is positive.
    if ((hoko == 1 && val("Text1(0)") + val("Text1(12)") <= 0) || (hoko == 2 && val("Text1(1)") + val("Text1(13)") <= 0)) {
        msg_.warn(kLength, "注意");
        return false;
    }
    // Fills SinZahyo from the window's boxes. The point test and the bound check below both read
    // it, so they have to follow.
    ZokuseiKeijoKeisan();
    // A line whose real length the window shows as 0.0 is a point to the user: it vanishes from
    // the board and its readouts, so it is refused as one whose ends meet.
    if (k != kind::TairyokuKabe && jituNagasa(SinZahyo) == 0) {
        msg_.warn(kLength, "注意");
        return false;
    }
    return imaZahyoNai(msg_, SinZahyo, ends());
}

// The ends of row r (X1, X2, Y1, Y2).
std::array<double, 4> ZokuseiSession::rowEnds(int r) {
    // The array runs X1, X2, Y1, Y2 while the row's columns run X1, Y1, X2, Y2. The same array
    // order is used by SinZahyo, ends() and setEnds(), so places 1 and 2 swap meaning whenever one
    // is copied to the other.
    const CellTable& z = project().ZumenData;
    return {z.num(col::ZumenX1, r), z.num(col::ZumenX2, r), z.num(col::ZumenY1, r), z.num(col::ZumenY2, r)};
}

// The new ends SinZahyo holds written to line r in the order the row stores its ends, and left as
// the working ends in the order the pick gave them. The pick hands a horizontal or vertical line
// over left or lower end first, and the rules give a falling line upper-left end first, so the
// rules' order is not always the row's: a wall-mounted damper keeps its place first (the
// calculation reads it there) and a wall the side its ends give its brace.
void ZokuseiSession::writeEnds(int r) {
    CellTable& z = project().ZumenData;
    // The row's old ends decide which new end goes first, so they are read before the four writes
    // below replace them. The last line does the same against the old working ends, whose order
    // can differ.
    const auto e = asStored(SinZahyo, rowEnds(r));
    z(col::ZumenX1, r) = number(e[0]);
    z(col::ZumenY1, r) = number(e[2]);
    z(col::ZumenX2, r) = number(e[1]);
    z(col::ZumenY2, r) = number(e[3]);
    setEnds(asStored(SinZahyo, ends()));
}

// Edits one picked line in wall input: refuse parts of larger elements, settle and write the ends,
// then, for a wall, derive direction, brace, strength and rigidity from the chosen specification
// and the window's options. Both refusals come before the first write to the row, so a refused
// edit leaves it as it was.
void ZokuseiSession::kabeHensyu() {
    Project& p = project();
    CellTable& z = p.ZumenData;
    const int r = gyo();
    // Any line wall input picks that is an element by itself moves its ends; only a wall takes the
    // window's attributes. A row that is one edge of an element of several rows (a triangle
    // floor's edge, a floor outline line) is never moved alone: the element stays whole, and the
    // window says why and how that element is changed as a whole.
    const int k = z.toInt(col::ZumenSyubetu, r);
    if (fukusuGyoKyohi(msg_, k, es_.env().settei.DFGaisyuChk)) return;
    if (!lineEnds(r)) return;
    const double X1 = SinZahyo[0], X2 = SinZahyo[1], Y1 = SinZahyo[2], Y2 = SinZahyo[3];
    writeEnds(r);
    if (k == kind::TairyokuKabe) {
        SeisinKabeTuizui(p, r);  // its dampers go with the wall's new ends
        const int s = SiteiKabeSiyo;
        const Siyo sy = siyoOf(p, s);
        // 1 is horizontal, 2 vertical, 3 slanted with the X span at least as long as the Y span, 4
        // slanted and steeper. Spans of 3640 by 1820 give 3, 910 by 1820 give 4, and an exact 45
        // degrees gives 3.
        z(col::KabeHoko, r) = whole(Y1 == Y2 ? 1 : X1 == X2 ? 2 : std::fabs(X2 - X1) >= std::fabs(Y2 - Y1) ? 3 : 4);
        z(col::ZumenNo, r) = whole(s + 1);
        z(col::KabeSetugoSiyo, r) = whole(es_.suuti.NyuryokuSetugoSiyo);
        z(col::KabeBairitu, r) = number(sy.bairitu);
        // The specification gives the brace's kind, the row its side. Kinds 1, 4 and 7 have 2, 5
        // and 8 as their other side, so a row that was on the second side stays there: old 5 with
        // a new specification of 7 becomes 8, while old 3 with 1 stays 1.
        int sj = FixInt<int>(sy.sujikai);
        const int old = z.toInt(col::SujikaiHoko, r);
        if ((old == 2 || old == 5 || old == 8) && (sj == 1 || sj == 4 || sj == 7)) ++sj;
        z(col::SujikaiHoko, r) = number(sj);
        for (int i = 0; i < 3; ++i)
            if (chosen(controlName("Option11", 4 + i))) z(col::KabeRekka, r) = whole(i + 1);
        // The first option clears both opening columns. Otherwise options 1..3 go into KabeKaiko
        // as 1..3 and options 4..5 into KabeKaikoSyurui as 1..2; a column with no chosen option
        // keeps its old value.
        if (chosen("Option12(0)")) {
            z(col::KabeKaiko, r) = whole(0);
            z(col::KabeKaikoSyurui, r) = whole(0);
        } else {
            for (int i = 1; i <= 3; ++i)
                if (chosen(controlName("Option12", i))) z(col::KabeKaiko, r) = whole(i);
            for (int i = 4; i <= 5; ++i)
                if (chosen(controlName("Option12", i))) z(col::KabeKaikoSyurui, r) = whole(i - 3);
        }
        // The foundation choice counts on floor 1 alone; a wall on another floor is written as 1
        // whatever the options show.
        if (p.display.HyojiKai != 1 || chosen("Option11(7)")) z(col::KabeKisoSiyo, r) = whole(1);
        else if (chosen("Option11(8)")) z(col::KabeKisoSiyo, r) = whole(2);
        else if (chosen("Option11(9)")) z(col::KabeKisoSiyo, r) = whole(3);
        z(col::KabeRekkaKaisyu, r) = whole(t["Check4(2)"].value ? 1 : 0);
        z(col::KabeSetugoKaisyu, r) = whole(t["Check4(0)"].value ? 1 : 0);
        z(col::KabeKisoKaisyu, r) = whole(t["Check4(1)"].value ? 1 : 0);
        // An empty box or a height below 1 becomes 3, in the box as well as in the row. This has
        // to be settled before the face reductions below, which take H as the wall's full height.
        double H = val("Text1(15)");
        if (H < 1) {
            H = 3;
            text("Text1(15)", "3.000");
        }
        z(col::KabeTaka, r) = number(H);
        const std::string& ht = t["Text1(16)"].text;
        const std::string& hi = t["Text1(17)"].text;
        z(col::KabeSotoYosoTaka, r) = number(ht.empty() ? 0 : Val(ht));
        z(col::KabeUtiYosoTaka, r) = number(hi.empty() ? 0 : Val(hi));
        const CellTable& k = p.KabeSiyoData;
        const bool valid = s >= 0 && s < 40;
        // The outer and inner faces each give a reduction of strength (dQ) and rigidity (dK) from
        // the typed face height against H. Without a valid specification both reductions stay at
        // their defaults.
        const MenzaiTeigen a = valid ? menzaiTeigen(ht, H, k.num(siyo::SiyoGaihekiTairyoku, s), k.num(siyo::SiyoGaihekiGosei, s))
                                       : MenzaiTeigen{};
        const MenzaiTeigen b = valid ? menzaiTeigen(hi, H, k.num(siyo::SiyoNaihekiTairyoku, s), k.num(siyo::SiyoNaihekiGosei, s))
                                       : MenzaiTeigen{};
        // Both faces' reductions come off the specification's full value before Kagen is applied
        // to the result: 5.2 with reductions of 0.3 and 0.4 hands it 4.5. Applying it to the parts
        // one by one could give another result.
        z(col::KabeKijunTairyoku, r) = number(hasu::Kagen(sy.tairyoku - a.dQ - b.dQ));
        z(col::KabeKijunGosei, r) = number(hasu::Kagen(sy.gosei - a.dK - b.dK));
        if (t["Picture2(14)"].enabled) {
            const int column[3] = {col::KabeSotoYoso, col::KabeJikugumiYoso, col::KabeUtiYoso};
            for (int i = 0; i < 3; ++i) {
                const std::string code = yosoCodeText(t[controlName("Combo1", 4 + i)].text);
                // A code is stored as a number only if the number prints back as the same text.
                // "12" becomes the number 12, but "012" or an empty code stays text, so no leading
                // zero or blank is lost.
                const double v = Val(code);
                z(column[i], r) = CStr(v) == code ? number(v) : Cell::str(code);
            }
        }
        // The damper is tied to its wall by the wall's number, not by row position. The search
        // stops at the first match, so one damper row takes the name and values shown in the
        // window.
        const double bango = z.num(col::KabeBango, r);
        for (int q = 1; q <= zumenGyoSu(p); ++q) {
            if (z.toInt(col::ZumenSyubetu, q) != kind::SeisinKabe || z.num(col::SeisinKabeBango, q) != bango) continue;
            z(col::ZumenMei, q) = Cell::str(t["Text1(5)"].text);
            z(col::KabeKijunTairyoku, q) = number(val("Text1(6)"));
            if (p.SindanHohoNO == sindan::Seimitu) z(col::KabeKijunGosei, q) = number(val("Text1(7)"));
            break;
        }
    }
    // Turns the brace to its other side, after the side was settled above, so it acts on the final
    // value. 1 and 2, 4 and 5, 7 and 8 change places; other kinds have no second side here and
    // stay.
    if (chosen("Option3(1)")) {
        const int sj = z.toInt(col::SujikaiHoko, r);
        const int fresh = sj == 1 ? 2 : sj == 2 ? 1 : sj == 4 ? 5 : sj == 5 ? 4 : sj == 7 ? 8 : sj == 8 ? 7 : sj;
        if (fresh != sj) z(col::SujikaiHoko, r) = number(fresh);
    }
    // Puts the option back to "no turn"; left on, the next apply would turn the brace back again.
    pick("Option3(0)");
    es_.KabeZokuseiHenko = true;
    vis("Frame3", true);
    vis("Frame4", true);
}

// Writes the window's attributes to the walls whose colour column holds 5, without touching their
// ends. Each Check5 box decides whether its group of columns is written, so an unticked group
// keeps what each wall already had. The window closes at the end.
void ZokuseiSession::ikkatuHensyu() {
    Project& p = project();
    CellTable& z = p.ZumenData;
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    const int s = SiteiKabeSiyo;
    const Siyo sy = siyoOf(p, s);
    auto an = [&](int i) { return t[controlName("Check5", i)].value == 1; };
    for (int r = 1; r <= zumenGyoSu(p); ++r) {
        if (z.toInt(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.toInt(col::ZumenIro, r) != 5) continue;
        // Strength, rigidity and brace are taken exactly as the specification holds them. Unlike
        // the single-wall edit, this neither carries over the old brace side nor takes off a
        // reduction for face heights.
        if (an(0)) {
            z(col::ZumenNo, r) = whole(s + 1);
            z(col::KabeBairitu, r) = number(sy.bairitu);
            z(col::SujikaiHoko, r) = number(sy.sujikai);
            z(col::KabeKijunTairyoku, r) = number(sy.tairyoku);
            z(col::KabeKijunGosei, r) = number(sy.gosei);
        }
        if (an(3)) {
            if (chosen("Option12(0)")) {
                z(col::KabeKaiko, r) = whole(0);
                z(col::KabeKaikoSyurui, r) = whole(0);
            } else {
                for (int i = 1; i <= 3; ++i)
                    if (chosen(controlName("Option12", i))) z(col::KabeKaiko, r) = whole(i);
                for (int i = 4; i <= 5; ++i)
                    if (chosen(controlName("Option12", i))) z(col::KabeKaikoSyurui, r) = whole(i - 3);
            }
        }
        if (an(1)) {
            z(col::KabeSetugoSiyo, r) = whole(es_.suuti.NyuryokuSetugoSiyo);
            z(col::KabeSetugoKaisyu, r) = whole(t["Check4(0)"].value ? 1 : 0);
        }
        if (an(2)) {
            // On floor 1 the chosen foundation, options 7..9, is stored as 1..3. Walls on other
            // floors are set to foundation 1 with no repair, so a ticked box resets them.
            if (p.display.HyojiKai == 1) {
                for (int i = 0; i < 3; ++i)
                    if (chosen(controlName("Option11", 7 + i))) z(col::KabeKisoSiyo, r) = whole(i + 1);
                z(col::KabeKisoKaisyu, r) = whole(t["Check4(1)"].value ? 1 : 0);
            } else {
                z(col::KabeKisoSiyo, r) = whole(1);
                z(col::KabeKisoKaisyu, r) = whole(0);
            }
        }
        // Deterioration, wall height and face heights belong to the Seimitu method; under another
        // method these columns are left alone even if their boxes are ticked.
        if (!seimitu) continue;
        if (an(4)) {
            for (int i = 0; i < 3; ++i)
                if (chosen(controlName("Option11", 4 + i))) z(col::KabeRekka, r) = whole(i + 1);
            z(col::KabeRekkaKaisyu, r) = whole(t["Check4(2)"].value ? 1 : 0);
        }
        if (an(5)) {
            double H = val("Text1(15)");
            if (H < 1) {
                H = 3;
                text("Text1(15)", "3.000");
            }
            z(col::KabeTaka, r) = number(H);
        }
        if (an(6)) z(col::KabeSotoYosoTaka, r) = number(t["Text1(16)"].text.empty() ? 0 : val("Text1(16)"));
        if (an(7)) z(col::KabeUtiYosoTaka, r) = number(t["Text1(17)"].text.empty() ? 0 : val("Text1(17)"));
    }
    closing();
}

// Numeric wall entry writes no row. It checks the size, keeps the typed values in the session's
// slots, hands over the ends as working ends and closes with NyuryokuJotai at 1. A false return
// leaves the window open for correction.
bool ZokuseiSession::suutiKabe() {
    Project& p = project();
    const int dir = FixInt<int>(Val(slot(0)));
    if ((dir == 0 && val("Text1(0)") + val("Text1(12)") <= 0) || (dir == 1 && val("Text1(1)") + val("Text1(13)") <= 0)) {
        msg_.warn(kLength, "注意");
        return false;
    }
    slot(21) = t["Text1(12)"].text;
    slot(22) = t["Text1(13)"].text;
    ZokuseiKeijoKeisan();
    if (!imaZahyoNai(msg_, SinZahyo, ends())) return false;
    slot(3) = t["Text1(0)"].text;
    slot(4) = t["Text1(1)"].text;
    slot(25) = CStr(t["Check4(2)"].value);
    slot(23) = CStr(t["Check4(0)"].value);
    slot(24) = CStr(t["Check4(1)"].value);
    slot(26) = t["Text1(15)"].text;
    slot(27) = t["Text1(16)"].text;
    slot(28) = t["Text1(17)"].text;
    // A second test on the calculated ends along the chosen axis, since a typed length above 0 can
    // still come out with both ends equal.
    if ((SinZahyo[0] == SinZahyo[1] && chosen("Option9(0)")) || (SinZahyo[2] == SinZahyo[3] && chosen("Option9(1)"))) {
        msg_.info("壁の長さが　０　なので、入力できません。\r\n\r\n確認してください。", "情報");
        return false;
    }
    if (t["Check3"].value == 1) {
        keisan();
        // Label7 holds the rotated corners as x, y pairs, upper left first and upper right second.
        // The X ends are therefore labels 0 and 2 and the Y ends 1 and 3, and they are reordered
        // here to X1, X2, Y1, Y2. For a horizontal wall these two corners are its ends.
        setEnds({val("Label7(0)"), val("Label7(2)"), val("Label7(1)"), val("Label7(3)")});
    } else {
        setEnds(SinZahyo);
    }
    slot(20) = CStr(t["Check3"].value);
    const int s = SiteiKabeSiyo;
    // The specification number maps into two separate runs: 0..9 give 10..19, and from 10 on the
    // value jumps, so 9 gives 19 and 10 gives 50.
    es_.suuti.KabeIroNo = s < 10 ? s + 10 : s + 40;
    es_.st.NyuryokuJotai = 1;
    // Must be false before closing(), which reads it to tell a finished entry from a cancelled
    // one. If it were true, the session would be told that the window has closed and the entry
    // would not be kept waiting.
    SyuryoChk = false;
    closing();
    (void)p;
    return true;
}

// Handles the attic area in two ways after a shared size and bound check. With tool 35 the values
// are kept in the session and the window closes; otherwise the picked area's rows are rewritten at
// once and the window stays open.
bool ZokuseiSession::koya() {
    Project& p = project();
    EditorState& st = es_.st;
    const bool suuti = p.display.ToolNo == 35;
    if (val("Text1(0)") + val("Text1(12)") <= 0 || val("Text1(1)") + val("Text1(13)") <= 0) {
        msg_.warn(kSize, "注意");
        return false;
    }
    if (suuti) {
        slot(21) = t["Text1(12)"].text;
        slot(22) = t["Text1(13)"].text;
    }
    ZokuseiKeijoKeisan();
    if (!imaZahyoNai(msg_, SinZahyo, ends())) return false;
    const double X1 = SinZahyo[0], X2 = SinZahyo[1], Y1 = SinZahyo[2], Y2 = SinZahyo[3];
    // An edit keeps the attic at most 2100 mm high; numeric entry takes the height as typed.
    if (!suuti && val("Text2") > 2100) text("Text2", "2100");
    // The box is in millimetres and the stored height in metres, so 2100 becomes 2.1.
    const double height = FixNyuryoku(val("Text2")) / 1000;
    if (!suuti) {
        CellTable& z = p.ZumenData;
        int k = 0;
        for (int r = 1; r <= zumenGyoSu(p); ++r) {
            if (z.toInt(col::ZumenSyubetu, r) != kind::KoyaMonooki || z.toInt(col::ZumenNo, r) != st.SentakuSikakuNo ||
                z.toInt(col::ZumenKai, r) != p.display.HyojiKai)
                continue;
            // Rows with 0 in KabeBango are the rectangle's drawn edges and are met in the order
            // left, right, lower, upper; k counts them, and a row beyond the fourth is given the
            // upper edge. The area's other rows keep their ends and take just the height, which is
            // held in ZumenMei.
            if (z.num(col::KabeBango, r) == 0) edge(r, std::min(++k, 4));
            z(col::ZumenMei, r) = number(height);
        }
        setEnds(SinZahyo);
        st.KoyaTakaSentaku = CStr(height);
        return true;
    }
    if (X1 == X2 || Y1 == Y2) {
        msg_.info(kYukaNull, "情報");
        return false;
    }
    if (val("Text2") == 0) {
        msg_.info("物置高さが　０　なので、入力できません。\r\n\r\n確認してください。", "情報");
        return false;
    }
    // keisan leaves the rotated corners in SuutiYukaKado. The working ends set below stay those of
    // the unrotated rectangle, and slot 20 records whether the rotation is wanted.
    if (t["Check3"].value == 1) keisan();
    slot(20) = CStr(t["Check3"].value);
    slot(10) = t["Text1(0)"].text;
    slot(11) = t["Text1(1)"].text;
    setEnds(SinZahyo);
    es_.suuti.KoyaTakaSentaku = CStr(height);
    st.NyuryokuJotai = 1;
    SyuryoChk = false;
    closing();
    return true;
}

// The k-th drawn edge of a rectangle (1 left, 2 right, 3 lower, 4 upper) from SinZahyo.
void ZokuseiSession::edge(int r, int k) {
    // The local array follows the column order X1, Y1, X2, Y2, because the loop writes four
    // columns in succession from ZumenX1. SinZahyo is in another order and cannot be copied
    // straight across.
    CellTable& z = project().ZumenData;
    const double X1 = SinZahyo[0], X2 = SinZahyo[1], Y1 = SinZahyo[2], Y2 = SinZahyo[3];
    const std::array<double, 4> e = k == 1 ? std::array<double, 4>{X1, Y1, X1, Y2}
                                    : k == 2 ? std::array<double, 4>{X2, Y1, X2, Y2}
                                    : k == 3 ? std::array<double, 4>{X1, Y1, X2, Y1}
                                             : std::array<double, 4>{X1, Y2, X2, Y2};
    for (int i = 0; i < 4; ++i) z(col::ZumenX1 + i, r) = number(e[std::size_t(i)]);
}

// Moves an independent column to the typed position plus its offset (1000 with an offset of 50
// goes to 1050) and writes its dimensions and material. The position is checked as a line whose
// two ends meet, so an unmoved coordinate is not judged.
void ZokuseiSession::tantyu() {
    Project& p = project();
    CellTable& z = p.ZumenData;
    const int r = gyo();
    if (!r) return;
    const double x = val("Text1(2)") + val("Text1(9)"), y = val("Text1(3)") + val("Text1(10)");
    const double x0 = z.num(col::ZumenX1, r), y0 = z.num(col::ZumenY1, r);
    if (!imaZahyoNai(msg_, {x, x, y, y}, {x0, x0, y0, y0})) return;
    // A column whose row kept its second point on the first keeps it there.
    const bool point = z.num(col::ZumenX2, r) == z.num(col::ZumenX1, r) && z.num(col::ZumenY2, r) == z.num(col::ZumenY1, r);
    // Whether the second point lies on the first was settled above, before this write; afterwards
    // the old second point would no longer match and would be left behind.
    z(col::ZumenX1, r) = number(x);
    z(col::ZumenY1, r) = number(y);
    if (point) {
        z(col::ZumenX2, r) = number(x);
        z(col::ZumenY2, r) = number(y);
    }
    // A choice of 0 means nothing was chosen, and 3, 2 and 1 stand in for it in these three
    // columns.
    z(col::ZumenNo, r) = whole(TantyuSunpoSitei != 0 ? TantyuSunpoSitei : 3);
    z(col::KabeBairitu, r) = whole(TantyuZaiSitei != 0 ? TantyuZaiSitei : 2);
    z(col::KabeBango, r) = whole(es_.suuti.NyuryokuRekka != 0 ? es_.suuti.NyuryokuRekka : 1);
    // Columns named for walls carry other values in a column's row: KabeKijunGosei, for instance,
    // holds the chosen hanging-wall value for X here, not a rigidity. Code reading them has to
    // look at the row's kind first.
    z(col::KabeKijunGosei, r) = whole(TantyuTareXSitei);
    z(col::KabeSetugoSiyo, r) = whole(TantyuHabaXSitei);
    z(17, r) = whole(TantyuQwXSitei);
    z(22, r) = whole(TantyuTareYSitei);
    z(col::KabeKisoSiyo, r) = whole(TantyuHabaYSitei);
    z(col::KabeRekkaKaisyu, r) = whole(TantyuQwYSitei);
    es_.st.HensyuX1 = x;
    es_.st.HensyuY1 = y;
    text("Text1(9)", "0.0");
    text("Text1(10)", "0.0");
    // apply() lowered this flag at the start; it is raised here once the row is fully written, so
    // a refused position leaves it down. The check that follows reads the row with its new values.
    es_.HasiraZokuseiHenko = true;
    TantyuHokoChk();
}

void ZokuseiSession::hari() {
    Project& p = project();
    CellTable& z = p.ZumenData;
    const int r = gyo();
    if (!r || !lineEnds(r)) return;
    const double X1 = SinZahyo[0], X2 = SinZahyo[1], Y1 = SinZahyo[2], Y2 = SinZahyo[3];
    // A horizontal beam is stored left end first and a vertical one lower end first, whatever
    // order SinZahyo has: Y ends of 2730 and 910 are stored as 910 and 2730.
    if (Y1 == Y2) {
        z(col::ZumenX1, r) = number(std::min(X1, X2));
        z(col::ZumenX2, r) = number(std::max(X1, X2));
        z(col::ZumenY1, r) = number(Y1);
        z(col::ZumenY2, r) = number(Y2);
    } else if (X1 == X2) {
        z(col::ZumenY1, r) = number(std::min(Y1, Y2));
        z(col::ZumenY2, r) = number(std::max(Y1, Y2));
        z(col::ZumenX1, r) = number(X1);
        z(col::ZumenX2, r) = number(X2);
    }
    setEnds(SinZahyo);
}

void ZokuseiSession::torisin() {
    Project& p = project();
    const int r = p.display.SentakuTorisin;
    const std::string& name = t["Text1(11)"].text;
    // The axis comes from SentakuTorisin, counted from 1, not from the picked drawing row. An
    // empty name or a number outside the list leaves the old name standing.
    if (name.empty() || r < 1 || r > p.TorisinSu) return;
    p.TorisinData(18, r) = Cell::str(name);
}

// A stiffness region is spread over several rows with one number, so the choice made on the picked
// row is written to all rows of that number; otherwise its edges would disagree.
void ZokuseiSession::gousei() {
    Project& p = project();
    CellTable& z = p.ZumenData;
    const int r = gyo();
    if (!r || z.toInt(col::ZumenSyubetu, r) != kind::YukaGousei) return;
    // -1 means that no option is chosen, and that half of the region's columns is then left as it
    // is.
    int k = -1, j = -1;
    for (int i = 0; i < 22; ++i)
        if (chosen(controlName("Option7", i))) k = i;
    for (int i = 0; i < 10; ++i)
        if (chosen(controlName("Option6", i))) j = i;
    const double no = z.num(col::ZumenNo, r);
    for (int q = 1; q <= zumenGyoSu(p); ++q) {
        if (z.toInt(col::ZumenSyubetu, q) != kind::YukaGousei || z.num(col::ZumenNo, q) != no) continue;
        if (k >= 0) {
            z(col::ZumenSenHaba, q) = number(SiteiYukaBairitu);
            z(col::YukaGouseiSiyo, q) = whole(k + 1);
        }
        if (j >= 0) {
            z(col::YukaGouseiHiutiBairitu, q) = number(SiteiHiutiBairitu);
            // The ten brace options are stored as kinds 17..26, so the last option, 9, becomes 26,
            // which is none.
            z(col::YukaGouseiHiuti, q) = whole(j + 17);
        }
    }
}

// Checks the room name against the storey, then takes one of four ways: an auxiliary line gets new
// ends, numeric entry is kept for the board, a rectangle gets ends and attributes, and a triangle
// or an already entered numeric floor gets attributes alone.
bool ZokuseiSession::yuka() {
    Project& p = project();
    EditorState& st = es_.st;
    CellTable& z = p.ZumenData;
    const bool suuti = p.display.ToolNo == 35;
    const std::string name = t["Combo1(0)"].text;
    (suuti ? es_.suuti.HensyuHeyaMei : st.HensyuHeyaMei) = name;
    const int kai = p.display.HyojiKai;
    const bool balOh = name == "Bal" || name == "OH", fuki = name == "吹抜";
    // KaisuNO is one less than the number of storeys. Bal and OH are refused on the top floor and
    // 吹抜 on the ground floor; a one-storey house is both at once and refuses all three. Floor 2 of
    // three storeys takes them all.
    const char* kyohi = nullptr;
    if (p.KaisuNO == 0 && (balOh || fuki)) kyohi = "平家建の場合、該当の部屋名は、入力できません。";
    else if (p.KaisuNO == 1 && kai == 2 && balOh) kyohi = "２階建の２階では、該当の部屋名は、入力できません。";
    else if (p.KaisuNO == 1 && kai == 1 && fuki) kyohi = "２階建の１階では、該当の部屋名は、入力できません。";
    else if (p.KaisuNO == 2 && kai == 3 && balOh) kyohi = "３階建の３階では、該当の部屋名は、入力できません。";
    else if (p.KaisuNO == 2 && kai == 1 && fuki) kyohi = "３階建の１階では、該当の部屋名は、入力できません。";
    if (kyohi) {
        msg_.warn(kyohi, "注意");
        return false;
    }
    const int r = gyo();
    if (r && z.toInt(col::ZumenSyubetu, r) == kind::Hojosen) {
        if (!lineEnds(r)) return false;
        writeEnds(r);
        return true;
    }
    const bool triangle = st.SentakuSankakuNo != 0, numeric = st.SuutiYukaSentaku;
    // Triangles and numeric floors skip the size boxes because their edit below does not move
    // their ends.
    if (!triangle && !numeric) {
        if (val("Text1(0)") + val("Text1(12)") <= 0 || val("Text1(1)") + val("Text1(13)") <= 0) {
            msg_.warn(kSize, "注意");
            return false;
        }
        if (suuti) {
            slot(21) = t["Text1(12)"].text;
            slot(22) = t["Text1(13)"].text;
        }
        ZokuseiKeijoKeisan();
        if (!imaZahyoNai(msg_, SinZahyo, ends())) return false;
    }
    if (suuti) {
        if (SinZahyo[0] == SinZahyo[1] || SinZahyo[2] == SinZahyo[3]) {
            msg_.info(kYukaNull, "情報");
            return false;
        }
        if (t["Check3"].value == 1) keisan();
        slot(20) = CStr(t["Check3"].value);
        // Numeric entry has its own five options, Option10(3) to (7), kept as 0..4 in slot 16. An
        // edit of an existing floor reads Option10(0) to (2) instead.
        for (int i = 0; i < 5; ++i)
            if (chosen(controlName("Option10", 3 + i))) slot(16) = CStr(i);
        slot(7) = t["Text1(0)"].text;
        slot(8) = t["Text1(1)"].text;
        slot(9) = name;
        setEnds(SinZahyo);
        es_.suuti.HensyuHeyaMei = name;
        es_.suuti.HensyuHeyaMeiHihyoji = t["Check1"].value;
        st.NyuryokuJotai = 1;
        SyuryoChk = false;
        closing();
        return true;
    }
    int zokusei = 0;
    for (int i = 0; i < 3; ++i)
        if (chosen(controlName("Option10", i))) zokusei = i;
    st.HensyuYukaZokusei = zokusei;
    const int hihyoji = t["Check1"].value;
    // Floor rows reuse the wall columns: KabeKijunTairyoku holds the hidden-name flag and
    // KabeKijunGosei the floor attribute.
    auto attribute = [&](int q) {
        z(col::ZumenMei, q) = Cell::str(name);
        z(col::KabeKijunTairyoku, q) = whole(hihyoji);
        z(col::KabeKijunGosei, q) = whole(zokusei);
        st.HeyameiHihyoji = hihyoji;
    };
    const int n = zumenGyoSu(p);
    // KabeBango tells the two kinds of rectangle apart. Here rows with 0 are edges that move with
    // the size boxes; in the next branch rows with another value belong to a numerically entered
    // floor and take the attributes alone.
    if (st.SentakuSikakuNo >= 1 && !triangle && !numeric) {
        int k = 0;
        for (int q = 1; q <= n; ++q) {
            if (z.toInt(col::ZumenSyubetu, q) != kind::SikakuYuka || z.toInt(col::ZumenNo, q) != st.SentakuSikakuNo ||
                z.toInt(col::ZumenKai, q) != kai || z.num(col::KabeBango, q) != 0)
                continue;
            edge(q, std::min(++k, 4));
            attribute(q);
        }
        setEnds(SinZahyo);
    } else if (st.SentakuSikakuNo >= 1 && numeric) {
        for (int q = 1; q <= n; ++q)
            if (z.toInt(col::ZumenSyubetu, q) == kind::SikakuYuka && z.toInt(col::ZumenNo, q) == st.SentakuSikakuNo &&
                z.toInt(col::ZumenKai, q) == kai && z.num(col::KabeBango, q) != 0)
                attribute(q);
    } else if (st.SentakuSikakuNo == 0 && triangle) {
        for (int q = 1; q <= n; ++q)
            if (z.toInt(col::ZumenSyubetu, q) == kind::SankakuYuka && z.toInt(col::ZumenNo, q) == st.SentakuSankakuNo &&
                z.toInt(col::ZumenKai, q) == kai)
                attribute(q);
    }
    st.HensyuHeyaMei = name;
    return true;
}

// ---- 計算 ----

void ZokuseiSession::keisan() {
    // Shows the four corners before rotation in Label8 and after it in Label7, and keeps angle,
    // lengths and rotated corners in the session. The callers read those results, so they call
    // this before they store anything derived from them.
    ZokuseiKeijoKeisan();
    const double X1 = SinZahyo[0], X2 = SinZahyo[1], Y1 = SinZahyo[2], Y2 = SinZahyo[3];
    // Upper left, upper right, lower right, lower left. The label numbers and SuutiYukaKado follow
    // this order, and suutiKabe relies on the first two being the upper corners.
    const double corner[4][2] = {{X1, Y2}, {X2, Y2}, {X2, Y1}, {X1, Y1}};
    for (int c = 0; c < 4; ++c) {
        text(controlName("Label8", 2 * c), f1(corner[c][0]));
        text(controlName("Label8", 2 * c + 1), f1(corner[c][1]));
    }
    double angle = 0;
    const std::string w = t["Text6"].text;
    const double v = Val(w);
    // The angle must lie strictly between -90 and 90. Anything else, 90 itself included, is worked
    // out as 0 with the box marked, and the box is then rewritten with the angle really used.
    const bool valid = !w.empty() && v > -90 && v < 90;
    if (valid) angle = v;
    if (!valid) {
        boxColour("Text6", true);
        text("Label2(3)", "角度");
        t["Label2(3)"].fore = LabelColor::of(LabelColor::Role::ButtonText);
    }
    text("Text6", w.empty() ? "0" : CStr(angle));
    kioku_.KaitenKakudo = angle;
    const double radians = angle * 3.14159265 / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    // Turns each corner about the plan's origin, not about the rectangle's own centre, so the
    // figure also shifts. At 30 degrees the corner (1000, 0) goes to (866.0, 500.0).
    for (int i = 0; i < 4; ++i) {
        const double x = corner[i][0], y = corner[i][1];
        text(controlName("Label7", 2 * i), f1(c * x - s * y));
        text(controlName("Label7", 2 * i + 1), f1(s * x + c * y));
    }
    slot(17) = CStr(angle);
    slot(18) = t["Text1(0)"].text;
    slot(19) = t["Text1(1)"].text;
    for (int i = 0; i < 4; ++i) {
        es_.suuti.SuutiYukaKado[0][std::size_t(i)] = val(controlName("Label7", 2 * i));
        es_.suuti.SuutiYukaKado[1][std::size_t(i)] = val(controlName("Label7", 2 * i + 1));
    }
}

// ---- close ----

void ZokuseiSession::close() {
    // Cancelling sets the flag before closing(), so that tool 35 is ended instead of left waiting,
    // and clears the two length corrections so that they do not come back with the next entry.
    SyuryoChk = true;
    slot(21) = "0";
    slot(22) = "0";
    closing();
}

// The place used by closing() when the host cannot report where the window stands.
void ZokuseiSession::setPlace(int top, int left) {
    top_ = top;
    left_ = left;
}

void ZokuseiSession::closing() {
    if (closed_ || !open_) return;
    // Both flags change before anything is called, so a second call, such as one set off by the
    // host's own closing of the window, returns at once and the steps below run a single time.
    closed_ = true;
    open_ = false;
    Project& p = project();
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo;
    ZenkaiZahyo.reset();
    t["Timer1"].enabled = false;
    zokusei::detail::ZokuseiIroModosi(p, mode, tool, es_.st.TairyokuKabeSenHoko);
    if (Zokusei1HyojiChu) {
        Zokusei1HyojiChu = false;
        if (host_) host_->calculator(false);
    }
    int top = top_, left = left_;
    // The host's answer replaces the last known place if it has one; either way the place ends up
    // in kioku_ for the next opening.
    if (host_ && host_->windowPlace(top, left)) top_ = top, left_ = left;
    kioku_.ZokuseiTop = top_;
    kioku_.ZokuseiLeft = left_;
    // Free axis names: shown for the naming only, unless the user keeps them.
    const bool torisin = mode == 2 && tool == 6;
    if (torisin && es_.SagyoMoji2 == "False" &&
        !msg_.ask("このまま、任意軸名表示で、よろしいですか？\r\n\r\n"
                  "「表示２」「通芯表示」のどれかを、クリックすることにより、切替わります。",
                  "通芯表示", MsgAnswer::Yes)) {
        // Reached when the user declines to keep the free axis names: the display goes to
        // m_hyoji_torisin_kan and the other two settings are switched off, so one of the three is
        // on.
        p.display.m_hyoji_torisin_kan = true;
        p.display.m_hyoji_torisindeforut = false;
        p.display.m_hyoji_torisin_nini = false;
    }
    // A numeric entry that was accepted still has to be placed on the board. The session is
    // therefore not told that the window closed, and the input method is left as it is, until that
    // is over.
    const bool waiting = tool == 35 && !SyuryoChk;
    if (!waiting) {
        if (host_) host_->imeMode(2);
        es_.windowClosed("zokuseihensyu");
    }
    if (torisin) es_.Option2Click(21);
    // The reference mark is drawn by overlayFigures from this value; once it is emptied the host
    // is told, so that the mark goes from the board.
    if (KijunKigo) {
        KijunKigo.reset();
        if (host_) host_->markChanged();
    }
    if (host_) host_->closeWindow();
}

// ---- independent columns ----

void ZokuseiSession::TantyuHokoChk() {
    const int r = gyo();
    if (!r) return;
    for (const std::string& m : tantyuHokoMessages(project(), r, es_.env().settei.SakuzuGosa)) msg_.info(m, "情報");
}

std::vector<OverlayFigure> ZokuseiSession::overlayFigures() const {
    // No mark once the window is closed or while no reference point is set, so callers can ask at
    // any time.
    if (!open_ || !KijunKigo) return {};
    OverlayFigure f;
    f.kind = OverlayFigure::Kind::Circle;
    f.x1 = (*KijunKigo)[0];
    f.y1 = (*KijunKigo)[1];
    f.x2 = 50;
    f.rgb = 0x0000FF;
    f.width = 2;
    return {f};
}

// ---- room names ----

void ZokuseiSession::Command2Click(int i) {
    // Button 0 adds the name to the list, 2 puts "Bal" in the box, and any other number deletes
    // the name. The list is read afresh on each click, and a broken one stops here before it could
    // be overwritten.
    bool broken = false;
    const auto situmeiList = readSitumei(folders_, &msg_, &broken);
    SitumeiList.clear();
    if (situmeiList) SitumeiList.assign(situmeiList->begin(), situmeiList->begin() + std::min<std::ptrdiff_t>(101, std::ptrdiff_t(situmeiList->size())));
    if (broken) return;
    Control& box = t["Combo1(0)"];
    const std::string name = box.text;
    if (i == 2) {
        box.text = "Bal";
        return;
    }
    // Blank entries are left out, so they do not count towards the limit of 101 and disappear from
    // the file at the next write.
    std::vector<std::string> names;
    for (const std::string& s : SitumeiList)
        if (!s.empty()) names.push_back(s);
    if (i == 0) {
        // A name the list could not read back as one entry is refused before anything is asked.
        if (name.empty() || name.find(',') != std::string::npos || name.find('"') != std::string::npos) {
            msg_.info("空欄の室名、または「,」「\"」を含む室名は、「室名一覧」に登録できません。", "情報");
            return;
        }
        if (!msg_.ask("この室名を、「室名一覧」に追加登録します。\r\n\r\nよろしいですか？", "確認")) return;
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            msg_.info("既に登録済みです。", "情報");
            return;
        }
        if (names.size() >= 101) {
            msg_.info("既に可能登録件数が一杯で、追加できません。", "情報");
            return;
        }
        names.push_back(name);
        // The box takes the new list only after the write has succeeded, so it does not show a
        // name that was not saved. Deleting below keeps to the same order.
        if (!writeSitumei(folders_, names, msg_)) return;
        box.items = names;
        box.visibleItems = int(names.size());
        box.text = name;
        return;
    }
    // Without a list there is nothing to delete. Adding does not need this test: it starts from an
    // empty list and writes a first one.
    if (!situmeiList) return;
    if (!msg_.ask("この室名を、「室名一覧」から削除します。\r\n\r\nよろしいですか？", "確認")) return;
    if (std::find(SitumeiList.begin(), SitumeiList.end(), name) == SitumeiList.end()) {
        msg_.info("削除できるＤＡＴＡがありません。", "情報");
        return;
    }
    // Takes out each entry equal to the name, so a name listed twice is gone after one deletion.
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    if (!writeSitumei(folders_, names, msg_)) return;
    box.items = names;
    box.visibleItems = int(names.size());
}

}  // namespace kenmora
