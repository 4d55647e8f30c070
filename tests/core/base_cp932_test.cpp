#include <gtest/gtest.h>

#include "base/cp932.h"

using namespace kenmora;

TEST(Cp932, RoundTripsTheCharactersInUse) {
    const char* texts[] = {
        "KenmoraⅢ", "①②⑩⑳", "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ", "～", "ｽｷﾞ ﾋﾉｷ ｹﾔｷ", "平成", "Ｘ方向", "∑", "ＭＳ Ｐ明朝", "",
        "ＤＡＴＡが、許容値に達しています。",
    };
    for (const char* t : texts) EXPECT_EQ(cp932::toUtf8(cp932::fromUtf8(t)), t) << t;
}

TEST(Cp932, CountsBytes) {
    EXPECT_EQ(cp932::byteLength("abc"), 3u);
    EXPECT_EQ(cp932::byteLength("①"), 2u);
    EXPECT_EQ(cp932::byteLength("ｽ"), 1u);  // half-width katakana is one byte
    EXPECT_EQ(cp932::fromUtf8("Ⅲ"), "\x87\x56");
    EXPECT_EQ(cp932::fromUtf8("～"), "\x81\x60");
}

TEST(Cp932, ReplacesWhatItCannotHold) {
    // An emoji has no CP932 form: one "?" byte.
    EXPECT_EQ(cp932::fromUtf8("a😀b"), "a?b");
    EXPECT_EQ(cp932::byteLength("a😀b"), 3u);
    // A lone lead byte and a bad trail do not lose the rest of the text.
    std::string bad = std::string("ab\x81", 3);
    std::string out = cp932::toUtf8(bad);
    EXPECT_EQ(out.substr(0, 2), "ab");
    EXPECT_NE(out.find("\xEF\xBF\xBD"), std::string::npos);
    std::string mid = std::string("x\xFF") + "y";
    std::string out2 = cp932::toUtf8(mid);
    EXPECT_EQ(out2.front(), 'x');
    EXPECT_EQ(out2.back(), 'y');
}
