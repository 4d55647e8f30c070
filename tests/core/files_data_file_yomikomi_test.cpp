// Reading a data file: bad files leave the open project alone; the conversions, repairs, checks
// and questions of the reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>

#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "exchange/wee.h"
#include "files/data_file.h"
#include "survey/hanei.h"
#include "model/form_caption.h"
#include "model/kzm_codec.h"
#include "model/slot_map.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

using kzm::Field;
using dftest::encode;
using dftest::fileBytes;
using dftest::shinki;
using dftest::slotOf;

std::filesystem::path tempDir() {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("kenmora_dfile_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    std::filesystem::create_directories(d);
    return d;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// ---- bad files ----

// The project open when a read is tried, and what it saves as.
struct OpenProject {
    Project p;
    OpenProject() : p(base().p) {}
    // Everything but the data-file name is as it was.
    void expectUnchanged(const std::string& what) {
        EXPECT_TRUE(encode(HozonDataSakusei(p, SetteiData{})) == base().saved) << what;
        EXPECT_TRUE(p.survey == base().p.survey) << what;
        EXPECT_TRUE(p.HenkoAri) << what;
        EXPECT_EQ(p.DataFileMei, "") << what;
    }

private:
    struct Base {
        Project p = dftest::zenSlotProject();
        std::string saved;
        Base() {
            p.DataFileMei = "open.kzm";
            p.HenkoAri = true;
            saved = fileBytes(p);
        }
    };
    static const Base& base() {
        static const Base b;
        return b;
    }
};

void expectWrongFormatMessage(const ScriptedMessages& msg, const std::string& what) {
    ASSERT_EQ(msg.count(), 1u) << what;
    EXPECT_TRUE(dftest::keisikiChigai(msg.last().text)) << what << ": " << msg.last().text;
    EXPECT_EQ(msg.last().title, "注意") << what;
    EXPECT_EQ(msg.last().icon, MsgIcon::Warning) << what;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(DataFileYomikomi, BadFilesAreReportedAndLeaveTheOpenProjectAsItWas) {
    // Broken forms of a good file of a small two-storey project.
    Project base = shinki();
    base.KaisuNO = 1;
    base.ZumenDataSu = 5;
    for (int r = 1; r <= 5; ++r) {
        base.ZumenData(0, r) = Cell::integer(kind::TairyokuKabe);
        base.ZumenData(3, r) = Cell::dbl(910);
        base.ZumenData(8, r) = Cell::integer(2);
        base.ZumenData(9, r) = Cell::integer(1);
    }
    base.KaisyuKabeHyojiChu = true;
    const HozonRecords good = HozonDataSakusei(base, SetteiData{});
    const std::string bytes = encode(good);
    const std::size_t headerBytes = kzm::encodeRecords({&good.header}).size();
    {
        Project q = shinki();
        DefaultAnswers quiet;
        ASSERT_TRUE(DataFileYomikomiBytes(q, bytes, "good.kzm", SetteiData{}, quiet));
    }

    auto withSlot = [&](Field f, int a, int b, Cell v) {
        HozonRecords r = good;
        slotOf(r, f, a, b) = std::move(v);
        return encode(r);
    };
    std::mt19937 rnd(42);
    std::string noise(200000, '\0');
    for (char& c : noise) c = char(rnd());
    std::string badTag = bytes;
    badTag[headerBytes] = 9;  // the first value of the body
    std::string badTagFirst = bytes;
    badTagFirst[0] = char(0xFF);

    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"one byte", bytes.substr(0, 1)},
        {"cut inside the header", bytes.substr(0, 1000)},
        {"header only", bytes.substr(0, headerBytes)},
        {"one byte short", bytes.substr(0, bytes.size() - 1)},
        {"unknown tag first", badTagFirst},
        {"unknown tag in the body", badTag},
        {"random bytes", noise},
        {"entity count below 0", withSlot(Field::ZumenDataSu, 0, 0, Cell::integer(-1))},
        {"101 axis lines", withSlot(Field::TorisinSu, 0, 0, Cell::integer(101))},
        {"101 X axis lines", withSlot(Field::TorisinSuX, 0, 0, Cell::integer(101))},
        {"21 diagonal lines", withSlot(Field::NanameTorisinSu, 0, 0, Cell::integer(21))},
        {"1001 walls", withSlot(Field::KabeBangoSu, 0, 0, Cell::integer(1001))},
        {"four storeys", withSlot(Field::KaisuNO, 0, 0, Cell::integer(3))},
        {"storey count as text", withSlot(Field::KaisuNO, 0, 0, Cell::str("二階"))},
        {"weight class 3", withSlot(Field::TatemonoSiyoNO, 0, 0, Cell::integer(3))},
        {"ground class -1", withSlot(Field::JibanSyubetuNO, 0, 0, Cell::integer(-1))},
        {"floor class 4", withSlot(Field::YukaSiyoNO, 0, 0, Cell::integer(4))},
        {"joint class 5", withSlot(Field::SetugoSiyoKai, 2, 0, Cell::integer(5))},
        {"report form 5", withSlot(Field::HokokusyoNO, 0, 0, Cell::integer(5))},
        {"report stage 6", withSlot(Field::HyosiKahituNO, 0, 0, Cell::dbl(6))},
        {"region option 5", withSlot(Field::TiikiKeisuNO, 0, 0, Cell::integer(5))},
        {"axis naming 7", withSlot(Field::XJikumeiSyubetu, 0, 0, Cell::integer(7))},
        {"axis origin 4", withSlot(Field::SinGentenNo, 0, 0, Cell::integer(4))},
        {"retrofit display 20", withSlot(Field::KaisyuHyojiSitei, 0, 0, Cell::integer(20))},
        {"check box value 3", withSlot(Field::Check2, 3, 0, Cell::integer(3))},
        {"wall of specification 41", withSlot(Field::ZumenData, 9, 5, Cell::integer(41))},
        {"wall of specification 0", withSlot(Field::ZumenData, 9, 5, Cell::integer(0))},
        {"element on storey 0", withSlot(Field::ZumenData, 8, 5, Cell::integer(0))},
        {"element on storey 1.5", withSlot(Field::ZumenData, 8, 5, Cell::dbl(1.5))},
        {"Null storey count", withSlot(Field::KaisuNO, 0, 0, Cell::null())},
        {"Null caption", withSlot(Field::Label8, 5, 0, Cell::null())},
        {"Null report entry", withSlot(Field::HokokusyoData, 9, 0, Cell::null())},
        {"Boolean text that is none", withSlot(Field::YuKaikoKabeChk, 0, 0, Cell::str("はい"))},
        // Bytes that decode without a version text: zeros as long as a file, a file without one.
        {"zero bytes as long as a file", std::string(bytes.size(), '\0')},
        {"no version text", withSlot(Field::VersionText, 0, 0, Cell::empty())},
        {"blank version text", withSlot(Field::VersionText, 0, 0, Cell::str("  "))},
        // Numbers that are no finite numbers, wherever they stand and however they are read.
        {"wall end at +∞", withSlot(Field::ZumenData, 3, 5, Cell::dbl(kInf))},
        {"wall start at -∞", withSlot(Field::ZumenData, 1, 5, Cell::dbl(-kInf))},
        {"NaN in an unused entity row", withSlot(Field::ZumenData, 2, 900, Cell::dbl(kNaN))},
        {"NaN storey factor", withSlot(Field::KaiHokoKeisu, 2, 0, Cell::dbl(kNaN))},
        {"Single +∞ strength", withSlot(Field::KabeSiyoData, 6, 0, Cell::single(float(kInf)))},
        {"NaN date in the report sheet", withSlot(Field::HokokusyoData, 9, 0, Cell::date(kNaN))},
        {"+∞ caption", withSlot(Field::Label7, 5, 0, Cell::dbl(kInf))},
    };
    for (const auto& [what, file] : cases) {
        OpenProject open;
        ScriptedMessages msg;
        EXPECT_FALSE(DataFileYomikomiBytes(open.p, file, "bad.kzm", SetteiData{}, msg)) << what;
        expectWrongFormatMessage(msg, what);
        open.expectUnchanged(what);
    }
}

// A point no window places, one beyond the plan's bound (±10 km, where every entry of the editor
// stops), refuses the file wherever it stands, under a headline that says so, with the bound and
// the point named; the open project stays as it was, the start-up read says nothing. A point at
// the bound itself is read (DataFileYomikomi.ValuesAtTheirBoundsAreRead).
TEST(DataFileYomikomi, APointBeyondThePlansBoundIsRefusedUnderItsOwnHeadline) {
    Project base = shinki();
    base.KaisuNO = 1;
    base.ZumenDataSu = 5;
    for (int r = 1; r <= 5; ++r) {
        base.ZumenData(0, r) = Cell::integer(kind::TairyokuKabe);
        base.ZumenData(3, r) = Cell::dbl(910);
        base.ZumenData(8, r) = Cell::integer(2);
        base.ZumenData(9, r) = Cell::integer(1);
    }
    const HozonRecords good = HozonDataSakusei(base, SetteiData{});
    auto withSlots = [&](std::initializer_list<std::tuple<Field, int, int, Cell>> slots) {
        HozonRecords r = good;
        for (const auto& [f, a, b, v] : slots) slotOf(r, f, a, b) = v;
        return encode(r);
    };
    const double justBeyond = kZahyoGendo + 0.1;
    struct Case {
        const char* what;
        std::string file;
        const char* named;  // the line that names the point
    };
    const Case cases[] = {
        {"wall end just beyond", withSlots({{Field::ZumenData, 3, 5, Cell::dbl(justBeyond)}}), "図面データ 5 行目の座標：10000000.1 mm"},
        {"wall start just below", withSlots({{Field::ZumenData, 2, 5, Cell::dbl(-justBeyond)}}), "図面データ 5 行目の座標：-10000000.1 mm"},
        {"wall end at 1e308", withSlots({{Field::ZumenData, 3, 5, Cell::dbl(1e308)}}), "図面データ 5 行目の座標：1E+308 mm"},
        {"end point as a text beyond", withSlots({{Field::ZumenData, 4, 5, Cell::str("2e9")}}), "図面データ 5 行目の座標：2000000000 mm"},
        {"end point beyond in an unused row", withSlots({{Field::ZumenData, 1, 900, Cell::dbl(1e12)}}), "図面データ 900 行目の座標："},
        {"damper's wall end beyond",
         withSlots({{Field::ZumenData, 0, 5, Cell::integer(kind::SeisinKabe)},
                    {Field::ZumenData, col::SeisinKabeX1 + 3, 5, Cell::dbl(justBeyond)}}),
         "図面データ 5 行目の座標："},
        {"axis line beyond", withSlots({{Field::TorisinData, 1, 1, Cell::dbl(1e308)}}), "通り芯データ 1 行目の座標：1E+308 mm"},
        {"oblique line beyond", withSlots({{Field::NanameTorisinData, 4, 3, Cell::dbl(-2e9)}}), "斜め通り芯データ 3 行目の座標：-2000000000 mm"},
        {"display frame beyond", withSlots({{Field::HyojiHaniWaku, 2, 3, Cell::dbl(1e300)}}), "表示座標範囲線 3 行目の座標：1E+300 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProject open;
        ScriptedMessages msg;
        std::string riyu;
        YomikomiOptions opt;
        opt.riyu = &riyu;
        EXPECT_FALSE(DataFileYomikomiBytes(open.p, c.file, "far.kzm", SetteiData{}, msg, opt));
        ASSERT_EQ(msg.count(), 1u);
        EXPECT_TRUE(dftest::zahyoGendoGai(msg.last().text)) << msg.last().text;
        EXPECT_NE(msg.last().text.find(c.named), std::string::npos) << msg.last().text;
        EXPECT_EQ(msg.last().title, "注意");
        EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
        EXPECT_NE(riyu.find("lies beyond the plan's bound"), std::string::npos) << riyu;
        open.expectUnchanged(c.what);

        OpenProject kido;
        ScriptedMessages quiet;
        YomikomiOptions k;
        k.kido = true;
        EXPECT_FALSE(DataFileYomikomiBytes(kido.p, c.file, "far.kzm", SetteiData{}, quiet, k));
        EXPECT_EQ(quiet.count(), 0u);
        kido.expectUnchanged(c.what);
    }
}

// A file that cannot be read at all is reported for what it is: missing, too large, not to be
// opened (a folder or a FIFO in its place), or no data file (a cut file). The start-up read says
// nothing; the open project stays as it was.
TEST(DataFileYomikomi, FilesThatCannotBeReadAreReportedForWhatTheyAreAndTheStartupReadSaysNothing) {
    const auto dir = tempDir();
    writeFile(dir / "short.kzm", fileBytes(shinki()).substr(0, 5000));
    writeFile(dir / "huge.kzm", fileBytes(shinki()));
    std::filesystem::resize_file(dir / "huge.kzm", kzm::kMaxFileBytes + 1);
    struct Case {
        std::filesystem::path path;
        const char* text;
    };
    ASSERT_EQ(::mkfifo((dir / "fifo.kzm").c_str(), 0600), 0);
    const Case cases[] = {
        {dir, "読込ファイルを、開くことができません。"},
        {dir / "fifo.kzm", "読込ファイルを、開くことができません。"},
        {dir / "short.kzm", "読込ファイルの形式が違います。"},
        {dir / "missing.kzm", "読込ファイルが、見つかりません。"},
        {dir / "huge.kzm", "読込ファイルが大きすぎて、読み込めません。\r\n\r\n読み込めるのは 64 MB までです。"},
    };
    for (const Case& c : cases) {
        const std::string what = c.path.string();
        OpenProject open;
        ScriptedMessages msg;
        EXPECT_FALSE(DataFileYomikomi(open.p, what, SetteiData{}, msg)) << what;
        ASSERT_EQ(msg.count(), 1u) << what;
        EXPECT_TRUE(dftest::sameMessage(msg.last().text, c.text)) << what << ": " << msg.last().text;
        EXPECT_EQ(msg.last().title, "注意") << what;
        EXPECT_EQ(msg.last().icon, MsgIcon::Warning) << what;
        open.expectUnchanged(what);

        OpenProject kido;
        ScriptedMessages quiet;
        YomikomiOptions opt;
        opt.kido = true;
        EXPECT_FALSE(DataFileYomikomi(kido.p, what, SetteiData{}, quiet, opt));
        EXPECT_EQ(quiet.count(), 0u);
        kido.expectUnchanged(what);
    }
    std::filesystem::remove_all(dir);
}

TEST(DataFileYomikomi, ReadsAFileFromDiskAndTakesItsName) {
    const auto dir = tempDir();
    Project p = shinki();
    p.KaisuNO = 1;
    p.HenkoAri = true;
    SetteiData settei;
    ScriptedMessages msg;
    ASSERT_TRUE(DataFileHozon(p, (dir / "家.kzm").string(), settei, msg));
    Project q = shinki();
    ASSERT_TRUE(DataFileYomikomi(q, (dir / "家.kzm").string(), settei, msg));
    EXPECT_EQ(q.DataFileMei, "家.kzm");
    EXPECT_EQ(q.KaisuNO, 1);
    EXPECT_FALSE(q.HenkoAri);
    std::filesystem::remove_all(dir);
}

// Every data file of the tests, read whole, leaves the project unchanged: the checks at the end of a
// read choose options by their clicks (a precise-method file without the other strength's method
// chooses it), and a click marks a user's change, not a read's.
TEST(DataFileYomikomi, EveryReadFileLeavesTheProjectUnchanged) {
    int read = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(KENMORA_TEST_DATA_DIR)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".kzm" && ext != ".kzw")) continue;
        Project q = shinki();
        ScriptedMessages msg;
        YomikomiOptions opt;
        opt.zendai = ext == ".kzw";
        if (!DataFileYomikomi(q, e.path().string(), SetteiData{}, msg, opt)) continue;
        ++read;
        EXPECT_FALSE(q.HenkoAri) << e.path();
        EXPECT_FALSE(q.HenkoChk2) << e.path();
    }
    EXPECT_GE(read, 20);
}

// ---- conversions and repairs ----

// A small two-storey project and its records, for one change at a time.
struct Kiso {
    Project p = shinki();
    HozonRecords r;
    Kiso() {
        p.KaisuNO = 1;
        p.SindanHohoNO = 1;
        p.HituyoTairyoku = {0, 30, 20, 0};
        Project q = p;
        r = HozonDataSakusei(q, SetteiData{});
    }
    Cell& at(Field f, int a = 0, int b = 0) { return slotOf(r, f, a, b); }
    // A row of the entity table written straight into the records.
    void row(int n, int k, double x1, double y1, double x2, double y2, int kai, int no = 1) {
        at(Field::ZumenData, 0, n) = Cell::integer(int16_t(k));
        at(Field::ZumenData, 1, n) = Cell::dbl(x1);
        at(Field::ZumenData, 2, n) = Cell::dbl(y1);
        at(Field::ZumenData, 3, n) = Cell::dbl(x2);
        at(Field::ZumenData, 4, n) = Cell::dbl(y2);
        at(Field::ZumenData, 8, n) = Cell::integer(int16_t(kai));
        at(Field::ZumenData, 9, n) = Cell::integer(int16_t(no));
    }
    Project read(Messages& msg, const SetteiData& settei = {}) {
        Project q = shinki();
        EXPECT_TRUE(DataFileYomikomiBytes(q, encode(r), "k.kzm", settei, msg));
        return q;
    }
    Project read() {
        DefaultAnswers quiet;
        return read(quiet);
    }
};

bool shown(const ScriptedMessages& msg, const std::string& part) {
    for (const MessageRequest& m : msg.shown())
        if (m.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(DataFileYomikomi, JointClassesAndStoreyFactorsByVersion) {
    struct Case {
        const char* version;
        int kai1, kai2;
        double factor30;
    };
    // Before 1.2 one class (H113) counts for every storey and the factors keep the new project's;
    // from 1.2 on storey 1 has a slot of its own (H117) beside the single class.
    const Case cases[] = {{"Ver 1.1", 3, 3, 1}, {"Ver 1.2", 4, 2, 0.8}, {"Ver 1.42", 4, 2, 0.8}};
    for (const Case& c : cases) {
        Kiso k;
        // The precise method keeps a class per storey (the general method has one for the building).
        k.at(Field::SindanHohoNO) = Cell::integer(2);
        k.at(Field::VersionText) = Cell::str(c.version);
        k.r.header[113] = Cell::integer(3);
        k.r.header[117] = Cell::integer(4);
        k.at(Field::SetugoSiyoKai, 2) = Cell::integer(2);
        k.at(Field::KaiHokoKeisu, 3, 0) = Cell::dbl(0.8);
        const Project q = k.read();
        EXPECT_EQ(q.SetugoSiyoKai[1], c.kai1) << c.version;
        EXPECT_EQ(q.SetugoSiyoKai[2], c.kai2) << c.version;
        EXPECT_EQ(q.KaiHokoKeisu[3][0], c.factor30) << c.version;
    }
}

TEST(DataFileYomikomi, StoreyFactorStoredAsZero) {
    Kiso k;
    for (int b = 0; b < 4; ++b) k.at(Field::KaiHokoKeisu, 2, b) = Cell::dbl(0);
    const Project q = k.read();
    EXPECT_EQ(q.KaiHokoKeisu[2][0], 0.7);
    EXPECT_EQ(q.KaiHokoKeisu[2][1], 0.7);
    EXPECT_EQ(q.KaiHokoKeisu[2][2], 1);
    EXPECT_EQ(q.KaiHokoKeisu[2][3], 1);
}

TEST(DataFileYomikomi, UndeterminedMethodReadsAsGeneral) {
    for (Cell h110 : {Cell::integer(3), Cell()}) {
        Kiso k;
        k.at(Field::SindanHohoNO) = h110;
        ScriptedMessages msg;
        const Project q = k.read(msg);
        EXPECT_EQ(q.SindanHohoNO, 1);
        ASSERT_GE(msg.count(), 1u);
        EXPECT_EQ(msg.shown()[0].text,
                  "読込ファイルの中で、診断方法が、不明となっています。\r\n\r\n診断方法を、「一般診断法」として、読み込みます。"
                  "\r\n\r\n「精密診断法１」の場合は、\r\n各種設定を確認する必要があります。");
        EXPECT_EQ(msg.shown()[0].icon, MsgIcon::Warning);
    }
}

// The entity table is decoded in the walk of the file's bytes, before the steps that read the
// other slots; a cell it cannot hold is refused where the step of the table comes, after the
// messages of the steps before it, with the same reason.
TEST(DataFileYomikomi, EntityCellsAreRefusedAfterTheMessagesOfTheEarlierSteps) {
    const std::pair<const char*, Cell> cells[] = {{"a Null value used as a value", Cell::null()},
                                                  {"NaN", Cell::dbl(kNaN)},
                                                  {"infinity", Cell::single(float(kInf))}};
    for (const auto& [what, bad] : cells) {
        Kiso k;
        k.at(Field::SindanHohoNO) = Cell::integer(3);  // warned about in the second step
        k.row(3, kind::TairyokuKabe, 0, 0, 910, 0, 1);
        k.at(Field::ZumenData, 5, 3) = bad;
        k.at(Field::ZumenData, 6, 700) = bad;  // a later one does not decide the reason
        ScriptedMessages msg;
        std::string riyu;
        YomikomiOptions opt;
        opt.riyu = &riyu;
        Project q = shinki();
        EXPECT_FALSE(DataFileYomikomiBytes(q, encode(k.r), "k.kzm", SetteiData{}, msg, opt)) << what;
        ASSERT_EQ(msg.count(), 2u) << what;
        EXPECT_NE(msg.shown()[0].text.find("診断方法が、不明"), std::string::npos) << what;
        EXPECT_TRUE(dftest::keisikiChigai(msg.last().text)) << what << ": " << msg.last().text;
        const std::string expected = bad.isNull() ? "a Null value used as a value" : "H" + std::to_string(1000 + 40 * 3 + 5) + " is not a finite number";
        EXPECT_EQ(riyu, expected) << what;
    }
}

// The walk of the file steps over the slots no field names, whatever they hold, in runs of Empty
// values or one value at a time, and takes each entity cell as the file holds it: a value placed
// at each offset of such a run and at each end of a record, and every type in the entity table,
// read back as they stand; the same file cut at any point is refused.
TEST(DataFileYomikomi, UnnamedSlotsAreSteppedOverAndEntityCellsAreTakenAsHeld) {
    Kiso k;
    const Cell kinds[] = {Cell::str("abc"), Cell::str("木造"), Cell::dbl(-2.5), Cell::longInt(70000),
                          Cell::byte(200), Cell::boolean(true), Cell::null(), Cell::dbl(kNaN),
                          Cell::currency(12345), Cell::single(0.5f), Cell::integer(-7), Cell::str("")};
    // Unnamed slots: the first runs of five or more in each record, a value at offset 0..4 and at
    // its last slot; and the last slot of each record when it is unnamed.
    int placed = 0;
    for (const kzm::Rec rec : {kzm::Rec::Header, kzm::Rec::Body}) {
        kzm::Record& record = rec == kzm::Rec::Header ? k.r.header : k.r.body;
        int runs = 0;
        for (int s = 0; s < kzm::kRecordSlots && runs < 6;) {
            if (kzm::findSlot(rec, s)) {
                ++s;
                continue;
            }
            int end = s;
            while (end < kzm::kRecordSlots && !kzm::findSlot(rec, end)) ++end;
            if (end - s >= 5 + runs) {
                if (runs < 5) record[std::size_t(s + runs)] = kinds[std::size_t(placed++) % std::size(kinds)];
                record[std::size_t(end - 1)] = kinds[std::size_t(placed++) % std::size(kinds)];
                ++runs;
            }
            s = end;
        }
        EXPECT_EQ(runs, 6);
        if (!kzm::findSlot(rec, kzm::kRecordSlots - 1)) record.back() = Cell::str("end");
    }
    // Every type in the entity table: Empty, Integer 0 and others, each other tag; the last cell.
    const Cell entity[] = {Cell::empty(), Cell::integer(0), Cell::integer(-1), Cell::integer(32767),
                           Cell::longInt(-70000), Cell::single(1.5f), Cell::dbl(910.125), Cell::currency(-5),
                           Cell::date(45000.5), Cell::str("壁"), Cell::str("x"), Cell::boolean(false),
                           Cell::byte(7), Cell::empty(), Cell::integer(0), Cell::integer(1)};
    for (std::size_t i = 0; i < std::size(entity); ++i) k.at(Field::ZumenData, int(i) % kZumenFields, 2 + int(i) / 5) = entity[i];
    k.at(Field::ZumenData, kZumenFields - 1, kZumenMax) = Cell::str("last");
    k.at(Field::ZumenData, 0, kZumenMax) = Cell::empty();

    const Project q = k.read();
    for (const kzm::SlotEntry& e : kzm::slotMap()) {
        if (e.ref.field != Field::ZumenData) continue;
        const Cell& held = (e.rec == kzm::Rec::Header ? k.r.header : k.r.body)[std::size_t(e.slot)];
        ASSERT_TRUE(q.ZumenData(e.ref.a, e.ref.b) == held) << "cell " << e.ref.a << ", row " << e.ref.b;
    }

    const std::string bytes = encode(k.r);
    std::mt19937 rnd(7);
    for (int i = 0; i < 200; ++i) {
        const std::size_t cut = i < 16 ? bytes.size() - 1 - std::size_t(i) : rnd() % bytes.size();
        Project c = shinki();
        DefaultAnswers quiet;
        EXPECT_FALSE(DataFileYomikomiBytes(c, std::string_view(bytes).substr(0, cut), "cut.kzm", SetteiData{}, quiet))
            << cut;
    }
}

// The walk takes the entity cells holding 0 two at a time, but never past the end of a run of
// entity slots: a run ending in a lone 0 (the cell before it not 0) followed by a slot holding 0
// too, where the two read as one pair of zero cells, is read as held.
TEST(DataFileYomikomi, ZeroCellsAtTheEndOfAnEntityRunAreNotPairedWithTheNextSlot) {
    Kiso k;
    int ends = 0;
    for (const kzm::Rec rec : {kzm::Rec::Header, kzm::Rec::Body}) {
        kzm::Record& record = rec == kzm::Rec::Header ? k.r.header : k.r.body;
        auto entity = [rec](int s) {
            const kzm::SlotEntry* e = s < kzm::kRecordSlots ? kzm::findSlot(rec, s) : nullptr;
            return e && e->ref.field == Field::ZumenData;
        };
        for (int s = 1; s + 1 < kzm::kRecordSlots; ++s) {
            // s is the last entity slot before an unnamed one.
            if (!entity(s) || !entity(s - 1) || kzm::findSlot(rec, s + 1)) continue;
            record[std::size_t(s - 1)] = Cell::integer(1);
            record[std::size_t(s)] = Cell::integer(0);
            record[std::size_t(s + 1)] = Cell::integer(0);
            ++ends;
        }
    }
    ASSERT_GT(ends, 0);
    const Project q = k.read();
    for (const kzm::SlotEntry& e : kzm::slotMap()) {
        if (e.ref.field != Field::ZumenData) continue;
        const Cell& held = (e.rec == kzm::Rec::Header ? k.r.header : k.r.body)[std::size_t(e.slot)];
        ASSERT_TRUE(q.ZumenData(e.ref.a, e.ref.b) == held) << "cell " << e.ref.a << ", row " << e.ref.b;
    }
}

// The entity table a read hands over counts every row it filled as written: the table's own
// clearing, which walks only the rows written, then leaves no cell of the file behind.
TEST(DataFileYomikomi, ReadEntityTableIsClearedWholeByItsOwnClearing) {
    Kiso k;
    k.row(3, kind::TairyokuKabe, 0, 0, 910, 0, 1);
    k.at(Field::ZumenData, 6, kZumenMax) = Cell::integer(5);
    Project q = k.read();
    ASSERT_EQ(q.ZumenData.toInt(col::ZumenSyubetu, 3), kind::TairyokuKabe);
    q.ZumenData.fillZero();
    EXPECT_TRUE(q.ZumenData == CellTable(kZumenFields, kZumenRows));
    for (int r : {3, kZumenMax}) {
        EXPECT_TRUE(q.ZumenData(col::ZumenSyubetu, r) == Cell::zero()) << "row " << r;
        EXPECT_TRUE(q.ZumenData(6, r) == Cell::zero()) << "row " << r;
    }
}

// The bounds refuse nothing a drawing of the program holds: end points, axis lines and the
// display-range frame at the plan's bound (a wall from one side of it to the other), the axis
// lines' own ±100 m, a small module, a full table.
TEST(DataFileYomikomi, ValuesAtTheirBoundsAreRead) {
    Kiso k;
    k.row(3, kind::TairyokuKabe, -kZahyoGendo, 0, kZahyoGendo, 0, 1);
    k.row(4, kind::SeisinKabe, 0, -kZahyoGendo, 0, kZahyoGendo, 1);
    k.at(Field::ZumenData, col::SeisinKabeX1 + 3, 4) = Cell::dbl(kZahyoGendo);
    k.at(Field::TorisinData, 2, 1) = Cell::dbl(-100000);
    k.at(Field::TorisinData, 4, 1) = Cell::dbl(100000);
    k.at(Field::TorisinData, 1, 2) = Cell::dbl(-kZahyoGendo);
    k.at(Field::HyojiHaniWaku, 0, 1) = Cell::integer(1000);
    k.at(Field::HyojiHaniWaku, 3, 1) = Cell::dbl(-kZahyoGendo);
    k.at(Field::ModuleSunpo) = Cell::dbl(settei_hani::DfGrid.lo);
    k.at(Field::ZumenDataSu) = Cell::integer(kZumenMax);
    ScriptedMessages msg;
    const Project q = k.read(msg);
    for (const auto& m : msg.shown()) EXPECT_NE(m.text, moduleChigaiMessage());
    EXPECT_EQ(q.ZumenDataSu, kZumenMax);
    EXPECT_EQ(q.ZumenData.num(col::ZumenX1, 3), -kZahyoGendo);
    EXPECT_EQ(q.ZumenData.num(col::ZumenX2, 3), kZahyoGendo);
    EXPECT_EQ(q.TorisinData.num(1, 2), -kZahyoGendo);
    EXPECT_EQ(q.ModuleSunpo, settei_hani::DfGrid.lo);
    EXPECT_EQ(q.HyojiHaniWaku[3][1], -kZahyoGendo);
}

// A module no plan can use (not finite, 0 or less, below the shortest wall the plan keeps, above
// the 10 000 mm the settings take) reads as the default module 1820, told once after the read, by
// this version's reader and the predecessor's alike; the file is read all the same, and the .wee
// export writes the plan's own numbers. A module a plan uses reads as it is.
TEST(DataFileYomikomi, AModuleNoPlanCanUseReadsAsTheDefaultWithANotice) {
    const std::pair<Cell, double> cases[] = {
        {Cell::dbl(0), 1820},      {Cell::dbl(-910), 1820},   {Cell::dbl(0.5), 1820},   {Cell::dbl(1e-300), 1820},
        {Cell::dbl(99.9), 1820},   {Cell::dbl(kNaN), 1820},   {Cell::dbl(kInf), 1820},  {Cell::dbl(-kInf), 1820},
        {Cell::dbl(1e308), 1820},  {Cell::integer(0), 1820},  {Cell::dbl(910), 910},    {Cell::dbl(1820), 1820},
        {Cell::dbl(100), 100},     {Cell::dbl(1e8), 1820},    {Cell::dbl(1e9), 1820},   {Cell::dbl(10000.1), 1820},
        {Cell::dbl(10000), 10000}, {Cell::integer(12000), 1820},
    };
    for (const bool zendai : {false, true}) {
        for (const auto& [module, read] : cases) {
            const std::string what = module.text() + (zendai ? " (predecessor)" : "");
            Kiso k;
            k.at(Field::KaisuNO) = Cell::integer(0);
            k.row(1, kind::YukaGaisyuLine, 0, 3640, 1820, 3640, 1);
            k.row(2, kind::TairyokuKabe, 0, 3640, 1820, 3640, 1);
            k.at(Field::ZumenDataSu) = Cell::integer(2);
            k.at(Field::ModuleSunpo) = module;
            ScriptedMessages msg;
            Project q = shinki();
            YomikomiOptions opt;
            opt.zendai = zendai;
            ASSERT_TRUE(DataFileYomikomiBytes(q, encode(k.r), zendai ? "k.kzw" : "k.kzm", SetteiData{}, msg, opt))
                << what;
            EXPECT_EQ(q.ModuleSunpo, read) << what;
            EXPECT_EQ(q.survey.Text11, vb::Format(read, "0.0")) << what;
            EXPECT_EQ(q.ZumenDataSu, 2) << what;
            const bool told = read == 1820 && !(module.isNumber() && module.num() == 1820);
            int notices = 0;
            for (const auto& m : msg.shown())
                if (m.text == "読込ファイルの１間寸法は、平面に使えない値なので、\r\n\r\n１間＝1820 mm で読み込みました。") {
                    ++notices;
                    EXPECT_EQ(m.title, "注意");
                    EXPECT_EQ(m.icon, MsgIcon::Warning);
                }
            EXPECT_EQ(notices, told ? 1 : 0) << what;
            q.HeimenMinX[1] = 0;
            q.HeimenMaxY[1] = 3640;
            const WeeKekka w = WeeSyuturyoku(q);
            ASSERT_EQ(w.syurui, WeeKekka::Syurui::Bytes) << what;
            EXPECT_NE(w.bytes.find("\r\n " + vb::Str(read / 2).substr(1) + " \r\n"), std::string::npos) << what;
            if (read == 1820) {
                EXPECT_NE(w.bytes.find("\r\n 3360 \r\n"), std::string::npos) << what;  // 1820 mm as 960 units
            }
            EXPECT_EQ(w.bytes.find("E+"), std::string::npos) << what;
            EXPECT_EQ(w.bytes.find("E-"), std::string::npos) << what;
        }
    }
}

// A count of entity rows above the table's 1000 reads as 1000 rows: a house stored so reads and
// computes as it does with its own count.
TEST(DataFileYomikomi, MoreEntityRowsThanTheTableReadAsTheTable) {
    const auto bytes = kzm::readFileBytes(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
    ASSERT_TRUE(bytes);
    auto readBack = [](const std::string& file, int rows) {
        Project q = shinki();
        ScriptedMessages msg;
        EXPECT_TRUE(DataFileYomikomiBytes(q, file, "house.kzm", SetteiData{}, msg)) << rows;
        EXPECT_EQ(q.ZumenDataSu, rows);
        for (const auto& m : msg.shown()) EXPECT_EQ(m.text.find("形式"), std::string::npos) << m.text;
        SurveyEnv env{q, SetteiData{}, msg, {}};
        KeisanHooksSettei(env.hooks);
        q.SeiriKanoChk = true;  // as the board's first redraw allows
        ZenSaiKeisan(env);
        return encode(HozonDataSakusei(q, SetteiData{}));
    };
    std::vector<kzm::Record> r = kzm::decodeRecords(*bytes, 2);
    HozonRecords h{r[0], r[1]};
    const int own = int(slotOf(h, Field::ZumenDataSu, 0, 0).num());
    ASSERT_GT(own, 0);
    const std::string asItIs = readBack(*bytes, own);
    for (int16_t stored : {1001, 1200, 32767}) {
        slotOf(h, Field::ZumenDataSu, 0, 0) = Cell::integer(stored);
        EXPECT_TRUE(readBack(encode(h), kZumenMax) == asItIs) << stored;
    }
}

TEST(DataFileYomikomi, TrianglesAreNumberedAfreshWithoutALimit) {
    // Triangles numbered 4 and 9 become 1 and 2.
    {
        Kiso k;
        k.at(Field::ZumenDataSu) = Cell::integer(6);
        for (int r = 1; r <= 3; ++r) k.row(r, kind::SankakuYuka, r, 0, r + 1, 0, 1, 9);
        for (int r = 4; r <= 6; ++r) k.row(r, kind::SankakuYuka, r, 0, r + 1, 0, 1, 4);
        const Project q = k.read();
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(q.ZumenData(9, r), Cell::integer(2));
        for (int r = 4; r <= 6; ++r) EXPECT_EQ(q.ZumenData(9, r), Cell::integer(1));
        EXPECT_EQ(q.SankakuYukaSu, 2);
    }
    // 60 triangles numbered 10, 20, …, 600: all of them are kept and numbered 1..60.
    {
        Kiso k;
        k.at(Field::ZumenDataSu) = Cell::integer(180);
        for (int r = 1; r <= 180; ++r) k.row(r, kind::SankakuYuka, r, 0, r + 1, 0, 1, 10 * ((r + 2) / 3));
        const Project q = k.read();
        for (int r = 1; r <= 180; ++r) EXPECT_EQ(q.ZumenData(9, r), Cell::integer(int16_t((r + 2) / 3))) << r;
        EXPECT_EQ(q.SankakuYukaSu, 60);
    }
}

TEST(DataFileYomikomi, RowRepairs) {
    Kiso k;
    k.at(Field::ZumenDataSu) = Cell::integer(4);
    k.row(1, kind::TairyokuKabe, 1000, 5000, 1000, 2000, 1);  // vertical, downwards
    k.row(2, kind::TairyokuKabe, 3000, 100, 1000, 100, 1);    // horizontal, leftwards
    k.row(3, kind::TairyokuKabe, 3000, 5000, 1000, 100, 1);   // oblique: kept as it is
    k.row(4, kind::Tantyu, 500, 500, 500, 500, 2);
    k.at(Field::ZumenData, 7, 4) = Cell::integer(5);
    const Project q = k.read();
    const CellTable& z = q.ZumenData;
    EXPECT_EQ(z.num(2, 1), 2000);
    EXPECT_EQ(z.num(4, 1), 5000);
    EXPECT_EQ(z.num(1, 2), 1000);
    EXPECT_EQ(z.num(3, 2), 3000);
    EXPECT_EQ(z.num(1, 3), 3000);
    EXPECT_EQ(z.num(4, 3), 100);
    EXPECT_EQ(z(7, 4), Cell::integer(26));
}

TEST(DataFileYomikomi, BraceReductionOfTheSpecificationTable) {
    struct Case {
        double f7;
        double f6, f11;
    };
    // f3 1, f4 5.3, f5 0.5, f8 100, f9 1300, f10 200; "土塗壁50≦t<70 筋かい": U 2.8, K 560.
    const Case cases[] = {
        {0.5, 1 + 2.8 + 1.25 + 0.5, vb::Fix(100 + 560 + 370 + 200 + 0.01)},
        {1.0, 7, 1234},  // no reduction: the stored totals stay
    };
    for (const Case& c : cases) {
        Kiso k;
        k.at(Field::KabeSiyoData, 1, 2) = Cell::str("土塗壁50≦t<70 筋かい 45*90");
        const double v[] = {0, 0, 0, 1, 5.3, 0.5, 7, c.f7, 100, 1300, 200, 1234};
        for (int f = 3; f <= 11; ++f) k.at(Field::KabeSiyoData, f, 2) = Cell::dbl(v[f]);
        const Project q = k.read();
        EXPECT_DOUBLE_EQ(q.KabeSiyoData.num(6, 2), c.f6) << c.f7;
        EXPECT_EQ(q.KabeSiyoData.num(11, 2), c.f11) << c.f7;
    }
}

// Empty era entries read as 平成 in a file of an older version or of another program of the
// family; this version's own files keep them empty.
TEST(DataFileYomikomi, ReportSheetEraEntriesAndDeteriorationFactor) {
    const struct {
        const char* producer;
        const char* version;
        bool heisei;
    } cases[] = {
        {"KenmoraⅢ", "Ver 1.41", true},
        {"Kenmora5", "Ver 1.50", true},
        {"KenmoraⅢ", "Ver 1.42", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.producer) + " " + c.version);
        Kiso k;
        k.at(Field::ProducerText) = Cell::str(c.producer);
        k.at(Field::VersionText) = Cell::str(c.version);
        k.at(Field::HokokusyoData, 72) = Cell();
        k.at(Field::HokokusyoData, 73) = Cell::str("");
        k.at(Field::HokokusyoData, 74) = Cell::str("令和");
        k.at(Field::Label5, 5) = Cell::str("0.65");
        k.at(Field::Label5, 61) = Cell::str("7");
        const Project q = k.read();
        EXPECT_EQ(q.HokokusyoData[72], c.heisei ? Cell::str("平成") : Cell());
        EXPECT_EQ(q.HokokusyoData[73], Cell::str(c.heisei ? "平成" : ""));
        EXPECT_EQ(q.HokokusyoData[74], Cell::str("令和"));
        EXPECT_EQ(q.HokokusyoData[78], c.heisei ? Cell::str("平成") : Cell());
        EXPECT_EQ(q.Label5.text(5), "0.70");
    }
}

TEST(DataFileYomikomi, LoadPanelSumsAreNumbersOfTheTypedLoads) {
    Kiso k;
    auto put = [&](int i, Cell v) { k.at(Field::YukaKajuData, i) = std::move(v); };
    put(3, Cell::str("2.85"));
    put(4, Cell::str("2.7"));
    put(6, Cell::str("0.955"));
    put(7, Cell::str("0.125"));
    put(8, Cell::str("0.3"));
    put(19, Cell::dbl(0.2345));
    put(20, Cell::str(""));
    put(22, Cell::str("0.605"));
    put(27, Cell::dbl(1.0625));
    const Project q = k.read();
    struct Case {
        int slot;
        double value;
    };
    const Case cases[] = {{52, 0.955}, {53, 0.125 + 0.3}, {60, 0.2345}, {61, 0.605}, {66, 1.0625}, {54, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(q.YukaKajuData[std::size_t(c.slot)], Cell::dbl(c.value))
            << c.slot << ": " << q.YukaKajuData[std::size_t(c.slot)].text();
    EXPECT_EQ(q.TatemonoTakasa, 2.85 + 2.7);
}

TEST(DataFileYomikomi, ReductionByTheStoreysAtTheWallNeedsTwoStoreys) {
    for (int kaisu : {0, 1}) {
        Kiso k;
        k.at(Field::KaisuNO) = Cell::integer(int16_t(kaisu));
        k.at(Field::KabeItiKaisuChk) = Cell::boolean(true);
        const Project q = k.read();
        EXPECT_EQ(q.KabeItiKaisuChk, kaisu == 1);
        EXPECT_EQ(q.survey.Option8[30], kaisu == 0);
    }
}

TEST(DataFileYomikomi, WeightClassAndStructureClassTakeWhatTheirOptionsDerive) {
    Kiso k;
    k.at(Field::TatemonoSiyoNO) = Cell::integer(2);
    k.at(Field::KozotaiKeisu) = Cell::dbl(1.5);
    k.at(Field::SindanHohoNO) = Cell::integer(2);
    k.at(Field::KajuTatemonoSyurui) = Cell::integer(1);
    k.at(Field::HituyoTairyokuHohoNO) = Cell::integer(1);
    k.at(Field::YukaKajuData, 6) = Cell::str("1.20");
    const Project q = k.read();
    // The unit weights of the centre of gravity follow the weight class.
    EXPECT_EQ(q.JuryoKeisu1, 3.23);
    EXPECT_EQ(q.JuryoKeisu2, 2.85);
    EXPECT_EQ(q.Label3.text(76), "非常重建物");
    EXPECT_EQ(q.Label3.text(77), "重い建物");
    EXPECT_EQ(q.Label8.text(29), "構造体係数=1.5");
    EXPECT_EQ(q.Label3.text(284), "1.5");
    EXPECT_TRUE(q.survey.Option19[14]);
    // Two storeys, precise method: the joint classes of storey 2 are open.
    EXPECT_TRUE(q.survey.enabled.Option8[15]);
    EXPECT_FALSE(q.survey.enabled.Option8[19]);
}

TEST(DataFileYomikomi, GeneralMethodStoreyWithoutRequiredStrengthHasNoScore) {
    Kiso k;
    k.at(Field::Label7, 41) = Cell::str("1.62");  // storey 3, X
    k.at(Field::Label7, 7) = Cell::str("1.62");   // storey 1, X
    const Project q = k.read();
    EXPECT_EQ(q.Label7.text(41), "");
    EXPECT_EQ(q.Label7[42].back, LabelColor::of(LabelColor::Role::ButtonFace));
    EXPECT_EQ(q.Label7.text(7), "1.62");
    EXPECT_EQ(q.Label7[8].fore, LabelColor::fromRgb(128, 255, 255));
}

// ---- checks and questions after the copy ----

TEST(DataFileYomikomi, L1QuestionOnlyForTwoStoreysWithJointCalculation) {
    const std::string line10 = "入力値　Ｌ１＝１．０　　　環境設定　Ｌ１＝１．２";
    for (int kaisu : {1, 0}) {
        Kiso k;
        k.at(Field::KaisuNO) = Cell::integer(int16_t(kaisu));
        k.at(Field::SetugoKeisanUMU) = Cell::integer(1);
        k.at(Field::L1HasiraSitei) = Cell::boolean(true);
        SetteiData settei;
        settei.L1HasiraCHK = false;
        Project start = shinki();
        start.L1HasiraSitei = false;  // the reset took 1.2 from the settings
        ScriptedMessages msg{MsgAnswer::No};
        ASSERT_TRUE(DataFileYomikomiBytes(start, encode(k.r), "k.kzm", settei, msg));
        EXPECT_TRUE(start.L1HasiraSitei);  // No keeps the file's 1.0; one storey asks nothing
        EXPECT_EQ(shown(msg, line10), kaisu == 1);
        if (kaisu == 1) {
            const MessageRequest& m = msg.shown()[0];
            EXPECT_EQ(m.title, "Ｎ値計算押さえ効果の確認");
            EXPECT_EQ(m.buttons, MsgButtons::YesNo);
            EXPECT_EQ(m.defaultButton, MsgAnswer::No);
        }
    }
}

TEST(DataFileYomikomi, VersionMessage) {
    struct Case {
        const char* version;
        const char* text;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"Ver 1.30",
         "読込みＤＡＴＡは、Ver 1.30 で作成されました。\r\n\r\n計算方法等の改善が計られている場合がありますので、"
         "\r\n\r\n読込終了後、必ず「評点再計算」を行って下さい。",
         MsgIcon::Warning},
        {"Ver 1.42", "読込みＤＡＴＡは、Ver 1.42 で作成されました。", MsgIcon::Information},
    };
    for (const Case& c : cases) {
        Kiso k;
        // The precise method keeps a class per storey (the general method has one for the building).
        k.at(Field::SindanHohoNO) = Cell::integer(2);
        k.at(Field::VersionText) = Cell::str(c.version);
        ScriptedMessages msg;
        k.read(msg);
        ASSERT_EQ(msg.count(), 1u) << c.version;
        EXPECT_EQ(msg.last().text, c.text);
        EXPECT_EQ(msg.last().icon, c.icon);
    }
}

// A NUL in a text of the file never cuts what the user reads: the version notice of every producer
// (it stopped at 「読込みＤＡＴＡは、Ver」), the client's name in the caption, and any message or
// title: each NUL is shown as U+FFFD, the rest of the text kept.
TEST(DataFileYomikomi, ANulInAFilesTextNeverCutsAMessage) {
    using namespace std::string_literals;
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* producer;
        std::string version;
        std::string text;
    };
    const Case cases[] = {
        {"KenmoraⅢ", "Ver 1.30\0x"s,
         "読込みＤＡＴＡは、Ver 1.30" + fffd + "x で作成されました。\r\n\r\n計算方法等の改善が計られている場合が"
         "ありますので、\r\n\r\n読込終了後、必ず「評点再計算」を行って下さい。"},
        {"KenmoraⅢ", "Ver 1.42\0"s, "読込みＤＡＴＡは、Ver 1.42" + fffd + " で作成されました。"},
        {"Kenmora5", "\0Ver 5"s,
         "読込みＤＡＴＡは、「Kenmora5 " + fffd + "Ver 5」 で作成されました。\r\n\r\n読込終了後、必ず「評点再計算」を行って下さい。"},
    };
    for (const Case& c : cases) {
        Kiso k;
        k.at(Field::SindanHohoNO) = Cell::integer(2);
        k.at(Field::ProducerText) = Cell::str(c.producer);
        k.at(Field::VersionText) = Cell::str(c.version);
        k.at(Field::HokokusyoData, 3) = Cell::str("山田\0太郎"s);
        ScriptedMessages msg;
        Project q = k.read(msg);
        ASSERT_EQ(msg.count(), 1u) << c.producer;
        EXPECT_EQ(msg.last().text, c.text) << c.producer;
        SetteiData settei;
        settei.FormNameChk = false;
        EXPECT_EQ(FormCaptionSakusei(settei, q), "KenmoraⅢ　　　山田" + fffd + "太郎　様") << c.producer;
    }
    // Any message and its title, whatever shows it.
    ScriptedMessages msg;
    msg.warn("「a\0b」を削除しますか？"s, "c\0"s);
    EXPECT_EQ(msg.last().text, "「a" + fffd + "b」を削除しますか？");
    EXPECT_EQ(msg.last().title, "c" + fffd);
}

TEST(DataFileYomikomi, NearlyAxisParallelWall) {
    for (double dx : {50.0, 100.0}) {
        Kiso k;
        k.at(Field::ZumenDataSu) = Cell::integer(2);
        k.row(1, kind::TairyokuKabe, 0, 0, dx, 3000, 1);
        k.row(2, kind::TairyokuKabe, 0, 0, dx, 6000, 1);
        ScriptedMessages msg;
        k.read(msg);
        int n = 0;
        for (const MessageRequest& m : msg.shown()) n += m.title == "斜め壁有無";
        EXPECT_EQ(n, dx < 100 ? 1 : 0) << dx;  // one message however many walls
    }
}

TEST(DataFileYomikomi, DataAboveTheStoreyCountIsCleared) {
    Kiso k;
    k.at(Field::KaisuNO) = Cell::integer(0);
    k.at(Field::ZumenDataSu) = Cell::integer(3);
    k.row(1, kind::Hari, 0, 0, 1000, 0, 1);
    k.row(2, kind::Hari, 0, 0, 1000, 0, 2);
    k.row(3, kind::ToshiHasira, 0, 0, 0, 0, 1);
    ScriptedMessages msg;
    const Project q = k.read(msg);
    EXPECT_TRUE(shown(msg, "選択されている階数より、上部にＤＡＴＡが存在します。\r\n\r\n階上のＤＡＴＡを削除します。"));
    EXPECT_EQ(q.ZumenData.toInt(0, 1), kind::Hari);
    for (int r : {2, 3})
        for (int c = 0; c < kZumenFields; ++c) EXPECT_EQ(q.ZumenData(c, r), Cell::zero()) << r;
    EXPECT_EQ(q.ZumenDataSu, 3);  // packed by the next normalisation
}

TEST(DataFileYomikomi, PreciseMethodDeteriorationRule) {
    for (bool file : {false, true}) {
        Kiso k;
        k.at(Field::SindanHohoNO) = Cell::integer(2);
        k.at(Field::RekkaTeigenHoho) = Cell::boolean(file);
        k.at(Field::Check3, 5) = Cell::integer(1);
        ScriptedMessages msg;
        const Project q = k.read(msg);
        EXPECT_EQ(q.survey.Check3[5], 0);
        EXPECT_FALSE(q.survey.enabled.Check3[5]);
        EXPECT_EQ(shown(msg, "劣化低減係数の採用方法が、"), file) << file;  // the setting is False
        EXPECT_EQ(q.RekkaTeigenHoho, file);  // Yes keeps the file's rule
    }
}

TEST(DataFileYomikomi, FourDivisionRequiredStrengthQuestion) {
    Kiso k;
    k.at(Field::HituyoTairyokuHohoNO) = Cell::integer(3);
    k.at(Field::Option19, 8) = Cell::boolean(false);
    k.at(Field::Option19, 9) = Cell::boolean(true);
    k.at(Field::Hitai1Chk) = Cell::boolean(false);
    k.at(Field::Jusoku31Hoho) = Cell::boolean(false);
    ScriptedMessages msg{MsgAnswer::Ok, MsgAnswer::Yes};  // the version, then the question
    const Project q = k.read(msg);
    EXPECT_FALSE(q.Jusoku31Hoho);
    EXPECT_TRUE(shown(msg, "「精算法による必要耐力」\r\nとなっていますが"));
    EXPECT_TRUE(shown(msg, "「精算法による必要耐力」\r\nで、計算します。"));
}

TEST(DataFileYomikomi, WallMultiplierConversionFollowsTheSettingsUnlessKept) {
    struct Case {
        int umu;
        MsgAnswer answer;
        bool kept;
    };
    const Case cases[] = {{1, MsgAnswer::Yes, true}, {1, MsgAnswer::No, false}, {0, MsgAnswer::Yes, false}};
    for (const Case& c : cases) {
        Kiso k;
        k.at(Field::SetugoKeisanUMU) = Cell::integer(int16_t(c.umu));
        k.at(Field::BairituHenkanHoho) = Cell::boolean(true);
        k.at(Field::Kokuji1100Chk) = Cell::integer(1);
        ScriptedMessages msg{MsgAnswer::Ok, c.answer};  // the version, then the question
        const Project q = k.read(msg);
        EXPECT_EQ(q.BairituHenkanHoho, c.kept) << c.umu;
        EXPECT_EQ(q.Kokuji1100Chk, c.kept ? 1 : 0) << c.umu;
        EXPECT_EQ(shown(msg, "壁倍率変換方法が、違っています。"), c.umu == 1);
    }
}

TEST(DataFileYomikomi, OtherMessagesOfTheChecks) {
    Kiso k;
    k.at(Field::KabeSiyoData, 1, 4) = Cell::str("壁仕様不明");
    k.at(Field::KabeSiyoData, 0, 4) = Cell::str("構造用合板");
    k.at(Field::SetugoKeisanUMU) = Cell::integer(1);
    k.at(Field::Menu_torisin_nini) = Cell::boolean(true);
    k.at(Field::TorisinSu) = Cell::integer(1);
    k.at(Field::TorisinData, 18, 1) = Cell::str(" ");
    k.at(Field::Label8, 28) = Cell::str("");
    k.at(Field::HimokuzoWarimasi) = Cell::dbl(1.2);
    ScriptedMessages msg;
    const Project q = k.read(msg);
    EXPECT_TRUE(shown(msg, "壁仕様の変更が必要です。"));
    EXPECT_TRUE(shown(msg, "任意軸名が登録されていませんので、"));
    EXPECT_FALSE(q.display.m_hyoji_torisin_nini);
    EXPECT_TRUE(q.display.m_hyoji_torisin_kan);
    EXPECT_EQ(q.Label8.text(28), "1.0");
    EXPECT_EQ(q.HimokuzoWarimasi, 1);
    EXPECT_EQ(q.survey.Check3[1], 0);
}

TEST(DataFileYomikomi, IndependentColumnCheckRunsOnTheReadProject) {
    Kiso k;
    k.at(Field::KohoNO) = Cell::integer(2);
    int calls = 0;
    YomikomiOptions opt;
    opt.TantyuSetuzokuChk = [&](const Project& q, const SetteiData&, Messages&) {
        ++calls;
        EXPECT_EQ(q.KohoNO, 2);
    };
    Project q = shinki();
    DefaultAnswers quiet;
    ASSERT_TRUE(DataFileYomikomiBytes(q, encode(k.r), "k.kzm", SetteiData{}, quiet, opt));
    EXPECT_EQ(calls, 1);
}

}  // namespace
// The foundation option read sets the project's foundation class, which the walls without a class
// of their own take, and its caption, as its click sets them: the building outline page prints
// the numeral. The class is the project's after the read, whatever option the reset had chosen.
TEST(DataFileYomikomi, FoundationClassAndCaptionFollowTheOption) {
    const struct {
        int option;
        int kiso;
        const char* caption;
    } cases[] = {{9, 1, "基礎 Ⅰ"},  {10, 2, "基礎 Ⅱ"}, {11, 2, "基礎 Ⅱ"}, {12, 3, "基礎 Ⅲ"},
                 {13, 2, "基礎 Ⅱ"}, {14, 3, "基礎 Ⅲ"}, {15, 3, "基礎 Ⅲ"}};
    for (const auto& c : cases) {
        Kiso k;
        for (int i = 9; i <= 15; ++i) k.at(Field::Option12, i) = Cell::boolean(i == c.option);
        const Project q = k.read();
        EXPECT_EQ(q.KisoSiyoNO, c.kiso) << c.option;
        EXPECT_EQ(q.KisoSiyoHanei, c.kiso) << c.option;
        EXPECT_EQ(q.Label6.text(35), c.caption) << c.option;
        EXPECT_TRUE(q.survey.Option12[c.option]) << c.option;
        // A predecessor's file maps the same slots.
        Project z = shinki();
        DefaultAnswers quiet;
        YomikomiOptions opt;
        opt.zendai = true;
        ASSERT_TRUE(DataFileYomikomiBytes(z, encode(k.r), "k.kzw", SetteiData{}, quiet, opt));
        EXPECT_EQ(z.KisoSiyoNO, c.kiso) << c.option << " predecessor";
        EXPECT_EQ(z.Label6.text(35), c.caption) << c.option << " predecessor";
    }
}

}  // namespace kenmora
