// The attribute editor zokuseihensyu without a window: its controls as a control table named as
// the window names them, its load by input mode and tool, the follow timer that refills it when the
// pick changes, the choices, the apply that writes the element back, 計算, the independent-column
// check, the bulk edit of selected walls, the room-name list buttons and the closing step.
// It works on the plan editor's pick state and working values where the editor session keeps
// them (SentakuGyo, HensyuX1 …, the numeric-entry block, NyuryokuJotai); the values that outlive
// the window (KijunTenNo, the remembered place …) are the caller's ZokuseiKioku.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "board/editor_overlay.h"
#include "survey/yoso_list.h"

namespace kenmora {

class EditorSession;
class Messages;
struct Project;

// What the editor keeps between openings.
struct ZokuseiKioku {
    int KijunTenNo = 0;                  // reference point 0..8
    int32_t ZokuseiTop = 0, ZokuseiLeft = 0;  // remembered place in twips; 0 none (wider than 16 bits:
                                              // a place beyond 32767 twips is kept as it is)
    int YukaJosuNo = 13;                 // tatami preset 13..26
    double KaitenKakudo = 0;             // rotation angle of numeric entry, degrees
    std::array<double, 3> ZokuseiZogenRyo{};  // the M / R memories of the increments
};

// What the editor asks of its window.
class ZokuseiHost {
public:
    virtual ~ZokuseiHost() = default;
    // The closing step has run: the window goes away.
    virtual void closeWindow() {}
    // The reference mark changed (the board repaints its overlay).
    virtual void markChanged() {}
    // The count calculator zokuseihensyu1: open (true) or close it.
    virtual void calculator(bool open) { (void)open; }
    // The room-name box's input method: 1 on, 2 off.
    virtual void imeMode(int mode) { (void)mode; }
    // The window's place in twips (top, left) as the closing step remembers it; false: the one
    // the load gave.
    virtual bool windowPlace(int& top, int& left) {
        (void)top, (void)left;
        return false;
    }
};

// Geometry of the window's controls in twips: the places the layouts set and ours inside frames.
namespace zokusei {
inline constexpr double kKijunMasu = 300;  // one square of the 3×3 reference grid
// The left of the floor-shape frame 種類 of numeric floor entry: 390 twips left of 3690, beside a
// 床属性 frame no wider than its captions need, so that two columns of shape options read whole.
inline constexpr double kKatatiLeft = 3300;
// Where reference option i stands in the grid (column, row): top row 8 1 5, middle 3 0 4,
// bottom 7 2 6.
std::array<int, 2> kijunMasu(int i);
}  // namespace zokusei

class ZokuseiSession {
public:
    // mainTop, mainLeft: the main window's place in twips (the default place is 1100 beyond it).
    ZokuseiSession(EditorSession& es, ZokuseiKioku& kioku, Messages& msg, ProgramFolders folders,
                   ZokuseiHost* host = nullptr, int mainTop = 0, int mainLeft = 0);
    ZokuseiSession(const ZokuseiSession&) = delete;
    ZokuseiSession& operator=(const ZokuseiSession&) = delete;

    ControlTable t{"zokuseihensyu"};

    // The window's load (also builds the layout of the mode).
    void load();
    // Timer1: follows the pick (no tick in numeric entry).
    void tick();
    // 設　　定 / 入　　力, 終　　了, 計算.
    void apply();
    void close();
    void keisan();
    // The closing step, once, whatever closes the window (the close box calls it).
    void closing();
    bool isOpen() const { return open_; }
    // The window's place when it closes (twips), remembered 16-bit.
    void setPlace(int top, int left);
    std::array<int, 2> place() const { return {top_, left_}; }

    // Independent-column direction check after a column was written.
    void TantyuHokoChk();
    // The reference mark on the board (a blue circle of 50 mm), none when nothing is marked.
    std::vector<OverlayFigure> overlayFigures() const;

    // Form variables, readable for tests.
    std::array<double, 4> SinZahyo{};        // X1, X2, Y1, Y2
    std::optional<std::array<double, 4>> ZenkaiZahyo;  // X1, X2, Y1, Y2; empty: none
    int ZenkaiSentakuGyo = -1;
    int ZenkaiSentakuNo = -1;  // the floor, attic or triangle number last shown
    int ZenkaiGyo = -1;        // the row last shown
    int SiteiKabeSiyo = 0;
    double SiteiYukaBairitu = 0, SiteiHiutiBairitu = 0;
    int TantyuSunpoSitei = 0, TantyuZaiSitei = 0;
    int TantyuTareXSitei = 0, TantyuTareYSitei = 0, TantyuQwXSitei = 0, TantyuQwYSitei = 0;
    int TantyuHabaXSitei = 0, TantyuHabaYSitei = 0;
    double JituNagasa = 0, SabunX = 0, SabunY = 0;
    bool SyuryoChk = true;
    bool SujikaiMeiAri = false;
    bool SeisinWakuHyoji = false;
    bool HojosenSentakuChk = false;
    int KaisiKijunTenNo = 0;
    int KijunKigoGyo = 0;
    std::array<double, 4> KijunKigoZahyo{};
    std::optional<std::array<double, 2>> KijunKigo;  // the mark's centre, mm
    bool Zokusei1HyojiChu = false;
    std::vector<std::string> SitumeiList;

    Project& project();

private:
    void build();
    void bind();
    // Layout and filling.
    void kabeLayout();
    void ikkatuLayout();
    void kabeFill();
    void suutiKabeFill();
    void tantyuFill();
    void hariFill();
    void koyaFill();
    void gouseiFill();
    void yukaFill();
    void situmeiCombo();
    // Reference point and geometry.
    void ZokuseiKijunHyoji();
    void ZokuseiKeijoKeisan();
    void Option1Click(int i);
    void Option9Click(int i);
    void kijunIro();
    // Choices.
    void Option2Click(int i);
    void KabeSiyoHyoji();
    void SujikaiMeiChk();
    void Option12Click(int i);
    void Option11Click(int i);
    void tantyuClick(const std::string& base, int i);
    void Option7Click(int i);
    void Option6Click(int i);
    void Check3Click();
    void Command3Click(int i);
    void Command4Click();
    void Check5Click(int i);
    void IkkatuHensyuWaku();
    void Command2Click(int i);
    // Apply branches.
    void kabeHensyu();
    void ikkatuHensyu();
    bool suutiKabe();
    bool koya();
    void tantyu();
    void hari();
    void torisin();
    void gousei();
    bool yuka();
    // 設定 of one line's ends from the typed lengths; false when refused (said).
    bool lineEnds(int r);
    std::array<double, 4> rowEnds(int r);
    void writeEnds(int r);
    // The follow timer's branches.
    void kabeTick();
    void tantyuTick();
    void hariTick();
    void koyaTick();
    void gouseiTick();
    void torisinTick();
    void yukaTick();
    void senKeijo(bool diagonalLeaves);
    void dampaHyoji(int r);
    bool kabeZokuseiHyoji(int r);

    void tantyuHyoji();
    void gouseiHyoji(int r, int k);
    std::array<double, 4> ends() const;  // the working end points X1, X2, Y1, Y2
    void setEnds(const std::array<double, 4>& e);
    std::string& slot(int i);            // SutiNyuryokuData(i)
    bool newChoice(const std::array<double, 4>& e);
    void edge(int r, int k);

    // Small helpers over the table.
    void text(const std::string& name, const std::string& v);
    double val(const std::string& name) const;
    void en(const std::string& name, bool on);
    void vis(const std::string& name, bool on);
    void at(const std::string& name, double left, double top);
    void pick(const std::string& name);      // an option chosen by program (its click runs)
    void unpick(const std::string& name);    // an option cleared
    bool chosen(const std::string& name) const;
    void boxColour(const std::string& name, bool window);
    void marks(const std::string& container);
    int gyo() const;

    EditorSession& es_;
    ZokuseiKioku& kioku_;
    Messages& msg_;
    ProgramFolders folders_;
    ZokuseiHost* host_;
    int mainTop_, mainLeft_;
    int top_ = 0, left_ = 0;
    bool open_ = false;
    bool closed_ = false;
    bool loading_ = false;
};

}  // namespace kenmora
