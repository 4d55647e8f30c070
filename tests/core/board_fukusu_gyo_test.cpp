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
struct BoardFixture : kenmora::testing::EditorSessionFixture<> {
    MemorySettingsStore store;
    OffsetBord w{s, store};
    BoardFixture(int mode, int tool) : EditorSessionFixture(mode, tool) { p.display.m_hyoji_Hojosen = true; }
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
using Line = std::array<double, 6>;
std::vector<Line> lines(const Project& p, int k) {
    std::vector<Line> v;
    const CellTable& z = p.ZumenData;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (z.toInt(col::ZumenSyubetu, r) == k)
            v.push_back({double(k), z.num(col::ZumenX1, r), z.num(col::ZumenY1, r), z.num(col::ZumenX2, r),
                         z.num(col::ZumenY2, r), z.num(col::ZumenKai, r)});
    std::sort(v.begin(), v.end());
    return v;
}
std::vector<Line> shifted(std::vector<Line> v, double dx, double dy) {
    for (Line& l : v) l = {l[0], l[1] + dx, l[2] + dy, l[3] + dx, l[4] + dy, l[5]};
    std::sort(v.begin(), v.end());
    return v;
}
std::vector<Line> united(std::vector<Line> a, const std::vector<Line>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// What a path does to the element.
enum class Outcome {
    Whole,        // the step meant for the element takes all its rows (checked by the path)
    Kyohi,       // refused with the element's reason: the table as it was, to the last column
    Untouched,  // the path does not reach the element: its rows as they were
    AuxLine,  // the parallel copy: an auxiliary line beside the picked edge, the element as it was
};

struct Path {
    const char* name;
    int mode, tool;
    std::function<void(BoardFixture&)> act;
    // Outcome::Whole: the element after the path (prior: its lines before), then the way back the
    // path offers, if any, and the element after it.
    std::function<void(BoardFixture&, int k, const std::vector<Line>& prior)> whole;
    std::vector<std::pair<int, Outcome>> kinds;  // every kind not listed: Untouched
};

// The lower edge picked 20 mm inside the element.
constexpr double kPickX = 1910, kPickY = 1020;

void parallel(BoardFixture& b, bool toggle) {
    ControlTable& t = b.w.table();
    t.setText("Text1(0)", "455");
    t.click("Option1(0)");  // 複写
    b.click(kPickX, kPickY);
    if (toggle) t.click("Option1(1)");  // 移動, the line picked
    b.move(kPickX, 700);
    b.click(kPickX, 700);  // below the edge
}

// The lower edge's parallel 455 mm below.
const Line kParallel = {double(kind::Hojosen), X1, Y1 - 455, X2, Y1 - 455, 1};

}  // namespace

// Path × kind. Each kind of element of several rows (and an auxiliary line, whose element is its
// one row, to show that the path acts) is put on a new board alone and the path run on it.
TEST(ElementsKeptWhole, EveryPathThatActsOnAPickedRowKeepsItsElementWhole) {
    using F = Outcome;
    const int kFukusuGyo[] = {kind::SikakuYuka,    kind::SankakuYuka,    kind::KoyaMonooki,   kind::YukaGousei,
                              kind::BalSikakuYuka, kind::BalSankakuYuka, kind::YukaGaisyuLine};
    auto deleted = [](std::function<void(BoardFixture&)> back) {
        return [back](BoardFixture& b, int k, const std::vector<Line>& prior) {
            EXPECT_TRUE(lines(b.p, k).empty()) << "every row of the element deleted";
            back(b);
            EXPECT_EQ(lines(b.p, k), prior) << "the way back puts the element back whole";
        };
    };
    auto moved = [](double dx, double dy, std::function<void(BoardFixture&)> back) {
        return [=](BoardFixture& b, int k, const std::vector<Line>& prior) {
            EXPECT_EQ(lines(b.p, k), shifted(prior, dx, dy)) << "every row of the element moved";
            if (!back) return;
            back(b);
            EXPECT_EQ(lines(b.p, k), prior) << "the undo takes the element back whole";
        };
    };
    auto right = [](BoardFixture& b) { b.click(kPickX, kPickY, 2); };
    auto undo = [](BoardFixture& b) { b.s.toolbar("btnModoru"); };
    auto areaMove = [](BoardFixture& b) {
        b.click(kPickX, kPickY);  // the floor under the click
        b.click(X1, Y1);          // base point
        b.move(X1 + 910, Y1);
        b.click(X1 + 910, Y1);  // destination
    };
    auto wallMove = [](double x1, double y1, double x2, double y2) {
        return [=](BoardFixture& b) {
            b.drag(x1, y1, x2, y2);
            b.click(X1, Y1);
            b.move(X1 + 910, Y1);
            b.click(X1 + 910, Y1);
        };
    };
    const Path paths[] = {
        {"単線削除, wall input", 1, 1, [](BoardFixture& b) { b.click(kPickX, kPickY); }, deleted(right),
         {{kind::Hojosen, F::Whole}, {kind::SankakuYuka, F::Kyohi}, {kind::BalSankakuYuka, F::Kyohi},
          {kind::YukaGaisyuLine, F::Kyohi}}},
        {"部屋削除, floor input", 0, 1, [](BoardFixture& b) { b.click(kPickX, kPickY); }, deleted(right),
         {{kind::Hojosen, F::Whole}, {kind::SikakuYuka, F::Whole}, {kind::SankakuYuka, F::Whole}}},
        {"小屋裏削除, attic input", 6, 1, [](BoardFixture& b) { b.click(kPickX, kPickY); }, deleted(right),
         {{kind::Hojosen, F::Whole}, {kind::KoyaMonooki, F::Whole}}},
        {"床剛性削除, floor-stiffness input, answered Yes", 11, 1,
         [](BoardFixture& b) {
             b.host.msg.push(MsgAnswer::Yes);
             b.click(kPickX, kPickY);
         },
         deleted([](BoardFixture& b) { b.s.keyDown(27, false); }),  // Esc
         {{kind::Hojosen, F::Whole}, {kind::YukaGousei, F::Whole}}},
        {"平行複写, wall input", 1, 18, [](BoardFixture& b) { parallel(b, false); }, {},
         {{kind::Hojosen, F::AuxLine}, {kind::SankakuYuka, F::AuxLine}, {kind::KoyaMonooki, F::AuxLine},
          {kind::YukaGousei, F::AuxLine}, {kind::BalSikakuYuka, F::AuxLine},
          {kind::BalSankakuYuka, F::AuxLine}, {kind::YukaGaisyuLine, F::AuxLine}}},
        {"平行複写, floor input", 0, 18, [](BoardFixture& b) { parallel(b, false); }, {},
         {{kind::Hojosen, F::AuxLine}, {kind::SikakuYuka, F::AuxLine}, {kind::SankakuYuka, F::AuxLine}}},
        {"平行複写, attic input", 6, 18, [](BoardFixture& b) { parallel(b, false); }, {},
         {{kind::Hojosen, F::AuxLine}, {kind::KoyaMonooki, F::AuxLine}}},
        // The line picked for a copy, then 移動 chosen in the tool window before the side click.
        {"平行移動 after a pick for 複写, wall input", 1, 18, [](BoardFixture& b) { parallel(b, true); },
         moved(0, -455, undo),
         {{kind::Hojosen, F::Whole}, {kind::SankakuYuka, F::Kyohi}, {kind::KoyaMonooki, F::Kyohi},
          {kind::YukaGousei, F::Kyohi}, {kind::BalSikakuYuka, F::Kyohi}, {kind::BalSankakuYuka, F::Kyohi},
          {kind::YukaGaisyuLine, F::Kyohi}}},
        {"平行移動 after a pick for 複写, floor input", 0, 18, [](BoardFixture& b) { parallel(b, true); },
         moved(0, -455, undo),
         {{kind::Hojosen, F::Whole}, {kind::SikakuYuka, F::Kyohi}, {kind::SankakuYuka, F::Kyohi}}},
        {"平行移動 after a pick for 複写, attic input", 6, 18, [](BoardFixture& b) { parallel(b, true); },
         moved(0, -455, undo), {{kind::Hojosen, F::Whole}, {kind::KoyaMonooki, F::Kyohi}}},
        {"平行移動 picked as such, wall input", 1, 18,
         [](BoardFixture& b) {
             ControlTable& t = b.w.table();
             t.setText("Text1(0)", "455");
             t.click("Option1(1)");
             b.click(kPickX, kPickY);
             b.move(kPickX, 700);
             b.click(kPickX, 700);
         },
         moved(0, -455, undo), {{kind::Hojosen, F::Whole}}},
        {"移動 of a frame, wall input", 1, 4, wallMove(900, 2900, 2900, 900), moved(910, 0, undo),
         {{kind::Hojosen, F::Whole}}},
        {"移動 of a crossing frame, wall input", 1, 4, wallMove(1500, 900, 2000, 1100), moved(910, 0, undo),
         {{kind::Hojosen, F::Whole}}},
        {"複写 of a frame, wall input", 1, 5, wallMove(900, 2900, 2900, 900),
         [](BoardFixture& b, int k, const std::vector<Line>& prior) {
             EXPECT_EQ(lines(b.p, k), united(prior, shifted(prior, 910, 0)));
         },
         {{kind::Hojosen, F::Whole}}},
        {"エリア削除, wall input", 1, 2, [](BoardFixture& b) { b.drag(900, 2900, 2900, 900); }, deleted(right),
         {{kind::Hojosen, F::Whole}}},
        {"エリア削除 crossing, wall input", 1, 2, [](BoardFixture& b) { b.drag(1500, 900, 2000, 1100); },
         deleted(right), {{kind::Hojosen, F::Whole}}},
        {"複数選択, wall input", 1, 70, [](BoardFixture& b) { b.drag(900, 2900, 2900, 900); }, {}, {}},
        {"制震壁金具, wall input", 1, 48, [](BoardFixture& b) { b.click(kPickX, kPickY); }, {}, {}},
        {"移動, floor input", 0, 4, areaMove, moved(910, 0, undo),
         {{kind::SikakuYuka, F::Whole}, {kind::SankakuYuka, F::Whole}}},
        {"移動, attic input", 6, 4, areaMove, moved(910, 0, undo), {{kind::KoyaMonooki, F::Whole}}},
        {"複写, floor input", 0, 5, areaMove,
         [](BoardFixture& b, int k, const std::vector<Line>& prior) {
             EXPECT_EQ(lines(b.p, k), united(prior, shifted(prior, 910, 0)));
             b.s.toolbar("btnModoru");
             EXPECT_EQ(lines(b.p, k), prior) << "the undo takes the copy back whole";
         },
         {{kind::SikakuYuka, F::Whole}, {kind::SankakuYuka, F::Whole}}},
        // A display-range frame drawn 0..2900 × 0..2800, which leaves the element's corner at
        // (2820, 2820) out (two of its edges), and 表示座標範囲外ＤＡＴＡ削除 answered Yes.
        {"表示座標範囲外ＤＡＴＡ削除", 0, 30,
         [](BoardFixture& b) {
             b.click(0, 0);
             b.move(2900, 2800);
             b.click(2900, 2800);
             for (int i = 0; i < 3; ++i) b.host.msg.push(MsgAnswer::Yes);
             b.s.menu("m_hensyu_ZahyoSakujo");
         },
         [](BoardFixture& b, int k, const std::vector<Line>&) {
             EXPECT_TRUE(lines(b.p, k).empty()) << "every row of the element deleted";
             if (k == kind::YukaGaisyuLine) {
                 EXPECT_FALSE(b.p.GaisyuLineAri[1]) << "a new outline may be entered";
             }
         },
         {{kind::SikakuYuka, F::Whole}, {kind::SankakuYuka, F::Whole}, {kind::KoyaMonooki, F::Whole},
          {kind::YukaGousei, F::Whole}, {kind::BalSikakuYuka, F::Whole}, {kind::BalSankakuYuka, F::Whole},
          {kind::YukaGaisyuLine, F::Whole}}},
    };
    for (const Path& path : paths) {
        std::vector<int> kinds(std::begin(kFukusuGyo), std::end(kFukusuGyo));
        kinds.push_back(kind::Hojosen);
        for (int k : kinds) {
            SCOPED_TRACE(std::string(path.name) + ", kind " + std::to_string(k));
            Outcome outcome = Outcome::Untouched;
            for (const auto& [a, f] : path.kinds)
                if (a == k) outcome = f;
            BoardFixture b(path.mode, path.tool);
            if (path.tool == 18) b.w.load(1, 0, 0);
            element(b.p, k);
            ZumenDataSeiri(b.p, b.settei, b.host.msg);
            b.host.msg.clear();
            const int n = b.p.ZumenDataSu;
            const CellTable zumenTable = b.p.ZumenData;
            const std::vector<Line> prior = lines(b.p, k);
            ASSERT_FALSE(prior.empty());
            path.act(b);
            auto messages = [&] {
                std::string s;
                for (const MessageRequest& m : b.host.msg.shown()) s += m.text + "\n";
                return s;
            };
            const std::string kyohi = fukusuGyoMessage(k, false);
            const bool told = std::any_of(b.host.msg.shown().begin(), b.host.msg.shown().end(),
                                            [&](const MessageRequest& m) { return !kyohi.empty() && m.text == kyohi; });
            switch (outcome) {
            case Outcome::Kyohi: {
                EXPECT_EQ(b.host.msg.count(), 1u) << messages();
                EXPECT_TRUE(told) << "the element's reason";
                if (told) {
                    EXPECT_EQ(b.host.msg.last().title, "注意");
                }
                EXPECT_EQ(b.p.ZumenDataSu, n);
                bool equal = true;
                for (int r = 1; r <= n; ++r)
                    for (int c = 0; c < zumenTable.fields(); ++c) equal = equal && b.p.ZumenData(c, r) == zumenTable(c, r);
                EXPECT_TRUE(equal) << "the table as it was";
                EXPECT_EQ(b.s.st.NyuryokuJotai, 0) << "nothing left pending";
                break;
            }
            case Outcome::Untouched:
                EXPECT_FALSE(told) << messages();
                EXPECT_EQ(lines(b.p, k), prior) << "the element as it was";
                break;
            case Outcome::AuxLine: {
                EXPECT_FALSE(told) << messages();
                std::vector<Line> wanted = {kParallel};
                if (k == kind::Hojosen) {
                    wanted = united(prior, wanted);
                } else {
                    EXPECT_EQ(lines(b.p, k), prior) << "the element as it was";
                }
                EXPECT_EQ(lines(b.p, kind::Hojosen), wanted) << "an auxiliary line beside the edge";
                break;
            }
            case Outcome::Whole:
                EXPECT_FALSE(told) << messages();
                EXPECT_TRUE(path.whole);
                if (path.whole) path.whole(b, k, prior);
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
