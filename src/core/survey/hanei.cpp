/*
 * Turns the text and switches of the survey pages into project values, replacing unusable entries
 * with defaults and often writing the corrected text back into the boxes. NyuryokuHanei does this
 * in a fixed order: the brace kind of each specification row is settled before the walls copy
 * those rows, and the special floor multipliers come last. What the window has to do afterwards is
 * returned in HaneiKekka, not done here. ZenSaiKeisan runs the same step ahead of the
 * calculations, while ModuleSettei handles the module and grid separately.
 */
#include "survey/hanei.h"

#include "base/hasu.h"
#include "base/vb.h"
#include "model/form_caption.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"
#include "calc/survey_env.h"
#include "survey/sonota.h"

namespace kenmora {

namespace {

bool contains(std::string_view s, std::string_view needle) { return s.find(needle) != std::string_view::npos; }

// The brace code a wall keeps or takes from its specification's code s.
int sujikaiHoko(int w, int s) {
    // Codes come in pairs, 1 and 2, 4 and 5, 7 and 8. A wall holding the second code of a pair
    // keeps to the second when its specification moves to another pair: wall 5 with specification
    // 1 becomes 2. Any other wall code gives way to s, so wall 4 with specification 1 becomes 1.
    if ((w == 2 && s == 1) || (w == 5 && s == 4) || (w == 8 && s == 7)) return w;
    if (s == 1 && (w == 5 || w == 8)) return 2;
    if (s == 4 && (w == 2 || w == 8)) return 5;
    if (s == 7 && (w == 2 || w == 5)) return 8;
    return s;
}

// Relies on the brace kinds that NyuryokuHanei has just written into the specification table; run
// earlier, it would copy stale reduced values.
void kabeHanei(Project& p) {
    using namespace siyo;
    CellTable& z = p.ZumenData;
    const CellTable& t = p.KabeSiyoData;
    for (int row = 1, last = zumenGyoSu(p); row <= last; ++row) {
        if (z.toInt(col::ZumenSyubetu, row) != kind::TairyokuKabe) continue;
        // Drawing rows number specifications from 1 and the table from 0. A wall whose number
        // falls outside the table is left untouched.
        const int k = z.toInt(col::ZumenNo, row) - 1;
        if (k < 0 || k >= kKabeSiyoRows) continue;

        z(col::KabeKijunTairyoku, row) = t(SiyoKijunTairyoku, k);
        z(col::KabeKijunGosei, row) = t(SiyoKijunGosei, k);
        const double soto = z.num(col::KabeSotoYosoTaka, row);
        const double uti = z.num(col::KabeUtiYosoTaka, row);
        const double taka = z.num(col::KabeTaka, row);
        // A face element with a height of its own lowers the base values. The sum starts from the
        // specification, not from the wall's present values, so applying again does not deduct
        // twice. Heights under 1 are skipped, which also keeps a zero height out of menTakaKojo.
        if ((soto != 0 || uti != 0) && taka >= 1) {
            const MenTakaKojo a = menTakaKojo(soto, taka, siyoNum(t, SiyoGaihekiTairyoku, k), siyoNum(t, SiyoGaihekiGosei, k));
            const MenTakaKojo b = menTakaKojo(uti, taka, siyoNum(t, SiyoNaihekiTairyoku, k), siyoNum(t, SiyoNaihekiGosei, k));
            z(col::KabeKijunTairyoku, row) = Cell::dbl(hasu::Kagen(siyoNum(t, SiyoKijunTairyoku, k) - a.tairyoku - b.tairyoku));
            z(col::KabeKijunGosei, row) = Cell::dbl(hasu::Kagen(siyoNum(t, SiyoKijunGosei, k) - a.gosei - b.gosei));
        }
        z(col::KabeBairitu, row) = t(SiyoKabeBairitu, k);
        const int syurui = t.toInt(SiyoSujikaiSyurui, k);
        if (syurui == 1 || syurui == 2) {
            z(col::KabeSiyo13, row) = t(SiyoSujikaiTeigenTairyoku, k);
            z(col::KabeSiyo15, row) = t(SiyoSujikaiTeigenGosei, k);
        } else {
            // Clears the reduced values left from a time when the wall had a brace.
            z(col::KabeSiyo13, row) = Cell::integer(0);
            z(col::KabeSiyo15, row) = Cell::integer(0);
        }
        const int w = z.toInt(col::SujikaiHoko, row);
        const int s = t.toInt(SiyoNchiSujikaiNO, k);
        const int nw = sujikaiHoko(w, s);
        if (nw != w) z(col::SujikaiHoko, row) = Cell::integer(int16_t(nw));
    }
}

void tokusyuYukaHanei(SurveyEnv& env) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    // Outside the precise method the table is emptied and the floor rows are not visited, so they
    // keep their codes and no warning appears.
    if (p.SindanHohoNO != sindan::Seimitu) {
        for (int f = 0; f < 2; ++f)
            for (int j = 0; j < 5; ++j) p.TokusyuYukaBairitu(f, j) = Cell::str("");
        return;
    }
    for (int j = 0; j < 5; ++j) {
        // Names and multipliers alternate in Text2: pair 0 is at 20 and 21, pair 4 at 28 and 29.
        p.TokusyuYukaBairitu(0, j) = Cell::str(s.Text2[20 + 2 * j]);
        std::string& bairituText = s.Text2[21 + 2 * j];
        const double v = vb::Val(bairituText);
        if (v > 0) {
            const double b = fixTyped2(v);
            bairituText = vb::Format(b, "0.00");
            p.TokusyuYukaBairitu(1, j) = Cell::dbl(b);
        } else {
            // Text that gives no positive number is kept as typed; an empty box thus leaves an
            // empty cell, which the floor loop below looks for.
            p.TokusyuYukaBairitu(1, j) = Cell::str(bairituText);
        }
    }
    bool stripped = false;
    CellTable& z = p.ZumenData;
    for (int row = 1, last = zumenGyoSu(p); row <= last; ++row) {
        if (z.toInt(col::ZumenSyubetu, row) != kind::YukaGousei) continue;
        const int code = z.toInt(col::KabeBairitu, row);
        if (code < 18) continue;
        // Codes 18 to 22 stand for multipliers 0 to 4. The test j > 4 must come first, as it keeps
        // higher codes from reading past the table.
        const int j = code - 18;
        const bool empty = j > 4 || p.TokusyuYukaBairitu(0, j).text().empty() ||
                           p.TokusyuYukaBairitu(1, j).text().empty();
        if (empty) {
            z(col::ZumenSenHaba, row) = Cell::integer(0);
            // Code 17 is below the range handled here, so the next apply passes over this row and
            // does not warn again.
            z(col::KabeBairitu, row) = Cell::integer(17);
            stripped = true;
        } else {
            z(col::ZumenSenHaba, row) = p.TokusyuYukaBairitu(1, j);
        }
    }
    if (stripped)
        env.msg.warn("入力されている床剛性の、特殊床倍率が、\r\n\r\n削除されましたので、剛性番号が付いて\r\n\r\n"
                     "いない領域が、発生しました。\r\n\r\n属性編集が必要です。",
                     "注意");
}

}  // namespace

double fixTyped2(double x) {
    const std::string s = vb::CStr(x);
    // In exponent notation the digits after the point are not the decimal places, so the cut is
    // made by arithmetic.
    if (s.find('E') != std::string::npos) return vb::FixNyuryoku(x * 100) / 100;
    const std::size_t dot = s.find('.');
    if (dot == std::string::npos || s.size() - dot - 1 <= 2) return x;
    // Keeps the point and two digits: "1.157" becomes 1.15, and "-1.157" becomes -1.15, toward
    // zero.
    return vb::Val(s.substr(0, dot + 3));
}

HaneiKekka NyuryokuHanei(SurveyEnv& env) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    HaneiKekka kekka;
    ++p.HaneiKaisu;

    // Caption.
    kekka.caption = FormCaptionSakusei(env.settei, p);

    // Designer block.
    for (int i = 0; i < kSekeisyaSize; ++i) p.SekeisyaData[i] = Cell::str(s.Text2[i]);

    // Soft ground.
    if (s.Check3[0] == 1 && p.JibanSyubetuNO == 2) {
        const double v = vb::Val(s.Text8);
        // An entry out of range becomes 1.5, not the nearer limit: 0.8 gives 1.5. The result goes
        // back into the box, so the next apply reads the same figure.
        p.NanjakuJibanKeisu = (s.Text8.empty() || v < 1 || v > 1.5) ? 1.5 : fixTyped2(v);
        const std::string text = vb::Format(p.NanjakuJibanKeisu, "0.00");
        p.Label8.setText(19, text);
        p.Label8.setText(53, text);
        s.Text8 = text;
    } else {
        p.NanjakuJibanKeisu = 1;
    }

    // Deterioration factor.
    p.RekkadoDK = vb::Val(p.Label5.text(5));

    // Required-strength method.
    if (s.Option19[4]) p.HituyoTairyokuHohoNO = 1;
    else if (s.Option19[5]) p.HituyoTairyokuHohoNO = 2;
    else if (s.Option19[6]) p.HituyoTairyokuHohoNO = 3;

    // Entered shape surcharges.
    for (int i = 0; i <= 2; ++i) {
        // Box i feeds entry i + 1. A disabled box counts as 1 but keeps its text, which applies
        // again once it is enabled.
        if (!s.enabled.Text7[i]) {
            p.KeijoWarimasiNyuryoku[i + 1] = 1;
            continue;
        }
        const double v = vb::Val(s.Text7[i]);
        if (v >= 1) {
            p.KeijoWarimasiNyuryoku[i + 1] = v;
        } else {
            p.KeijoWarimasiNyuryoku[i + 1] = 1;
            s.Text7[i] = "1.00";
        }
    }

    // C0 of the building-code method (precise method).
    if (p.SindanHohoNO == sindan::Seimitu) {
        const double c0 = vb::Val(p.YukaKajuData[21].text());
        if (c0 > 1) {
            p.HyojunSendanKeisu = c0;
        } else {
            p.YukaKajuData[21] = Cell::str("1.00");
            p.HyojunSendanKeisu = 1;
        }
        if (!p.InsatuJunbiChu) kekka.kabePaletteModosu = true;
    }

    // Snow.
    if (p.SekisetuTiikiNO == kTasetuKuiki) {
        const double v = vb::Val(s.Text6);
        if (v < 1) {
            p.SaisinSekisetu = 1;
            s.Text6 = "1.0";
        } else if (v > 2.5) {
            p.SaisinSekisetu = 2.5;
            s.Text6 = "2.5";
        } else {
            p.SaisinSekisetu = v;
        }
    } else {
        // SaisinSekisetu is not reset here and keeps its last value.
        p.SekisetuTiikiNO = 1;
        p.SekisetuKasan = 0;
    }

    // Palette restore: only for the results button, which applies with neither flag set.
    if (!p.SaiKeisanChu && !p.InsatuJunbiChu) {
        kekka.paletteFukki = true;
        // Must be tested before the flag is set below; otherwise the first pass would return the
        // display's modes in place of the defaults in HaneiKekka.
        if (p.NyuryokuKanoChk) {
            kekka.KyuchakuMode = p.display.KyuchakuMode;
            kekka.NyuryokuMode = p.display.NyuryokuMode;
            kekka.ToolNo = p.display.ToolNo;
        }
        if (!p.NyuryokuKanoChk) p.NyuryokuKanoChk = true;
        if (p.KisoSiyoNO >= 1 && p.KisoSiyoNO <= 3)
            for (int k = 13; k <= 15; ++k) s.Option16[k] = (k == 12 + p.KisoSiyoNO);
    }

    // Dampers.
    p.SeisinSigutiMei = s.Text5[8];
    const double sigutiT = vb::Val(s.Text5[9]);
    const double sigutiG = vb::Val(s.Text5[10]);
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    // Strength alone is enough outside the precise method, which also needs a stiffness. If the
    // test fails, both stored values become 0 but the boxes keep their text.
    if (sigutiT != 0 && (!seimitu || sigutiG != 0)) {
        p.SeisinSigutiChk = true;
        p.SeisinSigutiTairyoku = sigutiT;
        p.SeisinSigutiGosei = sigutiG;
        s.Text5[9] = vb::CStr(sigutiT);
        if (seimitu) s.Text5[10] = vb::CStr(sigutiG);
    } else {
        p.SeisinSigutiChk = false;
        p.SeisinSigutiTairyoku = 0;
        p.SeisinSigutiGosei = 0;
    }
    p.SeisinKabeAri = vb::Val(s.Text3[1]) != 0 && (!seimitu || vb::Val(s.Text3[2]) != 0);

    // Brace kind of every specification row.
    {
        using namespace siyo;
        CellTable& t = p.KabeSiyoData;
        for (int k = 0; k < kKabeSiyoRows; ++k) {
            const std::string jiku = t(SiyoJikugumiYoso, k).text();
            bool brace = false;
            for (const char* b : {"鉄筋9φ", "15*90", "30*90", "45*90", "90*90"}) brace = brace || contains(jiku, b);
            if (brace) {
                // Read from the framing text: "45*90" alone gives 1, and together with "タスキ" gives
                // 2.
                t(SiyoSujikaiSyurui, k) = Cell::integer(contains(jiku, "タスキ") ? 2 : 1);
            } else {
                t(SiyoSujikaiSyurui, k) = Cell::integer(0);
                t(SiyoSujikaiTeigenTairyoku, k) = Cell::integer(0);
                t(SiyoSujikaiTeigenGosei, k) = Cell::integer(0);
            }
        }
    }

    // Walls take their specification rows.
    kabeHanei(p);

    // Other strength by the wall ratio without openings.
    if (!p.YuKaikoKabeChk) {
        for (int i = 0; i <= 2; ++i) {
            const double x = vb::Val(p.Label10.text(i + 1));
            const double y = vb::Val(p.Label10.text(i + 11));
            // A blank or zero label counts as 0.1. When YuKaikoKabeChk is set, this block is
            // skipped and the earlier coefficients and lengths stay.
            p.TaTairyokuKeisu[i][0] = x == 0 ? 0.1 : x;
            p.TaTairyokuKeisu[i][1] = y == 0 ? 0.1 : y;
        }
        for (int i = 0; i <= 5; ++i) {
            p.TatemonoNagasaData[i][0] = vb::Val(s.Text4[i]);
            p.TatemonoNagasaData[i][1] = vb::Val(s.Text4[i + 10]);
        }
    }

    // Special floor multipliers.
    tokusyuYukaHanei(env);
    return kekka;
}

void ZenSaiKeisan(SurveyEnv& env) {
    // Set before the apply step, which reads it to leave the palettes alone; the returned
    // HaneiKekka is dropped. An exit added before the last line would have to clear the flag too.
    env.p.SaiKeisanChu = true;
    NyuryokuHanei(env);
    env.zumenDataSeiri();
    env.hituyoTairyokuKeisan();
    env.hoyuTairyokuKeisan();
    env.p.SaiKeisanChu = false;
}

void ModuleSettei(Project& p) {
    const double module = vb::Val(p.survey.Text11);
    // Exactly 1000 is refused as well. A module of 2000 gives a grid of 500; the fallback pair
    // 1820 and 455 keeps the same ratio of four.
    if (module > 1000) {
        p.ModuleSunpo = module;
        p.GridKankaku = module / 4;
    } else {
        p.ModuleSunpo = 1820;
        p.GridKankaku = 455;
        p.survey.Text11 = "1820";
        // The damper's column spacing follows the box, as when the module is typed.
        p.survey.Text3[3] = seisinHasiraKankaku(p.survey.Text11);
    }
}

}  // namespace kenmora
