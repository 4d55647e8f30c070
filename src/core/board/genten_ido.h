// The Edit menu's moves of the drawn data in the plane: the origin move (new origin typed or
// picked on the board) and the two-point move (pairs of clicks), each with its 前に戻す.
// The move itself is the model's ZumenDataIdo: the plan rows, or the underlay while it is shown,
// of every storey or of the displayed one. Axis lines and the display-range frame stay.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"
#include "model/zahyo_gendo.h"

namespace kenmora {

class Messages;

// What a move changes: the entity table and the underlay tables, with their counts.
struct IdoData {
    CellTable ZumenData;
    int16_t ZumenDataSu = 0;
    PerStorey<CellTable> BackData;
    PerStorey<int16_t> BackDataSu{};
    bool operator==(const IdoData&) const = default;
};

struct IdoJotai {
    bool IdoTenMachi = false;      // the two-point move waits for clicks
    bool GentenBordSitei = false;  // the new origin is to be picked on the board
    bool GentenUpMusi = false;     // the mouse-up of the pick click does nothing
    int Zokusei1Mode = 0;          // page of the small numeric dialog; 1 origin offsets
    double GentenIdoX = 0, GentenIdoY = 0;  // the origin offsets of the dialog
    // The two 前に戻す items.
    bool m_hensyu_gentenIDO_modosu = false;
    bool m_hensyu_BackDATAIDO_modosu = false;
    // The scope of the last move (storey or all, plan or underlay), which its undo takes back:
    // a switch of storey or display in between must not shift data that never moved.
    bool IdoZenKai = false;
    int IdoKai = 1;
    bool IdoBack = false;
    std::string SagyoMoji3, SagyoMoji4;  // status panels 1 and 2 kept during the two-point move
    // The states the two-point move found on what it switches off, given back when it ends.
    std::vector<std::pair<std::string, bool>> NitenMae;
    // The data before the last move (or undo) and as its tidy left it: an undo that finds the data
    // as that left it gives back the data before, exactly. A move by a displacement and back is not
    // exact, since the tidy after each snaps a first decimal of 9 or 1 to the millimetre.
    std::optional<IdoData> IdoMae, IdoAto;
};

// 原点移動 移動する 全ＤＡＴＡ (zenKai) / 表示階: arms the dialog's page 1 (offsets 0).
void GentenIdoKaisi(Project& p, IdoJotai& j, bool zenKai);
// The dialog's Ｏ　Ｋ with the offsets (x, y) confirmed: the data moves by (-x, -y), the project is
// changed and 前に戻す of the origin move is enabled.
void GentenIdo(Project& p, IdoJotai& j, double x, double y);
// データ２点移動 移動する 全ＤＡＴＡ / 表示階: waits for pairs of clicks.
void NitenIdoKaisi(Project& p, IdoJotai& j, bool zenKai);
// The move of a pair of clicks by (IdoDeltaX, IdoDeltaY), already truncated to 0.1 mm.
void NitenIdo(Project& p, IdoJotai& j);
// 前に戻す of either item: takes the last displacement back in the scope it was made in, and
// disables the item chosen (origin: true; two-point: false). Where the data is as the last move or
// undo and its tidy left it, the data it found is given back exactly.
void IdoModosu(Project& p, IdoJotai& j, bool genten);
// The first point that IdoModosu would place beyond the plan's bound, moving the data back by the
// last displacement; nothing when it gives back the data it found or keeps every point within.
std::optional<GendoGaiTen> IdoModosuGendoGai(const Project& p, const IdoJotai& j);
// After the tidy that follows a move or an undo: the data as it left it.
void IdoSeiriGo(const Project& p, IdoJotai& j);
// A new project, a tool or an input mode disables both items.
inline void IdoModosuKinsi(IdoJotai& j) {
    j.m_hensyu_gentenIDO_modosu = j.m_hensyu_BackDATAIDO_modosu = false;
    j.IdoMae.reset();
    j.IdoAto.reset();
}

}  // namespace kenmora
