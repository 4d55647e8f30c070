/*
 * Builds the joint results window as a control table and runs its four pages: joint plan, input
 * contents, corrected walls and floor multipliers. The constructor makes the controls for the four
 * pages once; a load method then sets the mode and shows, hides and sizes what its page needs. The
 * mode, kept in the shared SetugoKekkaJotai, steers painting, option clicks, layout and closing,
 * so it must be set before a storey is chosen or layout() runs. Results travel through the
 * Project: load() fills its grids, and later clicks on the results page tally those grids again
 * without a new calculation. closeRule() stores the geometry and returns the mode to 0.
 */
#include "joints/setugo_kekka.h"

#include <algorithm>
#include <cmath>

#include "base/colour.h"
#include "base/vb.h"
#include "model/display_state.h"
#include "joints/jikugumi_view.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "joints/nyuryoku_naiyo.h"
#include "draw/recording_surface.h"
#include "joints/setugo_heimen.h"
#include "joints/takasa_hosei.h"

namespace kenmora {
namespace {

const LabelColor kSwitchOn = LabelColor::fromRgb(192, 255, 255);
const LabelColor kFace = LabelColor::of(LabelColor::Role::ButtonFace);

// Positions are in twips and relative to the parent control, so Option1(0) at 30, 30 sits inside
// Frame1. The control is returned so that build() can set the properties that differ.
Control& put(ControlTable& t, const std::string& name, ControlKind k, const std::string& parent, double l, double tp,
             double w, double h, const std::string& text = {}) {
    Control& c = t.add(name, k, parent);
    c.place = {l, tp, w, h};
    c.text = text;
    return c;
}

// True when a line of the given kind (1 for X lines, 2 for Y lines) has 2 in TorisinIro, the mark
// of a line that carries a bearing wall. Rows count from 1, and the stored count is clamped so
// that the scan stays inside the table.
bool bearingLine(const Project& p, int syubetu) {
    const CellTable& t = p.TorisinData;
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    for (int r = 1; r <= nt; ++r)
        if (t.num(torisin::TorisinSyubetu, r) == syubetu && t.num(torisin::TorisinIro, r) == 2) return true;
    return false;
}

}  // namespace

bool SetugoKekkaKaikuChk(const Project& p, Messages& msg) {
    // With the joint calculation off the window stays closed without a message; the message is for
    // missing lines.
    if (p.SetugoKeisanUMU != 1) return false;
    if (!bearingLine(p, 2) || !bearingLine(p, 1)) {
        msg.info("通り芯が、入力されていません。");
        return false;
    }
    return true;
}

SetugoKekka::SetugoKekka(Project& p, const SetteiData& settei, Messages& msg, SetugoKekkaJotai& jotai)
    : p_(p), settei_(settei), msg_(msg), j_(jotai) {
    // This makes the controls but calculates nothing. The handlers made here capture this, and the
    // four references are kept, so the project, settings, messages and state must outlive the
    // window.
    build();
}

void SetugoKekka::build() {
    t.form.text = "接合結果一覧";
    t.form.place = {0, 0, width_, height_};
    put(t, "main_pic", ControlKind::Picture, "", 90, 60, 8415, 6615).back = LabelColor::fromRgb(255, 255, 255);
    Control& sub = put(t, "Sub_pic", ControlKind::Picture, "main_pic", 0, 0, 11300, 3000);
    sub.back = LabelColor::fromRgb(255, 255, 255);
    // The page is picked at paint time from the mode, so one board serves three pages. Page 4
    // reads List4 and HyojiPeji as they stand then, so both must be up to date before a repaint.
    t.onPaint("Sub_pic", [this](Surface& s, double, double) {
        if (j_.SetugoKekkaMode == 3) NyuryokuNaiyoHyoji(p_, s);
        else if (j_.SetugoKekkaMode == 4) TakasaHoseiListHyoji(p_, List4, HyojiPeji, s);
        else SetugoHeimenHyoji(p_, j_.SetugoKekkaKai, p_.SetugoSiyoHyojiChu, s);
    });
    for (const char* name : {"HScroll1", "VScroll1"}) {
        Control& b = put(t, name, name[0] == 'H' ? ControlKind::HScroll : ControlKind::VScroll, "", 0, 0, 255, 255);
        b.smallChange = 100;
        b.largeChange = 1000;
        // A range of 0 and a hidden bar are the start state; layout() sets both once the board and
        // viewport sizes are known.
        b.max = 0;
        b.visible = false;
    }
    put(t, "Frame1", ControlKind::Picture, "", 9000, 60, 480, 855);
    static const char* const kai[3] = {"１階", "２階", "３階"};
    for (int i = 0; i < 3; ++i) {
        Control& o = put(t, controlName("Option1", i), ControlKind::Option, "Frame1", 30, 30 + 255 * i, 420, 255,
                         i == 0 ? "1F" : i == 1 ? "2F" : "3F");
        o.style = 1;
        o.tooltip = kai[i];
        t.onClick(o.name, [this, i] { Option1Click(i); });
    }
    Control& chk = put(t, "Check接合", ControlKind::Check, "", 9000, 1100, 435, 900, "接合部");
    chk.style = 1;
    chk.tooltip = "接合部仕様で表示";
    chk.fontName = "ＭＳ ゴシック";
    chk.fontSize = 9.75;
    chk.visible = false;
    t.onClick("Check接合", [this] { SetugoKekkaHyojiKirikae(); });
    Control& note = put(t, "Command2階からの補正", ControlKind::Button, "", 9000, 2100, 435, 1500, "２階からの補正");
    note.tooltip = "２階からの補正の解説";
    note.fontName = "ＭＳ ゴシック";
    note.fontSize = 9;
    note.visible = false;
    t.onClick("Command2階からの補正", [this] {
        msg_.info("「２階建ての１階部分の柱については、\r\nその直上にある２階部分の柱の引張力を\r\n"
                  "土台又は基礎へと伝達する必要があるため、\r\n２階部分の柱の仕口の仕様と同等以上の\r\n"
                  "仕様とする必要がある。」\r\n\r\n２０１５年版\r\n「建築物の構造関係技術基準解説書」\r\n"
                  "１２７頁１０行目あたり参照\r\n\r\nよって、２階が不利な場合は、＊付の符号で表示し、\r\n"
                  "１階のＮ値は表示しません。",
                  "１階柱金物補正");
    });
    // Page 4's page buttons.
    Control& f2 = put(t, "Frame2", ControlKind::Picture, "", 9000, 1000, 480, 990);
    f2.visible = false;
    for (int i = 0; i < 2; ++i) {
        Control& b = put(t, controlName("Command1", i), ControlKind::Button, "Frame2", 30, 30 + 480 * i, 420, 450,
                         i == 0 ? "前頁" : "次頁");
        b.tooltip = b.text;
        // Both buttons start disabled; Option1Click() enables 次頁 when the storey has more records
        // than one page holds.
        b.enabled = false;
        t.onClick(b.name, [this, i] { Command1Click(i); });
    }
    // Page 100's list, its label, the pick and the topmost switch.
    Control& f3 = put(t, "Frame3", ControlKind::Frame, "", 90, 90, 11400, 3375);
    f3.visible = false;
    Control& list = put(t, "ListView1", ControlKind::Picture, "Frame3", 120, 240, 11160, 2475);
    list.external = true;
    put(t, "Label1", ControlKind::Label, "Frame3", 150, 2910, 1400, 300, "水平構面仕様");
    Control& no = put(t, "Label仕様番号", ControlKind::Label, "Frame3", 1650, 2910, 700, 300, "番号");
    no.fore = LabelColor::fromRgb(255, 0, 0);
    no.back = LabelColor::fromRgb(255, 255, 255);
    no.align = TextAlign::Center;
    no.fontName = "ＭＳ Ｐゴシック";
    no.fontSize = 12;
    Control& top = put(t, "Check最前面", ControlKind::Check, "Frame3", 2600, 2910, 2400, 300, "表示位置を最前面");
    top.fontName = "ＭＳ Ｐゴシック";
    top.fontSize = 11.25;
    top.visible = false;
    t.onClick("Check最前面", [this] {
        if (saizenmenChanged) saizenmenChanged(t.at("Check最前面").value != 0);
    });
    // The board moves against the bar: a value of 500 puts its left edge at -500, which brings the
    // part 500 twips further right into the viewport.
    t.onChange("HScroll1", [this] { t.at("Sub_pic").place.left = -t.at("HScroll1").value; });
    t.onChange("VScroll1", [this] { t.at("Sub_pic").place.top = -t.at("VScroll1").value; });
}

MadoIti SetugoKekka::load(const MadoIti& main) {
    MadoIti w;
    const auto& g = j_.SetugoKekkaIchi;
    // A stored 0 means not set, and each value falls back by itself to the main window's. The
    // fallback starts 450 twips lower and is 450 shorter, so both windows end at the same bottom
    // edge.
    if (g[0] == 0) {
        w.width = g[1] != 0 ? g[1] : main.width;
        w.height = g[2] != 0 ? g[2] : main.height - 450;
        w.left = g[3] != 0 ? g[3] : main.left;
        w.top = g[4] != 0 ? g[4] : main.top + 450;
    } else {
        // A remembered maximised window: its last normal size first, then the state.
        w = {g[3] != 0 ? g[3] : main.left, g[4] != 0 ? g[4] : main.top + 450, g[1] != 0 ? g[1] : main.width,
             g[2] != 0 ? g[2] : main.height - 450, int(g[0])};
    }
    j_.SetugoKekkaHyojiChu = true;
    j_.SetugoKekkaMode = 0;
    t.form.text = "接合結果一覧";
    t.at("Option1(1)").enabled = p_.KaisuNO != 0;
    t.at("Check接合").visible = true;
    t.at("Command2階からの補正").visible = true;
    Control& chk = t.at("Check接合");
    chk.value = p_.SetugoSiyoHyojiChu ? 1 : 0;
    chk.back = p_.SetugoSiyoHyojiChu ? kSwitchOn : kFace;
    chk.tooltip = p_.SetugoSiyoHyojiChu ? "接合部仕様表示" : "接合計算結果表示";

    // The whole-building run, every time the page opens.
    p_.KanamonoKekkaAri = false;
    // A new run object drops the positions and bar value of the last load. The progress pointer is
    // set after the move, which would otherwise overwrite it.
    SetugoRun fresh(SetugoGawa::Window);
    run = std::move(fresh);
    run.progress = progress;
    SetugoKekkaKeisan(run, p_, settei_, msg_, p_.SetugoSiyoHyojiChu);
    p_.KanamonoKekkaAri = true;

    // The client size must be in place before the option is chosen, because Option1Click() ends in
    // layout().
    width_ = w.width;
    height_ = w.height;
    t.form.place.width = w.width;
    t.form.place.height = w.height;
    t.choose("Option1(0)");
    t.at("Option1(2)").visible = false;
    Control& f1 = t.at("Frame1");
    f1.place.height = 855;
    // The switch goes 100 twips below the storey frame, and the note 100 below the switch: 60 +
    // 855 + 100 = 1015, then 1015 + 900 + 100 = 2015.
    chk.place.top = f1.place.top + f1.place.height + 100;
    Control& note = t.at("Command2階からの補正");
    note.place.top = chk.place.top + chk.place.height + 100;
    // A second layout is needed: the one run by the option click placed the vertical bar from the
    // switch's earlier top.
    layout();
    return w;
}

MadoIti SetugoKekka::loadNyuryokuNaiyo(const MadoIti& main) {
    j_.SetugoKekkaHyojiChu = true;
    j_.SetugoKekkaMode = 3;
    // Centring example: a main window at left 0 with width 15000 gives (15000 - 12000) / 2 = 1500.
    const MadoIti w{main.left + (main.width - 12000) / 2, main.top + 1100, 12000, 8335, int(j_.SetugoKekkaIchi[0])};
    t.form.text = "入力内容一覧";
    // A sheet to read, without a board that takes the keys: Esc closes it as its close box does.
    t.escape.closes = true;
    t.at("Frame1").visible = false;
    // The table's height is known once it is laid out: measure it on a recording surface.
    RecordingSurface probe = RecordingSurface::board(8300 / kTwipsPerMm, 40000 / kTwipsPerMm);
    Control& sub = t.at("Sub_pic");
    // The drawing routine returns the height it used, which becomes the board's height and so the
    // scroll range.
    sub.place = {0, 0, 8300, NyuryokuNaiyoHyoji(p_, probe)};
    // The window's border, 135 across and 330 down, is taken off to get the client size; layout()
    // adds the same amounts back where it needs the outer size.
    width_ = w.width - 135;
    height_ = w.height - 330;
    layout();
    return w;
}

MadoIti SetugoKekka::loadTakasaHosei(const MadoIti& main) {
    j_.SetugoKekkaHyojiChu = true;
    // The mode must be 4 before the option is chosen below, since Option1Click() branches on it to
    // collect the wall records.
    j_.SetugoKekkaMode = 4;
    j_.SuiheiKomenSentakuNo = 0;
    // A remembered maximised state comes after the page's fixed size.
    const MadoIti w{main.left, main.top, 12000, main.height, int(j_.SetugoKekkaIchi[0])};
    t.form.text = "筋かい高・面材高補正壁一覧";
    t.at("Frame2").visible = true;
    width_ = w.width - 135;
    height_ = w.height - 330;
    t.form.place.width = width_;
    t.form.place.height = height_;
    const int n = p_.KaisuNO;
    // KaisuNO counts from 0 for a single storey, so 1 opens the second option and 2 the third. The
    // loop below then also closes a storey whose floor area is 0.
    t.at("Option1(1)").enabled = n >= 1;
    t.at("Option1(2)").enabled = n >= 2;
    for (int s = 1; s <= 3; ++s)
        if (p_.YukaMenseki[std::size_t(s)] == 0) t.at(controlName("Option1", s - 1)).enabled = false;
    // The storey shown on the main window, chosen even when its option is disabled.
    t.choose(controlName("Option1", std::clamp<int>(p_.display.HyojiKai, 1, 3) - 1));
    return w;
}

MadoIti SetugoKekka::loadSuiheiKomen(const MadoIti& main) {
    j_.SetugoKekkaHyojiChu = true;
    j_.SetugoKekkaMode = 100;
    j_.SuiheiKomenSentakuNo = 0;
    const auto& g = j_.SuiheiKomenListIchi;
    const MadoIti w{g[0] != 0 ? g[0] : main.left + 300, g[1] != 0 ? g[1] : main.top + 1100, 11780, 4100, 0};
    t.form.text = "水平構面床倍率一覧";
    // This page uses Frame3 alone, so the viewport, the bars and the other pages' controls are
    // hidden; hiding them here matches the early return in layout().
    for (const char* n : {"main_pic", "HScroll1", "VScroll1", "Check接合", "Command2階からの補正", "Frame1", "Frame2"})
        t.at(n).visible = false;
    Control& f3 = t.at("Frame3");
    f3.visible = true;
    f3.place.left = f3.place.top = 90;
    t.at("Label仕様番号").text = "①";
    ListView1 = suiheiKomenList(p_);
    Control& top = t.at("Check最前面");
    top.visible = true;
    top.value = 1;
    if (saizenmenChanged) saizenmenChanged(true);
    width_ = w.width - 135;
    height_ = w.height - 330;
    layout();
    return w;
}

void SetugoKekka::ListView1Click(int i) {
    // List rows count from 1, so the last valid index equals the list's size. Clicks on another
    // page or outside the rows leave the pick unchanged.
    if (j_.SetugoKekkaMode != 100 || i < 1 || i > int(ListView1.size())) return;
    j_.SuiheiKomenSentakuNo = suiheiKomenSentaku(p_, i);
    t.at("Label仕様番号").text = suiheiKomenSiyoBango(j_.SuiheiKomenSentakuNo);
}

// Puts the board back at the origin and sizes it for the records of the current page, so List4 and
// HyojiPeji must be set before the call.
void SetugoKekka::takasaHoseiSize() {
    Control& sub = t.at("Sub_pic");
    sub.place = {0, 0, 10000, takasaHoseiHeight(int(List4.size()), HyojiPeji)};
}

void SetugoKekka::Command1Click(int i) {
    const int n = int(List4.size());
    if (i == 1) {
        // There is a next page while the pages up to this one hold fewer rows than the list. If a
        // page held 30 rows, 70 records would allow the step from pages 1 and 2 (30, 60) but not
        // from 3 (90).
        if (HyojiPeji * kTakasaHoseiPejiGyo >= n) return;
        t.at("Command1(0)").enabled = true;
        ++HyojiPeji;
        if (HyojiPeji * kTakasaHoseiPejiGyo >= n) t.at("Command1(1)").enabled = false;
    } else {
        if (HyojiPeji < 2) return;
        t.at("Command1(1)").enabled = true;
        // Tested before the decrement: leaving page 2 lands on page 1, where 前頁 has nowhere to go.
        if (HyojiPeji == 2) t.at("Command1(0)").enabled = false;
        --HyojiPeji;
    }
    t.at("VScroll1").value = 0;
    takasaHoseiSize();
    layout();
}

// Each storey change starts at the board's top left corner. Page 4 collects its records again and
// returns early; page 0 goes on to the tally and plan size.
void SetugoKekka::Option1Click(int i) {
    t.at("HScroll1").value = 0;
    t.at("VScroll1").value = 0;
    t.at("Sub_pic").place.left = t.at("Sub_pic").place.top = 0;
    if (j_.SetugoKekkaMode == 4) {
        j_.SetugoKekkaKai = std::clamp(i, 0, 2);
        HyojiPeji = 1;
        List4 = TakasaHoseiKabeSyusyu(p_, j_.SetugoKekkaKai);
        t.at("Command1(0)").enabled = false;
        // One full page exactly needs no second page, hence the strict comparison.
        t.at("Command1(1)").enabled = int(List4.size()) > kTakasaHoseiPejiGyo;
        takasaHoseiSize();
        layout();
        return;
    }
    // The note is about storey-1 columns below storey 2, so choosing storey 2 hides it and coming
    // back shows it when KaisuNO is 1.
    if (i == 0) {
        j_.SetugoKekkaKai = 0;
        if (p_.KaisuNO == 1) t.at("Command2階からの補正").visible = true;
    } else if (i == 1) {
        j_.SetugoKekkaKai = 1;
        t.at("Command2階からの補正").visible = false;
    }
    // This recounts the hardware of both storeys from the grids of the last run; the N values are
    // not calculated again.
    KanamonoSyukei(p_, p_.SetugoSiyoHyojiChu);
    const SetugoHeimenSize z = setugoHeimenSize(p_);
    Control& sub = t.at("Sub_pic");
    sub.place.width = z.width;
    sub.place.height = z.height;
    layout();
}

// No new run is needed here: the grids keep the joint class of each column, and with the switch on
// the tally counts just the columns of class 1.
void SetugoKekka::SetugoKekkaHyojiKirikae() {
    Control& chk = t.at("Check接合");
    const bool on = chk.value != 0;
    SetugoSiyoHyojiSettei(p_, on);
    chk.back = on ? kSwitchOn : kFace;
    chk.tooltip = on ? "接合部仕様表示" : "接合計算結果表示";
    KanamonoSyukei(p_, on);
    // Called last, so that the listener finds the flag and the tally already updated.
    if (setugoSiyoChanged) setugoSiyoChanged();
}

void SetugoKekka::resize(double width, double height) {
    width_ = width;
    height_ = height;
    t.form.place.width = width;
    t.form.place.height = height;
    layout();
}

void SetugoKekka::layout() {
    if (j_.SetugoKekkaMode == 100) {
        // The window is held at its designed size at least (the view's minimum size).
        const double height = std::max(4100.0, height_ + 330), width = std::max(11780.0, width_ + 135);
        Control& f3 = t.at("Frame3");
        f3.place.height = height - 725;
        f3.place.width = width - 380;
        Control& list = t.at("ListView1");
        list.place.height = f3.place.height - 900;
        list.place.width = f3.place.width - 240;
        const double top = f3.place.height - 465;
        for (const char* n : {"Label1", "Label仕様番号", "Check最前面"}) t.at(n).place.top = top;
        return;
    }
    // Sizes are of the client area here, so the window's border is already taken off.
    Control& main = t.at("main_pic");
    // For the starting client width of 10575 the viewport is 9935 wide and ends at 90 + 9935 =
    // 10025; the right-hand controls begin at 10040, leaving a gap of 15. The height works the
    // same way, and max() stops a tiny window from giving a negative size.
    main.place.width = std::max(0.0, width_ - 775 + 135);
    main.place.height = std::max(0.0, height_ - 945 + 330);
    Control& v = t.at("VScroll1");
    Control& h = t.at("HScroll1");
    const double right = width_ - 670 + 135;
    v.place.left = right;
    h.place.left = main.place.left;
    h.place.width = main.place.width;
    h.place.top = height_ + 330 - 870;
    for (const char* n : {"Frame1", "Frame2", "Check接合", "Command2階からの補正"}) t.at(n).place.left = right;
    const Control& chk = t.at("Check接合");
    if (j_.SetugoKekkaMode == 3) {
        v.place.top = main.place.top;
        v.place.height = main.place.height;
    } else if (j_.SetugoKekkaMode == 4) {
        // The bar starts below the page buttons, which end at 1000 + 990 = 1990, and ends level
        // with the viewport, whose top is 60.
        v.place.top = 2070;
        v.place.height = std::max(255.0, main.place.height + 60 - 2070);
    } else {
        v.place.top = chk.place.top + chk.place.height + 100;
        v.place.height = std::max(255.0, height_ - 2800 + 330);
    }
    const Control& sub = t.at("Sub_pic");
    // A bar that the sizes hide takes the board home with it.
    auto bar = [&](Control& b, double viewport, double content, double& offset) {
        if (viewport >= content) {
            b.visible = false;
            b.value = 0;
            offset = 0;
        } else {
            b.visible = true;
            b.max = int(vb::RoundIti(content - viewport));
            b.value = std::min(b.value, b.max);
        }
    };
    Control& s = t.at("Sub_pic");
    bar(h, main.place.width, sub.place.width, s.place.left);
    bar(v, main.place.height, sub.place.height, s.place.top);
}

void SetugoKekka::closeRule(const MadoIti& now) {
    auto& g = j_.SetugoKekkaIchi;
    if (j_.SetugoKekkaMode == 100) {
        if (now.state == 0) j_.SuiheiKomenListIchi = {now.left, now.top};
    } else if (now.state != 0) {
        // For a maximised window just the state is stored, so the last normal size and position
        // survive for the next load.
        g[0] = now.state;
    } else {
        g[1] = now.width;
        g[2] = now.height;
        g[3] = now.left;
        g[4] = now.top;
    }
    j_.SetugoKekkaHyojiChu = false;
    j_.SuiheiKomenSentakuNo = 0;
    // Read before the mode is reset below, because the list pages must stop there and leave the
    // main window's plan as it is.
    const bool page0 = j_.SetugoKekkaMode == 0;
    // Closing in any page returns the window to its results page, so that the results button
    // works again after a list page.
    j_.SetugoKekkaMode = 0;
    if (!page0) return;
    // The hardware plan with its menu items enabled and (い) shown again: one step with the
    // tool's --hardware, so the menu's ticks, flags and enabled states agree.
    KanamonoHyojiKaisi(p_, 1);
    // Storey index 0 becomes storey 1 on the main window, and index 1 becomes storey 2.
    p_.display.HyojiKai = int16_t(j_.SetugoKekkaKai != 0 ? 2 : 1);
    p_.display.HyojiMode = 0;
}

}  // namespace kenmora
