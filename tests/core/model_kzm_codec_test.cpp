/*
 * Pins down the byte format of single cells and whole records, and the failures that reading and
 * writing must report. A value is a two-byte tag, low byte first, followed by a payload whose size
 * depends on the tag or, for text, on a two-byte count. A record is a plain run of such values,
 * and a file holds its records one after another. The helpers enc and dec cover one value in
 * memory, while the file tests go through writeRecordsFile and readRecordsFile in a folder of
 * their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "model/kzm_codec.h"

using namespace kenmora;
using namespace kenmora::kzm;

namespace {

std::string bytes(std::initializer_list<int> b) {
    std::string s;
    // Values such as 0xFF do not fit a signed char, but the cast keeps their bit pattern. Adding
    // byte by byte also lets zeros through, which would end a string literal.
    for (int x : b) s.push_back(char(x));
    return s;
}

std::string enc(const Cell& c) {
    std::string out;
    encodeValue(c, out);
    return out;
}

Cell dec(const std::string& s) {
    // decodeValue moves pos past what it reads; ending exactly at the size shows that no payload
    // byte was left over.
    std::size_t pos = 0;
    Cell c = decodeValue(s, pos);
    EXPECT_EQ(pos, s.size());
    return c;
}

std::filesystem::path tempDir() {
    auto d = std::filesystem::temp_directory_path() /
             ("kenmora_codec_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped early can leave the folder behind under the same name, and the test that
    // counts files needs it empty.
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace

// Numbers are stored low byte first in two's complement: 1000 is 0x03E8 and becomes E8 03, -70000
// is 0xFFFEEE90 and becomes 90 EE FE FF. True is stored as -1, hence FF FF. The currency payload
// is the integer passed in, unscaled, over eight bytes.
TEST(KzmCodec, EveryTagBothWays) {
    struct {
        Cell value;
        std::string encoded;
    } cases[] = {
        {Cell::empty(), bytes({0, 0})},
        {Cell::null(), bytes({1, 0})},
        {Cell::integer(-2), bytes({2, 0, 0xFE, 0xFF})},
        {Cell::integer(1000), bytes({2, 0, 0xE8, 0x03})},
        {Cell::longInt(-70000), bytes({3, 0, 0x90, 0xEE, 0xFE, 0xFF})},
        {Cell::single(1.5f), bytes({4, 0, 0x00, 0x00, 0xC0, 0x3F})},
        {Cell::dbl(-2.5), bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x04, 0xC0})},
        {Cell::currency(-12345), bytes({6, 0, 0xC7, 0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {Cell::date(1.0), bytes({7, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {Cell::str("ab"), bytes({8, 0, 2, 0, 'a', 'b'})},
        {Cell::str(""), bytes({8, 0, 0, 0})},
        {Cell::boolean(true), bytes({11, 0, 0xFF, 0xFF})},
        {Cell::boolean(false), bytes({11, 0, 0, 0})},
        {Cell::byte(200), bytes({17, 0, 200})},
    };
    for (auto& c : cases) {
        EXPECT_EQ(enc(c.value), c.encoded) << c.value.text();
        EXPECT_EQ(dec(c.encoded), c.value) << c.value.text();
    }
}

// Both cells read as blank text, so only the cell type tells them apart; a decoder that merged
// them could not write the same tag back.
TEST(KzmCodec, EmptyIsNotTheEmptyText) {
    Cell e = dec(bytes({0, 0}));
    Cell s = dec(bytes({8, 0, 0, 0}));
    EXPECT_TRUE(e.isEmpty());
    EXPECT_TRUE(s.isString());
    EXPECT_FALSE(e == s);
    EXPECT_EQ(readText(e), "");
    EXPECT_EQ(readText(s), "");
}

TEST(KzmCodec, AnyNonZeroBooleanIsTrueAndReadsAsTrueText) {
    EXPECT_EQ(readText(dec(bytes({11, 0, 0xFF, 0xFF}))), "True");
    EXPECT_EQ(readText(dec(bytes({11, 0, 0, 0}))), "False");
    EXPECT_TRUE(readBool(dec(bytes({11, 0, 1, 0}))));
}

TEST(KzmCodec, TextIsCountedInCodePage932Bytes) {
    // Six characters give a count of 12, as each takes two bytes in this code page. ① and Ⅲ are
    // extensions that the basic JIS X 0208 set lacks, so a converter limited to that set would
    // fail here.
    const std::string text = "①Ⅲ～Ｘ平成";
    const std::string e = enc(Cell::str(text));
    EXPECT_EQ(e, bytes({8, 0, 12, 0, 0x87, 0x40, 0x87, 0x56, 0x81, 0x60, 0x82, 0x77, 0x95, 0xBD, 0x90, 0xAC}));
    EXPECT_EQ(dec(e), Cell::str(text));
}

TEST(KzmCodec, TextOfMoreThan65535BytesIsRefused) {
    std::string out;
    EXPECT_NO_THROW(encodeValue(Cell::str(std::string(65535, 'a')), out));
    // The four extra bytes are the tag and a 16-bit count, whose maximum of 65535 sets the length
    // limit.
    EXPECT_EQ(out.size(), 4u + 65535u);
    // The refused calls append to the same string, so this copy shows whether the length is
    // checked before the first byte is added.
    std::string before = out;
    EXPECT_THROW(encodeValue(Cell::str(std::string(65536, 'a')), out), EncodeError);
    // 32768 two-byte characters are 65536 bytes although only 32768 characters.
    std::string wide;
    for (int i = 0; i < 32768; ++i) wide += "平";
    EXPECT_THROW(encodeValue(Cell::str(wide), out), EncodeError);
    EXPECT_EQ(out, before);  // nothing half-written
}

TEST(KzmCodec, BadValuesAreWrongFormatWithoutReadingPastTheBuffer) {
    // The bytes left have to be checked before each read: the Double has four of its eight bytes,
    // and the text announces five but holds two. An input with no bytes fails as well, since even
    // the tag is absent.
    const std::string cases[] = {
        bytes({9, 0}),                // unknown tag
        bytes({0xFF, 0xFF}),          // unknown tag
        bytes({2}),                   // half a tag
        bytes({2, 0, 1}),             // Integer cut off
        bytes({5, 0, 1, 2, 3, 4}),    // Double cut off
        bytes({8, 0, 5, 0, 'a', 'b'}),  // text count running past the end
        bytes({8, 0, 1}),             // count cut off
        bytes({17, 0}),               // Byte cut off
        std::string(),
    };
    for (const auto& c : cases) {
        // Copy into an exactly sized heap buffer so that a read past it is caught by the sanitizer.
        std::unique_ptr<char[]> buf(new char[c.size() + 1]);
        std::copy(c.begin(), c.end(), buf.get());
        std::size_t pos = 0;
        EXPECT_THROW(decodeValue(std::string_view(buf.get(), c.size()), pos), WrongFormat);
    }
}

// Null decodes without trouble; the error comes when a reader asks it for a value. An empty cell
// differs and reads as 0. The text "abc" is refused by readInt and readBool, yet readNumber turns
// "True" into 0.
TEST(KzmCodec, NullUsedAsAValueIsWrongFormat) {
    Cell n = dec(bytes({1, 0}));
    EXPECT_THROW(readText(n), WrongFormat);
    EXPECT_THROW(readNumber(n), WrongFormat);
    EXPECT_THROW(readBool(n), WrongFormat);
    EXPECT_THROW(readInt(n), WrongFormat);
    EXPECT_THROW(readBool(Cell::str("abc")), WrongFormat);
    EXPECT_THROW(readInt(Cell::str("abc")), WrongFormat);
    EXPECT_EQ(readInt(Cell()), 0);
    EXPECT_EQ(readNumber(Cell::str("True")), 0);
}

// An empty value is just its two-byte tag, so a record of 36001 cells takes 72002 bytes and two
// take 144004. Reading stops after the requested number of records, and used reports where.
TEST(KzmCodec, FileOfEmptyValuesIs144004BytesAndTrailingBytesAreIgnored) {
    Record h = newRecord(), b = newRecord();
    ASSERT_EQ(h.size(), 36001u);
    std::string data = encodeRecords({&h, &b});
    EXPECT_EQ(data.size(), 144004u);
    data += "trailing bytes";
    std::size_t used = 0;
    auto recs = decodeRecords(data, 2, &used);
    EXPECT_EQ(used, 144004u);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_TRUE(recs[1][36000].isEmpty());
}

TEST(KzmCodec, RecordsRoundTripThroughAFile) {
    auto dir = tempDir();
    Record h = newRecord(), b = newRecord();
    h[0] = Cell::str("KenmoraⅢ");
    h[1] = Cell::str("Ver 1.42");
    h[200] = Cell::integer(3);
    h[1041] = Cell::dbl(-1234.5);
    b[13003] = Cell::str("施主　様");
    b[35323] = Cell::boolean(true);
    b[36000] = Cell::longInt(-5);
    const auto path = dir / "a.kzm";
    std::string error;
    ASSERT_TRUE(writeRecordsFile(path, {&h, &b}, &error)) << error;
    auto back = readRecordsFile(path, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0], h);
    EXPECT_EQ((*back)[1], b);
    // No temporary file is left behind.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) (void)e, ++files;
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(dir);
}

TEST(KzmCodec, TruncatedFileIsWrongFormat) {
    auto dir = tempDir();
    Record h = newRecord(), b = newRecord();
    b[20000] = Cell::str("x");
    std::string data = encodeRecords({&h, &b});
    // The cuts leave nothing, half a tag, one whole record without the second, and a file whose
    // last tag lacks one byte. The text "x" takes five bytes instead of two, so the full data is
    // 144007 bytes long.
    for (std::size_t cut : {std::size_t(0), std::size_t(1), std::size_t(72002), data.size() - 1}) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before it is read. Opening it again in the next round truncates the earlier content.
        std::ofstream(dir / "t.kzm", std::ios::binary).write(data.data(), std::streamsize(cut));
        EXPECT_THROW(readRecordsFile(dir / "t.kzm", 2), WrongFormat) << cut;
    }
    // A file that does not exist gives an empty result, unlike the damaged ones, which throw.
    EXPECT_FALSE(readRecordsFile(dir / "missing.kzm", 2));
    std::filesystem::remove_all(dir);
}

TEST(KzmCodec, FailedWriteLeavesThePreviousFileAndRefusesLongTexts) {
    auto dir = tempDir();
    const auto path = dir / "keep.kzm";
    std::ofstream(path, std::ios::binary) << "old contents";
    Record h = newRecord(), b = newRecord();
    h[6] = Cell::str(std::string(70000, 'x'));
    // 70000 bytes exceed the 16-bit count, so encoding fails, and it must do so before the
    // existing file is replaced.
    EXPECT_THROW(writeRecordsFile(path, {&h, &b}), EncodeError);
    EXPECT_EQ(*readFileBytes(path), "old contents");
    // A folder that does not exist: reported, not thrown.
    std::string error;
    Record ok = newRecord();
    EXPECT_FALSE(writeRecordsFile(dir / "no" / "such.kzm", {&ok, &ok}, &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}
