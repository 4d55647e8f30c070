// The survey pages' values a data file holds: the deterioration page and its table, the ground and
// foundation answers, the load panel, the hearing, the report sheet, the other-strength page, the
// four-division areas, the special floors, the designer, the shape surcharges and the floor-area
// breakdown. Each value is read as its box takes it (yomikomi_hani.cpp) and set through the
// control's handler, as a user's click sets it.
#include "files/yomikomi_yomitori.h"

#include <map>

#include "base/hasu.h"
#include "calc/kaju.h"
#include "results/hokokusyo.h"
#include "results/hokokusyo_layout.h"
#include "survey/nyuryoku_hani.h"
#include "survey/rekka.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "survey/utiwake.h"

namespace kenmora::yomikomi {
namespace {

using Group = std::vector<int>;

// The areas of the floor-area breakdown of a storey, in the slot order.
const Field kUtiwakeMenseki[9] = {Field::UtiwakeHituyoMenseki,    Field::UtiwakeBalMenseki,
                                  Field::UtiwakeKoyaMenseki,      Field::UtiwakeOHMenseki,
                                  Field::UtiwakePotiMenseki,      Field::UtiwakeFukinukeMenseki,
                                  Field::UtiwakeKoryoNasiMenseki, Field::UtiwakeSindanMenseki,
                                  Field::UtiwakeKoryoNasiTikanMenseki};

}  // namespace

void Yomitori::rekkaPage() {
    q_.Label5.setText(4, txt(Field::Label5, 4));
    q_.Label5.setText(5, txt(Field::Label5, 5));
    for (int i = 59; i <= 61; ++i) q_.Label5.setText(i, txt(Field::Label5, i));
    // A factor or a sum the page cannot show (beyond the table's points, a factor above 1, a
    // text that is no number) is what the page's boxes give, once they are read.
    rekkaHoka_.clear();
    const SuutiHani keisu = rekkaKeisuHani(), tensu = rekkaTensuHani();
    for (int i : {5, 59, 60, 61}) {
        const Atai x = ataiOf(at(Field::Label5, i));
        const SuutiHani& h = i == 5 ? keisu : tensu;
        // Below 0.70 the factor is shown as 0.70 (the step below).
        const bool ok = x.syu == Atai::Syu::Kara ||
                        (x.syu == Atai::Syu::Suuti && suutiHantei(h, x.v).kekka != SuutiHantei::Kekka::Kyohi);
        if (!ok) rekkaHoka_.push_back(i);
    }
    // Below 0.70 the page shows the factor as 0.70 (told: the page never shows less).
    rekkaSita_ = false;
    if (vb::Val(q_.Label5.text(5)) < 0.7) {
        // An empty label (a file before the page) is none to tell.
        rekkaSita_ = ataiOf(at(Field::Label5, 5)).syu == Atai::Syu::Suuti &&
                     std::find(rekkaHoka_.begin(), rekkaHoka_.end(), 5) == rekkaHoka_.end();
        q_.Label5.setText(5, "0.70");
    }
    // Without deterioration points the factor is 1.00. A predecessor's file may hold another
    // factor beside no points: its saved file opens as 1.00, and so is it imported, told (a factor
    // below 0.70 is told by the notice of values read otherwise).
    if (num(Field::Label5, 61) == 0) {
        const Atai x = ataiOf(at(Field::Label5, 5));
        if (zendai_ && !rekkaSita_ && x.syu == Atai::Syu::Suuti && vb::Val(q_.Label5.text(5)) != 1 &&
            std::find(rekkaHoka_.begin(), rekkaHoka_.end(), 5) == rekkaHoka_.end())
            zendaiSaikeisan(rekkaKeisuHani().mei, q_.Label5.text(5), "1.00");
        q_.Label5.setText(5, "1.00");
    }
}

void Yomitori::jibanPage() {
    for (int i = 0; i <= 2; ++i) Text1Change(env_, i, txt(Field::Text1, i));
    // Each answer the file chooses runs its handler: the foundation's sets the project's
    // foundation class and its caption. A group the file leaves without an answer takes its
    // first, in a predecessor's file too (its saved file opens so), which is then told.
    static const Group groups[3] = {{0, 1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15}};
    static const char* const kGroupMei[3] = {"地盤の選択", "地形の選択", "基礎の選択"};
    for (int k = 0; k < 3; ++k) {
        const Group& g = groups[k];
        // One answer of a group is chosen: a file that chooses more reads as the last of them, as the
        // answers are clicked in turn, told.
        std::string erabi;
        int last = -1, su = 0;
        for (int i : g)
            if (bol(Field::Option12, i)) {
                erabi += (su++ ? ", " : "") + std::to_string(i);
                last = i;
            }
        if (su > 1) tuuti(kGroupMei[k], "Option12(" + erabi + ")", "Option12(" + std::to_string(last) + ")");
        for (int i : g) sentakuSet(s_.Option12, i, bol(Field::Option12, i), Option12Click);
        if (std::any_of(g.begin(), g.end(), [&](int i) { return s_.Option12[i]; })) continue;
        sentakuSet(s_.Option12, g.front(), true, Option12Click);
        if (zendai_) {
            // The first answers by the words their page shows.
            const char* const kaito[3] = {settei_.JibanHYojiChk == 1 ? "良い・普通" : "良　い", "平坦・普通",
                                          "鉄筋コンクリート基礎　健全"};
            static const char* const mei[3] = {"地盤", "地形", "基礎形式"};
            zendaiSaikeisan(mei[k], "選択なし", kaito[k]);
        }
    }
}

void Yomitori::kajuPanel() {
    // A 0 is what the panel stores for a box not filled.
    for (int i = 3; i <= 27; ++i) {
        const Hantei j = hantei(Field::YukaKajuData, i, kajuHani(i), true);
        if (j.yomi == Yomi::Mama) copy(Field::YukaKajuData, i);
        else q_.YukaKajuData[std::size_t(i)] = Cell::str(j.yomi == Yomi::Kara ? "" : vb::Format(j.v, "0.00"));
    }
    KajuGokeiKeisan(q_);
    if (zendai_ && v_ < 2.01 && q_.HituyoTairyokuHohoNO == 1) {
        // Before 2.01 the building type was known only by its unit weight. A data file keeps the
        // type for the building-code method only (its reader takes it for no other), so only then
        // is it taken, and the imported project is the one its saved file opens as.
        const double w = vb::Val(q_.YukaKajuData[6].text());
        q_.KajuTatemonoSyurui = w == 1.3 ? 1 : w == 2.4 ? 2 : 0;
    }
    // The load panel's building type beside the weight class, as the method's click shows it.
    if (q_.SindanHohoNO == 2)
        q_.Label3.setText(77, vb::Val(q_.YukaKajuData[6].text()) > 0 ? tatemonoSiyoWord(q_.KajuTatemonoSyurui) : "");
}

void Yomitori::hearing() {
    for (int i = 0; i <= 27; ++i) Check6Set(env_, i, checkValue(Field::Check6, i));
    for (int i = 0; i <= 11; ++i) sentakuSet(s_.Option14, i, bol(Field::Option14, i), Option14Click);
    for (int i = 4; i <= 12; ++i) Text1Change(env_, i, txt(Field::Text1, i));
}

// A file of an older version, of the predecessor or of another program of the family: its
// empty era entries date from before the era could be chosen.
bool Yomitori::kyuFile() const {
    return zendai_ || txt(Field::ProducerText) != kzm::kProducerText || v_ < versionOf(kVersionMoji);
}

// The name of a control of the report sheet in the notice: the sheet's, the control's caption where
// it has one, and the control.
std::string Yomitori::hokokuMei(const std::string& control) {
    static const std::map<std::string, std::string, std::less<>> captions = [] {
        ControlTable t;
        hokokusyoBuild(t);
        std::map<std::string, std::string, std::less<>> m;
        for (const HokokuSlot& s : hokokusyoSlots())
            if (const Control* c = t.find(s.control); c && s.kind != HokokuSlotKind::Text) m[s.control] = c->text;
        return m;
    }();
    const auto it = captions.find(control);
    const std::string caption = it == captions.end() ? std::string() : it->second;
    return "報告書作成 " + (caption.empty() ? control : caption + "（" + control + "）");
}

void Yomitori::hokokusyo() {
    for (int i = 0; i < kHokokusyoSize; ++i) copy(Field::HokokusyoData, i);
    // Each slot as its control keeps it: a box 0, 1 or 2, an option True or False, a pick list one of
    // its items; any other value reads as the nearest the control keeps (a box's number as 0, 1 or
    // 2, a text that is no number as the box clear, an option as not chosen, a list as its
    // default), told. A text box keeps any text, as held.
    for (const HokokuSlot& s : hokokusyoSlots()) {
        Cell& c = q_.HokokusyoData[std::size_t(s.slot)];
        if (c.isEmpty()) continue;
        switch (s.kind) {
            case HokokuSlotKind::Check: {
                const Atai x = ataiOf(c);
                if (x.syu == Atai::Syu::Kara) continue;
                // (2 is a box greyed, as a check box may be.)
                if (x.syu == Atai::Syu::Suuti && (x.v == 0 || x.v == 1 || x.v == 2) && !c.isBoolean() &&
                    (!c.isString() || suutiYomu(c.rawString())))
                    continue;
                const double n = x.syu == Atai::Syu::Suuti ? std::clamp(hasu::saikinSeisu(x.v), 0.0, 2.0) : 0;
                tuuti(hokokuMei(s.control), kzm::readText(c), vb::CStr(n));
                c = Cell::integer(int16_t(n));
                break;
            }
            case HokokuSlotKind::Option: {
                const std::string t = c.text();
                if (c.isBoolean() || t == "True" || t == "False" || (c.isString() && t.empty())) continue;
                tuuti(hokokuMei(s.control), kzm::readText(c), "False");
                c = Cell::boolean(false);
                break;
            }
            case HokokuSlotKind::Text:
            case HokokuSlotKind::Caption: {
                const std::string t = c.text();
                if (s.slot == 45) {
                    // 短辺割増を考慮する対象階: "1", "2" or "3" (empty shows "1").
                    if (t.empty() || t == "1" || t == "2" || t == "3") continue;
                    tuuti("報告書作成 短辺割増を考慮する対象階", kzm::readText(c), "1");
                    c = Cell::str("1");
                } else if (s.slot >= 72 && s.slot <= 78) {
                    // An era list: the eras of the dates it names.
                    if (c.isString() && (t.empty() || t == "令和" || t == "平成" || t == "昭和" || t == "大正" || t == "明治"))
                        continue;
                    const char* kihon = kyuFile() ? "平成" : "令和";
                    tuuti("報告書作成 " + s.control.substr(std::string_view("Combo").size()) + "の元号", kzm::readText(c), kihon);
                    c = Cell::str(kihon);
                }
                break;
            }
        }
    }
    // This version's own files keep an era left empty (a new project's cover prints none), so
    // that a project prints the same cover before and after a save.
    for (int i = 72; i <= 78 && kyuFile(); ++i) {
        const Cell& c = q_.HokokusyoData[std::size_t(i)];
        if (c.isEmpty() || (c.isString() && c.rawString().empty())) q_.HokokusyoData[std::size_t(i)] = Cell::str("平成");
    }
    Option8Choose(env_, 40 + q_.HyosiKahituNO);
}

void Yomitori::taTairyoku() {
    if (zendai_) return;
    q_.YuKaikoKabeChk = bol(Field::YuKaikoKabeChk);
    // The handler sets which other-strength entries are open.
    Option8Choose(env_, q_.YuKaikoKabeChk ? 50 : 51);
    static const char* const kai[3] = {"１階", "２階", "３階"};
    // The factors as the page computes them from lengths its boxes take (建物長さ算定 fills
    // them as they take them too).
    const SuutiHani alpha = taTairyokuKeisuHani();
    for (int j = 0; j <= 2; ++j)
        for (int d = 0; d <= 1; ++d) {
            const std::string mei = std::string(d == 0 ? "Ｘ方向" : "Ｙ方向") + kai[j] + "の" + alpha.mei;
            // The apply step takes the factor's label by its leading number: a text without one
            // is 0, which counts as 0.1.
            const Cell c = at(Field::TaTairyokuKeisu, j, d);
            if (ataiOf(c).syu == Atai::Syu::MojiNomi) {
                tuuti(mei, kzm::readText(c), "0.1");
                q_.TaTairyokuKeisu[std::size_t(j)][std::size_t(d)] = 0.1;
                continue;
            }
            // A 0 is the new project's, which the apply step takes as 0.1.
            copyHani(Field::TaTairyokuKeisu, j, d, alpha, mei, true);
        }
    for (int i = 0; i <= 5; ++i)
        for (int d = 0; d <= 1; ++d) {
            const SuutiHani h = tatemonoNagasaHani(i + 10 * d);
            copyKara(Field::TatemonoNagasaData, i, d, h, h.mei);
        }
}

void Yomitori::fourDivisionAreas() {
    if (zendai_) return;
    q_.Utiwake4bunkatuChk = isTrue(Field::Utiwake4bunkatuChk);
    Check1Set(env_, 2, q_.Utiwake4bunkatuChk ? 1 : 0);
    // Row 0 is no storey's: the page never fills it, the file keeps it.
    for (int c = 0; c <= 3; ++c) copy(Field::TanbuYukaMensekiHosei, c, 0);
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c) {
            const SuutiHani h = tanbuMensekiHani(c, r);
            copyKara(Field::TanbuYukaMensekiHosei, c, r, h, h.mei);
        }
}

void Yomitori::specialFloors() {
    if (zendai_) return;
    for (int j = 0; j <= 4; ++j)
        for (int f = 0; f <= 1; ++f) {
            const SuutiHani h = tokusyuYukaBairituHani(j);
            const Hantei b = f == 0 ? Hantei{} : hantei(Field::TokusyuYukaBairitu, f, j, h, h.mei);
            if (b.yomi == Yomi::Mama) copy(Field::TokusyuYukaBairitu, f, j);
            else q_.TokusyuYukaBairitu(f, j) = b.yomi == Yomi::Hosei ? Cell::dbl(b.v) : Cell::str("");
            Text2Change(env_, 20 + 2 * j + f, kzm::readText(q_.TokusyuYukaBairitu(f, j)));
        }
}

void Yomitori::sekeisya() {
    for (int i = 0; i < kSekeisyaSize; ++i) {
        copy(Field::SekeisyaData, i);
        Text2Change(env_, i, kzm::readText(q_.SekeisyaData[std::size_t(i)]));
    }
}

void Yomitori::shapeSurcharges() {
    // A surcharge below its least, 1 (a file that stores none reads 0), reads as the apply step
    // corrects it: 1, shown "1.00".
    for (int s = 1; s <= 3; ++s) {
        const SuutiHani h = keijoWarimasiHani(s - 1);
        double& k = q_.KeijoWarimasiNyuryoku[std::size_t(s)];
        // A text that is no number is the box left empty, which the apply step takes as 1.
        const Cell c = at(Field::KeijoWarimasiNyuryoku, s);
        if (ataiOf(c).syu == Atai::Syu::MojiNomi) {
            tuuti(h.mei, kzm::readText(c), "1");
            k = 1;
            continue;
        }
        copyHani(Field::KeijoWarimasiNyuryoku, s, 0, h, h.mei, true);
        if (!(k >= 1)) k = 1;
    }
    Text7Change(env_, 0, vb::Format(q_.KeijoWarimasiNyuryoku[1], "0.00"));
    if (q_.KaisuNO >= 1) Text7Change(env_, 1, vb::Format(q_.KeijoWarimasiNyuryoku[2], "0.00"));
    if (q_.KaisuNO == 2) Text7Change(env_, 2, vb::Format(q_.KeijoWarimasiNyuryoku[3], "0.00"));
}

void Yomitori::otherStrengths() {
    if (zendai_) {
        // The predecessor knew only the method by wall lengths with openings; the panel of
        // the other method is emptied and closed, as choosing the method does.
        Option8Click(env_, 50);
        return;
    }
    taTairyoku();
    // The boxes and the lengths run their handlers; the stored factors then go into the labels.
    for (int i = 1; i <= 3; ++i) {
        Check8Set(env_, i, checkValue(Field::Check8, i));
        Check8Set(env_, 10 + i, checkValue(Field::Check8, 10 + i));
    }
    if (!q_.YuKaikoKabeChk) {
        const int kai = q_.KaisuNO + 1;
        const auto nagasa = q_.TatemonoNagasaData;
        for (int i = 0; i <= 2 * kai - 1; ++i) {
            Text4Change(env_, i, vb::Format(nagasa[std::size_t(i)][0], "0.00"));
            Text4Change(env_, 10 + i, vb::Format(nagasa[std::size_t(i)][1], "0.00"));
        }
        for (int j = 0; j <= kai - 1; ++j) {
            q_.Label10.setText(1 + j, vb::Format(q_.TaTairyokuKeisu[std::size_t(j)][0], "0.00"));
            q_.Label10.setText(11 + j, vb::Format(q_.TaTairyokuKeisu[std::size_t(j)][1], "0.00"));
        }
    }
}

void Yomitori::loadPanelAreas() {
    if (q_.HituyoTairyokuHohoNO == 1) {
        q_.HoseiYukaMensekiChk = bol(Field::HoseiYukaMensekiChk);
        Check5Set(env_, q_.HoseiYukaMensekiChk ? 1 : 0);
        // The boxes as they take an area (the panel's 複写 leaves empty one it would not take).
        for (int i = 28; i <= 43; ++i) {
            const SuutiHani h = kajuHani(i);
            q_.YukaKajuData[std::size_t(i)] = Cell::str(vb::Format(hanteiKara(Field::YukaKajuData, i, 0, h, h.mei).v, "0.00"));
        }
        // The reference areas as the calculation writes them: one its cell cannot show reads
        // as 0, which the panel's 複写 and the next recalculation write afresh.
        for (int i = 198; i <= 213; ++i) {
            const SuutiHani h = sankoMensekiHani(i - 198);
            q_.Label3.setText(i, vb::Format(hanteiKara(Field::Label3, i, 0, h, h.mei).v, "0.00"));
        }
    } else {
        q_.HoseiYukaMensekiChk = false;
        Check5Set(env_, 1);
        Check5Set(env_, 0);
        for (int i = 28; i <= 43; ++i) q_.YukaKajuData[std::size_t(i)] = Cell::integer(0);
    }
}

// The deterioration table: the age column (its handler sets the table to that age's
// defaults), then the boxes as a user would tick them, so that the sums, the factor and its
// formula follow the boxes.
void Yomitori::rekkaTable() {
    const bool miman = isTrue(Field::Option18, 0);
    sentakuSet(s_.Option18, miman ? 0 : 1, true, Option18Click);
    // The predecessor had no boxes 35..38: they keep the state the age left them in.
    const int last = zendai_ ? 34 : 38;
    CheckValue v[39];
    for (int i = 0; i <= last; ++i) v[i] = checkValue(Field::Check2, i);
    for (int i = 0; i <= last; ++i) Check2Set(env_, i, v[i]);
    if (rekkaSita_) tuuti(rekkaKeisuHani().mei, txt(Field::Label5, 5), q_.Label5.text(5));
    if (rekkaHoka_.empty()) return;
    rekkaKeisuSaikeisan(q_);
    // The sums the boxes give replace the file's: one the file held otherwise is told too.
    for (int i : {59, 60, 61}) {
        const bool hoka = std::find(rekkaHoka_.begin(), rekkaHoka_.end(), i) != rekkaHoka_.end();
        if (!hoka && !txt(Field::Label5, i).empty() && q_.Label5.text(i) != txt(Field::Label5, i))
            rekkaHoka_.push_back(i);
    }
    for (int i : rekkaHoka_)
        tuuti(i == 5    ? rekkaKeisuHani().mei
              : i == 61 ? "劣化点数"
              : i == 59 ? "存在点数（築１０年未満）"
                        : "存在点数（築１０年以上）",
              txt(Field::Label5, i), q_.Label5.text(i).empty() ? "空欄" : q_.Label5.text(i));
}

void Yomitori::utiwake() {
    if (!isTrueOrFalse(Field::UtiwakeMensekiChk)) return;
    q_.UtiwakeMensekiChk = isTrue(Field::UtiwakeMensekiChk);
    s_.Check1[5] = q_.UtiwakeMensekiChk ? 1 : 0;
    q_.KoryoNasiKeisanChk = isTrue(Field::KoryoNasiKeisanChk);
    s_.Check7 = q_.KoryoNasiKeisanChk ? 1 : 0;
    const SuutiHani menseki = fileMensekiHani(), komoku = utiwakeKomokuHani();
    for (int s = 1; s <= 3; ++s)
        for (Field f : kUtiwakeMenseki) {
            if (f == Field::UtiwakeSindanMenseki) copyHani(f, s, 0, menseki, utiwakeMei(f, s));
            else copyKara(f, s, 0, komoku, utiwakeMei(f, s));
        }
}

// The areas of the floor-area breakdown, judged before the notice of the read (utiwake() copies them
// after the checks' questions).
void Yomitori::utiwakeHani() {
    if (!isTrueOrFalse(Field::UtiwakeMensekiChk)) return;
    const SuutiHani menseki = fileMensekiHani(), komoku = utiwakeKomokuHani();
    for (int s = 1; s <= 3; ++s)
        for (Field f : kUtiwakeMenseki) {
            if (f == Field::UtiwakeSindanMenseki) (void)hantei(f, s, 0, menseki, utiwakeMei(f, s));
            else (void)hanteiKara(f, s, 0, komoku, utiwakeMei(f, s));
        }
}

std::string Yomitori::utiwakeMei(Field f, int s) {
    const char* mei = f == Field::UtiwakeHituyoMenseki     ? "必要耐力用床面積"
                      : f == Field::UtiwakeBalMenseki      ? "Bal"
                      : f == Field::UtiwakeKoyaMenseki     ? "小屋裏物置"
                      : f == Field::UtiwakeOHMenseki       ? "OH"
                      : f == Field::UtiwakePotiMenseki     ? "ポーチ"
                      : f == Field::UtiwakeFukinukeMenseki ? "吹抜"
                      : f == Field::UtiwakeKoryoNasiMenseki ? "考慮無床面積"
                      : f == Field::UtiwakeSindanMenseki   ? "診断床面積"
                                                           : "考慮無置換面積";
    return std::string("床面積内訳（") + std::to_string(s) + "階 " + mei + "）";
}

}  // namespace kenmora::yomikomi
