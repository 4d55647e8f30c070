// The consistency checks the print command runs before the print dialog opens: answers of the
// survey pages against the report sheet, specifications changed but not applied, suspicious walls
// and tables too long to print; and the cross-check of the deterioration page against the ageing
// checklist of the report sheet (also run by the survey page's button). Most only inform; the
// three questions return false on No, which ends the print command.
#pragma once

#include <array>

#include "base/messages.h"
#include "model/project.h"

namespace kenmora {

// The nine short-brace flags: [direction 0 X, 1 Y, 2 diagonal][storey 1..3]: a bearing wall of
// the storey and direction shorter than 899 mm (length truncated) carries a brace (code 1..9).
using SujikaiTanKabeFlags = std::array<std::array<bool, 4>, 3>;
SujikaiTanKabeFlags SujikaiTanKabeChk(const Project& p);

// Breakdown areas in use: the question; false on No.
bool UtiwakeMensekiChk(const Project& p, Messages& msg);
// Precise method: the foundation of the ground page against the precise part-check page.
void KisoSeigoChk(const Project& p, Messages& msg);
// General method: ground, terrain and foundation type of the ground page against the report
// sheet's identification; always shows at least one message.
void JibanSeigoChk(const Project& p, Messages& msg);
// Skewed walls: at most one notice.
void NanameKabeChk(const Project& p, Messages& msg);
// The warnings of the short-brace flags, X storeys 1..3, Y, diagonal.
void SujikaiTanKabeKeikoku(const SujikaiTanKabeFlags& f, Messages& msg);
// Breakdown not confirmed (building-code method): the question; false on No.
bool UtiwakeKakuninChk(const Project& p, Messages& msg);
// Joint and foundation specifications changed but not applied, and not in use; false on No.
// Copies the chosen classes into the applied ones when the user goes on.
bool SiyoHaneiChk(Project& p, Messages& msg);
// Wall specifications marked "壁仕様不明" (general method).
void KabeSiyoFumeiChk(const Project& p, Messages& msg);
// Storeys whose floor-area list is longer than a page (65 rows).
void HeyaSuChk(const Project& p, Messages& msg);

// The deterioration page against the ageing checklist (HokokusyoData 140..251). Print mode shows
// one warning when any building part disagrees; interactive mode one warning per disagreeing part,
// or a notice that none does.
enum class RekkaChkMode { Interactive, Print };
void RekkaSeigoChk(const Project& p, Messages& msg, RekkaChkMode mode);
// At least one item of the ageing checklist is "1".
bool RokyudoChkAri(const Project& p);
// The survey page's button "報告書「老朽度」と差違を検証": the interactive cross-check, or the
// notice that the checklist is empty.
void RokyudoKensyo(const Project& p, Messages& msg);

}  // namespace kenmora
