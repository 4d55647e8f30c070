#include "exchange/dxf_back.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/cp932.h"
#include "base/messages.h"
#include "model/zahyo_gendo.h"
#include "model/project.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

// A whole DXF file: the lines inside an ENTITIES section, then the file's end.
std::string dxf(const std::vector<std::string>& lines, const char* eol) {
    std::string s;
    for (const char* l : {"  0", "SECTION", "  2", "ENTITIES"}) s += std::string(l) + eol;
    for (const std::string& l : lines) s += l + eol;
    for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) s += std::string(l) + eol;
    return s;
}

std::vector<std::string> line(double x1, double y1, double x2, double y2, const char* style = nullptr) {
    std::vector<std::string> l = {"  0", "LINE", "  8", "0"};
    if (style) l.insert(l.end(), {"  6", style});
    l.insert(l.end(), {" 62", "     3", " 10", std::to_string(x1), " 20", std::to_string(y1), " 30", "0.0", " 11",
                       std::to_string(x2), " 21", std::to_string(y2), " 31", "0.0"});
    return l;
}

std::vector<std::string> text(const char* kind, const std::string& utf8, double x = 0, double y = 0) {
    return {"  0", kind, " 10", std::to_string(x), " 20", std::to_string(y), " 40", "250", "  1", cp932::fromUtf8(utf8)};
}

std::string write(const fs::path& dir, const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each case is read with CR LF, LF and lone CR line ends: all give the same table.
class DxfBackEol : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(LineEnds, DxfBackEol, ::testing::Values("\r\n", "\n", "\r"));

TEST_P(DxfBackEol, EntitiesFieldsAndTypes) {
    const std::string bytes = dxf(join({line(0, 0, 12.36, -0.05, "HIDDEN"),
                                        {"  0", "CIRCLE", "  6", "CENTER2", " 10", "2 000", " 20", "1e2", " 40", "5000"},
                                        text("TEXT", "居間;和室", 5, 6)}),
                                  GetParam());
    const DxfBackKekka k = DxfBackYomikomi(bytes, 2, 10);  // bottom left: extents start at (0, -0.05→0)
    ASSERT_TRUE(k.ok);
    ASSERT_EQ(k.count, 3);
    const CellTable& t = k.table;
    EXPECT_EQ(t(0, 1), Cell::integer(1));
    EXPECT_EQ(t(1, 1), Cell::dbl(0));
    EXPECT_EQ(t(3, 1), Cell::dbl(12.3));   // truncated to 0.1 mm
    EXPECT_EQ(t(4, 1), Cell::dbl(0));      // -0.05 is 0, not -0
    EXPECT_FALSE(std::signbit(t(4, 1).rawDouble()));
    EXPECT_EQ(t(6, 1), Cell::integer(1));  // HIDDEN
    EXPECT_TRUE(t(5, 1).isEmpty());
    EXPECT_TRUE(t(7, 1).isEmpty());
    EXPECT_EQ(t(0, 2), Cell::integer(2));
    EXPECT_EQ(t(1, 2), Cell::dbl(2000));  // blanks inside a number are skipped, as the reader of numbers does
    EXPECT_EQ(t(2, 2), Cell::dbl(100));
    EXPECT_EQ(t(3, 2), Cell::dbl(5000));
    EXPECT_TRUE(t(4, 2).isEmpty());
    EXPECT_EQ(t(6, 2), Cell::integer(3));
    EXPECT_EQ(t(0, 3), Cell::integer(3));
    EXPECT_EQ(t(6, 3), Cell::str("居間;和室"));  // no braces: the whole line, ";" included
    EXPECT_TRUE(t(0, 4).isEmpty());
}

TEST_P(DxfBackEol, ReaderQuirks) {
    const char* eol = GetParam();
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int count;
        int kind;
        Cell f1, f6;
    };
    const Case cases[] = {
        // Codes without their leading blanks: the entity opens, takes nothing, and keeps every
        // later entity from opening.
        {"codes without blanks", {"LINE", "6", "HIDDEN", "10", "5", "21", "7", "LINE", "10", "1", "EOF"}, 1, 1,
         Cell::dbl(0), Cell::empty()},
        {"lower case name, lower case style", {"line", "  6", "hidden", " 10", "5"}, 1, 1, Cell::dbl(5),
         Cell::integer(0)},
        {"MTEXT in braces", text("MTEXT", "{\\fMS Gothic;居間}"), 1, 3, Cell::dbl(0), Cell::str("居間")},
        {"braces without ';'", text("TEXT", "{ab}"), 1, 3, Cell::dbl(0), Cell::str("{ab")},
        // The value line of a closing group is read while no entity is open: "TEXT" opens one.
        {"value that names an entity", {"LINE", " 21", "5", "  1", "TEXT", " 10", "7"}, 2, 3, Cell::dbl(7),
         Cell::empty()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DxfBackKekka k = DxfBackYomikomi(dxf(c.lines, eol), 2, 10);
        ASSERT_TRUE(k.ok);
        EXPECT_EQ(k.count, c.count);
        EXPECT_EQ(k.table(0, c.count), Cell::integer(int16_t(c.kind)));
        EXPECT_EQ(k.table(1, c.count), c.f1);
        EXPECT_EQ(k.table(6, c.count), c.f6);
    }
}

TEST_P(DxfBackEol, LoadOrigins) {
    // Extents x -1000..3000, y 0..2000; the circle's radius does not widen them.
    const std::string bytes = dxf(
        join({line(-1000, 0, 3000, 2000), {"  0", "CIRCLE", " 10", "0", " 20", "0", " 40", "90000"}}), GetParam());
    struct Case {
        int origin;
        double dx, dy;  // how far the drawing moves
    };
    for (const Case c : {Case{0, 1000, -2000}, Case{1, -3000, -2000}, Case{2, 1000, 0}, Case{3, -3000, 0},
                         Case{4, -1000, -1000}, Case{7, 0, 0}}) {
        SCOPED_TRACE(c.origin);
        const DxfBackKekka k = DxfBackYomikomi(bytes, c.origin, 10);
        ASSERT_TRUE(k.ok);
        EXPECT_DOUBLE_EQ(k.table.num(1, 1), -1000 + c.dx);
        EXPECT_DOUBLE_EQ(k.table.num(2, 1), 0 + c.dy);
        EXPECT_DOUBLE_EQ(k.table.num(3, 1), 3000 + c.dx);
        EXPECT_DOUBLE_EQ(k.table.num(4, 1), 2000 + c.dy);
        EXPECT_DOUBLE_EQ(k.table.num(1, 2), c.dx);
        EXPECT_DOUBLE_EQ(k.table.num(3, 2), 90000);  // the radius stays
    }
    // A single circle: the extents are its centre, so no origin moves it.
    const DxfBackKekka one =
        DxfBackYomikomi(dxf({"CIRCLE", " 10", "0", " 20", "0", " 40", "5000"}, GetParam()), 1, 10);
    EXPECT_EQ(one.table(1, 1), Cell::dbl(0));
    EXPECT_EQ(one.table(2, 1), Cell::dbl(0));
}

TEST_P(DxfBackEol, LimitAndLongTexts) {
    const char* eol = GetParam();
    auto lines = [](int n, int longTexts) {
        std::vector<std::string> all;
        for (int i = 0; i < n; ++i) {
            const auto e = i < longTexts ? text("TEXT", "0123456789") : line(i, 0, i, 1);
            all.insert(all.end(), e.begin(), e.end());
        }
        return all;
    };
    DxfBackKekka k = DxfBackYomikomi(dxf(lines(1000, 0), eol), 2, 10);
    EXPECT_EQ(k.count, 1000);
    EXPECT_FALSE(k.seigenKoe);
    k = DxfBackYomikomi(dxf(lines(1001, 0), eol), 2, 10);
    EXPECT_EQ(k.count, 1000);
    EXPECT_TRUE(k.seigenKoe);
    EXPECT_EQ(k.table.num(1, 1000), 999);  // the 1001st line is not read
    // The limit counts the long texts removed afterwards: 1200 entities, the first 200 long texts.
    k = DxfBackYomikomi(dxf(lines(1200, 200), eol), 2, 10);
    EXPECT_TRUE(k.seigenKoe);
    EXPECT_EQ(k.count, 800);
    EXPECT_EQ(k.table(0, 1), Cell::integer(1));
    EXPECT_EQ(k.table.num(1, 800), 999);
    EXPECT_TRUE(k.table(0, 801).isEmpty());
    // Characters are counted, not bytes: eight characters stay under a limit of 9, not of 8.
    k = DxfBackYomikomi(dxf(join({line(0, 0, 1, 1), text("TEXT", "寝室123456")}), eol), 2, 9);
    EXPECT_EQ(k.count, 2);
    k = DxfBackYomikomi(dxf(join({line(0, 0, 1, 1), text("TEXT", "寝室123456")}), eol), 2, 8);
    EXPECT_EQ(k.count, 1);
}

// A read into a result kept from earlier reads (of more rows, of texts, refused) leaves what a
// read into a new result does.
TEST(DxfBack, AReadIntoAKeptResultEqualsANewOne) {
    std::vector<std::string> many;
    for (int i = 0; i < 1001; ++i) {
        const auto e = i % 2 ? text("TEXT", "寝室") : line(i, 0, i, 1);
        many.insert(many.end(), e.begin(), e.end());
    }
    const std::string big = dxf(many, "\r\n");
    const std::string small = dxf(join({line(1, 2, 3, 4), text("TEXT", "居間")}), "\n");
    const std::string bad = dxf({"LINE", " 10", "1e400"}, "\n");
    struct Case {
        const char* name;
        std::vector<const std::string*> before;
        const std::string* file;
    };
    const Case cases[] = {{"small after big", {&big}, &small},
                          {"small after a refusal", {&big, &bad}, &small},
                          {"big after small", {&small}, &big},
                          {"refused after big", {&big}, &bad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DxfBackKekka k;
        for (const std::string* b : c.before) DxfBackYomikomi(*b, 2, 3, k);
        DxfBackYomikomi(*c.file, 2, 3, k);
        const DxfBackKekka fresh = DxfBackYomikomi(*c.file, 2, 3);
        EXPECT_EQ(k.ok, fresh.ok);
        EXPECT_EQ(k.reason, fresh.reason);
        EXPECT_EQ(k.seigenKoe, fresh.seigenKoe);
        EXPECT_EQ(k.count, fresh.count);
        if (fresh.ok) {
            EXPECT_TRUE(k.table == fresh.table);
        }
    }
}

TEST(DxfBack, RefusedFiles) {
    const std::string good = dxf(line(1, 2, 3, 4), "\r\n");
    const std::string binary = std::string("AutoCAD Binary DXF\r\n\x1a") + '\0' + good;
    const std::string nul = good + '\0';
    const std::string longLine = good + std::string(kDxfMaxLine + 1, 'x') + "\r\n";
    const std::string huge = dxf({"LINE", " 10", "1e400"}, "\n");
    const std::string huge2 = dxf({"LINE", " 10", std::string(400, '9')}, "\n");
    // Readable as a number, but no longer finite once cut to 0.1 mm (or placed).
    const std::string nearMax = dxf({"LINE", " 10", "1e308"}, "\n");
    const std::string nearMin = dxf({"LINE", " 21", "-1.7e308"}, "\n");
    const std::string radius = dxf({"CIRCLE", " 40", "1e308"}, "\n");
    for (const std::string* b : {&binary, &nul, &longLine, &huge, &huge2, &nearMax, &nearMin, &radius}) {
        const DxfBackKekka k = DxfBackYomikomi(*b, 4, 10);
        EXPECT_FALSE(k.ok);
        EXPECT_EQ(k.reason, "ファイルの形式が違います");
    }
    // An underflow is a small number, not a fault.
    const DxfBackKekka tiny = DxfBackYomikomi(dxf({"LINE", " 10", "1e-400"}, "\n"), 4, 10);
    EXPECT_TRUE(tiny.ok);
}

// Only a whole drawing is taken: an empty file, one cut short, one without its end or without an
// ENTITIES section, or mere text, is no drawing and leaves the storey's underlay as it was.
TEST(DxfBack, AFileThatIsNotAWholeDrawingIsRefused) {
    const std::string good = dxf(join({line(1, 2, 3, 4), text("TEXT", "居間")}), "\r\n");
    const std::string header = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"blank lines", "\r\n\r\n"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut before EOF", good.substr(0, good.rfind("EOF"))},
        {"no EOF", good.substr(0, good.rfind("  0\r\nEOF"))},
        {"no end of the section", good.substr(0, good.find("  0\r\nENDSEC")) + "  0\r\nEOF\r\n"},
        {"no ENTITIES section", header + "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n2\r\n 11\r\n3\r\n 21\r\n4\r\n  0\r\nEOF\r\n"},
        {"only UTF-8 text", "居間\nLINE\n 10\n5\n"},
    };
    for (const Case& c : cases) {
        const DxfBackKekka k = DxfBackYomikomi(c.bytes, 4, 10);
        EXPECT_FALSE(k.ok) << c.what;
        EXPECT_EQ(k.reason, "ファイルの形式が違います") << c.what;
    }
    // The whole file is read, also with blank lines or an old end-of-file mark after its end, and
    // with group codes written without their blanks around the sections.
    for (const std::string& whole : {good, good + "\r\n", good + "\x1a", header + good,
                                     std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n 10\n1\n0\nENDSEC\n0\nEOF\n")}) {
        const DxfBackKekka k = DxfBackYomikomi(whole, 4, 10);
        EXPECT_TRUE(k.ok) << whole;
    }

    const fs::path dir = fs::temp_directory_path() / "kenmora_dxf_back_whole";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    std::string reason;
    std::ofstream(dir / "good.dxf", std::ios::binary) << good;
    ASSERT_TRUE(DxfBackTorikomi(*p, 1, (dir / "good.dxf").string(), 2, 10, msg, reason));
    for (const Case& c : cases) {
        std::ofstream(dir / "bad.dxf", std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(DxfBackTorikomi(*p, 1, (dir / "bad.dxf").string(), 2, 10, msg, reason)) << c.what;
        EXPECT_EQ(reason, "ファイルの形式が違います") << c.what;
        EXPECT_EQ(p->BackDataSu[1], 2) << c.what;
        EXPECT_EQ(p->BackData[1].num(3, 1), 3) << c.what;
        EXPECT_EQ(p->BackData[1](6, 2), Cell::str("居間")) << c.what;
    }
    EXPECT_EQ(msg.count(), 0u);
    fs::remove_all(dir);
}

// A whole drawing that holds nothing the underlay takes (no entity, only entities of other kinds,
// lines that are no DXF, only texts too long to keep), or a value written as no finite number,
// leaves the storey's underlay as it was and says why in the dialog's message line.
TEST(DxfBack, NothingToTakeAndNoNumbersLeaveTheUnderlay) {
    const fs::path dir = fs::temp_directory_path() / "kenmora_dxf_back_nothing";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    std::string reason;
    std::ofstream(dir / "good.dxf", std::ios::binary) << dxf(join({line(1, 2, 3, 4), line(5, 6, 7, 8)}), "\r\n");
    ASSERT_TRUE(DxfBackTorikomi(*p, 1, (dir / "good.dxf").string(), 2, 10, msg, reason));
    const std::string nothing = "読み込める線・円・文字がありません";
    const std::string wrong = "ファイルの形式が違います";
    auto withValue = [](const char* v) { return std::vector<std::string>{"  0", "LINE", " 10", "1", " 20", v}; };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const std::string& reason;
    };
    const Case cases[] = {
        {"no entity", {}, nothing},
        {"only a polyline", {"  0", "LWPOLYLINE", " 90", "2", " 10", "0", " 20", "0", " 10", "910", " 20", "0"}, nothing},
        {"lines that are no DXF", {"居間", "abc", "  7", "x"}, nothing},
        {"only long texts", text("TEXT", "0123456789"), nothing},
        {"nan", withValue("nan"), wrong},
        {"-inf", withValue("-inf"), wrong},
        {"NAN", withValue("  NAN"), wrong},
        {"Infinity", withValue("+Infinity"), wrong},
        {"1.#INF", withValue("1.#INF"), wrong},
        {"-1.#IND", withValue("-1.#IND"), wrong},
        {"1.#QNAN", withValue("1.#QNAN"), wrong},
        {"nan radius", {"  0", "CIRCLE", " 10", "0", " 20", "0", " 40", "nan"}, wrong},
        // Finite, but no drawing's: farther than a thousand kilometres from its own origin.
        {"1e300", withValue("1e300"), wrong},
        {"-1e300", withValue("-1e300"), wrong},
        {"just past the bound", withValue("1000000000.1"), wrong},
        {"1e300 radius", {"  0", "CIRCLE", " 10", "0", " 20", "0", " 40", "1e300"}, wrong},
        {"1e300 text height", {"  0", "TEXT", " 10", "0", " 20", "0", " 40", "1e300", "  1", "A"}, wrong},
        {"1e300 second end", {"  0", "LINE", " 10", "0", " 20", "0", " 11", "5", " 21", "-1e300"}, wrong},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "bad.dxf", std::ios::binary | std::ios::trunc) << dxf(c.lines, "\r\n");
        EXPECT_FALSE(DxfBackTorikomi(*p, 1, (dir / "bad.dxf").string(), 2, 10, msg, reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(p->BackDataSu[1], 2) << c.what;
        EXPECT_EQ(p->BackData[1].num(3, 2), 6) << c.what;
    }
    EXPECT_EQ(msg.count(), 0u);
    // A plain number is read as ever, and so is the file's bound itself: a drawing that far from
    // its own origin is placed by its load origin onto the plan; left where it stands it lies
    // beyond the plan's bound and is refused in that bound's words.
    EXPECT_TRUE(DxfBackYomikomi(dxf(withValue("12.5"), "\n"), 7, 10).ok);
    for (const char* edge : {"1e9", "-1000000000"}) {
        const DxfBackKekka k = DxfBackYomikomi(dxf(withValue(edge), "\n"), 7, 10);
        EXPECT_FALSE(k.ok) << edge;
        EXPECT_EQ(k.reason, "入力できる座標の範囲（±10,000 m）を超える点があります") << edge;
    }
    const DxfBackKekka far = DxfBackYomikomi(dxf(line(1e9 - 1000, -1e9, 1e9, 1000 - 1e9), "\n"), 2, 10);
    ASSERT_TRUE(far.ok);
    EXPECT_EQ(far.table.num(1, 1), 0);
    EXPECT_EQ(far.table.num(3, 1), 1000);
    EXPECT_EQ(far.table.num(4, 1), 1000);
    fs::remove_all(dir);
}

TEST(DxfBack, ImportReplacesOnlyOnSuccess) {
    const fs::path dir = fs::temp_directory_path() / "kenmora_dxf_back_import";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    std::string reason;
    const std::string two = write("two.dxf", dxf(join({line(0, 0, 10, 0), line(0, 0, 0, 10)}), "\r\n"));
    ASSERT_TRUE(DxfBackTorikomi(*p, 2, two, 2, 10, msg, reason));
    EXPECT_EQ(p->BackDataSu[2], 2);
    EXPECT_EQ(p->BackDataSu[1], 0);
    EXPECT_EQ(msg.count(), 0u);

    // A file that fails half-way leaves the storey's rows as they were.
    const std::string bad = write("bad.dxf", dxf(join({line(5, 5, 6, 6), {"LINE", " 10", "1e999"}}), "\r\n"));
    EXPECT_FALSE(DxfBackTorikomi(*p, 2, bad, 2, 10, msg, reason));
    EXPECT_EQ(reason, "ファイルの形式が違います");
    EXPECT_EQ(p->BackDataSu[2], 2);
    EXPECT_EQ(p->BackData[2].num(3, 1), 10);
    EXPECT_EQ(p->BackData[2].num(4, 2), 10);

    EXPECT_FALSE(DxfBackTorikomi(*p, 2, (dir / "none.dxf").string(), 2, 10, msg, reason));
    EXPECT_EQ(reason, "ファイルがありません");
    EXPECT_FALSE(DxfBackTorikomi(*p, 2, dir.string(), 2, 10, msg, reason));  // a folder
    EXPECT_EQ(p->BackDataSu[2], 2);
    EXPECT_FALSE(p->HenkoAri);

    std::vector<std::string> many;
    for (int i = 0; i < 1001; ++i) many = join({many, line(i, 0, i, 1)});
    ASSERT_TRUE(DxfBackTorikomi(*p, 2, write("many.dxf", dxf(many, "\n")), 2, 10, msg, reason));
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().title, "読込制限");
    EXPECT_EQ(msg.last().text, "読込ＤＡＴＡが、許容制限を越えました。\r\n\r\n全ては表示されません。");
    EXPECT_EQ(p->BackDataSu[2], 1000);
    fs::remove_all(dir);
}

// The plan's bound holds for the underlay as placed, as for every point the board takes: a
// drawing whose every value lies within it, placed by a corner, would be stored up to twice as far
// out. It is refused with the bound named, and the storey keeps its underlay; placed by its centre
// it stays within and is taken.
TEST(DxfBack, AnUnderlayPlacedBeyondTheBoundIsRefused) {
    const fs::path dir = fs::temp_directory_path() / ("kenmora_dxf_back_bound_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const double g = kZahyoGendo;
    const fs::path wide = dir / "wide.dxf";
    std::ofstream(wide, std::ios::binary) << dxf(join({line(-g, -g, g, g), line(0, -g, 0, g)}), "\r\n");
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    std::string reason;
    ASSERT_TRUE(DxfBackTorikomi(*p, 1, write(dir, "small.dxf", dxf(line(0, 0, 10, 0), "\r\n")), 2, 10, msg, reason));
    for (int origin : {0, 1, 2, 3}) {
        SCOPED_TRACE(origin);
        reason.clear();
        EXPECT_FALSE(DxfBackTorikomi(*p, 1, wide.string(), origin, 10, msg, reason));
        EXPECT_EQ(reason, "入力できる座標の範囲（±10,000 m）を超える点があります");
        EXPECT_EQ(p->BackDataSu[1], 1);
        EXPECT_EQ(p->BackData[1].num(3, 1), 10);
    }
    ASSERT_TRUE(DxfBackTorikomi(*p, 1, wide.string(), 4, 10, msg, reason));
    EXPECT_EQ(p->BackDataSu[1], 2);
    EXPECT_EQ(p->BackData[1].num(1, 1), -g);
    EXPECT_EQ(p->BackData[1].num(4, 1), g);
    // Within the bound by a corner: taken.
    const DxfBackKekka half = DxfBackYomikomi(dxf(line(-g / 2, 0, g / 2, 0), "\n"), 0, 10);
    ASSERT_TRUE(half.ok);
    EXPECT_EQ(half.table.num(3, 1), g);
    EXPECT_EQ(msg.count(), 0u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kenmora
