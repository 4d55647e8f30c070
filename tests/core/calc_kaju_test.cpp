#include <gtest/gtest.h>

#include "calc/kaju.h"

using namespace kenmora;

TEST(LoadValues, SumsAndBuildingHeightFromTheBoxes) {
    Project p;
    auto set = [&](int slot, const char* t) { p.YukaKajuData[slot] = Cell::str(t); };
    set(3, "2.9m");  // a unit after the number
    set(4, "2.7");
    set(5, "");      // empty reads 0
    set(6, "0.95");
    set(7, "0.75");
    set(8, "0.2");
    set(9, "0.6");
    set(10, "0.6");
    set(22, "1.8");
    set(23, "abc");  // letters read 0
    set(11, "0.95");
    set(14, "0.6");
    set(25, "1.1");
    p.YukaKajuData[12] = Cell::dbl(0.4);  // a number kept as a number
    KajuGokeiKeisan(p);
    EXPECT_DOUBLE_EQ(p.TatemonoTakasa, 5.6);
    // The sums are numbers: a read data file keeps every decimal typed.
    struct { int slot; double v; } expect[] = {
        {52, 0.95}, {53, 0.75 + 0.2}, {54, 1.2}, {61, 1.8}, {62, 0},
        {55, 0.95}, {56, 0.4}, {57, 0.6}, {63, 0}, {64, 1.1},
        {58, 0}, {59, 0}, {60, 0}, {65, 0}, {66, 0},
    };
    for (auto e : expect) {
        EXPECT_EQ(p.YukaKajuData[e.slot].type(), CellType::Double) << e.slot;
        EXPECT_DOUBLE_EQ(p.YukaKajuData[e.slot].num(), e.v) << e.slot;
    }
}
