/*
 * Checks the entries of a project against each other and against its report data, and tells the
 * user of differences through Messages. The checks that put a question return true when the work
 * may go on; those returning nothing only inform and stop nothing. SujikaiTanKabeChk gathers flags
 * without a message, and SujikaiTanKabeKeikoku turns them into warnings. RokyudoKensyo first asks
 * RokyudoChkAri whether the checklist holds anything before RekkaSeigoChk compares it. Only
 * SiyoHaneiChk writes to the project, recording which specification changes have been dealt with.
 */
#include "survey/seigo_chk.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/renzoku_kabe.h"
#include "calc/setugo_teigen.h"

namespace kenmora {

namespace {

// A std::string rather than a literal, so that the message texts can be joined to it with +.
const std::string CRLF = "\r\n";

int zumenRows(const Project& p) { return zumenGyoSu(p.ZumenData, p.ZumenDataSu); }
int kindOf(const Project& p, int r) { return int(p.ZumenData.num(col::ZumenSyubetu, r)); }
double numAt(const Project& p, int c, int r) { return p.ZumenData.num(c, r); }

bool reportTrue(const Project& p, int slot) { return p.HokokusyoData[std::size_t(slot)].text() == "True"; }
bool reportOne(const Project& p, int slot) { return p.HokokusyoData[std::size_t(slot)].text() == "1"; }

bool anyOption12(const Project& p, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (p.survey.Option12[i]) return true;
    return false;
}

}  // namespace

// Flags are indexed by direction (0 along X, 1 along Y, 2 oblique) and storey 1 to 3; storey index
// 0 is never set. Several short braced walls of one direction and storey give a single flag.
SujikaiTanKabeFlags SujikaiTanKabeChk(const Project& p) {
    SujikaiTanKabeFlags f{};
    for (int r = 1; r <= zumenRows(p); ++r) {
        if (kindOf(p, r) != kind::TairyokuKabe) continue;
        const double x1 = numAt(p, col::ZumenX1, r), y1 = numAt(p, col::ZumenY1, r);
        const double x2 = numAt(p, col::ZumenX2, r), y2 = numAt(p, col::ZumenY2, r);
        // The coordinates are compared exactly, so a wall even slightly out of line counts as
        // oblique.
        const int dir = y1 == y2 ? 0 : x1 == x2 ? 1 : 2;
        const int kai = int(numAt(p, col::ZumenKai, r));
        const double code = numAt(p, col::SujikaiHoko, r);
        // Must stay ahead of the store below, as kai is used there as an index. A code outside 1
        // to 9 counts as no brace.
        if (kai < 1 || kai > 3 || code < 1 || code > 9) continue;
        // The limit lies 1 below the 900 mm of the warning, so a wall drawn at 899.5 is not
        // flagged while one of 898 is.
        if (segmentNagasa(x1, y1, x2, y2) < 899) f[std::size_t(dir)][std::size_t(kai)] = true;
    }
    return f;
}

// Asks only when the breakdown has been changed; otherwise it returns true without a message.
bool UtiwakeMensekiChk(const Project& p, Messages& msg) {
    if (!p.UtiwakeMensekiChk) return true;
    return msg.show({"「床面積内訳」で、面積が変更されています。" + CRLF + CRLF + "印刷を続けますが、よろしいですか？",
                     "確認", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes}) == MsgAnswer::Yes;
}

void KisoSeigoChk(const Project& p, Messages& msg) {
    static const char* const first[] = {"「地盤・基礎診断」は、鉄筋コンクリート基礎ですが、",
                                        "「地盤・基礎診断」は、無筋コンクリート基礎ですが、",
                                        "「地盤・基礎診断」は、玉石またはその他基礎ですが、"};
    // The group ties a foundation answer to three boxes of Option14: answers 9 and 10 to boxes
    // 0..2, 11 and 12 to 3..5, 13 to 15 to 6..8. One ticked box of the right three is enough, and
    // with no foundation answer there is nothing to compare.
    int group = -1;
    if (anyOption12(p, 9, 10)) group = 0;
    else if (anyOption12(p, 11, 12)) group = 1;
    else if (anyOption12(p, 13, 15)) group = 2;
    if (group < 0) return;
    for (int i = 3 * group; i < 3 * group + 3; ++i)
        if (p.survey.Option14[i]) return;
    msg.warn(first[group] + CRLF + "「精密　各部検討」「基礎」では、違う部分が、" + CRLF + "選択されています。", "注意");
}

// Each topic is judged by the first answer range with a ticked option, and one matching report
// slot holding "True" is enough. With answer 9 or 10 ticked, for instance, slot 376 must be set. A
// topic without an answer counts as agreeing, so an untouched page ends with the message of
// agreement.
void JibanSeigoChk(const Project& p, Messages& msg) {
    struct Topic {
        const char* line;
        // Per page answer: the option range and the report slots that agree with it.
        struct Answer {
            int from, to;
            std::vector<int> slots;
        };
        std::vector<Answer> answers;
    };
    const Topic topics[] = {
        {"地盤が、整合していません。", {{0, 0, {410, 411, 412, 422}}, {1, 1, {413, 414, 423}}, {2, 4, {415, 416, 417}}}},
        {"地形が、整合していません。", {{5, 5, {418}}, {6, 8, {419, 420, 421}}}},
        {"基礎形式が、整合していません。", {{9, 10, {376}}, {11, 12, {377, 379}}, {13, 15, {378}}}},
    };
    bool all = true;
    for (const Topic& t : topics) {
        bool agrees = true;
        for (const auto& a : t.answers) {
            if (!anyOption12(p, a.from, a.to)) continue;
            agrees = false;
            for (int s : a.slots)
                if (reportTrue(p, s)) agrees = true;
            // Later ranges are not looked at once an answer is found, so each topic gives at most
            // one message.
            break;
        }
        if (agrees) continue;
        all = false;
        msg.info("「地盤・基礎の診断」と" + CRLF + "「報告書」内「地盤・地形状況特定」で、" + CRLF + t.line + CRLF + CRLF +
                     "確認の必要があります。",
                 "情報");
    }
    if (all) msg.info("「地盤・基礎の診断」と" + CRLF + "「報告書」の内容は、整合しています。", "情報");
}

void NanameKabeChk(const Project& p, Messages& msg) {
    for (int r = 1; r <= zumenRows(p); ++r) {
        if (kindOf(p, r) != kind::TairyokuKabe) continue;
        const double dx = std::fabs(numAt(p, col::ZumenX2, r) - numAt(p, col::ZumenX1, r));
        const double dy = std::fabs(numAt(p, col::ZumenY2, r) - numAt(p, col::ZumenY1, r));
        // A difference of exactly 0 is a straight wall and passes. A wall with dx 50 and dy 2730
        // is reported as a likely slip, while one with dx 910 and dy 910 is taken as meant to be
        // oblique.
        if ((dx > 0 && hasu::lt(dx, 100)) || (dy > 0 && hasu::lt(dy, 100))) {
            msg.info("水平または垂直ではなく、誤差１００ｍｍ未満の" + CRLF + "斜め壁が存在しています。" + CRLF + CRLF +
                         "入力ミスではないでしょうか？" + CRLF + CRLF + "「壁入力」時に、「表示」「斜め壁表示」で確認" +
                         CRLF + "できます。",
                     "斜め壁有無");
            // One message covers the whole drawing, so the search ends at the first such wall.
            return;
        }
    }
}

void SujikaiTanKabeKeikoku(const SujikaiTanKabeFlags& f, Messages& msg) {
    static const char* const dir[] = {"Ｘ方向", "Ｙ方向", "斜め方向"};
    static const char* const kai[] = {"", "１階で", "２階で", "３階で"};
    // Gives one warning for each flagged direction and storey, so up to nine in a row, all storeys
    // of one direction before the next.
    for (int d = 0; d < 3; ++d)
        for (int s = 1; s <= 3; ++s)
            if (f[std::size_t(d)][std::size_t(s)])
                msg.warn(std::string(dir[d]) + kai[s] + CRLF + "900mm未満の壁に、筋かいがあります。" + CRLF +
                             "その壁を耐力壁として評価している場合は、" + CRLF + "修正が必要です。",
                         "筋かい壁長さの確認");
}

// Matters only when HituyoTairyokuHohoNO is 1. Either figure being other than 0 counts as
// confirmed; the question comes only when both are 0, a blank label reading as 0.
bool UtiwakeKakuninChk(const Project& p, Messages& msg) {
    if (p.HituyoTairyokuHohoNO != 1) return true;
    if (vb::Val(p.Label3.text(240)) != 0 || p.YukaKajuData[28].num() != 0) return true;
    return msg.show({"床面積内訳が、確認されていません。" + CRLF + CRLF + "印刷しますか？", "床面積内訳", MsgIcon::Warning,
                     MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
}

// Returns false only when the user declines to go on with an unapplied joint or foundation change.
// The notices about missing walls or rooms at the end do not stop the work.
bool SiyoHaneiChk(Project& p, Messages& msg) {
    if (p.ZumenDataSu <= 0) return true;
    const int rows = zumenRows(p);
    auto isWall = [&](int r) {
        const int k = kindOf(p, r);
        return k == kind::TairyokuKabe || k == kind::SeisinKabe;
    };
    bool anyWall = false;
    for (int r = 1; r <= rows && !anyWall; ++r) anyWall = isWall(r);
    // Without walls there is nothing a changed specification could still have to be applied to, so
    // the present choices are recorded as applied and no question follows.
    if (!anyWall) {
        for (int s = 1; s <= 3; ++s) p.SetugoSiyoMae[std::size_t(s)] = p.SetugoSiyoKai[std::size_t(s)];
        p.KisoSiyoHanei = p.KisoSiyoNO;
        return true;
    }
    auto question = [&](const std::string& first) {
        return msg.show({first + CRLF + CRLF + "その内容が、反映されていません。" + CRLF + CRLF +
                             "一括変換等で、変更する必要が有ると思います。" + CRLF + CRLF +
                             "変更を無視して、このまま印刷を続けますか？",
                         "確認", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
    };
    for (int s = 1; s <= 3; ++s) {
        if (p.SetugoSiyoKai[std::size_t(s)] == p.SetugoSiyoMae[std::size_t(s)]) continue;
        // Asked once, at the first storey that differs, and a yes settles all three storeys. A no
        // leaves the record as it was, so the question returns next time.
        if (!question("建物全体の接合部仕様が変更されましたが、")) return false;
        for (int k = 1; k <= 3; ++k) p.SetugoSiyoMae[std::size_t(k)] = p.SetugoSiyoKai[std::size_t(k)];
        break;
    }
    // Comes after the joint question has been recorded, so refusing here does not bring the joint
    // question back next time.
    if (p.KisoSiyoNO != p.KisoSiyoHanei) {
        if (!question("建物全体の基礎仕様が変更されましたが、")) return false;
        p.KisoSiyoHanei = p.KisoSiyoNO;
    }

    const auto [setugo, kiso] = SiyoKabeSagasu(p);
    if (!setugo) msg.info("建物全体として選択されている「接合部仕様」の壁が、存在しません。", "情報");
    // With a non-wooden first storey, a missing wall of the chosen foundation is not reported;
    // instead that storey must have at least one room entered.
    const bool himokuzo = p.survey.Check3[1] != 0;
    if (!kiso && !himokuzo) msg.info("建物全体として選択されている「基礎仕様」の壁が、存在しません。", "情報");
    if (himokuzo && p.MensekiListSu[1] == 0)
        msg.warn("１階が非木造の場合でも、１階の床（部屋）を入力してください。" + CRLF + CRLF + "必要耐力計算に、使用します。",
                 "注意");
    return true;
}

// Runs only for diagnosis method 1 and gives at most one message. For the cover kinds 2, 4 and 5
// the first row with an unknown element is enough. For the others such a row is accepted while its
// two neighbouring elements, columns 0 and 2, are empty, and the search goes on to the next row.
void KabeSiyoFumeiChk(const Project& p, Messages& msg) {
    if (p.SindanHohoNO != 1) return;
    const bool kaisyu = p.HyosiKahituNO == 2 || p.HyosiKahituNO == 4 || p.HyosiKahituNO == 5;
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        if (p.KabeSiyoData(1, r).text().find("壁仕様不明") == std::string::npos) continue;
        if (kaisyu) {
            msg.warn("補強または改修のための診断で、" + CRLF + "壁仕様不明の要素が含まれる場合、" + CRLF + "不適切です。" +
                         CRLF + CRLF + "壁仕様の変更が必要です。" + CRLF + CRLF + "今回は壁仕様不明のまま" + CRLF +
                         "診断計算をします。",
                     "壁仕様不明");
            return;
        }
        if (!p.KabeSiyoData(0, r).text().empty() || !p.KabeSiyoData(2, r).text().empty()) {
            msg.warn("壁仕様不明の要素が含まれる場合、" + CRLF + "他の要素は、設定できません。" + CRLF + CRLF +
                         "壁仕様の変更が必要です。" + CRLF + CRLF + "今回は、他の要素設定のまま" + CRLF + "診断計算をします。",
                     "壁仕様不明");
            return;
        }
    }
}

void HeyaSuChk(const Project& p, Messages& msg) {
    static const char* const first[] = {"", "１階の部屋数が、<", "２階の部屋数が、<", "３階の部屋数が、<"};
    for (int s = 1; s <= 3; ++s) {
        const int n = p.MensekiListSu[std::size_t(s)];
        // 65 rooms still pass and 66 are warned of; each storey over the limit gets its own
        // warning.
        if (n > 65)
            msg.warn(first[s] + std::to_string(n) + "> で 65 を超えました。" + CRLF + CRLF +
                         "計算できても、印刷できませんので、減らしてください。",
                     "注意");
    }
}

namespace {

// One row of the comparison: its boxes for either age, the checklist fields that record the part,
// and the inclusive field range of its deterioration. guarded marks the rows that count in the
// under-ten column only when another row is deteriorated.
struct RekkaGyoDef {
    const char* word;
    int existUnder10, exist10;
    std::vector<int> materials;
    int deterioration;
    int phenomenaFrom, phenomenaTo;
    bool guarded;
};

// These rows repeat the box numbers of kRekkaGyo and the checklist fields of kRokyudo in
// rekka.cpp, in the same order; a change in one place must be made in the other, or a table filled
// from the checklist would be reported as differing from it.
const std::vector<RekkaGyoDef>& rekkaGyo() {
    static const std::vector<RekkaGyoDef> rows = {
        {"屋根葺き材", 0, 9, {140, 141}, 22, 149, 157, false},
        {"軒・呼び樋", 1, 10, {142}, 23, 158, 162, false},
        {"縦樋", 2, 11, {143}, 24, 163, 167, false},
        {"外壁仕上", 3, 12, {144, 145, 146, 147}, 25, 168, 188, false},
        {"露出した躯体", 4, 13, {148}, 26, 189, 193, false},
        {"手すり壁　仕上", 35, 14, {194, 195, 196}, 27, 199, 216, true},
        {"手すり壁　外壁との接合部", 36, 15, {197}, 28, 217, 220, true},
        {"床排水", 37, 16, {198}, 29, 221, 222, true},
        {"内壁　一般室", 5, 17, {223}, 30, 230, 233, false},
        {"内壁　浴室", 6, 18, {224, 225}, 31, 234, 241, false},
        {"床面　一般室", 7, 19, {226}, 32, 242, 244, false},
        {"床面　廊下", 38, 20, {227}, 33, 245, 247, true},
        {"床下", 8, 21, {228, 229}, 34, 248, 251, false},
    };
    return rows;
}

}  // namespace

bool RokyudoChkAri(const Project& p) {
    // The range spans the material and deterioration fields of all rows of the table above without
    // a gap.
    for (int f = 140; f <= 251; ++f)
        if (reportOne(p, f)) return true;
    return false;
}

// A row agrees when both its existence and its deterioration match the checklist. Interactive mode
// warns for each differing row and confirms when there is none; Print mode gives one summary
// warning and stays silent on agreement.
void RekkaSeigoChk(const Project& p, Messages& msg, RekkaChkMode mode) {
    const auto& box = p.survey.Check2;
    const bool under10 = p.Tiku10NO == 0;
    bool guard = false;
    // These are the deterioration boxes of the unguarded rows, so the guarded ones cannot open
    // themselves.
    for (int b : {22, 23, 24, 25, 26, 30, 31, 32, 34}) guard = guard || box[b] != 0;
    bool any = false;
    for (const RekkaGyoDef& g : rekkaGyo()) {
        // In this state the page hides and clears the guarded rows, so a checklist mark for them
        // is no difference.
        if (under10 && g.guarded && !guard) continue;
        const bool exists = box[under10 ? g.existUnder10 : g.exist10] != 0;
        bool material = false;
        for (int f : g.materials) material = material || reportOne(p, f);
        bool phenomenon = false;
        for (int f = g.phenomenaFrom; f <= g.phenomenaTo; ++f) phenomenon = phenomenon || reportOne(p, f);
        const bool deteriorated = box[g.deterioration] != 0;
        // A deterioration recorded without its material is reported: with field 149 at 1 but 140
        // and 141 blank, Option18Click leaves box 22 empty, so phenomenon and box differ.
        if (exists == material && deteriorated == phenomenon) continue;
        any = true;
        if (mode == RekkaChkMode::Interactive)
            msg.warn(std::string(g.word) + CRLF + "報告書「伝統構法・老朽度」内「老朽度」と" + CRLF + "選択に違いがあります。",
                     "注意");
    }
    if (mode == RekkaChkMode::Interactive && !any)
        msg.info("「劣化度の調査」と" + CRLF + "報告書「伝統構法・老朽度」内「老朽度」で、" + CRLF + "食い違いは、ありません。",
                 "注意");
    if (mode == RekkaChkMode::Print && any)
        msg.warn("「劣化度の調査」と" + CRLF + "報告書「伝統構法・老朽度」内「老朽度」で、" + CRLF +
                     "食い違いがありますので、確認が必要です。",
                 "注意");
}

void RokyudoKensyo(const Project& p, Messages& msg) {
    // An empty checklist is told as such, since comparing it would give a warning for each part
    // ticked on the page.
    if (RokyudoChkAri(p)) {
        RekkaSeigoChk(p, msg, RekkaChkMode::Interactive);
        return;
    }
    msg.info("報告書「伝統構法・老朽度」内「老朽度」には、" + CRLF + "何も書かれていません。", "情報");
}

}  // namespace kenmora
