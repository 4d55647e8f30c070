// A small plan builder for the calculation tests: floor parts written into the entity table the way
// the plan editor stores them (one row per edge, the rows of a part next to each other).
#pragma once

#include <cmath>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "model/project.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

namespace kenmora::testing {

class Plan {
public:
    Project p;
    SetteiData settei;

    explicit Plan(int storeys = 1) { p.KaisuNO = int16_t(storeys - 1); }

    void edge(int kind, double x1, double y1, double x2, double y2, int kai, int no, const Cell& name, int attr,
              double rot = 0, double l12 = 0, double l13 = 0) {
        const int r = kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai, no);
        CellTable& z = p.ZumenData;
        z(col::ZumenMei, r) = name;
        z(col::YukaKaitenKaku, r) = Cell::dbl(rot);
        z(col::YukaSunpoX, r) = Cell::dbl(l12);
        z(col::YukaSunpoY, r) = Cell::dbl(l13);
        z(15, r) = Cell::integer(int16_t(attr));
    }

    // A drawn rectangle (or attic storage, kind 10) from corner to corner.
    int rect(int kai, double x0, double y0, double x1, double y1, const std::string& name = "", int attr = 0,
             int kind = 2) {
        int no = ++p.SikakuYukaSu;
        Cell n = Cell::str(name);
        edge(kind, x0, y0, x1, y0, kai, no, n, attr);
        edge(kind, x1, y0, x1, y1, kai, no, n, attr);
        edge(kind, x1, y1, x0, y1, kai, no, n, attr);
        edge(kind, x0, y1, x0, y0, kai, no, n, attr);
        return no;
    }

    // Attic storage of average inner height h (m).
    int attic(int kai, double x0, double y0, double x1, double y1, const std::string& h) {
        return rect(kai, x0, y0, x1, y1, h, 0, 10);
    }

    // A rectangle entered numerically: sides l12 along the angle, l13 across it, from the origin.
    int rotated(int kai, double ox, double oy, double l12, double l13, double deg, const std::string& name = "",
                int kind = 2) {
        int no = ++p.SikakuYukaSu;
        double c = std::cos(deg * M_PI / 180), s = std::sin(deg * M_PI / 180);
        double x[4] = {ox, ox + l12 * c, ox + l12 * c - l13 * s, ox - l13 * s};
        double y[4] = {oy, oy + l12 * s, oy + l12 * s + l13 * c, oy + l13 * c};
        for (int k = 0; k < 4; ++k) {
            x[k] = hasu::Fix01(x[k]);
            y[k] = hasu::Fix01(y[k]);
        }
        Cell n = Cell::str(name);
        for (int k = 0; k < 4; ++k)
            edge(kind, x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4], kai, no, n, 0, deg, l12, l13);
        return no;
    }

    int tri(int kai, double x0, double y0, double x1, double y1, double x2, double y2, const std::string& name = "",
            int attr = 0) {
        int no = ++p.SankakuYukaSu;
        Cell n = Cell::str(name);
        edge(5, x0, y0, x1, y1, kai, no, n, attr);
        edge(5, x1, y1, x2, y2, kai, no, n, attr);
        edge(5, x2, y2, x0, y0, kai, no, n, attr);
        return no;
    }
};

}  // namespace kenmora::testing
