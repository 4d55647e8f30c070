// The attribute editor without a window: the rebuilt end points by reference point, the follow
// timer's directions and real length, the pick that counts as new, the write-back of a wall with
// its face-height reduction, the damper entry, the independent-column check, the colours of the
// closing step, the attic height and the room-name list file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "board/editor_session.h"
#include "editors/zokusei_detail.h"
#include "editors/zokusei_session.h"
#include "model_row_fixture.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using namespace kenmora::zokusei::detail;
namespace fs = std::filesystem;
using kenmora::testing::addRow;

namespace {

struct Host final : EditorHost {
    ScriptedMessages msg;
    std::vector<std::string> windows;
    void beep() override {}
    Messages& messages() override { return msg; }
    void openWindow(std::string_view name, int page) override { windows.push_back(std::string(name) + " " + std::to_string(page)); }
};

struct TempDir {
    fs::path dir = fs::temp_directory_path() / ("kenmora_zokusei_" + std::to_string(std::random_device{}()));
    TempDir() { fs::create_directories(dir); }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

struct Session {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession es{p, settei, host};
    ZokuseiKioku kioku;
    TempDir tmp;
    std::unique_ptr<ZokuseiSession> z;
    Session(int mode = 1, int tool = 6) {
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = int16_t(mode);
        p.display.ToolNo = int16_t(tool);
        p.survey.Text11 = "1820";
    }
    ZokuseiSession& open() {
        z = std::make_unique<ZokuseiSession>(es, kioku, host.msg, ProgramFolders{tmp.dir, tmp.dir / "none"});
        z->load();
        return *z;
    }
    // A pick as the board makes it: the row, its ends ordered, edit armed.
    void pick(int r) {
        EditorState& st = es.st;
        st.SentakuGyo = r;
        const CellTable& t = p.ZumenData;
        double x1 = t.num(col::ZumenX1, r), y1 = t.num(col::ZumenY1, r), x2 = t.num(col::ZumenX2, r), y2 = t.num(col::ZumenY2, r);
        if ((x1 == x2 && y1 >= y2) || (y1 == y2 && x1 >= x2)) std::swap(x1, x2), std::swap(y1, y2);
        st.HensyuX1 = x1, st.HensyuY1 = y1, st.HensyuX2 = x2, st.HensyuY2 = y2;
        st.ZokuseiHensyuChu = true;
        p.ZumenData(col::ZumenIro, r) = Cell::integer(5);
    }
    // The editor opened on a picked row, its edit ticked, nothing said yet.
    ZokuseiSession& editPicked(int r) {
        pick(r);
        ZokuseiSession& e = open();
        e.tick();
        host.msg.clear();
        return e;
    }
    int wall(double x1, double y1, double x2, double y2, int no = 1) {
        const int r = addRow(p, kind::TairyokuKabe, x1, y1, x2, y2, 1, no);
        p.ZumenData(col::KabeHoko, r) = Cell::integer(y1 == y2 ? 1 : x1 == x2 ? 2 : 3);
        p.ZumenData(col::KabeSetugoSiyo, r) = Cell::integer(1);
        p.ZumenData(col::KabeRekka, r) = Cell::integer(1);
        p.ZumenData(col::KabeKisoSiyo, r) = Cell::integer(1);
        p.ZumenData(col::KabeTaka, r) = Cell::dbl(3);
        p.ZumenData(col::KabeBango, r) = Cell::integer(int16_t(r));
        return r;
    }
    void spec(int row, double tairyoku, const char* jikugumi = "") {
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, row) = Cell::dbl(tairyoku);
        p.KabeSiyoData(siyo::SiyoJikugumiYoso, row) = Cell::str(jikugumi);
    }
    std::string text(const char* n) { return z->t[n].text; }
};

std::vector<int> shownReferences(ZokuseiSession& z) {
    std::vector<int> v;
    for (int i = 0; i <= 8; ++i)
        if (z.t[controlName("Option1", i)].visible) v.push_back(i);
    return v;
}

}  // namespace

TEST(ZokuseiGeometry, TheChosenPointStaysWhereItIs) {
    struct Case {
        const char* what;
        EndPoints e;
        KijunKind sort;
        KeijoCase theCase;
        int no;
        double Ox, dX, dY;
        EndPoints expect;  // X1, X2, Y1, Y2
    };
    const Case cases[] = {
        {"vertical wall, top end kept", {0, 0, 0, 3640}, KijunKind::Line, KeijoCase::A, 1, 0, 0, -910, {0, 0, 910, 3640}},
        {"vertical wall, bottom end kept", {0, 0, 0, 3640}, KijunKind::Line, KeijoCase::A, 2, 0, 0, -910, {0, 0, 0, 2730}},
        {"horizontal wall moved by its left end", {0, 1820, 0, 0}, KijunKind::Line, KeijoCase::A, 3, 455, 0, 0, {455, 2275, 0, 0}},
        {"floor by its lower-right corner", {0, 3640, 0, 2730}, KijunKind::Area, KeijoCase::C, 6, 0, 910, 910, {-910, 3640, 0, 3640}},
        {"falling wall by its lower end", {0, 1820, 1820, 0}, KijunKind::Line, KeijoCase::A, 6, 0, 0, 0, {0, 1820, 1820, 0}},
        {"falling wall by its upper end", {0, 1820, 1820, 0}, KijunKind::Line, KeijoCase::A, 8, 0, 0, 0, {0, 1820, 1820, 0}},
        {"centre of a horizontal beam reverses the ends", {0, 1820, 0, 0}, KijunKind::Line, KeijoCase::A, 0, 0, 0, 0, {1820, 0, 0, 0}},
        // A rising line stored upper-right end first (a wall-mounted damper in the first quadrant:
        // its place (1910, 1000) first, the origin second): each reference keeps the line on its
        // side of the chosen point, in its own order.
        {"damper by its second end", {1910, 0, 1000, 0}, KijunKind::Line, KeijoCase::A, 5, 455, 0, 0, {2365, 455, 1000, 0}},
        {"damper by its place", {1910, 0, 1000, 0}, KijunKind::Line, KeijoCase::A, 7, 0, 0, 910, {1910, 0, 1000, -910}},
        {"damper by its centre", {1910, 0, 1000, 0}, KijunKind::Line, KeijoCase::A, 0, 0, 0, 0, {1910, 0, 1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto k = kijunTen(c.no, c.e, c.sort);
        ASSERT_TRUE(k);
        KeijoInput in;
        in.Kx = (*k)[0], in.Ky = (*k)[1], in.Ox = c.Ox;
        in.Sx = std::fabs(c.e[1] - c.e[0]), in.Sy = std::fabs(c.e[3] - c.e[2]);
        in.dX = c.dX, in.dY = c.dY;
        in.workingY1LessY2 = c.e[2] < c.e[3];
        in.workingFirstUpperRight = c.e[0] > c.e[1] && c.e[2] > c.e[3];
        const auto s = keijo(c.no, c.theCase, in);
        ASSERT_TRUE(s);
        EXPECT_EQ(*s, c.expect);
    }
    // A line as its row stores it, handed over as the pick hands it (a horizontal or vertical line
    // left or lower end first): with nothing typed each reference it offers gives it back, written
    // in its row's order, and an offset moves both ends by it. The wall-mounted dampers stand in each
    // quadrant and on each half axis, their place first and the origin second; the rising line
    // stored upper-right end first is one a file holds.
    const std::array<double, 4> rows[] = {  // x1, y1, x2, y2
        {1910, 1000, 0, 0}, {-1910, 1000, 0, 0}, {-1910, -1000, 0, 0}, {1910, -1000, 0, 0}, {1820, 0, 0, 0},
        {-1820, 0, 0, 0},   {0, 1820, 0, 0},     {0, -1820, 0, 0},     {2820, 2000, 1000, 1000}};
    for (const auto& z : rows) {
        const EndPoints stored = {z[0], z[2], z[1], z[3]};
        EndPoints given = stored;
        if ((z[0] == z[2] && z[1] >= z[3]) || (z[1] == z[3] && z[0] >= z[2]))
            given = {stored[1], stored[0], stored[3], stored[2]};
        for (int no : kijunPair(given))
            for (const double Ox : {0.0, 455.0}) {
                if (no == 0) continue;  // a line in wall input offers no centre
                SCOPED_TRACE("line " + std::to_string(int(z[0])) + ", " + std::to_string(int(z[1])) + " – " +
                             std::to_string(int(z[2])) + ", " + std::to_string(int(z[3])) + ", reference " +
                             std::to_string(no) + ", offset " + std::to_string(int(Ox)));
                const auto k = kijunTen(no, given, KijunKind::Line);
                ASSERT_TRUE(k);
                KeijoInput in;
                in.Kx = (*k)[0], in.Ky = (*k)[1], in.Ox = Ox, in.Oy = -Ox;
                in.Sx = std::fabs(given[1] - given[0]), in.Sy = std::fabs(given[3] - given[2]);
                in.workingY1LessY2 = given[2] < given[3];
                in.workingFirstUpperRight = given[0] > given[1] && given[2] > given[3];
                const auto s = keijo(no, KeijoCase::A, in);
                ASSERT_TRUE(s);
                EXPECT_EQ(asStored(*s, stored),
                          (EndPoints{stored[0] + Ox, stored[1] + Ox, stored[2] - Ox, stored[3] - Ox}));
                // The working ends keep the order the pick gave.
                EXPECT_EQ(asStored(*s, given), (EndPoints{given[0] + Ox, given[1] + Ox, given[2] - Ox, given[3] - Ox}));
            }
    }
    // Numeric wall entry in Y with reference 1: the wall ends at the placing click.
    KeijoInput in;
    in.Sy = 2730;
    EXPECT_EQ(*keijo(1, KeijoCase::B, in), (EndPoints{0, 0, -2730, 0}));
    EXPECT_FALSE(keijo(5, KeijoCase::B, in));
}

TEST(ZokuseiFollow, LinesOfferTheReferencesOfTheirDirectionAndTheRealLength) {
    struct Case {
        EndPoints theWall;  // x1, y1, x2, y2
        std::vector<int> shown;
        int kijun;
        std::string jitu;
        bool san;
    };
    const Case cases[] = {
        {{0, 0, 1000, 1000}, {0, 5, 7}, 5, "1414.2", true},
        {{0, 1000, 1000, 0}, {0, 6, 8}, 6, "1414.2", true},
        {{0, 0, 0, 3640}, {0, 1, 2}, 1, "3640.0", false},
        {{0, 0, 1820, 0}, {0, 3, 4}, 3, "1820.0", false},
    };
    for (const Case& c : cases) {
        Session s;
        const int r = s.wall(c.theWall[0], c.theWall[1], c.theWall[2], c.theWall[3]);
        s.pick(r);
        ZokuseiSession& z = s.open();
        z.tick();
        EXPECT_EQ(shownReferences(z), c.shown);
        EXPECT_EQ(s.kioku.KijunTenNo, c.kijun);
        EXPECT_EQ(s.text("Text1(4)"), c.jitu);
        EXPECT_EQ(z.t["Command3(0)"].enabled, c.san);
        ASSERT_EQ(z.overlayFigures().size(), 1u);
        EXPECT_EQ(z.overlayFigures()[0].x2, 50);
    }
    // After a vertical wall with reference 1 a horizontal wall takes 3, and a vertical one 1 again.
    Session s;
    const int a = s.wall(0, 0, 0, 3640), b = s.wall(0, 0, 1820, 0), c = s.wall(910, 0, 910, 1820);
    s.pick(a);
    ZokuseiSession& z = s.open();
    z.tick();
    EXPECT_EQ(s.kioku.KijunTenNo, 1);
    for (auto [r, k] : {std::pair{b, 3}, std::pair{c, 1}}) {
        s.pick(r);
        z.tick();
        EXPECT_EQ(s.kioku.KijunTenNo, k);
    }
}

TEST(ZokuseiFollow, ARowWithTheSameEndsIsANewPickAndApplyKeepsItsOwnValues) {
    Session s;
    s.spec(0, 2.0);
    s.spec(2, 3.0);
    const int a = s.wall(0, 0, 1820, 0, 1), b = s.wall(0, 0, 1820, 0, 3);
    s.p.ZumenData(col::KabeRekka, b) = Cell::integer(3);
    s.pick(a);
    ZokuseiSession& z = s.open();
    z.tick();
    EXPECT_EQ(z.t["Option2(0)"].value, 1);
    s.pick(b);
    z.tick();
    EXPECT_EQ(z.t["Option2(2)"].value, 1);
    z.t.click("Command1(0)");
    EXPECT_EQ(s.p.ZumenData.toInt(col::ZumenNo, b), 3);
    EXPECT_EQ(s.p.ZumenData.toInt(col::KabeRekka, b), 3);
    EXPECT_EQ(s.p.ZumenData.num(col::KabeKijunTairyoku, b), 3.0);
}

TEST(ZokuseiFollow, AnOpeningWithoutItsTypeIsShownAsStoredAndKept) {
    Session s;
    s.spec(0, 2.0);
    const int r = s.wall(0, 0, 1820, 0);
    s.p.ZumenData(col::KabeKaiko, r) = Cell::integer(1);
    s.pick(r);
    ZokuseiSession& z = s.open();
    z.tick();
    EXPECT_EQ(z.t.chosenOption("Frame17(3)"), "Option12(1)");
    EXPECT_EQ(z.t.chosenOption("Frame17(4)"), "");
    z.t.click("Command1(0)");
    EXPECT_EQ(s.p.ZumenData.toInt(col::KabeKaiko, r), 1);
    EXPECT_EQ(s.p.ZumenData.toInt(col::KabeKaikoSyurui, r), 0);
}

TEST(ZokuseiApply, WallTakesItsSpecificationLessTheFaceHeightReduction) {
    Session s;
    s.p.SindanHohoNO = sindan::Seimitu;
    CellTable& k = s.p.KabeSiyoData;
    k(siyo::SiyoKijunTairyoku, 0) = Cell::dbl(2.0);
    k(siyo::SiyoKijunGosei, 0) = Cell::dbl(500);
    k(siyo::SiyoGaihekiTairyoku, 0) = Cell::dbl(1.5);
    k(siyo::SiyoGaihekiGosei, 0) = Cell::dbl(300);
    const int r = s.wall(0, 0, 0, 3640);
    s.pick(r);
    ZokuseiSession& z = s.open();
    z.tick();
    EXPECT_TRUE(z.t["Text1(16)"].enabled);
    EXPECT_EQ(s.text("Text1(16)"), "");
    z.t.setText("Text1(16)", "2.400");
    z.t.setText("Text1(13)", "-910");
    z.t.click("Command1(0)");
    const CellTable& t = s.p.ZumenData;
    EXPECT_DOUBLE_EQ(t.num(col::KabeKijunTairyoku, r), 2.0 - 0.42);
    EXPECT_DOUBLE_EQ(t.num(col::KabeKijunGosei, r), 500 - 84);
    EXPECT_EQ(t.num(col::ZumenY1, r), 910);
    EXPECT_EQ(t.num(col::ZumenY2, r), 3640);
    EXPECT_TRUE(s.p.HenkoAri);
    EXPECT_TRUE(s.es.KabeZokuseiHenko);
    EXPECT_EQ(s.es.st.HensyuY1, 910);
    // The inner height below 1 m is stored as 3 and shown so.
    z.t.setText("Text1(15)", "0.8");
    z.t.click("Command1(0)");
    EXPECT_EQ(t.num(col::KabeTaka, r), 3);
    EXPECT_EQ(s.text("Text1(15)"), "3.000");
}

// A face typed at 2.1 m on a wall typed at 3.0 m is exactly 70 % of it: the editor's 変更 keeps
// the specification's strength and stiffness (the quotient 0.70000000000000007 took 0.55 and 111).
TEST(ZokuseiApply, AFaceTypedAtSeventyPercentOfTheWallTakesNothingOff) {
    Session s;
    s.p.SindanHohoNO = sindan::Seimitu;
    CellTable& k = s.p.KabeSiyoData;
    k(siyo::SiyoKijunTairyoku, 0) = Cell::dbl(2.0);
    k(siyo::SiyoKijunGosei, 0) = Cell::dbl(500);
    k(siyo::SiyoGaihekiTairyoku, 0) = Cell::dbl(1.5);
    k(siyo::SiyoGaihekiGosei, 0) = Cell::dbl(300);
    const int r = s.wall(0, 0, 0, 3640);
    s.pick(r);
    ZokuseiSession& z = s.open();
    z.tick();
    z.t.setText("Text1(15)", "3.0");
    z.t.setText("Text1(16)", "2.1");
    z.t.click("Command1(0)");
    const CellTable& t = s.p.ZumenData;
    EXPECT_EQ(t.num(col::KabeTaka, r), 3.0);
    EXPECT_EQ(t.num(col::KabeSotoYosoTaka, r), 2.1);
    EXPECT_EQ(t.num(col::KabeKijunTairyoku, r), 2.0);
    EXPECT_EQ(t.num(col::KabeKijunGosei, r), 500);
    // 2.101 m reduces: r = 0.630, 0.55 and 111 off.
    z.t.setText("Text1(16)", "2.101");
    z.t.click("Command1(0)");
    EXPECT_DOUBLE_EQ(t.num(col::KabeKijunTairyoku, r), 1.45);
    EXPECT_EQ(t.num(col::KabeKijunGosei, r), 389);
}

TEST(ZokuseiApply, FaceHeightReductionTable) {
    struct Case {
        std::string h;
        double H;
        double dQ, dK;
    };
    // 2.1 / 3 is exactly 70 %, which counts nothing, though its quotient falls a hair above 0.7 in
    // doubles; 2.0 / 3 does not reduce either.
    const Case cases[] = {{"2.400", 3, 0.42, 84}, {"3.000", 3, 0, 0}, {"", 3, 0, 0}, {"2.1", 3, 0, 0}, {"2.0", 3, 0, 0}};
    for (const Case& c : cases) {
        const MenzaiTeigen m = menzaiTeigen(c.h, c.H, 1.5, 300);
        EXPECT_DOUBLE_EQ(m.dQ, c.dQ) << c.h;
        EXPECT_DOUBLE_EQ(m.dK, c.dK) << c.h;
    }
    // 2.4 on 2.7 is 80 % of 0.9 exactly: the ratio 0.800 takes 200 of a stiffness of 1000 (0.799,
    // the binary value's cut, took 201), as the apply step does.
    EXPECT_DOUBLE_EQ(menzaiTeigen("2.4", 2.7, 2.0, 1000).dK, 200);
    EXPECT_DOUBLE_EQ(menzaiTeigen("2.4", 2.7, 2.0, 1000).dQ, 0.4);
}

// A length at or below 0 after its increment is refused by 設定 in its own words, whatever the box
// held: the box itself takes a negative length, which a larger increment makes a valid edit.
TEST(ZokuseiApply, LengthRefusalMarksTheProjectChangedAndWritesNothing) {
    struct Case {
        const char* length;
        const char* increment;
        double x2;  // 1820: refused, nothing written
    };
    const Case cases[] = {{"0", "0", 1820}, {"-100", "0", 1820}, {"-100", "100", 1820}, {"-100", "2830", 2730}};
    for (const Case& c : cases) {
        Session s;
        const int r = s.wall(0, 0, 1820, 0);
        ZokuseiSession& z = s.editPicked(r);
        const CellTable prior = s.p.ZumenData;
        for (const auto& [box, text] : {std::pair{"Text1(0)", c.length}, std::pair{"Text1(12)", c.increment}}) {
            z.t.setText(box, text);
            ASSERT_EQ(z.t.commit(), ControlTable::Result::Done) << box << " " << text;  // the box takes it
        }
        z.t.click("Command1(0)");
        const bool refused = c.x2 == 1820;
        if (refused) {
            ASSERT_EQ(s.host.msg.count(), 1u) << c.length << " " << c.increment;
            EXPECT_EQ(s.host.msg.last().text, "長さが、０以下なので、処理できません。");
            EXPECT_TRUE(s.p.ZumenData == prior) << c.length << " " << c.increment;
        }
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenX2, r), c.x2) << c.length << " " << c.increment;
        EXPECT_TRUE(s.p.HenkoAri);
    }
}

// An emptied increment or offset counts 0, as the window's own "0.0" does: the box takes it without
// a word and 設定 adds nothing (the length typed beside it still applies).
TEST(ZokuseiApply, EmptiedIncrementsAndOffsetsCountNothing) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        double x1, x2;
    };
    const Case cases[] = {{{{"Text1(12)", ""}}, 0, 1820},
                          {{{"Text1(12)", ""}, {"Text1(0)", "2730"}}, 0, 2730},
                          {{{"Text1(9)", ""}, {"Text1(10)", ""}}, 0, 1820},
                          {{{"Text1(9)", ""}, {"Text1(12)", "910"}}, 0, 2730}};
    for (const Case& c : cases) {
        Session s;
        const int r = s.wall(0, 0, 1820, 0);
        ZokuseiSession& z = s.editPicked(r);
        for (const auto& [box, text] : c.typed) {
            z.t.setText(box, text);
            ASSERT_EQ(z.t.commit(), ControlTable::Result::Done) << box << " \"" << text << "\"";
        }
        EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
        z.t.click("Command1(0)");
        EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenX1, r), c.x1);
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenX2, r), c.x2);
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenY1, r), 0);
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenY2, r), 0);
    }
}

namespace {

// One element of the kind on storey 1 whose clicked line runs (1000, 1000)–(2820, 1000), as the
// board or a file stores it: a line element its one row, a rectangle (floor, attic, balcony) its
// four edges, a triangle its three, a floor-stiffness region and a floor outline their closed
// polygon, a point element its point at the line's middle, a wall-mounted damper its place (the
// line's middle unless given) and the origin (its second end stored 0). The row of the clicked
// line, or of the damper.
int element(Session& s, int k, std::array<double, 2> dampa = {1910, 1000}) {
    Project& p = s.p;
    const double x1 = 1000, x2 = 2820, y1 = 1000, y2 = 2820;
    using kenmora::testing::addRow;
    switch (k) {
    case kind::TairyokuKabe: return s.wall(x1, y1, x2, y1);
    case kind::SikakuYuka:
    case kind::KoyaMonooki:
    case kind::BalSikakuYuka: {
        const int no = ++p.SikakuYukaSu;
        addRow(p, k, x1, y1, x1, y2, 1, no);
        addRow(p, k, x2, y1, x2, y2, 1, no);
        const int r = addRow(p, k, x1, y1, x2, y1, 1, no);
        addRow(p, k, x1, y2, x2, y2, 1, no);
        return r;
    }
    case kind::SankakuYuka:
    case kind::BalSankakuYuka: {
        const int no = ++p.SankakuYukaSu;
        const int r = addRow(p, k, x1, y1, x2, y1, 1, no);
        addRow(p, k, x2, y1, x1, y2, 1, no);
        addRow(p, k, x1, y2, x1, y1, 1, no);
        return r;
    }
    case kind::YukaGousei:
    case kind::YukaGaisyuLine: {
        const int no = k == kind::YukaGousei ? ++p.YukaGouseiSu : 0;
        const int r = addRow(p, k, x1, y1, x2, y1, 1, no);
        addRow(p, k, x2, y1, x2, y2, 1, no);
        addRow(p, k, x2, y2, x1, y2, 1, no);
        addRow(p, k, x1, y2, x1, y1, 1, no);
        return r;
    }
    case kind::Tantyu:
    case kind::ToshiHasira:
    case kind::DesumiHasira:
    case kind::SeisinSiguti: return addRow(p, k, (x1 + x2) / 2, y1, (x1 + x2) / 2, y1, 1);
    case kind::SeisinKabe: {
        const int r = addRow(p, k, dampa[0], dampa[1], 0, 0, 1);
        p.ZumenData(col::KabeHoko, r) = Cell::integer(1);
        return r;
    }
    default: return addRow(p, k, x1, y1, x2, y1, 1);
    }
}

// Every kind an entity row holds.
constexpr int kAllKinds[] = {kind::Hojosen,      kind::SikakuYuka,     kind::TairyokuKabe, kind::SankakuYuka,
                              kind::Tantyu,       kind::Hari,           kind::ToshiHasira,  kind::DesumiHasira,
                              kind::KoyaMonooki,  kind::HeyasenSyokyo,  kind::HiutiHari,    kind::YukaGousei,
                              kind::TairyokuKabeSen, kind::BalSikakuYuka, kind::JunKabe,    kind::BalSankakuYuka,
                              kind::Kokabe,       kind::Sasigamoi,      kind::Nukikou,      kind::TareKabe,
                              kind::TareKosiKabe, kind::SeisinSiguti,   kind::SeisinKabe,   kind::YukaGaisyuLine};

}  // namespace

// The places of a wall-mounted damper the tables below put one at: each quadrant and each half
// axis, and the place the reviewer found moved (0, 1000) across its wall. Its row runs from there
// to the origin.
constexpr std::array<double, 2> kDampaPlaces[] = {{1910, 1000},  {-1910, 1000}, {-1910, -1000}, {1910, -1000},
                                                    {1820, 0},     {-1820, 0},    {0, 1820},      {0, -1820}};

// 設定 on a line the select tool picks, in every input mode whose 設定 writes a picked row's ends
// (wall, floor and beam input; the editor opens on a picked row with the select tool only): each
// kind the pick gives either moves its ends by the offsets typed (X 455, Y −910), in the order the
// row stores them, everything else of the plan as it was, or, being one edge of an element of
// several rows, leaves the element whole and says why. A wall-mounted damper keeps its place first
// wherever it stands. Every other kind of every mode is shown not to be given by the pick.
TEST(ZokuseiApply, EveryKindThePickGivesMovesItsEndsOrKeepsItsElementWhole) {
    enum Outcome { Moved, Whole };
    struct PickCase {
        int mode, kindCode;
        Outcome outcome;
        const char* message;  // for Whole
    };
    const PickCase pickCases[] = {
        {1, kind::TairyokuKabe, Moved, nullptr},
        {1, kind::Hojosen, Moved, nullptr},
        {1, kind::SeisinKabe, Moved, nullptr},
        {1, kind::Kokabe, Moved, nullptr},
        {1, kind::Sasigamoi, Moved, nullptr},
        {1, kind::Nukikou, Moved, nullptr},
        {1, kind::TareKabe, Moved, nullptr},
        {1, kind::TareKosiKabe, Moved, nullptr},
        {1, kind::SankakuYuka, Whole,
         "三角床の一辺なので、単独では、処理できません。\r\n\r\n"
         "三角床は、「床入力」の「移動」「複写」「部屋削除」で、三角床ごと処理してください。"},
        {1, kind::BalSankakuYuka, Whole,
         "バルコニー等の一辺なので、単独では、処理できません。\r\n\r\n"
         "バルコニー等は、「編　集」の「バルコニーその他床全削除」で、この階の分をまとめて削除できます。"},
        {1, kind::YukaGaisyuLine, Whole,
         "床外周ラインの一辺なので、単独では、処理できません。\r\n\r\n"
         "床外周ラインは、作図では変更できません。「編　集」の「原点移動」で、図面全体と共に移動します。"},
        {0, kind::Hojosen, Moved, nullptr},
        {4, kind::Hari, Moved, nullptr},
    };
    for (int mode : {1, 0, 4})
        for (int k : kAllKinds)
            for (const std::array<double, 2>& dampa : kDampaPlaces) {
                if (k != kind::SeisinKabe && dampa != kDampaPlaces[0]) continue;
                SCOPED_TRACE("mode " + std::to_string(mode) + ", kind " + std::to_string(k) +
                             (k == kind::SeisinKabe ? ", damper at " + std::to_string(int(dampa[0])) + ", " +
                                                          std::to_string(int(dampa[1]))
                                                    : std::string()));
                const PickCase* theCase = nullptr;
                for (const PickCase& f : pickCases)
                    if (f.mode == mode && f.kindCode == k) theCase = &f;
                Session s(mode, 6);
                s.p.display.m_hyoji_Hojosen = true;
                s.p.SeiriKanoChk = false;
                const int r = element(s, k, dampa);
                const CellTable& t = s.p.ZumenData;
                // 20 mm off the middle of the clicked line, on its left.
                const double x1 = t.num(col::ZumenX1, r), y1 = t.num(col::ZumenY1, r);
                const double x2 = t.num(col::ZumenX2, r) == x1 && t.num(col::ZumenY2, r) == y1 ? x1 : t.num(col::ZumenX2, r);
                const double y2 = t.num(col::ZumenY2, r);
                const double l = std::hypot(x2 - x1, y2 - y1);
                const double cx = (x1 + x2) / 2 - (l > 0 ? 20 * (y2 - y1) / l : 0),
                             cy = (y1 + y2) / 2 + (l > 0 ? 20 * (x2 - x1) / l : 20);
                s.es.mouseUp(1, false, cx, cy);
                const int given = s.es.st.SentakuGyo;
                if (!theCase) {
                    EXPECT_EQ(given, 0) << "the pick gives a kind the table does not list";
                    continue;
                }
                ASSERT_EQ(given, r) << "the pick gives the line";
                s.host.windows.clear();
                s.es.mouseUp(2, false, cx, cy);
                ASSERT_EQ(s.host.windows, std::vector<std::string>{"zokuseihensyu 0"}) << "the right click opens the editor";
                ZokuseiSession& z = s.open();
                z.tick();
                const CellTable prior = s.p.ZumenData;
                s.host.msg.clear();
                for (const auto& [box, text] : {std::pair{"Text1(9)", "455"}, std::pair{"Text1(10)", "-910"}}) {
                    z.t.setText(box, text);
                    ASSERT_EQ(z.t.commit(), ControlTable::Result::Done) << box;
                }
                z.t.click("Command1(0)");
                if (theCase->outcome == Whole) {
                    EXPECT_EQ(s.host.msg.count(), 1u);
                    if (s.host.msg.count() == 1) {
                        EXPECT_EQ(s.host.msg.last().text, theCase->message);
                        EXPECT_EQ(s.host.msg.last().title, "注意");
                    }
                    EXPECT_TRUE(t == prior) << "the element stays whole";
                    continue;
                }
                EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
                // Both ends moved by the offsets, each where the row stored it (a damper its place
                // first: the calculation takes its place from there).
                const std::array<double, 4> fresh = {t.num(col::ZumenX1, r), t.num(col::ZumenY1, r), t.num(col::ZumenX2, r),
                                                   t.num(col::ZumenY2, r)};
                EXPECT_EQ(fresh, (std::array<double, 4>{prior.num(col::ZumenX1, r) + 455, prior.num(col::ZumenY1, r) - 910,
                                                      prior.num(col::ZumenX2, r) + 455, prior.num(col::ZumenY2, r) - 910}));
                // A wall takes the window's attributes too; any other line only its ends.
                for (int q = 1; q <= s.p.ZumenDataSu; ++q)
                    for (int c = 0; c < t.fields(); ++c)
                        if (q != r || (k != kind::TairyokuKabe && (c < col::ZumenX1 || c > col::ZumenY2))) {
                            EXPECT_EQ(t(c, q), prior(c, q)) << "row " << q << ", column " << c;
                        }
            }
}

// A wall whose ends the editor moves takes its wall-mounted dampers with it: each keeps its copy of
// the wall's ends (where the calculation and the board take its place and length), its midpoint and
// direction class, as the damper tool writes them; a damper of another wall stays.
TEST(ZokuseiApply, AWallMovedTakesItsDampersWithIt) {
    Session s(1, 6);
    s.p.SeiriKanoChk = false;
    const int w = s.wall(1000, 1000, 2820, 1000);
    const int other = s.wall(1000, 4000, 2820, 4000);
    auto damper = [&](int wall) {
        const CellTable& t = s.p.ZumenData;
        const int r = kenmora::testing::addRow(s.p, kind::SeisinKabe, 1910, t.num(col::ZumenY1, wall), 0, 0, 1);
        s.p.ZumenData(col::KabeHoko, r) = Cell::integer(1);
        s.p.ZumenData(col::SeisinKabeBango, r) = t(col::KabeBango, wall);
        for (int c = 0; c < 4; ++c) s.p.ZumenData(col::SeisinKabeX1 + c, r) = t(col::ZumenX1 + c, wall);
        return r;
    };
    const int d = damper(w), e = damper(other);
    const CellTable before = s.p.ZumenData;
    s.es.mouseUp(1, false, 2600, 1020);
    ASSERT_EQ(s.es.st.SentakuGyo, w);
    s.es.mouseUp(2, false, 2600, 1020);
    ZokuseiSession& z = s.open();
    z.tick();
    for (const auto& [box, text] : {std::pair{"Text1(9)", "455"}, std::pair{"Text1(10)", "-910"}}) {
        z.t.setText(box, text);
        ASSERT_EQ(z.t.commit(), ControlTable::Result::Done) << box;
    }
    z.t.click("Command1(0)");
    const CellTable& t = s.p.ZumenData;
    ASSERT_EQ(t.num(col::ZumenX1, w), 1455);
    ASSERT_EQ(t.num(col::ZumenY1, w), 90);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t.num(col::SeisinKabeX1 + c, d), t.num(col::ZumenX1 + c, w)) << c;
    EXPECT_EQ(t.num(col::ZumenX1, d), 2365);
    EXPECT_EQ(t.num(col::ZumenY1, d), 90);
    EXPECT_EQ(t.toInt(col::KabeHoko, d), 1);
    for (int c = 0; c < t.fields(); ++c) EXPECT_EQ(t(c, e), before(c, e)) << "the other wall's damper, column " << c;
}

namespace {

// Each reference point the window offers (two for a line) chosen in turn and 設定 pressed with
// nothing typed, the follow timer ticking after it: nothing is said, and `after` checks the plan.
void setteiAtEveryReference(Session& s, ZokuseiSession& z, const std::function<void()>& after) {
    std::vector<int> offered;
    for (int i = 0; i <= 8; ++i)
        if (z.t.reachable(controlName("Option1", i))) offered.push_back(i);
    EXPECT_EQ(offered.size(), 2u);
    for (int i : offered) {
        SCOPED_TRACE("reference " + std::to_string(i));
        ASSERT_EQ(z.t.click(controlName("Option1", i)), ControlTable::Result::Done);
        s.host.msg.clear();
        z.t.click("Command1(0)");
        z.tick();
        EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
        after();
    }
}

}  // namespace

// A wall-mounted damper on its wall, picked in wall input as the user picks it (a click near its line
// to the origin, the right click), at each place of the table: 設定 with nothing typed, by each
// reference point the window offers, leaves its row as it was, place first; an offset moves both
// ends by it. A damper whose own line runs across its wall
// (its wall's direction in column 12 is not its line's) is set as any other: it was refused with
// 「長さが、０以下なので、処理できません。」 and the window offered no box that could mend it.
TEST(ZokuseiApply, ADamperKeepsItsPlaceByEveryReferenceWhereverItStands) {
    struct PickCase {
        std::array<double, 2> room;
        std::array<double, 4> theWall;  // x1, y1, x2, y2: the damper stands at its middle
    };
    const PickCase pickCases[] = {
        {{1910, 1000}, {1910, 0, 1910, 2000}},       {{-1910, 1000}, {-2820, 1000, -1000, 1000}},
        {{-1910, -1000}, {-1910, -2000, -1910, 0}},  {{1910, -1000}, {1000, -1000, 2820, -1000}},
        {{1820, 0}, {910, 0, 2730, 0}},              {{-1820, 0}, {-1820, -910, -1820, 910}},
        {{0, 1820}, {0, 910, 0, 2730}},              {{0, -1820}, {-910, -1820, 910, -1820}},
        {{0, 1000}, {-910, 1000, 910, 1000}},        {{1820, 0}, {1820, -910, 1820, 910}},
    };
    for (const PickCase& f : pickCases) {
        const double px = f.room[0], py = f.room[1];
        SCOPED_TRACE("damper at " + std::to_string(int(px)) + ", " + std::to_string(int(py)));
        Session s;
        s.spec(0, 2.0);
        const auto [wx1, wy1, wx2, wy2] = f.theWall;
        const int w = s.wall(wx1, wy1, wx2, wy2);
        const int r = addRow(s.p, kind::SeisinKabe, px, py, 0, 0, 1);
        CellTable& z = s.p.ZumenData;
        z(col::KabeHoko, r) = z(col::KabeHoko, w);
        z(col::SeisinKabeBango, r) = z(col::KabeBango, w);
        for (int i = 0; i < 4; ++i) z(col::SeisinKabeX1 + i, r) = Cell::dbl(f.theWall[std::size_t(i)]);
        z(col::KabeKijunTairyoku, r) = Cell::dbl(2.5);
        // 20 mm beside its line, a quarter of the way from the origin: no other line is near.
        const double l = std::hypot(px, py);
        const double cx = px / 4 - 20 * py / l, cy = py / 4 + 20 * px / l;
        s.es.mouseUp(1, false, cx, cy);
        ASSERT_EQ(s.es.st.SentakuGyo, r) << "the pick gives the damper";
        s.host.windows.clear();
        s.es.mouseUp(2, false, cx, cy);
        ASSERT_EQ(s.host.windows, std::vector<std::string>{"zokuseihensyu 0"});
        ZokuseiSession& e = s.open();
        e.tick();
        const CellTable prior = z;
        setteiAtEveryReference(s, e, [&] {
            EXPECT_TRUE(z == prior) << "row now " << z.num(col::ZumenX1, r) << ", " << z.num(col::ZumenY1, r) << " – "
                                     << z.num(col::ZumenX2, r) << ", " << z.num(col::ZumenY2, r);
        });
        // An offset moves the damper, place first, and nothing else.
        s.host.msg.clear();
        for (const auto& [box, text] : {std::pair{"Text1(9)", "455"}, std::pair{"Text1(10)", "-910"}}) {
            e.t.setText(box, text);
            ASSERT_EQ(e.t.commit(), ControlTable::Result::Done) << box;
        }
        e.t.click("Command1(0)");
        EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
        EXPECT_EQ((std::array<double, 4>{z.num(col::ZumenX1, r), z.num(col::ZumenY1, r), z.num(col::ZumenX2, r),
                                         z.num(col::ZumenY2, r)}),
                  (std::array<double, 4>{px + 455, py - 910, 455, -910}));
        for (int q = 1; q <= s.p.ZumenDataSu; ++q)
            for (int c = 0; c < z.fields(); ++c)
                if (q != r || c < col::ZumenX1 || c > col::ZumenY2) {
                    EXPECT_EQ(z(c, q), prior(c, q)) << "row " << q << ", column " << c;
                }
    }
}

// Walls and auxiliary lines of wall input whose rows store their ends in another order than the
// rules give them (a steep falling wall as the board draws it, lower end first; lines a file holds
// right end first or upper-right end first): 設定 with nothing typed, by each reference offered,
// leaves their ends where and in the order they were (a wall's brace side in the joint tables is
// taken from its ends' order).
TEST(ZokuseiApply, ALineKeepsTheOrderItsRowStores) {
    struct PickCase {
        int kindCode;
        std::array<double, 4> ends;  // x1, y1, x2, y2
    };
    const PickCase pickCases[] = {
        {kind::TairyokuKabe, {100, 0, 0, 1820}},     {kind::TairyokuKabe, {1820, 0, 0, 910}},
        {kind::TairyokuKabe, {2820, 2000, 1000, 1000}}, {kind::Hojosen, {100, 0, 0, 1820}},
        {kind::Hojosen, {1820, 0, 0, 910}},          {kind::Hojosen, {2820, 2000, 1000, 1000}},
    };
    for (const PickCase& f : pickCases) {
        SCOPED_TRACE("kind " + std::to_string(f.kindCode) + ", " + std::to_string(int(f.ends[0])) + ", " +
                     std::to_string(int(f.ends[1])) + " – " + std::to_string(int(f.ends[2])) + ", " +
                     std::to_string(int(f.ends[3])));
        Session s;
        s.spec(0, 2.0);
        s.p.display.m_hyoji_Hojosen = true;
        const auto [x1, y1, x2, y2] = f.ends;
        const int r = f.kindCode == kind::TairyokuKabe ? s.wall(x1, y1, x2, y2) : addRow(s.p, kind::Hojosen, x1, y1, x2, y2, 1);
        if (f.kindCode == kind::TairyokuKabe)
            s.p.ZumenData(col::KabeHoko, r) = Cell::integer(std::fabs(x2 - x1) >= std::fabs(y2 - y1) ? 3 : 4);
        ZokuseiSession& z = s.editPicked(r);
        const CellTable& t = s.p.ZumenData;
        setteiAtEveryReference(s, z, [&] {
            EXPECT_EQ((std::array<double, 4>{t.num(col::ZumenX1, r), t.num(col::ZumenY1, r), t.num(col::ZumenX2, r),
                                             t.num(col::ZumenY2, r)}),
                      f.ends);
        });
    }
}

// An auxiliary line in every mode that edits one (floor input, wall input): a length of 0 along the
// direction its ends give, typed or an emptied box, and an oblique line whose two sizes both become 0,
// are refused with the window's word and write nothing, so the line never becomes a point no pick
// finds again. An oblique line given a width of 0 only becomes a vertical line, as typed.
TEST(ZokuseiApply, AnAuxiliaryLineIsNeverShrunkToAPoint) {
    struct PickCase {
        const char* was;
        std::array<double, 4> ends;  // x1, y1, x2, y2
        std::vector<std::pair<const char*, const char*>> typed;
        bool refused;
    };
    const PickCase pickCases[] = {
        {"along X, length 0", {0, 910, 1820, 910}, {{"Text1(0)", "0"}}, true},
        {"along X, emptied", {0, 910, 1820, 910}, {{"Text1(0)", ""}}, true},
        {"along X, increment takes it to 0", {0, 910, 1820, 910}, {{"Text1(12)", "-1820"}}, true},
        // A length above 0 but below the 0.1 mm an end is kept to: the ends meet once stored.
        {"along X, increment leaves 0.01 mm", {0, 910, 1820, 910}, {{"Text1(12)", "-1819.99"}}, true},
        {"along X, length 0.04 mm", {0, 910, 1820, 910}, {{"Text1(0)", "0.04"}}, true},
        {"along Y, emptied", {910, 0, 910, 2730}, {{"Text1(1)", ""}}, true},
        {"oblique, both sizes 0", {0, 0, 1820, 910}, {{"Text1(0)", "0"}, {"Text1(1)", ""}}, true},
        {"oblique, width 0 only", {0, 0, 1820, 910}, {{"Text1(0)", "0"}}, false},
    };
    for (int mode : {0, 1})
        for (const PickCase& f : pickCases) {
            SCOPED_TRACE(std::string(f.was) + ", mode " + std::to_string(mode));
            Session s(mode, 6);
            s.p.display.m_hyoji_Hojosen = true;
            const int r = addRow(s.p, kind::Hojosen, f.ends[0], f.ends[1], f.ends[2], f.ends[3], 1);
            ZokuseiSession& z = s.editPicked(r);
            const CellTable prior = s.p.ZumenData;
            for (const auto& [box, text] : f.typed) {
                z.t.setText(box, text);
                ASSERT_EQ(z.t.commit(), ControlTable::Result::Done) << box;
            }
            z.t.click("Command1(0)");
            const CellTable& t = s.p.ZumenData;
            if (f.refused) {
                EXPECT_EQ(s.host.msg.count(), 1u);
                if (s.host.msg.count() == 1) {
                    EXPECT_EQ(s.host.msg.last().text, "長さが、０以下なので、処理できません。");
                    EXPECT_EQ(s.host.msg.last().title, "注意");
                }
                EXPECT_TRUE(t == prior);
            } else {
                EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
                EXPECT_EQ(t.num(col::ZumenX1, r), t.num(col::ZumenX2, r));
                EXPECT_NE(t.num(col::ZumenY1, r), t.num(col::ZumenY2, r));
            }
        }
}

TEST(ZokuseiChoices, DamperEntry) {
    struct Case {
        std::string entry;
        bool seimitu;
        std::optional<std::array<std::string, 3>> expect;
    };
    const Case cases[] = {
        {";2.5;1200", true, std::array<std::string, 3>{"", "2.27", "1092"}},
        {"D1;2.5;1200", false, std::array<std::string, 3>{"D1", "2.27", "old"}},
        {"D1 2.5", true, std::nullopt},
        {"", true, std::array<std::string, 3>{"", "", ""}},
    };
    for (const Case& c : cases) {
        const auto d = dampaNyuryoku(c.entry, 0.910, c.seimitu, "old");
        ASSERT_EQ(d.has_value(), c.expect.has_value()) << c.entry;
        if (d) { EXPECT_EQ((std::array<std::string, 3>{d->name, d->strength, d->stiffness}), *c.expect) << c.entry; }
    }
}

TEST(ZokuseiChoices, AnotherSpecificationDisablesTheBraceDirection) {
    Session s;
    s.spec(0, 2.0);
    s.spec(1, 2.0);
    const int r = s.wall(0, 0, 1820, 0);
    s.pick(r);
    ZokuseiSession& z = s.open();
    z.tick();
    EXPECT_TRUE(z.t["Option3(1)"].enabled);
    z.t.click("Option2(1)");
    EXPECT_FALSE(z.t["Option3(1)"].enabled);
    EXPECT_EQ(z.t["Option3(0)"].value, 1);
    z.t.click("Option2(0)");
    EXPECT_TRUE(z.t["Option3(1)"].enabled);
}

TEST(ZokuseiColumn, DirectionCheckIsStrictAndOrdered) {
    struct Case {
        const char* what;
        double wallEnd;  // x of the X wall's end near the column at (1000, 1000)
        bool hangingY;   // a hanging wall elsewhere on the storey, Y kind set
        std::vector<std::string> expect;
    };
    const std::string theWall = "１階Ｘ方向\r\n独立柱耐力を算定する方向に、耐力壁が接続しています。\r\n変更が必要です。";
    const std::string noMark = "１階Ｙ方向\r\n独立柱耐力を算定する方向に、垂れ壁等の標記が有りません。\r\n変更が必要です。";
    const Case cases[] = {
        {"end exactly 20 away", 980, false, {}},
        {"end 19.9 away", 980.1, false, {theWall}},
        {"connected in X, no Y mark on a storey with hanging walls", 1000, true, {theWall, noMark}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        p.KohoNO = koho::Dento;
        const int col = addRow(p, kind::Tantyu, 1000, 1000, 1000, 1000, 1, 3);
        p.ZumenData(col::KabeKijunGosei, col) = Cell::integer(1);
        if (c.hangingY) p.ZumenData(22, col) = Cell::integer(1);
        addRow(p, kind::TairyokuKabe, 0, 1000, c.wallEnd, 1000, 1, 1);
        if (c.hangingY) addRow(p, kind::TareKabe, 5000, 0, 5000, 900, 1);
        EXPECT_EQ(tantyuHokoMessages(p, col, 20), c.expect);
    }
}

TEST(ZokuseiClose, SelectionColoursReturnByMode) {
    struct Case {
        int mode;
        int kindCode, no;
        int expect;
    };
    const Case cases[] = {
        {1, kind::TairyokuKabe, 12, 51},
        {1, kind::TairyokuKabe, 23, 20},
        {1, kind::SeisinKabe, 0, 46},
        {0, kind::Tantyu, 3, 26},
        // Without any floor-stiffness region a picked brace still loses its mark.
        {11, kind::HiutiHari, 1, 25},
    };
    for (const Case& c : cases) {
        Project p;
        const int r = addRow(p, c.kindCode, 0, 0, 100, 0, 1, c.no);
        p.ZumenData(col::ZumenIro, r) = Cell::integer(5);
        ZokuseiIroModosi(p, c.mode, 6, 1);
        EXPECT_EQ(p.ZumenData.toInt(col::ZumenIro, r), c.expect) << c.mode << " " << c.kindCode;
    }
    // Beam mode resets every beam, picked or not.
    Project p;
    const int b = addRow(p, kind::Hari, 0, 0, 100, 0, 1);
    p.ZumenData(col::ZumenIro, b) = Cell::integer(7);
    p.ZumenData(col::KabeBairitu, b) = Cell::integer(4);
    ZokuseiIroModosi(p, 4, 6, 1);
    EXPECT_EQ(p.ZumenData.toInt(col::ZumenIro, b), 31);
    EXPECT_EQ(p.ZumenData.toInt(col::KabeBairitu, b), 0);
}

TEST(ZokuseiClose, NumericEntryWaitsForItsClickOrReturnsToTheSelectTool) {
    for (bool typedIn : {true, false}) {
        Session s(1, 35);
        ZokuseiSession& z = s.open();
        EXPECT_EQ(z.t.form.text, "耐力壁数値入力");
        EXPECT_EQ(s.text("Text1(0)"), "910.0");
        z.t.click(typedIn ? "Command1(0)" : "Command1(1)");
        EXPECT_FALSE(z.isOpen());
        EXPECT_EQ(s.es.st.NyuryokuJotai, typedIn ? 1 : 0);
        EXPECT_EQ(s.p.display.ToolNo, typedIn ? 35 : 6);
    }
}

// The average inner height of an attic: an edit keeps at most 2100 mm, a greater one typed is
// shown as "2100" and stored as 2.1 without a word; numeric entry has no such cap and places the
// attic at the height typed. The height is stored in whole mm; below 0 it is refused.
TEST(ZokuseiAttic, HeightIsCappedInAnEditAndTakenAsTypedInNumericEntry) {
    for (int tool : {6, 35}) {
        Session s(6, tool);
        s.es.st.SentakuSikakuNo = 1;
        s.es.st.ZokuseiHensyuChu = true;
        s.es.st.HensyuX2 = 1820, s.es.st.HensyuY2 = 1820;
        const int r = addRow(s.p, kind::KoyaMonooki, 0, 0, 0, 1820, 1, 1);
        ZokuseiSession& z = s.open();
        z.t.setText("Text1(0)", "1820");
        z.t.setText("Text1(1)", "1820");
        const std::string held = s.text("Text2");
        z.t.setText("Text2", "-1");
        // Refused and put back as the button leaves the box; the button then runs with the height
        // the box holds again.
        EXPECT_EQ(z.t.click("Command1(0)"), ControlTable::Result::Done);
        EXPECT_EQ(s.text("Text2"), held);
        ASSERT_GE(s.host.msg.count(), 1u);
        EXPECT_NE(s.host.msg.shown()[0].text.find("「物置内法平均高」に入力された「-1」"), std::string::npos);
        s.host.msg.clear();
        z.t.setText("Text2", "2500");
        EXPECT_EQ(z.t.click("Command1(0)"), ControlTable::Result::Done);
        EXPECT_EQ(s.host.msg.count(), 0u);
        if (tool == 35) {
            EXPECT_EQ(s.es.suuti.KoyaTakaSentaku, "2.5");
            EXPECT_EQ(s.text("Text2"), "2500");
            EXPECT_EQ(s.es.st.NyuryokuJotai, 1);  // placed at the next click
            continue;
        }
        EXPECT_EQ(s.text("Text2"), "2100");
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenMei, r), 2.1);
        z.t.setText("Text2", "1234.7");
        z.t.click("Command1(0)");
        EXPECT_EQ(s.p.ZumenData.num(col::ZumenMei, r), 1.234);
    }
}

// Numeric entry hands the typed heights to the new element as they are: a wall's inner height
// above 0 (0.8 too: the calculation reduces no face and no brace below 1 m) and up to 10 m, an
// attic's up to 10 000 mm. 0 or below, or a height no house has, is refused as the box is left,
// naming the box; an attic of 0 is the box's to take and 入　　力's to tell, in its own words, the
// window staying open. The edit of a placed wall still takes 0.8 (it stores 3 m).
TEST(ZokuseiNumericEntry, HeightsAreHandedOnAsTypedWithinWhatAHouseHas) {
    struct Case {
        int mode;
        const char* box;
        const char* typed;
        const char* refused;  // the box named, or empty: taken
        const char* slot;     // what 入　　力 hands on (wall: slot 26, attic: the height in m), or
                              // empty: 入　　力 tells the height of 0
    };
    const Case cases[] = {
        {1, "Text1(15)", "0.8", "", "0.8"},        {1, "Text1(15)", "0.001", "", "0.001"},
        {1, "Text1(15)", "2.7", "", "2.7"},        {1, "Text1(15)", "10", "", "10"},
        {1, "Text1(15)", "0", "壁の内法高", ""},   {1, "Text1(15)", "-3", "壁の内法高", ""},
        {1, "Text1(15)", "10.5", "壁の内法高", ""}, {6, "Text2", "10000.1", "物置内法平均高", ""},
        {6, "Text2", "1e300", "物置内法平均高", ""}, {6, "Text2", "-1", "物置内法平均高", ""},
        {6, "Text2", "2500", "", "2.5"},           {6, "Text2", "0", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        Session s(c.mode, 35);
        s.p.SindanHohoNO = sindan::Seimitu;
        ZokuseiSession& z = s.open();
        if (c.mode == 6) {
            z.t.setText("Text1(0)", "1820");
            z.t.setText("Text1(1)", "1820");
        }
        const std::string held = s.text(c.box);
        z.t.setText(c.box, c.typed);
        const auto r = z.t.commit();
        if (*c.refused) {
            EXPECT_EQ(r, ControlTable::Result::Refused);
            ASSERT_EQ(s.host.msg.count(), 1u);
            EXPECT_NE(s.host.msg.last().text.find(std::string("「") + c.refused + "」に入力された「" + c.typed + "」"),
                      std::string::npos)
                << s.host.msg.last().text;
            EXPECT_EQ(s.text(c.box), held);
            continue;
        }
        EXPECT_EQ(r, ControlTable::Result::Done);
        EXPECT_EQ(s.host.msg.count(), 0u);
        EXPECT_EQ(s.text(c.box), c.typed);
        z.t.click("Command1(0)");  // 入　　力
        if (!*c.slot) {
            ASSERT_EQ(s.host.msg.count(), 1u);
            EXPECT_EQ(s.host.msg.last().text, "物置高さが　０　なので、入力できません。\r\n\r\n確認してください。");
            EXPECT_EQ(s.host.msg.last().title, "情報");
            EXPECT_TRUE(z.isOpen());
            EXPECT_EQ(s.es.st.NyuryokuJotai, 0);
            continue;
        }
        EXPECT_EQ(s.host.msg.count(), 0u) << (s.host.msg.count() ? s.host.msg.last().text : "");
        EXPECT_EQ(s.es.st.NyuryokuJotai, 1);  // placed at the next click
        EXPECT_EQ(c.mode == 1 ? s.es.suuti.SutiNyuryokuData[26] : s.es.suuti.KoyaTakaSentaku, c.slot);
    }
    // The edit of a placed wall corrects it itself: 0.8 is taken as the box is left.
    Session s(1, 6);
    s.p.SindanHohoNO = sindan::Seimitu;
    s.pick(s.wall(0, 0, 0, 3640));
    ZokuseiSession& z = s.open();
    z.t.setText("Text1(15)", "0.8");
    EXPECT_EQ(z.t.commit(), ControlTable::Result::Done);
    EXPECT_EQ(s.host.msg.count(), 0u);
}

TEST(ZokuseiRoomNames, AddKeepsEveryNameAndRefusesNamesThatWouldNotReadBack) {
    Session s(0, 6);
    const fs::path file = s.tmp.dir / "室名一覧.DAT";
    { std::ofstream(file, std::ios::binary) << "A\r\n\r\nB\r\n"; }
    ZokuseiSession& z = s.open();
    EXPECT_EQ(z.t["Combo1(0)"].items, (std::vector<std::string>{"A", "", "B"}));
    auto content = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* bad : {"", "a,b", "x\"y"}) {
        z.t.setText("Combo1(0)", bad);
        z.t.click("Command2(0)");
        EXPECT_EQ(s.host.msg.last().title, "情報");
        EXPECT_EQ(content(), "A\r\n\r\nB\r\n");
    }
    s.host.msg.push(MsgAnswer::Yes);
    z.t.setText("Combo1(0)", "C");
    z.t.click("Command2(0)");
    EXPECT_EQ(content(), "A\r\nB\r\nC\r\n");
    EXPECT_EQ(z.t["Combo1(0)"].items, (std::vector<std::string>{"A", "B", "C"}));
    // Deleting a name that occurs twice removes both.
    { std::ofstream(file, std::ios::binary) << "A\r\nB\r\nA\r\n"; }
    s.host.msg.push(MsgAnswer::Yes);
    z.t.setText("Combo1(0)", "A");
    z.t.click("Command2(1)");
    EXPECT_EQ(content(), "B\r\n");
    // A full list refuses.
    std::string full;
    for (int i = 0; i < 101; ++i) full += "N" + std::to_string(i) + "\r\n";
    { std::ofstream(file, std::ios::binary) << full; }
    s.host.msg.push(MsgAnswer::Yes);
    z.t.setText("Combo1(0)", "Z");
    z.t.click("Command2(0)");
    EXPECT_EQ(s.host.msg.last().text, "既に可能登録件数が一杯で、追加できません。");
    EXPECT_EQ(content(), full);
}

TEST(ZokuseiLayout, WallLayoutRowsAndTheReferenceGrid) {
    EXPECT_EQ(kabeLayoutRow(true, true, true).height, 19060);
    EXPECT_EQ(kabeLayoutRow(false, false, false).height, 7020);
    EXPECT_EQ(std::string(kabeLayoutRow(false, true, false).listBelow), "Frame17(10)");
    // Top row 8 1 5, middle 3 0 4, bottom 7 2 6.
    const int grid[3][3] = {{8, 1, 5}, {3, 0, 4}, {7, 2, 6}};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(zokusei::kijunMasu(grid[row][c]), (std::array<int, 2>{c, row}));
    Session s;
    s.p.SindanHohoNO = sindan::Seimitu;
    s.p.SetugoKeisanUMU = 1;
    const int r = s.wall(0, 0, 1820, 0);
    addRow(s.p, kind::SeisinKabe, 0, 0, 1820, 0, 1);
    s.pick(r);
    ZokuseiSession& z = s.open();
    EXPECT_EQ(z.t.form.place.height, 19060);
    const TwipBox o4 = z.t["Option1(4)"].place, o0 = z.t["Option1(0)"].place;
    EXPECT_EQ(o4.left - o0.left, 300);
    EXPECT_EQ(o4.top, o0.top);
    // The tallest layout may give way on a low screen: only its summary list, the lowest control,
    // shrinks, to four lines (900 twips) 150 above the foot: 661 pixels of a 700-pixel screen.
    EXPECT_EQ(z.t.foot.control, "List6");
    const Control& list = z.t["List6"];
    EXPECT_EQ(list.place.top + list.place.height + 150, 19060);
    for (const Control& c : z.t.controls())
        if (c.visible && c.parent.empty() && c.name != "List6") {
            EXPECT_LE(c.place.top + c.place.height, list.place.top) << c.name << " stands below the list";
        }
    EXPECT_EQ(z.t.leastFormHeight(), list.place.top + 900 + 150);
    EXPECT_LE(z.t.leastFormHeight() / 15, 700 - 30);
    // Made that low and back: the list follows the foot.
    z.t.form.place.height = z.t.leastFormHeight();
    z.t.stretchToFoot();
    EXPECT_EQ(z.t["List6"].place.height, 900);
    z.t.form.place.height = 19060;
    z.t.stretchToFoot();
    EXPECT_EQ(z.t["List6"].place.height, list.place.height);
}

TEST(ZokuseiBulk, OnlyTickedGroupsReachTheSelectedWalls) {
    Session s(1, 70);
    s.p.display.HyojiKai = 3;
    s.spec(0, 2.0);
    const int a = s.wall(0, 0, 1820, 0), b = s.wall(0, 910, 1820, 910), c = s.wall(0, 1820, 1820, 1820);
    for (int r : {a, b, c}) {
        s.p.ZumenData(col::KabeSetugoKaisyu, r) = Cell::integer(1);
        s.p.ZumenData(col::KabeKisoSiyo, r) = Cell::integer(2);
        s.p.ZumenData(col::KabeKisoKaisyu, r) = Cell::integer(1);
    }
    s.pick(a);
    s.p.ZumenData(col::ZumenIro, b) = Cell::integer(5);
    ZokuseiSession& z = s.open();
    EXPECT_FALSE(z.t["Option11(0)"].enabled);
    z.t.click("Check5(1)");
    EXPECT_EQ(z.t["Option11(0)"].value, 1);
    z.t.assignValue("Check5(2)", 1);  // its frame stands hidden above storey 1
    z.t.click("Command1(0)");
    EXPECT_FALSE(z.isOpen());
    const CellTable& t = s.p.ZumenData;
    for (int r : {a, b}) {
        EXPECT_EQ(t.toInt(col::KabeSetugoKaisyu, r), 0);
        EXPECT_EQ(t.toInt(col::KabeKisoSiyo, r), 1);  // storey 3: foundation Ⅰ, no retrofit mark
        EXPECT_EQ(t.toInt(col::KabeKisoKaisyu, r), 0);
    }
    EXPECT_EQ(t.toInt(col::KabeSetugoKaisyu, c), 1);
    EXPECT_EQ(t.toInt(col::KabeKisoSiyo, c), 2);
}

// Closing the free axis-name editor: when the free names were off as the tool was chosen, the user
// keeps them or goes back to the settings' style; the axis tool follows either way.
TEST(ZokuseiClose, FreeAxisNamesAreKeptOrGoBackToTheSettingsStyle) {
    struct Case {
        const char* prior;
        std::vector<MsgAnswer> answers;
        bool nini;
        size_t questions;
    };
    const Case cases[] = {{"False", {MsgAnswer::Yes}, true, 1}, {"False", {MsgAnswer::No}, false, 1}, {"True", {}, true, 0}};
    for (const Case& c : cases) {
        Session s(2, 6);
        s.p.display.m_hyoji_torisin_nini = true;
        s.p.display.m_hyoji_torisin_kan = false;
        s.es.SagyoMoji2 = c.prior;
        ZokuseiSession& z = s.open();
        s.host.msg.clear();
        for (MsgAnswer a : c.answers) s.host.msg.push(a);
        z.closing();
        EXPECT_EQ(s.host.msg.count(), c.questions) << c.prior;
        if (c.questions) {
            EXPECT_EQ(s.host.msg.last().title, "通芯表示");
            EXPECT_EQ(s.host.msg.last().defaultButton, MsgAnswer::Yes);
        }
        EXPECT_EQ(s.p.display.m_hyoji_torisin_nini, c.nini);
        EXPECT_EQ(s.p.display.m_hyoji_torisin_kan, !c.nini);
        EXPECT_EQ(s.p.display.ToolNo, 21);
    }
}
