// Projects and record helpers shared by the data-file tests.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/messages.h"
#include "base/vb.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "model/slot_map.h"
#include "results/hokokusyo.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/rekka.h"
#include "survey/sinki.h"
#include "calc/survey_env.h"

namespace kenmora::dftest {

// A new project as the window makes it (the reset and its options' handlers), with the default
// settings.
inline Project shinki() {
    Project p;
    SetteiData settei;
    MemorySettingsStore store;
    DefaultAnswers quiet;
    SinkiSyokikaSentaku(p, settei, store, quiet, true);
    return p;
}

// The message of a file of the wrong format, with or without the line that names what was refused.
inline bool keisikiChigai(const std::string& text) {
    return text == kKeisikiChigai || text.rfind(std::string(kKeisikiChigai) + "\r\n\r\n", 0) == 0;
}
// The message of a file refused for a point beyond the plan's bound: its headline, the bound
// (「±10,000 m」) and the line that names the point.
inline bool zahyoGendoGai(const std::string& text) {
    return text.rfind(std::string(kZahyoGendoGai) + "\r\n\r\n座標の範囲：Ｘ・Ｙとも ±10,000 m（±10,000,000 mm）まで\r\n", 0) == 0 &&
           text.find("の座標：") != std::string::npos;
}
// The message a read shows: one of the wrong format as keisikiChigai takes it, one of a point
// beyond the bound as zahyoGendoGai does, any other as it is.
inline bool sameMessage(const std::string& text, const std::string& expected) {
    if (expected == kZahyoGendoGai) return zahyoGendoGai(text);
    return expected == kKeisikiChigai ? keisikiChigai(text) : text == expected;
}

// The slot of a field in a pair of records.
inline Cell& slotOf(HozonRecords& r, kzm::Field f, int a = 0, int b = 0) {
    for (const kzm::SlotEntry& e : kzm::slotMap())
        if (e.ref.field == f && e.ref.a == a && e.ref.b == b)
            return (e.rec == kzm::Rec::Header ? r.header : r.body)[std::size_t(e.slot)];
    throw std::logic_error("no slot");
}

inline std::string encode(const HozonRecords& r) { return kzm::encodeRecords({&r.header, &r.body}); }

// The bytes of the file the writer makes of p (p itself is left alone).
inline std::string fileBytes(const Project& p, const SetteiData& settei = {}) {
    Project q = p;
    return encode(HozonDataSakusei(q, settei));
}

// Reads bytes into a new project, answering every question with its default.
inline std::pair<bool, Project> readBack(const std::string& bytes, const SetteiData& settei = {},
                                         Messages* msg = nullptr) {
    DefaultAnswers quiet;
    Project q = shinki();
    const bool ok = DataFileYomikomiBytes(q, bytes, "fixture.kzm", settei, msg ? *msg : quiet);
    return {ok, std::move(q)};
}

// A two-storey project with a distinct value in every group of slots: every entity row used,
// rows 700, 701 and 1000 holding every cell type; all axis, diagonal, specification and
// report-sheet rows; the survey boxes and options; the floor-area breakdown. General method,
// required strength by the four-division method. Every value of the survey pages and of the
// wall specification table lies within what its box takes, so that the file reads back unchanged.
inline Project zenSlotProject() {
    Project p = shinki();
    int n = 0;
    auto uniq = [&n](double base) { return base + 0.125 * (++n % 997); };
    // Values of the bounded groups: one of a kind in steps of 0.013 (two decimals apart, and off
    // the eighths of uniq), close above their base.
    int m = 0;
    auto nearby = [&m](double base) { return base + 0.013 * (++m); };
    auto text = [&n](const char* stem) { return std::string(stem) + std::to_string(++n); };

    // The deterioration page as a user fills it: under ten years, some parts worn.
    {
        ScriptedMessages no{MsgAnswer::No};  // no recalculation
        SetteiData settei;
        SurveyEnv env{p, settei, no, {}};
        p.NyuryokuKanoChk = false;
        Option18Click(env, 0);
        p.NyuryokuKanoChk = false;
        for (int b : {22, 24, 25}) Check2Click(env, b);
        p.NyuryokuKanoChk = true;
    }

    // ---- switches ----
    p.TatemonoSiyoNO = 1;
    p.KaisuNO = 1;
    p.JibanSyubetuNO = 2;
    p.NanjakuJibanKeisu = 1.3;
    p.TiikiKeisu = 0.9;
    p.TiikiKeisuNO = 1;
    p.SekisetuTiikiNO = 2;
    p.SaisinSekisetu = 1.5;
    p.Fukinuke4mChk = true;
    p.KajuTatemonoSyurui = 2;  // read only with the building-code method
    p.SindanHohoNO = 1;
    p.KohoNO = 2;
    p.YukaSiyoNO = 2;
    p.SetugoSiyoKai = {1, 2, 3, 4};
    p.HimokuzoWarimasi = 1.0;
    p.HituyoTairyokuHohoNO = 3;
    p.HoseiYukaMensekiChk = true;  // kept only with the building-code method
    for (int s = 1; s <= 3; ++s) {
        p.HituyoTairyoku[s] = uniq(20);
        p.KabeTairyokuX[s] = uniq(30);
        p.KabeTairyokuY[s] = uniq(40);
        p.KeijoWarimasiNyuryoku[s] = nearby(1);
    }
    p.KajuNyuryoku1 = 1.25;
    p.KajuNyuryoku2 = 2.02;
    p.KajuNyuryoku3 = 0.45;
    p.KajuNyuryoku4 = 0.6;
    p.KajuNyuryoku5 = 0.7;
    for (int a = 2; a <= 3; ++a)
        for (int k = 0; k < 4; ++k) p.KaiHokoKeisu[a][k] = 0.5 + 0.0625 * (4 * a + k);
    p.KozotaiKeisu = 1.25;
    p.ZumenDataSu = 1000;
    p.SikakuYukaSu = 7;
    p.ModuleSunpo = 910;
    p.YukaGouseiSu = 3;
    p.KyoyoHensinRitu = 0.15;
    p.TanKabeSanteiChk = false;
    p.RenKabeSanteiChk = false;
    p.KabeBangoSu = 0;  // counted below
    p.HokokusyoNO = 2;
    p.Hitai1Chk = false;
    p.KabeItiKaisuChk = true;
    p.HyosiKahituNO = 3;
    p.KiriageChk = false;
    p.RekkaJogen09Chk = true;
    p.RekkaTeigenHoho = true;
    p.Jusoku31Hoho = false;
    p.BairituHenkanHoho = true;
    p.SekkoBoardChk = 1;
    p.Kokuji1100Chk = 1;
    p.BairituKiriageChk = 1;
    p.XJikumeiSyubetu = 3;
    p.YJikumeiSyubetu = 5;
    p.SinGentenNo = 2;
    p.L1HasiraSitei = true;
    p.SetugoKeisanUMU = 1;
    p.SetugoSiyoHyojiChu = true;
    p.YuKaikoKabeChk = false;
    p.Utiwake4bunkatuChk = true;
    p.UtiwakeMensekiChk = true;
    p.KoryoNasiKeisanChk = true;
    p.KaisyuKabeHyojiChu = true;
    p.KaisyuHyojiSitei = Cell::dbl(7);
    p.display.m_hyoji_torisin_nini = true;
    p.display.m_hyoji_torisin_kan = false;

    // ---- small tables ----
    for (int i = 0; i < kSekeisyaSize; ++i)
        p.SekeisyaData[i] = i % 5 == 4 ? Cell::dbl(uniq(100)) : Cell::str(text("診断者"));
    for (int i = 3; i <= 43; ++i)
        p.YukaKajuData[i] = i % 3 == 0 ? Cell::dbl(nearby(1)) : Cell::str(vb::Format(nearby(0.5), "0.00"));
    for (int j = 0; j <= 2; ++j)
        for (int d = 0; d <= 1; ++d) p.TaTairyokuKeisu[j][d] = nearby(-0.5);
    for (int i = 0; i <= 5; ++i)
        for (int d = 0; d <= 1; ++d) p.TatemonoNagasaData[i][d] = uniq(5);
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c) p.TanbuYukaMensekiHosei[c][r] = uniq(10);
    for (int j = 0; j <= 4; ++j) {
        p.TokusyuYukaBairitu(0, j) = Cell::str(text("特殊床"));
        p.TokusyuYukaBairitu(1, j) = Cell::dbl(nearby(1));
    }
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) p.HyojiHaniWaku[c][r] = uniq(1000);
    p.HyojiHaniWaku[0][1] = 1000;
    for (int s = 1; s <= 3; ++s) {
        p.UtiwakeHituyoMenseki[s] = uniq(50);
        p.UtiwakeBalMenseki[s] = uniq(1);
        p.UtiwakeKoyaMenseki[s] = uniq(2);
        p.UtiwakeOHMenseki[s] = uniq(3);
        p.UtiwakePotiMenseki[s] = uniq(4);
        p.UtiwakeFukinukeMenseki[s] = uniq(5);
        p.UtiwakeKoryoNasiMenseki[s] = uniq(6);
        p.UtiwakeSindanMenseki[s] = uniq(7);
        p.UtiwakeKoryoNasiTikanMenseki[s] = uniq(8);
    }
    for (int i = 0; i < kHokokusyoSize; ++i) {
        switch (i % 4) {
            case 0: p.HokokusyoData[i] = Cell::str(text("報告")); break;
            case 1: p.HokokusyoData[i] = Cell::integer(int16_t(i % 2)); break;
            case 2: p.HokokusyoData[i] = Cell::dbl(uniq(0)); break;
            default: p.HokokusyoData[i] = Cell::boolean(i % 8 == 3); break;
        }
    }
    for (int i = 72; i <= 78; ++i) p.HokokusyoData[i] = Cell::str("令和");
    // The check boxes and options as their controls store them (0, 1, 2 as a number or its text;
    // True or False as a Boolean or its text), in every form.
    int k = 0;
    for (const HokokuSlot& s : hokokusyoSlots()) {
        Cell& c = p.HokokusyoData[std::size_t(s.slot)];
        if (s.kind == HokokuSlotKind::Check) {
            const int v = ++k % 3;
            c = k % 4 == 0 ? Cell::str(std::to_string(v)) : k % 4 == 1 ? Cell::dbl(v) : Cell::integer(int16_t(v));
        } else if (s.kind == HokokuSlotKind::Option) {
            const bool v = ++k % 5 == 0;
            c = k % 2 ? Cell::boolean(v) : Cell::str(v ? "True" : "False");
        }
    }

    // ---- wall specification table: names, strengths as numbers ----
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        CellTable& t = p.KabeSiyoData;
        t(0, r) = Cell::str(text("外壁"));
        t(1, r) = Cell::str(r % 2 ? text("筋かい 45*90 ") : text("面材"));
        t(2, r) = Cell::str(text("内壁"));
        for (int f : {3, 4, 5, 6}) t(f, r) = Cell::dbl(nearby(0.5));
        for (int f : {8, 9, 10, 11}) t(f, r) = Cell::dbl(uniq(0.5));
        t(7, r) = Cell::dbl(r % 3 == 0 ? 1.0 : 0.0);  // no brace reduction
        t(12, r) = Cell::integer(int16_t(r % 4));
        t(13, r) = Cell::dbl(nearby(0));
        t(15, r) = Cell::single(float(uniq(100)));
        t(16, r) = Cell::dbl(nearby(1));
        t(17, r) = Cell::integer(int16_t(r % 10));
    }

    // ---- axis lines ----
    p.TorisinSu = 100;
    p.TorisinSuX = 60;
    p.TorisinSuY = 40;
    for (int r = 1; r <= 100; ++r)
        for (int c = 0; c < kTorisinFields; ++c)
            p.TorisinData(c, r) = c == 0    ? Cell::integer(int16_t(r <= 60 ? 1 : 2))
                                  : c == 18 ? Cell::str(text("通"))
                                  : c == 7  ? ((void)uniq(0), Cell::integer(int16_t(r % 2 ? 2 : 9)))  // the axis tools'
                                  : c == 9  ? ((void)uniq(0), Cell::integer(int16_t(r <= 60 ? r : r - 60)))  // colours, numbers
                                            : Cell::dbl(uniq(0));
    p.NanameTorisinSu = 20;
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < kNanameTorisinFields; ++c)
            p.NanameTorisinData(c, r) = c == 0 ? Cell::integer(int16_t(3 + r % 2)) : Cell::dbl(uniq(0));

    // ---- entity table: every row used, storeys 1 and 2 ----
    CellTable& z = p.ZumenData;
    for (int r = 1; r <= 1000; ++r) {
        const int kai = 1 + r % 2;
        const double x = 100.0 * r, y = 50.0 * r;
        auto put = [&](int k, double x1, double y1, double x2, double y2) {
            z(0, r) = Cell::integer(int16_t(k));
            z(1, r) = Cell::dbl(x1);
            z(2, r) = Cell::dbl(y1);
            z(3, r) = Cell::dbl(x2);
            z(4, r) = Cell::dbl(y2);
            z(8, r) = Cell::integer(int16_t(kai));
        };
        switch (r % 5) {
            case 0:  // bearing wall, horizontal, left to right
                put(kind::TairyokuKabe, x, y, x + 910, y);
                z(9, r) = Cell::integer(int16_t(1 + r % 40));
                z(11, r) = Cell::integer(++p.KabeBangoSu);
                (void)uniq(1);  // the sequence of the other values as before
                z(14, r) = Cell::dbl(1 + 0.01 * (r / 5));  // within what a row's total holds

                z(16, r) = Cell::integer(int16_t(1 + r % 4));
                break;
            case 1: put(kind::Hojosen, x, y, x + 500, y + 500); break;
            case 2: put(kind::Hari, x, y, x, y + 1820); break;
            case 3:
                put(kind::HiutiHari, x, y, x + 300, y + 300);
                z(9, r) = Cell::integer(int16_t(r % 7));  // the brace tool's kinds
                break;
            default: put(kind::TareKabe, x, y, x, y + 910); break;
        }
        z(5, r) = Cell::integer(0);
        // A brace's multiplier is its kind's; the other kinds keep a line width.
        static const double hiuti[7] = {0.8, 0.6, 0.5, 0.48, 0.36, 0.3, 0.24};
        z(6, r) = r % 5 == 3 ? Cell::dbl(hiuti[r % 7]) : Cell::integer(int16_t(1 + r % 3));
        z(7, r) = Cell::integer(int16_t(10 + r % 10));  // colours that stand apart from the board
        // Free values in the columns whose values no list or box of a wall bounds; in a wall's
        // bounded columns a value its panel gives (the heights: faces lower than the wall, which
        // the height-correction list shows).
        auto bound = [&](int c) -> std::optional<Cell> {
            if (r % 5 != 0) return std::nullopt;
            const double k = 0.001 * (r / 5);
            switch (c) {
                case 18: case 23: return Cell::integer(int16_t(1 + r % 3));
                case 20: return Cell::integer(int16_t(r % 4));
                case 21: return Cell::integer(int16_t(r % 4 ? 1 + r % 2 : 0));
                case 24: case 25: case 26: return Cell::integer(int16_t(r % 2));
                case 30: case 31: return Cell::dbl(0.5 + k);
                case 32: return Cell::dbl(2.7 + k);
                case 35: return Cell::dbl(2.0 + k);
                case 36: return Cell::dbl(2.1 + k);
                default: return std::nullopt;
            }
        };
        for (int c = 17; c <= 36; ++c)
            if (c % 7 == r % 7) {
                const double u = uniq(0);
                const std::optional<Cell> g = bound(c);
                z(c, r) = g ? *g : Cell::dbl(u);
            } else if (c == col::KabeTaka && r % 5 == 0 && r % 2 == 0) {
                z(c, r) = *bound(c);  // every wall's height, which its faces are measured by
            }
    }
    // Rows at the ends of the header and body blocks hold every cell type.
    for (int r : {700, 701, 1000}) {
        z(0, r) = Cell::integer(kind::Hojosen);
        z(5, r) = Cell::str(text("名前"));
        z(6, r) = Cell::single(1.5f);
        z(10, r) = Cell::longInt(123456 + r);
        z(11, r) = Cell::currency(12345678 + r);
        z(12, r) = Cell::date(45000.5 + r);
        z(13, r) = Cell::boolean(r % 2 == 0);
        z(14, r) = Cell::byte(uint8_t(r % 256));
        z(15, r) = Cell::empty();
        z(16, r) = Cell::dbl(uniq(0));
        z(38, r) = Cell::str("");
    }

    // ---- survey boxes and captions ----
    SurveyInputs& s = p.survey;
    for (int i = 0; i <= 2; ++i) s.Text1[i] = text("地盤");
    for (int i = 4; i <= 12; ++i) s.Text1[i] = text("所見");
    // The dampers' names, strengths and stiffnesses.
    s.Text3[0] = text("制震");
    s.Text3[1] = vb::Format(nearby(1), "0.00");
    s.Text3[2] = vb::CStr(uniq(100));
    s.Text5[8] = text("仕口");
    s.Text5[9] = vb::Format(nearby(2), "0.00");
    s.Text5[10] = vb::CStr(uniq(100));
    s.Check3[2] = 1;
    s.Check3[3] = 1;
    s.Check3[5] = 1;
    s.Check3[6] = 1;
    s.Check1[5] = 1;
    for (int i = 0; i <= 27; ++i) s.Check6[i] = int16_t(i % 3 == 0);
    for (int i = 1; i <= 3; ++i) {
        s.Check8[i] = int16_t(i % 2);
        s.Check8[10 + i] = int16_t((i + 1) % 2);
    }
    s.Option12.fill(false);
    s.Option12[3] = s.Option12[6] = s.Option12[12] = true;
    s.Option14.fill(false);
    s.Option14[4] = s.Option14[10] = true;
    s.Option19[8] = false;
    s.Option19[9] = true;
    for (int i = 1; i <= 56; ++i) p.Label8.setText(i, text("必"));
    p.Label8.setText(19, "1.30");
    p.Label8.setText(53, "1.30");
    for (int i = 2; i <= 101; ++i) p.Label7.setText(i, vb::Format(0.3 + 0.01 * i, "0.00"));
    for (int i = 198; i <= 213; ++i) p.Label3.setText(i, vb::Format(uniq(10), "0.00"));

    p.RekkaJogen09Chk = true;
    s.Check2[50] = 1;
    return p;
}

}  // namespace kenmora::dftest
