// The explanation pages: their variants by report form and required-strength method, the switch of
// the continuous short-wall rule (stored with the project, so it marks the project changed), and
// the buttons that close the window.
#include <gtest/gtest.h>

#include "model/project.h"
#include "results/keisan_kekka.h"
#include "results/setumei.h"

using namespace kenmora;

// The short-wall rule's lines by the two switches, and the switch pressed twice.
TEST(Setumei, ContinuousWallSwitch) {
    // tan selects the limit length, 600 mm when set and 900 mm otherwise; ren selects whether
    // shorter continuous walls count. With tan off the whole rule fits on the first line and the
    // second must be empty.
    struct Case {
        bool tan, ren;
        const char* line1;
        const char* line2;
    } cases[] = {
        {true, true, "単独の壁で、長さが600mm以上の場合、耐力を計算する。", "600mm未満でも壁が連続している場合、耐力を計算する。"},
        {true, false, "単独の壁で、長さが600mm以上の場合、耐力を計算する。", "600mm未満で壁が連続していても、耐力は計算しない。"},
        {false, true, "900mm未満でも壁が連続している場合、耐力を計算する。", ""},
        {false, false, "900mm未満の場合、壁が連続していても耐力として計算しない。", ""},
    };
    for (const Case& c : cases) {
        Project p;
        p.TanKabeSanteiChk = c.tan;
        p.RenKabeSanteiChk = c.ren;
        // Cleared beforehand, because the check after the click would otherwise pass on a flag
        // that was already set.
        p.HenkoAri = false;
        KTmessege k(p, 10);
        EXPECT_EQ(k.t.at("Label2(3)").text, c.line1);
        EXPECT_EQ(k.t.at("Label2(4)").text, c.line2);
        k.t.click("Command5(19)");
        EXPECT_EQ(p.RenKabeSanteiChk, !c.ren);
        EXPECT_TRUE(p.HenkoAri);
        // The expected lines come from the text function with ren inverted, so {true, true} must
        // now show the lines of {true, false}. The literals above pin the wording itself.
        const auto now = tanKabeText(c.tan, !c.ren);
        EXPECT_EQ(k.t.at("Label2(3)").text, now.first);
        EXPECT_EQ(k.t.at("Label2(4)").text, now.second);
        // A second press must restore the starting state. With tan off the second line is empty in
        // both states, so there only the flag shows the return.
        k.t.click("Command5(19)");
        EXPECT_EQ(p.RenKabeSanteiChk, c.ren);
        EXPECT_EQ(k.t.at("Label2(4)").text, c.line2);
    }
    Project p;
    p.KabeItiKaisuChk = true;
    EXPECT_EQ(KTmessege(p, 10).t.at("Label2(1)").text, "存在する壁位置の階数で、耐力低減係数を採用する。");
}

// The score bands by report form, and the shape-surcharge page by required-strength method.
TEST(Setumei, ScoreBandsAndShapeSurcharge) {
    Project p;
    KTmessege four(p, 11);
    EXPECT_TRUE(four.t.at("Label3(0)").visible);
    EXPECT_EQ(four.t.at("Label3(1)").text, "1.0 以上 ～ 1.5 未満");
    EXPECT_EQ(four.t.at("Label4(3)").text, "倒壊する可能性が高い");
    EXPECT_EQ(four.t.at("Label4(3)").back, LabelColor::fromRgb(0, 0, 0));
    EXPECT_EQ(four.t.at("Label4(3)").fore, LabelColor::fromRgb(255, 0, 0));
    // Changed before the second window is built, so that its construction sees form 3; the first
    // window was built with the project's default form.
    p.HokokusyoNO = 3;
    KTmessege three(p, 11);
    EXPECT_FALSE(three.t.at("Label3(0)").visible);
    // With band 0 hidden, band 1 becomes the top one and loses its upper end of 1.5. The remaining
    // bands keep their indices.
    EXPECT_EQ(three.t.at("Label3(1)").text, "1.0 以上");
    EXPECT_EQ(three.t.at("Label4(1)").text, "倒壊・崩壊の可能性が低い");
    EXPECT_EQ(three.t.form.place.width + kWakuHaba, 5625);

    // Method 3 splits on hitai1: without it the page reads as for method 2, with it a single row
    // shows 1.13. Method 0 leaves the explanation blank.
    struct Case {
        int hoho;
        bool hitai1;
        const char* line2;
        const char* row0;
        const char* value0;
        bool row1;
    } cases[] = {
        {1, false, "短辺の長さが６ｍ未満の場合は、その階の必要耐力", "４ｍ未満", "1.30", true},
        {2, false, "その階を除く、下の全ての階の必要耐力に割増係数", "４ｍ未満", "1.30", true},
        {3, false, "その階を除く、下の全ての階の必要耐力に割増係数", "４ｍ未満", "1.30", true},
        {3, true, "短辺の長さが４ｍ未満の場合は、その階の必要耐力", "割増係数", "1.13", false},
        {0, false, "", "", "", false},
    };
    for (const Case& c : cases) {
        Project q;
        q.HituyoTairyokuHohoNO = int16_t(c.hoho);
        q.Hitai1Chk = c.hitai1;
        KTmessege k(q, 12);
        EXPECT_EQ(k.t.at("Label5(2)").text, c.line2) << c.hoho;
        EXPECT_EQ(k.t.at("Label5(2)").visible, c.hoho != 0) << c.hoho;
        EXPECT_EQ(k.t.at("Label6(0)").text, c.row0) << c.hoho;
        EXPECT_EQ(k.t.at("Text1(0)").text, c.value0) << c.hoho;
        EXPECT_EQ(k.t.at("Text1(1)").visible, c.row1) << c.hoho;
        // The heading label and the closing button do not depend on the method, so even the blank
        // page of method 0 can be closed.
        EXPECT_TRUE(k.t.at("Label5(0)").visible);
        EXPECT_TRUE(k.t.at("Command5(18)").visible);
    }
}

// Every page closes by its own button; page 4 is the window of 8300 × 7770 twips.
TEST(Setumei, ButtonsClose) {
    Project p;
    const std::pair<int, const char*> pages[] = {{4, "Command1"}, {10, "Command5(16)"}, {11, "Command5(1)"}, {12, "Command5(18)"}};
    for (const auto& [page, button] : pages) {
        KTmessege k(p, page);
        int closed = 0;
        // The window reports closing through this callback, so counting the calls shows that one
        // press closes exactly once.
        k.close = [&] { ++closed; };
        EXPECT_EQ(k.t.click(button), ControlTable::Result::Done) << page;
        EXPECT_EQ(closed, 1) << page;
    }
    KTmessege law(p, 4);
    EXPECT_EQ(law.t.form.text, "　　小屋裏物置の関係法令");
    // The form's place excludes the window frame, so the frame constants are added to get the
    // outer size.
    EXPECT_EQ(law.t.form.place.width + kWakuHaba, 8300);
    EXPECT_EQ(law.t.form.place.height + kWakuTaka, 7770);
    EXPECT_EQ(law.t.at("Label1(11)").text, "ａ＝（ｈ/2.1）×Ａ");
    EXPECT_TRUE(law.t.at("Label1(11)").bold);
}
