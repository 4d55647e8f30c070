// Cutting turned rectangles and triangles at a quarter line: every corner configuration of the cut
// table, the truncation of crossing points and corners lying on the line.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/yonbunkatu_kiritori.h"

namespace kenmora::yonbun {
namespace {

using Kado = std::array<Ten, 4>;

// Three turned rectangles in stored corner order (top-left, top-right, bottom-right, bottom-left
// before turning), sides 500 mm and 500 mm on 3-4-5 slopes:
//   A turned +36.87°: x order 0 < 3 < 1 < 2, y order 3 < 2 < 0 < 1
//   C turned -53.13°: x order 3 < 2 < 0 < 1, y order 2 < 1 < 3 < 0
//   D turned +53.13°: x order 0 < 1 < 3 < 2, y order 3 < 0 < 2 < 1
const Kado kA = {Ten{0, 400}, Ten{400, 700}, Ten{700, 300}, Ten{300, 0}};
const Kado kC = {Ten{400, 700}, Ten{700, 300}, Ten{300, 0}, Ten{0, 400}};
const Kado kD = {Ten{0, 300}, Ten{300, 700}, Ten{700, 400}, Ten{400, 0}};

// Area (mm²) of the part of a convex outline beyond the line, by an exact clip.
double exactArea(const Kado& k, const Sen& sen) {
    std::vector<Ten> out;
    for (int i = 0; i < 4; ++i) {
        const Ten& a = k[std::size_t(i)];
        const Ten& b = k[std::size_t((i + 1) % 4)];
        const double da = sen.zahyo(a) - sen.c, db = sen.zahyo(b) - sen.c;
        const bool ina = sen.gawa == Gawa::Sita ? da <= 0 : da >= 0;
        const bool inb = sen.gawa == Gawa::Sita ? db <= 0 : db >= 0;
        if (ina) out.push_back(a);
        if (ina != inb) {
            const double t = da / (da - db);
            out.push_back(Ten{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    double S = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Ten& a = out[i];
        const Ten& b = out[(i + 1) % out.size()];
        S += a.x * b.y - b.x * a.y;
    }
    return std::fabs(S) / 2;
}

struct Case {
    const char* name;
    const Kado* kado;
    Jiku jiku;
    Gawa gawa;
    double c;
    int code;
    std::vector<int> kept;  // corners after P0, P1
    std::array<int, 2> e0, e1;  // the edges P0 and P1 lie on
};

// Whether t lies on the straight line through corners a and b (within the 0.1 mm truncation).
bool onEdge(const Kado& k, const std::array<int, 2>& e, const Ten& t) {
    const Ten& a = k[std::size_t(e[0])];
    const Ten& b = k[std::size_t(e[1])];
    const double cross = (b.x - a.x) * (t.y - a.y) - (b.y - a.y) * (t.x - a.x);
    return std::fabs(cross) / std::hypot(b.x - a.x, b.y - a.y) < 0.15;
}

TEST(YonbunKiritori, EveryCornerConfigurationOfTheCutTable) {
    const Case cases[] = {
        {"1: corner 0", &kA, Jiku::X, Gawa::Sita, 100, 1, {0}, {0, 1}, {3, 0}},
        {"1: corner 3", &kC, Jiku::X, Gawa::Sita, 100, 1, {3}, {3, 0}, {2, 3}},
        {"2: corners 0,2,3", &kC, Jiku::X, Gawa::Sita, 500, 2, {2, 3, 0}, {0, 1}, {1, 2}},
        {"2: corners 0,1,3", &kA, Jiku::X, Gawa::Sita, 500, 2, {3, 0, 1}, {1, 2}, {2, 3}},
        {"3: corners 0,3", &kA, Jiku::X, Gawa::Sita, 350, 3, {3, 0}, {0, 1}, {2, 3}},
        {"3: corners 0,1", &kD, Jiku::X, Gawa::Sita, 350, 3, {0, 1}, {1, 2}, {3, 0}},
        {"3: corners 2,3", &kC, Jiku::X, Gawa::Sita, 350, 3, {2, 3}, {3, 0}, {1, 2}},
        {"11: corner 1", &kC, Jiku::X, Gawa::Ue, 600, 11, {1}, {0, 1}, {1, 2}},
        {"11: corner 2", &kA, Jiku::X, Gawa::Ue, 600, 11, {2}, {1, 2}, {2, 3}},
        {"12: corners 1,2,3", &kA, Jiku::X, Gawa::Ue, 200, 12, {3, 2, 1}, {0, 1}, {3, 0}},
        {"12: corners 0,1,2", &kC, Jiku::X, Gawa::Ue, 200, 12, {2, 1, 0}, {3, 0}, {2, 3}},
        {"13: corners 1,2", &kA, Jiku::X, Gawa::Ue, 350, 13, {2, 1}, {0, 1}, {2, 3}},
        {"13: corners 2,3", &kD, Jiku::X, Gawa::Ue, 350, 13, {3, 2}, {1, 2}, {3, 0}},
        {"13: corners 0,1", &kC, Jiku::X, Gawa::Ue, 350, 13, {1, 0}, {3, 0}, {1, 2}},
        {"21: corner 2", &kC, Jiku::Y, Gawa::Sita, 100, 21, {2}, {2, 3}, {1, 2}},
        {"21: corner 3", &kA, Jiku::Y, Gawa::Sita, 100, 21, {3}, {3, 0}, {2, 3}},
        {"22: corners 1,2,3", &kC, Jiku::Y, Gawa::Sita, 500, 22, {1, 2, 3}, {3, 0}, {0, 1}},
        {"22: corners 0,2,3", &kA, Jiku::Y, Gawa::Sita, 500, 22, {2, 3, 0}, {0, 1}, {1, 2}},
        {"23: corners 1,2", &kC, Jiku::Y, Gawa::Sita, 350, 23, {1, 2}, {2, 3}, {0, 1}},
        {"23: corners 0,3", &kD, Jiku::Y, Gawa::Sita, 350, 23, {3, 0}, {0, 1}, {2, 3}},
        {"23: corners 2,3", &kA, Jiku::Y, Gawa::Sita, 350, 23, {2, 3}, {3, 0}, {1, 2}},
        {"31: corner 0", &kC, Jiku::Y, Gawa::Ue, 500, 31, {0}, {3, 0}, {0, 1}},
        {"31: corner 1", &kA, Jiku::Y, Gawa::Ue, 600, 31, {1}, {0, 1}, {1, 2}},
        {"32: corners 0,1,3", &kC, Jiku::Y, Gawa::Ue, 200, 32, {1, 0, 3}, {2, 3}, {1, 2}},
        {"32: corners 0,1,2", &kA, Jiku::Y, Gawa::Ue, 200, 32, {2, 1, 0}, {3, 0}, {2, 3}},
        {"33: corners 0,3", &kC, Jiku::Y, Gawa::Ue, 350, 33, {0, 3}, {2, 3}, {0, 1}},
        {"33: corners 1,2", &kD, Jiku::Y, Gawa::Ue, 350, 33, {2, 1}, {0, 1}, {2, 3}},
        {"33: corners 0,1", &kA, Jiku::Y, Gawa::Ue, 350, 33, {1, 0}, {3, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sen sen{c.jiku, c.gawa, c.c};
        auto r = kiritori4(*c.kado, sen);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->code, c.code);
        ASSERT_EQ(r->rinkaku.n, 2 + int(c.kept.size()));
        // Both crossings lie on the line; the kept corners follow in the table's order.
        EXPECT_EQ(sen.zahyo(r->rinkaku.ten[0]), c.c);
        EXPECT_EQ(sen.zahyo(r->rinkaku.ten[1]), c.c);
        EXPECT_TRUE(onEdge(*c.kado, c.e0, r->rinkaku.ten[0]));
        EXPECT_TRUE(onEdge(*c.kado, c.e1, r->rinkaku.ten[1]));
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(r->rinkaku.ten[2 + i], (*c.kado)[std::size_t(c.kept[i])]);
        // The outline encloses the part beyond the line (crossings are 0.1 mm coarse).
        EXPECT_NEAR(std::fabs(menseki2Mm2(r->rinkaku)) / 2, exactArea(*c.kado, sen), 60);
        EXPECT_NEAR(std::fabs(menseki2M2(r->rinkaku)) / 2, exactArea(*c.kado, sen) / 1e6, 0.00006);
    }
}

TEST(YonbunKiritori, NoMatchingConfigurationCutsNothing) {
    // Nothing beyond the line.
    EXPECT_FALSE(kiritori4(kA, Sen{Jiku::X, Gawa::Sita, -5}).has_value());
    // A corner order a turned rectangle cannot have (corner 1 left of corner 0): its leftmost
    // corner alone beyond the lower line matches no row.
    const Kado mirrored = {kA[1], kA[0], kA[3], kA[2]};
    EXPECT_FALSE(kiritori4(mirrored, Sen{Jiku::X, Gawa::Sita, 100}).has_value());
}

TEST(YonbunKiritori, WorkedCrossingsOfASquareTurnedBy45Degrees) {
    const Kado sq = {Ten{0, 1000}, Ten{1000, 2000}, Ten{2000, 1000}, Ten{1000, 0}};
    auto x = kiritori4(sq, Sen{Jiku::X, Gawa::Sita, 500});
    ASSERT_TRUE(x.has_value());
    EXPECT_EQ(x->code, 1);
    EXPECT_EQ(x->rinkaku.ten[0], (Ten{500, 1500}));  // on edge 0-1
    EXPECT_EQ(x->rinkaku.ten[1], (Ten{500, 500}));   // on edge 3-0
    EXPECT_DOUBLE_EQ(std::fabs(menseki2M2(x->rinkaku)) / 2, 0.25);

    auto y = kiritori4(sq, Sen{Jiku::Y, Gawa::Sita, 300});
    ASSERT_TRUE(y.has_value());
    EXPECT_EQ(y->code, 21);
    EXPECT_EQ(y->rinkaku.ten[0], (Ten{700, 300}));   // on edge 3-0
    EXPECT_EQ(y->rinkaku.ten[1], (Ten{1300, 300}));  // on edge 2-3
}

TEST(YonbunKiritori, CrossingsAreTruncatedTowardZeroToATenthOfAMillimetre) {
    struct {
        Sen sen;
        Ten p, q, want;
    } cases[] = {
        // x = 33.33 on the edge (0, 100)-(100, 200): (33.33, 133.33).
        {{Jiku::X, Gawa::Sita, 33.33}, {0, 100}, {100, 200}, {33.3, 133.3}},
        // Negative coordinates move up toward zero: y = -12.37 on a 45° edge.
        {{Jiku::Y, Gawa::Sita, -12.37}, {-100, -100}, {100, 100}, {-12.3, -12.3}},
        {{Jiku::X, Gawa::Ue, -7.77}, {-100, 100}, {100, -100}, {-7.7, 7.7}},
    };
    for (const auto& c : cases) {
        auto t = kosaTen(c.sen, c.p, c.q);
        ASSERT_TRUE(t.has_value());
        EXPECT_DOUBLE_EQ(t->x, c.want.x);
        EXPECT_DOUBLE_EQ(t->y, c.want.y);
    }
    EXPECT_FALSE(kosaTen(Sen{Jiku::X, Gawa::Sita, 5}, Ten{0, 0}, Ten{0, 100}).has_value());
}

TEST(YonbunKiritori, ACornerOnTheLineIsTakenAsItIs) {
    // Rectangle D with its corner 1 moved onto the fractional line x = 300.05: code 1, P0 is
    // corner 1 unrounded, P1 lies on edge 3-0.
    Kado k = kD;
    k[1].x = 300.05;
    auto r = kiritori4(k, Sen{Jiku::X, Gawa::Sita, 300.05});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->code, 1);
    EXPECT_EQ(r->rinkaku.ten[0], k[1]);
    EXPECT_DOUBLE_EQ(r->rinkaku.ten[1].x, 300.0);  // on edge 3-0, truncated
    EXPECT_DOUBLE_EQ(r->rinkaku.ten[1].y, 74.9);   // 300 - 0.75 * 300.05 = 74.9625
    EXPECT_EQ(r->rinkaku.n, 3);
}

TEST(YonbunKiritori, TriangleParts) {
    const std::array<Ten, 3> v = {Ten{0, 0}, Ten{4000, 0}, Ten{0, 4000}};
    // Left of x = 1000: P0 (1000, 0), P1 (1000, 3000), then the corners left of it by y falling.
    Takakkei l = kiritori3(v, Sen{Jiku::X, Gawa::Sita, 1000});
    ASSERT_EQ(l.n, 4);
    EXPECT_EQ(l.ten[0], (Ten{1000, 0}));
    EXPECT_EQ(l.ten[1], (Ten{1000, 3000}));
    EXPECT_EQ(l.ten[2], (Ten{0, 4000}));
    EXPECT_EQ(l.ten[3], (Ten{0, 0}));
    EXPECT_DOUBLE_EQ(std::fabs(menseki2M2(l)) / 2, 3.5);
    Takakkei r = kiritori3(v, Sen{Jiku::X, Gawa::Ue, 3000});
    EXPECT_DOUBLE_EQ(std::fabs(menseki2M2(r)) / 2, 0.5);
    // Below y = 1000, the same by x.
    Takakkei b = kiritori3(v, Sen{Jiku::Y, Gawa::Sita, 1000});
    ASSERT_EQ(b.n, 4);
    EXPECT_EQ(b.ten[0], (Ten{0, 1000}));
    EXPECT_EQ(b.ten[1], (Ten{3000, 1000}));
    EXPECT_DOUBLE_EQ(std::fabs(menseki2M2(b)) / 2, 3.5);

    // A corner on the line with the other two on either side: the chord runs from that corner to
    // the crossing of the opposite edge, each once.
    const std::array<Ten, 3> w = {Ten{0, 0}, Ten{1000, 2000}, Ten{2000, 0}};
    Takakkei c = kiritori3(w, Sen{Jiku::X, Gawa::Sita, 1000});
    ASSERT_EQ(c.n, 3);
    EXPECT_EQ(c.ten[0], (Ten{1000, 0}));
    EXPECT_EQ(c.ten[1], (Ten{1000, 2000}));
    EXPECT_EQ(c.ten[2], (Ten{0, 0}));
    EXPECT_DOUBLE_EQ(std::fabs(menseki2M2(c)) / 2, 1.0);
}

// The part of a triangle beyond a line is its outline followed from one crossing to the other,
// whichever order the corners were entered in and however their heights compare with those of
// the crossings (an obtuse corner beyond the line can lie lower than the other one while its
// crossing lies lower too, or level with it).
TEST(YonbunKiritori, TrianglePartFollowsTheOutline) {
    struct {
        std::array<Ten, 3> v;
        Sen sen;
        double menseki;  // m²
    } cases[] = {
        // Base (0,0)-(800,0) and apex (4000,1000), cut at x = 1000: 0.4 - 0.28125 m².
        {{Ten{0, 0}, Ten{4000, 1000}, Ten{800, 0}}, Sen{Jiku::X, Gawa::Sita, 1000}, 0.11875},
        {{Ten{800, 0}, Ten{4000, 1000}, Ten{0, 0}}, Sen{Jiku::X, Gawa::Sita, 1000}, 0.11875},
        {{Ten{4000, 1000}, Ten{0, 0}, Ten{800, 0}}, Sen{Jiku::X, Gawa::Sita, 1000}, 0.11875},
        // The same mirrored to the upper line, and turned onto the y axis.
        {{Ten{3200, 0}, Ten{0, 1000}, Ten{4000, 0}}, Sen{Jiku::X, Gawa::Ue, 3000}, 0.11875},
        {{Ten{0, 800}, Ten{1000, 4000}, Ten{0, 0}}, Sen{Jiku::Y, Gawa::Sita, 1000}, 0.11875},
        // Obtuse corner (900,500) beyond x = 1000 lying above the other corner (0,0) but below its
        // edge towards the apex: crossings (1000, 666.6) and (1000, 571.4) after truncation.
        {{Ten{3000, 2000}, Ten{0, 0}, Ten{900, 500}}, Sen{Jiku::X, Gawa::Sita, 1000}, 0.05473},
    };
    for (const auto& c : cases) {
        const Takakkei t = kiritori3(c.v, c.sen);
        EXPECT_NEAR(std::fabs(menseki2M2(t)) / 2, c.menseki, 1e-12)
            << c.v[0].x << "," << c.v[0].y << " " << c.v[1].x << "," << c.v[1].y << " " << c.v[2].x << ","
            << c.v[2].y;
    }
}

TEST(YonbunKiritori, BandWidthsAndQuarterLines) {
    auto s = kiritoriSen(4000, 0);  // extents in either order
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Min, 1000);
    EXPECT_EQ(s->Max, 3000);
    EXPECT_FALSE(kiritoriSen(700, 700).has_value());
    struct {
        double a, b;
        std::optional<double> sita, ue;
    } cases[] = {
        {0, 1000, 1000, std::nullopt},        // high edge on the lower line: whole
        {1000, 2000, std::nullopt, std::nullopt},  // low edge on the lower line: nothing
        {2500, 3000, std::nullopt, std::nullopt},  // high edge on the upper line: nothing
        {3000, 3500, std::nullopt, 500},      // low edge on the upper line: whole
        {-500, 4500, 1500, 1500},             // across both lines
        {500, 2000, 500, std::nullopt},
    };
    for (const auto& c : cases) {
        ObiHaba h = obiHaba(c.a, c.b, *s);
        EXPECT_EQ(h.sita, c.sita) << c.a << ".." << c.b;
        EXPECT_EQ(h.ue, c.ue) << c.a << ".." << c.b;
    }
}

}  // namespace
}  // namespace kenmora::yonbun
