// The checks and questions after a data file's values are read: the floor-area breakdown and the
// tables' repairs (each in its section's file), then the questions where the file's choices differ
// from the settings (the short-wall rule, L1, the deterioration factor, the required strength of
// the rough method, the wall multiplier conversion), the file's version and the axis names.
#include "files/yomikomi_yomitori.h"

#include "base/messages.h"
#include "base/version.h"
#include "survey/sindan_settei.h"

namespace kenmora::yomikomi {
namespace {

// A question of the reader whose Yes keeps the file's choice.
bool yomikomiNaiyoKakunin(Messages& msg, const std::string& text, const std::string& title) {
    MessageRequest m;
    m.text = text;
    m.title = title;
    m.icon = MsgIcon::Question;
    m.buttons = MsgButtons::YesNo;
    // Yes is preselected and means the file's choice is kept; any other answer returns false, so
    // callers treat it as falling back to the settings.
    m.defaultButton = MsgAnswer::Yes;
    return msg.show(m) == MsgAnswer::Yes;
}

// Shown by rekkaTeigen and jusoku31 after a Yes: only the project in q_ takes the file's choice,
// while the environment settings stay as they are.
const char* const kSetteiHenkoSinai = "尚、デフォルトの設定は変更しません。\r\n変更する場合は、「環境設定」で確認後、\r\n"
                                      "「設定」ボタンを押してください。";

}  // namespace

// A predecessor's file leaves at once for its own sequence, so the steps below can assume the
// current format. The repairs come first, then the notices and questions, each of which may wait
// for an answer before the next one runs.
void Yomitori::checks() {
    if (zendai_) return zendaiChecks();
    utiwake();
    sujikaiTeigen();
    nanameKabe();
    renKabe();
    l1Hasira();
    // Both pairs start out equal, so that a later comparison finds a difference only when the
    // joint or foundation specification changes after the read.
    q_.SetugoSiyoMae = q_.SetugoSiyoKai;
    q_.KisoSiyoHanei = q_.KisoSiyoNO;
    version();
    niniJikumei();
    rekkaTeigen();
    jusoku31();
    // The hook is optional and runs only where the caller has set one.
    if (opt_.TantyuSetuzokuChk) opt_.TantyuSetuzokuChk(q_, settei_, msg_);
    bairituHenkan();
    // Stops at the first row that matches, so the warning appears at most once however many rows
    // hold an unknown element.
    siyoFumei();
    q_.Label3.setText(240, "");
    // An empty label stands for a file without this surcharge. The check box, the label and the
    // number are set together so that all three say 1.0; changing one alone would leave the page
    // and the calculation apart.
    if (q_.Label8.text(28).empty()) {
        s_.Check3[1] = 0;
        q_.Label8.setText(28, "1.0");
        q_.HimokuzoWarimasi = 1;
    }
    jokaiData();
}

// A predecessor's file: the checks of a read it shares, each wall's clear height from the settings,
// and notices of its own instead of the questions about settings the predecessor did not have.
void Yomitori::zendaiChecks() {
    utiwake();
    sujikaiTeigen();
    l1Hasira();
    CellTable& z = q_.ZumenData;
    for (int r = 1; r <= zumenGyoSu(q_); ++r) {
        // Only bearing walls take a height here; other kinds of drawing element keep theirs.
        if (z.toInt(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
        const int kai = z.toInt(col::ZumenKai, r);
        // The storey is tested before it is used as an index, so a row with storey 0 or 4 is left
        // as read.
        if (kai >= 1 && kai <= 3) z(col::KabeTaka, r) = Cell::dbl(settei_.UtinoriKabeTaka[std::size_t(kai)]);
    }
    q_.SetugoSiyoMae = q_.SetugoSiyoKai;
    q_.KisoSiyoHanei = q_.KisoSiyoNO;
    if (txt(Field::ProducerText) == "BrisoldeⅡ")
        msg_.warn(std::string("読込みＤＡＴＡは、「BrisoldeⅡ」 で作成されました。") + CRLF + CRLF +
                      "読込終了後、必ず「評点再計算」を行って下さい。",
                  "注意");
    if (yukaGousei_)
        msg_.info(std::string("読込ＤＡＴＡでは、床剛性が入力されています。") + CRLF + CRLF +
                      "火打ち入力が変わっていますので、必ず確認してください。",
                  "情報");
    niniJikumei();
    if (opt_.TantyuSetuzokuChk) opt_.TantyuSetuzokuChk(q_, settei_, msg_);
    q_.Label3.setText(240, "");
    if (q_.Label8.text(28).empty()) {
        s_.Check3[1] = 0;
        q_.Label8.setText(28, "1.0");
        q_.HimokuzoWarimasi = 1;
    }
    // The recalculated values were gathered while the sections were read, for example by kabeSiyo
    // and jibanPage, and are told here in a single message.
    if (!zendaiSaikeisan_.empty()) msg_.warn(zendaiSaikeisanMessage(zendaiSaikeisan_), "注意");
    msg_.info(std::string("KenmoraⅡで作成されたＤＡＴＡを、読み込みました。") + CRLF + CRLF +
                  "２０１２年版では、壁仕様、その他部分の変更があります。" + CRLF + CRLF + "必ず、内容を確認してください。",
              "情報");
}

// Only tells the user how runs of walls are treated; no value is changed. The text is compared
// exactly, so a file holding neither "True" nor "False" gives no notice.
void Yomitori::renKabe() {
    if (q_.KabeBangoSu <= 0 || q_.TanKabeSanteiChk) return;
    const std::string ren = txt(Field::RenKabeSanteiChk);
    if (ren == "True" && marker_ == 1)
        msg_.info(std::string("読込ＤＡＴＡでは、連続した壁の場合、") + CRLF + CRLF + "耐力壁として算定します。",
                  "壁長900mm未満の対応");
    else if (ren == "False" && marker_ == 2)
        msg_.info(std::string("読込ＤＡＴＡでは、連続した壁の場合でも、") + CRLF + CRLF + "耐力壁として算定しません。",
                  "壁長900mm未満の対応");
}

// Until the last line q_.L1HasiraSitei still holds the environment setting, which is what the
// file's value is compared with. True stands for L1 = 1.0 and false for 1.2.
void Yomitori::l1Hasira() {
    const bool file10 = isTrue(Field::L1HasiraSitei);
    auto ask = [&](const char* line) {
        MessageRequest m;
        m.text = std::string("２階建１階柱の接合金物計算で、２階が出隅柱、１階が中柱の場合") + CRLF + CRLF +
                 "Ｎ値計算押さえ効果が、環境設定と違っています。" + CRLF + line + CRLF + CRLF +
                 "環境設定に合わせますか？" + CRLF + CRLF +
                 "尚、読込後、「編集」「Ｌ１＝１階中柱－２階出隅柱」で、変更も可能です。";
        m.title = "Ｎ値計算押さえ効果の確認";
        m.icon = MsgIcon::Question;
        m.buttons = MsgButtons::YesNo;
        // Here Yes means following the settings, the reverse of yomikomiNaiyoKakunin, so the
        // preselected No again keeps the file's value.
        m.defaultButton = MsgAnswer::No;
        return msg_.show(m) == MsgAnswer::Yes;
    };
    // The question matters only when joints are calculated and the building has two storeys
    // (KaisuNO is one less than the number of storeys). Otherwise the file's value is taken
    // without asking.
    if (q_.SetugoKeisanUMU == 1 && q_.KaisuNO == 1) {
        if (file10 && !q_.L1HasiraSitei) {
            // The file says 1.0 and the setting 1.2: Yes stores false, the setting, and No stores
            // true, the file's value. The opposite case below needs no negation, since there Yes
            // has to store true.
            q_.L1HasiraSitei = !ask("入力値　Ｌ１＝１．０　　　環境設定　Ｌ１＝１．２");
            return;
        }
        if (!file10 && q_.L1HasiraSitei) {
            q_.L1HasiraSitei = ask("入力値　Ｌ１＝１．２　　　環境設定　Ｌ１＝１．０");
            return;
        }
    }
    q_.L1HasiraSitei = file10;
}

void Yomitori::version() {
    const std::string seisaku = txt(Field::ProducerText);
    const std::string ver = txt(Field::VersionText);
    const std::string saikeisan = std::string("読込終了後、必ず「評点再計算」を行って下さい。");
    // Files from the two named programs are told by producer before the version is compared, so
    // their numbers are never measured against this program's.
    if (seisaku == "BrisoldeⅡ") {
        msg_.warn(std::string("読込みＤＡＴＡは、「BrisoldeⅡ」 で作成されました。") + CRLF + CRLF + saikeisan, "注意");
    } else if (seisaku == "Kenmora5") {
        msg_.warn("読込みＤＡＴＡは、「Kenmora5 " + ver + "」 で作成されました。" + CRLF + CRLF + saikeisan, "注意");
    } else if (versionOf(kVersionMoji) > v_) {
        msg_.warn("読込みＤＡＴＡは、" + ver + " で作成されました。" + CRLF + CRLF +
                      "計算方法等の改善が計られている場合がありますので、" + CRLF + CRLF + saikeisan,
                  "注意");
    } else {
        msg_.info("読込みＤＡＴＡは、" + ver + " で作成されました。", "情報");
    }
}

void Yomitori::niniJikumei() {
    DisplayState& d = q_.display;
    if (q_.SetugoKeisanUMU <= 0 || !d.m_hyoji_torisin_nini || q_.TorisinSu == 0) return;
    for (int r = 1; r <= q_.TorisinSu; ++r) {
        // A name of "0" counts as blank, like an empty one. A single real name on any axis is
        // enough to keep the chosen display.
        const std::string name = vb::Trim(q_.TorisinData(18, r).text());
        if (!name.empty() && name != "0") return;
    }
    d.m_hyoji_torisin_kan = true;
    d.m_hyoji_torisin_nini = false;
    d.m_hyoji_torisindeforut = false;
    msg_.info(std::string("通芯で、任意軸名表示を選択されていますが、") + CRLF + CRLF +
                  "任意軸名が登録されていませんので、" + CRLF + CRLF + "環境設定の通芯表示とします。",
              "情報");
}

void Yomitori::rekkaTeigen() {
    if (q_.SindanHohoNO != 2) return;
    // Done before the comparison, so the box is cleared and disabled in the precise method even
    // when the file and the settings agree.
    s_.Check3[5] = 0;
    s_.enabled.Check3[5] = false;
    const bool file = bol(Field::RekkaTeigenHoho);
    // q_ still holds the setting's choice at this point; it is overwritten only after a Yes.
    if (file == q_.RekkaTeigenHoho) return;
    const std::string rule = file ? "「存在する壁位置の階数で、劣化低減係数を採用する。」"
                                  : "「どの位置の壁でも、階数に応じた劣化低減係数とする。」";
    const std::string title = "精密診断劣化低減係数";
    if (yomikomiNaiyoKakunin(msg_,
                             std::string("読込DATAの内容では、") + CRLF + CRLF + rule + CRLF + CRLF +
                                 "となっていますが、環境設定と違っています。" + CRLF + CRLF +
                                 "読込DATAの内容で、計算します。" + CRLF + CRLF + "よろしいですか？",
                             title)) {
        msg_.info(rule + CRLF + "で、計算します。" + CRLF + CRLF + kSetteiHenkoSinai, title);
        q_.RekkaTeigenHoho = file;
    } else {
        msg_.info(std::string("環境設定の内容で、計算します。") + CRLF, "劣化低減係数");
    }
    // Told after either answer, since the results read from the file may rest on the other rule.
    msg_.warn(std::string("劣化低減係数の採用方法が、") + CRLF + CRLF + "変わっている可能性がありますので、" + CRLF +
                  CRLF + "「評点再計算」ボタンを押してください。",
              "再計算");
}

void Yomitori::jusoku31() {
    if (q_.SindanHohoNO != 1 || q_.HituyoTairyokuHohoNO != 3 || q_.Hitai1Chk) return;
    // A file without this field has made no choice; without this test its blank would be compared
    // as if it were one.
    if (txt(Field::Jusoku31Hoho).empty()) return;
    const bool file = bol(Field::Jusoku31Hoho);
    if (file == q_.Jusoku31Hoho) return;
    const std::string title = "充足率で精算法を使用する場合の必要耐力";
    const std::string method = file ? "「表３．１による必要耐力」" : "「精算法による必要耐力」";
    const std::string after = file ? std::string(CRLF) + CRLF : std::string(CRLF);
    if (yomikomiNaiyoKakunin(msg_,
                             std::string("読込DATAの内容では、") + CRLF + CRLF + method + after +
                                 "となっていますが、環境設定と違っています。" + CRLF + CRLF +
                                 "読込DATAの内容で、計算します。" + CRLF + CRLF + "よろしいですか？",
                             title)) {
        msg_.info(method + CRLF + "で、計算します。" + CRLF + CRLF + kSetteiHenkoSinai, title);
        q_.Jusoku31Hoho = file;
    } else {
        msg_.info(std::string("環境設定の内容で、計算します。") + CRLF, title);
    }
    msg_.warn(std::string("充足率で精算法を使用する場合の必要耐力が、") + CRLF + CRLF +
                  "変わっている可能性がありますので、" + CRLF + CRLF + "「評点再計算」ボタンを押してください。",
              "再計算");
}

void Yomitori::bairituHenkan() {
    // A file that stores no conversion method leaves all four values as they stand, with no
    // question.
    if (txt(Field::BairituHenkanHoho).empty()) return;
    q_.BairituHenkanHoho = bol(Field::BairituHenkanHoho);
    // The three options are copied before the question because the comparison needs them; they are
    // provisional until the Yes below.
    copy(Field::SekkoBoardChk);
    copy(Field::Kokuji1100Chk);
    copy(Field::BairituKiriageChk);
    const bool differs = q_.BairituHenkanHoho != settei_.TSBairitudataChk ||
                         q_.SekkoBoardChk != settei_.TSdataChk1 || q_.Kokuji1100Chk != settei_.TSdataChk2 ||
                         q_.BairituKiriageChk != settei_.TSdataChk3;
    // The file's method survives only when joints are calculated, something differs and the user
    // answers Yes. With joints not calculated the question is skipped and the settings win
    // silently: a file with true against a setting of false ends as false.
    if (q_.SetugoKeisanUMU == 1 && differs &&
        yomikomiNaiyoKakunin(msg_,
                             std::string("読込ＤＡＴＡと環境設定では、") + CRLF + "壁倍率変換方法が、違っています。" +
                                 CRLF + CRLF + "読込ＤＡＴＡの方法で、作業します。" + CRLF +
                                 "違っている場合は、環境設定で変更できます。" + CRLF + CRLF + "よろしいですか？",
                             "確認"))
        return;
    // All four go back together, so the project never mixes the file's options with those of the
    // settings.
    q_.BairituHenkanHoho = settei_.TSBairitudataChk;
    q_.SekkoBoardChk = settei_.TSdataChk1;
    q_.Kokuji1100Chk = settei_.TSdataChk2;
    q_.BairituKiriageChk = settei_.TSdataChk3;
}

}  // namespace kenmora::yomikomi
