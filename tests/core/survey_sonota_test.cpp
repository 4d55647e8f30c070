/*
 * Checks the handlers behind the survey pages and the storage of the notes sample. The handler
 * tests build a Fixture, call functions through its env as clicks and typing would, then read the
 * outcome from p and msg. Check box clicks toggle, so an expectation depends on the earlier clicks
 * of the same test. The sample tests start with the bytes made by sampleEncode and go on to
 * SampleHozon and SampleKidoYomikomi, which carry Text1[3] to and from a file; they read back into
 * a second Fixture so that the text can only come from disk.
 */
#include "survey/sonota.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

#include "base/cp932.h"
#include "base/resources.h"
#include "model/kzm_codec.h"
#include "calc/survey_env.h"

namespace kenmora {
namespace {

// env is built from the other three members, so it has to stay declared after them.
struct Fixture {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    SurveyEnv env{p, settei, msg, {}};
};

TEST(TaTairyokuKeisu, Formula) {
    struct Case {
        double L, Lo;
        const char* text;
    };
    // The expected texts fit 0.05 + 0.2 × (L - Lo) / L: for 10 and 3.3 that is 0.05 + 0.134, shown
    // as 0.18. When Lo is longer than L, as in 10 and 15, the result stops at 0.05 instead of
    // falling below it.
    const Case cases[] = {{10, 4, "0.17"}, {10, 3.3, "0.18"}, {10, 0, "0.25"}, {10, 15, "0.05"}, {8, 8, "0.05"}};
    for (const Case& c : cases) EXPECT_EQ(taTairyokuKeisuText(c.L, c.Lo), c.text) << c.L << " " << c.Lo;
}

TEST(TaTairyokuKeisu, LabelsFollowTheBoxes) {
    Fixture f;
    // With box 1 still empty, Lo counts as 0, which gives the largest value, 0.25.
    Text4Change(f.env, 0, "10");
    EXPECT_EQ(f.p.Label10.text(1), "0.25");
    Text4Change(f.env, 1, "4");
    EXPECT_EQ(f.p.Label10.text(1), "0.17");
    EXPECT_TRUE(f.p.HenkoAri);
    Check8Click(f.env, 1);
    EXPECT_EQ(f.p.Label10.text(1), "0.10");
    Text4Change(f.env, 1, "3.3");
    EXPECT_EQ(f.p.Label10.text(1), "0.10");  // fixed while ticked
    // Unticking computes from the length typed while the label was fixed: 3.3, hence 0.18 and not
    // the earlier 0.17.
    Check8Click(f.env, 1);
    EXPECT_EQ(f.p.Label10.text(1), "0.18");
    // Without a wall length unticking empties the label; without a building length the labels
    // read "0.1" (X, storey 1) or "0.10".
    Text4Change(f.env, 1, "");
    // The box is unticked here, so the first click ticks it and only the second one exercises the
    // unticking.
    Check8Click(f.env, 1);
    Check8Click(f.env, 1);
    EXPECT_EQ(f.p.Label10.text(1), "");
    Text4Change(f.env, 0, "");
    EXPECT_EQ(f.p.Label10.text(1), "0.1");
    Text4Change(f.env, 10, "");
    EXPECT_EQ(f.p.Label10.text(11), "0.10");
    // Boxes 14 and 15 are another pair of lengths, shown in label 13: 0.05 + 0.2 × 6 / 12 = 0.15.
    Text4Change(f.env, 14, "12");
    Text4Change(f.env, 15, "6");
    EXPECT_EQ(f.p.Label10.text(13), "0.15");
}

TEST(GroundPage, FoundationClassAndAnswersMarkTheProjectChanged) {
    const std::pair<int, int16_t> cases[] = {{9, 1}, {10, 2}, {11, 2}, {12, 3}, {13, 2}, {14, 3}, {15, 3}};
    for (const auto& [option, kiso] : cases) {
        // A new Fixture for each option, so that HenkoAri can only have been set by this one
        // click.
        Fixture f;
        Option12Click(f.env, option);
        EXPECT_EQ(f.p.KisoSiyoNO, kiso) << option;
        EXPECT_EQ(f.p.Label6.text(35), kiso == 1 ? "基礎 Ⅰ" : kiso == 2 ? "基礎 Ⅱ" : "基礎 Ⅲ");
        EXPECT_TRUE(f.p.survey.Option12[option]);
        // Choosing any other option of the group must clear option 9; the second condition exempts
        // the case where 9 itself is chosen.
        EXPECT_FALSE(f.p.survey.Option12[9] && option != 9);
        EXPECT_TRUE(f.p.survey.Option12[0]);  // other groups untouched
        EXPECT_TRUE(f.p.HenkoAri);
    }
    Fixture f;
    // Option 3 shares its group with option 0, so it clears that one and leaves the foundation
    // class at 1.
    Option12Click(f.env, 3);
    EXPECT_FALSE(f.p.survey.Option12[0]);
    EXPECT_EQ(f.p.KisoSiyoNO, 1);
}

TEST(PartChecks, RemarksAndTileFixings) {
    Fixture f;
    SurveyInputs& s = f.p.survey;
    // Ticking opens the remark box. The second click unticks, which must both empty and disable
    // it, so no remark stays behind for an unticked item.
    Check6Click(f.env, 23);
    EXPECT_TRUE(s.enabled.Text1[8]);
    s.Text1[8] = "基礎にひび";
    Check6Click(f.env, 23);
    EXPECT_EQ(s.Text1[8], "");
    EXPECT_FALSE(s.enabled.Text1[8]);
    EXPECT_TRUE(f.p.HenkoAri);

    Option14Click(f.env, 9);
    for (int k = 17; k <= 21; ++k) EXPECT_TRUE(s.enabled.Check6[k]);
    Check6Click(f.env, 19);
    // Leaving option 9 also unticks the boxes 17 to 21 that depend on it, shown by box 19 going
    // back to 0.
    Option14Click(f.env, 10);
    EXPECT_EQ(s.Check6[19], 0);
    for (int k = 17; k <= 21; ++k) EXPECT_FALSE(s.enabled.Check6[k]);
    EXPECT_TRUE(s.Option14[10] && !s.Option14[9] && !s.Option14[11]);
    EXPECT_TRUE(s.Option14[0]);
}

TEST(ReportForm, PrefectureFormKeepsTheDiagnosticianFields) {
    Fixture f;
    SurveyInputs& s = f.p.survey;
    s.Text2[4] = "診断 花子";
    Option11Click(f.env, 1);
    EXPECT_EQ(f.p.HokokusyoNO, 2);
    EXPECT_EQ(s.Text2[4], "診断 花子");
    // The fields are disabled but keep their text, so returning to form 1 brings the name back
    // without retyping.
    EXPECT_FALSE(s.enabled.Text2[4]);
    EXPECT_FALSE(s.enabled.Text2[11]);
    Option11Click(f.env, 0);
    EXPECT_EQ(f.p.HokokusyoNO, 1);
    EXPECT_EQ(s.Text2[4], "診断 花子");
    EXPECT_TRUE(s.enabled.Text2[4]);
}

TEST(TextBoxes, ModuleWritesTheDamperSpacing) {
    Fixture f;
    // The spacing is half the module divided by 1000: 1820 gives 0.910. An empty box counts as 0
    // and is still written with three decimals.
    Text11Change(f.env, "1820");
    EXPECT_EQ(f.p.survey.Text3[3], "0.910");
    Text11Change(f.env, "");
    EXPECT_EQ(f.p.survey.Text3[3], "0.000");
    EXPECT_TRUE(f.p.HenkoAri);
}

// ---- notes sample ----

TEST(Sample, Encoding) {
    const auto abc = sampleEncode("abc");
    ASSERT_TRUE(abc);
    // A two-byte tag 8, a two-byte length with the low byte first, the three text bytes, then 20
    // zero bytes for the remaining values.
    EXPECT_EQ(*abc, std::string("\x08\x00\x03\x00" "abc", 7) + std::string(20, '\0'));
    EXPECT_EQ(sampleDecode(*abc), std::optional<std::string>("abc"));

    const auto jp = sampleEncode("注意\n二行目");
    ASSERT_TRUE(jp);
    // 24 is the 4 header bytes plus the 20 trailing ones. The text takes two bytes per Japanese
    // character, and the lone line feed is stored as CR LF: 4 + 2 + 6.
    EXPECT_EQ(jp->size(), 24u + 4 + 2 + 6);
    EXPECT_EQ(sampleDecode(*jp), std::optional<std::string>("注意\r\n二行目"));

    // Longest text that fits, and one byte more.
    EXPECT_TRUE(sampleEncode(std::string(65535, 'a')));
    // The length field has 16 bits, so 65535 is the largest count it can hold.
    EXPECT_FALSE(sampleEncode(std::string(65536, 'a')));
    // The limit applies to encoded bytes: this is 65535 characters, but the Japanese one takes two
    // bytes, which makes 65536.
    EXPECT_FALSE(sampleEncode(std::string(32767, 'a') + "あ" + std::string(32767, 'a')));
}

TEST(Sample, DecodingChecksEveryValue) {
    const std::string good = *sampleEncode("abc");
    EXPECT_FALSE(sampleDecode(""));
    EXPECT_FALSE(sampleDecode(good.substr(0, 5)));                  // text cut off
    EXPECT_FALSE(sampleDecode(good.substr(0, good.size() - 1)));    // tenth value cut off
    std::string badTag = good;
    // Byte 7 follows the 4 header bytes and the 3 text bytes, so it is the tag of the second
    // value.
    badTag[7] = 9;
    EXPECT_FALSE(sampleDecode(badTag));
    std::string longCount = good;
    // The count now claims 65535 bytes, far more than the data holds; it must be checked before
    // the text is taken.
    longCount[2] = '\xff';
    longCount[3] = '\xff';
    EXPECT_FALSE(sampleDecode(longCount));
    EXPECT_TRUE(sampleDecode(good + "trailing bytes"));
    std::string nullFirst = good;
    // Replaces the whole first value, 4 + 3 bytes, by a bare tag 1: well formed in length, but not
    // a text.
    nullFirst.replace(0, 7, std::string("\x01\x00", 2));
    EXPECT_FALSE(sampleDecode(nullFirst));
}

// A folder of its own for one test, named after the running test and the seed. The destructor
// removes it even when an ASSERT leaves the test early.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("kenmora_sample_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was aborted may have left a folder of the same name, and its files would
        // upset the checks for missing or extra files.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path file() const { return path / std::filesystem::u8path(kSampleFileName); }
};

TEST(Sample, SaveAndReadBack) {
    TempFolder dir;
    Fixture f;
    f.p.survey.Text1[3] = "abc";
    // This No answers only the next question; the second save finds no queued answer and goes
    // through.
    f.msg.push(MsgAnswer::No);
    EXPECT_FALSE(SampleHozon(f.env, dir.path));
    EXPECT_FALSE(std::filesystem::exists(dir.file()));
    EXPECT_EQ(f.msg.last().text, "サンプル内容を、保存します。\r\n\r\nよろしいですか？");
    EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::Yes);

    EXPECT_TRUE(SampleHozon(f.env, dir.path));
    // 4 header bytes, 3 for the text and 20 for the other values.
    EXPECT_EQ(std::filesystem::file_size(dir.file()), 27u);
    EXPECT_EQ(f.msg.last().text, "登録されました。");
    EXPECT_FALSE(f.p.HenkoAri);  // the sample belongs to the program, not to the project
    // The sample must be the only file in the folder, so a save may not leave a temporary file
    // beside it.
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename(), dir.file().filename());

    Fixture g;
    SampleKidoYomikomi(g.env, dir.path);
    EXPECT_EQ(g.p.survey.Text1[3], "abc");
    EXPECT_EQ(g.msg.count(), 0u);

    // An empty sample asks, then writes nothing and says nothing.
    f.p.survey.Text1[3] = "";
    f.msg.clear();
    EXPECT_FALSE(SampleHozon(f.env, dir.path));
    EXPECT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(std::filesystem::file_size(dir.file()), 27u);
}

TEST(Sample, TooLongIsRefusedAndTheOldFileStays) {
    TempFolder dir;
    Fixture f;
    f.p.survey.Text1[3] = "old";
    ASSERT_TRUE(SampleHozon(f.env, dir.path));
    // The plain letters alone are 70000 bytes, above the limit of 65535.
    f.p.survey.Text1[3] = std::string(40000, 'x') + std::string(10000, 'y') + "ああああああああああああああああ" +
                          std::string(20000, 'z');
    f.msg.clear();
    EXPECT_FALSE(SampleHozon(f.env, dir.path));
    // The confirmation comes first and the refusal second, so the length problem is reported only
    // after the question.
    ASSERT_EQ(f.msg.count(), 2u);
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Warning);
    Fixture g;
    SampleKidoYomikomi(g.env, dir.path);
    EXPECT_EQ(g.p.survey.Text1[3], "old");
}

TEST(Sample, MissingOrBrokenFileAtStartUp) {
    TempFolder dir;
    Fixture f;
    f.p.survey.Text1[3] = "left over";
    SampleKidoYomikomi(f.env, dir.path);
    // A failed read empties the notes as well, so no earlier text can pass for the sample.
    EXPECT_EQ(f.p.survey.Text1[3], "");
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text, "地盤・基礎の診断の注意事項用　サンプル.dat が見つかりません。");
    EXPECT_EQ(f.msg.last().title, "注意");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Warning);

    {
        std::ofstream out(dir.file(), std::ios::binary);
        // The header promises 16 bytes of text, but only three follow.
        out << std::string("\x08\x00\x10\x00" "abc", 7);
    }
    f.p.survey.Text1[3] = "left over";
    SampleKidoYomikomi(f.env, dir.path);
    EXPECT_EQ(f.p.survey.Text1[3], "");
    EXPECT_EQ(f.msg.last().title, "読込不能");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Critical);

    // A FIFO (which would hang the start-up) or a link to an endless device in the sample's place
    // is reported as a broken sample, not read.
    for (const char* what : {"fifo", "zero"}) {
        // Clears the place for the next object; for a link this removes the link itself and not
        // its target.
        std::filesystem::remove(dir.file());
        if (std::string(what) == "fifo") ASSERT_EQ(::mkfifo(dir.file().c_str(), 0600), 0);
        else std::filesystem::create_symlink("/dev/zero", dir.file());
        f.p.survey.Text1[3] = "left over";
        SampleKidoYomikomi(f.env, dir.path);
        EXPECT_EQ(f.p.survey.Text1[3], "") << what;
        EXPECT_EQ(f.msg.last().title, "読込不能") << what;
    }
}

// A fresh install has no per-user sample: the shipped one, an empty notes text written by the
// program's own encoder, is read and nothing is said; the user's own sample comes first.
TEST(Sample, ShippedSampleServesAFreshInstall) {
    const auto shipped = kzm::readFileBytes(resourceFolder() / std::filesystem::u8path(kSampleFileName));
    ASSERT_TRUE(shipped);
    EXPECT_EQ(*shipped, *sampleEncode(""));

    TempFolder dir;
    Fixture f;
    f.p.survey.Text1[3] = "left over";
    // The third argument is the folder to fall back on when the first one has no sample.
    SampleKidoYomikomi(f.env, dir.path, resourceFolder());
    EXPECT_EQ(f.p.survey.Text1[3], "");
    EXPECT_EQ(f.msg.count(), 0u);

    f.p.survey.Text1[3] = "own";
    ASSERT_TRUE(SampleHozon(f.env, dir.path));
    Fixture g;
    SampleKidoYomikomi(g.env, dir.path, resourceFolder());
    EXPECT_EQ(g.p.survey.Text1[3], "own");
    EXPECT_EQ(g.msg.count(), 0u);

    // Neither file: the warning remains.
    TempFolder none;
    Fixture h;
    SampleKidoYomikomi(h.env, none.path, none.path / "shipped");
    ASSERT_EQ(h.msg.count(), 1u);
    EXPECT_EQ(h.msg.last().title, "注意");
}

TEST(Sample, SaveFailureIsReported) {
    Fixture f;
    f.p.survey.Text1[3] = "abc";
    // The folder does not exist, so the write fails after the question; the message has the same
    // title as the one for a broken file.
    EXPECT_FALSE(SampleHozon(f.env, "/nonexistent-folder-for-kenmora/inner"));
    EXPECT_EQ(f.msg.last().title, "読込不能");
    EXPECT_EQ(f.msg.last().text,
              "「サンプル.DAT」のファイルが、壊れている可能性があります。\r\n\r\n一旦フォルダから削除し、新しい「サンプル.DAT」を、入れて下さい。");
}

}  // namespace
}  // namespace kenmora
