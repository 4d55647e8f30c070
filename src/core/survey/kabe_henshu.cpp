/*
 * Runs the wall page's editing panels: opening one copies a row of KabeSiyoData, or a list file,
 * into the input boxes, and the row or file changes only when the panel is confirmed.
 * HensyuSiyoGyo carries the row under edit from the opening call to the confirming one, and flags
 * in jotai record which panel is open. The element, correction and copy panels take the Panel lock
 * on opening and release it on confirm or return, so a new way out must release it too. Refused
 * input is reported before that release, which leaves the panel open with what was typed.
 */
#include "survey/kabe_henshu.h"

#include <algorithm>

#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"
#include "survey/kabe_siyo_hyo.h"
#include "survey/nyuryoku_hani.h"
#include "survey/survey_session.h"
#include "survey/yoso_list.h"

namespace kenmora {

namespace {

bool contains(std::string_view s, std::string_view needle) { return s.find(needle) != std::string_view::npos; }

SurveyInputs& inputs(SurveySession& S) { return S.project().survey; }

// The list file of a box for the project's method and construction.
std::optional<std::string> listFile(SurveySession& S, int box) {
    // An empty result means the method and construction have no list for this box; the callers
    // then leave without a message.
    const Project& p = S.project();
    return yosoListFileMei(box, p.SindanHohoNO, p.KohoNO);
}

std::string plain(double x) { return vb::CStr(x); }
std::string twoDecimals(double x) { return vb::Format(x, "0.00"); }

// The brace options of the correction panel and their codes.
constexpr int kBraceCode[7] = {0, 1, 3, 4, 6, 7, 9};

// Turns a stored brace code into its option index, the inverse of kBraceCode: code 4 gives 3,
// while a code not in the table, such as 2, gives 6.
int braceOption(int code) {
    for (int k = 0; k < 7; ++k)
        if (kBraceCode[k] == code) return k;
    return 6;  // any other code leaves "90*2" chosen
}

// The boxes Text7(48..58) of the correction panel and the row fields behind them.
constexpr int kTeiseiField[11] = {siyo::SiyoGaihekiYoso,     siyo::SiyoJikugumiYoso,     siyo::SiyoNaihekiYoso,
                                  siyo::SiyoGaihekiTairyoku, siyo::SiyoJikugumiTairyoku, siyo::SiyoNaihekiTairyoku,
                                  siyo::SiyoTeigenRitu,      siyo::SiyoGaihekiGosei,     siyo::SiyoJikugumiGosei,
                                  siyo::SiyoNaihekiGosei,    siyo::SiyoKabeBairitu};

}  // namespace

// ---- editor mode ----

void henshuModeHairu(SurveySession& S) { S.host().lock(SurveyLock::Panel, true); }
void henshuModeDeru(SurveySession& S) { S.host().lock(SurveyLock::Panel, false); }

// ---- element panel ----

void yosoBoxYomikomi(SurveySession& S, int box, bool silent) {
    SurveyPanelJotai& j = S.jotai();
    const auto file = listFile(S, box);
    if (!file) return;
    const YosoListYomi r = yosoListYomikomi(S.folders(), *file, S.messages(), silent);
    j.yosoItems[std::size_t(box)] = r.entries;
}

void kabePageYosoYomikomi(SurveySession& S) {
    SurveyInputs& s = inputs(S);
    SurveyPanelJotai& j = S.jotai();
    j.Command7_12 = "外壁要素";
    j.Command7_12Tip = "内壁要素読込";
    j.Command7_13 = "内壁要素";
    j.Command7_13Tip = "外壁要素読込";
    // All four choice lists are emptied but only boxes 0 to 2 are refilled; box 3 takes the
    // damper's product entry and has no list file here.
    for (auto& items : j.yosoItems) items.clear();
    for (int b = 0; b <= 3; ++b) s.Combo1[b].clear();
    for (int b = 0; b <= 2; ++b) yosoBoxYomikomi(S, b, false);
}

// Loads row r into the element boxes. An r outside the table is ignored before the lock is taken,
// so such a call leaves nothing to undo.
void yosoPanelHiraku(SurveySession& S, int r) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    SurveyPanelJotai& j = S.jotai();
    if (r < 0 || r >= kKabeSiyoRows) return;
    j.HensyuSiyoGyo = r;
    henshuModeHairu(S);
    j.yosoPanel = true;
    // The frame box is closed for construction 3. yosoClear leaves this flag alone for that reason
    // and re-enables only boxes 0 and 2.
    s.enabled.Combo1[1] = p.KohoNO != 3;
    p.Label3.setText(68, std::string("壁仕様 ") + kabeSiyoGyoMei(r));
    j.Command7_12 = "外壁要素";
    j.Command7_12Tip = "内壁要素読込";
    j.Command7_13 = "内壁要素";
    j.Command7_13Tip = "外壁要素読込";
    // yosoListKirikae may have put the other wall's list into box 0 or 2, so both are reloaded to
    // match the captions reset above. Box 1 cannot be switched and keeps its list.
    j.yosoItems[0].clear();
    j.yosoItems[2].clear();
    yosoBoxYomikomi(S, 0, true);
    yosoBoxYomikomi(S, 2, true);
    const int tanbu = p.KabeSiyoData.toInt(siyo::SiyoSujikaiTanbuNO, r);
    // The four options apply only to method 2 with a stored number from 1 to 4. Each is cleared
    // first so that the previous row's choice cannot remain.
    for (int k = 0; k <= 3; ++k) {
        s.Option7[k] = false;
        s.enabled.Option7[k] = p.SindanHohoNO == 2 && tanbu >= 1 && tanbu <= 4;
    }
    // The stored number counts from 1 and the options from 0: a stored 3 selects Option7[2].
    if (p.SindanHohoNO == 2 && tanbu >= 1 && tanbu <= 4) s.Option7[tanbu - 1] = true;
    s.Combo1[0] = p.KabeSiyoData(siyo::SiyoGaihekiYoso, r).text();
    s.Combo1[1] = p.KabeSiyoData(siyo::SiyoJikugumiYoso, r).text();
    s.Combo1[2] = p.KabeSiyoData(siyo::SiyoNaihekiYoso, r).text();
}

// Switches box 0 or 2 between the outer and inner lists. The caption is the only record of which
// list the box holds, so it must change together with the list.
void yosoListKirikae(SurveySession& S, int box) {
    SurveyPanelJotai& j = S.jotai();
    SurveyInputs& s = inputs(S);
    std::string& caption = box == 0 ? j.Command7_12 : j.Command7_13;
    std::string& tip = box == 0 ? j.Command7_12Tip : j.Command7_13Tip;
    j.yosoItems[std::size_t(box)].clear();
    s.Combo1[box].clear();
    // A box captioned 外壁要素 changes to the inner list and any other caption to the outer one. The
    // tip then names the list that the next press would load.
    const bool toOuter = caption != "外壁要素";
    caption = toOuter ? "外壁要素" : "内壁要素";
    tip = toOuter ? "内壁要素読込" : "外壁要素読込";
    const auto file = listFile(S, toOuter ? 0 : 2);
    // The box was emptied and recaptioned before the file was looked up, so on this exit and the
    // next it stays empty under its new caption.
    if (!file) return;
    const YosoListYomi r = yosoListYomikomi(S.folders(), *file, S.messages(), false);
    if (r.kekka != YosoListYomi::Kekka::Ok) return;
    j.yosoItems[std::size_t(box)] = r.entries;
    S.messages().info(toOuter ? "外壁要素一覧に変更しました。" : "内壁要素一覧に変更しました。", "要素一覧");
}

// Copies between the outer and inner boxes; the frame box takes no part. toBox 0 reads box 2, and
// any other value reads box 0.
void yosoCopy(SurveySession& S, int toBox) {
    SurveyInputs& s = inputs(S);
    const int from = toBox == 0 ? 2 : 0;
    // An entry has the form name;strength[;stiffness], so a text without a semicolon carries no
    // strength and is not copied.
    if (!contains(s.Combo1[from], ";")) {
        const char* first = toBox == 0 ? "内壁要素の文字列に、壁耐力が書かれていませんので、"
                                       : "外壁要素の文字列に、壁耐力が書かれていませんので、";
        const char* third = toBox == 0 ? "再度、内壁要素のリストから、選択後、" : "再度、外壁要素のリストから、選択後、";
        S.messages().info(std::string(first) + "\r\nコピーできません。\r\n\r\n" + third + "\r\nコピーボタンを押してください。",
                          "情報");
        return;
    }
    s.Combo1[toBox] = s.Combo1[from];
}

void yosoClear(SurveySession& S) {
    SurveyInputs& s = inputs(S);
    for (int b = 0; b <= 2; ++b) s.Combo1[b].clear();
    s.enabled.Combo1[0] = s.enabled.Combo1[2] = true;
}

namespace {

// Whether a text begins with a number (after blanks and a sign): the number its leading number is.
bool sentouSuutiAri(std::string_view t) {
    // Passes blanks, one sign, then blanks again, so "- 5" counts as a number.
    std::size_t i = 0;
    auto blank = [&] { return i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n'); };
    while (blank()) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (blank()) ++i;
    auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    // A leading point needs a digit after it: ".5" is a number, "." alone is not.
    return digit(i) || (i < t.size() && t[i] == '.' && digit(i + 1));
}

// An entry's value as the box h takes it: nothing to say, or the box's own refusal.
std::optional<MessageRequest> judge(const SuutiHani& h, double v) {
    // The range test decides; the message is built only for a value that was not accepted, from
    // the number turned back into text.
    if (suutiHantei(h, v).kekka == SuutiHantei::Kekka::Ukeru) return std::nullopt;
    return suutiHaniChk(h, vb::CStr(v));
}

}  // namespace

// Checks one element box and returns the message to show, or nothing when the text may be stored.
// Strength is judged before stiffness, so an entry wrong in both reports the strength.
std::optional<MessageRequest> yosoKyohi(int box, std::string_view text) {
    // An entry of a list or a typed one carries its values; a box without them keeps the row's.
    const auto e = yosoEntryBunkatu(text);
    if (!e) return std::nullopt;
    // The panel stores the strength as the entry gives it and caps only the row's total.
    if (auto k = judge(kabeSiyoYosoHani(box), e->tairyoku)) return k;
    if (!e->gosei) return std::nullopt;
    // The stiffness counts by the number it begins with: a text that begins with none would count
    // as 0 without a word, so it is refused as a box refuses a text (an empty one is the box left
    // empty, 0).
    if (!vb::Trim(*e->gosei).empty() && !sentouSuutiAri(*e->gosei)) return suutiHaniChk(kabeSiyoTeiseiHani(55 + box), *e->gosei);
    return judge(kabeSiyoTeiseiHani(55 + box), vb::Val(*e->gosei));
}

void yosoSettei(SurveySession& S) {
    SurveyInputs& s = inputs(S);
    SurveyPanelJotai& j = S.jotai();
    // An element's values as the panel stores them: an entry beyond what an element may be (a
    // user's list, a typed entry) is refused in the box's words and the panel stays open.
    for (int b = 0; b <= 2; ++b)
        if (const auto kyohi = yosoKyohi(b, s.Combo1[b])) {
            // The first refused box ends the call before the lock or the row is touched, so the
            // boxes are checked as a group and nothing is stored in part.
            S.messages().show(*kyohi);
            return;
        }
    henshuModeDeru(S);
    // Stays empty when none of the four options is set, which keeps "no choice" apart from option
    // 0.
    std::optional<int> option;
    for (int k = 0; k <= 3; ++k)
        if (s.Option7[k]) option = k;
    SurveyEnv env = S.env();
    KabeSiyoSettei(env, j.HensyuSiyoGyo, s.Combo1[0], s.Combo1[1], s.Combo1[2], option);
    j.yosoPanel = false;
}

void yosoModoru(SurveySession& S) {
    henshuModeDeru(S);
    S.jotai().yosoPanel = false;
}

// ---- the wall-type damper's product entry ----

std::optional<MessageRequest> seihinKyohi(int SindanHohoNO, std::string_view entry) {
    const auto e = yosoEntryBunkatu(entry);
    if (!e) return std::nullopt;
    if (auto k = judge(seisinKabeHani(1), e->tairyoku)) return k;
    // Stiffness is judged only under method 2; with another method an out-of-range stiffness does
    // not block the entry.
    if (SindanHohoNO == 2 && e->gosei) return judge(seisinKabeHani(2), vb::Val(*e->gosei));
    return std::nullopt;
}

void seihinNyuryoku(SurveySession& S, std::string_view entry) {
    if (const auto kyohi = seihinKyohi(S.project().SindanHohoNO, entry)) {
        S.messages().show(*kyohi);
        return;
    }
    SurveyEnv env = S.env();
    Combo1SeihinSentaku(env, entry);
}

// ---- list editor ----

void listHensyuHiraku(SurveySession& S, int mode) {
    SurveyPanelJotai& j = S.jotai();
    Project& p = S.project();
    if (!j.yosoPanel || mode < 0 || mode > 2) return;
    const auto file = listFile(S, mode);
    if (!file) return;
    p.survey.Text1[13].clear();
    j.ListHensyuMode = mode;
    j.listFile = *file;
    p.Label3.setText(37, "基準耐力");
    const YosoListYomi r = yosoListText(S.folders(), *file);
    if (r.kekka == YosoListYomi::Kekka::Missing) {
        yosoListNaiMessage(S.messages(), *file);
        return;
    }
    if (r.kekka == YosoListYomi::Kekka::Damaged) {
        yosoListKowaretaMessage(S.messages(), *file);
        return;
    }
    p.survey.Text1[13] = r.entries.front();
    p.Label3.setText(32, *file);
    // Set only after a good read. listHensyuSettei and listHensyuModoru do nothing without this
    // flag, so a failed opening can never write over the file.
    j.listPanel = true;
}

void situmeiListHiraku(SurveySession& S) {
    SurveyPanelJotai& j = S.jotai();
    Project& p = S.project();
    // Tested before anything is set: changing the mode or file name under an open editor would
    // save its text to the wrong file.
    if (j.listPanel) return;
    // Mode 100 marks the room-name list. It lies outside 0 to 2, so saving refills no element box,
    // and listHensyuModoru uses it to know that the SitumeiList lock must be released.
    j.ListHensyuMode = 100;
    p.survey.Text1[13].clear();
    j.listFile = kSitumeiListFileMei;
    const YosoListYomi r = yosoListText(S.folders(), kSitumeiListFileMei);
    if (r.kekka == YosoListYomi::Kekka::Missing) {
        yosoListNaiMessage(S.messages(), kSitumeiListFileMei);
        return;
    }
    if (r.kekka == YosoListYomi::Kekka::Damaged) {
        S.messages().error("「室名一覧.DAT」のファイルが、壊れている可能性があります。\r\n\r\n"
                           "一旦フォルダから削除し、新しい「室名一覧.DAT」を、入れて下さい。",
                           "読込不能");
        return;
    }
    p.survey.Text1[13] = r.entries.front();
    // Taken only after the read succeeded, because the failure exits above do not release it.
    S.host().lock(SurveyLock::SitumeiList, true);
    p.Label3.setText(32, kSitumeiListFileMei);
    j.listPanel = true;
}

void listHensyuSettei(SurveySession& S) {
    SurveyPanelJotai& j = S.jotai();
    if (!j.listPanel) return;
    // Answering no skips the save but still closes the editor, so the edited text is dropped.
    if (S.messages().ask("編集を保存します。\r\n\r\nよろしいですか？", "確認")) {
        if (!yosoListKakikomi(S.folders(), j.listFile, S.project().survey.Text1[13])) {
            // Nothing is lost: the editor stays open with the text.
            S.messages().error("保存操作が行えません。", "エラー");
            return;
        }
        if (j.ListHensyuMode >= 0 && j.ListHensyuMode <= 2) {
            const int box = j.ListHensyuMode;
            j.yosoItems[std::size_t(box)].clear();
            // The saved file is read back so that the box offers the new entries at once.
            const YosoListYomi r = yosoListYomikomi(S.folders(), j.listFile, S.messages(), false);
            j.yosoItems[std::size_t(box)] = r.entries;
        }
    }
    listHensyuModoru(S);
}

void listHensyuModoru(SurveySession& S) {
    SurveyPanelJotai& j = S.jotai();
    if (!j.listPanel) return;
    // The mode must still be the one set at opening, since it alone tells whether this lock was
    // taken.
    if (j.ListHensyuMode == 100) S.host().lock(SurveyLock::SitumeiList, false);
    j.listPanel = false;
}

// ---- correction panel ----

void teiseiHiraku(SurveySession& S, int r) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    SurveyPanelJotai& j = S.jotai();
    if (r < 0 || r >= kKabeSiyoRows) return;
    const CellTable& t = p.KabeSiyoData;
    using namespace siyo;
    j.HensyuSiyoGyo = r;
    for (int k = 48; k <= 58; ++k) s.Text7[k].clear();
    s.Text7[63].clear();
    s.Text7[64].clear();
    henshuModeHairu(S);
    j.teiseiPanel = true;
    j.dobutiWaku = false;
    for (int k = 290; k <= 297; ++k) p.Label3.setText(k, "");
    p.Label3.setText(68, std::string("壁仕様 ") + kabeSiyoGyoMei(r));

    s.Text7[48] = t(SiyoGaihekiYoso, r).text();
    s.Text7[49] = t(SiyoJikugumiYoso, r).text();
    s.Text7[50] = t(SiyoNaihekiYoso, r).text();
    for (int k = 0; k <= 2; ++k) {
        // Adding k steps through the outer, frame and inner columns, so the three strength fields
        // must stay consecutive and in that order; the stiffness loop below relies on the same.
        const double q = siyoNum(t, SiyoGaihekiTairyoku + k, r);
        if (q > 0) s.Text7[51 + k] = twoDecimals(q);
    }
    const bool seimitu = p.SindanHohoNO != 1;
    // With method 1 the rate and stiffness boxes stay closed and empty, so teiseiSettei stores 0
    // for them.
    for (int k = 54; k <= 57; ++k) s.enabled.Text7[k] = seimitu;
    if (seimitu) {
        const double rate = siyoNum(t, SiyoTeigenRitu, r);
        if (rate > 0) s.Text7[54] = vb::Format(rate, "0.0");
        for (int k = 0; k <= 2; ++k) {
            const double g = siyoNum(t, SiyoGaihekiGosei + k, r);
            if (g > 0) s.Text7[55 + k] = plain(g);
        }
        const double tq = siyoNum(t, SiyoSujikaiTeigenTairyoku, r);
        const double tg = siyoNum(t, SiyoSujikaiTeigenGosei, r);
        if (tq > 0) s.Text7[63] = twoDecimals(tq);
        if (tg > 0) s.Text7[64] = plain(tg);
    }
    j.braceEnabled = p.SetugoKeisanUMU != 0;
    s.enabled.Text7[58] = j.braceEnabled;
    if (j.braceEnabled) {
        s.Text7[58] = twoDecimals(siyoNum(t, SiyoKabeBairitu, r));
        j.Option17 = braceOption(t.toInt(SiyoNchiSujikaiNO, r));
    } else {
        // With the joint calculation off no brace option is chosen; teiseiSettei treats -1 like
        // option 0 and stores code 0.
        j.Option17 = -1;
    }
    for (int k = 0; k < 11; ++k) {
        // Keeps the text shown and the unrounded number behind it, so that confirming can tell an
        // untouched box from an edited one. This must come after all boxes are filled. The three
        // names have no number and get 0.
        j.teiseiShown[std::size_t(k)] = s.Text7[48 + k];
        j.teiseiMoto[std::size_t(k)] = k < 3 ? 0 : siyoNum(t, kTeiseiField[k], r);
    }
}

namespace {

void teiseiTojiru(SurveySession& S) {
    SurveyPanelJotai& j = S.jotai();
    henshuModeDeru(S);
    j.teiseiPanel = false;
    j.dobutiWaku = false;
    S.host().layoutChanged();
}

}  // namespace

// Writes the boxes back to the row and marks the project as changed. The boxes are read after the
// panel closes, so closing must not clear them.
void teiseiSettei(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    SurveyPanelJotai& j = S.jotai();
    using namespace siyo;
    if (!j.teiseiPanel) return;
    const int r = j.HensyuSiyoGyo;
    // An unknown wall type in the frame box must stand alone: the call is refused while the outer
    // or inner name is filled.
    const bool fumei = contains(s.Text7[49], "壁仕様不明");
    if (fumei && (!s.Text7[48].empty() || !s.Text7[50].empty())) {
        S.messages().warn("壁仕様不明の軸組要素が含まれる場合、\r\n\r\n他の要素は、設定できません。", "壁仕様不明");
        return;
    }
    if (fumei) {
        s.Text7[51].clear();
        s.Text7[53].clear();
        // The unknown type gets a fixed strength of 2 with no facing strengths, magnification or
        // brace, whatever was typed.
        s.Text7[52] = "2";
        s.Text7[58].clear();
        j.Option17 = 0;
    }
    teiseiTojiru(S);
    p.HenkoAri = true;

    // A box as the opening filled it stores the row's own value: what it shows is rounded.
    auto value = [&](int box) {
        const std::size_t k = std::size_t(box - 48);
        // Example: a stored 2.456 is shown as 2.46. If the box still reads 2.46, 2.456 goes back
        // to the row; if it was changed to 2.5, then 2.5 is stored. Without this, opening and
        // confirming would round the row.
        if (s.enabled.Text7[box] && s.Text7[box] == j.teiseiShown[k]) return j.teiseiMoto[k];
        return vb::Val(s.Text7[box]);
    };
    CellTable& t = p.KabeSiyoData;
    t(SiyoGaihekiYoso, r) = Cell::str(s.Text7[48]);
    t(SiyoJikugumiYoso, r) = Cell::str(s.Text7[49]);
    t(SiyoNaihekiYoso, r) = Cell::str(s.Text7[50]);
    for (int box = 51; box <= 57; ++box) t(kTeiseiField[box - 48], r) = Cell::dbl(value(box));
    // Comes after the strengths, rate and stiffnesses are stored, because it is handed the table
    // and not the boxes.
    teiseiGokeiKeisan(t, r, p.SindanHohoNO);
    const double bairitu = value(58);
    t(SiyoKabeBairitu, r) = Cell::dbl(bairitu);
    // A brace code is kept only with a magnification above 0: option 3 with 2.00 stores code 4,
    // and with 0 stores code 0.
    const int code = bairitu > 0 && j.Option17 > 0 ? kBraceCode[j.Option17] : 0;
    t(SiyoNchiSujikaiNO, r) = Cell::integer(code);
}

void teiseiModoru(SurveySession& S) {
    if (!S.jotai().teiseiPanel) return;
    teiseiTojiru(S);
}

// Empties the boxes only; the row keeps its values until teiseiSettei runs.
void teiseiClear(SurveySession& S) {
    SurveyInputs& s = inputs(S);
    for (int k = 48; k <= 58; ++k) s.Text7[k].clear();
    s.Text7[63].clear();
    s.Text7[64].clear();
    S.jotai().Option17 = 0;
}

void teiseiSujikaiPreview(SurveySession& S) {
    SurveyInputs& s = inputs(S);
    const double q = vb::Val(s.Text7[52]);
    const double k = vb::Val(s.Text7[56]);
    const double r = vb::Val(s.Text7[54]);
    // Frame strength, stiffness and reduction rate are all needed; with one of them blank or 0 the
    // call ends without a message.
    if (q == 0 || k == 0 || r == 0) return;
    if (!contains(s.Text7[49], "筋かい")) {
        S.messages().info("軸組要素に、筋かいは無いので、抽出できません。", "情報");
        return;
    }
    if (!S.messages().ask("軸組要素より、筋かいの基準耐力・基準剛性を抽出します。\r\n\r\nよろしいですか", "確認",
                          MsgAnswer::Yes))
        return;
    const SujikaiPreview pv = sujikaiPreview(s.Text7[49], q, k, r);
    s.Text7[63] = pv.tairyoku > 0 ? twoDecimals(pv.tairyoku) : "";
    s.Text7[64] = pv.gosei > 0 ? plain(pv.gosei) : "";
}

namespace {

// Furring-strip correction of a facing's strength and stiffness.
std::string dobutiTairyoku(double q, bool sonota) {
    double v;
    if (!sonota) v = q <= 2 ? q : (q <= 4 ? q * (1.25 - q / 8) : 3.00);
    else v = q <= 2 ? 0.75 * q : 1.50;
    return twoDecimals(v);
}
// Adds a fixed flexibility to that of the facing: k = 1000 gives 1 / (0.001 + 0.00125), about
// 444.4 before Fix, and about 333.3 with sonota. k must not be 0, which the caller's k > 0 test
// ensures.
std::string dobutiGosei(double k, bool sonota) {
    return plain(hasu::Fix(1 / (1 / k + (sonota ? 0.002 : 0.00125))));
}

}  // namespace

// Shows or hides the furring-strip results. They are worked out from the box texts at the moment
// of opening, so later typing does not alter them until the frame is reopened.
void teiseiDobutiKirikae(SurveySession& S) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    SurveyPanelJotai& j = S.jotai();
    for (int k = 290; k <= 297; ++k) p.Label3.setText(k, "");
    if (j.dobutiWaku) {
        j.dobutiWaku = false;
        j.Command7_59Tip = "胴縁仕様算定表示";
        S.host().layoutChanged();
        return;
    }
    j.dobutiWaku = true;
    j.dobutiTake = {false, false};
    j.Command7_59Tip = "胴縁仕様算定非表示";
    for (int side = 0; side <= 1; ++side) {
        const double q = vb::Val(s.Text7[side == 0 ? 51 : 53]);
        const double k = vb::Val(s.Text7[side == 0 ? 55 : 57]);
        // Each side uses four labels: strength and stiffness, then the same pair for sonota. Outer
        // takes 290 to 293 and inner 294 to 297; teiseiDobutiTake counts on this layout.
        const int label = side == 0 ? 290 : 294;
        if (q > 0) {
            p.Label3.setText(label, dobutiTairyoku(q, false));
            p.Label3.setText(label + 2, dobutiTairyoku(q, true));
        }
        if (k > 0) {
            p.Label3.setText(label + 1, dobutiGosei(k, false));
            p.Label3.setText(label + 3, dobutiGosei(k, true));
        }
        // A side can be taken only when both its strength and its stiffness gave a result.
        j.dobutiTake[std::size_t(side)] = q > 0 && k > 0;
    }
    S.host().layoutChanged();
}

void teiseiDobutiTake(SurveySession& S, int side, bool sonota) {
    Project& p = S.project();
    SurveyInputs& s = p.survey;
    // Inner side with sonota: 294 + 2 = 296 for the strength and 297 for the stiffness.
    const int label = (side == 0 ? 290 : 294) + (sonota ? 2 : 0);
    if (p.Label3.text(label).empty()) return;
    s.Text7[side == 0 ? 51 : 53] = p.Label3.text(label);
    s.Text7[side == 0 ? 55 : 57] = p.Label3.text(label + 1);
    std::string& name = s.Text7[side == 0 ? 48 : 50];
    // The suffix is added once, so taking a second result does not repeat it.
    if (!contains(name, "（胴縁）")) name += "（胴縁）";
}

// ---- copy panel and page buttons ----

void fukusyaHiraku(SurveySession& S, int t) {
    Project& p = S.project();
    SurveyPanelJotai& j = S.jotai();
    if (t < 0 || t >= kKabeSiyoRows) return;
    using namespace siyo;
    j.FukusyaMode = 0;
    j.HensyuSiyoGyo = t;
    henshuModeHairu(S);
    j.fukusyaPanel = true;
    j.fukusyaGyo = -1;
    for (int u = 0; u < kKabeSiyoRows; ++u) {
        // Only rows with a total strength above 0 are offered as a source.
        const bool inUse = siyoNum(p.KabeSiyoData, SiyoKijunTairyoku, u) > 0;
        j.fukusyaGyoEnabled[std::size_t(u)] = inUse;
        j.fukusyaGyoTip[std::size_t(u)] =
            inUse ? p.KabeSiyoData(SiyoGaihekiYoso, u).text() + "★" + p.KabeSiyoData(SiyoJikugumiYoso, u).text() +
                        "★" + p.KabeSiyoData(SiyoNaihekiYoso, u).text()
                  : std::string();
    }
    j.fukusyaGyoEnabled[std::size_t(t)] = false;
    // Source equal to target means that nothing is chosen yet; fukusyaJikko refuses that state,
    // and the target's own option is disabled above.
    j.FukusyaMotoGyo = t;
}

void fukusyaHanniHiraku(SurveySession& S) {
    Project& p = S.project();
    SurveyPanelJotai& j = S.jotai();
    henshuModeHairu(S);
    j.fukusyaTip = "複写元最初・最後を指定、複写先先頭を指定後、「複写」ボタンを押す";
    j.fukusyaPanel = true;
    p.Label3.setText(61, "1");
    p.Label3.setText(62, "20");
    p.Label3.setText(63, "A");
    p.Label3.setText(64, "21");
    j.FukusyaMode = -1;
    // Starts with the choice of the first source row, which also enables rows 1 to 20. The labels
    // above already form a complete default: rows 1 to 20 copied to A onwards.
    fukusyaOptionClick(S, 111);
}

// Options 111 to 113 choose what the next row click sets: first source, last source or first
// target. Options 71 to 110 are the rows themselves, so 75 is row index 4, shown as 5.
void fukusyaOptionClick(SurveySession& S, int k) {
    Project& p = S.project();
    SurveyPanelJotai& j = S.jotai();
    if (k >= 111 && k <= 113) {
        j.fukusyaHanni = k;
        // The first twenty rows are enabled for either source end and the last twenty for the
        // target.
        for (int u = 0; u < kKabeSiyoRows; ++u) j.fukusyaGyoEnabled[std::size_t(u)] = (u < 20) == (k != 113);
        return;
    }
    if (k < 71 || k > 110) return;
    const int row = k - 71;
    j.FukusyaMotoGyo = row;
    j.fukusyaGyo = row;
    if (j.fukusyaHanni == 111) {
        p.Label3.setText(61, std::to_string(k - 70));
    } else if (j.fukusyaHanni == 112) {
        p.Label3.setText(62, std::to_string(k - 70));
        // A last row before the first falls back to 20, row index 19: with first 8, clicking 4
        // warns and resets it.
        if (k - 70 < vb::Val(p.Label3.text(61))) {
            S.messages().warn("複写元（最初）より、前の番号です。\r\n\r\n処理できません。\r\n\r\nもう一度、選択", "選択エラー");
            j.FukusyaMotoGyo = 19;
            j.fukusyaGyo = 19;
            p.Label3.setText(62, "20");
        }
    } else if (j.fukusyaHanni == 113) {
        // Target rows begin at option 91: 93 gives letter C and number 23. Label 64 holds the
        // number that fukusyaJikko reads.
        p.Label3.setText(63, std::string(1, char('A' + (k - 91))));
        p.Label3.setText(64, std::to_string(k - 70));
    }
}

void fukusyaJikko(SurveySession& S) {
    Project& p = S.project();
    SurveyPanelJotai& j = S.jotai();
    if (!j.fukusyaPanel) return;
    if (j.FukusyaMode == 0 && j.FukusyaMotoGyo == j.HensyuSiyoGyo) {
        S.messages().warn("複写元が、選択されていません。", "注意");
        return;
    }
    if (!S.messages().ask("複写します。\r\n\r\nよろしいですか？", "確認")) return;
    henshuModeDeru(S);
    j.fukusyaTip.clear();
    j.fukusyaPanel = false;
    p.HenkoAri = true;
    CellTable& t = p.KabeSiyoData;
    auto copyRow = [&](int from, int to) {
        if (from < 0 || from >= kKabeSiyoRows || to < 0 || to >= kKabeSiyoRows) return;
        for (int f = 0; f < kKabeSiyoFields; ++f) t(f, to) = t(f, from);
    };
    if (j.FukusyaMode == 0) {
        copyRow(j.FukusyaMotoGyo, j.HensyuSiyoGyo);
        return;
    }
    const int a = int(vb::Val(p.Label3.text(61))) - 1;
    const int b = int(vb::Val(p.Label3.text(62))) - 1;
    int d = int(vb::Val(p.Label3.text(64))) - 1;
    // Copying stops at the end of the table: rows 1 to 20 copied to number 30 fill only indices 29
    // to 39, eleven rows.
    for (int row = a; row <= b && d <= kKabeSiyoRows - 1; ++row, ++d) copyRow(row, d);
}

void fukusyaCancel(SurveySession& S) {
    SurveyPanelJotai& j = S.jotai();
    if (!j.fukusyaPanel) return;
    henshuModeDeru(S);
    j.fukusyaTip.clear();
    j.fukusyaPanel = false;
}

void kabeHalfKirikae(SurveySession& S) {
    SurveyPanelJotai& j = S.jotai();
    j.kabeHalf = j.kabeHalf == 0 ? 1 : 0;
    S.host().pageBarReset(0);
}

void setugoKekkaButton(SurveySession& S) {
    Project& p = S.project();
    if (p.SetugoKeisanUMU != 1) return;
    // Returns field 9 of the first grid-line row whose field 0 equals kind and whose field 7 is 2.
    // Rows count from 1 here.
    auto search = [&](int kind) -> std::optional<int> {
        for (int r = 1; r <= p.TorisinSu; ++r)
            if (p.TorisinData.toInt(0, r) == kind && p.TorisinData.toInt(7, r) == 2) return p.TorisinData.toInt(9, r);
        return std::nullopt;
    };
    const auto x = search(2);
    const auto y = search(1);
    // The window needs a number for both directions, so one missing match is enough to stop.
    if (!x || !y) {
        S.messages().info("通り芯が、入力されていません。", "情報");
        return;
    }
    p.KanamonoKekkaAri = false;
    MadoIrai irai;
    irai.mado = SurveyMado::SetugoKekka;
    irai.XJikugumiNo = *x;
    irai.YJikugumiNo = *y;
    S.host().openWindow(irai);
}

}  // namespace kenmora
