// The plan's one bound (±10 km): every way of entering or moving a point stops at it with one
// message that names the bound and the point, and leaves the plan as it was; the same step that
// ends exactly at the bound is taken. A plan with elements at the bound on every side saves, reads
// back and computes the same numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

#include "base/vb.h"
#include "board/editor_session.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "editor_session_fixture.h"
#include "editors/zokusei_session.h"
#include "exchange/dxf_back.h"
#include "files/data_file.h"
#include "files_data_file_fixture.h"
#include "model/zahyo_gendo.h"
#include "model_row_fixture.h"
#include "project_hikaku.h"
#include "survey/hanei.h"
#include "saidai_heimen_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;
using kenmora::testing::saidaiHeimen;
namespace fs = std::filesystem;

namespace {

constexpr double G = kZahyoGendo;

struct TempDir {
    fs::path dir = fs::temp_directory_path() / ("kenmora_bound_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(dir); }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

struct Ban : kenmora::testing::EditorSessionFixture<> {
    using EditorSessionFixture::EditorSessionFixture;
    TempDir tmp;
    ZokuseiKioku kioku;
    std::unique_ptr<ZokuseiSession> zokusei;

    int wall(double x1, double y1, double x2, double y2) {
        const int r = addRow(p, kind::TairyokuKabe, x1, y1, x2, y2, 1, 1);
        p.ZumenData(col::KabeHoko, r) = Cell::integer(y1 == y2 ? 1 : x1 == x2 ? 2 : 3);
        p.ZumenData(col::KabeSetugoSiyo, r) = Cell::integer(1);
        p.ZumenData(col::KabeRekka, r) = Cell::integer(1);
        p.ZumenData(col::KabeKisoSiyo, r) = Cell::integer(1);
        p.ZumenData(col::KabeTaka, r) = Cell::dbl(3);
        p.ZumenData(col::KabeBango, r) = Cell::integer(int16_t(r));
        return r;
    }
    // The attribute editor opened on row r as a pick opens it, its edit armed.
    ZokuseiSession& zokuseiHensyu(int r) {
        EditorState& st = s.st;
        st.SentakuGyo = r;
        const CellTable& t = p.ZumenData;
        st.HensyuX1 = t.num(col::ZumenX1, r), st.HensyuY1 = t.num(col::ZumenY1, r);
        st.HensyuX2 = t.num(col::ZumenX2, r), st.HensyuY2 = t.num(col::ZumenY2, r);
        st.ZokuseiHensyuChu = true;
        p.ZumenData(col::ZumenIro, r) = Cell::integer(5);
        zokusei = std::make_unique<ZokuseiSession>(s, kioku, host.msg, ProgramFolders{tmp.dir, tmp.dir / "none"});
        zokusei->load();
        zokusei->tick();
        return *zokusei;
    }
    // The points of the plan a step writes: the entity rows, the axis lines, the display frame and
    // the underlay.
    struct Zumen {
        CellTable z, t, b1;
        int16_t n, tn, bn;
        std::array<std::array<double, 5>, 5> waku;
        bool operator==(const Zumen&) const = default;
    };
    Zumen zumen() const { return {p.ZumenData, p.TorisinData, p.BackData[1], p.ZumenDataSu, p.TorisinSu, p.BackDataSu[1], p.HyojiHaniWaku}; }
    // Whether any point of the plan lies at x.
    bool holds(double x) const {
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            if (p.ZumenData.num(col::ZumenX1, r) == x || p.ZumenData.num(col::ZumenX2, r) == x) return true;
        for (int r = 1; r <= p.TorisinSu; ++r)
            if (p.TorisinData.num(1, r) == x) return true;
        for (int i = 1; i <= 4; ++i)
            if (p.HyojiHaniWaku[1][std::size_t(i)] == x || p.HyojiHaniWaku[3][std::size_t(i)] == x) return true;
        for (int r = 1; r <= p.BackDataSu[1]; ++r)
            if (p.BackData[1].num(1, r) == x || p.BackData[1].num(3, r) == x) return true;
        return false;
    }
};

// One step that places a point at x (the farthest along X it writes), after what leads to it.
struct Step {
    const char* what;
    int mode, tool;
    std::function<void(Ban&, double x)> setup;
    std::function<void(Ban&, double x)> step;
};

const std::vector<Step>& steps() {
    static const std::vector<Step> s = {
        // Clicks on the board.
        {"wall: its end clicked", 1, 8, [](Ban& b, double x) { b.click(x - 1820, 0); }, [](Ban& b, double x) { b.click(x, 0); }},
        {"rectangle floor: its corner clicked", 0, 3, [](Ban& b, double x) { b.click(x - 3640, 0); },
         [](Ban& b, double x) { b.click(x, 3640); }},
        {"column clicked", 3, 19, [](Ban&, double) {}, [](Ban& b, double x) { b.click(x, 0); }},
        {"axis line clicked", 2, 22, [](Ban&, double) {}, [](Ban& b, double x) { b.click(x, 0); }},
        {"display-range frame: its corner clicked", 0, 3,
         [](Ban& b, double x) {
             b.s.Option2Click(30);
             b.click(x - 1000, 0);
         },
         [](Ban& b, double x) { b.click(x, 1000); }},
        // Numeric entry: the shape typed, placed by a click.
        {"numeric entry of a wall", 1, 35,
         [](Ban& b, double) {
             b.s.suuti.KabeIroNo = 10;
             b.s.suuti.HensyuX2 = 1820;
             b.s.suutiNyuryokuKakutei();
         },
         [](Ban& b, double x) { b.click(x - 1820, 0); }},
        {"numeric entry of a floor", 0, 35,
         [](Ban& b, double) {
             b.s.suuti.HensyuX2 = b.s.suuti.HensyuY2 = 3640;
             b.s.suuti.SutiNyuryokuData[16] = b.s.suuti.SutiNyuryokuData[17] = "0";
             b.s.suutiNyuryokuKakutei();
         },
         [](Ban& b, double x) { b.click(x - 3640, 0); }},
        // The attribute editor: a wall's length typed, 設　　定.
        {"attribute editor: a wall's length", 1, 6,
         [](Ban& b, double) { b.zokuseiHensyu(b.wall(0, 0, 1820, 0)); },
         [](Ban& b, double x) {
             b.zokusei->t.setText("Text1(0)", vb::CStr(x));
             ASSERT_EQ(b.zokusei->t.commit(), ControlTable::Result::Done);
             b.zokusei->t.click("Command1(0)");
         }},
        // Parallel copy and move of a line by the distance typed.
        {"parallel copy", 0, 18,
         [](Ban& b, double x) {
             addRow(b.p, kind::Hojosen, G - 1000, 0, G - 1000, 3640, 1);
             b.s.HeikoKyori = vb::CStr(x - (G - 1000));
             b.s.st.HeikoIdoChk = 0;
             b.click(G - 1000, 1820);
         },
         [](Ban& b, double) { b.click(G - 500, 1820); }},
        {"parallel move", 0, 18,
         [](Ban& b, double x) {
             addRow(b.p, kind::Hojosen, G - 1000, 0, G - 1000, 3640, 1);
             b.s.HeikoKyori = vb::CStr(x - (G - 1000));
             b.s.st.HeikoIdoChk = 1;
             b.click(G - 1000, 1820);
         },
         [](Ban& b, double) { b.click(G - 500, 1820); }},
        // Area move and copy: a floor picked, its base point, its destination.
        {"area move of a floor", 0, 3,
         [](Ban& b, double) {
             b.click(0, 0);
             b.click(3640, 3640);
             b.s.Option2Click(4);
             b.click(1000, 1000);
             b.click(0, 0);
         },
         [](Ban& b, double x) { b.click(x - 3640, 0); }},
        {"area copy of a floor", 0, 3,
         [](Ban& b, double) {
             b.click(0, 0);
             b.click(3640, 3640);
             b.s.Option2Click(5);
             b.click(1000, 1000);
             b.click(0, 0);
         },
         [](Ban& b, double x) { b.click(x - 3640, 0); }},
        // The multiple selection of walls by a frame, moved or copied to a destination clicked, or
        // by the displacement typed on its panel.
        {"walls selected by a frame, moved", 1, 4,
         [](Ban& b, double) {
             b.wall(0, 0, 1820, 0);
             b.wall(0, 1820, 1820, 1820);
             b.drag(-100, -100, 2000, 2000);
             b.click(0, 0);
         },
         [](Ban& b, double x) { b.click(x - 1820, 0); }},
        {"walls selected by a frame, copied", 1, 5,
         [](Ban& b, double) {
             b.wall(0, 0, 1820, 0);
             b.wall(0, 1820, 1820, 1820);
             b.drag(-100, -100, 2000, 2000);
             b.click(0, 0);
         },
         [](Ban& b, double x) { b.click(x - 1820, 0); }},
        {"walls selected by a frame, the displacement typed", 1, 4,
         [](Ban& b, double) {
             b.wall(0, 0, 1820, 0);
             b.drag(-100, -100, 2000, 2000);
         },
         [](Ban& b, double x) { b.s.Command3Click(4, x - 1820, 0); }},
        // The Edit menu's moves of everything: the origin move, the two-point move of the plan
        // and of the underlay.
        {"origin move", 1, 6,
         [](Ban& b, double) {
             b.wall(G - 1820, 0, G - 910, 0);
             b.s.menu("m_hensyu_gentenIDO_ido_All");
         },
         [](Ban& b, double x) { b.s.GentenIdoOk(-(x - (G - 910)), 0); }},
        {"two-point move", 1, 6,
         [](Ban& b, double) {
             b.wall(G - 1820, 0, G - 910, 0);
             b.s.menu("m_hensyu_BackDATAIDO_ido_All");
             b.click(0, 0);
         },
         [](Ban& b, double x) { b.click(x - (G - 910), 0); }},
        {"two-point move of the underlay", 1, 6,
         [](Ban& b, double) {
             CellTable& u = b.p.BackData[1];
             u(0, 1) = Cell::integer(back::Sen);
             u(1, 1) = Cell::dbl(G - 1820);
             u(3, 1) = Cell::dbl(G - 910);
             b.p.BackDataSu[1] = 1;
             b.p.display.m_hyoji_BackData = true;
             b.s.menu("m_hensyu_BackDATAIDO_ido_All");
             b.click(0, 0);
         },
         [](Ban& b, double x) { b.click(x - (G - 910), 0); }},
    };
    return s;
}

}  // namespace

TEST(ZahyoGendo, EveryEntryAndMoveStopsAtThePlansBound) {
    for (const Step& c : steps())
        for (const double x : {G, G + 100}) {
            const bool beyond = x > G;
            SCOPED_TRACE(std::string(c.what) + (beyond ? ", beyond the bound" : ", at the bound"));
            Ban b(c.mode, c.tool);
            b.settei.JuhukuUMUChk = false;
            c.setup(b, x);
            const Ban::Zumen before = b.zumen();
            b.host.msg.clear();
            c.step(b, x);
            int told = 0;
            for (const MessageRequest& m : b.host.msg.shown()) {
                if (m.text.rfind("入力できる座標の範囲を超えるため、処理できません。", 0) != 0) continue;
                ++told;
                EXPECT_EQ(m.title, "作図不能");
                EXPECT_EQ(m.icon, MsgIcon::Warning);
                EXPECT_NE(m.text.find("\r\n\r\n座標の範囲：Ｘ・Ｙとも ±10,000 m（±10,000,000 mm）まで\r\n"), std::string::npos) << m.text;
                EXPECT_NE(m.text.find("範囲外の点：Ｘ＝10000100 mm、"), std::string::npos) << m.text;
            }
            if (beyond) {
                EXPECT_EQ(told, 1);
                EXPECT_EQ(b.host.msg.count(), 1u) << (b.host.msg.count() ? b.host.msg.last().text : "");
                EXPECT_TRUE(b.zumen() == before) << "the plan changed";
                EXPECT_FALSE(b.holds(x));
            } else {
                EXPECT_EQ(told, 0);
                EXPECT_TRUE(b.holds(G)) << "nothing placed at the bound";
            }
        }
}

// The DXF underlay placed by its load origin: a drawing that ends at the bound is taken, one that
// ends beyond it is refused in the dialog's message line with the bound named, the storey's
// underlay kept.
TEST(ZahyoGendo, TheDxfUnderlayStopsAtThePlansBound) {
    TempDir tmp;
    auto dxf = [&](double x) {
        const fs::path f = tmp.dir / "plan.dxf";
        std::ofstream(f, std::ios::binary) << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n"
                                           << vb::CStr(x - 1820) << "\r\n 20\r\n0\r\n 11\r\n" << vb::CStr(x)
                                           << "\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        return f.string();
    };
    Project p;
    ScriptedMessages msg;
    std::string reason;
    // Placed where it stands (no corner chosen).
    ASSERT_TRUE(DxfBackTorikomi(p, 1, dxf(G), 7, 10, msg, reason)) << reason;
    EXPECT_EQ(p.BackData[1].num(3, 1), G);
    EXPECT_FALSE(DxfBackTorikomi(p, 1, dxf(G + 100), 7, 10, msg, reason));
    EXPECT_EQ(reason, "入力できる座標の範囲（±10,000 m）を超える点があります");
    EXPECT_EQ(p.BackDataSu[1], 1);
    EXPECT_EQ(p.BackData[1].num(3, 1), G);
    EXPECT_EQ(msg.count(), 0u);
}

// A plan that reaches the bound on every side (a floor from one corner of it to the other, its
// walls and columns on the edges, an axis line and the display frame there) is saved as the
// editor holds it, reads back whole, and computes the same numbers; its floor area is the
// widest a storey can have, 400000000.00 m².
TEST(ZahyoGendo, APlanAtTheBoundSavesReadsBackAndComputesTheSame) {
    TempDir tmp;
    Project p = saidaiHeimen();
    auto keisan = [](Project& q) {
        DefaultAnswers quiet;
        SurveyEnv env{q, SetteiData{}, quiet, {}};
        KeisanHooksSettei(env.hooks);
        q.SeiriKanoChk = true;
        ZenSaiKeisan(env);
    };
    keisan(p);
    ASSERT_EQ(vb::Format(p.YukaMenseki[1], "0.00"), "400000000.00");
    const std::string path = (tmp.dir / "bound.kzm").string();
    ScriptedMessages msg;
    ASSERT_TRUE(DataFileHozon(p, path, SetteiData{}, msg)) << (msg.count() ? msg.last().text : "");
    EXPECT_EQ(msg.count(), 0u) << msg.last().text;

    Project q = dftest::shinki();
    ScriptedMessages read;
    ASSERT_TRUE(DataFileYomikomi(q, path, SetteiData{}, read)) << (read.count() ? read.last().text : "");
    for (const MessageRequest& m : read.shown())
        if (m.text.rfind("読込ファイル", 0) == 0) ADD_FAILURE() << "told on reading: " << m.text;
    keisan(q);
    auto atTheBound = [](const Project& a) {
        int n = 0;
        for (int r = 1; r <= a.ZumenDataSu; ++r)
            for (int c : {col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2}) n += std::fabs(a.ZumenData.num(c, r)) == G;
        return n;
    };
    EXPECT_EQ(atTheBound(q), atTheBound(p));
    EXPECT_GE(atTheBound(q), 4 * 4 + 4 * 3 + 4);  // the floor's edges, the walls', a column's
    EXPECT_EQ(q.TorisinData.num(1, 1), G);
    EXPECT_EQ(q.HyojiHaniWaku[1][1], -G);
    // Not the plan's: what a read writes of the pages in its own form, for any file, house.kzm
    // saved and read again too (the module box, the soft-ground captions, the load panel's sums,
    // the other strength's αw captions).
    std::set<std::string> skip = {"HenkoAri", "HenkoChk2", "DataFileMei", "NyuryokuKanoChk", "SyokikaChu", "display",
                                  "survey.Text11", "Label8(19)", "Label8(53)", "YukaKajuData", "Label10"};
    for (int i = 0; i < 50; ++i) {
        const auto d = hikaku::saisyoNoSa(p, q, skip);
        if (!d) break;
        ADD_FAILURE() << "computed otherwise after the read: " << d->text();
        skip.insert(d->name.substr(0, d->name.find_first_of("([")));
    }
    EXPECT_EQ(vb::Format(q.YukaMenseki[1], "0.00"), "400000000.00");
}
