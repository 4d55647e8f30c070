// The widest plan the editor lets a user draw: the house of tests/data/kzm/house.kzm (its pages
// and wall specifications) with a plan in place of its own, storey 1 of a one-storey house reaching
// the plan's bound (±10 km) on every side: a floor from one corner of it to the other, a wall of
// specification ① on each edge from a corner, a column on each corner, an axis line and the
// display-range frame on the bound.
#pragma once

#include <array>
#include <utility>

#include "files_data_file_fixture.h"
#include "model/zahyo_gendo.h"
#include "model_row_fixture.h"

namespace kenmora::testing {

inline Project saidaiHeimen() {
    constexpr double G = kZahyoGendo;
    Project p = dftest::shinki();
    DefaultAnswers quiet;
    if (!DataFileYomikomi(p, KENMORA_TEST_DATA_DIR "/kzm/house.kzm", SetteiData{}, quiet)) return p;
    for (int r = 1; r <= p.ZumenDataSu; ++r) p.ZumenData.clearRow(r);
    p.ZumenDataSu = p.SikakuYukaSu = p.SankakuYukaSu = p.YukaGouseiSu = 0;
    for (int r = 1; r <= p.TorisinSu; ++r) p.TorisinData.clearRow(r);
    p.TorisinSu = p.TorisinSuX = p.TorisinSuY = 0;
    p.SeiriKanoChk = true;
    const int no = ++p.SikakuYukaSu;
    for (const auto& e : {std::array<double, 4>{-G, -G, -G, G}, std::array<double, 4>{G, -G, G, G},
                          std::array<double, 4>{-G, -G, G, -G}, std::array<double, 4>{-G, G, G, G}}) {
        const int r = addRow(p, kind::SikakuYuka, e[0], e[1], e[2], e[3], 1, no);
        p.ZumenData(col::ZumenIro, r) = Cell::integer(7);
        p.ZumenData(col::ZumenMei, r) = Cell::str("");
        p.ZumenData(col::KabeBairitu, r) = Cell::integer(8);
        const int w = addRow(p, kind::TairyokuKabe, e[0], e[1], e[0] == e[2] ? e[0] : e[0] + 1820,
                             e[1] == e[3] ? e[1] : e[1] + 1820, 1, 1);
        p.ZumenData(col::KabeHoko, w) = Cell::integer(e[1] == e[3] ? 1 : 2);
        p.ZumenData(col::KabeSetugoSiyo, w) = Cell::integer(1);
        p.ZumenData(col::KabeRekka, w) = Cell::integer(1);
        p.ZumenData(col::KabeKisoSiyo, w) = Cell::integer(1);
        p.ZumenData(col::KabeTaka, w) = Cell::dbl(3);
        p.ZumenData(col::ZumenIro, w) = Cell::integer(10);
    }
    for (const auto& [x, y] : {std::pair{-G, -G}, std::pair{G, -G}, std::pair{G, G}, std::pair{-G, G}})
        p.ZumenData(col::ZumenIro, addRow(p, kind::Tantyu, x, y, x, y, 1, 3)) = Cell::integer(26);
    p.TorisinData(0, 1) = Cell::integer(1);
    p.TorisinData(1, 1) = p.TorisinData(3, 1) = Cell::dbl(G);
    p.TorisinData(2, 1) = Cell::dbl(-100000);
    p.TorisinData(4, 1) = Cell::dbl(100000);
    p.TorisinData(9, 1) = Cell::integer(1);
    p.TorisinSu = p.TorisinSuX = 1;
    for (int i = 1; i <= 4; ++i) p.HyojiHaniWaku[0][std::size_t(i)] = 1000;
    const double waku[4][4] = {{-G, -G, -G, G}, {G, -G, G, G}, {-G, -G, G, -G}, {-G, G, G, G}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) p.HyojiHaniWaku[std::size_t(c + 1)][std::size_t(i + 1)] = waku[i][c];
    p.HenkoAri = true;
    return p;
}

}  // namespace kenmora::testing
