// The reference views: the bearing-wall arrangement check (direct-below ratios, corners and their
// walls, the marks), the distances of the centres from the storey corners with the corner marks
// on the board, and the damper count. Plans are written row by row as the plan editor stores them.
#include <gtest/gtest.h>

#include <cmath>

#include "base/messages.h"
#include "draw/recording_surface.h"
#include "model/project.h"
#include "results/haiti.h"
#include "results/kiten_kyori.h"
#include "results/sankozu.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "calc/survey_env.h"

using namespace kenmora;

namespace {

struct Zu {
    Project p;
    explicit Zu(int storeys = 1) { p.KaisuNO = int16_t(storeys - 1); }

    int row(int kind, double x1, double y1, double x2, double y2, int kai) {
        const int r = ++p.ZumenDataSu;
        CellTable& z = p.ZumenData;
        z(col::ZumenSyubetu, r) = Cell::integer(int16_t(kind));
        z(col::ZumenX1, r) = Cell::dbl(x1);
        z(col::ZumenY1, r) = Cell::dbl(y1);
        z(col::ZumenX2, r) = Cell::dbl(x2);
        z(col::ZumenY2, r) = Cell::dbl(y2);
        z(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        return r;
    }
    void wall(double x1, double y1, double x2, double y2, int kai = 1, int kaiko = 0) {
        const int r = row(kind::TairyokuKabe, x1, y1, x2, y2, kai);
        p.ZumenData(col::KabeKaiko, r) = Cell::integer(int16_t(kaiko));
    }
    void column(double x, double y, int kai) { row(kind::Tantyu, x, y, x, y, kai); }
    // An axis-aligned rectangle as the editor stores it: its two vertical edges, then the two
    // horizontal ones.
    void rect(double x1, double y1, double x2, double y2, int kai = 1, const char* name = "") {
        const int no = ++p.SikakuYukaSu;
        for (const auto& e : {std::array<double, 4>{x1, y1, x1, y2}, {x2, y1, x2, y2}, {x1, y1, x2, y1}, {x1, y2, x2, y2}}) {
            const int r = row(kind::SikakuYuka, e[0], e[1], e[2], e[3], kai);
            p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(no));
            p.ZumenData(col::ZumenMei, r) = Cell::str(name);
        }
    }
    void tri(double ax, double ay, double bx, double by, double cx, double cy, int kai = 1) {
        const int no = ++p.SankakuYukaSu;
        for (const auto& e : {std::array<double, 4>{ax, ay, bx, by}, {bx, by, cx, cy}, {cx, cy, ax, ay}}) {
            const int r = row(kind::SankakuYuka, e[0], e[1], e[2], e[3], kai);
            p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(no));
        }
    }
    // Walls of the given length from every corner of the rectangle along both of its sides.
    void cornerWalls(double x1, double y1, double x2, double y2, double len, int kai = 1) {
        wall(x1, y1, x1 + len, y1, kai);
        wall(x2 - len, y1, x2, y1, kai);
        wall(x1, y2, x1 + len, y2, kai);
        wall(x2 - len, y2, x2, y2, kai);
        wall(x1, y1, x1, y1 + len, kai);
        wall(x1, y2 - len, x1, y2, kai);
        wall(x2, y1, x2, y1 + len, kai);
        wall(x2, y2 - len, x2, y2, kai);
    }
    HaitiKekka check(Messages& msg) {
        SetteiData settei;
        return haitiKakuninJunbi(p, settei, msg);
    }
    HaitiKekka check() {
        DefaultAnswers quiet;
        return check(quiet);
    }
};

}  // namespace

// The wall and column direct-below ratios: containment either way, the sense of the upper wall,
// walls with openings, unmatched pairs counted as they come, and the column positions.
TEST(HaitiKakunin, DirectBelowRatios) {
    struct Case {
        const char* what;
        void (*plan)(Zu&);
        double x, y, hasira;
    } cases[] = {
        {"upper wall over two lower walls, same sense",
         [](Zu& z) {
             z.wall(0, 0, 3640, 0, 2);
             z.wall(0, 0, 1820, 0, 1);
             z.wall(1820, 0, 3640, 0, 1);
         },
         1.00, 0, 1.00},
        {"upper wall drawn the other way",
         [](Zu& z) {
             z.wall(3640, 0, 0, 0, 2);
             z.wall(0, 0, 1820, 0, 1);
             z.wall(1820, 0, 3640, 0, 1);
         },
         0.00, 0, 1.00},
        {"upper wall within a lower wall, 20 mm off the line",
         [](Zu& z) {
             z.wall(0, 20, 1820, 20, 2);
             z.wall(0, 0, 3640, 0, 1);
         },
         1.00, 0, 0.50},
        {"21 mm off the line",
         [](Zu& z) {
             z.wall(0, 21, 1820, 21, 2);
             z.wall(0, 0, 3640, 0, 1);
         },
         0.00, 0, 0.00},
        {"an upper wall with an opening counts nowhere",
         [](Zu& z) {
             z.wall(0, 0, 1820, 0, 2, 1);
             z.wall(0, 1000, 910, 1000, 2);
             z.wall(0, 0, 1820, 0, 1);
         },
         0.00, 0, 0.50},
        {"Y walls, a third of the length on lower walls",
         [](Zu& z) {
             z.wall(0, 0, 0, 2730, 2);
             z.wall(0, 0, 0, 910, 1);
         },
         0, 0.33, 0.50},
        {"an upper wall on two overlapping lower walls counts twice",
         [](Zu& z) {
             z.wall(0, 0, 1820, 0, 2);
             z.wall(0, 0, 1820, 0, 1);
             z.wall(0, 0, 3640, 0, 1);
         },
         2.00, 0, 1.00},
        {"columns: a single column below one of two upper positions",
         [](Zu& z) {
             z.column(0, 0, 2);
             z.column(5000, 5000, 2);
             z.column(10, 10, 1);
         },
         0, 0, 0.50},
    };
    for (const Case& c : cases) {
        Zu z(2);
        c.plan(z);
        const HaitiKekka k = z.check();
        EXPECT_DOUBLE_EQ(k.KabeTyokkaRituX[1], c.x) << c.what;
        EXPECT_DOUBLE_EQ(k.KabeTyokkaRituY[1], c.y) << c.what;
        EXPECT_DOUBLE_EQ(k.HasiraTyokkaRitu[1], c.hasira) << c.what;
    }
}

// Corners of the floor outline and the walls found at them.
TEST(HaitiKakunin, CornersAndTheirWalls) {
    struct Case {
        const char* what;
        void (*plan)(Zu&);
        int kado, ryoho, kataho;
    } cases[] = {
        {"rectangle with 900 mm walls from every corner",
         [](Zu& z) {
             z.rect(0, 0, 7280, 5460);
             z.cornerWalls(0, 0, 7280, 5460, 900);
         },
         4, 0, 0},
        // 4438.4 − 3538.4 is 899.9999999999995 in doubles: the wall is 900 mm long.
        {"rectangle from x 3538.4 with 900 mm walls",
         [](Zu& z) {
             z.rect(3538.4, 0, 10818.4, 5460);
             z.cornerWalls(3538.4, 0, 10818.4, 5460, 900);
         },
         4, 0, 0},
        {"rectangle with 899 mm walls", [](Zu& z) {
             z.rect(0, 0, 7280, 5460);
             z.cornerWalls(0, 0, 7280, 5460, 899);
         },
         4, 4, 0},
        {"rectangle without walls", [](Zu& z) { z.rect(0, 0, 7280, 5460); }, 4, 4, 0},
        {"one wall at one corner", [](Zu& z) {
             z.rect(0, 0, 7280, 5460);
             z.wall(0, 0, 1820, 0);
         },
         4, 3, 1},
        {"a balcony adds no corner and hides none",
         [](Zu& z) {
             z.rect(0, 0, 7280, 5460);
             z.rect(7280, 0, 8190, 2730, 1, "Bal");
             z.cornerWalls(0, 0, 7280, 5460, 910);
         },
         4, 0, 0},
        // The 45° corners put a probe on the long edge, which is not inside: only the right angle.
        {"right triangle", [](Zu& z) { z.tri(0, 0, 3640, 0, 0, 3640); }, 1, 1, 0},
        {"a triangle group of two edges is no floor",
         [](Zu& z) {
             z.tri(0, 0, 3640, 0, 0, 3640);
             z.p.ZumenData(col::ZumenSyubetu, z.p.ZumenDataSu) = Cell::integer(kind::Hojosen);
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        Zu z;
        c.plan(z);
        bool over = false;
        EXPECT_EQ(desumiKado(z.p, 1, over).size(), std::size_t(c.kado)) << c.what;
        const HaitiKekka k = z.check();
        EXPECT_EQ(k.KadoRyohoKabeNasi[1], c.ryoho) << c.what;
        EXPECT_EQ(k.KadoKatahoKabeNasi[1], c.kataho) << c.what;
    }
}

// An L-shaped storey: five outer corners and one inner corner; at the inner corner only walls
// running away from it along the outline count.
TEST(HaitiKakunin, LShapedStoreyInnerCorner) {
    Zu z;
    z.rect(0, 0, 7280, 3640);
    z.rect(0, 3640, 3640, 7280);
    bool over = false;
    const std::vector<DesumiKado> kado = desumiKado(z.p, 1, over);
    ASSERT_EQ(kado.size(), 6u);
    int inner = 0;
    for (const DesumiKado& c : kado) {
        if (c.su != 3) continue;
        ++inner;
        EXPECT_EQ(c.x, 3640);
        EXPECT_EQ(c.y, 3640);
        EXPECT_EQ(c.quadrant, (std::array<int, 3>{1, 2, 4}));  // upper right is outside
    }
    EXPECT_EQ(inner, 1);
    const DesumiKado in{3640, 3640, 3, {1, 2, 4}};
    // Walls into the floor's inside do not count; walls along the outline away from the corner do.
    z.wall(3640, 3640, 3640, 1820);  // down, inside the floor
    z.wall(1820, 3640, 3640, 3640);  // left, inside
    EXPECT_FALSE(kadoKabe(z.p, 1, in).x);
    EXPECT_FALSE(kadoKabe(z.p, 1, in).y);
    z.wall(3640, 3640, 5460, 3640);  // right, along the outline
    z.wall(3640, 3640, 3640, 5460);  // up, along the outline
    EXPECT_TRUE(kadoKabe(z.p, 1, in).x);
    EXPECT_TRUE(kadoKabe(z.p, 1, in).y);
}

// More than 100 corners on a storey: one message, the storey judged on its first 100; a damaged
// table (counts beyond the table, group numbers out of range, storeys that do not exist) is read
// within bounds.
TEST(HaitiKakunin, HundredCornersAndDamagedTables) {
    Zu z;
    for (int i = 0; i < 26; ++i) z.rect(2000.0 * i, 0, 2000.0 * i + 1000, 1000);  // 104 corners
    ScriptedMessages msg;
    const HaitiKekka k = z.check(msg);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().title, "許容値オーバー");
    EXPECT_EQ(msg.last().text, "建物の出隅・入り隅部が、１００箇所を超えました。\r\n\r\n自動認識した１００箇所で、計算します。");
    EXPECT_EQ(k.KadoRyohoKabeNasi[1], 100);

    Zu d(3);
    d.rect(0, 0, 3640, 3640);
    d.p.ZumenData(col::ZumenNo, 1) = Cell::integer(32000);
    d.p.ZumenData(col::ZumenKai, 2) = Cell::dbl(1e9);
    d.p.SikakuYukaSu = 32767;
    d.p.SankakuYukaSu = -5;
    d.p.ZumenDataSu = 32000;
    d.p.KaisuNO = 40;
    DefaultAnswers quiet;
    EXPECT_NO_THROW(d.check(quiet));
}

// The table's cells and marks by storey and construction.
TEST(HaitiKakunin, CellsAndMarks) {
    Project p;
    HaitiKekka k;
    k.KabeTyokkaRituX[1] = 0.6;
    k.KabeTyokkaRituY[1] = 0.39;
    k.HasiraTyokkaRitu[1] = 0.5;
    k.KadoRyohoKabeNasi[2] = 2;
    k.KadoKatahoKabeNasi[2] = 3;
    const KekkaCells c2 = haitiHyoji(p, k, 2);
    EXPECT_EQ(cellText(c2, "Label3(60)"), "0.60");
    EXPECT_EQ(cellText(c2, "Label4(60)"), "◎");
    EXPECT_EQ(cellText(c2, "Label4(61)"), "×");
    EXPECT_EQ(cellText(c2, "Label4(56)"), "○");
    EXPECT_EQ(cellText(c2, "Label3(62)"), "2");
    EXPECT_EQ(cellText(c2, "Label4(62)"), "△");
    EXPECT_EQ(cellText(c2, "Label4(63)"), "△");
    const KekkaCells c1 = haitiHyoji(p, k, 1);
    for (const char* v : {"Label3(60)", "Label3(61)", "Label3(30)"}) EXPECT_EQ(cellText(c1, v), "----") << v;
    p.KohoNO = 3;
    EXPECT_EQ(cellText(haitiHyoji(p, k, 2), "Label3(30)"), "----");
    struct Mark {
        int n;
        const char* ryoho;
        const char* kataho;
    } marks[] = {{0, "◎", "◎"}, {1, "○", "○"}, {2, "△", "○"}, {3, "×", "△"}, {4, "×", "×"}};
    for (const Mark& m : marks) {
        EXPECT_EQ(ryohoKabeNasiMark(m.n), m.ryoho) << m.n;
        EXPECT_EQ(katahoKabeNasiMark(m.n), m.kataho) << m.n;
    }
    EXPECT_EQ(tyokkaRituMark(0.5), "○");
    EXPECT_EQ(tyokkaRituMark(0.4), "△");
}

// The reference window's storey buttons: one storey offers storey 1 only, the view follows the
// button, and opening it keeps the project's changed flag.
TEST(HaitiKakunin, ReferenceWindowStoreys) {
    Zu z;
    z.rect(0, 0, 7280, 5460);
    z.p.HenkoAri = true;
    DefaultAnswers quiet;
    SetteiData settei;
    MemorySettingsStore store;
    SurveyEnv env{z.p, settei, quiet, {}};
    SankozuSansyo w(env, store, kSankozuSansyo, kSyuruiHaiti, z.check());
    w.load(1, 10600);
    EXPECT_EQ(w.t.form.text, "耐力壁配置確認");
    EXPECT_FALSE(w.t.at("Option1(1)").enabled);
    EXPECT_FALSE(w.t.at("Option1(2)").enabled);
    EXPECT_FALSE(w.t.at("Frame5").visible);
    EXPECT_FALSE(w.t.at("Label2(60)").visible);
    EXPECT_EQ(w.t.at("Label3(62)").text, "4");
    EXPECT_EQ(w.t.at("Label4(62)").text, "×");
    EXPECT_TRUE(z.p.HenkoAri);
}

// Distances of the centres from the four corners, by method, and the corner marks on the board.
TEST(KitenKyori, DistancesAndCornerMarks) {
    Project p;
    p.HeimenMinX[1] = 0;
    p.HeimenMaxX[1] = 10000;
    p.HeimenMinY[1] = 0;
    p.HeimenMaxY[1] = 8000;
    p.JusinX[1] = 5000;
    p.JusinY[1] = 4000;
    p.GosinTairyokuX[1] = 4500;
    p.GosinTairyokuY[1] = 4100;
    p.GosinX[1] = 6200;
    p.GosinY[1] = 3000;
    KekkaCells c = kitenKyoriHyoji(p, 1);
    EXPECT_EQ(cellText(c, "Label5(0)"), "5,000");
    EXPECT_EQ(cellText(c, "Label5(1)"), "4,000");
    EXPECT_EQ(cellText(c, "Label5(4)"), "-5,000");
    EXPECT_EQ(cellText(c, "Label5(5)"), "-4,000");
    EXPECT_EQ(cellText(c, "Label5(8)"), "4,500");
    EXPECT_EQ(cellText(c, "Label5(16)"), "500");
    EXPECT_EQ(cellText(c, "Label5(17)"), "100");
    p.SindanHohoNO = 2;
    c = kitenKyoriHyoji(p, 1);
    EXPECT_EQ(cellText(c, "Label5(8)"), "6,200");
    EXPECT_EQ(cellText(c, "Label5(15)"), "3,000");
    EXPECT_EQ(cellText(c, "Label5(16)"), "1,200");

    RecordingSurface s = RecordingSurface::board(200, 150);
    s.setScale(-2000, 10000, 12000, -1000);  // y up
    KitenKadoMark(s, p, 1, 2.0);
    const auto boxes = s.ops(RecordingSurface::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].color, (Rgb{255, 0, 0}));
    EXPECT_EQ(boxes[0].x2, 10000);
    const auto circles = s.ops(RecordingSurface::Kind::Circle);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[2].x1, 10000);
    EXPECT_EQ(circles[2].y1, 8000);
    EXPECT_EQ(circles[2].r, 50);
    EXPECT_EQ(circles[2].width, 5);
    const auto texts = s.ops(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "左下");
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 9);
    EXPECT_EQ(texts[0].fontName, "ＭＳ Ｐゴシック");
    // 左下 ends 80 mm left of the corner and starts 80 mm below it; 右上 starts 80 mm right and
    // ends 80 mm above.
    EXPECT_NEAR(texts[0].x1 + std::fabs(s.textWidth("左下")), -80, 1e-9);
    EXPECT_EQ(texts[0].y1, -80);
    EXPECT_EQ(texts[2].x1, 10080);
    EXPECT_NEAR(texts[2].y1 - std::fabs(s.textHeight("右上")), 8080, 1e-9);
}

// The damper count of the displayed storey by kind and mounting direction.
TEST(SeisinKanagu, CountsByStoreyAndDirection) {
    Zu z(2);
    auto siguti = [&](int kai, int dir) {
        const int r = z.row(kind::SeisinSiguti, 0, 0, 0, 0, kai);
        z.p.ZumenData(col::KabeBairitu, r) = Cell::integer(int16_t(dir));
    };
    auto kabe = [&](int kai, int hoko) {
        const int r = z.row(kind::SeisinKabe, 0, 0, 910, 0, kai);
        z.p.ZumenData(col::KabeHoko, r) = Cell::integer(int16_t(hoko));
    };
    siguti(2, 1);
    siguti(2, 3);
    siguti(2, 0);
    siguti(2, 6);
    siguti(2, 9);  // outside 0..7: not counted
    siguti(1, 1);
    kabe(2, 3);
    kabe(2, 4);
    kabe(2, 2);
    z.p.survey.Text5[9] = "7.5";
    z.p.survey.Text3[1] = "3";
    const KekkaCells c = seisinKanaguHyoji(z.p, 2);
    EXPECT_EQ(cellText(c, "Label8(3)"), "2");
    EXPECT_EQ(cellText(c, "Label8(4)"), "1");
    EXPECT_EQ(cellText(c, "Label8(8)"), "0");
    EXPECT_EQ(cellText(c, "Label8(9)"), "1");
    EXPECT_EQ(cellText(c, "Label8(7)"), "15.00");
    EXPECT_EQ(cellText(c, "Label8(13)"), "1");
    EXPECT_EQ(cellText(c, "Label8(14)"), "2");
    EXPECT_EQ(cellText(c, "Label8(12)"), "3.00");
    EXPECT_EQ(cellText(c, "Label7(2)"), "基準強さ");
    z.p.SindanHohoNO = 2;
    EXPECT_EQ(cellText(seisinKanaguHyoji(z.p, 2), "Label7(2)"), "基準耐力");
    EXPECT_FALSE(seisinKanaguAri(z.p));
    z.p.survey.Check3[3] = 1;
    EXPECT_TRUE(seisinKanaguAri(z.p));
}
