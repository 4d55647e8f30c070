#include "model/survey_inputs.h"

#include <gtest/gtest.h>

namespace kenmora {
namespace {

TEST(SurveyInputs, ControlArraysAreIndexedAsTheControls) {
    SurveyInputs s;
    s.Text5[8] = "product";
    s.Check8[13] = 1;
    EXPECT_EQ(s.Text5[8], "product");
    EXPECT_EQ(s.Check8[13], 1);
    EXPECT_THROW(s.Text5[7], std::out_of_range);
    EXPECT_THROW(s.Text5[11], std::out_of_range);
    EXPECT_THROW(s.Check2[51], std::out_of_range);
}

TEST(SurveyInputs, NewProjectState) {
    const SurveyInputs s;
    // Chosen options of a new project: general method, conventional construction, one storey,
    // light building, ground 1, Z 1.0, eccentricity method, structure class Ⅲ, 計算無, 建物の階数.
    for (int i : {0, 2, 4, 7, 10, 25, 28, 30, 40, 50}) EXPECT_TRUE(s.Option8[i]) << i;
    for (int i : {1, 3, 5, 6, 8, 9, 27, 29, 51}) EXPECT_FALSE(s.Option8[i]) << i;
    EXPECT_TRUE(s.Option19[0] && s.Option19[5] && s.Option19[16]);
    EXPECT_TRUE(s.Option12[0] && s.Option12[5] && s.Option12[9]);
    EXPECT_TRUE(s.Option14[0] && s.Option14[11]);
    EXPECT_TRUE(s.Option18[1] && !s.Option18[0]);
    EXPECT_EQ(s.Text7[0], "1.00");
    EXPECT_EQ(s.Check1[1], 1);
    EXPECT_FALSE(s.enabled.Text7[1]);
    EXPECT_FALSE(s.enabled.Text7[2]);
    EXPECT_TRUE(s == SurveyInputs{});
}

}  // namespace
}  // namespace kenmora
