// Writing a project and reading it back: every slot group survives, except the changes the reader
// makes on purpose; a second round changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "base/vb.h"
#include "files/data_file.h"
#include "model/slot_map.h"
#include "files_data_file_fixture.h"
#include "calc/kabe_siyo.h"

namespace kenmora {
namespace {

using kzm::Field;
using dftest::fileBytes;
using dftest::readBack;
using dftest::zenSlotProject;

bool isConstant(Field f) {
    return f == Field::ProducerText || f == Field::VersionText || f == Field::ProducerId || f == Field::Attribution;
}

// The fields whose value read differs from the value written, with the value read.
std::map<std::string, Cell> differences(const Project& written, const Project& read) {
    std::map<std::string, Cell> d;
    for (const kzm::SlotEntry& e : kzm::slotMap()) {
        if (isConstant(e.ref.field)) continue;
        const Cell a = kzm::fieldValue(written, e.ref);
        const Cell b = kzm::fieldValue(read, e.ref);
        if (!(a == b)) d[kzm::fieldName(e.ref)] = b;
    }
    return d;
}

std::string show(const std::map<std::string, Cell>& d) {
    std::string s;
    for (const auto& [k, v] : d) s += k + " = " + v.text() + "\n";
    return s;
}

TEST(DataFileRoundTrip, EverySlotGroupComesBackAndOnlyTheRepairsDiffer) {
    Project p = zenSlotProject();
    CellTable& z = p.ZumenData;
    // Rows the reader repairs.
    z(0, 11) = Cell::integer(kind::Tantyu);
    z(7, 11) = Cell::integer(5);
    // Two triangles, each on one storey.
    for (int r : {21, 22, 23}) z(0, r) = Cell::integer(kind::SankakuYuka), z(9, r) = Cell::integer(4), z(8, r) = Cell::integer(1);
    for (int r : {31, 32, 33}) z(0, r) = Cell::integer(kind::SankakuYuka), z(9, r) = Cell::integer(9), z(8, r) = Cell::integer(2);
    z(0, 41) = Cell::integer(kind::TairyokuKabe);
    z(1, 41) = z(3, 41) = Cell::dbl(1000);
    z(2, 41) = Cell::dbl(5000);
    z(4, 41) = Cell::dbl(2000);
    z(9, 41) = Cell::integer(3);
    z(20, 41) = Cell::integer(1);  // an opening the wall panel gives
    p.HokokusyoData[75] = Cell::str("");  // an era left empty stays empty
    // A braced specification with its joint reduction.
    CellTable& t = p.KabeSiyoData;
    ASSERT_NE(t(1, 5).text().find("筋かい"), std::string::npos);
    t(7, 5) = Cell::dbl(0.5);
    for (int f : {3, 4, 5, 8, 9, 10}) t(f, 5) = Cell::dbl(f);

    const std::string bytes = fileBytes(p);
    ScriptedMessages msg;
    auto [ok, q] = readBack(bytes, SetteiData{}, &msg);
    ASSERT_TRUE(ok);

    std::map<std::string, Cell> expected;
    // Read only with the building-code method; the direct areas are dropped without it.
    expected["KajuTatemonoSyurui"] = Cell::integer(0);
    expected["HoseiYukaMensekiChk"] = Cell::boolean(false);
    // The deterioration rule of the file counts for the precise method only.
    expected["RekkaTeigenHoho"] = Cell::boolean(false);
    for (int i = 28; i <= 43; ++i) expected["YukaKajuData(" + std::to_string(i) + ")"] = Cell::integer(0);
    for (int i = 198; i <= 213; ++i) expected["Label3(" + std::to_string(i) + ")"] = Cell::str("");
    // Single columns take their colour, triangles are numbered afresh, walls run upwards.
    expected["ZumenData(7, 11)"] = Cell::integer(26);
    for (int r : {21, 22, 23}) expected["ZumenData(9, " + std::to_string(r) + ")"] = Cell::integer(1);
    for (int r : {31, 32, 33}) expected["ZumenData(9, " + std::to_string(r) + ")"] = Cell::integer(2);
    expected["ZumenData(2, 41)"] = Cell::dbl(2000);
    expected["ZumenData(4, 41)"] = Cell::dbl(5000);
    // 3 + 4 x 0.5 + 5 and 8 + 9 x 0.5 + 10, truncated.
    expected["KabeSiyoData(6, 5)"] = Cell::dbl(10);  // 10.0 is the cap of the general method too
    expected["KabeSiyoData(11, 5)"] = Cell::dbl(22);
    // The options read run their handlers as the user's clicks do: the region option writes its
    // captions, the storey-1 joint class of the general method is the building's, and a roof that
    // is not 瓦等 unticks the tile-fixing boxes.
    expected["Label8(18)"] = Cell::str("0.9");
    expected["Label8(51)"] = Cell::str("0.9");
    expected["SetugoSiyoKai(2)"] = Cell::integer(2);
    expected["SetugoSiyoKai(3)"] = Cell::integer(2);
    expected["Check6(18)"] = Cell::integer(0);
    expected["Check6(21)"] = Cell::integer(0);

    const auto d = differences(p, q);
    EXPECT_EQ(show(d), show(expected));

    // What the reader derives besides the slots.
    const SurveyInputs& s = q.survey;
    EXPECT_EQ(q.SankakuYukaSu, 2);
    EXPECT_EQ(q.DataFileMei, "fixture.kzm");
    EXPECT_FALSE(q.HenkoAri);
    EXPECT_TRUE(q.NyuryokuKanoChk);
    EXPECT_EQ(q.KabeSiyoData(14, 0), Cell::zero());  // not in the file: the new project's value
    for (int i = 0; i < kSekeisyaSize; ++i) EXPECT_EQ(s.Text2[i], p.SekeisyaData[i].text()) << i;
    EXPECT_EQ(s.Text2[20], p.TokusyuYukaBairitu(0, 0).text());
    EXPECT_EQ(s.Text2[29], p.TokusyuYukaBairitu(1, 4).text());
    EXPECT_EQ(s.Text6, "1.50");
    EXPECT_EQ(s.Text11, "910.0");
    EXPECT_EQ(s.Text7[0], vb::Format(p.KeijoWarimasiNyuryoku[1], "0.00"));
    EXPECT_EQ(s.Text7[1], vb::Format(p.KeijoWarimasiNyuryoku[2], "0.00"));
    // Control states follow the storey count and the ground class as their clicks set them.
    EXPECT_TRUE(s.enabled.Option8[12]);
    EXPECT_TRUE(s.enabled.Check3[0]);
    EXPECT_TRUE(s.enabled.Text8);
    EXPECT_EQ(s.Text4[3], vb::Format(p.TatemonoNagasaData[3][0], "0.00"));
    EXPECT_EQ(s.Text4[13], vb::Format(p.TatemonoNagasaData[3][1], "0.00"));
    EXPECT_EQ(s.Text4[4], "");  // no third storey
    EXPECT_EQ(q.Label10.text(12), vb::Format(p.TaTairyokuKeisu[1][1], "0.00"));
    EXPECT_EQ(s.Check3[0], 1);
    EXPECT_EQ(s.Text8, "1.30");
    EXPECT_TRUE(s.Option4[1] && s.Option5[1] && s.Option6[2] && s.Option11[1] && s.Option13[1]);
    EXPECT_TRUE(s.Option8[1] && s.Option8[2] && s.Option8[5] && s.Option8[8] && s.Option8[11]);
    EXPECT_TRUE(s.Option8[26] && s.Option8[27] && s.Option8[29] && s.Option8[43] && s.Option8[51]);
    EXPECT_TRUE(s.Option19[1] && s.Option19[6] && s.Option19[9] && s.Option19[12] && s.Option19[15]);
    EXPECT_EQ(s.Check1[0], 0);
    EXPECT_EQ(s.Check1[2], 1);
    EXPECT_EQ(s.Check7, 1);
    EXPECT_TRUE(q.display.m_hyoji_HyojiZahyo);
    EXPECT_TRUE(q.display.m_hyoji_kanamonoSetugo);
    EXPECT_TRUE(q.display.m_hyoji_torisin_nini);
    EXPECT_EQ(q.Tiku10NO, 0);
    EXPECT_EQ(q.SetugoSiyoMae, q.SetugoSiyoKai);
    EXPECT_TRUE(s.enabled.Text3[1] && s.enabled.Text5[9]);
    EXPECT_FALSE(s.enabled.Text5[10]);  // the damper stiffness is for the precise method
    EXPECT_EQ(s.Check2, p.survey.Check2);
    // Judgement cells coloured by the score beside them: 0.37 (storey 1, X) is below 0.7.
    EXPECT_EQ(q.Label7[8].fore, LabelColor::fromRgb(255, 0, 0));
    EXPECT_EQ(q.Label7[8].back, LabelColor::fromRgb(0, 0, 0));
    EXPECT_EQ(q.Label7[42].fore, LabelColor::fromRgb(255, 192, 128));  // 0.71
    EXPECT_EQ(q.Label7[50].fore, LabelColor::fromRgb(255, 192, 128));  // 0.79
    // The messages of this file, in order.
    std::vector<std::string> titles;
    for (const MessageRequest& m : msg.shown()) titles.push_back(m.shownTitle());
    const std::vector<std::string> want = {"壁長900mm未満の対応", "情報",
                                           "充足率で精算法を使用する場合の必要耐力",
                                           "充足率で精算法を使用する場合の必要耐力", "再計算", "確認"};
    EXPECT_EQ(titles, want);
}

TEST(DataFileRoundTrip, SecondRoundIsByteIdentical) {
    for (bool seimitu : {false, true}) {
        Project p0 = zenSlotProject();
        if (seimitu) {
            p0.SindanHohoNO = 2;
            p0.HituyoTairyokuHohoNO = 1;
            p0.KaisuNO = 2;
        }
        const Project p = readBack(fileBytes(p0)).second;
        const std::string once = fileBytes(p);
        auto [ok, again] = readBack(once);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(fileBytes(again) == once) << (seimitu ? "precise" : "general");
    }
}

// Numbers stored as numbers come back bit for bit, also those whose 15-digit text is shorter than
// the number (12.280000000000001 prints as 12.28).
TEST(DataFileRoundTrip, NumbersAsHeldKeepTheirLastBits) {
    const double odd[] = {12.280000000000001, 1.0 / 3.0, 0.1 + 0.2, 123456.78901234567};
    for (double x : odd) {
        // The survey's slots within their boxes (the deepest snow 1 to 2.5 m, the pitch up to
        // 1.73): the numbers' odd fractions.
        const double fraction = x - std::floor(x);
        Project p0 = zenSlotProject();
        p0.SaisinSekisetu = 1 + fraction;
        p0.HituyoTairyoku[1] = x;
        p0.KabeTairyokuX[2] = x;
        p0.KajuNyuryoku3 = fraction;
        auto [ok, p] = readBack(fileBytes(p0));
        ASSERT_TRUE(ok) << x;
        EXPECT_EQ(vb::CStr(1 + fraction), vb::CStr(p.SaisinSekisetu));
        EXPECT_EQ(p.SaisinSekisetu, 1 + fraction) << vb::CStr(x);
        EXPECT_EQ(p.HituyoTairyoku[1], x) << vb::CStr(x);
        EXPECT_EQ(p.KabeTairyokuX[2], x) << vb::CStr(x);
        EXPECT_EQ(p.KajuNyuryoku3, fraction) << vb::CStr(x);
    }
}

}  // namespace
}  // namespace kenmora
