// The stored result captions of the outline page (Label7, the score tables; Label8, the outline's
// cells): each kept as far as its cell shows it whole (survey/kekka_ran.h), the others read empty
// and told; the score table's colours; a predecessor's score tables left blank.
#include "files/yomikomi_yomitori.h"

#include "calc/henshin.h"
#include "survey/kekka_ran.h"
#include "survey/sindan_settei.h"

namespace kenmora::yomikomi {
namespace {

const LabelColor kKuro = LabelColor::fromRgb(0, 0, 0);
const LabelColor kShiro = LabelColor::fromRgb(255, 255, 255);

}  // namespace

// Captions of label runs [from, to]. A stored result caption the window would not show
// whole in its cell (a number not in the tables' form, a text wider than twice the cell's
// widest, the binder's smallest size: kekkaRanYomeru) reads empty, as 評点再計算 writes the
// table again; it is told after the read's other steps, as the cell then shows it. The
// non-wooden factor's cell shows what its box writes for the factor read (an empty one would
// untick the box); a predecessor's region caption is read by its own rule
// (regionAndStructureFactors).
void Yomitori::caption(Field f, std::initializer_list<std::pair<int, int>> runs) {
    const bool hyoten = f == Field::Label7;
    CaptionArray& a = hyoten ? q_.Label7 : q_.Label8;
    for (auto [from, to] : runs)
        for (int i = from; i <= to; ++i) {
            std::string t = txt(f, i);
            if (!kekkaRanYomeru(hyoten, i, t) && !(zendai_ && !hyoten && i == 18)) {
                kekkaKyohi_.push_back({hyoten, i, t});
                t = !hyoten && i == 28 ? (q_.HimokuzoWarimasi == kHimokuzoWarimasi ? "1.2" : "1.0") : "";
            }
            a.setText(i, t);
        }
}

// The outline's first cells, after its options: the storeys' and the ground's, then the score
// tables' first half (not a predecessor's: its score tables are left blank).
void Yomitori::gaiyoCaptions() {
    caption(Field::Label8, {{1, 5}, {7, 11}, {13, 17}, {18, 28}});
    if (!zendai_) caption(Field::Label7, {{2, 8}, {10, 16}, {19, 25}, {27, 33}, {36, 42}, {44, 50}});
}

// The outline's cells after the other strengths, the soft-ground factor's, and the score tables'
// second half with their colours.
void Yomitori::hyotenCaptions() {
    caption(Field::Label8, {{31, 36}, {38, 43}, {45, 50}, {51, 52}});
    q_.Label8.setText(53, vb::Format(q_.NanjakuJibanKeisu, "0.00"));
    if (zendai_) {
        // The predecessor's score tables are not carried over: the tables show blank.
        hyotenKuhaku();
    } else {
        caption(Field::Label7, {{53, 59}, {61, 67}, {70, 76}, {78, 84}, {87, 93}, {95, 101}});
        caption(Field::Label8, {{54, 56}});
        hyotenIro();
    }
}

// The soft-ground factor's two cells, as the factor read.
void Yomitori::nanjakuJibanCaptions() {
    q_.Label8.setText(19, vb::Format(q_.NanjakuJibanKeisu, "0.00"));
    q_.Label8.setText(53, vb::Format(q_.NanjakuJibanKeisu, "0.00"));
}

// The refused result captions, named by the page's words with what their cells show now.
void Yomitori::kekkaKyohiTuuti() {
    for (const KekkaKyohi& k : kekkaKyohi_) {
        const std::string& ima = (k.hyoten ? q_.Label7 : q_.Label8).text(k.i);
        tuuti(kekkaRanMei(k.hyoten, k.i, q_.KohoNO == koho::Dento), k.file, ima.empty() ? "空欄" : ima);
    }
}

// The judgement cells of the score table take the colour of the score beside them, and a
// storey without required strength shows none, in either method as the score step shows them;
// the general method's factor dK is red where the upper limit 0.9 holds it.
void Yomitori::hyotenIro() {
    CaptionArray& L = q_.Label7;
    const bool ippan = q_.SindanHohoNO == 1;
    if (ippan) {
        const LabelColor dK = rekkaKeisuIro(q_.RekkaJogen09Chk && vb::Val(q_.Label5.text(5)) > 0.9);
        for (int k = 0; k <= 2; ++k) L[17 * k + 5].fore = L[17 * k + 13].fore = dK;
    }
    for (int k = 0; k <= 2; ++k) {
        const int pairs[2][2] = {{ippan ? 17 * k + 7 : 17 * k + 58, ippan ? 17 * k + 8 : 17 * k + 59},
                                 {ippan ? 17 * k + 15 : 17 * k + 66, ippan ? 17 * k + 16 : 17 * k + 67}};
        if (!(q_.HituyoTairyoku[std::size_t(k + 1)] > 0)) {
            for (const auto& pr : pairs) {
                L.setText(pr[0], "");
                L.setText(pr[1], "");
                L[pr[1]].back = LabelColor::of(LabelColor::Role::ButtonFace);
            }
            continue;
        }
        for (const auto& pr : pairs) {
            L[pr[1]].fore = kenmora::hyotenIro(vb::Val(L.text(pr[0])), ippan && q_.HokokusyoNO == 3);
            L[pr[1]].back = kKuro;
        }
    }
    const bool himokuzo = kenmora::himokuzo(q_);
    if (!ippan && himokuzo) L[59].fore = L[67].fore = kShiro;
    if (himokuzo) himokuzoHyoji(L, 2);
}

void Yomitori::hyotenKuhaku() {
    static const std::pair<int, int> kRuns[] = {{2, 8},   {10, 16}, {19, 25}, {27, 33}, {36, 42}, {44, 50},
                                                {53, 59}, {61, 67}, {70, 76}, {78, 84}, {87, 93}, {95, 101}};
    for (auto [from, to] : kRuns) {
        for (int i = from; i <= to; ++i) q_.Label7.setText(i, "");
        q_.Label7[to].back = LabelColor::of(LabelColor::Role::ButtonFace);
    }
}

}  // namespace kenmora::yomikomi
