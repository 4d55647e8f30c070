// Deleting, lifting and putting back rows of the displayed storey: the pick delete and its
// right-click restore, the beam delete, the column area delete, the area pick of the move, copy,
// delete and multiple selection, the floor-stiffness delete with its restore, the parallel line,
// and the one-step undo. Every restore and copy checks the table's capacity before it changes it.
#pragma once

#include <array>
#include <vector>

#include "board/sentaku.h"

namespace kenmora {

// The hardware results of the joint window no longer hold after an edit of walls or columns: the
// hardware plan and its ticks are cleared with them.
void KanamonoKekkaKesi(Project& p);

// "ＤＡＴＡが、許容値に達しています。" (title "作図不能") when n more rows do not fit; false then.
bool gyoAki(EditorEnv& e, int n);

// ---- pick delete (tool 1) ----
void TansenSakujo(EditorEnv& e);
void HariSakujo(EditorEnv& e);
// The right click of the pick delete: puts the kept rows back (false: nothing kept, the caller
// chooses the select tool).
bool TansenSakujoModosu(EditorEnv& e);

// ---- area delete (tool 2) and the area pick ----
// Column input: which column kinds inside the rectangle Siten..Syuten to delete, then their
// removal into the work rows.
void HasiraSakujoKakunin(EditorEnv& e, std::array<bool, 3>& kakutei);
void EriaSakujo(EditorEnv& e, const std::array<bool, 3>& kakutei);
// The rows inside the rectangle Siten..Syuten (and, crossing style, those crossing its sides):
// marked for the multiple selection (tool 70), lifted into the work rows otherwise.
void FukusuSentaku(EditorEnv& e, bool WakuHyojiChu);
void KosaSentaku(EditorEnv& e, double xmin, double ymin, double xmax, double ymax, int& n);
// The right click of the area delete: false when nothing was kept.
bool EriaSakujoModosu(EditorEnv& e);
// Puts lifted rows back unchanged (an interrupted move or copy).
void SagyoDataModosu(EditorEnv& e);

// ---- floor-stiffness delete (tool 1 in mode 11) ----
void YukaGouseiSakujo(EditorEnv& e);
// Esc and the Edit menu's undo: the kept region, brace or line comes back; SakujoData is emptied.
void SakujoDataModosu(EditorEnv& e);

// ---- parallel copy and move (tool 18) ----
// The segment (x1, y1)-(x2, y2) moved by d perpendicular to itself toward the click.
std::array<double, 4> HeikoFukusya(double x1, double y1, double x2, double y2, double cx, double cy, double d);

// ---- undo ----
// Takes an area move's or copy's snapshot of the table, before its lift or copy.
void eriaUtusiTori(const Project& p, EditorState& st);
// Takes the snapshot of the table a parallel move is about to change: the whole table, since the
// tidy after the move may move or remove other rows.
void heikoIdoKiroku(const Project& p, EditorState& st);
// What the undo by tool takes back now: the table as it was before the last parallel move, area
// move or area copy, or the rows of the newest element above the watermark (a floor-stiffness
// region: its number with them). Nothing: the undo gives nothing back and is not offered.
struct ModoruNaiyo {
    bool utusi = false;
    std::vector<int> gyo;
    bool ryoiki = false;
    bool nai() const { return !utusi && gyo.empty(); }
};
ModoruNaiyo HitotuModoruNaiyo(const Project& p, const EditorState& st);
// The undo by tool.
void HitotuModoru(EditorEnv& e);
// The Edit menu's 「１つ戻る」: the floor-stiffness polygon and delete, otherwise HitotuModoru.
void ModoruMenu(EditorEnv& e);
// Enables or disables undo (btnModoru and m_hensyu_modoru).
inline void modoruSettei(EditorState& st, bool on) { st.btnModoru = on; }

// ---- what is pending, and the plan it applies to ----
// Each undo and restore holds the rows of one step as the step left them, by their numbers: it
// applies only to the plan that step (or an undo after it) left. Only the last step is taken back
// (the entries of one tool one by one).
// A step changed the plan and left something pending: what earlier steps left ends, and the plan
// the event leaves is kept for it.
void modoruKiroku(EditorState& st, ModoruMoto moto);
// Everything pending ends: the plan was changed by something it does not take back. The
// watermarks move up to the plan as it is, so that a later undo takes only what is entered after.
void modoruHaki(Project& p, EditorState& st);
// The start and the end of an event of the session, and a look from the window after a command
// of its own: a plan other than the one the session last left ends everything pending.
// True when that ended something.
bool modoruKijunKakunin(Project& p, EditorState& st);
bool modoruKijunKiroku(Project& p, EditorState& st);
// An undo or restore about to take back a step: the breakdown as it was before the views that
// rebuilt it on the plan as it now is comes back first.
void utiwakeMiseModosu(Project& p, EditorState& st);
// Something is pending: the undo, a right-click restore, the floor-stiffness restore.
bool modoruMachi(const EditorState& st);

}  // namespace kenmora
