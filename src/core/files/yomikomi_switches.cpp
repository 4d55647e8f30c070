// The header of a data file and the building's switches: the version, the diagnosis and
// required-strength methods, the construction, the storeys, the ground, the snow, the joint
// classes, the region and structure coefficients, the counters of the tables and the short-wall
// rule; then, after the tables, the outline page's options they choose.
#include "files/yomikomi_yomitori.h"

#include "base/messages.h"
#include "model/sentaku_captions.h"
#include "survey/nyuryoku_hani.h"
#include "survey/rekka.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "survey/utiwake.h"

namespace kenmora::yomikomi {

// Every file the program family writes names its version; bytes that decode without one (a file
// of zero bytes reads as Empty values) are no data file.
void Yomitori::header() {
    const std::string version = txt(Field::VersionText);
    kakunin(!vb::Trim(version).empty(), "no version text");
    v_ = versionOf(version);
}

// The building switches, first pass (the overview options follow the rest of the file).
void Yomitori::switches() {
    q_.TatemonoSiyoNO = seisu(Field::TatemonoSiyoNO, "建物仕様");
    range(q_.TatemonoSiyoNO, 0, 2, "TatemonoSiyoNO");
    q_.KaisuNO = seisu(Field::KaisuNO, "階数");
    range(q_.KaisuNO, 0, 2, "KaisuNO");
    q_.JibanSyubetuNO = seisu(Field::JibanSyubetuNO, "地盤種別");
    range(q_.JibanSyubetuNO, 0, 2, "JibanSyubetuNO");
    nanjakuJiban();
    tiikiKeisu(false);
    if (const auto v = sentaku(Field::SekisetuTiikiNO, "積雪地域", {1, 2}, std::nullopt, 1, "一般"))
        q_.SekisetuTiikiNO = int16_t(*v);
    else
        copy(Field::SekisetuTiikiNO);
    saisinSekisetu();
    kajuNyuryoku();
    q_.TiikiKeisuNO = seisu(Field::TiikiKeisuNO, "地域係数の区分");
    kakunin(q_.TiikiKeisuNO >= 0 && (q_.TiikiKeisuNO <= 3 || q_.TiikiKeisuNO == 7),
            "TiikiKeisuNO is no region option");
    if (isTrue(Field::Fukinuke4mChk)) Check3Set(env_, 4, 1);
}

void Yomitori::kajuNyuryoku() {
    if (zendai_) {
        // The predecessor had no load and height panel values.
        q_.KajuNyuryoku1 = q_.KajuNyuryoku2 = q_.KajuNyuryoku3 = q_.KajuNyuryoku4 = 0;
        q_.KajuNyuryoku5 = 0.35;
        return;
    }
    // The snow panel's boxes: a 0 is the box not yet filled (the panel shows its default).
    auto box = [&](Field f, int k, double bai = 1, const char* karaMoji = "空欄") {
        const SuutiHani h = kajuHani(k);
        return suuti(f, 0, 0, h, h.mei, true, bai, karaMoji);
    };
    q_.KajuNyuryoku4 = box(Field::KajuNyuryoku4, 73);
    q_.KajuNyuryoku5 = box(Field::KajuNyuryoku5, 74);
    q_.KajuNyuryoku2 = box(Field::KajuNyuryoku2, 70);
    // The pitch in 寸 in the box, as its tangent in the project.
    q_.KajuNyuryoku3 = box(Field::KajuNyuryoku3, 71, 10);
    // Left empty, the surcharge is 0 until 設定 makes it 1.00 in a heavy-snow area.
    q_.KajuNyuryoku1 = box(Field::KajuNyuryoku1, 59, 1, "0");
}

// The soft-ground surcharge: 1 is the box unticked, a value above 1 the ticked box's (up to
// 1.50, as the apply step takes it); below 1 the box is unticked, which the apply step keeps
// as 1. A 0 (or nothing) is a file from before the surcharge: the 1 the calculation takes, as
// the outline page shows it.
void Yomitori::nanjakuJiban() {
    const SuutiHani h = nanjakuJibanHani();
    const Cell c = at(Field::NanjakuJibanKeisu);
    const Atai x = ataiOf(c);
    if (x.syu == Atai::Syu::MojiNomi || (x.syu == Atai::Syu::Suuti && x.v != 0 && x.v < 1)) {
        tuuti(h.mei, fileMoji(c, x, 1, "1"), "1");
        q_.NanjakuJibanKeisu = 1;
        return;
    }
    copyHani(Field::NanjakuJibanKeisu, 0, 0, h, h.mei, true);
    if (q_.NanjakuJibanKeisu == 0) q_.NanjakuJibanKeisu = 1;
}

// The region coefficient: a number that no option of 地域係数 Ｚ gives reads as the new
// project's 1.0, as a file without one (0) does. Told when the value is the one the read
// keeps (tell).
void Yomitori::tiikiKeisu(bool tell) {
    auto yuko = [](double z) { return tiikiKeisuOption(z) >= 0; };
    if (const auto v = sentaku(Field::TiikiKeisu, "地域係数 Ｚ", yuko, 1, 1, "1.0", tell)) q_.TiikiKeisu = *v;
    else copy(Field::TiikiKeisu);
}

// The deepest snow: 0 is the box empty (一般, or 多雪 before the apply step).
void Yomitori::saisinSekisetu() {
    const SuutiHani h = saisinSekisetuHani();
    copyHani(Field::SaisinSekisetu, 0, 0, h, h.mei, true);
}

void Yomitori::sindanHoho() {
    if (equals(Field::SindanHohoNO, 1) || equals(Field::SindanHohoNO, 2)) {
        copy(Field::SindanHohoNO);
    } else {
        msg_.warn(std::string("読込ファイルの中で、診断方法が、不明となっています。") + CRLF + CRLF +
                      "診断方法を、「一般診断法」として、読み込みます。" + CRLF + CRLF +
                      "「精密診断法１」の場合は、" + CRLF + "各種設定を確認する必要があります。",
                  "注意");
        q_.SindanHohoNO = 1;
    }
    hituyoTairyokuHoho();
    if (q_.HituyoTairyokuHohoNO == 1) {
        // The building type of the load panel's presets: 0, 1 or 2 (nothing held is 0); any
        // other number or a text keeps the new project's, told.
        const Cell c = at(Field::KajuTatemonoSyurui);
        const Atai x = ataiOf(c);
        const double t = x.v;
        if (x.syu == Atai::Syu::Kara) q_.KajuTatemonoSyurui = 0;
        else if (x.syu == Atai::Syu::Suuti && (t == 0 || t == 1 || t == 2)) q_.KajuTatemonoSyurui = int16_t(t);
        // (A predecessor's file before 2.01 gives the type by its unit weight later: none to tell.)
        else if (!(zendai_ && v_ < 2.01))
            tuuti("床荷重・高さ入力の建物仕様", kzm::readText(c), tatemonoSiyoWord(q_.KajuTatemonoSyurui));
    }
}

// The required-strength method: the third option stands for any other number (the option the
// read chooses for it), 0 too, which the calculation took as the third method without a word; a
// file without the switch reads as that option too.
void Yomitori::hituyoTairyokuHoho() {
    const char* const mei = "必要耐力算定方法";
    const char* const sanban = "略算必要耐力　（充足率算定）";
    const Cell c = at(Field::HituyoTairyokuHohoNO);
    if (const Atai x = ataiOf(c); x.syu == Atai::Syu::Suuti && x.v == 0) {
        tuuti(mei, fileMoji(c, x, 1, sanban), sanban);
        q_.HituyoTairyokuHohoNO = 3;
        return;
    }
    if (const auto v = sentaku(Field::HituyoTairyokuHohoNO, mei, {1, 2, 3}, 3, 3, sanban))
        q_.HituyoTairyokuHohoNO = int16_t(*v);
    else
        copy(Field::HituyoTairyokuHohoNO);
}

// The ground-storey non-wooden surcharge: 1.2 with its box ticked, 1.0 without.
void Yomitori::himokuzoWarimasi() {
    if (const auto v = sentaku(Field::HimokuzoWarimasi, "１階非木造割増", {1, 1.2}, std::nullopt, 1, "1.0"))
        q_.HimokuzoWarimasi = *v;
    else
        copy(Field::HimokuzoWarimasi);
}

void Yomitori::constructionAndFloor() {
    // A 0 is no construction's (a file without one holds nothing): told as the first.
    const Cell koho = at(Field::KohoNO);
    if (const Atai x = ataiOf(koho); x.syu == Atai::Syu::Suuti && x.v == 0) {
        tuuti("工法", fileMoji(koho, x, 1, "在来軸組構法"), "在来軸組構法");
        q_.KohoNO = 1;
    } else if (const auto v = sentaku(Field::KohoNO, "工法", {1, 2, 3}, 1, 1, "在来軸組構法")) {
        q_.KohoNO = int16_t(*v);
    } else {
        copy(Field::KohoNO);
    }
    sentakuSuti(Field::YukaSiyoNO, "床仕様", q_.YukaSiyoNO, 1, 3);
    himokuzoWarimasi();
    q_.HoseiYukaMensekiChk = bol(Field::HoseiYukaMensekiChk);
}

// Joint classes: files older than 1.2 have one class for all storeys (H113); later files one
// per storey (H117..H119). H113 and H117 both hold the storey-1 class, so the slot is chosen
// here by number rather than looked up by field.
void Yomitori::setugoSiyo() {
    for (int s = 1; s <= 3; ++s) {
        const Cell c = value(0, v_ < 1.2 ? 113 : 116 + s);
        if (c.isEmpty()) continue;
        const int16_t v = seisu(c, std::string("接合部仕様（") + (s == 1 ? "１" : s == 2 ? "２" : "３") + "階）");
        if (v < 1 || v > 4) throw WrongFormat("SetugoSiyoKai(" + std::to_string(s) + ") out of range: " + std::to_string(v));
        q_.SetugoSiyoKai[s] = v;
    }
}

void Yomitori::jointClassesAndStrengths() {
    setugoSiyo();
    for (int s = 1; s <= 3; ++s) {
        copy(Field::HituyoTairyoku, s);
        copy(Field::KabeTairyokuX, s);
        copy(Field::KabeTairyokuY, s);
    }
}

void Yomitori::storeyFactors() {
    if (v_ < 1.2) return;
    static const char* const hoko[2] = {"Ｘ", "Ｙ"};
    const SuutiHani h = kajuHani(44);
    for (int k = 0; k < 4; ++k)
        for (int a = 2; a <= 3; ++a) {
            const std::string mei = std::string("剛性率低減（") + (k >= 2 ? "略算 " : "") + (a == 2 ? "２階 " : "３階 ") +
                                    hoko[k % 2] + "）";
            // Left empty (0), the factor is the 0.7 設定 takes, 1 for the rough method's.
            const double kara = k <= 1 ? 0.7 : 1;
            double x = suuti(Field::KaiHokoKeisu, a, k, h, mei, true, 1, k <= 1 ? "0.7" : "1");
            if (x == 0) x = kara;
            q_.KaiHokoKeisu[std::size_t(a)][std::size_t(k)] = x;
        }
}

void Yomitori::countersAndWallRules() {
    if (!zendai_) kozotaiKeisu(false);
    // The table's rows: a count above them reads as the table whole.
    q_.ZumenDataSu = seisu(Field::ZumenDataSu, "図面データの行数", 0, 0, false, kZumenMax);
    kakunin(q_.ZumenDataSu >= 0, "ZumenDataSu below 0");
    q_.SikakuYukaSu = seisu(Field::SikakuYukaSu, "四角床の数");
    range(q_.SikakuYukaSu, 0, kZumenMax, "SikakuYukaSu");
    {
        // A module no plan can use (NaN and infinities too) reads as the default, told after
        // the read.
        const Held h = heldAt(Field::ModuleSunpo, 0, 0);
        const Cell m = h.place < 0 ? r_.value(h.rec, h.slot) : r_.valueAt(h.place);
        const double v = kzm::readNumber(m);
        moduleChigai_ = !moduleYuko(v);
        moduleMoji_ = kzm::readText(m);
        q_.ModuleSunpo = moduleChigai_ ? kModuleKihon : v;
    }
    q_.YukaGouseiSu = seisu(Field::YukaGouseiSu, "床剛性の数");
    range(q_.YukaGouseiSu, 0, kZumenMax, "YukaGouseiSu");
    if (const auto v = sentaku(Field::KyoyoHensinRitu, "許容偏心率", {0.3, 0.15}, std::nullopt, 0.15, "0.15"))
        q_.KyoyoHensinRitu = *v;
    else
        copy(Field::KyoyoHensinRitu);
    q_.TanKabeSanteiChk = bol(Field::TanKabeSanteiChk);
    Check3Set(env_, 2, check01(Field::Check3, 2, "形状割増の入力") == 1 && q_.HituyoTairyokuHohoNO != 1 ? 1 : 0);
    s_.enabled.Check3[2] = q_.HituyoTairyokuHohoNO != 1;
    if (!q_.TanKabeSanteiChk) {
        const std::string ren = txt(Field::RenKabeSanteiChk);
        if (ren == "True") {
            if (!q_.RenKabeSanteiChk) marker_ = 1;
            q_.RenKabeSanteiChk = true;
        } else if (ren == "False") {
            if (q_.RenKabeSanteiChk) marker_ = 2;
            q_.RenKabeSanteiChk = false;
        } else {
            marker_ = 3;
        }
    }
    q_.KabeBangoSu = seisu(Field::KabeBangoSu, "壁番号の数", 0, 0, true);
    if (q_.KabeBangoSu < 0) {
        // No wall numbered yet.
        tuuti("壁番号の数", txt(Field::KabeBangoSu), "0");
        q_.KabeBangoSu = 0;
    }
    range(q_.KabeBangoSu, 0, kZumenMax, "KabeBangoSu");
}

void Yomitori::reportFormAndDampers() {
    sentakuSuti(Field::HokokusyoNO, "報告書様式", q_.HokokusyoNO, 1, 4);
    // A ticked damper box opens its entries (its handler).
    const bool kabe = check01(Field::Check3, 3, "制震金具（壁取付タイプ）") == 1;
    Check3Set(env_, 3, kabe ? 1 : 0);
    q_.SeisinKabeAri = kabe;
    for (int i = 0; i <= 2; ++i) Text3Change(env_, i, i == 0 ? txt(Field::Text3, i) : boxMoji(Field::Text3, i, seisinKabeHani(i)));
    const bool siguti = check01(Field::Check3, 6, "制震金具（仕口タイプ）　１箇所") == 1;
    Check3Set(env_, 6, siguti ? 1 : 0);
    if (siguti)
        for (int i = 8; i <= 10; ++i)
            Text5Change(env_, i, i == 8 ? txt(Field::Text5, i) : boxMoji(Field::Text5, i, seisinSigutiHani(i)));
    {
        const int16_t r = seisu(Field::HyosiKahituNO, "表紙", 0, 0, true);
        kakunin(r >= 0 && r <= 5, "HyosiKahituNO out of range");
        q_.HyosiKahituNO = r;
    }
    if (zendai_) return;
    Check2Set(env_, 50, isTrue(Field::RekkaJogen09Chk) ? 1 : 0);
    q_.RekkaJogen09Chk = s_.Check2[50] == 1;
    Check3Set(env_, 5, check01(Field::Check3, 5, "偏心充足に開口考慮"));
}

// The outline page's options by the switches, each chosen as its click chooses it (the storey
// count, the ground class and the snow area enable their controls, the weight class sets its
// unit weights and word).
void Yomitori::overviewOptions() {
    const int16_t kaisu = q_.KaisuNO, jiban = q_.JibanSyubetuNO;
    Option4Choose(env_, q_.TatemonoSiyoNO);
    Option5Choose(env_, kaisu);
    Option6Choose(env_, jiban);
    nanjakuJiban();
    // The soft-ground entry shows the factor (the box's handler).
    Check3Set(env_, 0, q_.NanjakuJibanKeisu > 1 ? 1 : 0);
    const bool himokuzo = q_.HimokuzoWarimasi == 1.2;
    if (zendai_) s_.Check3[1] = himokuzo ? 1 : 0;  // the predecessor's: no caption, the value kept
    else Check3Set(env_, 1, himokuzo ? 1 : 0);
    const int16_t setugo = q_.SetugoSiyoKai[1];
    Option8Choose(env_, q_.KyoyoHensinRitu == 0.3 ? 0 : 1);
    Option8Choose(env_, 3 + q_.KohoNO);
    Option8Choose(env_, 6 + q_.YukaSiyoNO);
    Option8Choose(env_, 9 + setugo);
    Option13Choose(env_, q_.SekisetuTiikiNO == 2 ? 1 : 0);
}

void Yomitori::snowLoadsAndShortWalls() {
    saisinSekisetu();
    if (!zendai_) kajuNyuryoku();
    Text6Change(env_, q_.SaisinSekisetu == 0 ? std::string() : vb::Format(q_.SaisinSekisetu, "0.00"));
    Text11Change(env_, vb::Format(q_.ModuleSunpo, "0.0"));
    q_.TanKabeSanteiChk = bol(Field::TanKabeSanteiChk);
    Check1Set(env_, 0, q_.TanKabeSanteiChk ? 1 : 0);
    sentakuSet(s_.Option11, q_.HokokusyoNO - 1, true, Option11Click);
}

void Yomitori::requiredStrengthMethod() {
    hituyoTairyokuHoho();
    const int h = q_.HituyoTairyokuHohoNO;
    Option19Choose(env_, h == 1 ? 4 : h == 2 ? 5 : 6);
    const Cell& c = at(Field::Option19, 8);
    if (c.isEmpty() || (c.isString() && c.rawString().empty())) {
        Option19Choose(env_, 8);
        q_.Hitai1Chk = true;
    } else {
        q_.Hitai1Chk = bol(Field::Hitai1Chk);
        sentakuSet(s_.Option19, 8, bol(Field::Option19, 8), Option19Click);
        sentakuSet(s_.Option19, 9, bol(Field::Option19, 9), Option19Click);
    }
}

void Yomitori::methodAndJointOptions() {
    himokuzoWarimasi();
    if (q_.SindanHohoNO == 1) {
        Option8Choose(env_, 2);
        return;
    }
    Option8Choose(env_, 3);
    setugoSiyo();
    const auto kai = q_.SetugoSiyoKai;
    if (q_.KaisuNO == 2) Option8Choose(env_, 17 + kai[3]);
    if (q_.KaisuNO >= 1) Option8Choose(env_, 13 + kai[2]);
    Option8Choose(env_, 9 + kai[1]);
}

void Yomitori::regionAndStructureFactors() {
    // A predecessor's caption that names no region, read otherwise than held: told.
    std::string midasi;
    if (zendai_) {
        // The predecessor kept the region by its caption. A caption that names no region
        // (an empty one) would make every required strength 0: the stored factor holds then.
        const std::string& t = q_.Label8.text(18);
        const double c = vb::Val(t);
        if (c == 1.0 || c == 0.9 || c == 0.8 || c == 0.7 || c == 1.2) {
            Option19Choose(env_, c == 1.0 ? 0 : c == 0.9 ? 1 : c == 0.8 ? 2 : c == 0.7 ? 3 : 7);
            q_.TiikiKeisu = c;
            return;
        }
        midasi = vb::Trim(t);
    }
    tiikiKeisu(true);
    if (!midasi.empty()) tuuti("地域係数 Ｚ", midasi, vb::Format(q_.TiikiKeisu, "0.0"));
    const int o = tiikiKeisuOption(q_.TiikiKeisu);
    // The option chosen already (the new project's 1.0) runs no click: its captions are written
    // as the click writes them, not left as the file holds them (none in a file without them).
    if (o >= 0) {
        Option19Choose(env_, o);
        tiikiKeisuSentaku(q_, o);
    }
    if (zendai_) return;
    kozotaiKeisu(true);
    const int ko = kozotaiKeisuOption(q_.KozotaiKeisu);
    if (ko >= 0) {
        Option19Choose(env_, ko);
        kozotaiKeisuSentaku(q_, ko);
    }
}

// The structure class: a number no option of 構造体 gives reads as Ⅲ類's 1.0, as a file
// without one does.
void Yomitori::kozotaiKeisu(bool tell) {
    auto yuko = [](double k) { return kozotaiKeisuOption(k) >= 0; };
    if (const auto v = sentaku(Field::KozotaiKeisu, "構造体", yuko, 1, 1, "Ⅲ類", tell)) q_.KozotaiKeisu = *v;
    else copy(Field::KozotaiKeisu);
}

void Yomitori::reductionByWallStorey() {
    std::string t = txt(Field::KabeItiKaisuChk);
    if (zendai_ && t != "True" && t != "False") return;
    if (q_.KaisuNO == 0 && t == "True") t = "False";
    Option8Choose(env_, t == "True" ? 29 : 30);
    q_.KabeItiKaisuChk = t == "True";
}

void Yomitori::roundingUp() {
    Option8Choose(env_, bol(Field::KiriageChk) ? 25 : 26);
    q_.KiriageChk = bol(Field::KiriageChk);
}

}  // namespace kenmora::yomikomi
