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

namespace {

std::string utf8Of(unsigned cp) {
    std::string u;
    if (cp < 0x80) {
        u += char(cp);
    } else if (cp < 0x800) {
        u += char(0xC0 | (cp >> 6));
        u += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        u += char(0xE0 | (cp >> 12));
        u += char(0x80 | ((cp >> 6) & 0x3F));
        u += char(0x80 | (cp & 0x3F));
    } else {
        u += char(0xF0 | (cp >> 18));
        u += char(0x80 | ((cp >> 12) & 0x3F));
        u += char(0x80 | ((cp >> 6) & 0x3F));
        u += char(0x80 | (cp & 0x3F));
    }
    return u;
}

}  // namespace

// The conversions go through tables made from iconv; they give iconv's own result for every
// input: every single byte and every pair of bytes both ways (lone and invalid lead bytes, bad
// trails, invalid UTF-8 included), every code point of the first plane and some beyond it, and
// texts mixing them.
TEST(Cp932, TheTablesGiveIconvsResultForEveryByteAndCharacter) {
    int differ = 0;
    auto same = [&](std::string_view in) {
        const bool ok = cp932::toUtf8(in) == cp932::byIconv::toUtf8(in) &&
                        cp932::fromUtf8(in) == cp932::byIconv::fromUtf8(in) &&
                        cp932::byteLength(in) == cp932::byIconv::fromUtf8(in).size();
        if (!ok && ++differ <= 10) ADD_FAILURE() << ::testing::PrintToString(std::string(in));
    };
    for (unsigned a = 0; a < 256; ++a) {
        const char one[3] = {char(a), 'x', char(a)};
        same(std::string_view(one, 1));
        same(std::string_view(one, 3));  // the byte again after one that follows it
        for (unsigned b = 0; b < 256; ++b) {
            const char two[3] = {char(a), char(b), '\x82'};
            same(std::string_view(two, 2));
            same(std::string_view(two, 3));  // and a lead byte left alone at the end
        }
    }
    for (unsigned cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string u = utf8Of(cp);
        same(u);
        same("a" + u + "\xE3\x81\x82");
    }
    for (unsigned cp : {0x10000u, 0x1F600u, 0x20B9Fu, 0x10FFFFu}) same("x" + utf8Of(cp) + "全");
    // Ill-formed UTF-8: surrogates, overlong forms, cut characters, stray continuation bytes.
    for (const char* s : {"\xED\xA0\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xE3\x81", "\x81\x82", "全\xE3", "\xF4\x90\x80\x80",
                          "\xF0\x9F\x98"})
        same(s);
    // Mixed texts, made from a fixed sequence of bytes and characters; every tenth long enough to be
    // converted apart from the short ones.
    uint32_t x = 12345;
    const char* pieces[] = {"a", "全", "ｶ", "①", "\x81", "\x82\xA0", "\xA0", "\xFF", "\x80", "😀", "～", "\xFD", "\xEF\xBF\xBD"};
    for (int n = 0; n < 3000; ++n) {
        std::string t;
        for (int k = 0; k < (n % 10 == 0 ? 300 : 12); ++k) {
            x = x * 1103515245u + 12345u;
            t += pieces[(x >> 16) % (sizeof pieces / sizeof *pieces)];
        }
        same(t);
    }
    EXPECT_EQ(differ, 0);
}
