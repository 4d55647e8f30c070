// The covers: report forms 1 and 3 (HyosiInsatu), 2 (KenHyosiInsatu) and 4 (SiHyosiInsatu).
// A cover has no page number and is no page of the report.
#include <array>

#include "base/vb.h"
#include "base/version.h"
#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "print/pages/hyo_moji.h"

namespace kenmora {

using hyo::naka;
using hyo::ue;
using hyo::Yose;

namespace {

// Indexed by HyosiKahituNO. Entry 0 is a placeholder, so callers test for 1 to 5 before they
// index.
const std::array<const char*, 6> kKahitu = {"", "改 修 補 強 前", "改 修 補 強 後", "耐 震 診 断 時", "改 修 耐 震 診 断 時",
                                            "改 修 工 事 完 了 時"};

// An unknown number gives an empty text, which leaves form 1's line blank and form 3's line with
// its diagnosis prefix alone.
const char* kohoText(int koho) {
    switch (koho) {
    case 1: return "在 来 軸 組 構 法";
    case 2: return "伝 統 的 構 法";
    case 3: return "枠 組 壁 工 法";
    default: return "";
    }
}

// The slot is used as an index without a range test, so callers must pass valid, non-negative
// slots.
std::string hd(const Project& p, int slot) { return p.HokokusyoData[std::size_t(slot)].text(); }
std::string sk(const Project& p, int field) { return p.SekeisyaData[std::size_t(field)].text(); }

// Top line, title panel with its shadow, the panel's two fixed lines and the stage line: the upper
// part that forms 1, 3 and 4 share. `title` at `titleSize` on y 38, `kohoLine` on y 46.
void jouhan(InsatuEnv& e, const std::string& title, double titleSize, const std::string& kohoLine) {
    Surface& s = e.s;
    hyo::kaisi(e);
    s.setFontSize(8);
    // The date stands 10 mm above the page origin, outside the cover proper, and is left out when
    // empty.
    if (!e.job.InsatuHizuke.empty()) ue(e, 0, -10, e.job.InsatuHizuke);

    // Read after kaisi, which sets the origin; values taken earlier would miss its shift for
    // centred printing.
    const double L = e.job.PrinLeft, T = e.job.PrinTop;
    s.setLineWidth(7);
    // The black box lies 1 mm right of and below the white one painted over it, so a 1 mm strip
    // from 149 to 150 and from 59 to 60 stays visible as the shadow. The order of the two fills
    // matters.
    s.filledBox(L + 31, T + 24, L + 150, T + 60, kBlack);
    s.filledBox(L + 30, T + 23, L + 149, T + 59, kWhite);
    // The two frames that follow are outlines on the white panel, so filling is switched off
    // first.
    s.setFillStyle(FillStyle::Transparent);
    s.box(L + 30, T + 23, L + 149, T + 59, kBlack);
    s.setLineWidth(3);
    s.box(L + 31, T + 24, L + 148, T + 58, kBlack);

    s.setFontSize(10.5);
    naka(e, 90, 30, "2012年改訂版　木造住宅の耐震診断と補強方法", Yose::Centre);
    s.setFontSize(titleSize);
    naka(e, 90, 38, title, Yose::Centre);
    // The remaining lines of the upper part use the proportional font; the report font is put back
    // at the end because the callers' rows rely on it.
    s.setFontName(e.proportionalFont());
    s.setFontSize(10.5);
    naka(e, 90, 46, kohoLine, Yose::Centre);
    naka(e, 90, 52, std::string("KenmoraⅢ　") + kVersionMoji, Yose::Centre);
    // Keeps the index inside kKahitu; a value outside 1 to 5 prints no stage line.
    if (e.p.HyosiKahituNO >= 1 && e.p.HyosiKahituNO <= 5) {
        s.setFontSize(14);
        naka(e, 90, 67, kKahitu[std::size_t(e.p.HyosiKahituNO)], Yose::Centre);
    }
    s.setFontName(e.settei.InsatuFont);
}

// One date row: label at x 40, era at 65, year, month and day centred at 79.5, 98.5, 117.5 with
// their fixed words, and the pen-6 rule 4 mm below from 35 to 145.
void hizukeGyo(InsatuEnv& e, double y, const char* label, int era, int year, int month, int day) {
    const Project& p = e.p;
    e.s.setFontSize(10.5);
    naka(e, 40, y, label);
    // The era, year, month and day arguments are slots of HokokusyoData, not the values
    // themselves.
    naka(e, 65, y, hd(p, era));
    // The limits lie 7.5 mm either side of the centre: 79.5 gives 72 to 87, and 87 is where the
    // word for the year starts, so a long entry is made smaller instead of running into it.
    naka(e, 79.5, y, hd(p, year), Yose::Centre, {72, 87});
    naka(e, 87, y, "年");
    naka(e, 98.5, y, hd(p, month), Yose::Centre, {91, 106});
    naka(e, 106, y, "月");
    naka(e, 117.5, y, hd(p, day), Yose::Centre, {110, 125});
    naka(e, 125, y, "日");
    hyo::yoko(e, y + 4, 35, 145, 6);
}

// Prints the applicant row at y 90 with its rule. With longName set, a name of 13 or more
// characters carries the honorific directly behind it; otherwise the honorific keeps its fixed
// place at x 125.
void sinseisya(InsatuEnv& e, const char* label, bool longName) {
    Surface& s = e.s;
    const std::string name = hd(e.p, 3);
    s.setFontSize(10.5);
    naka(e, 40, 90, label);
    s.setFontSize(12);
    // At 12 pt a full-width character is about 4.2 mm wide, so 13 of them fill some 55 of the 60
    // mm between 65 and 125.
    if (longName && vb::Len(name) >= 13) {
        naka(e, 65, 90, name + "　様");
    } else {
        naka(e, 65, 90, name);
        naka(e, 125, 90, "様");
    }
    s.setFontSize(10.5);
    hyo::yoko(e, 94, 35, 145, 6);
}

}  // namespace

// Prints form 3 when HokokusyoNO is 3 and form 1 otherwise. The kind of diagnosis is part of form
// 1's title; form 3 has a fixed title, so the kind goes in front of the construction method
// instead.
void HyosiInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    const bool form3 = p.HokokusyoNO == 3;
    // Any value other than 1 counts as the detailed diagnosis here.
    const bool general = p.SindanHohoNO == 1;
    std::string koho = kohoText(p.KohoNO);
    if (form3) koho = std::string(general ? "一般診断　" : "精密診断　") + koho;
    if (form3)
        jouhan(e, "Camberly市戸建木造住宅耐震診断支援事業", 14, koho);
    else
        jouhan(e, general ? "木造住宅の耐震一般診断" : "木造住宅の耐震精密診断", 20, koho);

    sinseisya(e, "診断申込者", true);
    hizukeGyo(e, 100, "報告年月日", 73, 34, 35, 36);
    hizukeGyo(e, 110, "調査年月日", 72, 0, 1, 2);

    // Author block: the running position carries the page's top origin, and each row prints its
    // top edge at that position from the origin again.
    e.s.setFontSize(10.5);
    InsatuJob& j = e.job;
    // With PrinTop at 15 the position starts at 199, the first filled row moves it to 205, and ue
    // adds the origin again, which puts the text at 220.
    j.InsatuY = j.PrinTop + 184;
    auto gyo = [&](const char* label, int field, int second) {
        // An empty field takes no height, so later rows close up. It also suppresses its second
        // line, even if that one is filled.
        if (sk(p, field).empty()) return;
        j.InsatuY += 6;
        ue(e, 50, j.InsatuY, label);
        ue(e, 75, j.InsatuY, sk(p, field));
        if (second >= 0 && !sk(p, second).empty()) {
            j.InsatuY += 4;
            ue(e, 75, j.InsatuY, sk(p, second));
        }
    };
    // Fields 10 and 11 continue the address and the office name 4 mm below; -1 means the row has
    // no continuation.
    gyo("郵便番号", 1, -1);
    gyo("住　　所", 2, 10);
    gyo("事務所登録", 6, -1);
    gyo("事務所名", 3, 11);
    gyo("資　　格", 7, -1);
    gyo("氏　　名", 4, -1);
    gyo("電話番号", 5, -1);
}

// Prints form 4: the shared upper part, then the author, the surveyors and the inspector under
// underlined headings. Its date rows come in the opposite order to form 1, diagnosis before
// report.
void SiHyosiInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    jouhan(e, p.SindanHohoNO == 1 ? "木造住宅の耐震一般診断報告書" : "木造住宅の耐震精密診断報告書", 20, kohoText(p.KohoNO));
    sinseisya(e, "診断申請者", false);
    hizukeGyo(e, 100, "診断年月日", 72, 0, 1, 2);
    hizukeGyo(e, 110, "報告年月日", 73, 34, 35, 36);

    static const std::string kSodansi = "Fenwarde県耐震診断補強相談士　";
    Surface& s = e.s;
    InsatuJob& j = e.job;
    s.setFontSize(10.5);
    s.setLineWidth(6);
    j.InsatuY = j.PrinTop + 154;
    auto midasi = [&](const char* text) {
        ue(e, 25, j.InsatuY, text);
        // The underline takes its length from MojiHaba, which ue has just set for the heading;
        // another measurement between the two calls would give it the wrong length.
        hyo::yoko(e, j.InsatuY + 4, 25, 25 + j.MojiHaba, 6);
    };
    midasi("報告・作成者");
    // The before and after texts enclose the first line alone; a second line prints bare. Since an
    // empty field returns early, the counsellor title and the seal mark do not appear without a
    // value.
    auto gyo = [&](const char* label, int field, const std::string& before, const std::string& after, int second) {
        if (sk(p, field).empty()) return;
        j.InsatuY += 6;
        ue(e, 28.5, j.InsatuY, label);
        ue(e, 55, j.InsatuY, before + sk(p, field) + after);
        if (second >= 0 && !sk(p, second).empty()) {
            j.InsatuY += 4;
            ue(e, 55, j.InsatuY, sk(p, second));
        }
    };
    gyo("郵便番号", 1, "", "", -1);
    gyo("住　　所", 2, "", "", 10);
    gyo("事務所登録", 6, "", "", -1);
    gyo("事務所名", 3, "", "", 11);
    gyo("資　　格", 7, kSodansi, "", -1);
    gyo("氏　　名", 4, "", "　　印", -1);
    gyo("電話番号", 5, "", "", -1);

    // The surveyor block, heading included, takes no space when all three names are empty.
    if (!sk(p, 16).empty() || !sk(p, 17).empty() || !sk(p, 18).empty()) {
        j.InsatuY += 12;
        midasi("現場調査者氏名");
        for (int f : {16, 17, 18}) {
            // The heading and the first filled name share a row, and an empty name is passed over
            // without a step, so the next one takes its place.
            if (sk(p, f).empty()) continue;
            ue(e, 55, j.InsatuY, kSodansi + sk(p, f));
            if (f != 18) j.InsatuY += 6;
        }
    }
    j.InsatuY += 12;
    midasi("検収者氏名");
    // Without a name the row still prints the title and the seal mark, with a wide blank between
    // them.
    if (!sk(p, 19).empty())
        ue(e, 55, j.InsatuY, kSodansi + sk(p, 19) + "　印");
    else
        ue(e, 55, j.InsatuY, "Fenwarde県耐震診断補強相談士　　　　　　　　　　　　　印");
}

// Prints form 2, which has its own layout and does not use jouhan, so it opens the page itself
// before anything is placed.
void KenHyosiInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    Surface& s = e.s;
    InsatuJob& j = e.job;
    hyo::kaisi(e);
    s.setFontName(e.proportionalFont());
    s.setFontSize(8);
    ue(e, 0, -10, headerLine1(j));
    // The header line alone uses the proportional font; the form below goes back to the report
    // font.
    s.setFontName(e.settei.InsatuFont);

    s.setFontSize(10.5);
    naka(e, 80, 0, "【申込者用・市町村用・受託団体用・診断員用】");
    naka(e, 80, 10, "市町村名－受付番号：");
    naka(e, 120, 10, hd(p, 454));
    naka(e, 143.5, 10, "－");
    naka(e, 155, 10, hd(p, 455));
    naka(e, 174, 10, "号");
    naka(e, 80, 20, "市町村受付年月日　" + hd(p, 78));
    naka(e, 128.5, 20, hd(p, 456), Yose::Centre);
    naka(e, 136, 20, "年");
    naka(e, 147.5, 20, hd(p, 457), Yose::Centre);
    naka(e, 155, 20, "月");
    naka(e, 166.5, 20, hd(p, 458), Yose::Centre);
    naka(e, 174, 20, "日");

    s.setFontSize(20);
    naka(e, 90, 60, "木造住宅耐震診断結果報告書", Yose::Centre);
    if (p.HyosiKahituNO >= 1 && p.HyosiKahituNO <= 5) {
        s.setFontSize(14);
        naka(e, 90, 75, kKahitu[std::size_t(p.HyosiKahituNO)], Yose::Centre);
    }

    s.setFontSize(10.5);
    naka(e, 40, 100, "診断申込者");
    s.setFontSize(12);
    naka(e, 75, 100, hd(p, 3), Yose::Left, {35, 125});
    naka(e, 125, 100, "様");
    s.setFontSize(10.5);
    hyo::yoko(e, 104, 35, 145, 6);

    auto note = [&](double y, const char* text) {
        // Moves the note left by the width of its opening bracket, so that the first character
        // after the bracket lines up with the labels at x 40. The measurement must use the font
        // size the note prints in.
        measure(e, "（");
        naka(e, 40 - j.MojiHaba, y, text);
    };
    note(108, "（診断申込者へ）");
    hizukeGyo(e, 112, "報告年月日", 73, 34, 35, 36);
    note(120, "（評価機関へ）");
    hizukeGyo(e, 124, "報告年月日", 74, 65, 66, 67);
    hizukeGyo(e, 134, "調査年月日", 72, 0, 1, 2);

    // Office table.
    s.setFontSize(10.5);
    // Here the running position is counted from the page origin without PrinTop, unlike on the
    // other covers, because naka, yoko and tate add it.
    j.InsatuY = 151;
    const double top = j.InsatuY;
    hyo::yoko(e, j.InsatuY, 0, 180, 10);
    auto cellA = [&](int era, int year, int month, int day, int number) {
        // Taken at the time of the call, so cellA has to run before the row's closing step moves
        // InsatuY.
        const double y = j.InsatuY;
        naka(e, 75, y, hd(p, era));
        naka(e, 89.5, y, hd(p, year), Yose::Centre);
        naka(e, 97, y, "年");
        naka(e, 108.5, y, hd(p, month), Yose::Centre);
        naka(e, 116, y, "月");
        naka(e, 127.5, y, hd(p, day), Yose::Centre);
        naka(e, 135, y, "日");
        naka(e, 145, y, "第");
        naka(e, 160, y, hd(p, number), Yose::Centre);
        naka(e, 170, y, "号");
    };
    const int rows = 7;
    for (int row = 1; row <= rows; ++row) {
        // A row is 9 mm high, 4.5 to its text centre and 4.5 to its lower rule. The seven rows end
        // at 151 + 63 = 214, or at 218.5 when the office name wraps.
        j.InsatuY += 4.5;
        const double y = j.InsatuY;
        switch (row) {
        case 1: {
            naka(e, 3, y, "建築士事務所名称");
            const std::string name = hd(p, 440);
            // A name of 30 characters prints 26 on the first line and 4 on the second; Mid counts
            // from 1, so 27 is the first character left over. The extra 4.5 mm make this row
            // taller.
            if (vb::Len(name) > 26) {
                naka(e, 75, y, vb::Left(name, 26));
                j.InsatuY += 4.5;
                naka(e, 75, j.InsatuY, vb::Mid(name, 27));
            } else {
                naka(e, 75, y, name);
            }
            break;
        }
        case 2: {
            naka(e, 3, y, "建築士事務所種別");
            // The last class ticked wins; none ticked leaves the cell empty.
            std::string kind;
            // The ticks are stored as text, hence the comparison with the word.
            if (hd(p, 470) == "True") kind = "一級建築士事務所";
            if (hd(p, 471) == "True") kind = "二級建築士事務所";
            if (hd(p, 472) == "True") kind = "木造級建築士事務所";
            naka(e, 75, y, kind);
            break;
        }
        case 3:
            naka(e, 3, y, "建築士事務所登録年月日番号");
            cellA(75, 441, 442, 443, 444);
            break;
        case 4:
            naka(e, 3, y, "耐震診断事務所登録年月日番号");
            cellA(76, 445, 446, 447, 448);
            break;
        case 5:
            naka(e, 3, y, "耐震診断技術者氏名");
            naka(e, 75, y, hd(p, 449));
            naka(e, 145, y, "印");
            break;
        case 6:
            naka(e, 3, y, "耐震診断技術者名簿登録年月日番号");
            cellA(77, 450, 451, 452, 453);
            break;
        case 7:
            naka(e, 3, y, "耐震診断プログラム名");
            s.setFontName(e.proportionalFont());
            // Values other than 1 and 2 leave this cell empty.
            if (p.SindanHohoNO == 1) naka(e, 75, y, "KenmoraⅢ　一般診断法");
            if (p.SindanHohoNO == 2) naka(e, 75, y, "KenmoraⅢ　精密診断法１");
            s.setFontName(e.settei.InsatuFont);
            break;
        }
        j.InsatuY += 4.5;
        hyo::yoko(e, j.InsatuY, 0, 180, row == rows ? 10 : 3);
    }
    // The uprights come after the loop because a wrapped name changes the table's height.
    hyo::tate(e, 0, top, j.InsatuY, 10);
    hyo::tate(e, 180, top, j.InsatuY, 10);
    hyo::tate(e, 65, top, j.InsatuY, 3);

    // Review box, left empty for the reviewing body.
    j.InsatuY += 10;
    // The box is 30 mm high and starts 10 mm below the table, at 224 or, after a wrapped name,
    // 228.5.
    const double boxTop = j.InsatuY;
    hyo::yoko(e, j.InsatuY, 0, 180, 10);
    j.InsatuY += 15;
    naka(e, 32.5, j.InsatuY, "審　査　欄", Yose::Centre);
    j.InsatuY += 15;
    hyo::yoko(e, j.InsatuY, 0, 180, 10);
    hyo::tate(e, 0, boxTop, j.InsatuY, 10);
    hyo::tate(e, 180, boxTop, j.InsatuY, 10);
    hyo::tate(e, 65, boxTop, j.InsatuY, 3);
}

}  // namespace kenmora
