// The attribute editor's follow timer, the reference point and the choices of its controls.
#include <cmath>

#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "editors/yuka_bairitu.h"
#include "editors/zokusei_detail.h"
#include "editors/zokusei_session.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using namespace vb;
using namespace zokusei::detail;

namespace {

// Lengths go into the boxes as text with one decimal. ZokuseiKijunHyoji compares box texts with
// freshly formatted midpoints, so both sides have to pass through this same format or equal places
// would look different.
std::string f1(double v) { return Format(v, "0.0"); }
std::string f3(double v) { return Format(v, "0.000"); }

// Said in three places: when a wall is picked, when its specification changes, and when an opening
// is chosen.
const char* const kSujikaiKaiko = "「筋かい」と書かれている壁は、有開口壁に設定できません。";


}  // namespace

// ---- the pick ----

// Whether the pick is new since the window showed it: the working end points, the picked row and
// the picked floor, attic or triangle number. The row and the numbers count too: two elements
// with the same ends are two picks, and the window must not keep the first one's values while the
// apply writes into the second.
bool ZokuseiSession::newChoice(const std::array<double, 4>& e) {
    const EditorState& st = es_.st;
    // Packs both numbers into one value: floor 3 without a triangle gives 30000, triangle 2 alone
    // gives 2. The two stay apart as long as the triangle number is below 10000.
    const int number = st.SentakuSikakuNo * 10000 + st.SentakuSankakuNo;
    const bool fresh = !ZenkaiZahyo || *ZenkaiZahyo != e || ZenkaiGyo != st.SentakuGyo || ZenkaiSentakuNo != number;
    // The pick is remembered even when it is not new, so the answer is true once per pick. A
    // caller has to do its whole refill on that one answer; a second call in the same tick returns
    // false.
    ZenkaiZahyo = e;
    ZenkaiGyo = st.SentakuGyo;
    ZenkaiSentakuNo = number;
    return fresh;
}

// Each tick first sets the frames by the armed state, then runs the branch of the input mode, then
// moves the reference mark. The branches refill their boxes only for a new pick, so what the user
// is typing survives the ticks in between.
void ZokuseiSession::tick() {
    // The bulk edit and numeric entry start no timer.
    if (!open_ || !t["Timer1"].enabled) return;
    Project& p = project();
    EditorState& st = es_.st;
    const int mode = p.display.NyuryokuMode, tool = p.display.ToolNo;
    const bool armed = st.ZokuseiHensyuChu, triangle = st.SentakuSankakuNo != 0;
    // Step 1: the armed state.
    if (armed && !triangle) {
        for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4"}) en(f, true);
        boxColour("Combo1(0)", true);
    } else if (armed) {
        // A triangle has no width, height or reference point to edit here: the reference options
        // are cleared and shown in the plain colour, and the length boxes, their labels and the
        // increment buttons go off.
        for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4"}) en(f, false);
        for (int i = 0; i <= 8; ++i) {
            const std::string o = controlName("Option1", i);
            unpick(o);
            vis(o, true);
            t[o].back = LabelColor::of(LabelColor::Role::ButtonFace);
        }
        text("Text1(14)", "");
        for (int i : {0, 1, 2, 3, 4, 9, 10, 12, 13, 14}) boxColour(controlName("Text1", i), false);
        for (int i : {0, 1, 2, 3, 12}) en(controlName("Label1", i), false);
        for (int i = 0; i <= 6; ++i) en(controlName("Command3", i), false);
    } else {
        for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4"}) en(f, false);
    }
    // Comes before the mode branches because the last of them turns the button off again for a
    // mode that has nothing to edit.
    if (armed) en("Command1(0)", true);

    // Step 2: by input mode.
    const int r = gyo();
    // Without a picked row the kind is 0. Wall mode without a row matches none of the branches
    // below and ends in the last one, which turns the frames and the apply button off.
    const int k = r ? p.ZumenData.toInt(col::ZumenSyubetu, r) : 0;
    bool draw = true;
    if (mode == 1 && r) {
        kabeTick();
    } else if (mode == 6) {
        koyaTick();
    } else if (mode == 3) {
        tantyuTick();
        // The column branch leaves the mark as it is; step 3 would otherwise set it from the two
        // place boxes.
        draw = false;
    } else if (mode == 4) {
        hariTick();
    } else if (mode == 2 && tool == 6) {
        torisinTick();
        draw = false;
    } else if (mode == 11) {
        gouseiTick();
    } else if (mode == 0 && k == kind::Hojosen) {
        // kijunIro reads this flag to keep the centre option grey for an auxiliary line in floor
        // mode; yukaTick clears it again.
        HojosenSentakuChk = true;
        const auto e = ends();
        if (newChoice(e)) {
            ZokuseiKijunHyoji();
            // All nine options are hidden first, because senKeijo only shows the ones that fit the
            // line's direction and hides none.
            for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), false);
            en("Option1(0)", false);
            t["Option1(0)"].back = kGrey;
            vis("Frame5", false);
            vis("Frame16", false);
            for (int i : {2, 3, 9, 10}) boxColour(controlName("Text1", i), true);
            senKeijo(false);
        }
    } else if (mode == 0) {
        yukaTick();
        if (triangle) draw = false;
    } else {
        for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4", "Command1(0)"}) en(f, false);
    }
    if (tool == 35) draw = false;
    // Step 3: the reference mark.
    if (draw) {
        // In numeric entry of a floor or attic there is no mark, so the fresh value is empty and
        // an older mark disappears.
        const bool numeric = st.SuutiYukaSentaku && (mode == 0 || mode == 6);
        const std::optional<std::array<double, 2>> fresh =
            numeric ? std::nullopt : std::optional<std::array<double, 2>>(std::array<double, 2>{val("Text1(2)"), val("Text1(3)")});
        // The mark is read back from the boxes on each tick, so it also follows a place typed by
        // hand. The comparison keeps the board from repainting when nothing moved.
        if (fresh != KijunKigo) {
            KijunKigo = fresh;
            if (host_) host_->markChanged();
        }
    }
}

// Which groups are visible is settled on each tick, before the test for a new pick, so a change of
// diagnosis method or displayed floor shows without picking again. The values are filled only once
// per pick.
void ZokuseiSession::kabeTick() {
    Project& p = project();
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    const int r = gyo();
    const int k = p.ZumenData.toInt(col::ZumenSyubetu, r);
    if (k == kind::TairyokuKabe) {
        for (const char* f : {"Frame2", "Frame17(0)", "List6"}) vis(f, true);
        // This only switches the group on. The branch for other kinds of line below is what hides
        // it again.
        if (p.display.HyojiKai == 1) vis("Frame17(5)", true);
        if (SeisinWakuHyoji) vis("Frame17(6)", true);
        if (seimitu) {
            vis("Frame17(1)", true);
            vis("Frame17(2)", p.KohoNO != koho::Dento);
            if (p.SetugoKeisanUMU >= 1) vis("Frame17(7)", true);
            for (int i = 8; i <= 10; ++i) vis(controlName("Frame17", i), true);
        }
        vis("Picture2(14)", false);
    } else {
        // An auxiliary line, or a line the window cannot edit (a floor outline line): no wall
        // groups showing no choice.
        for (const char* f : {"Frame2", "Frame17(0)", "Frame17(5)", "Frame17(6)", "Frame17(2)", "Frame17(7)", "List6"}) vis(f, false);
        if (seimitu)
            for (const char* f : {"Frame17(1)", "Frame17(8)", "Frame17(9)", "Frame17(10)"}) vis(f, false);
    }
    for (const char* f : {"Frame1", "Frame3", "Frame4", "Command1(0)"}) en(f, true);
    if (!newChoice(ends())) return;
    // Order matters: the boxes are filled for the remembered reference point, all options are
    // hidden, senKeijo shows the valid ones and may change the reference, and the wall's
    // attributes come last.
    ZokuseiKijunHyoji();
    for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), false);
    senKeijo(false);
    if (k == kind::TairyokuKabe) kabeZokuseiHyoji(r);
}

// Steps 2 to 4 of a new line pick: the fields by direction, the real length and the reference.
void ZokuseiSession::senKeijo(bool) {
    const auto e = ends();
    const double X1 = e[0], X2 = e[1], Y1 = e[2], Y2 = e[3];
    // Exactly one of the three is true. A line whose two ends coincide counts as vertical, since X
    // is compared first, so width and real length are locked for it and only the height stays
    // open.
    const bool senk = X1 == X2, level = !senk && Y1 == Y2, diag = !senk && !level;
    const auto pair = kijunPair(e);
    for (int i : pair) vis(controlName("Option1", i), true);
    auto field = [&](const char* text, const char* label, bool on) {
        en(text, on);
        boxColour(text, on);
        if (label) en(label, on);
    };
    // Only lengths that the direction allows can be typed: a vertical line has no width, a level
    // line no height, and the real length is open only for a slanting line, where it differs from
    // both.
    field("Text1(0)", "Label1(0)", !senk);
    field("Text1(1)", "Label1(1)", !level);
    field("Text1(4)", "Label1(12)", diag);
    const bool inc[3] = {!senk, !level, diag};
    // Box, store button and recall button of one increment share the index. For z = 1 they are
    // Text1(13), Command3(2) and Command3(5), all following the height.
    for (int z = 0; z < 3; ++z) {
        const std::string b = controlName("Text1", 12 + z);
        field(b.c_str(), nullptr, inc[z]);
        text(b, "0.0");
        en(controlName("Command3", 1 + z), inc[z]);
        en(controlName("Command3", 4 + z), inc[z]);
    }
    en("Label1(2)", true);
    en("Label1(3)", true);
    // These three are the base from which Command3Click splits a new real length, so they must
    // belong to the line just picked.
    JituNagasa = jituNagasa(e);
    SabunX = X2 - X1;
    SabunY = Y2 - Y1;
    text("Text1(4)", f1(JituNagasa));
    vis("Frame3", true);
    vis("Frame4", true);
    // Command3Click divides by JituNagasa and scales both differences, so the button is offered
    // only when none of them is zero. A vertical line with SabunX = 0 never gets it.
    en("Command3(0)", JituNagasa != 0 && SabunX != 0 && SabunY != 0);
    // The reference number outlives the window and may come from a line of another direction. The
    // clamp only makes the control name valid; the next test replaces the centre, a number above
    // 8, or an option that is hidden or disabled by the second one of this line's pair.
    const Control& o = t[controlName("Option1", std::clamp(kioku_.KijunTenNo, 0, 8))];
    if (kioku_.KijunTenNo == 0 || kioku_.KijunTenNo > 8 || !o.enabled || !o.visible) kioku_.KijunTenNo = pair[1];
    // The pick runs Option1Click, which works out the place boxes again for the reference now in
    // force. The earlier fill may have used the old one.
    pick(controlName("Option1", kioku_.KijunTenNo));
}

// The attributes of a bearing wall picked in wall mode.
bool ZokuseiSession::kabeZokuseiHyoji(int r) {
    Project& p = project();
    const CellTable& z = p.ZumenData;
    const int no = z.toInt(col::ZumenNo, r);
    // The stored number is 1 to 40, the options 0 to 39. The click also sets SiteiKabeSiyo, on
    // which the name check and the list below depend, so this comes first.
    if (no >= 1 && no <= 40) pick(controlName("Option2", no - 1));
    if (chosen("Option12(1)")) {
        // The opening on show from the wall before.
        SujikaiMeiChk();
        if (SujikaiMeiAri) {
            for (const char* o : {"Option12(4)", "Option12(5)"}) {
                unpick(o);
                en(o, false);
            }
            msg_.info(kSujikaiKaiko, "情報");
            pick("Option12(0)");
            unpick("Option12(1)");
        }
    }
    KabeSiyoHyoji();
    // Option11 holds three groups in a row: KabeSetugoSiyo 1 to 4 at options 0 to 3, KabeRekka 1
    // to 3 at 4 to 6, KabeKisoSiyo 1 to 3 at 7 to 9. A stored KabeRekka of 2 picks Option11(5). A
    // value outside its range leaves that group as the previous wall left it.
    const int setugo = z.toInt(col::KabeSetugoSiyo, r);
    if (setugo >= 1 && setugo <= 4) pick(controlName("Option11", setugo - 1));
    const int rekka = z.toInt(col::KabeRekka, r);
    if (rekka >= 1 && rekka <= 3) pick(controlName("Option11", rekka + 3));
    en("Option11(2)", p.KaisuNO != 0);
    // A wall with 0 here has no value of its own and shows the one of the whole plan.
    const int kiso = z.toInt(col::KabeKisoSiyo, r) != 0 ? z.toInt(col::KabeKisoSiyo, r) : p.KisoSiyoNO;
    if (kiso >= 1 && kiso <= 3) pick(controlName("Option11", 6 + kiso));
    const int kaiko = z.toInt(col::KabeKaiko, r), syurui = z.toInt(col::KabeKaikoSyurui, r);
    // The opening goes before its type: the click of options 1 to 3 enables Option12(4) and (5)
    // and presets type 1. A stored type of 2 then picks Option12(5) and replaces the preset.
    if (kaiko >= 0 && kaiko <= 3) pick(controlName("Option12", kaiko));
    if (kaiko >= 1 && kaiko <= 3 && (syurui == 1 || syurui == 2)) {
        pick(controlName("Option12", syurui + 3));
    } else {
        // An opening without its type (rows not written here) shows no type: the apply then
        // keeps the stored type and never takes a hidden opening option for one.
        unpick("Option12(4)");
        unpick("Option12(5)");
        if (kaiko >= 1 && kaiko <= 3) {
            // The click of the opening has just put 1 here; this puts the row's own value back.
            es_.suuti.NyuryokuKaikoSyurui = syurui;
        }
    }
    // Set after the options, because Option11Click clears a check box whenever the chosen option
    // does not allow it.
    t["Check4(2)"].value = z.toInt(col::KabeRekkaKaisyu, r) != 0;
    t["Check4(0)"].value = z.toInt(col::KabeSetugoKaisyu, r) != 0;
    t["Check4(1)"].value = z.toInt(col::KabeKisoKaisyu, r) != 0;
    text("Text1(15)", f3(z.num(col::KabeTaka, r)));
    // The range test has to come before the table lookups, since a row may hold a number outside 1
    // to 40.
    const int s = no - 1;
    const bool outer = s >= 0 && s < 40 && p.KabeSiyoData.num(siyo::SiyoGaihekiTairyoku, s) > 0;
    const bool inner = s >= 0 && s < 40 && p.KabeSiyoData.num(siyo::SiyoNaihekiTairyoku, s) > 0;
    en("Text1(16)", outer);
    // A stored height of 0 is shown as an empty box, not as 0.000.
    text("Text1(16)", outer && z.num(col::KabeSotoYosoTaka, r) != 0 ? f3(z.num(col::KabeSotoYosoTaka, r)) : "");
    en("Text1(17)", inner);
    text("Text1(17)", inner && z.num(col::KabeUtiYosoTaka, r) != 0 ? f3(z.num(col::KabeUtiYosoTaka, r)) : "");
    pick("Option3(0)");
    dampaHyoji(r);
    return true;
}

// Shows the values of the SeisinKabe row that carries the same number as the wall. The link is
// this number alone, so the whole drawing table is searched, and the first match wins.
void ZokuseiSession::dampaHyoji(int r) {
    Project& p = project();
    const CellTable& z = p.ZumenData;
    const double bango = z.num(col::KabeBango, r);
    int d = 0;
    for (int q = 1; q <= zumenGyoSu(p) && !d; ++q)
        if (z.toInt(col::ZumenSyubetu, q) == kind::SeisinKabe && z.num(col::SeisinKabeBango, q) == bango) d = q;
    if (d) {
        for (const char* n : {"Frame17(6)", "Command4", "Label1(6)", "Label1(8)", "Text1(6)", "Text1(8)"}) en(n, true);
        for (const char* n : {"Combo1(1)", "Text1(5)", "Text1(8)"}) boxColour(n, true);
        const Cell& mei = z(col::ZumenMei, d);
        // A numeric zero means that no name was entered and shows blank. A name stored as text is
        // shown even if it reads as zero.
        text("Text1(5)", mei.num() == 0 && !mei.isString() ? "" : mei.text());
        text("Text1(6)", f1(z.num(col::KabeKijunTairyoku, d)));
        const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
        en("Label1(7)", seimitu);
        en("Text1(7)", seimitu);
        text("Text1(7)", seimitu ? z(col::KabeKijunGosei, d).text() : "");
    } else {
        // No matching row: the boxes are emptied as well as disabled, so that the values of the
        // wall picked before do not stay on show.
        for (const char* n : {"Command4", "Label1(6)", "Label1(7)", "Label1(8)"}) en(n, false);
        for (const char* n : {"Combo1(1)", "Text1(5)", "Text1(6)", "Text1(7)"}) text(n, "");
        for (const char* n : {"Text1(5)", "Text1(6)", "Text1(7)", "Text1(8)"}) boxColour(n, false);
        for (const char* n : {"Text1(6)", "Text1(7)", "Text1(8)", "Frame17(6)"}) en(n, false);
    }
    en("Picture2(14)", false);
}

// The boxes are refilled for a new pick only, while the attic height label at the end is checked
// on each tick.
void ZokuseiSession::koyaTick() {
    Project& p = project();
    const EditorState& st = es_.st;
    if (newChoice(ends())) {
        if (st.SuutiYukaSentaku) {
            for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4"}) en(f, false);
            // With an attic number picked in numeric entry, ZokuseiKijunHyoji below returns at
            // once, so these boxes stay empty.
            for (int i : {0, 1, 2, 3, 4, 9, 10}) text(controlName("Text1", i), "");
        } else {
            for (const char* f : {"Frame1", "Frame3", "Frame4"}) en(f, true);
            en("Frame2", false);
        }
        ZokuseiKijunHyoji();
        for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), true);
        // The chosen height is kept in a unit a thousand times larger than the box shows: 2.5
        // appears as 2500.0.
        text("Text2", f1(1000 * Val(st.KoyaTakaSentaku)));
    }
    // Only indexes 1 to 3 are read from the height table, whatever floor is displayed. This stands
    // outside the new-pick test so that the label follows a change of floor or height without a
    // new pick.
    const int kai = std::clamp(int(p.display.HyojiKai), 1, 3);
    const double h = 1000 * p.KoyaTakasa[std::size_t(kai)];
    if (h != val("Label3(0)")) text("Label3(0)", f1(h));
}

void ZokuseiSession::tantyuTick() {
    const EditorState& st = es_.st;
    // A column has one point, so the second end is fixed at 0. Only X1, Y1, the row and the
    // numbers decide whether the pick is new.
    const std::array<double, 4> e = {st.HensyuX1, 0, st.HensyuY1, 0};
    if (!newChoice(e)) return;
    text("Text1(2)", f1(st.HensyuX1));
    text("Text1(3)", f1(st.HensyuY1));
    tantyuHyoji();
}

// The single column's values, shown by the column table; the pending values follow what is shown,
// so that an apply without a change writes the column as it was.
void ZokuseiSession::tantyuHyoji() {
    Project& p = project();
    const int r = gyo();
    if (!r || p.ZumenData.toInt(col::ZumenSyubetu, r) != kind::Tantyu) return;
    const CellTable& z = p.ZumenData;
    auto choose = [&](const std::string& base, int i) { pick(controlName(base, i)); };
    // The picks run tantyuClick, which resets dependent choices: Option8(0) picks "none" in both
    // directions, and an Option5 click presets Option14 and Option15. Hence the order from size to
    // hanging wall to its details; the other way round the stored details would be lost.
    const int sunpo = z.toInt(col::ZumenNo, r);
    if (sunpo >= 1 && sunpo <= 6) choose("Option8", sunpo - 1);
    if (p.SindanHohoNO == sindan::Seimitu) {
        const int zai = z.toInt(col::KabeBairitu, r);
        if (zai >= 1 && zai <= 3) choose("Option13", zai - 1);
    } else {
        for (int i = 0; i <= 2; ++i) unpick(controlName("Option13", i));
    }
    // Column rows keep their values in table columns named for walls, so the names here do not
    // tell the meaning. This one is the same 1 to 3 choice that a wall keeps in KabeRekka.
    const int rekka = z.toInt(col::KabeBango, r);
    if (rekka >= 1 && rekka <= 3) choose("Option11", rekka + 3);
    struct Direction {
        int tareCol, qwCol, habaCol, tare0, qw0, haba0;
        const char *qwFrame, *habaFrame;
    };
    // One entry for each direction: the table columns, then the first option of each group, then
    // the frames. X starts at Option5(10), Option14(0) and Option15(0), Y at 20, 10 and 2, so a
    // stored 3 in the second column of the Y entry picks Option14(12).
    const Direction rs[2] = {{col::KabeKijunGosei, 17, col::KabeSetugoSiyo, 10, 0, 0, "Frame14(4)", "Frame14(5)"},
                            {22, col::KabeRekkaKaisyu, col::KabeKisoSiyo, 20, 10, 2, "Frame14(8)", "Frame14(7)"}};
    for (const Direction& d : rs) {
        const int tare = z.toInt(d.tareCol, r);
        // Stored 1 and 2 are the first two options and 0 is the third: in the Y direction 2 picks
        // Option5(21) and 0 picks Option5(22).
        if (tare == 1 || tare == 2) choose("Option5", d.tare0 + tare - 1);
        else if (tare == 0) choose("Option5", d.tare0 + 2);
        const bool nasi = chosen(controlName("Option5", d.tare0 + 2));
        const int qw = z.toInt(d.qwCol, r);
        // The Option5 click has preset the first option. A stored 0 means none was chosen, so the
        // preset is taken away, while the frame stays open if there is a hanging wall to choose
        // for.
        if (qw == 0) {
            for (int i = 0; i < 6; ++i) unpick(controlName("Option14", d.qw0 + i));
            en(d.qwFrame, !nasi);
        } else if (qw >= 1 && qw <= 6) {
            en(d.qwFrame, true);
            choose("Option14", d.qw0 + qw - 1);
        }
        const int haba = z.toInt(d.habaCol, r);
        if (haba == 0) {
            unpick(controlName("Option15", d.haba0));
            unpick(controlName("Option15", d.haba0 + 1));
            en(d.habaFrame, !nasi);
        } else if (haba == 1 || haba == 2) {
            en(d.habaFrame, true);
            choose("Option15", d.haba0 + haba - 1);
        }
    }
    // Written last because the clicks above have put their presets here. With a hanging wall of
    // kind 1 and a stored 0 in column 17, the click sets TantyuQwXSitei to 1 and the assignment
    // below returns it to 0.
    TantyuSunpoSitei = sunpo;
    TantyuZaiSitei = p.SindanHohoNO == sindan::Seimitu ? z.toInt(col::KabeBairitu, r) : 0;
    es_.suuti.NyuryokuRekka = rekka;
    TantyuTareXSitei = z.toInt(col::KabeKijunGosei, r);
    TantyuQwXSitei = z.toInt(17, r);
    TantyuHabaXSitei = z.toInt(col::KabeSetugoSiyo, r);
    TantyuTareYSitei = z.toInt(22, r);
    TantyuQwYSitei = z.toInt(col::KabeRekkaKaisyu, r);
    TantyuHabaYSitei = z.toInt(col::KabeKisoSiyo, r);
}

// A beam may only be vertical or level to be resized here: for a slanting one all reference
// options stay hidden and the length fields are not touched.
void ZokuseiSession::hariTick() {
    const auto e = ends();
    if (!newChoice(e)) return;
    ZokuseiKijunHyoji();
    for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), false);
    const bool senk = e[0] == e[1], level = !senk && e[2] == e[3];
    if (senk || level) {
        // The options along the beam: centre, top and bottom for a vertical one, centre, left and
        // right for a level one.
        for (int i : senk ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{0, 3, 4}) vis(controlName("Option1", i), true);
        auto field = [&](const char* n, bool on) {
            en(n, on);
            boxColour(n, on);
        };
        field("Text1(1)", senk);
        field("Text1(13)", senk);
        field("Text1(0)", !senk);
        field("Text1(12)", !senk);
        en("Command3(2)", senk), en("Command3(5)", senk), en("Command3(1)", !senk), en("Command3(4)", !senk);
        text("Text1(12)", "0.0");
        text("Text1(13)", "0.0");
    }
    // Unlike for walls, the centre is a valid reference for a beam, so the remembered number is
    // kept while its option is visible and otherwise falls back to 0. No pick is needed when it is
    // kept, since the boxes were already filled with it.
    const Control& o = t[controlName("Option1", std::clamp(kioku_.KijunTenNo, 0, 8))];
    if (!(o.enabled && o.visible)) {
        kioku_.KijunTenNo = 0;
        pick("Option1(0)");
    }
}

void ZokuseiSession::gouseiTick() {
    Project& p = project();
    const EditorState& st = es_.st;
    // Only the row number decides here, kept apart from newChoice. It is remembered below even if
    // the row is of another kind, so such a row is looked at once.
    if (st.SentakuGyo == ZenkaiSentakuGyo) return;
    const int r = gyo();
    const int k = r ? p.ZumenData.toInt(col::ZumenSyubetu, r) : 0;
    if (k == kind::HiutiHari || k == kind::YukaGousei) gouseiHyoji(r, k);
    ZenkaiSentakuGyo = st.SentakuGyo;
}

void ZokuseiSession::torisinTick() {
    Project& p = project();
    const int r = p.display.SentakuTorisin;
    if (r < 1 || r > p.TorisinSu) {
        text("Label9", "");
        text("Text1(11)", "");
        // Forgetting the line makes the same line fill the name box again when it is picked once
        // more.
        ZenkaiGyo = -1;
        return;
    }
    const int sort = p.TorisinData.toInt(0, r), no = p.TorisinData.toInt(9, r);
    if (sort != 1 && sort != 2) return;
    const int style = sort == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
    // Begins with the text on show, which therefore stays if JikumeiHenkan does not change it.
    std::string name = t["Label9"].text;
    if (!p.display.m_hyoji_torisindeforut && style != 0) {
        // Style 3 shows the bare number. Style 0, or the default display, shows the direction
        // letter with the number, such as X3.
        if (style == 3) name = CStr(no);
        else JikumeiHenkan(p, sort, no, name);
    } else {
        name = (sort == 1 ? "X" : "Y") + CStr(no);
    }
    text("Label9", name);
    // The board's axis pick puts the line's free name into the box.
    if (ZenkaiGyo != -2 - r) {
        ZenkaiGyo = -2 - r;
        const Cell& mei = p.TorisinData(18, r);
        text("Text1(11)", mei.isString() ? mei.text() : "");
    }
}

void ZokuseiSession::yukaTick() {
    const EditorState& st = es_.st;
    HojosenSentakuChk = false;
    if (newChoice(ends())) {
        vis("Frame5", true);
        vis("Frame16", true);
        // A floor area has no slanting length, so the real length, its increment and the three
        // buttons that belong to it are off in both cases below.
        for (const char* n : {"Label1(12)", "Text1(4)", "Text1(14)", "Command3(0)", "Command3(3)", "Command3(6)"}) en(n, false);
        if (st.SentakuSankakuNo != 0 || st.SuutiYukaSentaku) {
            // A triangle or numeric entry has no editable rectangle: the lengths are emptied and
            // locked, and only the frame with the floor's own attributes is opened again.
            for (int i : {0, 1, 2, 3, 4, 9, 10, 12, 13, 14}) text(controlName("Text1", i), "");
            for (int i = 0; i <= 6; ++i) en(controlName("Command3", i), false);
            for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4"}) en(f, false);
            en("Frame5", true);
        } else {
            for (int i : {1, 2, 4, 5}) en(controlName("Command3", i), true);
            for (int i : {0, 1, 12, 13}) {
                en(controlName("Text1", i), true);
                boxColour(controlName("Text1", i), true);
            }
            for (int i : {9, 10, 2, 3, 5, 6}) boxColour(controlName("Text1", i), true);
            boxColour("Text1(4)", false);
            boxColour("Text1(14)", false);
            text("Text1(4)", "0.0");
            for (int i = 0; i <= 3; ++i) en(controlName("Label1", i), true);
            for (const char* f : {"Frame1", "Frame3", "Frame4", "Frame5"}) en(f, true);
            en("Frame2", false);
            if (st.SentakuSikakuNo > 0) ZokuseiKijunHyoji();
            for (int i = 0; i <= 8; ++i) vis(controlName("Option1", i), true);
            en("Option1(0)", true);
            // The colour of the centre is set before the pick, whose click runs kijunIro and
            // colours all nine options anew.
            t["Option1(0)"].back = kioku_.KijunTenNo != 0 ? LabelColor::of(LabelColor::Role::ButtonFace) : kMarked;
            pick(controlName("Option1", std::clamp(kioku_.KijunTenNo, 0, 8)));
        }
        text("Combo1(0)", st.HensyuHeyaMei);
        t["Check1"].value = st.HeyameiHihyoji == 1;
        // Only 1 and 2 have options of their own; any other stored value shows as Option10(0).
        const int z = FixInt<int>(st.HensyuYukaZokusei);
        pick(controlName("Option10", z == 1 || z == 2 ? z : 0));
    }
}

// ---- reference point and geometry ----

void ZokuseiSession::ZokuseiKijunHyoji() {
    // Fills size, place and increment boxes from the working end points and the reference number,
    // and decides whether the old mark still holds. It must run after each change of either; the
    // follow timer does so for a new pick, Option1Click for a new reference.
    Project& p = project();
    const EditorState& st = es_.st;
    const int mode = p.display.NyuryokuMode;
    if (st.SentakuSankakuNo != 0 || (st.SentakuSikakuNo != 0 && st.SuutiYukaSentaku)) return;
    const auto e = ends();
    // The midpoint as box text, for comparing with what the boxes show. Ends at 0 and 3640 give
    // 1820.0.
    const std::string mx = f1((e[0] + e[1]) / 2), my = f1((e[2] + e[3]) / 2);
    bool changed = false;
    if (mode == 1) {
        // For a row seen for the first time only the row is noted. On a later call for the same
        // row the mark is dropped if the boxes were off the midpoint, and set again further down
        // if the new reference needs it.
        if (st.SentakuGyo != KijunKigoGyo) {
            KijunKigoGyo = st.SentakuGyo;
        } else if (t["Text1(2)"].text != mx || t["Text1(3)"].text != my) {
            // Taken before the reset: the board needs a repaint only if there was a mark to
            // remove.
            changed = KijunKigo.has_value();
            KijunKigo.reset();
        }
    } else if (mode == 0 || mode == 6) {
        // The same area again means the reference changed, so the old mark is dropped; a different
        // area is only noted.
        if (e == KijunKigoZahyo) {
            changed = KijunKigo.has_value();
            KijunKigo.reset();
        } else {
            KijunKigoZahyo = e;
        }
    }
    const KijunKind sort = (mode == 0 || mode == 6) ? (st.SentakuGyo == 0 ? KijunKind::Area : KijunKind::RowArea) : KijunKind::Line;
    if (const auto k = kijunTen(kioku_.KijunTenNo, e, sort)) {
        // The absolute difference gives a positive size whichever end comes first. When kijunTen
        // has no answer, the four boxes keep their text.
        text("Text1(0)", f1(std::fabs(e[1] - e[0])));
        text("Text1(1)", f1(std::fabs(e[3] - e[2])));
        text("Text1(2)", f1((*k)[0]));
        text("Text1(3)", f1((*k)[1]));
    }
    // Offsets and increments belong to one edit. Left standing, they would be added to the newly
    // filled place or size at the next calculation.
    for (int i : {9, 10, 12, 13, 14}) text(controlName("Text1", i), "0.0");
    if (mode == 1 && (t["Text1(2)"].text != mx || t["Text1(3)"].text != my) && !st.SuutiYukaSentaku) {
        KijunKigo = std::array<double, 2>{val("Text1(2)"), val("Text1(3)")};
        changed = true;
    }
    if (changed && host_) host_->markChanged();
}

// Turns the typed boxes into the new end points in SinZahyo. Place, offset, size and increment are
// passed separately, and the reference number decides which side of the element stays put.
void ZokuseiSession::ZokuseiKeijoKeisan() {
    Project& p = project();
    const EditorState& st = es_.st;
    KeijoInput in;
    in.Kx = val("Text1(2)"), in.Ky = val("Text1(3)"), in.Ox = val("Text1(9)"), in.Oy = val("Text1(10)");
    in.Sx = val("Text1(0)"), in.Sy = val("Text1(1)"), in.dX = val("Text1(12)"), in.dY = val("Text1(13)");
    const auto e = ends();
    // The boxes hold only positive sizes, so the direction of the line is lost in them. These two
    // flags carry it over from the working end points.
    in.workingY1LessY2 = e[2] < e[3];
    in.workingFirstUpperRight = e[0] > e[1] && e[2] > e[3];
    const KeijoCase theCase = st.SentakuGyo != 0 && p.display.ToolNo != 35 ? KeijoCase::A
                           : p.display.NyuryokuMode == 1              ? KeijoCase::B
                                                                      : KeijoCase::C;
    // Without a result SinZahyo keeps its former value.
    if (const auto s = keijo(kioku_.KijunTenNo, theCase, in)) SinZahyo = *s;
    // For new elements the offsets and increments are used up once calculated; the input was
    // copied beforehand, so clearing the boxes does not affect the result. An existing row, case
    // A, keeps them on show.
    if (theCase != KeijoCase::A)
        for (int i : {9, 10, 12, 13}) text(controlName("Text1", i), "0.0");
}

void ZokuseiSession::Option1Click(int i) {
    // Stored first because ZokuseiKijunHyoji reads the number from here and not from the option
    // buttons.
    kioku_.KijunTenNo = i;
    if (project().display.ToolNo != 35) {
        // Each direction of Option9 keeps its own reference, so that switching direction does not
        // mix them. With tool 35 neither these slots nor the boxes are changed by the click.
        if (chosen("Option9(0)")) slot(1) = CStr(i);
        if (chosen("Option9(1)")) slot(2) = CStr(i);
        ZokuseiKijunHyoji();
    }
    kijunIro();
}

void ZokuseiSession::kijunIro() {
    const int mode = project().display.NyuryokuMode;
    for (int i = 0; i <= 8; ++i) t[controlName("Option1", i)].back = LabelColor::of(LabelColor::Role::ButtonFace);
    // Coloured before the chosen option, so that a chosen centre still ends up marked and not
    // grey.
    if (mode == 1 || (mode == 0 && HojosenSentakuChk)) t["Option1(0)"].back = kGrey;
    for (int i = 0; i <= 8; ++i)
        if (chosen(controlName("Option1", i))) t[controlName("Option1", i)].back = kMarked;
}

void ZokuseiSession::Option9Click(int i) {
    Project& p = project();
    slot(0) = CStr(i);
    const int mode = p.display.NyuryokuMode;
    const bool suuti = (mode == 1 || mode == 9) && p.display.ToolNo == 35;
    const bool x = i == 0;
    // Fixing the length in X leaves left and right as references, in Y top and bottom. The loop
    // starts at 1, so the centre keeps its visibility.
    for (int k = 1; k <= 8; ++k) vis(controlName("Option1", k), x ? (k == 3 || k == 4) : (k == 1 || k == 2));
    if (suuti) {
        const int kept = FixInt<int>(Val(slot(x ? 1 : 2)));
        slot(x ? 4 : 3) = "0";
        if (kept >= 0 && kept <= 8) {
            // Cleared first so that the pick is a real change even when the same option was
            // already chosen.
            unpick(controlName("Option1", kept));
            pick(controlName("Option1", kept));
        }
    } else {
        pick("Option1(0)");
    }
    auto field = [&](const char* n, bool on) {
        en(n, on);
        boxColour(n, on);
    };
    field(x ? "Text1(0)" : "Text1(1)", true);
    field(x ? "Text1(12)" : "Text1(13)", true);
    field(x ? "Text1(1)" : "Text1(0)", false);
    // Only the length along the chosen direction can be typed; the other one, the real length and
    // their increments are locked.
    field("Text1(4)", false);
    en("Command3(0)", false);
    field(x ? "Text1(13)" : "Text1(12)", false);
    text(x ? "Text1(13)" : "Text1(12)", "0.0");
    field("Text1(14)", false);
    text("Text1(14)", "0.0");
    for (int k = 1; k <= 6; ++k) en(controlName("Command3", k), x ? (k == 1 || k == 4) : (k == 2 || k == 5));
    // Must follow the pick above, whose click may fill width and height from the working end
    // points again.
    if (!suuti)
        for (const char* n : {"Text1(0)", "Text1(1)", "Text1(4)"}) text(n, "0.0");
}

// ---- choices ----

void ZokuseiSession::SujikaiMeiChk() {
    // Looks for the word anywhere in the name of the framework element of SiteiKabeSiyo, so that
    // must be set first. The answer goes into SujikaiMeiAri, which the callers read right after
    // the call.
    const Project& p = es_.project();
    const std::string name = SiteiKabeSiyo >= 0 && SiteiKabeSiyo < 40 ? p.KabeSiyoData(siyo::SiyoJikugumiYoso, SiteiKabeSiyo).text() : "";
    SujikaiMeiAri = name.find("筋かい") != std::string::npos;
}

void ZokuseiSession::Option2Click(int i) {
    Project& p = project();
    // Set before anything else, since both the name check and the list at the end read it.
    SiteiKabeSiyo = i;
    slot(5) = CStr(i);
    en("Picture2(14)", false);
    const int r = gyo();
    // Table numbers start at 1 and options at 0: Option2(4) is the wall's own specification when
    // the row holds 5. For any other specification Option3 is put to its first choice and locked.
    const bool own = r && p.ZumenData.toInt(col::ZumenNo, r) == i + 1;
    if (own) {
        en("Option3(0)", true);
        en("Option3(1)", true);
    } else {
        pick("Option3(0)");
        en("Option3(0)", false);
        en("Option3(1)", false);
    }
    if (p.SindanHohoNO == sindan::Seimitu) {
        // An element height makes sense only if the new specification has strength on that side.
        // Otherwise the box is emptied too, so that no height of the former specification remains.
        const bool outer = p.KabeSiyoData.num(siyo::SiyoGaihekiTairyoku, i) > 0;
        const bool inner = p.KabeSiyoData.num(siyo::SiyoNaihekiTairyoku, i) > 0;
        en("Text1(16)", outer);
        if (!outer) text("Text1(16)", "");
        en("Text1(17)", inner);
        if (!inner) text("Text1(17)", "");
    }
    marks("Frame2");
    if (chosen("Option12(1)")) {
        SujikaiMeiChk();
        if (SujikaiMeiAri) {
            for (const char* o : {"Option12(4)", "Option12(5)"}) {
                unpick(o);
                en(o, false);
            }
            msg_.info(kSujikaiKaiko, "情報");
            // The click of this option clears the opening and its type in the entry block, so the
            // block agrees with what the window shows.
            pick("Option12(0)");
        }
    }
    KabeSiyoHyoji();
}

void ZokuseiSession::KabeSiyoHyoji() {
    Project& p = project();
    Control& list = t["List6"];
    // Emptied before the range test, so a specification number outside 0 to 39 shows an empty list
    // and not the one before.
    list.items.clear();
    const int r = SiteiKabeSiyo;
    if (r < 0 || r >= 40) return;
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    const CellTable& k = p.KabeSiyoData;
    if (seimitu || chosen("Option12(0)")) {
        const Cell& kt = k(siyo::SiyoKijunTairyoku, r);
        std::string z = "基準耐力： ";
        // An empty strength cell leaves the caption without a figure; a stored zero is still shown
        // as 0.00.
        if (!(kt.isEmpty() || (kt.isString() && kt.text().empty()))) {
            z += Format(kt.num(), "0.00");
            if (seimitu) z += "　　基準剛性： " + CStr(k.num(siyo::SiyoKijunGosei, r));
            if (p.SetugoKeisanUMU == 1) z += "　　壁倍率： " + Format(k.num(siyo::SiyoKabeBairitu, r), "0.00");
        }
        list.items.push_back(z);
        list.items.push_back("外壁要素： " + k(siyo::SiyoGaihekiYoso, r).text());
        list.items.push_back("軸組要素： " + k(siyo::SiyoJikugumiYoso, r).text());
        list.items.push_back("内壁要素： " + k(siyo::SiyoNaihekiYoso, r).text());
    } else if (chosen("Option12(1)")) {
        // Outside the detailed method an opening of kind 1 has a fixed strength by its type, not
        // the one of the specification. Kinds 2 and 3 leave the list empty in that method.
        list.items.push_back(chosen("Option12(4)") ? "基準耐力： 0.60" : "基準耐力： 0.30");
    }
}

void ZokuseiSession::Option12Click(int i) {
    // One option array carries two choices: 0 to 3 is the opening, 4 and 5 its type. Both are
    // written to the entry block as they are clicked.
    SuutiNyuryoku& s = es_.suuti;
    if (i == 0) {
        for (const char* o : {"Option12(4)", "Option12(5)"}) {
            unpick(o);
            en(o, false);
        }
        s.NyuryokuKaiko = 0;
        s.NyuryokuKaikoSyurui = 0;
    } else if (i <= 3) {
        en("Option12(4)", true);
        en("Option12(5)", true);
        // Type 1 is preset by value and not by a pick, so this method does not run again for
        // Option12(4); the entry block is therefore set by hand below.
        t["Option12(4)"].value = 1;
        t["Option12(5)"].value = 0;
        s.NyuryokuKaiko = i;
        s.NyuryokuKaikoSyurui = 1;
    } else {
        // Option12(4) gives type 1 and Option12(5) type 2.
        s.NyuryokuKaikoSyurui = i - 3;
    }
    if (chosen("Option12(1)")) {
        SujikaiMeiChk();
        if (SujikaiMeiAri) {
            for (const char* o : {"Option12(4)", "Option12(5)"}) {
                unpick(o);
                en(o, false);
            }
            msg_.info(kSujikaiKaiko, "情報");
            // Runs this method once more with 0, which takes the refused opening out of the entry
            // block.
            pick("Option12(0)");
        }
    }
    KabeSiyoHyoji();
}

void ZokuseiSession::Option11Click(int i) {
    SuutiNyuryoku& s = es_.suuti;
    // A check box that the new choice does not allow is cleared before it is locked, so no hidden
    // tick can remain.
    auto kaisyu = [&](const char* box, bool on) {
        if (!on) t[box].value = 0;
        en(box, on);
    };
    if (i <= 3) {
        // The entry block counts each group from 1, hence the three offsets: Option11(2) stores 3,
        // Option11(5) stores 2 and Option11(8) stores 2. Options 10 to 12 belong to no group here.
        s.NyuryokuSetugoSiyo = i + 1;
        kaisyu("Check4(0)", i <= 1);
    } else if (i <= 6) {
        s.NyuryokuRekka = i - 3;
        kaisyu("Check4(2)", i == 4 && t["Frame17(1)"].enabled);
    } else if (i <= 9) {
        s.NyuryokuKisoSiyo = i - 6;
        kaisyu("Check4(1)", i == 7);
    } else if (i >= 13 && i <= 26) {
        kioku_.YukaJosuNo = i;
        // Width and height in grid squares for presets 13 to 26. Preset 16 is the entry {4, 2}:
        // with a grid of 910 the boxes get 3640.0 and 1820.0. The first entry is only a filler,
        // since preset 13 leaves the size to be typed.
        static constexpr int kJo[14][2] = {{0, 0}, {2, 2}, {2, 4}, {4, 2}, {4, 4}, {4, 6}, {6, 4},
                                           {6, 6}, {6, 8}, {8, 6}, {8, 8}, {8, 10}, {10, 8}, {10, 10}};
        const bool freeKind = i == 13;
        for (const char* n : {"Text1(0)", "Text1(1)", "Text1(12)", "Text1(13)"}) {
            en(n, freeKind);
            boxColour(n, freeKind);
        }
        for (int k : {1, 2, 4, 5}) en(controlName("Command3", k), freeKind);
        if (!freeKind) {
            const double g = project().GridKankaku;
            text("Text1(0)", f1(kJo[i - 13][0] * g));
            text("Text1(1)", f1(kJo[i - 13][1] * g));
        }
    }
}

void ZokuseiSession::tantyuClick(const std::string& base, int i) {
    auto direction = [&](bool x, int sort) {
        // sort 1, 2 a hanging-wall kind, 0 none.
        const int qw0 = x ? 0 : 10, haba0 = x ? 0 : 2;
        const bool on = sort != 0;
        // A new kind of hanging wall discards the former details: everything is cleared and, if
        // there is a wall, the first option of each group is chosen. These are set by value, so no
        // click runs and the pending values are written directly at the end.
        for (int k = 0; k < 6; ++k) {
            en(controlName("Option14", qw0 + k), on);
            unpick(controlName("Option14", qw0 + k));
        }
        for (int k = 0; k < 2; ++k) {
            en(controlName("Option15", haba0 + k), on);
            unpick(controlName("Option15", haba0 + k));
        }
        if (on) {
            t[controlName("Option14", qw0)].value = 1;
            t[controlName("Option15", haba0)].value = 1;
        }
        for (const char* f : x ? std::array<const char*, 3>{"Frame14(3)", "Frame14(4)", "Frame14(5)"}
                               : std::array<const char*, 3>{"Frame14(6)", "Frame14(8)", "Frame14(7)"})
            en(f, on);
        (x ? TantyuTareXSitei : TantyuTareYSitei) = sort;
        (x ? TantyuQwXSitei : TantyuQwYSitei) = on ? 1 : 0;
        (x ? TantyuHabaXSitei : TantyuHabaYSitei) = on ? 1 : 0;
    };
    if (base == "Option8") {
        TantyuSunpoSitei = i + 1;
        const bool on = i != 0;
        if (!on) {
            // Size option 0 allows no hanging walls. Both directions go to "none" through their
            // clicks, which also clear the details, before the other kinds are locked.
            pick("Option5(12)");
            pick("Option5(22)");
        }
        for (int k : {10, 11, 20, 21}) en(controlName("Option5", k), on);
    } else if (base == "Option13") {
        TantyuZaiSitei = i + 1;
    } else if (base == "Option14") {
        (i < 10 ? TantyuQwXSitei : TantyuQwYSitei) = i < 10 ? i + 1 : i - 9;
    } else if (base == "Option15") {
        (i < 2 ? TantyuHabaXSitei : TantyuHabaYSitei) = i < 2 ? i + 1 : i - 1;
    } else if (base == "Option5") {
        // Options 10 to 12 are X and 20 to 22 are Y, with the third of each meaning none.
        // Option5(21) thus sets kind 2 in Y and Option5(12) clears X. tantyuHyoji uses the same
        // numbering the other way round, so the two must change together.
        const bool x = i < 20;
        const int k = i - (x ? 10 : 20);
        direction(x, k == 2 ? 0 : k + 1);
    }
}

void ZokuseiSession::Option7Click(int i) {
    // The first 17 options come from the fixed table, the later ones from the project's own
    // values: Option7(17) reads entry 0 there.
    SiteiYukaBairitu = i < 17 ? kYukaBairitu[i] : project().TokusyuYukaBairitu.num(1, i - 17);
    marks("Frame12");
}

void ZokuseiSession::Option6Click(int i) {
    SiteiHiutiBairitu = kHiutiBairitu[std::clamp(i, 0, 9)];
    marks("Frame11");
}

void ZokuseiSession::Check3Click() {
    const bool an = t["Check3"].value == 1;
    if (project().display.NyuryokuMode == 1) {
        // In wall mode the checked box works with the first direction only, so that one is chosen
        // before the other is locked.
        if (an) pick("Option9(0)");
        en("Option9(1)", !an);
    }
    for (const char* n : {"Text6", "Label2(3)", "Label2(8)"}) en(n, an);
    boxColour("Text6", an);
}

void ZokuseiSession::Command3Click(int i) {
    // Buttons 1 to 3 store an increment, 4 to 6 recall it, and 0 calculates. Button 2 saves
    // Text1(13) as memory 1 and button 5 writes memory 1 back into Text1(13). The memories live in
    // kioku_ and so outlast the window.
    if (i >= 1 && i <= 3) {
        kioku_.ZokuseiZogenRyo[std::size_t(i - 1)] = val(controlName("Text1", 11 + i));
        return;
    }
    if (i >= 4 && i <= 6) {
        text(controlName("Text1", 8 + i), f1(kioku_.ZokuseiZogenRyo[std::size_t(i - 4)]));
        return;
    }
    // 算: the real length with its increment, split in the element's direction.
    const double L = val("Text1(4)") + val("Text1(14)");
    if (L <= 0) {
        msg_.warn("長さが、０以下なので、処理できません。", "注意");
        return;
    }
    // Nothing to split: the division below needs a length, and a vertical or level line has no
    // second component.
    if (JituNagasa == 0 || SabunX == 0 || SabunY == 0) return;
    text("Text1(4)", CStr(L));
    // The increment is now part of the length; left in the box it would be added again at the next
    // press.
    text("Text1(14)", "0.0");
    // Keeps the slope of the line. With differences 3000 and 4000, a length of 5000 and an
    // increment of 500, L is 5500 and the boxes get 3300.0 and 4400.0.
    const double x = std::fabs(L * SabunX / JituNagasa), y = std::fabs(L * SabunY / JituNagasa);
    text("Text1(0)", f1(x));
    text("Text1(1)", f1(y));
    // The result becomes the new base, so that a second press scales from the length now shown and
    // not from the original one.
    SabunX = hasu::Fix01(x);
    SabunY = hasu::Fix01(y);
    JituNagasa = hasu::Fix01(L);
}

void ZokuseiSession::Command4Click() {
    const auto d = dampaNyuryoku(t["Combo1(1)"].text, val("Text1(8)"), project().SindanHohoNO == sindan::Seimitu,
                                 t["Text1(7)"].text);
    // Without a result the three boxes keep what they showed.
    if (!d) return;
    text("Text1(5)", d->name);
    text("Text1(6)", d->strength);
    text("Text1(7)", d->stiffness);
}

void ZokuseiSession::IkkatuHensyuWaku() {
    const Project& p = es_.project();
    const CellTable& k = p.KabeSiyoData;
    for (int r = 0; r < 40; ++r) {
        Control& c = t[controlName("Option2", r)];
        // Only specifications with a strength above zero can be chosen for the bulk edit. The hint
        // joins their three element names, as the buttons themselves are just numbered.
        c.enabled = k.num(siyo::SiyoKijunTairyoku, r) > 0;
        c.tooltip = c.enabled ? k(siyo::SiyoGaihekiYoso, r).text() + " " + k(siyo::SiyoJikugumiYoso, r).text() + " " +
                                    k(siyo::SiyoNaihekiYoso, r).text()
                              : "";
    }
    // Option 19 stays available whatever its strength, so this has to come after the loop.
    t["Option2(19)"].enabled = true;
}

void ZokuseiSession::Check5Click(int i) {
    Project& p = project();
    const SetteiData& settei = es_.env().settei;
    const bool an = t[controlName("Check5", i)].value == 1;
    const int r = gyo();
    const CellTable& z = p.ZumenData;
    // Opens or closes one Option11 group and starts it from the picked row's value. The option is
    // setting + offset: KabeKisoSiyo 2 with offset 6 picks Option11(8). A value of 0 falls outside
    // every range used here and picks nothing. Closing also clears the choice and the check box.
    auto group = [&](int from, int to, const char* box, int setting, int offset) {
        for (int k = from; k <= to; ++k) {
            en(controlName("Option11", k), an);
            if (!an) unpick(controlName("Option11", k));
        }
        if (an) {
            if (r && setting + offset >= from && setting + offset <= to) pick(controlName("Option11", setting + offset));
        } else {
            t[box].value = 0;
            en(box, false);
        }
    };
    switch (i) {
    case 0:
        if (an) IkkatuHensyuWaku();
        else
            for (int k = 0; k < 40; ++k) en(controlName("Option2", k), false);
        break;
    case 1: group(0, 3, "Check4(0)", r ? z.toInt(col::KabeSetugoSiyo, r) : 0, -1); break;
    case 2: {
        const int kiso = r && z.toInt(col::KabeKisoSiyo, r) != 0 ? z.toInt(col::KabeKisoSiyo, r) : p.KisoSiyoNO;
        group(7, 9, "Check4(1)", kiso, 6);
        break;
    }
    case 3:
        for (const char* n : {"Frame17(3)", "Frame17(4)", "Option12(0)", "Option12(1)"}) en(n, an);
        if (an) {
            const int kaiko = r ? z.toInt(col::KabeKaiko, r) : 0, syurui = r ? z.toInt(col::KabeKaikoSyurui, r) : 0;
            // Only openings 0 and 1 are offered in the bulk edit; a row with another kind starts
            // without a choice being made here.
            if (kaiko == 0) {
                pick("Option12(0)");
                unpick("Option12(4)");
                unpick("Option12(5)");
            } else if (kaiko == 1) {
                pick("Option12(1)");
                // After Option12(1), because its click presets type 1 and would overwrite the
                // row's type.
                if (syurui == 1 || syurui == 2) pick(controlName("Option12", syurui + 3));
            }
        } else {
            for (int k : {0, 1, 4, 5}) unpick(controlName("Option12", k));
        }
        break;
    case 4: group(4, 6, "Check4(2)", r ? z.toInt(col::KabeRekka, r) : 0, 3); break;
    case 5:
        en("Text1(15)", an);
        en("Label2(16)", an);
        if (an) {
            const double h = r ? z.num(col::KabeTaka, r) : 0;
            // The floor is the index into the preset heights, so it is held to 1 to 3, and is 1
            // without a picked row. A stored height below 1 counts as not entered and is replaced
            // by the preset of that floor.
            const int kai = std::clamp(r ? z.toInt(col::ZumenKai, r) : 1, 1, 3);
            text("Text1(15)", h >= 1 ? f3(h) : CStr(settei.UtinoriKabeTaka[std::size_t(kai)]));
        } else {
            text("Text1(15)", "");
        }
        break;
    case 6:
    case 7: {
        const bool outer = i == 6;
        const char* box = outer ? "Text1(16)" : "Text1(17)";
        const char* label = outer ? "Label2(14)" : "Label2(15)";
        if (an) {
            const int s = SiteiKabeSiyo;
            if (!(p.KabeSiyoData.num(outer ? siyo::SiyoGaihekiTairyoku : siyo::SiyoNaihekiTairyoku, s) > 0)) {
                // The chosen specification has no strength on this side, so there is no element
                // height to set: the tick is taken back and the box stays as it was.
                t[controlName("Check5", i)].value = 0;
                return;
            }
            en(box, true);
            en(label, true);
            const double h = r ? z.num(outer ? col::KabeSotoYosoTaka : col::KabeUtiYosoTaka, r) : 0;
            text(box, h != 0 ? f3(h) : "");
        } else {
            en(box, false);
            text(box, "");
            en(label, false);
        }
        break;
    }
    default: break;
    }
}

}  // namespace kenmora
