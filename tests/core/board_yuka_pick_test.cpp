// Every floor of every house file of the tests can be picked on the board (and so moved, copied,
// deleted and edited): a file may hold a floor's edges in another order than the entry writes them,
// or an edge the other way round (house.kzm goes round its rectangle), and the pick, which took the
// rectangle's extent from its first two edges and a triangle's corners from the start points in
// table order, never found such a floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "board/editor_session.h"
#include "editor_session_fixture.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "files_data_file_fixture.h"

using namespace kenmora;

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"board/every.kzm",      "board/every_seimitu.kzm", "joints/frames.kzm",
                              "kzm/house.kzm",        "kzm/house2.kzm",          "kzm/house2_dento.kzm",
                              "kzm/house_yonbun.kzm", "kzm/diaphragm.kzm",       "kzm/report_sheet.kzm",
                              "kzm/house2_ref.kzm",   "kzm/long_lists.kzm",      "kzm/siyo_list.kzm",
                              "kzm/older.kzw",        "kzm/brisolde.kzw"};

using Pt = std::array<double, 2>;

// A floor as the test sees it: its rows' edges, closed into a polygon without asking the board.
struct Yuka {
    int kind = 0, kai = 0, no = 0;
    bool suuti = false;  // a rectangle entered by its numbers (turned)
    std::vector<std::array<Pt, 2>> hen;
    std::vector<Pt> kado;  // corners in order, empty when the edges do not close
};

std::vector<Pt> heisa(const std::vector<std::array<Pt, 2>>& hen) {
    if (hen.size() < 3) return {};
    std::vector<bool> used(hen.size());
    std::vector<Pt> v = {hen[0][0]};
    Pt now = hen[0][1];
    used[0] = true;
    for (std::size_t k = 1; k < hen.size(); ++k) {
        v.push_back(now);
        bool found = false;
        for (std::size_t i = 0; i < hen.size() && !found; ++i)
            for (int j = 0; j < 2 && !found && !used[i]; ++j)
                if (hen[i][std::size_t(j)] == now) {
                    now = hen[i][std::size_t(1 - j)];
                    used[i] = found = true;
                }
        if (!found) return {};
    }
    return now == v[0] ? v : std::vector<Pt>{};
}

// Even-odd inside test; a point on an edge (within 1 mm) is neither inside nor outside.
enum class Lage { Innen, Aussen, Rand };
Lage lage(const std::vector<Pt>& poly, Pt q) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt a = poly[i], b = poly[j];
        const double dx = b[0] - a[0], dy = b[1] - a[1], len = std::hypot(dx, dy);
        const double t = ((q[0] - a[0]) * dx + (q[1] - a[1]) * dy) / (len * len);
        if (t >= 0 && t <= 1 && std::fabs((q[0] - a[0]) * dy - (q[1] - a[1]) * dx) / len < 1) return Lage::Rand;
        if ((a[1] > q[1]) != (b[1] > q[1]) && q[0] < (b[0] - a[0]) * (q[1] - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
    }
    return in ? Lage::Innen : Lage::Aussen;
}

std::vector<Yuka> floorsOf(const Project& p) {
    std::map<std::tuple<int, int, int, bool>, Yuka> m;
    for (int r = 1; r <= zumenGyoSu(p); ++r) {
        const int k = p.ZumenData.toInt(col::ZumenSyubetu, r);
        if (k != kind::SikakuYuka && k != kind::SankakuYuka && k != kind::KoyaMonooki) continue;
        const bool suuti = k != kind::SankakuYuka && p.ZumenData.num(col::YukaKaitenKaku, r) != 0;
        Yuka& y = m[{k, p.ZumenData.toInt(col::ZumenKai, r), p.ZumenData.toInt(col::ZumenNo, r), suuti}];
        y.kind = k;
        y.kai = p.ZumenData.toInt(col::ZumenKai, r);
        y.no = p.ZumenData.toInt(col::ZumenNo, r);
        y.suuti = suuti;
        y.hen.push_back({Pt{p.ZumenData.num(col::ZumenX1, r), p.ZumenData.num(col::ZumenY1, r)},
                         Pt{p.ZumenData.num(col::ZumenX2, r), p.ZumenData.num(col::ZumenY2, r)}});
    }
    std::vector<Yuka> v;
    for (auto& [key, y] : m) {
        y.kado = heisa(y.hen);
        v.push_back(y);
    }
    return v;
}

// A point inside the floor, off the height of its corners and clear of every other floor the same
// pick looks at: its centre, else a point of a grid over its extent. None when the others cover it.
std::optional<Pt> pickTen(const Yuka& y, const std::vector<Yuka>& all) {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300, cx = 0, cy = 0;
    for (const Pt& c : y.kado) {
        x0 = std::min(x0, c[0]);
        x1 = std::max(x1, c[0]);
        y0 = std::min(y0, c[1]);
        y1 = std::max(y1, c[1]);
        cx += c[0] / double(y.kado.size());
        cy += c[1] / double(y.kado.size());
    }
    std::vector<Pt> cand = {{std::round(cx), std::round(cy)}};
    for (int i = 1; i < 20; ++i)
        for (int j = 1; j < 20; ++j) cand.push_back({std::round(x0 + (x1 - x0) * i / 20), std::round(y0 + (y1 - y0) * j / 20)});
    const bool koya = y.kind == kind::KoyaMonooki;
    for (const Pt& q : cand) {
        if (lage(y.kado, q) != Lage::Innen) continue;
        // The pick scans the line through the point: a corner on it is a crossing of two edges.
        if (std::any_of(y.kado.begin(), y.kado.end(), [&](const Pt& c) { return std::fabs(c[1] - q[1]) < 1; })) continue;
        bool freeKind = true;
        for (const Yuka& o : all) {
            if (&o == &y || o.kai != y.kai || (o.kind == kind::KoyaMonooki) != koya || o.kado.empty()) continue;
            if (lage(o.kado, q) != Lage::Aussen) freeKind = false;
        }
        if (freeKind) return q;
    }
    return std::nullopt;
}

}  // namespace

// Each floor, triangle and attic area of each file, picked with the select tool at a point inside
// it: the pick gives that element.
TEST(YukaPick, EveryFloorOfEveryHouseFileIsPicked) {
    int gepickt = 0;
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        kenmora::testing::EditorSessionFixture<> f(0, 6);
        Project q = dftest::shinki();
        DefaultAnswers quiet;
        ASSERT_TRUE(DataFileAkeru(q, std::string(KENMORA_TEST_DATA_DIR "/") + file, false, f.settei, quiet, FileSteps{}));
        q.SeiriKanoChk = true;
        q.display = DisplayState(f.p.display);
        q.display.m_hyoji_Hojosen = false;  // a click near an auxiliary line picks the line
        f.p = std::move(q);
        f.s.planKakunin();
        for (int mode : {0, 6}) {
            f.s.Option3Click(mode);  // its tidy first
            f.s.Option2Click(6);
            const std::vector<Yuka> all = floorsOf(f.p);
            for (const Yuka& y : all) {
                if ((y.kind == kind::KoyaMonooki) != (mode == 6)) continue;
                SCOPED_TRACE("kind " + std::to_string(y.kind) + " storey " + std::to_string(y.kai) + " number " +
                             std::to_string(y.no));
                ASSERT_FALSE(y.kado.empty()) << "edges that do not close";
                const std::optional<Pt> t = pickTen(y, all);
                if (!t) continue;  // covered by the others
                f.s.KaiSettei(y.kai);
                f.click((*t)[0], (*t)[1]);
                if (y.kind == kind::SankakuYuka) {
                    EXPECT_EQ(f.s.st.SentakuSikakuNo, 0);
                    EXPECT_EQ(f.s.st.SentakuSankakuNo, y.no) << "at " << (*t)[0] << ", " << (*t)[1];
                } else {
                    EXPECT_EQ(f.s.st.SentakuSikakuNo, y.no) << "at " << (*t)[0] << ", " << (*t)[1];
                    EXPECT_EQ(f.s.st.SuutiYukaSentaku, y.suuti);
                }
                ++gepickt;
            }
        }
    }
    EXPECT_GT(gepickt, 30);
}

// The same files read, saved and read again hold the same plan, row by row.
TEST(YukaPick, EveryHouseFileKeepsItsPlanThroughASave) {
    const fs::path dir = fs::temp_directory_path() / ("kenmora_yuka_pick_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    SetteiData settei;
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        DefaultAnswers quiet;
        Project a = dftest::shinki();
        ASSERT_TRUE(DataFileAkeru(a, std::string(KENMORA_TEST_DATA_DIR "/") + file, false, settei, quiet, FileSteps{}));
        const std::string saved = (dir / "saved.kzm").string();
        ASSERT_TRUE(DataFileHozon(a, saved, settei, quiet));
        Project b = dftest::shinki();
        ASSERT_TRUE(DataFileAkeru(b, saved, false, settei, quiet, FileSteps{}));
        ASSERT_EQ(zumenGyoSu(a), zumenGyoSu(b));
        EXPECT_EQ(a.SikakuYukaSu, b.SikakuYukaSu);
        EXPECT_EQ(a.SankakuYukaSu, b.SankakuYukaSu);
        for (int r = 1; r <= zumenGyoSu(a); ++r)
            for (int c = 0; c < kZumenFields; ++c)
                ASSERT_EQ(a.ZumenData(c, r).text(), b.ZumenData(c, r).text()) << "row " << r << " column " << c;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
