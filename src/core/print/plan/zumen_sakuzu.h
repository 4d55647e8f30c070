// The storey painter of the printed plans and what it draws with: walls, wall labels by the plan
// display mode, wall-mounted dampers, columns, corner marks, brace marks, the legend row and the
// axis names, then (called by the page after it) the joint-type damper symbols. Everything is
// drawn in the plan scale the frame (print/plan/heimen_waku.h) left set. The figures the board
// shows too come from the board's own geometry (board/kigo_keijo.h, board/zumen_hyoji.h).
#pragma once

#include "board/layers.h"
#include "print/insatu_env.h"

namespace kenmora {

// The storey InsatuKai in display mode HeimenHyojiMode. No trap of its own: a failure reaches the
// page's trap.
void InsatuZumenSakuzu(InsatuEnv& e);

// Brace marks of one wall: by its brace code (nothing on a three-storey building; pen width 5),
// the circle of a single thin brace and the cross of thin cross braces (pen width 3). Red with
// カラー印刷, else black.
void SujikaiKigoSentaku(InsatuEnv& e, const SujikaiKigoData& k);
void SujikaiMaruSakuzu(InsatuEnv& e, const SujikaiKigoData& k);
void SujikaiBatuSakuzu(InsatuEnv& e, const SujikaiKigoData& k);

// The joint-type damper triangles of the storey InsatuKai; leaves a solid pen of width 3.
void InsatuSeisinSakuzu(InsatuEnv& e);

// The label of a wall on the printed plan for the job's display mode, or nothing (no label). The
// storey painter prints it when the wall passes the label gates.
std::optional<std::string> insatuKabeMoji(const InsatuEnv& e, int row);

}  // namespace kenmora
