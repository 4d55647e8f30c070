/*
 * Keeps the survey answers of the main window in step with what follows from them: a handler
 * stores the new value in the project's survey inputs, marks the project changed and then updates
 * the captions, remark boxes or enabled states that depend on it. Text4 and Check8 share one
 * factor caption per storey and direction, reached through the same index mapping. The Set
 * functions act only on a real change, and the Click functions toggle through them. The notes
 * sample travels between Text1[3] and its file through an encoder and a decoder that must agree on
 * eleven values.
 */
#include "survey/sonota.h"

#include <algorithm>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/hasu.h"
#include "base/vb.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

// Storey (1..3) and direction (0 X, 1 Y) of a length box Text4(i).
bool text4Place(int i, int& storey, int& dir) {
    // Two boxes belong to each storey, so integer division finds it: box 3 gives 3 / 2 + 1 =
    // storey 2 in X, and box 13 gives the same storey in Y.
    if (i >= 0 && i <= 5) {
        storey = i / 2 + 1;
        dir = 0;
        return true;
    }
    if (i >= 10 && i <= 15) {
        storey = (i - 10) / 2 + 1;
        dir = 1;
        return true;
    }
    return false;
}

struct AlphaW {
    int label, check, l, lo;
};
// Y uses the X indices shifted by 10. Storey 2 in Y gives label 12, check 12, length box 12 and
// open-free length box 13. Text4Change and Check8Set both rely on this mapping, so a renumbered
// control must be changed here.
AlphaW alphaW(int storey, int dir) {
    const int off = dir == 0 ? 0 : 10;
    return {storey + off, storey + off, 2 * storey - 2 + off, 2 * storey - 1 + off};
}

// Both ends of the range are included. Options outside it keep their state, which lets several
// independent groups share one array.
template <class A>
void chooseIn(A& opts, int from, int to, int i) {
    for (int k = from; k <= to; ++k) opts[k] = (k == i);
}

// The blank entry at 0 lets the foundation number 1..3 index the words directly.
const char* kKisoWords[] = {"", "基礎 Ⅰ", "基礎 Ⅱ", "基礎 Ⅲ"};

// The remark box of a part-check box, or -1.
int check6Biko(int i) {
    if (i == 6) return 4;
    if (i == 12) return 5;
    if (i == 16) return 6;
    // Boxes 22..27 map in order to remark boxes 7..12.
    if (i >= 22 && i <= 27) return i - 15;
    return -1;
}

std::string crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Only a line feed without a carriage return before it gains one, so text that already has
        // CR LF passes through unchanged.
        if (text[k] == '\n' && (k == 0 || text[k - 1] != '\r')) out += '\r';
        out += text[k];
    }
    return out;
}

const char* const kSampleKowareta =
    "「サンプル.DAT」のファイルが、壊れている可能性があります。\r\n\r\n一旦フォルダから削除し、新しい「サンプル.DAT」を、入れて下さい。";

}  // namespace

// L must not be 0; the callers test this first. With L = 10 and Lo = 4 the factor is 0.25 - 0.08 =
// 0.17, and Fix(17.1) / 100 gives "0.17". The added 0.1 keeps a product that binary arithmetic
// leaves just under a whole number from being cut to the number below.
std::string taTairyokuKeisuText(double L, double Lo) {
    // The walls without openings on an outer line are at most the building's length along it: a
    // longer length typed is taken as the whole length (0.05), so the factor never takes strength
    // away from the storey.
    return vb::Format(hasu::Fix((0.25 - 0.2 * std::min(Lo / L, 1.0)) * 100 + 0.1) / 100, "0.00");
}

void Text4Change(SurveyEnv& env, int i, const std::string& text) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    s.Text4[i] = text;
    p.HenkoAri = true;
    int storey = 0, dir = 0;
    // Text is stored for every index, but boxes outside 0..5 and 10..15 have no factor to update.
    if (!text4Place(i, storey, dir)) return;
    const AlphaW a = alphaW(storey, dir);
    const double L = vb::Val(s.Text4[a.l]);
    const double Lo = vb::Val(s.Text4[a.lo]);
    // A ticked box fixes the factor at 0.10 whatever the lengths are. Without the tick, an empty
    // Lo counts as 0 and gives 0.25.
    if (s.Check8[a.check] == 1)
        p.Label10.setText(a.label, "0.10");
    else if (L != 0)
        p.Label10.setText(a.label, taTairyokuKeisuText(L, Lo));
    else
        p.Label10.setText(a.label, a.label == 1 ? "0.1" : "0.10");
}

void Check8Set(SurveyEnv& env, int i, CheckValue v) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    if (s.Check8[i] == v) return;
    s.Check8[i] = v;
    p.HenkoAri = true;
    // Boxes 1..3 are the storeys in X and 11..13 those in Y, the reverse of the offset in alphaW.
    const int storey = i >= 10 ? i - 10 : i;
    const AlphaW a = alphaW(storey, i >= 10 ? 1 : 0);
    if (v == 1) {
        p.Label10.setText(a.label, "0.10");
        return;
    }
    const double L = vb::Val(s.Text4[a.l]);
    const double Lo = vb::Val(s.Text4[a.lo]);
    // Clearing the tick brings back the computed factor only when both lengths are filled;
    // otherwise the caption is blank until a length is typed.
    p.Label10.setText(a.label, L != 0 && Lo != 0 ? taTairyokuKeisuText(L, Lo) : "");
}

void Check8Click(SurveyEnv& env, int i) { Check8Set(env, i, env.p.survey.Check8[i] == 1 ? 0 : 1); }

void Option12Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    // The answers are part of the survey: choosing one is an edit of the project.
    p.HenkoAri = true;
    if (i <= 4) {
        chooseIn(s.Option12, 0, 4, i);
    } else if (i <= 8) {
        chooseIn(s.Option12, 5, 8, i);
    } else {
        chooseIn(s.Option12, 9, 15, i);
        // Option 9 gives foundation 1, options 10, 11 and 13 give 2, and 12, 14 and 15 give 3. The
        // number is what the bulk foundation change later writes into the walls.
        const int kiso = i == 9 ? 1 : (i == 10 || i == 11 || i == 13) ? 2 : 3;
        p.KisoSiyoNO = int16_t(kiso);
        p.Label6.setText(35, kKisoWords[kiso]);
    }
}

void Check6Set(SurveyEnv& env, int i, CheckValue v) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    if (s.Check6[i] == v) return;
    s.Check6[i] = v;
    p.HenkoAri = true;
    const int biko = check6Biko(i);
    if (biko < 0) return;
    s.enabled.Text1[biko] = v == 1;
    // Clearing the tick discards the remark, so ticking the box again starts with an empty one.
    if (v != 1) s.Text1[biko].clear();
}

void Check6Click(SurveyEnv& env, int i) { Check6Set(env, i, env.p.survey.Check6[i] == 1 ? 0 : 1); }

void Option14Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.HenkoAri = true;
    if (i <= 8) {
        chooseIn(s.Option14, 0, 8, i);
        return;
    }
    chooseIn(s.Option14, 9, 11, i);
    for (int k = 17; k <= 21; ++k) {
        // Boxes 17..21 can be ticked only under option 9. They have no remark box in check6Biko,
        // so writing them directly skips nothing that Check6Set would do. Returning to option 9
        // enables them again but does not restore their ticks.
        if (i != 9) s.Check6[k] = 0;
        s.enabled.Check6[k] = i == 9;
    }
}

void Option11Click(SurveyEnv& env, int i) {
    Project& p = env.p;
    SurveyInputs& s = p.survey;
    p.HenkoAri = true;
    p.HokokusyoNO = int16_t(i + 1);
    chooseIn(s.Option11, 0, 3, i);
    // The prefecture's form has no diagnostician: the fields are disabled but keep what was typed,
    // so that choosing another form brings them back.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 10, 11}) s.enabled.Text2[k] = i != 1;
}

// ---- plain text boxes ----

void Text1Change(SurveyEnv& env, int i, const std::string& text) {
    env.p.survey.Text1[i] = text;
    env.p.HenkoAri = true;
}
void Text2Change(SurveyEnv& env, int i, const std::string& text) {
    env.p.survey.Text2[i] = text;
    env.p.HenkoAri = true;
}
void Text3Change(SurveyEnv& env, int i, const std::string& text) {
    env.p.survey.Text3[i] = text;
    env.p.HenkoAri = true;
}
void Text5Change(SurveyEnv& env, int i, const std::string& text) {
    env.p.survey.Text5[i] = text;
    env.p.HenkoAri = true;
}
void Text6Change(SurveyEnv& env, const std::string& text) {
    env.p.survey.Text6 = text;
    env.p.HenkoAri = true;
}
void Text8Change(SurveyEnv& env, const std::string& text) {
    env.p.survey.Text8 = text;
    env.p.HenkoAri = true;
}
// Text that is not a number counts as 0 and gives "0.000"; a module of 910 gives "0.455".
std::string seisinHasiraKankaku(const std::string& module) { return vb::Format(vb::Val(module) / 2000, "0.000"); }

void Text11Change(SurveyEnv& env, const std::string& text) {
    env.p.survey.Text11 = text;
    env.p.HenkoAri = true;
    // This replaces a spacing typed by hand in Text3[3], so a value of the user's own has to be
    // entered after the module.
    env.p.survey.Text3[3] = seisinHasiraKankaku(text);
}

// ---- notes sample ----

std::optional<std::string> sampleEncode(std::string_view text) {
    // The line breaks are converted before measuring, because each added CR counts towards the
    // limit.
    const std::string t = crlf(text);
    if (cp932::byteLength(t) > kzm::kMaxTextBytes) return std::nullopt;
    std::string out;
    kzm::encodeValue(Cell::str(t), out);
    for (int k = 1; k <= 10; ++k) kzm::encodeValue(Cell::empty(), out);
    return out;
}

std::optional<std::string> sampleDecode(std::string_view bytes) {
    try {
        std::size_t pos = 0;
        const Cell first = kzm::decodeValue(bytes, pos);
        // The ten values are read and dropped only so that a record cut short or badly tagged
        // fails. Bytes after the eleventh value are not looked at.
        for (int k = 1; k <= 10; ++k) kzm::decodeValue(bytes, pos);
        return kzm::readText(first);
    } catch (const kzm::WrongFormat&) {
        return std::nullopt;
    }
}

void SampleKidoYomikomi(SurveyEnv& env, const std::filesystem::path& folder,
                        const std::filesystem::path& shippedFolder) {
    SurveyInputs& s = env.p.survey;
    // The per-user sample first; without one, the empty sample shipped with the program, so that a
    // fresh install starts quietly.
    const std::filesystem::path path = folder / std::filesystem::u8path(kSampleFileName);
    fileio::ReadResult file = fileio::readFile(path, kSampleMaxBytes);
    // Only a missing file falls back to the shipped sample. A damaged per-user sample is reported
    // below, not hidden by the fallback.
    if (file.status == fileio::ReadStatus::Missing && !shippedFolder.empty())
        file = fileio::readFile(shippedFolder / std::filesystem::u8path(kSampleFileName), kSampleMaxBytes);
    if (file.status == fileio::ReadStatus::Missing) {
        s.Text1[3].clear();
        env.msg.warn("地盤・基礎の診断の注意事項用　サンプル.dat が見つかりません。", "注意");
        return;
    }
    // A folder, FIFO or device of that name, or a file far too large, is as broken as bad bytes.
    const auto text = file.ok() ? sampleDecode(file.bytes) : std::nullopt;
    // An empty sample decodes to an empty string, which still counts as a value here, so it is not
    // reported as broken.
    if (!text) {
        s.Text1[3].clear();
        env.msg.error(kSampleKowareta, "読込不能");
        return;
    }
    // Written directly and not through Text1Change, so loading the sample does not mark the
    // project changed.
    s.Text1[3] = *text;
}

bool SampleHozon(SurveyEnv& env, const std::filesystem::path& folder) {
    if (!env.msg.ask("サンプル内容を、保存します。\r\n\r\nよろしいですか？", "確認", MsgAnswer::Yes)) return false;
    const std::string& text = env.p.survey.Text1[3];
    // With no text, nothing is written and an existing sample file stays as it is.
    if (text.empty()) return false;
    const auto data = sampleEncode(text);
    if (!data) {
        // The record's length field holds at most 65535 bytes; a longer sample would be cut.
        env.msg.warn("サンプル内容が長すぎるため、保存できません。\r\n\r\n文字数を減らして下さい。", "注意");
        return false;
    }
    const std::filesystem::path path = folder / std::filesystem::u8path(kSampleFileName);
    if (!fileio::saveFile(path, *data, nullptr, fileio::LinkRule::Replace)) {
        env.msg.error(kSampleKowareta, "読込不能");
        return false;
    }
    env.msg.info("登録されました。", "情報");
    return true;
}

}  // namespace kenmora
