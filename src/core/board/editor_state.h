// The plan editor's own state beside the project and the display state: the points of the board
// input, the work rows, the prepared crossing list and the answer of the line search. It is
// reset with the project; nothing here is saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell.h"
#include "base/messages.h"
#include "board/zumen_kiroku.h"
#include "model/project.h"

namespace kenmora {

// Snap kinds of the snap palette (KyuchakuMode).
namespace kyuchaku {
inline constexpr int Jiyu = 0;
inline constexpr int Tanten = 1;
inline constexpr int Koten = 2;
inline constexpr int GridTen = 3;
inline constexpr int Tyuten = 4;
inline constexpr int Senjoten = 5;
inline constexpr int Suityokuten = 6;
}  // namespace kyuchaku

inline constexpr int kKotenMax = 4000;     // entries 1..4000 of the crossing list
inline constexpr int kTantenKoho = 200;    // end-point candidates one snap may collect
inline constexpr int kKyuchakuTomari = 20;  // a pass stops when it has collected this many

// The prompt of an area move or copy whose lifted rows wait for their base point: with tool 4 or 5
// it is what tells that a change of tool, mode or storey must put them back.
inline constexpr std::string_view kKitenMati = "基準点を左クリック　取り消しは、右クリック";

// What a step that changed the plan left pending (board/sakujo.h, modoruKiroku).
enum class ModoruMoto {
    Nyuryoku,      // an entry, a move or a copy: the undo
    TanSakujo,     // a pick delete: the right-click restore
    EriaSakujo,    // an area delete: the right-click restore
    GouseiSakujo,  // a floor-stiffness delete: Esc and the undo put it back
    Hikiage,       // rows lifted for an area move or copy: the table before them, for its undo
    Ido,           // an origin or two-point move, or its 前に戻す: the two 前に戻す items
    Modoru,        // an undo that leaves more to take back
};

struct EditorState {
    // Board points, mm.
    double NyuryokuTenX = 0, NyuryokuTenY = 0;
    double SitenX = 0, SitenY = 0;
    double SyutenX = 0, SyutenY = 0;
    double GenzaiTenX = 0, GenzaiTenY = 0;
    int NyuryokuJotai = 0;  // 0 nothing pending, 1 first point taken, 2 feedback drawn since

    // Work rows in the entity-table layout, rows 1..SagyoDataSu.
    CellTable SagyoData{kZumenFields, kZumenRows};
    int SagyoDataSu = 0;

    // Crossing list: entries 1..KotenSu (4001 after an overflowing build).
    std::vector<std::array<double, 2>> KotenList = std::vector<std::array<double, 2>>(kKotenMax + 1);
    int KotenSu = 0;
    // Axis positions of beam input as list texts, kept sorted as text: X axis lines (List7) and
    // Y axis lines (List8).
    std::vector<std::string> List7, List8;

    // Line search: the found row (0 none). Above ZumenDataSu it names work row
    // SenSentakuGyo - ZumenDataSu; after the underlay search it is an underlay row.
    int SenSentakuGyo = 0;
    bool SenSentakuBack = false;  // the last search ran over the underlay
    int HeikoIdoChk = 0;          // parallel tool: 0 copy, 1 move
    int TairyokuKabeSenHoko = 1;  // bearing-wall line direction 1 X, 2 Y

    // Picks.
    int SentakuGyo = 0;      // the row picked for attribute edit
    int KabeSentakuGyo = 0;  // the row the line pick found with a tool other than select
    double HensyuX1 = 0, HensyuY1 = 0, HensyuX2 = 0, HensyuY2 = 0;
    bool ZokuseiHensyuChu = false;  // attribute edit armed
    bool m_hensyu_zokusei = false;  // the Edit menu's 属性編集 enabled
    int SentakuSikakuNo = 0, SentakuSankakuNo = 0;  // floor numbers picked, 0 none
    bool SuutiYukaSentaku = false;                   // the picked floor is a numeric shape
    std::string KoyaTakaSentaku;                     // the picked attic area's inner height
    std::string HensyuHeyaMei;                       // room name of the picked floor
    double HeyameiHihyoji = 0;                       // its room-name hidden flag
    double HensyuYukaZokusei = 0;                    // its floor attribute
    std::string SagyoMoji;                           // label of the picked floor
    double WkX1 = 0, WkY1 = 0, WkX2 = 0, WkY2 = 0;   // box of the picked floor
    int HiutiSu = 0;          // braces inside the region found last
    int SentakuGouseiNo = 0;  // region picked by its box, 0 none
    std::string GouseiMark;   // that region's specification mark
    bool TanSakujoAri = false;   // a pick delete kept rows for the right-click restore
    bool EriaSentakuAri = false;  // an area pick took rows
    bool EriaIdoMachi = false;    // lifted rows wait for the base point of a move or copy
    int FukusyaChu = 0;
    std::string Panel1;           // the prompt of the pending input

    // Rows removed by the last floor-stiffness pick delete, put back by Esc or undo.
    CellTable SakujoData{kZumenFields, kZumenRows};
    int SakujoDataSu = 0;

    // Undo: the watermark, whether undo is enabled (btnModoru and m_hensyu_modoru together), and
    // what the last undoable action needs to be taken back.
    int ModoruGyo = 0;
    bool btnModoru = false;
    enum class Modoru { Nyuryoku, HeikoIdo, EriaIdo, EriaFukusya };
    Modoru ModoruSyurui = Modoru::Nyuryoku;
    // The table before the last area move's lift, area copy or parallel move, restored by its
    // undo: the move's own tidy may have removed or moved other rows.
    struct Utusi {
        CellTable ZumenData;
        int16_t ZumenDataSu = 0, KabeBangoSu = 0, SikakuYukaSu = 0, SankakuYukaSu = 0, YukaGouseiSu = 0;
        // Whether the required strength took the breakdown's areas then: the step switched it
        // off (and any later change of the breakdown ends the undo).
        bool UtiwakeMensekiChk = false;
    };
    std::optional<Utusi> MaeUtusi;
    // The plan as the last step that can be taken back (or put back by a right click or Esc) left
    // it, or as the last undo left it; kept while anything is pending. A plan found otherwise was
    // changed by something else, and nothing pending applies to it any more.
    std::optional<ZumenKiroku> ModoruKijun;
    // The plan as the step that switched the floor-area breakdown off left it (an entry, a pick or
    // area delete): the undo or restore that takes that step back, on that plan, switches the
    // breakdown on again, as it was before the step.
    std::optional<ZumenKiroku> UtiwakeKaijoAto;
    // The plans a view found with their breakdown as it was before the view rebuilt it (its page
    // shown, a print), the newest last, while something is pending: the undo or restore that
    // starts from such a plan gives the breakdown back with it, as it was before its step.
    std::vector<ZumenKiroku> UtiwakeMiseMae;
    // A step of the event running made something pending: the plan the event leaves is kept; and
    // what made it pending last.
    bool ModoruKirokuMachi = false;
    ModoruMoto ModoruKirokuMoto = ModoruMoto::Modoru;
    // The polygon of the floor-stiffness region being entered: TyotenSu is one more than the
    // vertices clicked.
    std::vector<std::array<double, 2>> Tyoten;
    int TyotenSu = 0;
};

// What the editing procedures need of the window: the system beep and the message boxes.
class EditorSignals {
public:
    virtual ~EditorSignals() = default;
    virtual void beep() = 0;
    virtual Messages& messages() = 0;
    // The plan redraw (which recalculates as the input mode allows).
    virtual void redraw() {}
};

}  // namespace kenmora
