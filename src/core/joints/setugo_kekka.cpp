#include "joints/setugo_kekka.h"

#include <algorithm>
#include <cmath>

#include "base/colour.h"
#include "joints/jikugumi_view.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "joints/nyuryoku_naiyo.h"
#include "draw/recording_surface.h"
#include "joints/setugo_heimen.h"

namespace kenmora {
namespace {

const LabelColor kSwitchOn = LabelColor::fromRgb(192, 255, 255);
const LabelColor kFace = LabelColor::of(LabelColor::Role::ButtonFace);

Control& put(ControlTable& t, const std::string& name, ControlKind k, const std::string& parent, double l, double tp,
             double w, double h, const std::string& text = {}) {
    Control& c = t.add(name, k, parent);
    c.place = {l, tp, w, h};
    c.text = text;
    return c;
}

bool bearingLine(const Project& p, int syubetu) {
    const CellTable& t = p.TorisinData;
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    for (int r = 1; r <= nt; ++r)
        if (t.num(torisin::TorisinSyubetu, r) == syubetu && t.num(torisin::TorisinIro, r) == 2) return true;
    return false;
}

}  // namespace

bool SetugoKekkaKaikuChk(const Project& p, Messages& msg) {
    if (p.SetugoKeisanUMU != 1) return false;
    if (!bearingLine(p, 2) || !bearingLine(p, 1)) {
        msg.info("通り芯が、入力されていません。");
        return false;
    }
    return true;
}

SetugoKekka::SetugoKekka(Project& p, const SetteiData& settei, Messages& msg, SetugoKekkaJotai& jotai)
    : p_(p), settei_(settei), msg_(msg), j_(jotai) {
    build();
}

void SetugoKekka::build() {
    t.form.text = "接合結果一覧";
    t.form.place = {0, 0, width_, height_};
    put(t, "main_pic", ControlKind::Picture, "", 90, 60, 8415, 6615).back = LabelColor::fromRgb(255, 255, 255);
    Control& sub = put(t, "Sub_pic", ControlKind::Picture, "main_pic", 0, 0, 11300, 3000);
    sub.back = LabelColor::fromRgb(255, 255, 255);
    t.onPaint("Sub_pic", [this](Surface& s, double, double) {
        if (j_.SetugoKekkaMode == 3) NyuryokuNaiyoHyoji(p_, s);
        else SetugoHeimenHyoji(p_, j_.SetugoKekkaKai, p_.SetugoSiyoHyojiChu, s);
    });
    for (const char* name : {"HScroll1", "VScroll1"}) {
        Control& b = put(t, name, name[0] == 'H' ? ControlKind::HScroll : ControlKind::VScroll, "", 0, 0, 255, 255);
        b.smallChange = 100;
        b.largeChange = 1000;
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
    t.onChange("HScroll1", [this] { t.at("Sub_pic").place.left = -t.at("HScroll1").value; });
    t.onChange("VScroll1", [this] { t.at("Sub_pic").place.top = -t.at("VScroll1").value; });
}

MadoIti SetugoKekka::load(const MadoIti& main) {
    MadoIti w;
    const auto& g = j_.SetugoKekkaIchi;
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
    SetugoRun fresh(SetugoGawa::Window);
    run = std::move(fresh);
    run.progress = progress;
    SetugoKekkaKeisan(run, p_, settei_, msg_, p_.SetugoSiyoHyojiChu);
    p_.KanamonoKekkaAri = true;

    width_ = w.width;
    height_ = w.height;
    t.form.place.width = w.width;
    t.form.place.height = w.height;
    t.choose("Option1(0)");
    t.at("Option1(2)").visible = false;
    Control& f1 = t.at("Frame1");
    f1.place.height = 855;
    chk.place.top = f1.place.top + f1.place.height + 100;
    Control& note = t.at("Command2階からの補正");
    note.place.top = chk.place.top + chk.place.height + 100;
    layout();
    return w;
}

MadoIti SetugoKekka::loadNyuryokuNaiyo(const MadoIti& main) {
    j_.SetugoKekkaHyojiChu = true;
    j_.SetugoKekkaMode = 3;
    const MadoIti w{main.left + (main.width - 12000) / 2, main.top + 1100, 12000, 8335, 0};
    t.form.text = "入力内容一覧";
    t.at("Frame1").visible = false;
    // The table's height is known once it is laid out: measure it on a recording surface.
    RecordingSurface probe = RecordingSurface::board(8300 / kTwipsPerMm, 40000 / kTwipsPerMm);
    Control& sub = t.at("Sub_pic");
    sub.place = {0, 0, 8300, NyuryokuNaiyoHyoji(p_, probe)};
    width_ = w.width - 135;
    height_ = w.height - 330;
    layout();
    return w;
}

void SetugoKekka::Option1Click(int i) {
    t.at("HScroll1").value = 0;
    t.at("VScroll1").value = 0;
    t.at("Sub_pic").place.left = t.at("Sub_pic").place.top = 0;
    if (i == 0) {
        j_.SetugoKekkaKai = 0;
        if (p_.KaisuNO == 1) t.at("Command2階からの補正").visible = true;
    } else if (i == 1) {
        j_.SetugoKekkaKai = 1;
        t.at("Command2階からの補正").visible = false;
    }
    KanamonoSyukei(p_, p_.SetugoSiyoHyojiChu);
    const SetugoHeimenSize z = setugoHeimenSize(p_);
    Control& sub = t.at("Sub_pic");
    sub.place.width = z.width;
    sub.place.height = z.height;
    layout();
}

void SetugoKekka::SetugoKekkaHyojiKirikae() {
    Control& chk = t.at("Check接合");
    const bool on = chk.value != 0;
    SetugoSiyoHyojiSettei(p_, on);
    chk.back = on ? kSwitchOn : kFace;
    chk.tooltip = on ? "接合部仕様表示" : "接合計算結果表示";
    KanamonoSyukei(p_, on);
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
    // Sizes are of the client area here, so the window's border is already taken off.
    Control& main = t.at("main_pic");
    main.place.width = std::max(0.0, width_ - 775 + 135);
    main.place.height = std::max(0.0, height_ - 945 + 330);
    Control& v = t.at("VScroll1");
    Control& h = t.at("HScroll1");
    const double right = width_ - 670 + 135;
    v.place.left = right;
    h.place.left = main.place.left;
    h.place.width = main.place.width;
    h.place.top = height_ + 330 - 870;
    for (const char* n : {"Frame1", "Check接合", "Command2階からの補正"}) t.at(n).place.left = right;
    const Control& chk = t.at("Check接合");
    if (j_.SetugoKekkaMode == 3) {
        v.place.top = main.place.top;
        v.place.height = main.place.height;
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
            b.max = int(std::lround(content - viewport));
            b.value = std::min(b.value, b.max);
        }
    };
    Control& s = t.at("Sub_pic");
    bar(h, main.place.width, sub.place.width, s.place.left);
    bar(v, main.place.height, sub.place.height, s.place.top);
}

void SetugoKekka::closeRule(const MadoIti& now) {
    auto& g = j_.SetugoKekkaIchi;
    if (now.state != 0) {
        g[0] = now.state;
    } else {
        g[1] = now.width;
        g[2] = now.height;
        g[3] = now.left;
        g[4] = now.top;
    }
    j_.SetugoKekkaHyojiChu = false;
    const bool page0 = j_.SetugoKekkaMode == 0;
    // Closing in any page returns the window to its results page, so that the results button
    // works again after a list page.
    j_.SetugoKekkaMode = 0;
    if (!page0) return;
    p_.KanamonoHyojiMode = 1;
    p_.display.m_hyoji_kanamono = true;
    p_.display.m_hyoji_kanamono1 = p_.display.m_hyoji_kanamono3 = false;
    p_.display.HyojiKai = int16_t(j_.SetugoKekkaKai != 0 ? 2 : 1);
    p_.display.HyojiMode = 0;
}

}  // namespace kenmora
