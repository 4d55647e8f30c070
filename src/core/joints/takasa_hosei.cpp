/*
 * Gathers the walls of a storey whose strength is affected by their height, and draws them as a
 * paged table. Each wall becomes a structure, then a text record of 21 joined fields, which the
 * drawing splits again and reads by position. The corrected values travel in the record, while the
 * original ones are looked up at drawing time in the project's specification table through field
 * 10. The field order is therefore shared by the joining and the drawing and must change in both
 * together.
 */
#include "joints/takasa_hosei.h"

#include <algorithm>

#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "model/kabe_list.h"
#include "calc/kabe_siyo.h"

namespace kenmora {
namespace {

const char* const kMark[40] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭",
                               "⑮", "⑯", "⑰", "⑱", "⑲", "⑳", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ",
                               "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};
// No field written below can contain this mark, so a record always splits back into its 21 fields.
const char* const kSep = "★";
constexpr double L = 300;  // the left margin every x of the page is measured from

// A code of the list as the specification text joins it; a value of a record in its plain text.
std::string num(double v) { return vb::Trim(vb::Str(v)); }
std::string plain(double v) { return vb::CStr(v); }

// The row of the specification table of a record's field 10, or -1 outside the table.
int siyoGyo(double no) {
    // The range is tested before the cast, because converting a double too large for int is
    // undefined. 7 gives row 6; 0, 41 and 7.5 give -1.
    if (!(no >= 1 && no <= 40) || no != double(int(no))) return -1;
    return int(no) - 1;
}

// Row -1 yields an empty text here and 0 in siyoVal, so callers pass the result of siyoGyo on
// without testing it.
std::string siyoText(const CellTable& t, int field, int row) { return row < 0 ? std::string() : t(field, row).text(); }
double siyoVal(const CellTable& t, int field, int row) { return row < 0 ? 0 : siyoNum(t, field, row); }

// x and yc are the centre of the text. The size is measured in the current font, so the font has
// to be set before the call.
void centred(Surface& s, double x, double yc, const std::string& t) {
    s.printAt(L + x - s.textWidth(t) / 2, yc - s.textHeight(t) / 2, t);
}
void right(Surface& s, double x, double yc, const std::string& t) {
    s.printAt(L + x - s.textWidth(t), yc - s.textHeight(t) / 2, t);
}
// The margin is added to x only; direct calls on the surface have to add L themselves.
void line(Surface& s, double x1, double y1, double x2, double y2) { s.line(L + x1, y1, L + x2, y2, kBlack); }

}  // namespace

std::vector<TakasaHoseiKiroku> takasaHoseiKiroku(const Project& p, int s) {
    std::vector<TakasaHoseiKiroku> out;
    using namespace kl;
    for (const Hoko h : {Hoko::X, Hoko::Y}) {
        const KabeList& list = kabeList(p, s, h);
        for (int r = 1; r <= list.Su(); ++r) {
            const KabeListRec& k = list(r);
            const double nagasa = k[KabeListNagasa];
            // Openings and walls without length are dropped before the ratio of height to length
            // is tested.
            if (k[KabeListKaiko] != 0 || nagasa == 0) continue;
            // The list holds lengths in mm but heights in m, hence the division: 910 becomes 0.91.
            const bool takai = takasaHiKoeru(k[KabeListKabeTaka], nagasa / 1000);
            const bool soto = k[KabeListSotoTaka] > 0, uti = k[KabeListUtiTaka] > 0;
            // One reason is enough to be listed: a tall wall, or a height recorded for the outer
            // or the inner face.
            if (!takai && !soto && !uti) continue;

            const double no = k[KabeListSiyoNo];
            std::string siyo;
            // The mark comes from KabeListSiyoNo, whereas the table lookups, here and on the page,
            // use KabeListSiyoNo2. The two must not be swapped.
            if (no >= 1 && no <= 40 && no == double(int(no))) siyo = kMark[int(no) - 1];
            // The three numbers follow the mark without a separator: ③ with 1, 0 and 2 reads
            // "③102".
            siyo += num(k[KabeListSetugoSiyo]) + num(k[KabeListKaikoSyurui]) + num(k[KabeListRekka]);
            const double kiso = k[KabeListKisoSiyo];
            // The foundation is named only where it differs from the project's own setting.
            if (kiso != p.KisoSiyoNO) {
                if (kiso == 1) siyo += "Ⅰ";
                else if (kiso == 2) siyo += "Ⅱ";
                else if (kiso == 3) siyo += "Ⅲ";
            }
            if (takai) {
                const std::string jikugumi = siyoText(p.KabeSiyoData, siyo::SiyoJikugumiYoso, siyoGyo(k[KabeListSiyoNo2]));
                // A number outside the table gives an empty text, so such a wall counts as having
                // no brace. A tall braced wall reads "壁面高" if a face height is recorded, else
                // "壁高".
                if (jikugumi.find("筋かい") == std::string::npos) siyo += "面高";
                else siyo += soto || uti ? "壁面高" : "壁高";
            } else if (soto || uti) {
                siyo += "面高";
            }

            TakasaHoseiKiroku t;
            t.kai = s;
            t.yHoko = h == Hoko::Y;
            // Iti is the coordinate across the wall and Kiten the one where it starts, so x and y
            // change roles between the two directions.
            const double iti = k[KabeListIti] / 1000, kiten = list.Kiten(r) / 1000;
            t.x = h == Hoko::X ? kiten : iti;
            t.y = h == Hoko::X ? iti : kiten;
            t.code = std::move(siyo);
            t.nagasa = nagasa / 1000;
            t.sotoTaka = k[KabeListSotoTaka];
            t.kabeTaka = k[KabeListKabeTaka];
            t.utiTaka = k[KabeListUtiTaka];
            t.siyoNo = k[KabeListSiyoNo2];
            t.sotoHoseiRitu = k[KabeListSotoHoseiRitu];
            t.takasaHi = k[KabeListTakasaHi];
            t.utiHoseiRitu = k[KabeListUtiHoseiRitu];
            t.sotoTairyoku = k[KabeListSotoTairyoku];
            t.sotoGosei = k[KabeListSotoGosei];
            t.jikugumiTairyoku = k[KabeListJikugumiTairyoku];
            t.jikugumiGosei = k[KabeListJikugumiGosei];
            t.utiTairyoku = k[KabeListUtiTairyoku];
            t.utiGosei = k[KabeListUtiGosei];
            t.kijunTairyoku = k[KabeListKijunTairyoku];
            t.kijunGosei = k[KabeListKijunGosei];
            out.push_back(std::move(t));
        }
    }
    return out;
}

std::vector<std::string> TakasaHoseiKabeSyusyu(const Project& p, int kai) {
    std::vector<std::string> out;
    // kai counts from 0 and is forced into range: 0 gives storey 1, while 5 gives storey 3.
    for (const TakasaHoseiKiroku& t : takasaHoseiKiroku(p, std::clamp(kai, 0, 2) + 1)) {
        // The page counts these fields from 1, so f[9], the specification number, is its field 10
        // and f[19] its field 20.
        const std::string f[21] = {std::to_string(t.kai),   t.yHoko ? "Y" : "X",       plain(t.x),
                                   plain(t.y),              t.code,                    plain(t.nagasa),
                                   plain(t.sotoTaka),       plain(t.kabeTaka),         plain(t.utiTaka),
                                   plain(t.siyoNo),         plain(t.sotoHoseiRitu),    plain(t.takasaHi),
                                   plain(t.utiHoseiRitu),   plain(t.sotoTairyoku),     plain(t.sotoGosei),
                                   plain(t.jikugumiTairyoku), plain(t.jikugumiGosei),  plain(t.utiTairyoku),
                                   plain(t.utiGosei),       plain(t.kijunTairyoku),    plain(t.kijunGosei)};
        std::string rec = f[0];
        for (int i = 1; i < 21; ++i) rec += kSep + f[i];
        out.push_back(std::move(rec));
    }
    return out;
}

// Empty fields are kept, since dropping one would shift all later positions: "1★X★★" gives "1",
// "X", "" and "".
std::vector<std::string> takasaHoseiFields(const std::string& record) {
    std::vector<std::string> f;
    const std::string sep = kSep;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = record.find(sep, from);
        f.push_back(record.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + sep.size();
    }
    return f;
}

double takasaHoseiHeight(int n, int page) {
    // More records follow, so this page is full and takes the fixed height.
    if (kTakasaHoseiPejiGyo * page < n) return 34000;
    // The last page: 1600 for the heading, 1600 per record and 300 below. Three records on a
    // single page give 6700.
    if (n > 0) return 1600.0 * (n - kTakasaHoseiPejiGyo * (page - 1)) + 1900;
    return 2000;
}

// Adding 0.99 before the fraction is dropped counts a part-filled page as a whole one: a ratio of
// 1 becomes 1.99 and stays one page, 1.5 becomes 2.49 and gives two.
int takasaHoseiPejiSu(int n) { return int(vb::FixKazu(double(n) / kTakasaHoseiPejiGyo + 0.99)); }

void TakasaHoseiListHyoji(const Project& p, const std::vector<std::string>& records, int page, Surface& s) {
    // The scale comes first because every position and size below is in twips.
    s.setScale(0, 0, s.areaWidthMm() * kTwipsPerMm, s.areaHeightMm() * kTwipsPerMm);
    s.setBackColor(kWhite);
    s.clear();
    s.setFontName("ＭＳ ゴシック");
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    const int n = int(records.size());
    page = std::max(page, 1);
    const Rgb red{255, 0, 0};

    if (n == 0) {
        s.setForeColor(red);
        s.setFontSize(14);
        s.setFontBold(true);
        centred(s, 4725, 400, "この階に、耐力等を補正した壁は、存在しません。");
        return;
    }
    if (n > kTakasaHoseiPejiGyo) {
        s.setForeColor(red);
        s.setFontSize(12);
        s.setFontBold(true);
        s.printAt(L, 300, std::to_string(page) + " / " + std::to_string(takasaHoseiPejiSu(n)));
    }
    // Undoes the red bold settings of the page number; the notes below are measured in this font.
    s.setForeColor(kBlack);
    s.setFontSize(9);
    s.setFontBold(false);
    const std::string note1 = "※壁内法高の行は、内法高/壁長>3.5の場合、筋かいの基準耐力・剛性を補正する";
    // Left edge of the first note once it is right-aligned, so that the second starts flush with
    // it.
    const double noteX = 9450 - s.textWidth(note1);
    right(s, 9450, 400, note1);
    const std::string note2 = "※基準耐力の合計が、14kNを超える場合は、14kNとする";
    s.printAt(L + noteX, 600 - s.textHeight(note2) / 2, note2);

    // Column edges; the heading centres lie midway between them, as 2475 between 1800 and 3150.
    static const double kBounds[12] = {0, 450, 900, 1800, 3150, 4050, 4950, 5850, 6750, 7650, 8550, 9450};
    line(s, 0, 1000, 9450, 1000);
    centred(s, 225, 1300, "階");
    centred(s, 675, 1300, "方向");
    centred(s, 3600, 1300, "位置");
    centred(s, 5400, 1300, "低減率");
    static const double kMid[7] = {1350, 2475, 4500, 6300, 7200, 8100, 9000};
    static const char* const kUe[7] = {"X座標", "仕様", "高さ", "元基準耐力", "元基準剛性", "基準耐力", "基準剛性"};
    static const char* const kSita[7] = {"Y座標", "壁長 m", "m", "kN/m", "kN/rad/m", "kN/m", "kN/rad/m"};
    for (int i = 0; i < 7; ++i) {
        centred(s, kMid[i], 1200, kUe[i]);
        centred(s, kMid[i], 1400, kSita[i]);
    }
    line(s, 0, 1600, 9450, 1600);

    const CellTable& siyo = p.KabeSiyoData;
    // Fields are numbered from 1; one missing from a short record reads as 0, or as empty text in
    // txt.
    auto val = [](const std::vector<std::string>& f, int i) { return i <= int(f.size()) ? vb::Val(f[std::size_t(i - 1)]) : 0.0; };
    auto txt = [](const std::vector<std::string>& f, int i) { return i <= int(f.size()) ? f[std::size_t(i - 1)] : std::string(); };
    // Top of the current record. Each takes four bands of 400: outer face, frame, inner face and
    // total. After the loop it is the bottom of the table.
    double Y = 1600;
    const int first = kTakasaHoseiPejiGyo * (page - 1) + 1, last = std::min(kTakasaHoseiPejiGyo * page, n);
    for (int r = first; r <= last; ++r, Y += 1600) {
        const std::vector<std::string> f = takasaHoseiFields(records[std::size_t(r - 1)]);
        const int row = siyoGyo(val(f, 10));
        if (r != first) line(s, 0, Y, 9450, Y);
        // The bands start at 3150, so the columns to the left span the whole record.
        for (double d : {400.0, 800.0, 1200.0}) line(s, 3150, Y + d, 9450, Y + d);
        // Painted before the texts and column lines, which would otherwise be covered.
        s.filledBox(L + 7650, Y + 1200, L + 9450, Y + 1600, Rgb{192, 192, 192});
        centred(s, 3600, Y + 200, "外面材");
        centred(s, 3600, Y + 600, "壁内法高");
        centred(s, 3600, Y + 1000, "内面材");
        centred(s, 3600, Y + 1400, "合計");

        centred(s, 225, Y + 600, txt(f, 1));
        centred(s, 675, Y + 600, txt(f, 2));
        right(s, 1665, Y + 400, vb::Format(val(f, 3), "0.000"));
        right(s, 1665, Y + 800, vb::Format(val(f, 4), "0.000"));
        centred(s, 2475, Y + 400, txt(f, 5));
        centred(s, 2475, Y + 800, vb::Format(val(f, 6), "0.000"));

        // The outer and inner face rows.
        auto menzai = [&](double yc, int taka, int ritu, int tairyokuF, int goseiF, int kijun, int gosei) {
            // The height and rate depend on the record, the strengths on the table, so either half
            // may stay blank without the other.
            if (val(f, taka) > 0) {
                right(s, 4725, yc, vb::Format(val(f, taka), "0.000"));
                centred(s, 5400, yc, vb::Format(val(f, ritu), "0.000"));
            }
            if (siyoVal(siyo, tairyokuF, row) > 0) {
                right(s, 6525, yc, vb::Format(siyoVal(siyo, tairyokuF, row), "0.00"));
                right(s, 7425, yc, siyoText(siyo, goseiF, row));
                right(s, 8325, yc, vb::Format(val(f, kijun), "0.00"));
                right(s, 9225, yc, txt(f, gosei));
            }
        };
        menzai(Y + 200, 7, 11, siyo::SiyoGaihekiTairyoku, siyo::SiyoGaihekiGosei, 14, 15);

        // The frame row: the brace's reduction by its ends, the earthen part kept whole.
        const double yc = Y + 600;
        right(s, 4725, yc, vb::Format(val(f, 8), "0.000"));
        const double V4 = siyoVal(siyo, siyo::SiyoJikugumiTairyoku, row);
        // Repeats the test made when gathering; field 6 is already in m, so it is not divided
        // again.
        if (takasaHiKoeru(val(f, 8), val(f, 6)) && V4 > 0) centred(s, 5400, yc, vb::Format(val(f, 12), "0.000"));
        // Declared outside the branch because the total needs it; it stays 0 for a wall without
        // frame strength.
        double b = 0;
        if (V4 > 0) {
            const double tanbu = siyoVal(siyo, siyo::SiyoSujikaiTanbuNO, row);
            if (tanbu == 1 || tanbu == 2 || tanbu == 3) {
                b = sujikaiTeigenTi(siyoText(siyo, siyo::SiyoJikugumiYoso, row), V4, 0,
                                    siyoVal(siyo, siyo::SiyoTeigenRitu, row)).tairyoku;
            } else {
                b = V4;
            }
            right(s, 6525, yc, vb::Format(b, "0.00"));
            // The frame's stiffness is what remains of the total after both faces: 390 less 120
            // and 70 leaves 200.
            const double kijunGosei = siyoVal(siyo, siyo::SiyoKijunGosei, row) -
                                      siyoVal(siyo, siyo::SiyoGaihekiGosei, row) - siyoVal(siyo, siyo::SiyoNaihekiGosei, row);
            right(s, 7425, yc, plain(kijunGosei));
            right(s, 8325, yc, vb::Format(val(f, 16), "0.00"));
            right(s, 9225, yc, txt(f, 17));
        }
        menzai(Y + 1000, 9, 13, siyo::SiyoNaihekiTairyoku, siyo::SiyoNaihekiGosei, 18, 19);

        // Adds the reduced frame strength b, not V4, so the total matches the figures printed
        // above it: 2.5 + 4 + 1 gives 7.5.
        const double goukei = siyoVal(siyo, siyo::SiyoGaihekiTairyoku, row) + b + siyoVal(siyo, siyo::SiyoNaihekiTairyoku, row);
        right(s, 6525, Y + 1400, vb::Format(goukei, "0.00"));
        right(s, 7425, Y + 1400, siyoText(siyo, siyo::SiyoKijunGosei, row));
        right(s, 8325, Y + 1400, vb::Format(val(f, 20), "0.00"));
        right(s, 9225, Y + 1400, txt(f, 21));
    }
    line(s, 0, Y, 9450, Y);
    // Drawn last, since the length of the column lines is known only once the records are done.
    for (double x : kBounds) line(s, x, 1000, x, Y);
}

}  // namespace kenmora
