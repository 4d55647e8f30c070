// Elements of several rows kept whole on every edit path of the plan editor that acts on a picked
// row, a picked area or a range: each path driven by the board's own events (and the Edit menu, the
// board tool window's choices, Esc and the toolbar's undo where the path goes through them) on one
// element of each kind, and the element either dealt with whole, refused with its reason, or
// left as it was. 設定 of the attribute editor is held by
// ZokuseiApply.EveryKindThePickGivesMovesItsEndsOrKeepsItsElementWhole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "board/fukusu_gyo.h"
#include "editor_session_fixture.h"
#include "editors/offset_bord.h"
#include "model/seiri.h"
#include "model_row_fixture.h"
#include "settings/settings_store.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

// The board of a new project on storey 1 in an input mode with a tool chosen, the free snap,
// auxiliary lines shown; the board tool window of the parallel tool beside it.
struct Brett : kenmora::testing::EditorSessionFixture<> {
    MemorySettingsStore store;
    OffsetBord w{s, store};
    Brett(int mode, int tool) : EditorSessionFixture(mode, tool) { p.display.m_hyoji_Hojosen = true; }
};

constexpr double X1 = 1000, X2 = 2820, Y1 = 1000, Y2 = 2820;

// One element of kind k on storey 1 as the board or a file stores it, its lower edge running
// (1000, 1000)–(2820, 1000): an auxiliary line that edge alone, a rectangle (floor, attic,
// balcony) its four edges, a triangle its three up to (1000, 2820), a floor-stiffness region and a
// floor outline their closed L of six edges inside that square.
void element(Project& p, int k) {
    switch (k) {
    case kind::Hojosen: {
        const int r = addRow(p, k, X1, Y1, X2, Y1, 1);
        p.ZumenData(col::ZumenIro, r) = Cell::integer(6);
        p.ZumenData(col::ZumenSenHaba, r) = Cell::integer(1);
        return;
    }
    case kind::SikakuYuka:
    case kind::KoyaMonooki:
    case kind::BalSikakuYuka: {
        const int no = ++p.SikakuYukaSu;
        addRow(p, k, X1, Y1, X1, Y2, 1, no);
        addRow(p, k, X2, Y1, X2, Y2, 1, no);
        addRow(p, k, X1, Y1, X2, Y1, 1, no);
        addRow(p, k, X1, Y2, X2, Y2, 1, no);
        return;
    }
    case kind::SankakuYuka:
    case kind::BalSankakuYuka: {
        const int no = ++p.SankakuYukaSu;
        addRow(p, k, X1, Y1, X2, Y1, 1, no);
        addRow(p, k, X2, Y1, X1, Y2, 1, no);
        addRow(p, k, X1, Y2, X1, Y1, 1, no);
        return;
    }
    default: {
        const int no = k == kind::YukaGousei ? ++p.YukaGouseiSu : 0;
        const double xm = (X1 + X2) / 2, ym = (Y1 + Y2) / 2;
        addRow(p, k, X1, Y1, X2, Y1, 1, no);
        addRow(p, k, X2, Y1, X2, ym, 1, no);
        addRow(p, k, X2, ym, xm, ym, 1, no);
        addRow(p, k, xm, ym, xm, Y2, 1, no);
        addRow(p, k, xm, Y2, X1, Y2, 1, no);
        addRow(p, k, X1, Y2, X1, Y1, 1, no);
        if (k == kind::YukaGaisyuLine) p.GaisyuLineAri[1] = true;
    }
    }
}

// A row by what makes it the same line of the plan: kind, ends (in the order stored), storey.
using Linie = std::array<double, 6>;
std::vector<Linie> linien(const Project& p, int k) {
    std::vector<Linie> v;
    const CellTable& z = p.ZumenData;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (z.toInt(col::ZumenSyubetu, r) == k)
            v.push_back({double(k), z.num(col::ZumenX1, r), z.num(col::ZumenY1, r), z.num(col::ZumenX2, r),
                         z.num(col::ZumenY2, r), z.num(col::ZumenKai, r)});
    std::sort(v.begin(), v.end());
    return v;
}
std::vector<Linie> verschoben(std::vector<Linie> v, double dx, double dy) {
    for (Linie& l : v) l = {l[0], l[1] + dx, l[2] + dy, l[3] + dx, l[4] + dy, l[5]};
    std::sort(v.begin(), v.end());
    return v;
}
std::vector<Linie> vereint(std::vector<Linie> a, const std::vector<Linie>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// What a path does to the element.
enum class Folge {
    Ganz,        // the step meant for the element takes all its rows (checked by the path)
    Kyohi,       // refused with the element's reason: the table as it was, to the last column
    Unberuehrt,  // the path does not reach the element: its rows as they were
    Hilfslinie,  // the parallel copy: an auxiliary line beside the picked edge, the element as it was
};

struct Pfad {
    const char* name;
    int mode, tool;
    std::function<void(Brett&)> tun;
    // Folge::Ganz: the element after the path (vorher: its lines before), then the way back the
    // path offers, if any, and the element after it.
    std::function<void(Brett&, int k, const std::vector<Linie>& vorher)> ganz;
    std::vector<std::pair<int, Folge>> arten;  // every kind not listed: Unberuehrt
};

// The lower edge picked 20 mm inside the element.
constexpr double kPickX = 1910, kPickY = 1020;

void parallel(Brett& b, bool umschalten) {
    ControlTable& t = b.w.table();
    t.setText("Text1(0)", "455");
    t.click("Option1(0)");  // 複写
    b.click(kPickX, kPickY);
    if (umschalten) t.click("Option1(1)");  // 移動, the line picked
    b.move(kPickX, 700);
    b.click(kPickX, 700);  // below the edge
}

// The lower edge's parallel 455 mm below.
const Linie kParallele = {double(kind::Hojosen), X1, Y1 - 455, X2, Y1 - 455, 1};

}  // namespace

// Path × kind. Each kind of element of several rows (and an auxiliary line, whose element is its
// one row, to show that the path acts) is put on a new board alone and the path run on it.
TEST(ElementsKeptWhole, EveryPathThatActsOnAPickedRowKeepsItsElementWhole) {
    using F = Folge;
    const int kFukusuGyo[] = {kind::SikakuYuka,    kind::SankakuYuka,    kind::KoyaMonooki,   kind::YukaGousei,
                              kind::BalSikakuYuka, kind::BalSankakuYuka, kind::YukaGaisyuLine};
    auto geloescht = [](std::function<void(Brett&)> zurueck) {
        return [zurueck](Brett& b, int k, const std::vector<Linie>& vorher) {
            EXPECT_TRUE(linien(b.p, k).empty()) << "every row of the element deleted";
            zurueck(b);
            EXPECT_EQ(linien(b.p, k), vorher) << "the way back puts the element back whole";
        };
    };
    auto bewegt = [](double dx, double dy, std::function<void(Brett&)> zurueck) {
        return [=](Brett& b, int k, const std::vector<Linie>& vorher) {
            EXPECT_EQ(linien(b.p, k), verschoben(vorher, dx, dy)) << "every row of the element moved";
            if (!zurueck) return;
            zurueck(b);
            EXPECT_EQ(linien(b.p, k), vorher) << "the undo takes the element back whole";
        };
    };
    auto rechts = [](Brett& b) { b.click(kPickX, kPickY, 2); };
    auto rueckgaengig = [](Brett& b) { b.s.toolbar("btnModoru"); };
    auto flaechenMove = [](Brett& b) {
        b.click(kPickX, kPickY);  // the floor under the click
        b.click(X1, Y1);          // base point
        b.move(X1 + 910, Y1);
        b.click(X1 + 910, Y1);  // destination
    };
    auto wandMove = [](double x1, double y1, double x2, double y2) {
        return [=](Brett& b) {
            b.drag(x1, y1, x2, y2);
            b.click(X1, Y1);
            b.move(X1 + 910, Y1);
            b.click(X1 + 910, Y1);
        };
    };
    const Pfad pfade[] = {
        {"単線削除, wall input", 1, 1, [](Brett& b) { b.click(kPickX, kPickY); }, geloescht(rechts),
         {{kind::Hojosen, F::Ganz}, {kind::SankakuYuka, F::Kyohi}, {kind::BalSankakuYuka, F::Kyohi},
          {kind::YukaGaisyuLine, F::Kyohi}}},
        {"部屋削除, floor input", 0, 1, [](Brett& b) { b.click(kPickX, kPickY); }, geloescht(rechts),
         {{kind::Hojosen, F::Ganz}, {kind::SikakuYuka, F::Ganz}, {kind::SankakuYuka, F::Ganz}}},
        {"小屋裏削除, attic input", 6, 1, [](Brett& b) { b.click(kPickX, kPickY); }, geloescht(rechts),
         {{kind::Hojosen, F::Ganz}, {kind::KoyaMonooki, F::Ganz}}},
        {"床剛性削除, floor-stiffness input, answered Yes", 11, 1,
         [](Brett& b) {
             b.host.msg.push(MsgAnswer::Yes);
             b.click(kPickX, kPickY);
         },
         geloescht([](Brett& b) { b.s.keyDown(27, false); }),  // Esc
         {{kind::Hojosen, F::Ganz}, {kind::YukaGousei, F::Ganz}}},
        {"平行複写, wall input", 1, 18, [](Brett& b) { parallel(b, false); }, {},
         {{kind::Hojosen, F::Hilfslinie}, {kind::SankakuYuka, F::Hilfslinie}, {kind::KoyaMonooki, F::Hilfslinie},
          {kind::YukaGousei, F::Hilfslinie}, {kind::BalSikakuYuka, F::Hilfslinie},
          {kind::BalSankakuYuka, F::Hilfslinie}, {kind::YukaGaisyuLine, F::Hilfslinie}}},
        {"平行複写, floor input", 0, 18, [](Brett& b) { parallel(b, false); }, {},
         {{kind::Hojosen, F::Hilfslinie}, {kind::SikakuYuka, F::Hilfslinie}, {kind::SankakuYuka, F::Hilfslinie}}},
        {"平行複写, attic input", 6, 18, [](Brett& b) { parallel(b, false); }, {},
         {{kind::Hojosen, F::Hilfslinie}, {kind::KoyaMonooki, F::Hilfslinie}}},
        // The line picked for a copy, then 移動 chosen in the tool window before the side click.
        {"平行移動 after a pick for 複写, wall input", 1, 18, [](Brett& b) { parallel(b, true); },
         bewegt(0, -455, rueckgaengig),
         {{kind::Hojosen, F::Ganz}, {kind::SankakuYuka, F::Kyohi}, {kind::KoyaMonooki, F::Kyohi},
          {kind::YukaGousei, F::Kyohi}, {kind::BalSikakuYuka, F::Kyohi}, {kind::BalSankakuYuka, F::Kyohi},
          {kind::YukaGaisyuLine, F::Kyohi}}},
        {"平行移動 after a pick for 複写, floor input", 0, 18, [](Brett& b) { parallel(b, true); },
         bewegt(0, -455, rueckgaengig),
         {{kind::Hojosen, F::Ganz}, {kind::SikakuYuka, F::Kyohi}, {kind::SankakuYuka, F::Kyohi}}},
        {"平行移動 after a pick for 複写, attic input", 6, 18, [](Brett& b) { parallel(b, true); },
         bewegt(0, -455, rueckgaengig), {{kind::Hojosen, F::Ganz}, {kind::KoyaMonooki, F::Kyohi}}},
        {"平行移動 picked as such, wall input", 1, 18,
         [](Brett& b) {
             ControlTable& t = b.w.table();
             t.setText("Text1(0)", "455");
             t.click("Option1(1)");
             b.click(kPickX, kPickY);
             b.move(kPickX, 700);
             b.click(kPickX, 700);
         },
         bewegt(0, -455, rueckgaengig), {{kind::Hojosen, F::Ganz}}},
        {"移動 of a frame, wall input", 1, 4, wandMove(900, 2900, 2900, 900), bewegt(910, 0, rueckgaengig),
         {{kind::Hojosen, F::Ganz}}},
        {"移動 of a crossing frame, wall input", 1, 4, wandMove(1500, 900, 2000, 1100), bewegt(910, 0, rueckgaengig),
         {{kind::Hojosen, F::Ganz}}},
        {"複写 of a frame, wall input", 1, 5, wandMove(900, 2900, 2900, 900),
         [](Brett& b, int k, const std::vector<Linie>& vorher) {
             EXPECT_EQ(linien(b.p, k), vereint(vorher, verschoben(vorher, 910, 0)));
         },
         {{kind::Hojosen, F::Ganz}}},
        {"エリア削除, wall input", 1, 2, [](Brett& b) { b.drag(900, 2900, 2900, 900); }, geloescht(rechts),
         {{kind::Hojosen, F::Ganz}}},
        {"エリア削除 crossing, wall input", 1, 2, [](Brett& b) { b.drag(1500, 900, 2000, 1100); },
         geloescht(rechts), {{kind::Hojosen, F::Ganz}}},
        {"複数選択, wall input", 1, 70, [](Brett& b) { b.drag(900, 2900, 2900, 900); }, {}, {}},
        {"制震壁金具, wall input", 1, 48, [](Brett& b) { b.click(kPickX, kPickY); }, {}, {}},
        {"移動, floor input", 0, 4, flaechenMove, bewegt(910, 0, rueckgaengig),
         {{kind::SikakuYuka, F::Ganz}, {kind::SankakuYuka, F::Ganz}}},
        {"移動, attic input", 6, 4, flaechenMove, bewegt(910, 0, rueckgaengig), {{kind::KoyaMonooki, F::Ganz}}},
        {"複写, floor input", 0, 5, flaechenMove,
         [](Brett& b, int k, const std::vector<Linie>& vorher) {
             EXPECT_EQ(linien(b.p, k), vereint(vorher, verschoben(vorher, 910, 0)));
             b.s.toolbar("btnModoru");
             EXPECT_EQ(linien(b.p, k), vorher) << "the undo takes the copy back whole";
         },
         {{kind::SikakuYuka, F::Ganz}, {kind::SankakuYuka, F::Ganz}}},
        // A display-range frame drawn 0..2900 × 0..2800, which leaves the element's corner at
        // (2820, 2820) out (two of its edges), and 表示座標範囲外ＤＡＴＡ削除 answered Yes.
        {"表示座標範囲外ＤＡＴＡ削除", 0, 30,
         [](Brett& b) {
             b.click(0, 0);
             b.move(2900, 2800);
             b.click(2900, 2800);
             for (int i = 0; i < 3; ++i) b.host.msg.push(MsgAnswer::Yes);
             b.s.menu("m_hensyu_ZahyoSakujo");
         },
         [](Brett& b, int k, const std::vector<Linie>&) {
             EXPECT_TRUE(linien(b.p, k).empty()) << "every row of the element deleted";
             if (k == kind::YukaGaisyuLine) {
                 EXPECT_FALSE(b.p.GaisyuLineAri[1]) << "a new outline may be entered";
             }
         },
         {{kind::SikakuYuka, F::Ganz}, {kind::SankakuYuka, F::Ganz}, {kind::KoyaMonooki, F::Ganz},
          {kind::YukaGousei, F::Ganz}, {kind::BalSikakuYuka, F::Ganz}, {kind::BalSankakuYuka, F::Ganz},
          {kind::YukaGaisyuLine, F::Ganz}}},
    };
    for (const Pfad& pfad : pfade) {
        std::vector<int> arten(std::begin(kFukusuGyo), std::end(kFukusuGyo));
        arten.push_back(kind::Hojosen);
        for (int k : arten) {
            SCOPED_TRACE(std::string(pfad.name) + ", kind " + std::to_string(k));
            Folge folge = Folge::Unberuehrt;
            for (const auto& [a, f] : pfad.arten)
                if (a == k) folge = f;
            Brett b(pfad.mode, pfad.tool);
            if (pfad.tool == 18) b.w.load(1, 0, 0);
            element(b.p, k);
            ZumenDataSeiri(b.p, b.settei, b.host.msg);
            b.host.msg.clear();
            const int n = b.p.ZumenDataSu;
            const CellTable tafel = b.p.ZumenData;
            const std::vector<Linie> vorher = linien(b.p, k);
            ASSERT_FALSE(vorher.empty());
            pfad.tun(b);
            auto meldungen = [&] {
                std::string s;
                for (const MessageRequest& m : b.host.msg.shown()) s += m.text + "\n";
                return s;
            };
            const std::string kyohi = fukusuGyoMessage(k, false);
            const bool gesagt = std::any_of(b.host.msg.shown().begin(), b.host.msg.shown().end(),
                                            [&](const MessageRequest& m) { return !kyohi.empty() && m.text == kyohi; });
            switch (folge) {
            case Folge::Kyohi: {
                EXPECT_EQ(b.host.msg.count(), 1u) << meldungen();
                EXPECT_TRUE(gesagt) << "the element's reason";
                if (gesagt) {
                    EXPECT_EQ(b.host.msg.last().title, "注意");
                }
                EXPECT_EQ(b.p.ZumenDataSu, n);
                bool gleich = true;
                for (int r = 1; r <= n; ++r)
                    for (int c = 0; c < tafel.fields(); ++c) gleich = gleich && b.p.ZumenData(c, r) == tafel(c, r);
                EXPECT_TRUE(gleich) << "the table as it was";
                EXPECT_EQ(b.s.st.NyuryokuJotai, 0) << "nothing left pending";
                break;
            }
            case Folge::Unberuehrt:
                EXPECT_FALSE(gesagt) << meldungen();
                EXPECT_EQ(linien(b.p, k), vorher) << "the element as it was";
                break;
            case Folge::Hilfslinie: {
                EXPECT_FALSE(gesagt) << meldungen();
                std::vector<Linie> soll = {kParallele};
                if (k == kind::Hojosen) {
                    soll = vereint(vorher, soll);
                } else {
                    EXPECT_EQ(linien(b.p, k), vorher) << "the element as it was";
                }
                EXPECT_EQ(linien(b.p, kind::Hojosen), soll) << "an auxiliary line beside the edge";
                break;
            }
            case Folge::Ganz:
                EXPECT_FALSE(gesagt) << meldungen();
                EXPECT_TRUE(pfad.ganz);
                if (pfad.ganz) pfad.ganz(b, k, vorher);
                break;
            }
        }
    }
}

// Every kind the refusal names is one whose element has several rows, each with its own reason;
// rows of one element are told apart from those of another of the same numbering.
TEST(ElementsKeptWhole, RowsOfOneElementAreKnownByTheirNumberOrStorey) {
    Project p;
    for (int k : {kind::SikakuYuka, kind::KoyaMonooki, kind::SankakuYuka, kind::YukaGousei, kind::YukaGaisyuLine})
        element(p, k);
    addRow(p, kind::YukaGaisyuLine, 0, 0, 10, 0, 2);
    const CellTable& z = p.ZumenData;
    // Rectangle rows 1..4 (number 1) and attic rows 5..8 (number 2) share one numbering.
    EXPECT_TRUE(onajiYoso(z, 1, 4));
    EXPECT_FALSE(onajiYoso(z, 1, 5));
    EXPECT_TRUE(onajiYoso(z, 5, 8));
    EXPECT_TRUE(onajiYoso(z, 9, 11));   // the triangle
    EXPECT_FALSE(onajiYoso(z, 9, 1));   // triangle 1 and rectangle 1
    EXPECT_TRUE(onajiYoso(z, 12, 17));  // the region
    EXPECT_TRUE(onajiYoso(z, 18, 23));  // storey 1's outline
    EXPECT_FALSE(onajiYoso(z, 18, 24)) << "storey 2's outline is another";
    p.ZumenData(col::ZumenSyubetu, 25) = Cell::integer(kind::Hojosen);
    EXPECT_FALSE(onajiYoso(z, 25, 25)) << "an element of one row";
}
