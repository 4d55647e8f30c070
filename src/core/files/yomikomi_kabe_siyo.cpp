// The wall specification table of a data file: each row's elements, strengths and stiffnesses as
// the correction panel's boxes take them, the reduced values recomputed (a predecessor's by its own
// rule), the codes of its options, the joint calculation's fields; after the read, the reduced
// brace values of the precise method and the warning for an unknown specification.
#include "files/yomikomi_yomitori.h"

#include "base/hasu.h"
#include "base/messages.h"
#include "calc/kabe_siyo.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sindan_settei.h"

namespace kenmora::yomikomi {

// Wall specification table.
void Yomitori::kabeSiyo() {
    using namespace siyo;
    CellTable& t = q_.KabeSiyoData;
    SuutiHani hani[12];
    for (int f = 3; f <= 11; ++f) hani[f] = kabeSiyoHani(f);
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        for (int f = 0; f <= 2; ++f)
            if (txt(Field::KabeSiyoData, f, r) != "0") copy(Field::KabeSiyoData, f, r);
        std::size_t gokei = std::string::npos;  // the notice's line of the row's total, if told
        for (int f : {3, 4, 5, 6, 8, 9, 10, 11, 7}) {
            // An element's stiffness is the text after its list entry's second ";", which counts
            // by its leading number (an empty one is the box left empty, 0); the element panel
            // stores none that begins with no number, which reads as the box left empty, told.
            const std::size_t n = hosei_.size();
            t(f, r) = Cell::dbl(suuti(Field::KabeSiyoData, f, r, hani[f], Mei(hani[f].mei, r)));
            if (f == SiyoKijunTairyoku && hosei_.size() > n) gokei = n;
        }
        const double f7 = t.num(SiyoTeigenRitu, r);
        if (f7 > 0 && f7 < 1) {
            // A predecessor's reduced row is read as the row of its saved file reads: by the rule
            // below, which recomputes the total and the stiffness of a frame element with a brace
            // by this program's element names (the predecessor's earthen walls, "土塗壁 5cm未満
            // 筋かい" …, are none of them and count as a plain brace) and caps the total, as every
            // reader of the current format does; only a row without a brace keeps the
            // predecessor's own stiffness. Each value that differs from the file is told.
            const Cell moto6 = t(6, r), moto11 = t(11, r);
            const double f3 = t.num(3, r), f4 = t.num(4, r), f5 = t.num(5, r);
            const double f8 = t.num(8, r), f9 = t.num(9, r), f10 = t.num(10, r);
            const JikugumiBunrui k = jikugumiBunrui(t(SiyoJikugumiYoso, r).text());
            if (zendai_ && k.syu == JikugumiSyu::Nasi) t(11, r) = Cell::dbl(zendaiGosei(t, r));
            if (k.syu == JikugumiSyu::DonuriSujikai) {
                t(6, r) = Cell::dbl(T2(f3 + k.U + (f4 - k.U) * f7 + f5));
                t(11, r) = Cell::dbl(f8 + k.K + (f9 - k.K) * f7 + f10);
            } else if (k.syu == JikugumiSyu::Sujikai) {
                t(6, r) = Cell::dbl(T2(f3 + f4 * f7 + f5));
                t(11, r) = Cell::dbl(f8 + f9 * f7 + f10);
            }
            const double cap = kabeSiyoTairyokuJogen(q_.SindanHohoNO);
            if ((q_.SindanHohoNO == 1 || q_.SindanHohoNO == 2) && t.num(6, r) > cap) t(6, r) = Cell::dbl(cap);
            t(11, r) = Cell::dbl(hasu::Fix(t.num(11, r) + 0.01));
            // A total told is told as the one the row takes.
            if (gokei != std::string::npos) {
                std::string& g = hosei_[gokei];
                g = g.substr(0, g.rfind(" → ") + std::string(" → ").size()) + vb::CStr(t.num(6, r));
            }
            if (zendai_) {
                if (gokei == std::string::npos && t.num(6, r) != moto6.numberForm())
                    zendaiSaikeisan(Mei(hani[6].mei, r), vb::CStr(moto6.numberForm()), vb::CStr(t.num(6, r)));
                if (t.num(11, r) != moto11.numberForm())
                    zendaiSaikeisan(Mei(hani[11].mei, r), vb::CStr(moto11.numberForm()), vb::CStr(t.num(11, r)));
            }
        }
        siyoCode(siyo::SiyoSujikaiTanbuNO, r, kSiyoTanbuCodes, "筋かい端部の接合仕様");
    }
}

// A code of a specification row that its options store: any other reads as 0 (none chosen).
template <std::size_t N>
void Yomitori::siyoCode(int f, int r, const std::array<int, N>& codes, const char* mei) {
    const Cell c = at(Field::KabeSiyoData, f, r);
    const Atai x = ataiOf(c);
    if (x.syu == Atai::Syu::Kara || (x.syu == Atai::Syu::Suuti && std::find(codes.begin(), codes.end(), x.v) != codes.end())) {
        copy(Field::KabeSiyoData, f, r);
        return;
    }
    tuuti(Mei(mei, r), fileMoji(c, x, 1, "0"), "0");
    q_.KabeSiyoData(f, r) = Cell::integer(0);
}

// The wall specification table's later fields, which the file keeps after the axes: the reduced
// brace's strength and stiffness (not a predecessor's), the wall multiplier and the brace of the
// N-value calculation.
void Yomitori::kabeSiyoKohan() {
    SuutiHani hani[17];
    for (int f : {13, 15, 16}) hani[f] = kabeSiyoHani(f);
    for (int r = 0; r < kKabeSiyoRows; ++r)
        for (int f : {13, 15, 16})
            if (!zendai_ || f >= 16) copyHani(Field::KabeSiyoData, f, r, hani[f], Mei(hani[f].mei, r));
    for (int r = 0; r < kKabeSiyoRows; ++r) siyoCode(siyo::SiyoNchiSujikaiNO, r, kSiyoSujikaiCodes, "筋かい（Ｎ値計算）");
}

// The total stiffness of a predecessor's reduced specification whose frame element has no brace:
// the three elements' stiffnesses, the frame's reduced by the rate. (A frame element with a brace,
// earthen or not, takes the reader's own rule after it, as the row of its saved file does.)
double Yomitori::zendaiGosei(const CellTable& t, int r) {
    const double f7 = t.num(siyo::SiyoTeigenRitu, r);
    return hasu::Fix(t.num(8, r) + t.num(9, r) * f7 + t.num(10, r));
}

// After the read, in the precise method: each specification's reduced brace strength and stiffness
// (fields 13, 15) recomputed from its frame element, held as the single-precision text shows them.
void Yomitori::sujikaiTeigen() {
    if (q_.SindanHohoNO != 2) return;
    CellTable& t = q_.KabeSiyoData;
    // The reduced values are held as the single-precision number their text shows.
    auto single = [](double x) { return Cell::dbl(vb::Val(vb::CStrSingle(static_cast<float>(x)))); };
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        const JikugumiBunrui k = jikugumiBunrui(t(siyo::SiyoJikugumiYoso, r).text());
        if (k.syu == JikugumiSyu::Nasi) continue;
        const double f4 = t.num(4, r), f7 = t.num(7, r), f9 = t.num(9, r);
        t(siyo::SiyoSujikaiTeigenTairyoku, r) = single(hasu::Fix((f4 - k.U) * f7 * 100 + 0.01) / 100);
        t(siyo::SiyoSujikaiTeigenGosei, r) = single(hasu::Fix((f9 - k.K) * f7 + 0.01));
    }
    q_.YuKaikoKabeChk = true;
    Option8Choose(env_, 50);
    Option8Choose(env_, 3);
}

// After the read: a specification with an unknown element beside others is told.
void Yomitori::siyoFumei() {
    const CellTable& t = q_.KabeSiyoData;
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        if (t(1, r).text().find("壁仕様不明") == std::string::npos) continue;
        if (t(0, r).text().empty() && t(2, r).text().empty()) continue;
        msg_.warn(std::string("壁仕様不明の要素が含まれる場合、") + CRLF + "他の要素は、設定できません。" + CRLF + CRLF +
                      "壁仕様の変更が必要です。",
                  "壁仕様不明");
        return;
    }
}

}  // namespace kenmora::yomikomi
