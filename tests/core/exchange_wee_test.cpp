#include "exchange/wee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/messages.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model_row_fixture.h"

namespace kenmora {
namespace {

using testing::addRow;

// Storey 1's floors span x 0.. and y ..3640: the corner (0, 3640) is (2400, 2400).
std::unique_ptr<Project> plan(int koho = koho::Jiku, int kaisu = 0) {
    auto p = std::make_unique<Project>();
    p->KohoNO = int16_t(koho);
    p->KaisuNO = int16_t(kaisu);
    p->ModuleSunpo = 1820;
    p->HeimenMinX[1] = 0;
    p->HeimenMaxY[1] = 3640;
    return p;
}

void codes(Project& p, int r, const Cell& soto, const Cell& jiku, const Cell& uti) {
    p.ZumenData(col::KabeSotoYoso, r) = soto;
    p.ZumenData(col::KabeJikugumiYoso, r) = jiku;
    p.ZumenData(col::KabeUtiYoso, r) = uti;
}

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t e = bytes.find("\r\n", pos);
        EXPECT_NE(e, std::string::npos) << "every line ends with CR LF";
        if (e == std::string::npos) break;
        out.push_back(bytes.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

TEST(Wee, TraditionalOneStoreyWholeFile) {
    auto p = plan(koho::Dento);
    addRow(*p, kind::YukaGaisyuLine, 0, 3640, 1820, 3640, 1);
    const int a = addRow(*p, kind::TairyokuKabe, 0, 3640, 1820, 3640, 1, 20);
    codes(*p, a, Cell::str("2"), Cell::integer(55), Cell::str("5"));  // 55 counts as 10W
    addRow(*p, kind::TairyokuKabe, 0, 1820, 0, 3640, 1, 1);
    addRow(*p, kind::Tantyu, 910, 2730, 910, 2730, 1);
    addRow(*p, kind::TareKabe, 0, 2730, 910, 2730, 1);
    addRow(*p, kind::TareKosiKabe, 0, 0, 910, 0, 1);  // not exported
    const WeeKekka k = WeeSyuturyoku(*p);
    ASSERT_EQ(k.syurui, WeeKekka::Syurui::Bytes);
    EXPECT_TRUE(k.keikoku.empty());

    std::vector<std::string> want = {"wee", " 2 ", " 0 ", " 0 ", " 0 ", " 2 ", " 910 "};
    want.insert(want.end(), 14, "");
    for (const char* l : {" 2 ", " 1 ", " 2 ", " 1 ", " 1 ", " 1 ", " 0 ", " 1 ", " 1 ", " 1 ", " 2 "}) want.push_back(l);
    want.insert(want.end(), 28, " 0 ");
    ASSERT_EQ(want.size(), 60u);
    for (const char* l : {
             " 1 ", " 2400 ", " 2400 ", " 3360 ", " 2400 ",                 // outline
             " 2 ", " 2400 ", " 2400 ", " 2400 ", " 3360 ", " 3360 ", " 2400 ", " 2400 ", " 2400 ",  // walls 1-4
             " 9.4 ", " 0 ",                                                 // strength
             "2", "-1 ", " 55 ", "-1 ", "5", "-1 ",                          // codes as held
             " 1.7 ", " 0 ", " 3.8 ", " 0 ", " 3.9 ", " 0 ",                 // base strengths
             "0", "0", "0", "0", "0", "0",                                   //
             " 1 ", " 2880 ", " 2880 ", " 0 ", "0", "0",                     // column
             " 1 ", " 2400 ", " 2880 ", " 2880 ", " 2880 ", " 0 ", "0",      // hanging wall
             " 0 ", " 0 ", " 0 ", ",,,"})
        want.push_back(l);
    EXPECT_EQ(lines(k.bytes), want);
}

TEST(Wee, WallStrengthsAndUnits) {
    struct Case {
        const char* name;
        int no;
        Cell soto, jiku, uti;
        std::vector<std::string> fields5to11;
    };
    const Case cases[] = {
        {"all codes 1", 20, Cell::str("1"), Cell::str("1"), Cell::str("1"),
         {" 1.96 ", "1", "1", "1", " 0 ", " 0 ", " 0 "}},
        {"sum above 9.8", 20, Cell::str("5"), Cell::str("13"), Cell::str("5"),
         {" 9.8 ", "5", "13", "5", " 3.9 ", " 4.8 ", " 3.9 "}},
        {"never chosen", 20, Cell::integer(0), Cell::integer(0), Cell::integer(0),
         {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}},
        {"none chosen", 20, Cell::integer(-1), Cell::integer(59), Cell::integer(-1),
         {" 5.8 ", "-1 ", " 59 ", "-1 ", " 0 ", " 5.8 ", " 0 "}},
        {"unknown text code", 20, Cell::str("XX\t"), Cell::integer(-1), Cell::integer(-1),
         {" 0 ", "XX?", "-1 ", "-1 ", " 0 ", " 0 ", " 0 "}},
        {"other specification", 3, Cell::str("2"), Cell::str("2"), Cell::str("2"),
         {" 0 ", "-1 ", "-1 ", "-1 ", " 0 ", " 0 ", " 0 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = plan();
        // Outline ends 1 mm and 0.9 mm right of the left edge; one module right and down.
        addRow(*p, kind::YukaGaisyuLine, 1, 3640, 0.9, 1820, 1);
        const int r = addRow(*p, kind::TairyokuKabe, 0, 3640, 1820, 3640, 1, c.no);
        codes(*p, r, c.soto, c.jiku, c.uti);
        const WeeKekka k = WeeSyuturyoku(*p);
        ASSERT_EQ(k.syurui, WeeKekka::Syurui::Bytes);
        const std::vector<std::string> l = lines(k.bytes);
        ASSERT_GT(l.size(), 60u + 5 + 12);
        EXPECT_EQ(std::vector<std::string>(l.begin() + 60, l.begin() + 65),
                  (std::vector<std::string>{" 1 ", " 2401 ", " 2400 ", " 2400 ", " 3360 "}));
        EXPECT_EQ(std::vector<std::string>(l.begin() + 70, l.begin() + 77), c.fields5to11);
        // Conventional construction: the two zero counts, then the tail.
        EXPECT_EQ(std::vector<std::string>(l.end() - 6, l.end()),
                  (std::vector<std::string>{" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", ",,,"}));
    }
}

// A point left of or above storey 1's corner takes its distance without sign: a balcony half a
// module beyond the left edge lands where its mirror image would.
TEST(Wee, PointsBeyondTheCornerTakeTheirDistance) {
    auto p = plan();
    addRow(*p, kind::YukaGaisyuLine, -910, 4550, 0, 3640, 1);
    addRow(*p, kind::TairyokuKabe, 0, 3640, 1820, 3640, 1, 1);
    const std::vector<std::string> l = lines(WeeSyuturyoku(*p).bytes);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 60, l.begin() + 65),
              (std::vector<std::string>{" 1 ", " 2880 ", " 2880 ", " 2400 ", " 2400 "}));
}

// An exact half rounds up: with a module of 1280 mm a point 1930 mm right of the left edge is
// 1447.5 units, 1448 with the half (1447.9999999999995 in binary, which gave 1447).
TEST(Wee, AnExactHalfRoundsUp) {
    auto p = plan();
    p->ModuleSunpo = 1280;
    p->HeimenMinX[1] = 2429.4;
    addRow(*p, kind::YukaGaisyuLine, 4359.4, 3640, 2429.4, 3640 - 1280, 1);
    addRow(*p, kind::TairyokuKabe, 2429.4, 3640, 4359.4, 3640, 1, 1);
    const std::vector<std::string> l = lines(WeeSyuturyoku(*p).bytes);
    ASSERT_GT(l.size(), 65u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 60, l.begin() + 65),
              (std::vector<std::string>{" 1 ", " 3848 ", " 2400 ", " 2400 ", " 3360 "}));
}

TEST(Wee, StoreysRefusalAndLimits) {
    // Two storeys: storey 3's elements are neither tested nor written.
    auto p = plan(koho::Jiku, 1);
    for (int s = 1; s <= 2; ++s) {
        addRow(*p, kind::YukaGaisyuLine, 0, 3640, 1820, 3640, s);
        addRow(*p, kind::TairyokuKabe, 0, 3640, 1820, 3640, s, 1);
    }
    addRow(*p, kind::TairyokuKabe, 0, 3640, 1820, 3640, 3, 1);
    // Every storey is measured from storey 1's corner, not from its own.
    p->HeimenMinX[2] = 910;
    p->HeimenMaxY[2] = 2730;
    WeeKekka k = WeeSyuturyoku(*p);
    ASSERT_EQ(k.syurui, WeeKekka::Syurui::Bytes);
    std::vector<std::string> l = lines(k.bytes);
    EXPECT_EQ(l[22], " 2 ");   // line 23: the storeys
    EXPECT_EQ(l[27], " 1 ");   // one more " 1 " for the second storey
    EXPECT_EQ(l[28], " 0 ");
    EXPECT_EQ(l[61], " 1 ");   // storey 1's outline count after the 61 header lines
    EXPECT_EQ(l[66], " 1 ");   // storey 2's
    EXPECT_EQ(std::vector<std::string>(l.begin() + 67, l.begin() + 71),
              (std::vector<std::string>{" 2400 ", " 2400 ", " 3360 ", " 2400 "}));
    EXPECT_EQ(l[71], " 1 ");   // storey 1's walls
    EXPECT_EQ(l.size(), 61u + 10 + 2 * 15 + 4 + 4);

    // A storey without a wall: refused, and the refusal writes nothing.
    auto q = plan(koho::Jiku, 1);
    addRow(*q, kind::YukaGaisyuLine, 0, 3640, 1820, 3640, 1);
    addRow(*q, kind::TairyokuKabe, 0, 3640, 1820, 3640, 1, 1);
    addRow(*q, kind::YukaGaisyuLine, 0, 3640, 1820, 3640, 2);
    EXPECT_EQ(WeeSyuturyoku(*q).syurui, WeeKekka::Syurui::Kyohi);
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "kenmora_wee_refused.wee";
    std::filesystem::remove(out);
    ScriptedMessages msg;
    EXPECT_TRUE(WeeHozon(*q, out.string(), msg));
    EXPECT_EQ(msg.last().title, "エクスポートＤＡＴＡ確認");
    EXPECT_EQ(msg.last().icon, MsgIcon::Question);
    EXPECT_EQ(msg.last().text, kWeeKyohi);
    EXPECT_FALSE(std::filesystem::exists(out));
    // An empty project: nothing, not a word.
    msg.clear();
    EXPECT_TRUE(WeeHozon(*plan(), out.string(), msg));
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(out));

    // 51 outline lines and 101 walls on storey 1: the first 50 and 100 written, both said.
    auto m = plan();
    for (int i = 0; i < 51; ++i) addRow(*m, kind::YukaGaisyuLine, i, 3640, i + 1, 3640, 1);
    for (int i = 0; i < 101; ++i) addRow(*m, kind::TairyokuKabe, i, 3640, i + 1, 3640, 1, 1);
    k = WeeSyuturyoku(*m);
    ASSERT_EQ(k.keikoku.size(), 2u);
    EXPECT_NE(k.keikoku[0].find("１階の外周ライン"), std::string::npos);
    EXPECT_NE(k.keikoku[1].find("１階の壁"), std::string::npos);
    l = lines(k.bytes);
    EXPECT_EQ(l[60], " 50 ");
    EXPECT_EQ(l[60 + 1 + 200], " 100 ");
    ASSERT_TRUE(WeeHozon(*m, out.string(), msg));
    EXPECT_EQ(msg.count(), 2u);
    std::ifstream in(out, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), k.bytes);
    std::filesystem::remove(out);
    // A folder that does not exist: the write fails and says so to its caller.
    EXPECT_FALSE(WeeHozon(*m, (out.parent_path() / "kenmora_no_such_dir" / "a.wee").string(), msg));
}

}  // namespace
}  // namespace kenmora
