// The session's area, point and symbol tools: rectangle and triangle floors with the room-name
// rules and the overlap question, the floor-stiffness polygon, columns and column marks, the
// dampers and the horizontal brace, the parallel copy or move, and the area move and copy with
// their right clicks.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "board/kyuchaku.h"
#include "board/fukusu_gyo.h"
#include "board/nyuryoku.h"
#include "board/yuka_juhuku.h"
#include "model/plan_services.h"
#include "model/seiri.h"
#include "model/yuka_henko.h"
#include "model/zahyo_gendo.h"

namespace kenmora {

using namespace vb;

namespace {

void chui(Messages& msg, const char* text) {
    MessageRequest m;
    m.text = text;
    m.title = "注意";
    m.icon = MsgIcon::Warning;
    msg.show(m);
}

bool isOneOf(const std::string& s, std::initializer_list<const char*> l) {
    for (const char* x : l)
        if (s == x) return true;
    return false;
}

}  // namespace

// ---- rectangles and triangles ----

bool EditorSession::heyameiKyohi() {
    // Returns true when the room name is refused, with the reason already shown. KaisuNO counts
    // from 0 (0 is a one-storey building) while HyojiKai counts from 1. In a two-storey building
    // (KaisuNO 1) "Bal" is refused on storey 2 but accepted on storey 1, and "吹抜" the other way
    // round. Names are compared exactly.
    const std::string& n = situmei.NyuryokuHeyamei;
    const int kaisu = p_.KaisuNO, kai = p_.display.HyojiKai;
    const char* text = nullptr;
    if (kaisu == 0 && isOneOf(n, {"Bal", "OH", "吹抜"})) text = "平家建の場合、該当の部屋名は、入力できません。";
    else if (kaisu == 1 && kai == 2 && isOneOf(n, {"Bal", "OH"})) text = "２階建の２階では、該当の部屋名は、入力できません。";
    else if (kaisu == 1 && kai == 1 && n == "吹抜") text = "２階建の１階では、該当の部屋名は、入力できません。";
    else if (kaisu == 2 && kai == 3 && isOneOf(n, {"Bal", "OH"})) text = "３階建の３階では、該当の部屋名は、入力できません。";
    else if (kaisu == 2 && kai == 1 && n == "吹抜") text = "３階建の１階では、該当の部屋名は、入力できません。";
    // No text was chosen, so the name fits this storey and nothing is shown.
    if (!text) return false;
    chui(host_.messages(), text);
    return true;
}

// The overlap question of a new floor (tyekku: the floor test found an overlap), then the removal
// of the floor's rows on Yes or when the table filled up (tyekku false, called only then).
void EditorSession::yukaJuhukuKakunin(int kind1, int kind2, int no, bool tyekku) {
    if (tyekku) {
        // An answer of No keeps the new floor and leaves the table untouched.
        if (!YukaJuhukuMuko(host_.messages())) return;
    }
    const int n = zumenGyoSu(p_), kai = p_.display.HyojiKai;
    CellTable& z = p_.ZumenData;
    // Rows are only cleared inside the loop, so the row numbers stay valid to its end; the tidying
    // follows once afterwards.
    for (int r = 1; r <= n; ++r) {
        const int k = z.toInt(col::ZumenSyubetu, r);
        // The number alone does not identify a floor: rectangles and triangles are counted
        // separately, so number 3 can exist in both. Kind, number and storey have to agree.
        if ((k == kind1 || k == kind2) && z.toInt(col::ZumenNo, r) == no && z.toInt(col::ZumenKai, r) == kai) z.clearRow(r);
    }
    ZumenDataSeiri(p_, settei_, host_.messages());
}

namespace {

// Writes one edge of a floor. A floor is several such rows that share the number no, and that
// number is how yukaJuhukuKakunin finds them again.
void yukaGyo(Project& p, int r, int syu, double x1, double y1, double x2, double y2, const Cell& mei, int iro, int no) {
    CellTable& z = p.ZumenData;
    // The row is emptied first, so that columns not written below hold nothing from an earlier
    // use.
    z.clearRow(r);
    z(col::ZumenSyubetu, r) = Cell::integer(int16_t(syu));
    z(col::ZumenX1, r) = Cell::dbl(hasu::Fix01(x1));
    z(col::ZumenY1, r) = Cell::dbl(hasu::Fix01(y1));
    z(col::ZumenX2, r) = Cell::dbl(hasu::Fix01(x2));
    z(col::ZumenY2, r) = Cell::dbl(hasu::Fix01(y2));
    // Passed as a cell because a floor brings its room name as text and an attic area brings a
    // number.
    z(col::ZumenMei, r) = mei;
    z(col::ZumenSenHaba, r) = Cell::integer(1);
    z(col::ZumenIro, r) = Cell::integer(int16_t(iro));
    z(col::ZumenKai, r) = Cell::integer(p.display.HyojiKai);
    z(col::ZumenNo, r) = Cell::integer(int16_t(no));
    z(col::KabeBairitu, r) = Cell::integer(8);
}

}  // namespace

// Two clicks make a rectangle: sitenTori takes the first as the start point and returns true, the
// second gives the opposite corner. Tool 300 uses the same clicks for the display-range frame and
// leaves early. Otherwise four edge rows are added under one number, and kept records whether they
// are still in the table at the end.
void EditorSession::sikakuYuka() {
    if (!snap()) return;
    if (sitenTori("四角の終点を左クリック　　始点を取り消す場合は、右クリック")) return;
    yomitoriReset();
    const double sx = st.SitenX, sy = st.SitenY, ex = st.SyutenX, ey = st.SyutenY;
    if (p_.display.ToolNo == 300) {
        // The display-range frame: replaced whole, no size test.
        const std::array<std::array<double, 4>, 4> hen = {{{sx, sy, sx, ey}, {ex, sy, ex, ey}, {sx, sy, ex, sy}, {sx, ey, ex, ey}}};
        // Edge i goes to index i + 1: 1000 in field 0 and the four coordinates in fields 1 to 4.
        // The earlier frame is overwritten in full.
        for (int i = 0; i < 4; ++i) {
            p_.HyojiHaniWaku[0][std::size_t(i + 1)] = 1000;
            for (int c = 0; c < 4; ++c)
                p_.HyojiHaniWaku[std::size_t(c + 1)][std::size_t(i + 1)] = hasu::Fix01(hen[std::size_t(i)][std::size_t(c)]);
        }
        st.Panel1 = "四角の始点を左クリック";
        p_.HenkoAri = true;
        st.NyuryokuJotai = 0;
        p_.display.m_hyoji_HyojiZahyo = true;
        // There is now a frame to delete, so the menu entry becomes available.
        controls["m_hensyu_ZahyoHaniSakujo"].enabled = true;
        host_.redraw();
        return;
    }
    const int mode = p_.display.NyuryokuMode;
    const bool koya = mode == 6;
    bool kept = false;
    // The name is tested first, so its message appears even for a rectangle that is too small.
    // Coordinates are in millimetres and the division gives square metres: 100 by 100 is just 0.01
    // and passes, 100 by 90 is 0.009 and adds nothing.
    if (!heyameiKyohi() && sx != ex && sy != ey && std::fabs((ey - sy) * (ex - sx)) / 1000000 >= 0.01) {
        const int no = ++p_.SikakuYukaSu;
        const std::array<std::array<double, 4>, 4> hen = {{{sx, sy, sx, ey}, {ex, sy, ex, ey}, {sx, sy, ex, sy}, {sx, ey, ex, ey}}};
        // An attic area has the number 2.1 in the name column, where a floor has its room name.
        const Cell mei = koya ? Cell::dbl(2.1) : Cell::str(situmei.NyuryokuHeyamei);
        kept = true;
        for (const auto& h : hen) {
            EditorEnv e = env();
            // A row is requested for each edge, so the table can fill up in the middle of the
            // rectangle. The edges already written are then taken out below through the number
            // they share.
            if (!gyoAki(e, 1)) {
                kept = false;
                break;
            }
            const int r = ++p_.ZumenDataSu;
            yukaGyo(p_, r, koya ? kind::KoyaMonooki : kind::SikakuYuka, h[0], h[1], h[2], h[3], mei, koya ? 2 : 7, no);
        }
        // SikakuYuka and BalSikakuYuka rows draw their numbers from the same counter, so the
        // removal looks for both kinds; an attic area has just the one.
        const int k1 = koya ? kind::KoyaMonooki : kind::SikakuYuka, k2 = koya ? kind::KoyaMonooki : kind::BalSikakuYuka;
        if (!kept) {
            yukaJuhukuKakunin(k1, k2, no, false);
        } else if (!koya && settei_.JuhukuUMUChk) {
            // Attic areas skip the overlap test, and floors have it only when the setting is on.
            YukaJuhukuNyuryoku in;
            in.keijo = JuhukuYukaKeijo::sikaku(sx, sy, ex, ey);
            in.ToolNo = 3;
            if (YukaJuhukuChk(p_, in)) {
                // The row count shows how the question was answered: if 40 rows including the new
                // floor become 36, the floor was removed and kept turns false, so nyuryokuAri is
                // not called for it.
                const int prior = zumenGyoSu(p_);
                yukaJuhukuKakunin(k1, k2, no, true);
                kept = zumenGyoSu(p_) == prior;
            }
        }
    }
    // The required strength takes the drawn floors again; cleared before the redraw, whose
    // recalculation then computes the required strength and the scores of the floors drawn.
    p_.UtiwakeMensekiChk = false;
    host_.redraw();
    st.Panel1 = "四角の始点を左クリック";
    p_.HenkoAri = true;
    if (kept) nyuryokuAri();
    st.NyuryokuJotai = 0;
}

// Three clicks make a triangle. sitenTori returns true only for the first; NitenIdoClick then
// tells the second from the third. The room name and the size are tested at the third click, and
// the three sides are stored as rows under one number.
void EditorSession::sankakuYuka() {
    if (!snap()) return;
    ++TyotenClick;
    if (sitenTori("三角の次点を左クリック　　取り消す場合は、右クリック")) {
        SankakuX[0] = st.SitenX;
        SankakuY[0] = st.SitenY;
        return;
    }
    yomitoriReset();
    ++NitenIdoClick;
    if (NitenIdoClick == 1) {
        SankakuX[1] = st.SyutenX;
        SankakuY[1] = st.SyutenY;
        // The fourth entry repeats the first vertex, which closes the outline.
        SankakuX[3] = SankakuX[0];
        SankakuY[3] = SankakuY[0];
        // The second vertex becomes the start point of the next side, and the input stays in
        // progress until the third click.
        st.SitenX = st.SyutenX;
        st.SitenY = st.SyutenY;
        st.NyuryokuJotai = 1;
        return;
    }
    // Reset before any test, so a refused triangle also leaves the counter ready for the next one.
    NitenIdoClick = 0;
    SankakuX[2] = st.SyutenX;
    SankakuY[2] = st.SyutenY;
    const auto& X = SankakuX;
    const auto& Y = SankakuY;
    bool kept = false;
    if (heyameiKyohi()) {
        // refused: no redraw of its own
    } else if ((X[0] == X[1] && X[1] == X[2]) || (Y[0] == Y[1] && Y[1] == Y[2]) ||
               hasu::Fix(std::fabs((Y[1] - Y[0]) * (X[2] - X[0]) - (Y[2] - Y[0]) * (X[1] - X[0])) / 2) < 10000) {
        // Three vertices on one vertical or horizontal line, or an area below 10000 square
        // millimetres, add nothing. The area is half the cross product: (0,0), (100,0), (0,150)
        // gives 7500 and is dropped. The limit equals the 0.01 square metres of the rectangle.
        host_.redraw();
    } else {
        const int no = ++p_.SankakuYukaSu;
        kept = true;
        for (int i = 0; i < 3; ++i) {
            EditorEnv e = env();
            if (!gyoAki(e, 1)) {
                kept = false;
                break;
            }
            const int r = ++p_.ZumenDataSu;
            // Side i runs from vertex i to vertex i + 1, and the remainder by 3 leads the last
            // side from vertex 2 back to vertex 0.
            yukaGyo(p_, r, kind::SankakuYuka, X[std::size_t(i)], Y[std::size_t(i)], X[std::size_t(i + 1) % 3],
                    Y[std::size_t(i + 1) % 3], Cell::str(situmei.NyuryokuHeyamei), 7, no);
        }
        TyotenClick = 0;
        p_.HenkoAri = true;
        if (!kept) {
            // The table filled up between two sides, so the sides already written are removed
            // without a question.
            yukaJuhukuKakunin(kind::SankakuYuka, kind::SankakuYuka, no, false);
        } else if (settei_.JuhukuUMUChk) {
            YukaJuhukuNyuryoku in;
            in.keijo = JuhukuYukaKeijo::sankaku({{{X[0], Y[0]}, {X[1], Y[1]}, {X[2], Y[2]}}});
            in.ToolNo = 7;
            if (YukaJuhukuChk(p_, in)) {
                const int prior = zumenGyoSu(p_);
                yukaJuhukuKakunin(kind::SankakuYuka, kind::SankakuYuka, no, true);
                kept = zumenGyoSu(p_) == prior;
            }
        }
        // Only a triangle that stayed resets the flag; sikakuYuka resets it after each attempt.
        if (kept) p_.UtiwakeMensekiChk = false;
    }
    host_.redraw();
    if (kept) nyuryokuAri();
    st.NyuryokuJotai = 0;
    TyotenClick = 0;
    st.Panel1 = "三角の始点を左クリック";
}

// ---- the floor-stiffness polygon (tool 31) ----

void EditorSession::tyotenNyuryoku() {
    // Each click adds a vertex until tyotenTojiru closes the ring; no plan row is written before
    // that.
    if (!snap()) return;
    ++TyotenClick;
    const double x = hasu::Fix01(st.NyuryokuTenX), y = hasu::Fix01(st.NyuryokuTenY);
    if (st.NyuryokuJotai == 0) {
        st.Tyoten.assign(1, {x, y});
        // TyotenSu runs one ahead of the stored vertices: 2 after the first click, 3 after the
        // second.
        st.TyotenSu = 2;
    } else {
        st.SyutenX = x;
        st.SyutenY = y;
        st.Tyoten.push_back({x, y});
        ++st.TyotenSu;
    }
    // The new vertex is also the start point of the next side.
    st.SitenX = x;
    st.SitenY = y;
    st.NyuryokuJotai = 1;
    modoruSettei(st, true);
}

// Closes the clicked vertices into a ring and stores each side as a row with a common number and
// area. If a test fails, the vertices remain as they were clicked, so the input can go on.
void EditorSession::tyotenTojiru() {
    // A ring needs three vertices: a close with fewer would store a region without area.
    if (st.NyuryokuJotai == 0 || st.Tyoten.size() < 3) {
        // With no input begun the close is ignored silently; the beep is for a ring that was
        // started but is too short.
        if (st.NyuryokuJotai != 0) host_.beep();
        return;
    }
    auto& v = st.Tyoten;
    const double g = settei_.SakuzuGosa;
    const bool atStart = std::fabs(v.back()[0] - v.front()[0]) <= g && std::fabs(v.back()[1] - v.front()[1]) <= g;
    if (atStart && v.size() < 4) {
        // The last click only returns to the first vertex: two vertices, still no ring.
        host_.beep();
        return;
    }
    // Kept so that the clicked position can be restored if the rows are refused below.
    const std::array<double, 2> last = v.back();
    // A last click within the tolerance of the start is moved exactly onto it; otherwise the first
    // vertex is added again. Either way the last point equals the first, as the area sum and the
    // side loop need.
    if (atStart) v.back() = v.front();
    else v.push_back(v.front());
    // The whole ring or nothing: a region cut short would hold a wrong area. The vertices stay
    // for a close once rows are free again.
    {
        EditorEnv e = env();
        // A closed list has one point more than it has sides: four corners give five points and
        // need four rows.
        if (!gyoAki(e, int(v.size()) - 1)) {
            if (atStart) v.back() = last;
            else v.pop_back();
            return;
        }
    }
    double S = 0;
    // Each term is twice the area between one side and the Y axis, in square metres, and the sum
    // is twice the enclosed area. Its sign depends on the direction of the clicks, hence the
    // absolute value below.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) S += (v[i + 1][1] - v[i][1]) * (v[i][0] + v[i + 1][0]) / 1000000;
    // The area is halved and cut to two decimals: a rectangle of 3640 by 2730 gives S = 19.8744,
    // then 993.72, then 993, and is stored as 9.93.
    const double A = hasu::Fix(100 * std::fabs(S) / 2) / 100;
    const int no = ++p_.YukaGouseiSu;
    const int kai = p_.display.HyojiKai;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const int r = ++p_.ZumenDataSu;
        CellTable& z = p_.ZumenData;
        z.clearRow(r);
        z(col::ZumenSyubetu, r) = Cell::integer(kind::YukaGousei);
        z(col::ZumenX1, r) = Cell::dbl(v[i][0]);
        z(col::ZumenY1, r) = Cell::dbl(v[i][1]);
        z(col::ZumenX2, r) = Cell::dbl(v[i + 1][0]);
        z(col::ZumenY2, r) = Cell::dbl(v[i + 1][1]);
        z(col::ZumenSenHaba, r) = Cell::integer(2);
        z(col::ZumenIro, r) = Cell::integer(28);
        z(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        z(col::ZumenNo, r) = Cell::integer(int16_t(no));
        // With no multiplier chosen the selection is 0 and the region is stored with 1.
        z(col::KabeBairitu, r) = Cell::integer(int16_t(SuiheiKomenSentakuNo == 0 ? 1 : SuiheiKomenSentakuNo));
        // Every side carries the area of the whole region, so the rows of one number must not be
        // summed.
        z(col::KabeBango, r) = Cell::dbl(A);
        z(col::KabeHoko, r) = Cell::integer(24);
        z(col::SujikaiHoko, r) = Cell::integer(0);
    }
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
    TyotenClick = 0;
    st.Tyoten.clear();
    st.TyotenSu = 0;
    st.ModoruSyurui = EditorState::Modoru::Nyuryoku;
    ZumenDataSeiri(p_, settei_, host_.messages());
    modoruKiroku(st, ModoruMoto::Nyuryoku);
    host_.redraw();
}

// ---- columns, column marks, dampers, braces ----

bool EditorSession::ankaAri(double x, double y) const {
    // Tells whether the point lies on an end of a bearing or secondary wall, or on a column, of
    // the displayed storey. Both coordinates must differ by less than SakuzuGosa. Column marks and
    // dampers use it to refuse a place with nothing to attach to.
    const double g = settei_.SakuzuGosa;
    auto in = [&](double X, double Y) { return std::fabs(X - x) < g && std::fabs(Y - y) < g; };
    const CellTable& z = p_.ZumenData;
    const int n = zumenGyoSu(p_), kai = p_.display.HyojiKai;
    for (int r = 1; r <= n; ++r) {
        if (z.toInt(col::ZumenKai, r) != kai) continue;
        const int k = z.toInt(col::ZumenSyubetu, r);
        if ((k == kind::TairyokuKabe || k == kind::JunKabe) &&
            (in(z.num(col::ZumenX1, r), z.num(col::ZumenY1, r)) || in(z.num(col::ZumenX2, r), z.num(col::ZumenY2, r))))
            return true;
        if (k == kind::Tantyu && in(z.num(col::ZumenX1, r), z.num(col::ZumenY1, r))) return true;
    }
    return false;
}

void EditorSession::tantyuNyuryoku() {
    if (!snap()) return;
    // The offset is added after the rounding, and it is the shifted point that is checked against
    // the plan's bound and stored.
    const double x = hasu::Fix01(st.NyuryokuTenX) + st.HensyuX1, y = hasu::Fix01(st.NyuryokuTenY) + st.HensyuY1;
    if (!tenGendoKakunin(host_.messages(), x, y)) return;
    bool kept = false;
    // With the table full no row is added, and gyoAki's answer is not needed.
    if (p_.ZumenDataSu >= kZumenMax) {
        EditorEnv e = env();
        gyoAki(e, 1);
    } else if (p_.survey.Check3[1] != 0 && p_.display.HyojiKai == 1) {
        // Check3[1] marks a non-wooden first storey. It rules out columns on storey 1 only; the
        // upper storeys still accept them.
        MessageRequest m;
        m.text = "１階が非木造の場合、１階に柱は、入力できません。";
        m.title = "作図不能";
        m.icon = MsgIcon::Warning;
        host_.messages().show(m);
    } else {
        const int r = ++p_.ZumenDataSu;
        CellTable& z = p_.ZumenData;
        z.clearRow(r);
        z(col::ZumenSyubetu, r) = Cell::integer(kind::Tantyu);
        z(col::ZumenX1, r) = Cell::dbl(x);
        z(col::ZumenY1, r) = Cell::dbl(y);
        // A column is a point, so both ends of its row hold the same coordinates.
        z(col::ZumenX2, r) = Cell::dbl(x);
        z(col::ZumenY2, r) = Cell::dbl(y);
        z(col::ZumenSenHaba, r) = Cell::integer(2);
        z(col::ZumenIro, r) = Cell::integer(26);
        z(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
        z(col::ZumenNo, r) = Cell::integer(1);
        z(col::KabeBairitu, r) = Cell::integer(2);
        z(col::KabeBango, r) = Cell::integer(1);
        z(col::KabeHoko, r) = Cell::integer(1);
        kept = true;
    }
    if (p_.KanamonoKekkaAri) {
        // Existing hardware results belong to the plan as it was before this column, so they are
        // erased.
        KanamonoKekkaKesi(p_);
        host_.redraw();
    }
    // The column test may turn the new column down, and its answer has to be in before nyuryokuAri
    // is called for the entry.
    if (kept) kept = HasiraJuhukuChk(p_, settei_, host_.messages());
    host_.redraw();
    if (kept) nyuryokuAri();
    p_.HenkoAri = true;
}

// Places a column mark: tool 23 a ToshiHasira row, the other tool a DesumiHasira row. Both need a
// wall end or a column at the point and refuse a second mark of the same kind there.
void EditorSession::tenKigoNyuryoku() {
    if (!snap()) return;
    const int tool = p_.display.ToolNo;
    const double x = hasu::Fix01(st.NyuryokuTenX), y = hasu::Fix01(st.NyuryokuTenY);
    bool kept = false;
    if (p_.ZumenDataSu >= kZumenMax) {
        EditorEnv e = env();
        gyoAki(e, 1);
    } else {
        // An empty table has nothing to mark, so it is refused in the same way as a point without
        // a wall end or column.
        if (p_.ZumenDataSu == 0 || !ankaAri(x, y)) {
            host_.beep();
            return;
        }
        const double g = settei_.SakuzuGosa;
        const CellTable& z = p_.ZumenData;
        const int n = zumenGyoSu(p_), kai = p_.display.HyojiKai;
        const int syu = tool == 23 ? kind::ToshiHasira : kind::DesumiHasira;
        for (int r = 1; r <= n; ++r) {
            if (z.toInt(col::ZumenSyubetu, r) != syu) continue;
            // Only tool 24 compares the storey. A tool 23 mark at the same point is a duplicate on
            // whichever storey it was entered.
            if (tool == 24 && z.toInt(col::ZumenKai, r) != kai) continue;
            if (std::fabs(z.num(col::ZumenX1, r) - x) < g && std::fabs(z.num(col::ZumenY1, r) - y) < g) {
                chui(host_.messages(), tool == 23 ? "同じ場所に通し柱は、既に存在しています。" : "同じ場所に出隅柱は、既に存在しています。");
                return;
            }
        }
        const int r = ++p_.ZumenDataSu;
        CellTable& w = p_.ZumenData;
        w.clearRow(r);
        w(col::ZumenSyubetu, r) = Cell::integer(int16_t(syu));
        w(col::ZumenX1, r) = Cell::dbl(x);
        w(col::ZumenY1, r) = Cell::dbl(y);
        w(col::ZumenX2, r) = Cell::dbl(x);
        w(col::ZumenY2, r) = Cell::dbl(y);
        w(col::ZumenSenHaba, r) = Cell::integer(1);
        w(col::ZumenIro, r) = Cell::integer(tool == 23 ? 27 : 28);
        w(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        kept = true;
    }
    // Runs even when the full table kept the mark out; a refused point has returned before this.
    KanamonoKekkaKesi(p_);
    host_.redraw();
    if (kept) nyuryokuAri();
    p_.HenkoAri = true;
}

// Places a joint damper, but only in input state 2. Afterwards the state goes back to 1, so each
// damper needs the step to state 2 again.
void EditorSession::seisinSiguti() {
    if (!snap()) return;
    if (st.NyuryokuJotai != 2) return;
    bool kept = false;
    if (p_.ZumenDataSu >= kZumenMax) {
        EditorEnv e = env();
        gyoAki(e, 1);
    } else {
        const double x = hasu::Fix01(st.NyuryokuTenX), y = hasu::Fix01(st.NyuryokuTenY);
        // An empty plan accepts a damper anywhere; otherwise ankaAri must find something at the
        // point.
        bool ok = p_.ZumenDataSu == 0;
        if (!ok && ankaAri(x, y)) {
            ok = true;
            const CellTable& z = p_.ZumenData;
            const int n = zumenGyoSu(p_), kai = p_.display.HyojiKai;
            // Several dampers may share a corner if their placements differ. One on the same
            // storey within 100 both ways blocks the new one when the placements leave the same
            // remainder by 4: 1 and 5 clash, 1 and 2 do not.
            for (int r = 1; r <= n && ok; ++r)
                if (z.toInt(col::ZumenSyubetu, r) == kind::SeisinSiguti && z.toInt(col::ZumenKai, r) == kai &&
                    std::fabs(z.num(col::ZumenX1, r) - x) <= 100 && std::fabs(z.num(col::ZumenY1, r) - y) <= 100 &&
                    z.toInt(col::SigutiHaiti, r) % 4 == SeisinHaiti % 4)
                    ok = false;
        }
        if (ok) {
            const int r = ++p_.ZumenDataSu;
            CellTable& w = p_.ZumenData;
            w.clearRow(r);
            w(col::ZumenSyubetu, r) = Cell::integer(kind::SeisinSiguti);
            w(col::ZumenX1, r) = Cell::dbl(x);
            w(col::ZumenY1, r) = Cell::dbl(y);
            w(col::ZumenX2, r) = Cell::dbl(x);
            w(col::ZumenY2, r) = Cell::dbl(y);
            w(col::ZumenSenHaba, r) = Cell::integer(1);
            w(col::ZumenIro, r) = Cell::integer(200);
            w(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
            w(col::SigutiHaiti, r) = Cell::integer(int16_t(SeisinHaiti));
            kept = true;
        }
    }
    host_.redraw();
    p_.HenkoAri = true;
    if (kept) nyuryokuAri();
    st.NyuryokuJotai = 1;
}

// Places a horizontal brace across a corner. The direction picks the quadrant, the type picks the
// stored value, and both ends are derived from the one clicked point.
void EditorSession::hiutiHari() {
    if (!snap()) return;
    if (st.NyuryokuJotai != 2) return;
    // Signs of the X and Y offsets for directions 0 to 3; direction 1 is plus X, minus Y. kAtai
    // below it is indexed by type, 0 to 6.
    static constexpr int kSx[] = {1, 1, -1, -1}, kSy[] = {1, -1, -1, 1};
    static constexpr double kAtai[] = {0.8, 0.6, 0.5, 0.5, 0.4, 0.3, 0.2};
    bool kept = false;
    // The range test protects the table lookups that follow; a value outside it adds no row.
    if (HiutiHoko >= 0 && HiutiHoko <= 3 && HiutiSyurui >= 0 && HiutiSyurui <= 6) {
        const double cx = st.NyuryokuTenX + HeikoOffset[0], cy = st.NyuryokuTenY + HeikoOffset[1];
        const int ax = kSx[HiutiHoko], ay = kSy[HiutiHoko];
        // The ends swap their offsets of 747 and 153, so the brace covers 594 in each axis and
        // runs at 45 degrees. Direction 1 gives (cx + 747, cy - 153) and (cx + 153, cy - 747).
        st.SitenX = hasu::Fix01(cx + 747 * ax);
        st.SitenY = hasu::Fix01(cy + 153 * ay);
        st.GenzaiTenX = hasu::Fix01(cx + 153 * ax);
        st.GenzaiTenY = hasu::Fix01(cy + 747 * ay);
        if (const auto gai = senGendoGai(st.SitenX, st.SitenY, st.GenzaiTenX, st.GenzaiTenY)) {
            zahyoGendoKyohi(host_.messages(), *gai);
            // Nothing was added and the state is still 2, so another point can be clicked at once.
            return;
        }
        EditorEnv e = env();
        if (gyoAki(e, 1)) {
            const int r = ++p_.ZumenDataSu;
            CellTable& w = p_.ZumenData;
            w.clearRow(r);
            w(col::ZumenSyubetu, r) = Cell::integer(kind::HiutiHari);
            w(col::ZumenX1, r) = Cell::dbl(st.SitenX);
            w(col::ZumenY1, r) = Cell::dbl(st.SitenY);
            w(col::ZumenX2, r) = Cell::dbl(st.GenzaiTenX);
            w(col::ZumenY2, r) = Cell::dbl(st.GenzaiTenY);
            // For a brace the line-width column holds the value of its type, 0.8 for type 0, and
            // the number column holds the type itself.
            w(col::ZumenSenHaba, r) = Cell::dbl(kAtai[HiutiSyurui]);
            w(col::ZumenIro, r) = Cell::integer(25);
            w(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
            w(col::ZumenNo, r) = Cell::integer(int16_t(HiutiSyurui));
            kept = true;
        }
    }
    host_.redraw();
    p_.HenkoAri = true;
    if (kept) nyuryokuAri();
    st.NyuryokuJotai = 1;
}

// Attaches a damper to the bearing wall picked by SenSentaku. The new row takes over the wall's
// data and a copy of its ends, and that copy has to be kept in step whenever the wall moves.
void EditorSession::seisinKabe() {
    st.SentakuGyo = 0;
    SenSentaku(p_, settei_, st, KyuchakuMode);
    const int N = p_.ZumenDataSu;
    const int g = st.SenSentakuGyo;
    bool kept = false;
    // Pick numbers beyond the plan's rows mean the work table: with N = 100, a pick of 103 is row
    // 3 of SagyoData. A pick of 0 means no line, and the test below excludes it before the row is
    // read.
    const CellTable& q = g <= N ? p_.ZumenData : st.SagyoData;
    const int qr = g <= N ? g : g - N;
    // Only a bearing wall holds a damper: one put on any other line (an auxiliary line, a floor's
    // edge, another damper) would carry no wall of its own and go unseen at the next tidy.
    const bool theWall = g != 0 && !st.SenSentakuBack && qr < q.rows() && q.toInt(col::ZumenSyubetu, qr) == kind::TairyokuKabe;
    if (g != 0 && !theWall) host_.beep();
    if (theWall) {
        st.SentakuGyo = g;
        EditorEnv e = env();
        if (gyoAki(e, 1)) {
            const int r = ++p_.ZumenDataSu;
            const Cell mei = Cell::str(p_.survey.Text3[0]);
            CellTable& w = p_.ZumenData;
            w.clearRow(r);
            const double x1 = q.num(col::ZumenX1, qr), y1 = q.num(col::ZumenY1, qr);
            const double x2 = q.num(col::ZumenX2, qr), y2 = q.num(col::ZumenY2, qr);
            const int hoko = q.toInt(col::KabeHoko, qr);
            // The damper sits at the middle of the wall. For directions 1 and 2 one coordinate is
            // then taken straight from the wall's first end, so the damper lies on the wall's own
            // line. Directions 3 and 4 keep the midpoint, and any other direction is stored as 0.
            double x = hasu::Fix01((x1 + x2) / 2), y = hasu::Fix01((y1 + y2) / 2);
            int h = 0;
            if (hoko == 1) {
                y = y1;
                h = 1;
            } else if (hoko == 2) {
                x = x1;
                h = 2;
            } else if (hoko == 3 || hoko == 4) {
                h = hoko;
            }
            w(col::ZumenSyubetu, r) = Cell::integer(kind::SeisinKabe);
            w(col::ZumenX1, r) = Cell::dbl(x);
            w(col::ZumenY1, r) = Cell::dbl(y);
            w(col::ZumenMei, r) = mei;
            w(col::ZumenIro, r) = Cell::integer(46);
            w(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
            w(col::KabeHoko, r) = Cell::integer(int16_t(h));
            // Strength and stiffness come from text fields of the survey; Val turns text without a
            // leading number into 0.
            w(col::KabeKijunTairyoku, r) = Cell::dbl(Val(p_.survey.Text3[1]));
            w(col::KabeKijunGosei, r) = Cell::dbl(Val(p_.survey.Text3[2]));
            for (int c = 16; c <= 23; ++c) w(c, r) = q(c, qr);
            w(col::SeisinKabeBango, r) = q(col::KabeBango, qr);
            // The ends are stored in the order X1, Y1, X2, Y2. eriaIdo relies on this order when
            // it shifts the even offsets by dx and the odd ones by dy.
            w(col::SeisinKabeX1, r) = Cell::dbl(x1);
            w(col::SeisinKabeX1 + 1, r) = Cell::dbl(y1);
            w(col::SeisinKabeX1 + 2, r) = Cell::dbl(x2);
            w(col::SeisinKabeX1 + 3, r) = Cell::dbl(y2);
            kept = true;
        }
    }
    host_.redraw();
    if (kept) nyuryokuAri();
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
}

// ---- parallel copy or move (tool 18) ----

void EditorSession::heikoIdo() {
    // The first click picks a line. The second, with the entered distance, places the parallel
    // line or moves the picked one. HeikoIdoChk 1 means move, and it is read at the second click.
    const double d = Val(HeikoKyori);
    // Written as a negation so that zero, a negative distance and a value that is not a number are
    // all refused.
    if (!(d > 0)) {
        chui(host_.messages(), "距離が、入力されていません。");
        return;
    }
    const int N = p_.ZumenDataSu;
    if (st.NyuryokuJotai == 0) {
        SenSentaku(p_, settei_, st, KyuchakuMode);
        if (st.SenSentakuGyo == 0) {
            host_.beep();
            return;
        }
        const auto t = senSentakuTen(p_, st);
        // The ends of the picked line are kept as start and end point, because the second click
        // works from them and not from a new search.
        st.SitenX = t[0];
        st.SitenY = t[1];
        st.SyutenX = t[2];
        st.SyutenY = t[3];
        st.NyuryokuJotai = 1;
        return;
    }
    const int g = st.SenSentakuGyo;
    // True only for a line in the plan table itself; an underlay line or one from the work table
    // can be copied but not moved.
    const bool tableRow = !st.SenSentakuBack && g >= 1 && g <= N;
    CellTable& z = p_.ZumenData;
    // The move reads the choice at this click, so a line picked for a copy may come here: one edge
    // of an element of several rows (a floor's or triangle's edge, a region's, an outline line) is
    // never moved alone. The pick is dropped and nothing changes; a copy of it stays an auxiliary
    // line beside it.
    if (st.HeikoIdoChk == 1 && tableRow &&
        fukusuGyoKyohi(host_.messages(), z.toInt(col::ZumenSyubetu, g), settei_.DFGaisyuChk)) {
        st.NyuryokuJotai = 0;
        host_.redraw();
        return;
    }
    const auto w = HeikoFukusya(st.SitenX, st.SitenY, st.SyutenX, st.SyutenY, st.NyuryokuTenX, st.NyuryokuTenY, d);
    // A copy or move that would end beyond the plan's bound: refused, the line stays picked.
    if (const auto gai = senGendoGai(hasu::Fix01(w[0]), hasu::Fix01(w[1]), hasu::Fix01(w[2]), hasu::Fix01(w[3]))) {
        zahyoGendoKyohi(host_.messages(), *gai);
        return;
    }
    st.WkX1 = w[0];
    st.WkY1 = w[1];
    st.WkX2 = w[2];
    st.WkY2 = w[3];
    bool kept = false;
    if (st.HeikoIdoChk == 1) {
        if (tableRow) {
            // Recorded before the row is overwritten, while it still holds the old position.
            heikoIdoKiroku(p_, st);
            st.SagyoData.clearRow(1);
            // Row 1 of the work table receives the whole row as it was before the move.
            for (int c = 0; c < kZumenFields; ++c) st.SagyoData(c, 1) = z(c, g);
            z(col::ZumenX1, g) = Cell::dbl(hasu::Fix01(w[0]));
            z(col::ZumenY1, g) = Cell::dbl(hasu::Fix01(w[1]));
            z(col::ZumenX2, g) = Cell::dbl(hasu::Fix01(w[2]));
            z(col::ZumenY2, g) = Cell::dbl(hasu::Fix01(w[3]));
            SeisinKabeTuizui(p_, g);  // its dampers go with the wall
            kept = true;
        }
    } else {
        EditorEnv e = env();
        if (gyoAki(e, 1)) {
            // A bearing wall is copied with all its fields; any other picked line becomes an
            // auxiliary line on the displayed storey.
            const bool kabe = tableRow && z.toInt(col::ZumenSyubetu, g) == kind::TairyokuKabe;
            const int r = ++p_.ZumenDataSu;
            z.clearRow(r);
            if (kabe) {
                for (int c = 0; c < kZumenFields; ++c) z(c, r) = z(c, g);
            } else {
                z(col::ZumenSyubetu, r) = Cell::integer(kind::Hojosen);
                z(col::ZumenSenHaba, r) = Cell::integer(1);
                z(col::ZumenIro, r) = Cell::integer(6);
                z(col::ZumenKai, r) = Cell::integer(p_.display.HyojiKai);
            }
            // The new ends come after the field copy, which would otherwise put the old position
            // back.
            z(col::ZumenX1, r) = Cell::dbl(hasu::Fix01(w[0]));
            z(col::ZumenY1, r) = Cell::dbl(hasu::Fix01(w[1]));
            z(col::ZumenX2, r) = Cell::dbl(hasu::Fix01(w[2]));
            z(col::ZumenY2, r) = Cell::dbl(hasu::Fix01(w[3]));
            kept = true;
        }
    }
    ZumenDataSeiri(p_, settei_, host_.messages());
    host_.redraw();
    p_.HenkoAri = true;
    st.NyuryokuJotai = 0;
    if (kept) {
        nyuryokuAri();
        // Set after nyuryokuAri, so that the undo kind of a move is the one that stands.
        if (st.HeikoIdoChk == 1) st.ModoruSyurui = EditorState::Modoru::HeikoIdo;
    }
    if (p_.display.NyuryokuMode == 1) KanamonoKekkaKesi(p_);
}

// ---- area move and copy (tools 4, 5) ----

void EditorSession::eriaIdo() {
    // Works in two phases. While EriaIdoMachi is false, a selection lifts rows out of the plan
    // into SagyoData. After that, one click sets the base point and the next the destination, and
    // the rows go back shifted by the difference. Tool 5 copies and keeps waiting for further
    // destinations; tool 4 ends after one move.
    const int mode = p_.display.NyuryokuMode, tool = p_.display.ToolNo;
    const bool fukusya = tool == 5;
    EditorEnv e = env();
    if (!st.EriaIdoMachi) {
        if (mode == 1) {
            MouseOsita = false;
            st.SyutenX = st.NyuryokuTenX;
            st.SyutenY = st.NyuryokuTenY;
            // Wall input selects by a frame, which has to be complete (state 2) before anything is
            // lifted.
            if (st.NyuryokuJotai != 2) return;
            // The plan is recorded before the selection changes it, so that an undo reaches the
            // state before the lift.
            eriaUtusiTori(p_, st);
            FukusuSentaku(e, WakuHyojiChu);
            p_.HenkoAri = true;
            st.NyuryokuJotai = 0;
            st.FukusyaChu = 0;
            if (st.SagyoDataSu > 0) {
                modoruKiroku(st, ModoruMoto::Hikiage);
                st.EriaIdoMachi = true;
                st.Panel1 = std::string(kKitenMati);
                controls["Text7(61)"].caption.clear();
                controls["Text7(62)"].caption.clear();
                controls["Command3(4)"].visible = true;
                controls["Picture2(16)"].visible = true;
                controls["Picture2(16)"].place.height = 1275;
            } else {
                st.EriaIdoMachi = false;
                // Nothing was lifted, so the recorded plan is dropped.
                st.MaeUtusi.reset();
                modoruSettei(st, false);
                st.Panel1 = toolMoji(p_, tool, mode).panel1;
            }
        } else if (mode == 0 || mode == 6) {
            eriaUtusiTori(p_, st);
            st.SagyoDataSu = 0;
            if (p_.SikakuYukaSu > 0) {
                // Floors are tried in order and the first hit wins: rectangles, then
                // SuutiYukaHantei, then triangles. Triangles are tried only in mode 0.
                SikakuYukaSentaku(e);
                if (st.SagyoDataSu == 0) SuutiYukaHantei(e);
            }
            if (mode == 0 && st.SagyoDataSu == 0 && p_.SankakuYukaSu > 0) SankakuYukaSentaku(e);
            if (st.SagyoDataSu > 0) {
                modoruKiroku(st, ModoruMoto::Hikiage);
                p_.HenkoAri = true;
                st.NyuryokuJotai = 0;
                st.EriaIdoMachi = true;
                st.Panel1 = std::string(kKitenMati);
            } else {
                st.MaeUtusi.reset();
            }
        }
        return;
    }
    if (!snap()) return;
    // True means that this click became the base point; the destination comes with the next one.
    if (sitenTori(fukusya ? "複写先を左クリック　取り消しは、右クリック" : "移動先を左クリック　取り消しは、右クリック")) {
        if (mode == 1) controls["Picture2(16)"].visible = false;
        return;
    }
    const double dx = st.SyutenX - st.SitenX, dy = st.SyutenY - st.SitenY;
    // The lifted rows moved beyond the plan's bound: the destination is refused and the rows wait
    // for another.
    if (const auto gai = gyoGendoGai(st.SagyoData, 1, st.SagyoDataSu, dx, dy)) {
        zahyoGendoKyohi(host_.messages(), *gai);
        return;
    }
    // From here on the input point holds the displacement, not a position.
    st.NyuryokuTenX = dx;
    st.NyuryokuTenY = dy;
    const int n = st.SagyoDataSu;
    // A move only puts its rows back; the first copy also puts the chosen rows back.
    const int needed = fukusya && st.FukusyaChu == 0 ? 2 * n : n;
    // The room is checked for all rows at once, before any is written. With 6 lifted rows the
    // first copy needs 12, a further copy or a move 6. On refusal the rows go on waiting.
    if (!gyoAki(e, needed)) return;
    // The undo of a further copy goes back to the table before that copy.
    if (fukusya && st.FukusyaChu != 0) eriaUtusiTori(p_, st);
    CellTable& z = p_.ZumenData;
    CellTable& w = st.SagyoData;
    // Appends row i of the work table to the plan with all its fields, in its present position.
    auto anfugen = [&](int i) {
        const int r = ++p_.ZumenDataSu;
        for (int c = 0; c < kZumenFields; ++c) z(c, r) = w(c, i);
    };
    // The originals go back before the loop below shifts the work rows in place; afterwards their
    // old position would be gone.
    if (fukusya && st.FukusyaChu == 0)
        for (int i = 1; i <= n; ++i) anfugen(i);
    int newNo = 0;
    // A copied floor needs a number of its own, or its edges would count as part of the original.
    // The first row decides the counter, and rectangles, attic areas and balconies share one.
    if (fukusya && n >= 1) {
        const int k = w.toInt(col::ZumenSyubetu, 1);
        if (k == kind::SikakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka) newNo = ++p_.SikakuYukaSu;
        else if (k == kind::SankakuYuka) newNo = ++p_.SankakuYukaSu;
    }
    for (int i = 1; i <= n; ++i) {
        // The work rows themselves move, so each further copy starts from the previous one. With
        // the base at 0 and clicks at 1000 and 3000, the steps are 1000 and 2000, and the second
        // copy ends 3000 from the original.
        w(col::ZumenX1, i) = Cell::dbl(w.num(col::ZumenX1, i) + dx);
        w(col::ZumenX2, i) = Cell::dbl(w.num(col::ZumenX2, i) + dx);
        w(col::ZumenY1, i) = Cell::dbl(w.num(col::ZumenY1, i) + dy);
        w(col::ZumenY2, i) = Cell::dbl(w.num(col::ZumenY2, i) + dy);
        // A wall-mounted damper's copy of its wall's ends goes with it, as the wall does.
        if (w.toInt(col::ZumenSyubetu, i) == kind::SeisinKabe)
            for (int c = 0; c < 4; ++c)
                w(col::SeisinKabeX1 + c, i) = Cell::dbl(w.num(col::SeisinKabeX1 + c, i) + (c % 2 == 0 ? dx : dy));
        if (fukusya && (mode == 0 || mode == 6) && newNo != 0) w(col::ZumenNo, i) = Cell::integer(int16_t(newNo));
        anfugen(i);
    }
    // Its undo gives back the table before the lift or the copy; without it (a change of the plan
    // while the rows waited) there is none.
    if (st.MaeUtusi) {
        modoruKiroku(st, ModoruMoto::Nyuryoku);
        st.ModoruSyurui = fukusya ? EditorState::Modoru::EriaFukusya : EditorState::Modoru::EriaIdo;
    }
    // A floor or an attic area placed (moved, or a copy added) changes the floors: the required
    // strength takes the plan's areas again, as after drawing one.
    for (int i = 1; i <= n; ++i)
        if (yukaSyubetu(w.toInt(col::ZumenSyubetu, i))) p_.UtiwakeMensekiChk = false;
    if (!fukusya) {
        p_.HenkoAri = true;
        st.NyuryokuJotai = 0;
        st.EriaIdoMachi = false;
        st.SagyoDataSu = 0;
        st.Panel1 = mode == 1 ? toolMoji(p_, 4, mode).panel1 : "床を左クリック";
    } else {
        p_.HenkoAri = true;
        // Marks that a copy exists: the originals are not put back again, and a right click now
        // ends the tool without returning the rows.
        st.FukusyaChu = 1;
        st.NyuryokuJotai = 1;
        // The destination becomes the next base point, matching the work rows that have just moved
        // there.
        st.SitenX = st.SyutenX;
        st.SitenY = st.SyutenY;
    }
    if (mode == 1) {
        KanamonoKekkaKesi(p_);
        // The flag is raised only for this one tidying and lowered straight after, so other calls
        // run without it.
        p_.KabeJufukuSakujoChk = true;
        ZumenDataSeiri(p_, settei_, host_.messages());
        p_.KabeJufukuSakujoChk = false;
    } else {
        ZumenDataSeiri(p_, settei_, host_.messages());
    }
    host_.redraw();
}

// A right click goes back one step. After a first copy it leads from the destination to the base
// point and then out of the tool; before that, from the destination to the base point and then to
// putting the lifted rows back.
void EditorSession::eriaIdoMigi() {
    if (st.FukusyaChu != 0) {
        if (st.NyuryokuJotai == 2) {
            st.NyuryokuJotai = 0;
            st.Panel1 = std::string(kKitenMati);
        } else if (st.NyuryokuJotai == 0) {
            // The lifted rows can be dropped because the first copy already put the originals back
            // into the plan.
            st.SagyoDataSu = 0;
            st.EriaIdoMachi = false;
            Option2Click(6);
        }
    } else if (st.Panel1 == "移動先を左クリック　取り消しは、右クリック" || st.Panel1 == "複写先を左クリック　取り消しは、右クリック") {
        // This step is recognised by the panel text, so the two texts tested above must stay
        // identical to those eriaIdo passes to sitenTori.
        st.NyuryokuJotai = 0;
        st.Panel1 = std::string(kKitenMati);
    } else if (st.Panel1 == kKitenMati) {
        EditorEnv e = env();
        // No copy or move took place, so the lifted rows return to the plan and the recorded state
        // is dropped.
        SagyoDataModosu(e);
        st.MaeUtusi.reset();
    }
    controls["Picture2(16)"].visible = false;
}

}  // namespace kenmora
