// The data files the program ships in resources/, read through the program's own readers: every
// element-list line gives, through its name, the multiplier, brace code, crossed flag and end-joint
// options it is meant to give; the load presets and the room names arrive where the panels use them.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/resources.h"
#include "base/vb.h"
#include "board/situmei.h"
#include "calc/kabe_siyo.h"
#include "calc/kaju_preset.h"
#include "calc/survey_env.h"
#include "model/project.h"
#include "settings/settei.h"
#include "survey/hanei.h"
#include "survey/yoso_list.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;
using namespace siyo;

// The shipped folder with an empty per-user folder in front of it, as a new user has it.
struct Shipped {
    fs::path user = fs::temp_directory_path() /
                    ("kenmora-shipped-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ProgramFolders folders{user, resourceFolder()};
    Shipped() {
        fs::remove_all(user);
        fs::create_directories(user);
    }
    ~Shipped() { fs::remove_all(user); }
};

// What pressing a frame element offers of the end-joint options in the precise method.
enum class Tanbu {
    NoOptions,        // no options: not a wooden brace
    Kugiuti,     // offered, "釘打ち（2-N75程度）以下" ticked
    TeigenNasi,  // offered, "低減なし" ticked (a nailed brace, whose value already holds its end)
};

struct Line {
    const char* entry;  // the line as shipped
    double bairitu;     // wall multiplier with the gypsum and 1100-board switches on
    int code;           // brace code of the N-value work
    int syurui;         // brace kind: 0 none, 1 single, 2 crossed
    Tanbu tanbu;
    bool switchesOnly = false;  // the multiplier counts only with the board switches on
};

const Line kFaces[] = {
    {"構造用合板 (耐力壁仕様);5.2", 2.5, 0, 0, Tanbu::NoOptions},
    {"木ずり下地モルタル塗り;2.2", 0.5, 0, 0, Tanbu::NoOptions},
    {"窯業系サイディング;1.7", 0, 0, 0, Tanbu::NoOptions},
    {"木ずり;0.8", 0.5, 0, 0, Tanbu::NoOptions},
    {"石膏ﾎﾞｰﾄﾞ;1.1", 1, 0, 0, Tanbu::NoOptions, true},
    {"ラスボード (7mm以上);1.0", 0, 0, 0, Tanbu::NoOptions},
    {"ラスボード下地漆喰塗り;1.3", 0, 0, 0, Tanbu::NoOptions},
    {"ラスボード下地モルタル塗り;1.8", 0, 0, 0, Tanbu::NoOptions},
    {"合板 (3mm以上);0.9", 0, 0, 0, Tanbu::NoOptions},
};

const Line kFrameGeneral[] = {
    {"壁仕様不明;2.0", 1, 0, 0, Tanbu::NoOptions},
    {"土塗壁40≦t<50;2.4", 0.5, 0, 0, Tanbu::NoOptions},
    {"土塗壁50≦t<70;2.8", 0.5, 0, 0, Tanbu::NoOptions},
    {"土塗壁70≦t<90 (7cm以上);3.5", 1.5, 0, 0, Tanbu::NoOptions},
    {"土塗壁90≦t (9cm以上);3.9", 1.5, 0, 0, Tanbu::NoOptions},
    {"筋かい 鉄筋9φ 片;1.6", 1, 0, 1, Tanbu::NoOptions},
    {"筋かい 鉄筋9φ タスキ;3.2", 2, 0, 2, Tanbu::NoOptions},
    {"筋かい 15*90 片;1.6", 1, 0, 1, Tanbu::Kugiuti},
    {"筋かい 15*90 タスキ;3.2", 2, 0, 2, Tanbu::Kugiuti},
    {"筋かい 30*90 片 (金物);2.4", 1.5, 1, 1, Tanbu::Kugiuti},
    {"筋かい 30*90 片 (釘);1.9", 1.5, 1, 1, Tanbu::TeigenNasi},
    {"筋かい 30*90 タスキ (金物);4.8", 3, 3, 2, Tanbu::Kugiuti},
    {"筋かい 30*90 タスキ (釘);3.8", 3, 3, 2, Tanbu::TeigenNasi},
    {"筋かい 45*90 片 (金物);3.2", 2, 4, 1, Tanbu::Kugiuti},
    {"筋かい 45*90 片 (釘);2.6", 2, 4, 1, Tanbu::TeigenNasi},
    {"筋かい 45*90 タスキ (金物);6.4", 4, 6, 2, Tanbu::Kugiuti},
    {"筋かい 45*90 タスキ (釘);5.2", 4, 6, 2, Tanbu::TeigenNasi},
    {"筋かい 90*90 片 (ボルト);4.8", 3, 7, 1, Tanbu::Kugiuti},
    {"筋かい 90*90 片 (釘);2.9", 3, 7, 1, Tanbu::TeigenNasi},
    {"筋かい 90*90 タスキ (ボルト);9.6", 5, 9, 2, Tanbu::Kugiuti},
    {"筋かい 90*90 タスキ (釘);5.8", 5, 9, 2, Tanbu::TeigenNasi},
};

// The precise method reads the thickness from "7cm以上" / "9cm以上".
const Line kFramePrecise[] = {
    {"土塗壁40≦t<50;2.4;480", 0.5, 0, 0, Tanbu::NoOptions},
    {"土塗壁50≦t<70;2.8;560", 0.5, 0, 0, Tanbu::NoOptions},
    {"土塗壁70≦t<90 (7cm以上);3.5;680", 1.5, 0, 0, Tanbu::NoOptions},
    {"土塗壁90≦t (9cm以上);3.9;750", 1.5, 0, 0, Tanbu::NoOptions},
};

enum Box { Outer = 0, Frame = 1, Inner = 2 };

struct ListFile {
    const char* name;
    int method;  // 1 general, 2 precise
    int koho;    // construction the file serves
    std::vector<Box> boxes;
    std::vector<Line> lines;
};

std::vector<ListFile> shippedLists() {
    auto v = [](const auto& a) { return std::vector<Line>(std::begin(a), std::end(a)); };
    return {
        {"新外壁要素在来２.txt", 1, 1, {Outer}, v(kFaces)},
        {"新軸組要素在来２.txt", 1, 1, {Frame}, v(kFrameGeneral)},
        {"新内壁要素在来２.txt", 1, 1, {Inner}, v(kFaces)},
        {"新外壁要素在来１.txt", 2, 1, {Outer}, {}},
        {"新軸組要素在来１.txt", 2, 1, {Frame}, v(kFramePrecise)},
        {"新内壁要素在来１.txt", 2, 1, {Inner}, {}},
        {"新内外壁要素枠組２.txt", 1, 3, {Outer, Inner}, {}},
        {"新内外壁要素枠組１.txt", 2, 3, {Outer, Inner}, {}},
        {"新軸組要素枠組１.txt", 2, 3, {Frame}, {}},
    };
}

struct Row {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    SurveyEnv env{p, settei, msg, {}};
    explicit Row(int method, int16_t switches = 1) {
        p.SindanHohoNO = int16_t(method);
        p.SekkoBoardChk = switches;
        p.Kokuji1100Chk = switches;
    }
    // The end-joint option ticked after choosing the frame element, as the element panel has it.
    std::optional<int> tanbuOption() const {
        for (int k = 0; k <= 3; ++k)
            if (p.survey.Option7[k]) return k;
        return std::nullopt;
    }
    double num(int field) const { return siyoNum(p.KabeSiyoData, field, 0); }
};

// The nine files are the ones the element boxes ask for, and every line of each, read by the
// list reader and stored by the element panel's 設定 as the user picks it, gives what its name
// promises. A name spelt otherwise than the program's rules (土塗り壁, full-width ボード or ＊)
// gives another multiplier, brace code or option, or is a line the table does not know.
TEST(ShippedElementLists, EveryLineGivesWhatItsNamePromises) {
    Shipped s;
    for (const ListFile& f : shippedLists()) {
        SCOPED_TRACE(f.name);
        for (Box b : f.boxes) EXPECT_EQ(yosoListFileMei(b, f.method, f.koho), f.name);
        ScriptedMessages msg;
        const YosoListYomi r = yosoListYomikomi(s.folders, f.name, msg);
        ASSERT_EQ(r.kekka, YosoListYomi::Kekka::Ok);
        EXPECT_EQ(msg.count(), 0u);
        std::vector<std::string> expected;
        for (const Line& l : f.lines) expected.push_back(l.entry);
        EXPECT_EQ(r.entries, expected) << "the file's lines, in order";

        const bool frame = f.boxes.front() == Frame;
        for (const Line& l : f.lines) {
            SCOPED_TRACE(l.entry);
            // Split as the element panel splits it: a trimmed name, a strength and, in the
            // precise lists only, a stiffness above 0.
            const auto e = yosoEntryBunkatu(l.entry);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->name, vb::Trim(e->name));
            EXPECT_GT(e->tairyoku, 0);
            EXPECT_EQ(e->gosei.has_value(), f.method == 2);
            if (e->gosei) {
                EXPECT_GT(vb::Val(*e->gosei), 0);
            }

            if (frame) {
                // The precise method offers the end-joint options by the name; the general method
                // offers none.
                Row precise(2);
                Combo1JikugumiClick(precise.env, l.entry);
                const std::optional<int> opt = precise.tanbuOption();
                EXPECT_EQ(precise.p.survey.enabled.Option7[0], l.tanbu != Tanbu::NoOptions);
                EXPECT_EQ(opt, l.tanbu == Tanbu::Kugiuti      ? std::optional<int>(2)
                               : l.tanbu == Tanbu::TeigenNasi ? std::optional<int>(3)
                                                              : std::nullopt);
                EXPECT_EQ(jikugumiBunrui(e->name).syu, l.syurui ? JikugumiSyu::Sujikai : JikugumiSyu::Nasi);
                Row general(1);
                Combo1JikugumiClick(general.env, l.entry);
                EXPECT_FALSE(general.p.survey.enabled.Option7[0]);
            }

            // The row composed from this element alone, in the method of its list.
            for (int16_t switches : {1, 0}) {
                for (Box b : f.boxes) {
                    Row row(f.method, switches);
                    Combo1JikugumiClick(row.env, frame ? l.entry : "");
                    const std::string entry = l.entry;
                    KabeSiyoSettei(row.env, 0, b == Outer ? entry : "", b == Frame ? entry : "",
                                   b == Inner ? entry : "", row.tanbuOption());
                    const double bairitu = l.switchesOnly && !switches ? 0 : l.bairitu;
                    EXPECT_DOUBLE_EQ(row.num(SiyoKabeBairitu), bairitu) << "box " << b << ", switches " << switches;
                    EXPECT_EQ(row.p.KabeSiyoData.toInt(SiyoNchiSujikaiNO, 0), l.code);
                    // The element's own values are the row's total: one element, no reduction
                    // (a nailed brace is not reduced, a metal-fixed one not until chosen).
                    if (l.tanbu != Tanbu::Kugiuti || f.method == 1) {
                        EXPECT_DOUBLE_EQ(row.num(SiyoKijunTairyoku), e->tairyoku);
                    }
                    if (e->gosei) {
                        EXPECT_DOUBLE_EQ(row.num(SiyoKijunGosei), vb::Val(*e->gosei));
                    }
                    NyuryokuHanei(row.env);
                    EXPECT_EQ(row.p.KabeSiyoData.toInt(SiyoSujikaiSyurui, 0), l.syurui);
                }
            }
        }
    }
}

// The three building-type buttons' loads: items 1–7, 11–17 and 21–27 of the shipped presets file,
// read where the load panel reads it, without the missing-file message.
TEST(ShippedLoadPresets, TheThreePresetsReadAsShipped) {
    Shipped s;
    ScriptedMessages msg;
    const KajuPresetList list = KajuPresetYomikomi(s.folders.find(kKajuPresetFileMei).parent_path(), msg);
    EXPECT_EQ(msg.count(), 0u);
    using P = std::array<double, 7>;  // roof, outer wall, inner wall, floor, live load, balcony, attic
    EXPECT_EQ(list.preset(0), (P{0.95, 0.75, 0.20, 0.60, 0.60, 0, 0}));
    EXPECT_EQ(list.preset(1), (P{1.30, 1.20, 0.20, 0.60, 0.60, 0, 0}));
    EXPECT_EQ(list.preset(2), (P{2.40, 1.20, 0.45, 0.60, 0.60, 0, 0}));
    // The unused items between the presets are empty: no value slips into a neighbour's place.
    for (int i : {8, 9, 18, 19, 28}) EXPECT_EQ(list.item(i), 0) << i;
}

// The shipped room names fill the plan editor's list between its blank items and "Bal".
TEST(ShippedRoomNames, TheListOfThePlanEditor) {
    Shipped s;
    SitumeiJotai j;
    ScriptedMessages msg;
    SitumeiListYomikomi(j, s.folders, msg);
    EXPECT_EQ(msg.count(), 0u);
    const std::vector<std::string> names = {"居間", "食堂", "台所", "和室", "洋室", "寝室", "子供室",
                                            "書斎", "浴室", "洗面所", "便所", "玄関", "廊下", "階段",
                                            "ホール", "押入", "物入", "納戸", "縁側", "広縁", "床の間",
                                            "仏間", "客間", "予備室", "車庫"};
    std::vector<std::string> list = {""};
    list.insert(list.end(), names.begin(), names.end());
    list.insert(list.end(), {"Bal", ""});
    EXPECT_EQ(j.List5, list);
    // The attribute editor keeps at most 101 names: the shipped list leaves room to add.
    EXPECT_LT(names.size(), 101u);
}

}  // namespace
}  // namespace kenmora
