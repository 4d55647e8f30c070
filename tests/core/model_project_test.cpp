/*
 * Fixes the sizes and starting contents of a new Project, whose tables are addressed as (field,
 * row).
 */
#include <gtest/gtest.h>

#include "model/project.h"
#include "settings/settei.h"

using namespace kenmora;

TEST(Project, NewProjectIsEmpty) {
    Project p;
    EXPECT_EQ(p.ZumenDataSu, 0);
    EXPECT_EQ(p.ZumenData.fields(), 39);
    EXPECT_EQ(p.ZumenData.rows(), 1001);
    // ASSERT ends the test at the first wrong cell instead of reporting up to 39 * 1001 = 39039 of
    // them.
    for (int r = 0; r <= 1000; ++r)
        for (int c = 0; c <= 38; ++c) ASSERT_TRUE(p.ZumenData(c, r).equals(0));
    EXPECT_EQ(p.TorisinData.fields(), 19);
    EXPECT_EQ(p.TorisinData.rows(), 101);
    EXPECT_EQ(p.NanameTorisinData.fields(), 10);
    EXPECT_EQ(p.NanameTorisinData.rows(), 21);
    EXPECT_EQ(p.KabeSiyoData.fields(), 18);
    EXPECT_EQ(p.KabeSiyoData.rows(), 40);
    EXPECT_EQ(p.HokokusyoData.size(), 501u);
    EXPECT_EQ(p.NchiGrid1(52, 52), "");
    EXPECT_THROW(p.NchiGrid1(53, 0), std::out_of_range);
    EXPECT_EQ(p.Label7.size(), 102);
    EXPECT_THROW(p.Label7[102], std::out_of_range);
}

TEST(Project, CaptionArraysCoverTheLabelIndexes) {
    Project p;
    EXPECT_EQ(p.Label8.size(), 57);
    EXPECT_EQ(p.Label3.size(), 504);
    EXPECT_EQ(p.Label5.text(5), "1.00");
    EXPECT_EQ(p.Label10.size(), 14);
    p.Label7[8] = Caption{"倒壊しない", LabelColor::fromRgb(128, 255, 255), LabelColor::fromRgb(0, 0, 0)};
    // Red sits in the lowest byte and blue in the highest, so the colour packs to 128 + 65280 +
    // 16711680 = 16777088.
    EXPECT_EQ(p.Label7[8].fore.rgb, 128u + 255u * 256u + 255u * 65536u);
}
