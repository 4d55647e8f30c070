// One entity row written as the plan editor stores it (kind, ends, storey, number column), for the
// tests and the benchmarks; the caller writes the columns of its kind.
#pragma once

#include "model/project.h"

namespace kenmora::testing {

inline int addRow(Project& p, int kindCode, double x1, double y1, double x2, double y2, int kai, int no = 0) {
    const int r = ++p.ZumenDataSu;
    auto& z = p.ZumenData;
    z(col::ZumenSyubetu, r) = Cell::integer(int16_t(kindCode));
    z(col::ZumenX1, r) = Cell::dbl(x1);
    z(col::ZumenY1, r) = Cell::dbl(y1);
    z(col::ZumenX2, r) = Cell::dbl(x2);
    z(col::ZumenY2, r) = Cell::dbl(y2);
    z(col::ZumenKai, r) = Cell::integer(int16_t(kai));
    z(col::ZumenNo, r) = Cell::integer(int16_t(no));
    return r;
}

}  // namespace kenmora::testing
