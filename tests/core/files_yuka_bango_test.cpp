// The floors of a file read whole: every mix of the floor kinds (rectangles, attic areas, balcony
// rectangles; triangles, balcony triangles) on every storey, numbered as older files number them,
// through every reader that gives them their numbers (the data file, the predecessor's ".kzw", the
// older ".pxb" and ".kzs"), then the first tidy, a save and a read again, and a floor entered
// afterwards: no edge is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "files/data_file.h"
#include "files_data_file_fixture.h"
#include "files/kyu_keisiki.h"
#include "model/kzm_codec.h"
#include "model/seiri.h"

namespace kenmora {
namespace {

struct Yuka {
    int kind, kai, no;  // kind, storey, the number the file holds
};

struct Mix {
    const char* name;
    std::vector<Yuka> yuka;
};

const Mix kMixes[] = {
    {"a balcony triangle numbered 1, a floor triangle 2", {{kind::BalSankakuYuka, 1, 1}, {kind::SankakuYuka, 1, 2}}},
    {"a balcony triangle and a floor triangle both numbered 1", {{kind::BalSankakuYuka, 1, 1}, {kind::SankakuYuka, 1, 1}}},
    {"triangles numbered 1 on every storey", {{kind::SankakuYuka, 1, 1}, {kind::SankakuYuka, 2, 1}, {kind::SankakuYuka, 3, 1}}},
    {"a rectangle, an attic area and a balcony rectangle, all numbered 1",
     {{kind::SikakuYuka, 1, 1}, {kind::KoyaMonooki, 1, 1}, {kind::BalSikakuYuka, 1, 1}}},
    {"rectangles numbered 1 on every storey, balconies numbered apart",
     {{kind::SikakuYuka, 1, 1}, {kind::SikakuYuka, 2, 1}, {kind::SikakuYuka, 3, 1}, {kind::BalSikakuYuka, 2, 1},
      {kind::BalSikakuYuka, 3, 2}}},
    {"a balcony rectangle alone", {{kind::BalSikakuYuka, 2, 1}}},
    {"numbers with gaps and beyond 50",
     {{kind::SankakuYuka, 1, 60}, {kind::BalSankakuYuka, 2, 3}, {kind::SikakuYuka, 1, 7}, {kind::KoyaMonooki, 3, 7}}},
    {"every kind on every storey, each numbered as it comes",
     {{kind::SikakuYuka, 1, 1}, {kind::SankakuYuka, 1, 1}, {kind::KoyaMonooki, 1, 2}, {kind::BalSikakuYuka, 1, 3},
      {kind::BalSankakuYuka, 1, 2}, {kind::SikakuYuka, 2, 4}, {kind::SankakuYuka, 2, 3}, {kind::KoyaMonooki, 2, 5},
      {kind::BalSikakuYuka, 2, 6}, {kind::BalSankakuYuka, 2, 4}, {kind::SikakuYuka, 3, 7}, {kind::SankakuYuka, 3, 5},
      {kind::KoyaMonooki, 3, 8}, {kind::BalSikakuYuka, 3, 9}, {kind::BalSankakuYuka, 3, 6}}},
};

bool sikakuKei(int k) { return k == kind::SikakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka; }
bool sankakuKei(int k) { return k == kind::SankakuYuka || k == kind::BalSankakuYuka; }

// The rows of the floors, each floor 4000 mm beside the last: a rectangle's four edges, a
// triangle's three.
std::vector<std::array<double, 7>> heri(const Mix& m) {
    std::vector<std::array<double, 7>> h;
    double x = 0;
    for (const Yuka& y : m.yuka) {
        const double a = x, b = x + 3640;
        if (sikakuKei(y.kind))
            for (const auto& e : {std::array<double, 4>{a, 0, a, 3640}, {b, 0, b, 3640}, {a, 0, b, 0}, {a, 3640, b, 3640}})
                h.push_back({double(y.kind), double(y.kai), e[0], e[1], e[2], e[3], double(y.no)});
        else
            for (const auto& e : {std::array<double, 4>{a, 0, b, 0}, {b, 0, b, 3640}, {b, 3640, a, 0}})
                h.push_back({double(y.kind), double(y.kai), e[0], e[1], e[2], e[3], double(y.no)});
        x += 4000;
    }
    return h;
}

// The floors' edges a project holds (kind, storey, ends), in order.
std::vector<std::array<double, 6>> edges(const Project& p) {
    std::vector<std::array<double, 6>> k;
    for (int r = 1; r <= p.ZumenDataSu; ++r) {
        const int s = p.ZumenData.toInt(col::ZumenSyubetu, r);
        if (!sikakuKei(s) && !sankakuKei(s)) continue;
        k.push_back({double(s), p.ZumenData.num(col::ZumenKai, r), p.ZumenData.num(1, r), p.ZumenData.num(2, r),
                     p.ZumenData.num(3, r), p.ZumenData.num(4, r)});
    }
    std::sort(k.begin(), k.end());
    return k;
}

std::vector<std::array<double, 6>> edges(const std::vector<std::array<double, 7>>& h) {
    std::vector<std::array<double, 6>> k;
    for (const auto& e : h) k.push_back({e[0], e[1], e[2], e[3], e[4], e[5]});
    std::sort(k.begin(), k.end());
    return k;
}

// The counts as the file holds them: the rectangles', and for the triangles the largest number.
std::pair<int, int> kazu(const Mix& m) {
    int s = 0, t = 0;
    for (const Yuka& y : m.yuka) {
        if (sikakuKei(y.kind)) ++s;
        else t = std::max(t, y.no);
    }
    return {s, t};
}

// A three-storey project holding the floors as the file holds them.
Project project(const Mix& m) {
    Project p = dftest::shinki();
    p.KaisuNO = 2;
    for (const auto& e : heri(m)) {
        const int r = ++p.ZumenDataSu;
        p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(int16_t(e[0]));
        p.ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(e[1]));
        for (int c = 1; c <= 4; ++c) p.ZumenData(c, r) = Cell::dbl(e[std::size_t(c + 1)]);
        p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(e[6]));
        p.ZumenData(col::ZumenSenHaba, r) = Cell::integer(1);
        p.ZumenData(col::ZumenIro, r) = Cell::integer(7);
    }
    std::tie(p.SikakuYukaSu, p.SankakuYukaSu) = kazu(m);
    return p;
}

// An older ".pxb" or ".kzs" file holding the floors: storey count, rows, rectangle count, module
// and an element record per row.
std::string kyuFile(const Mix& m, const KyuLayout& L) {
    std::vector<kzm::Record> r(2, kzm::Record(kzm::kRecordSlots));
    r[0][std::size_t(L.kaisu)] = Cell::integer(2);
    const auto h = heri(m);
    r[0][std::size_t(L.rows)] = Cell::integer(int16_t(h.size()));
    r[0][std::size_t(L.rects)] = Cell::integer(int16_t(kazu(m).first));
    r[0][std::size_t(L.module)] = Cell::dbl(L.quarterModule ? 455 : 1820);
    for (std::size_t i = 0; i < h.size(); ++i) {
        const int base = L.recordBase + 20 * int(i + 1);
        r[0][std::size_t(base + col::ZumenSyubetu)] = Cell::integer(int16_t(h[i][0]));
        r[0][std::size_t(base + col::ZumenKai)] = Cell::integer(int16_t(h[i][1]));
        for (int c = 1; c <= 4; ++c) r[0][std::size_t(base + c)] = Cell::dbl(h[i][std::size_t(c + 1)]);
        r[0][std::size_t(base + col::ZumenNo)] = Cell::integer(int16_t(h[i][6]));
    }
    return kzm::encodeRecords({&r[0], &r[1]});
}

void tidy(Project& p) {
    DefaultAnswers quiet;
    p.SeiriKanoChk = true;
    ZumenDataSeiri(p, SetteiData{}, quiet);
}

}  // namespace

TEST(YukaBango, EveryFloorOfEveryMixIsReadWholeByEveryReader) {
    enum class Michi { DataFile, Zendai, Pxb, Kzs };
    const std::pair<Michi, const char*> michi[] = {
        {Michi::DataFile, "the data file"}, {Michi::Zendai, "a predecessor's .kzw"}, {Michi::Pxb, "an older .pxb"},
        {Michi::Kzs, "an older .kzs"}};
    for (const Mix& m : kMixes) {
        for (const auto& [gone, pathName] : michi) {
            SCOPED_TRACE(std::string(m.name) + " / " + pathName);
            const auto wanted = edges(heri(m));
            Project p = dftest::shinki();
            DefaultAnswers quiet;
            bool ok = false;
            if (gone == Michi::DataFile || gone == Michi::Zendai) {
                YomikomiOptions opt;
                opt.zendai = gone == Michi::Zendai;
                ok = DataFileYomikomiBytes(p, dftest::fileBytes(project(m)), gone == Michi::Zendai ? "f.kzw" : "f.kzm",
                                           SetteiData{}, quiet, opt);
            } else {
                const KyuLayout L = kyuLayoutOf(gone == Michi::Pxb ? "f.pxb" : "f.kzs");
                ok = KyuKeisikiYomikomi(p, kyuFile(m, L), L, false, SetteiData{}, quiet);
            }
            ASSERT_TRUE(ok);
            tidy(p);
            EXPECT_EQ(edges(p), wanted) << "after the first tidy";

            // Saved and read again: every floor still there, and the counts as the floors are.
            auto [again, q] = dftest::readBack(dftest::fileBytes(p));
            ASSERT_TRUE(again);
            tidy(q);
            EXPECT_EQ(edges(q), wanted) << "read again";

            // A rectangle and a triangle entered afterwards take numbers of their own.
            auto fresh = [&](int k, std::initializer_list<std::array<double, 4>> e) {
                const int no = k == kind::SikakuYuka ? ++q.SikakuYukaSu : ++q.SankakuYukaSu;
                for (const auto& h : e) {
                    const int r = ++q.ZumenDataSu;
                    q.ZumenData(col::ZumenSyubetu, r) = Cell::integer(int16_t(k));
                    q.ZumenData(col::ZumenKai, r) = Cell::integer(1);
                    for (int c = 1; c <= 4; ++c) q.ZumenData(c, r) = Cell::dbl(h[std::size_t(c - 1)]);
                    q.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(no));
                }
            };
            fresh(kind::SikakuYuka, {{0, -5000, 0, -4000}, {1000, -5000, 1000, -4000}, {0, -5000, 1000, -5000}, {0, -4000, 1000, -4000}});
            fresh(kind::SankakuYuka, {{2000, -5000, 3000, -5000}, {3000, -5000, 3000, -4000}, {3000, -4000, 2000, -5000}});
            tidy(q);
            EXPECT_EQ(edges(q).size(), wanted.size() + 7) << "a floor entered afterwards";
        }
    }
}

}  // namespace kenmora
