// The plan editor without a window: the editing state over the project, board events in plan
// millimetres turned into entity rows by the dispatcher, palette choices, keys and the Edit
// menu's and toolbar's editing commands. The window (or a script) feeds events and shows what
// the host is asked for.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/editor_controls.h"
#include "board/editor_overlay.h"
#include "board/genten_ido.h"
#include "board/hensyu_host.h"
#include "board/sakujo.h"
#include "board/situmei.h"
#include "board/suuti_nyuryoku.h"

namespace kenmora {

struct BoardView;
class SettingsStore;


// What the session asks of its window: the beep, message boxes and the plan redraw; the overlay
// of figures that follow the pointer (drawn above the plan, never into it); a companion window to
// open by name and page.
class EditorHost : public EditorSignals, public HensyuHost {
public:
    virtual void overlay(const std::vector<OverlayFigure>& figures) { (void)figures; }
    virtual void openWindow(std::string_view name, int page) {
        (void)name;
        (void)page;
    }
    // Closes the window of that name when it is open on that page ("SetugoKekka", 100: the
    // floor-multiplier list of the joint window); page 0: on whatever page (the board's right
    // click ends the board tool window).
    virtual void closeWindow(std::string_view name, int page) {
        (void)name;
        (void)page;
    }
    // The per-user settings (section "Settei"); null when there are none.
    virtual SettingsStore* settingsStore() { return nullptr; }
    // A wall button changed the survey's opening options that the wall attribute panel shows.
    virtual void surveyInputsChanged() {}
};

// The main window's sizes the wall-button layout is chosen by, twips: the window's height, the
// board's top and height, and the joint-results panel Frame10(0)'s height.
struct MadoSunpo {
    double FormHeight = 10600;
    double BordTop = 0, BordHeight = 0;
    double Frame10Height = 1460;
};

class EditorSession {
public:
    EditorSession(Project& p, SetteiData& settei, EditorHost& host);

    // The state a new or opened project starts with.
    void reset();

    // Palettes: input mode, tool, snap kind, grid divisions; storey buttons.
    void Option3Click(int mode);
    void Option2Click(int tool);
    void Option1Click(int snap);
    void GridBunkatuSettei(int bunkatu);
    void KaiSettei(int kai);
    // The window's storey buttons switched the storey: the column square that follows the
    // pointer belongs to the storey left and waits for the pointer on the new one.
    void kaiKirikae();

    // Board events, plan millimetres; button 1 left, 2 right.
    void mouseDown(int button, bool shift, double x, double y);
    void mouseMove(int button, bool shift, double x, double y);
    void mouseUp(int button, bool shift, double x, double y);
    // Key codes: Esc 27, Shift 16, F1..F7 112..118, arrows 37..40, PageUp 33, PageDown 34.
    void keyDown(int code, bool shift);
    void keyUp(int code, bool shift);
    // Each running timer of the control table once (Timer1: the attribute-edit watch).
    void tick();
    // A companion window closed: "OffsetBord" (the board tool window), "zokuseihensyu" (the
    // attribute editor).
    void windowClosed(std::string_view name);
    // A press on a control of the main window by name (Option1(i), Option2(i), Option3(i),
    // btnModoru, m_hensyu_modoru …): Disabled when it is shown disabled or hidden, NoControl when
    // the session has no such control.
    ControlTable::Result press(std::string_view name);
    // The apply step's palette restore: snap, mode (with its surround) and the tool it had, or
    // the ones given. The undo and the moves' 前に戻す stay offered as they were.
    void paletteRestore();
    void paletteFukki(int snap, int mode, int tool);

    // Rows an area move or copy lifted and has not placed yet go back into the table (a save,
    // auto-save, export or print writes the whole plan). True when rows were put back.
    bool hikiageModosu();
    // The window's resize step: the sizes, and in wall input the wall-button layout they choose.
    void Resize(const MadoSunpo& sunpo);
    MadoSunpo madoSunpo;
    // The wide and the narrow wall-button layouts of the tool palette.
    void KabeButtonZenHyoji();
    void KabeButtonKirikaeHyoji();

    // Edit menu and toolbar commands by name; false for a name the session does not know.
    bool menu(std::string_view name);
    bool toolbar(std::string_view key);
    // A command of the window (a File menu tidy, the attribute editor, a survey page) may have
    // changed the plan: an undo or a restore that no longer applies is no longer offered.
    void planKakunin();

    EditorState st;
    // The snap kind of the snap palette: the project's display state holds it, so the palette,
    // the Display menu's grid item and the status panel read one value.
    int16_t& KyuchakuMode;
    // Whether free axis names were shown when the select tool of axis input opened the attribute
    // editor ("True" or "False"): the editor asks on closing whether to keep them.
    std::string SagyoMoji2;
    bool WakuHyojiChu = false;  // the drag frame goes upward (crossing style)
    bool MouseOsita = false;
    bool TyokkoLock = false;
    // What the numeric-entry dialog prepared for tool 35.
    SuutiNyuryoku suuti;

    // What the board tool window leaves: the distance of the parallel copy (Text1(0)), the brace
    // direction and kind, the damper placement and the brace corner offsets.
    std::string HeikoKyori;
    int HiutiHoko = 0, HiutiSyurui = 0, SeisinHaiti = 0;
    std::array<double, 2> HeikoOffset{};
    bool OffsetBordHyojiChu = false;
    // The attribute-edit watch: the picked element's values as last drawn (ends 0..3, then the
    // mode's values) and the editor's flags after an apply to a wall or a column.
    std::array<double, 7> SentakuKioku{};
    std::string SentakuKiokuMoji;
    bool KabeZokuseiHenko = false, HasiraZokuseiHenko = false;
    // Edit > 属性編集 (m_hensyu_zokusei): opens the attribute editor on the pick, seeds the watch
    // and starts Timer1; ZokuseiHyojiChu while the editor is open.
    void zokuseiHensyuKaisi();
    bool ZokuseiHyojiChu = false;
    // The numeric entry's 入　　力: the editor closed, the shape waits at the pointer.
    void suutiNyuryokuKakutei();
    // The floor-diaphragm specification picked in the multiplier list (0 none) for new regions.
    int SuiheiKomenSentakuNo = 0;
    // The triangle entry's vertices 0..3 and its click counters.
    std::array<double, 4> SankakuX{}, SankakuY{};
    int NitenIdoClick = 0, TyotenClick = 0;
    // The pointer the numeric-entry shape was last drawn at.
    double SuutiTenX = 0, SuutiTenY = 0;
    // The view the arrow and page keys pan and zoom (none: the keys do nothing).
    BoardView* view = nullptr;
    // The editor's control states, kept by the session and mirrored by the window.
    ControlStates controls;
    // The figures that follow the pointer now.
    std::vector<OverlayFigure> overlayFigures() const;
    // The Edit and File menus' commands around the drawing (editor_hensyu.cpp): axis lines, bulk
    // deletes, the origin and two-point moves, the typed displacement, room names, the tidy.
    bool hensyuMenu(std::string_view name);
    bool hensyuClick(bool left, double x, double y);  // axis mode and the two-point move
    bool gentenPick(int button, double x, double y);  // the origin move's board pick
    bool hensyuModoru();                              // the axis undo of btnModoru
    void hensyuToolKirikae();                         // a tool or mode chosen
    void Command3Click(int index, double dx = 0, double dy = 0);
    // The origin move dialog's Ｏ　Ｋ with the offsets typed or picked.
    void GentenIdoOk(double x, double y);
    // Whether a move of the origin or two-point move's scope (the plan or the underlay, of every
    // storey or the displayed one) by (dx, dy) keeps every point within the plan's bound; when
    // not, the refusal is shown and nothing moves.
    bool idoKakunin(double dx, double dy);
    IdoJotai ido;
    SitumeiJotai situmei;

    EditorEnv env() { return EditorEnv{p_, settei_, st, host_, KyuchakuMode}; }
    Project& project() { return p_; }

private:
    // Around every event that may change the plan: at its start a plan changed meanwhile by
    // something else ends what is pending; at its end the plan is kept as the event leaves it.
    class Ugoki;
    int ugokiFukasa_ = 0;
    void modoruHyoji();  // the undo key and menu command as the state has them
    void modoru();       // the undo key and the Edit menu's 「１つ戻る」
    // The undo gives something back now (in the mode and with the tool chosen).
    bool modoruAri() const;
    void hidariClick(double x, double y);
    void migiClick(double x, double y);
    // Snaps the click point; false (the refusal shown) when the point lies beyond the plan's
    // bound: the click then enters nothing.
    bool snap();
    void nyuryokuAri();  // an entry kept a row: undo on, the project changed
    void senNyuryoku();  // tool 0
    void kabeNyuryoku(); // wall buttons
    void tareKabeNyuryoku();
    void hariNyuryoku();
    void sentaku();
    void kabeGyo(int r);
    // The two-click entries: the first click takes the start point and shows prompt (true); the
    // second takes the end point (false).
    bool sitenTori(const std::string& prompt);
    // Tools of editor_tools.cpp.
    void sikakuYuka();
    void sankakuYuka();
    bool heyameiKyohi();
    void yukaJuhukuKakunin(int kind1, int kind2, int no, bool tyekku);
    void tyotenNyuryoku();
    void tyotenTojiru();
    void tyotenEsc();
    void tantyuNyuryoku();
    void tenKigoNyuryoku();
    bool ankaAri(double x, double y) const;
    void seisinSiguti();
    void seisinKabe();
    void hiutiHari();
    void heikoIdo();
    void eriaIdo();
    void eriaIdoMigi();
    void controlsSync();
    void kabeToolPanel(int tool);
    bool niniJikumeiKaisi();
    // The input-mode palette's surround (editor_syuhen.cpp): before the mode's tool is chosen,
    // and after it.
    void modeSyuhen(int mode);
    void modeSyuhenAto(int mode);
    void kabePanelHaiti();
    void koyaTuti();
    bool hikiageAri() const;
    // Readouts under the board: ΔX and ΔY back to "0", or from two corners.
    void yomitoriReset();
    void yomitoriSa(double x1, double y1, double x2, double y2);
    void toolTexts(int tool);
    bool pointerFigure(double x, double y);
    void migiSonota(int tool);
    void sonotaKey(int code, bool shift);

    Project& p_;
    SetteiData& settei_;
    EditorHost& host_;
};

class EditorSession::Ugoki {
public:
    explicit Ugoki(EditorSession& s) : s_(s) {
        if (s_.ugokiFukasa_++ != 0) return;
        utiwake_ = s_.p_.UtiwakeMensekiChk;
        try {
            haki_ = modoruKijunKakunin(s_.p_, s_.st);
        } catch (...) {
            modoruHaki(s_.p_, s_.st);
            s_.st.ModoruKijun.reset();
            haki_ = true;
        }
    }
    ~Ugoki() {
        if (--s_.ugokiFukasa_ != 0) return;
        // The moves' 前に戻す move the data back by their vector whatever changed since: only a
        // tool, a mode or another project ends them.
        const bool schritt = s_.st.ModoruKirokuMachi && s_.st.ModoruKirokuMoto != ModoruMoto::Modoru;
        EditorState& st = s_.st;
        try {
            haki_ = modoruKijunKiroku(s_.p_, st) || haki_;
            utiwakeKiroku(schritt);
            // Offered exactly while it gives something back.
            if (st.btnModoru && !s_.modoruAri()) modoruSettei(st, false);
        } catch (...) {
            // The plan could not be kept: nothing pending stays offered without it.
            modoruHaki(s_.p_, st);
            st.ModoruKijun.reset();
            haki_ = true;
        }
        if (!modoruMachi(st)) st.UtiwakeMiseMae.clear();
        s_.modoruHyoji();
    }
    Ugoki(const Ugoki&) = delete;
    Ugoki& operator=(const Ugoki&) = delete;

private:
    // A step that switched the floor-area breakdown off keeps the plan it left, for the undo that
    // takes it back to switch it on again. Another step than an entry (a delete, a move of all)
    // ends the entries' undo, and with it that plan.
    void utiwakeKiroku(bool schritt) {
        EditorState& st = s_.st;
        if (!schritt) return;
        if (utiwake_ && !s_.p_.UtiwakeMensekiChk && st.ModoruKijun) st.UtiwakeKaijoAto = st.ModoruKijun;
        else if (st.ModoruKirokuMoto != ModoruMoto::Nyuryoku && st.ModoruKirokuMoto != ModoruMoto::Hikiage)
            st.UtiwakeKaijoAto.reset();
    }

    EditorSession& s_;
    bool haki_ = false;
    bool utiwake_ = false;
};

}  // namespace kenmora
