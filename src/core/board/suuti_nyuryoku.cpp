/*
 * Places the shape prepared by the numeric entry at the entry point, as rows of the drawing table.
 * One branch writes a single wall row; the other builds a list of edges and writes one row for
 * each, all sharing a shape number. Coordinate limits are tested before a number or row is taken.
 * Overlap tests come once the rows are in place, so a rejected floor has to be taken out again.
 * The result is true only for a shape that stayed.
 */
#include "board/suuti_nyuryoku.h"

#include <algorithm>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/kyuchaku.h"
#include "board/nyuryoku.h"
#include "board/yuka_juhuku.h"
#include "model/seiri.h"
#include "model/zahyo_gendo.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace vb;

namespace {

void sakuzuFuno(Messages& msg, const std::string& text) {
    MessageRequest m;
    m.text = text;
    m.title = "作図不能";
    m.icon = MsgIcon::Warning;
    msg.show(m);
}

using Ten = std::array<double, 2>;

}  // namespace

bool KabeNyuryokuToroku(EditorEnv& e, const SuutiNyuryoku& s) {
    Project& p = e.p;
    EditorState& st = e.st;
    KyuchakuEnv k{p, e.settei, st, e.sig, e.KyuchakuMode};
    // Runs before the state and the point are read, because it is handed the same EditorState:
    // whatever it changes there counts for the placement.
    KyuchakuHosei(k);
    if (st.NyuryokuJotai != 2) return false;
    const int mode = p.display.NyuryokuMode, kai = p.display.HyojiKai;
    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    Messages& msg = e.sig.messages();
    auto suti = [&](int i) { return Val(s.SutiNyuryokuData[std::size_t(i)]); };
    if (mode == 1) {
        if (p.ZumenDataSu >= kZumenMax) {
            // Nothing is appended, but the redraw with its recalculation still follows.
            sakuzuFuno(msg, "ＤＡＴＡが、許容値に達しています。");
            e.sig.redraw();
            p.HenkoAri = true;
            return false;
        }
        // The two-click entry refuses a wall on a ground storey not of timber; so does this one.
        if (p.survey.Check3[1] != 0 && kai == 1) {
            sakuzuFuno(msg, "１階が非木造の場合、１階に壁は、入力できません。");
            return false;
        }
        // Undoes the two offsets of KabeIroNo to get the zero-based specification row: 10 gives 0,
        // 19 gives 9, 50 gives 10. Values from 20 to 39 come out negative and are refused. The
        // stored number is one higher, so 50 becomes specification 11.
        const int gyo = s.KabeIroNo < 20 ? s.KabeIroNo - 10 : s.KabeIroNo - 40;
        if (gyo < 0 || gyo >= kKabeSiyoRows) return false;
        const int no = gyo + 1;
        const Senbun sb = senbunJun(X + s.HensyuX1, Y + s.HensyuY1, X + s.HensyuX2, Y + s.HensyuY2);
        if (const auto gai = senGendoGai(sb.x1, sb.y1, sb.x2, sb.y2)) {
            zahyoGendoKyohi(msg, *gai);
            return false;
        }
        const int r = ++p.ZumenDataSu;
        CellTable& z = p.ZumenData;
        z.clearRow(r);
        const CellTable& t = p.KabeSiyoData;
        z(col::ZumenSyubetu, r) = Cell::integer(kind::TairyokuKabe);
        z(col::ZumenX1, r) = Cell::dbl(sb.x1);
        z(col::ZumenY1, r) = Cell::dbl(sb.y1);
        z(col::ZumenX2, r) = Cell::dbl(sb.x2);
        z(col::ZumenY2, r) = Cell::dbl(sb.y2);
        z(col::ZumenSenHaba, r) = Cell::integer(2);
        // Number 1 gets colour 10, number 11 gets 50, and from 21 on all share 20. For the first
        // twenty the colour equals KabeIroNo.
        z(col::ZumenIro, r) = Cell::integer(int16_t(no <= 10 ? 9 + no : no <= 20 ? 39 + no : 20));
        z(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        z(col::ZumenNo, r) = Cell::integer(int16_t(no));
        z(col::KabeBairitu, r) = Cell::dbl(siyoNum(t, siyo::SiyoKabeBairitu, gyo));
        z(col::KabeHoko, r) = Cell::integer(int16_t(sb.KabeHoko));
        z(col::SujikaiHoko, r) = Cell::dbl(siyoNum(t, siyo::SiyoNchiSujikaiNO, gyo));
        z(col::KabeKijunTairyoku, r) = Cell::dbl(siyoNum(t, siyo::SiyoKijunTairyoku, gyo));
        z(col::KabeKijunGosei, r) = Cell::dbl(siyoNum(t, siyo::SiyoKijunGosei, gyo));
        // With the sindan::Ippan method the value comes from the storey's setting, the clamp
        // keeping the index within 1 to 3; otherwise the dialog's choice is taken.
        z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(
            p.SindanHohoNO == sindan::Ippan ? p.SetugoSiyoKai[std::size_t(std::clamp(kai, 1, 3))] : s.NyuryokuSetugoSiyo));
        z(col::KabeRekka, r) = Cell::integer(int16_t(s.NyuryokuRekka));
        z(col::KabeKaiko, r) = Cell::integer(int16_t(s.NyuryokuKaiko));
        z(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(s.NyuryokuKaikoSyurui));
        z(col::KabeKisoSiyo, r) = Cell::integer(int16_t(s.NyuryokuKisoSiyo));
        z(col::KabeRekkaKaisyu, r) = Cell::dbl(suti(25));
        z(col::KabeSetugoKaisyu, r) = Cell::dbl(suti(23));
        z(col::KabeKisoKaisyu, r) = Cell::dbl(suti(24));
        z(col::KabeSiyo13, r) = Cell::dbl(siyoNum(t, siyo::SiyoSujikaiTeigenTairyoku, gyo));
        z(col::KabeSiyo15, r) = Cell::dbl(siyoNum(t, siyo::SiyoSujikaiTeigenGosei, gyo));
        z(col::KabeTaka, r) = Cell::dbl(suti(26));
        z(col::KabeSotoYosoTaka, r) = Cell::dbl(suti(27));
        z(col::KabeUtiYosoTaka, r) = Cell::dbl(suti(28));
        // The wall is already in the table when overlaps are settled, and the result becomes the
        // return value. Redraw and the changed flag follow in both cases.
        const bool kept = KabeJuhukuSeiri(p, msg);
        e.sig.redraw();
        p.HenkoAri = true;
        return kept;
    }
    if (mode != 0 && mode != 6) return false;
    const double k16 = suti(16);
    // A number outside 0 to 4 falls back to 0, the rectangle. Shapes 1 to 4 are triangles in floor
    // mode only; an attic stays a rectangle whatever the shape says.
    const int katati = k16 >= 0 && k16 <= 4 ? int(k16) : 0;
    const double kaiten = suti(17);
    const bool sankaku = mode == 0 && katati >= 1 && katati <= 4;
    const int k10 = mode == 6 ? kind::KoyaMonooki : kind::SikakuYuka;
    const int syu = sankaku ? kind::SankakuYuka : k10;
    // The edges in their order.
    std::vector<std::array<Ten, 2>> hen;
    const double X1 = X + s.HensyuX1, X2 = X + s.HensyuX2, Y1 = Y + s.HensyuY1, Y2 = Y + s.HensyuY2;
    std::array<Ten, 4> C;
    for (int i = 0; i < 4; ++i) C[std::size_t(i)] = {X + s.SuutiYukaKado[0][std::size_t(i)], Y + s.SuutiYukaKado[1][std::size_t(i)]};
    if (sankaku && kaiten == 0) {
        // These are the corners of the upright box, and each shape leaves one out: 1 drops c, 2
        // drops d, 3 drops a and 4 drops b. The edges run head to tail, so their start points are
        // the three corners, as the overlap test and the drawing expect.
        const Ten a{X1, Y1}, b{X1, Y2}, c{X2, Y1}, d{X2, Y2};
        switch (katati) {
        case 1: hen = {{b, d}, {d, a}, {a, b}}; break;
        case 2: hen = {{a, c}, {c, b}, {b, a}}; break;
        case 3: hen = {{b, d}, {d, c}, {c, b}}; break;
        default: hen = {{a, c}, {c, d}, {d, a}}; break;
        }
    } else if (sankaku) {
        static const int ix[4][3] = {{0, 1, 3}, {0, 2, 3}, {0, 1, 2}, {1, 2, 3}};
        const int* v = ix[katati - 1];
        hen = {{C[std::size_t(v[0])], C[std::size_t(v[1])]}, {C[std::size_t(v[1])], C[std::size_t(v[2])]},
               {C[std::size_t(v[2])], C[std::size_t(v[0])]}};
    } else if (kaiten == 0) {
        // Not a closed loop: the two edges of constant x come first, then the two of constant y.
        // Readers must take the box of all end points. The turned rectangle below is a loop, and
        // there the start points are the corners.
        hen = {{Ten{X1, Y1}, Ten{X1, Y2}}, {Ten{X2, Y1}, Ten{X2, Y2}}, {Ten{X1, Y1}, Ten{X2, Y1}}, {Ten{X1, Y2}, Ten{X2, Y2}}};
    } else {
        hen = {{C[0], C[1]}, {C[1], C[2]}, {C[2], C[3]}, {C[3], C[0]}};
    }
    // A shape placed with a corner beyond the plan's bound: refused, the shape still waits at the
    // pointer.
    for (const auto& h : hen)
        if (const auto gai = senGendoGai(hasu::Fix01(h[0][0]), hasu::Fix01(h[0][1]), hasu::Fix01(h[1][0]), hasu::Fix01(h[1][1]))) {
            zahyoGendoKyohi(msg, *gai);
            return false;
        }
    // The number is taken only now, after the bound test. Attic rectangles share the counter of
    // rectangular floors, which is why their drawing also runs up to SikakuYukaSu.
    const int no = sankaku ? ++p.SankakuYukaSu : ++p.SikakuYukaSu;
    // Clears each row of this shape by kind, number and storey, so a shape cut short by a full
    // table leaves no loose edges. The row count is taken beforehand, so ZumenDataSeiri waits
    // until the loop is done.
    auto torinozoku = [&]() {
        const int n = zumenGyoSu(p);
        for (int r = 1; r <= n; ++r)
            if (p.ZumenData.toInt(col::ZumenSyubetu, r) == syu && p.ZumenData.toInt(col::ZumenNo, r) == no &&
                p.ZumenData.toInt(col::ZumenKai, r) == kai)
                p.ZumenData.clearRow(r);
        ZumenDataSeiri(p, e.settei, msg);
    };
    bool kept = true;
    for (const auto& h : hen) {
        if (p.ZumenDataSu >= kZumenMax) {
            sakuzuFuno(msg, "ＤＡＴＡが、許容値に達しています。");
            kept = false;
            break;
        }
        const int r = ++p.ZumenDataSu;
        CellTable& z = p.ZumenData;
        z.clearRow(r);
        z(col::ZumenSyubetu, r) = Cell::integer(int16_t(syu));
        z(col::ZumenX1, r) = Cell::dbl(hasu::Fix01(h[0][0]));
        z(col::ZumenY1, r) = Cell::dbl(hasu::Fix01(h[0][1]));
        z(col::ZumenX2, r) = Cell::dbl(hasu::Fix01(h[1][0]));
        z(col::ZumenY2, r) = Cell::dbl(hasu::Fix01(h[1][1]));
        z(col::ZumenMei, r) = Cell::str(mode == 6 ? s.KoyaTakaSentaku : s.HensyuHeyaMei);
        z(col::ZumenSenHaba, r) = Cell::integer(1);
        z(col::ZumenIro, r) = Cell::integer(mode == 6 ? 2 : 7);
        z(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        z(col::ZumenNo, r) = Cell::integer(int16_t(no));
        z(col::KabeBairitu, r) = Cell::integer(8);
        if (kaiten != 0) {
            z(col::YukaKaitenKaku, r) = Cell::dbl(kaiten);
            z(col::YukaSunpoX, r) = Cell::dbl(suti(18));
            z(col::YukaSunpoY, r) = Cell::dbl(suti(19));
        }
        if (mode == 0) {
            // On floor rows this column holds the flag that hides the room name, not a strength;
            // the drawing code compares it with 1.
            z(col::KabeKijunTairyoku, r) = Cell::dbl(s.HensyuHeyaMeiHihyoji);
            z(col::YukaZokusei, r) = Cell::dbl(s.HensyuYukaZokusei);
        }
    }
    if (!kept) {
        torinozoku();
    } else if (mode == 0 && e.settei.JuhukuUMUChk) {
        // The test gets the shape in the form its edges allow: start points for a loop, two
        // opposite corners for an upright rectangle. A true answer from YukaJuhukuMuko takes the
        // floor out again.
        JuhukuYukaKeijo f;
        if (sankaku) f = JuhukuYukaKeijo::sankaku({hen[0][0], hen[1][0], hen[2][0]});
        else if (kaiten != 0) f = JuhukuYukaKeijo::kaiten({hen[0][0], hen[1][0], hen[2][0], hen[3][0]});
        else f = JuhukuYukaKeijo::sikaku(X1, Y1, X2, Y2);
        if (YukaJuhukuChk(p, {0, 0, f, 35})) {
            if (YukaJuhukuMuko(msg)) {
                torinozoku();
                kept = false;
            }
        }
    }
    // Before the redraw, whose recalculation then takes the drawn floors (as the rectangle tool).
    p.UtiwakeMensekiChk = false;
    e.sig.redraw();
    p.HenkoAri = true;
    return kept;
}

}  // namespace kenmora
