/*
 * Exercises the wallstat export from building its records to writing them, together with the check
 * that decides whether an export may start. Each test builds its own project with the shared
 * helper, so changes to one project do not reach another test. The builder turns project and
 * settings into header, body and grid records. The writer takes only those finished records, a
 * path and a message sink. The ordinary data file's records serve as the reference for header and
 * body.
 */
#include "exchange/wallstat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "base/messages.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model_row_fixture.h"
#include "settings/settei.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Project> project() {
    auto p = std::make_unique<Project>();
    testing::addRow(*p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
    p->BairituHenkanHoho = true;
    p->Utiwake4bunkatuChk = true;
    p->TanbuYukaMensekiHosei[1][2] = 3;
    p->HyojiHaniWaku[4][4] = 7;
    p->NchiGrid1(0, 2) = "1820";
    p->NchiGrid1(0, 3) = "999999";
    p->NchiGrid1(2, 0) = "-455.5";
    p->NchiGrid1(1, 2) = "X1";
    p->NchiGrid1(2, 2) = "0.31";
    p->KanamonoGrid2(52, 52) = "ほ";
    return p;
}

TEST(Wallstat, RecordsDifferFromTheDataFileOnlyWhereTheyShould) {
    auto p = project();
    // The chosen button and the method number disagree on purpose, so header slot 110 shows which
    // of the two each builder used: 0 for the export, non-zero for the data file.
    p->survey.Option8[2] = true;
    p->SindanHohoNO = 0;  // held as it is, where the data file takes the method button
    SetteiData s;
    s.FileHozonChk = false;
    const WallstatRecords w = WallstatDataSakusei(*p, s);
    // Checked before the second builder runs, so a changed number could only come from the
    // export's own build.
    EXPECT_EQ(p->SindanHohoNO, 0);
    const HozonRecords h = HozonDataSakusei(*p, s);

    // Slots allowed to differ. The loops add a 4 by 4 and a 5 by 5 block, both with a stride of
    // 10: i = 2, j = 1 gives 35561. A slot outside these sets must match the data file.
    std::set<int> header = {0, 110, 250, 251, 252, 253}, body = {35539};
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) body.insert(35540 + 10 * i + j);
    for (int r = 0; r <= 4; ++r)
        for (int f = 0; f <= 4; ++f) body.insert(35820 + 10 * r + f);
    for (int i = 0; i < kzm::kRecordSlots; ++i) {
        if (!header.count(i)) { EXPECT_EQ(w.header[std::size_t(i)], h.header[std::size_t(i)]) << "header " << i; }
        if (!body.count(i)) { EXPECT_EQ(w.body[std::size_t(i)], h.body[std::size_t(i)]) << "body " << i; }
    }
    EXPECT_EQ(w.header[0], Cell::str("KenmoraⅢ倒壊解析"));
    EXPECT_EQ(w.header[110].num(), 0);
    EXPECT_NE(h.header[110].num(), 0);
    for (int i : {250, 251, 252, 253}) EXPECT_TRUE(w.header[std::size_t(i)].isEmpty()) << i;
    for (int i : body) EXPECT_TRUE(w.body[std::size_t(i)].isEmpty()) << i;
    // Shows that the data file does fill these slots, so the empty ones above are a real
    // difference and not two blanks.
    EXPECT_FALSE(h.body[35539].isEmpty());
    EXPECT_FALSE(h.body[35540 + 10 * 2 + 1].isEmpty());
}

TEST(Wallstat, GridRecordSlotsAndTypes) {
    auto p = project();
    const WallstatRecords w = WallstatDataSakusei(*p, SetteiData{});
    struct Case {
        int slot;
        Cell v;
    };
    // A cell [a, b] lies at its grid's base + 60 * b + a, with bases 0, 3200 and 9600 here. For
    // [52, 52] of the last grid that is 9600 + 3120 + 52 = 12772.
    const Case cases[] = {
        {0, Cell::str("")},                         // NchiGrid1 [0, 0]
        {60 * 2 + 0, Cell::dbl(1820)},              // [0, 2]: an X coordinate
        {60 * 3 + 0, Cell::longInt(999999)},        // [0, 3]: the filler
        {60 * 0 + 2, Cell::dbl(-455.5)},            // [2, 0]: a Y coordinate
        {60 * 2 + 1, Cell::str("X1")},              // [1, 2]: a name
        {60 * 2 + 2, Cell::str("0.31")},            // [2, 2]: an N-value as the grid holds it
        {60 * 4 + 0, Cell::str("")},                // [0, 4]: a header cell never set
        {3200 + 60 * 2, Cell::str("")},             // NchiGrid2, empty
        {9600 + 60 * 52 + 52, Cell::str("ほ")},     // KanamonoGrid2 [52, 52]
    };
    for (const Case& c : cases) EXPECT_EQ(w.grid[std::size_t(c.slot)], c.v) << c.slot;
    // Indexes end at 52 while the stride is 60, so 53 to 59 are gaps. Gaps hold an empty value,
    // unlike an unset grid cell, which holds an empty string.
    for (int slot : {53, 59, 60 * 52 + 53, 3180, 3199, 12773, 12800, 36000})
        EXPECT_TRUE(w.grid[std::size_t(slot)].isEmpty()) << slot;
}

TEST(Wallstat, WriteLeavesTheProjectAlone) {
    auto p = project();
    p->DataFileMei = "house.kzm";
    p->HenkoAri = true;
    const WallstatRecords w = WallstatDataSakusei(*p, SetteiData{});
    const fs::path dir = fs::temp_directory_path() / "kenmora_wallstat_write";
    // Clears what an earlier run may have left, since a failed ASSERT returns before the cleanup
    // at the end.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ScriptedMessages msg;
    ASSERT_TRUE(WallstatDataHozon(w, (dir / "out.kzmw").string(), msg));
    EXPECT_EQ(msg.last().text, "出力が完了しました。");
    EXPECT_EQ(msg.last().title, "情報");
    EXPECT_EQ(p->DataFileMei, "house.kzm");
    EXPECT_TRUE(p->HenkoAri);
    const auto bytes = kzm::readFileBytes(dir / "out.kzmw");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, WallstatBytes(w));
    std::size_t used = 0;
    const auto recs = kzm::decodeRecords(*bytes, 3, &used);
    EXPECT_EQ(used, bytes->size());  // three records and nothing after them
    EXPECT_EQ(recs[2][12772], Cell::str("ほ"));

    // Ten separators pass, eleven are refused without a file.
    msg.clear();
    // The leading slash counts too, making eleven. These folders need not exist: a missing folder
    // alone gives no message, as the next case shows, so the text proves the depth was judged.
    EXPECT_FALSE(WallstatDataHozon(w, "/a/b/c/d/e/f/g/h/i/j/k.kzmw", msg));
    EXPECT_EQ(msg.last().text, "フォルダの階層が深すぎて、保存できません。");
    msg.clear();
    EXPECT_FALSE(WallstatDataHozon(w, (dir / "none" / "x.kzmw").string(), msg));
    EXPECT_EQ(msg.count(), 0u);  // the dialog says it
    fs::remove_all(dir);
}

TEST(Wallstat, Refusals) {
    auto p = project();
    ScriptedMessages msg;
    EXPECT_FALSE(WallstatKakunin(*p, msg));
    EXPECT_EQ(msg.last().text, "「接合金物結果一覧」の計算がされていませんので、\r\nここから出力できません。");
    // Results alone are not enough: the export is also refused while the joint specification
    // display is on, and passes once that is off.
    p->KanamonoKekkaAri = true;
    p->SetugoSiyoHyojiChu = true;
    EXPECT_FALSE(WallstatKakunin(*p, msg));
    p->SetugoSiyoHyojiChu = false;
    EXPECT_TRUE(WallstatKakunin(*p, msg));
    // A text the file cannot hold stops the build even when the setting would skip it.
    p->ZumenData(col::ZumenMei, 1) = Cell::str(std::string(70000, 'a'));
    SetteiData s;
    s.FileHozonChk = false;
    // The exception comes from building the records, so such a text stops the export before the
    // writer is called.
    EXPECT_THROW(WallstatDataSakusei(*p, s), kzm::EncodeError);
}

}  // namespace
}  // namespace kenmora
