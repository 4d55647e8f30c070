/*
 * Builds and fills one reference window whose form is fixed at construction by its mode: the
 * report sheet, the damper count, or the arrangement check and distance tables. The constructor
 * only creates controls; load must follow to size the window and set what is shown. Filling works
 * by name, as the functions that compute a table return cells whose names must match controls
 * created here. In the third form both tables are built on the same spot, the kind decides which
 * is visible, and the storey buttons refill it through Option1Click.
 */
#include "results/sankozu.h"

#include "base/vb.h"
#include "model/project.h"
#include "results/form_build.h"
#include "results/hokokusyo.h"
#include "results/keisan_kekka.h"
#include "results/kiten_kyori.h"
#include "settings/settei.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

using form::caption;
using form::put;

std::string N(const char* base, int i) { return controlName(base, i); }

Control& whiteCell(ControlTable& t, std::string name, const std::string& parent, double l, double top, double w,
                   double h, std::string_view text = {}) {
    Control& c = form::cell(t, std::move(name), parent, l, top, w, h, TextAlign::Center);
    c.text = std::string(text);
    return c;
}

}  // namespace

// The steps all write into the same result, the two ratios with the tolerance taken from the
// settings. The finished result covers the storeys, so the window can switch between them without
// calculating again.
HaitiKekka haitiKakuninJunbi(const Project& p, const SetteiData& settei, Messages& msg) {
    HaitiKekka k;
    const double g = haitiGosa(settei);
    KabeTyokkaRituKeisan(p, g, k);
    HasiraTyokkaRituKeisan(p, g, k);
    DesumiKadoKeisan(p, k, msg);
    return k;
}

// A text of spaces alone counts as empty.
bool moshikomiHintEnabled(const Project& p) { return vb::Trim(p.HokokusyoData.at(3).text()).empty(); }

SankozuSansyo::SankozuSansyo(SurveyEnv& env, SettingsStore& store, int mode, int syurui, HaitiKekka haiti)
    : SankozuModeNO(mode), SankozuSyuruiNO(syurui), env_(env), p_(env.p), haiti_(haiti) {
    t.form.text = "参考図";
    if (mode == kSankozuHokokusyo) {
        sheet_ = std::make_unique<HokokusyoSheet>(t, env, store);
        // The callback reads the window's own close when it runs, so that may be set after
        // construction or left empty. It captures this, so the window must stay at its address
        // while the sheet lives.
        sheet_->close = [this] {
            if (close) close();
        };
    } else if (mode == kSankozuSeisin) {
        buildSeisin();
    } else {
        buildSansyo();
    }
}

// Defined where hokokusyo.h is included, because destroying the owned sheet needs its complete
// type.
SankozuSansyo::~SankozuSansyo() = default;

void SankozuSansyo::buildSansyo() {
    // The three legends of the arrangement check.
    struct Hanrei {
        const char* title;
        const char* lines[4];
    };
    const Hanrei hanrei[3] = {
        {"壁・柱直下率", {"0.60≦ ： ◎", "0.50≦ ： ○", "0.40≦ ： △", "0.40＞ ： ×"}},
        {"隅角部両方壁無", {"0 ： ◎", "1 ： ○", "2 ： △", "3≦ ： ×"}},
        {"隅角部片方壁無", {"0 ： ◎", "2 ： ○", "3 ： △", "4≦ ： ×"}},
    };
    // Runs on across the legends, giving Label1(0..3), (4..7) and (8..11).
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        const std::string f = N("Frame2", 25 + k);
        put(t, f, ControlKind::Frame, "", 120 + 1500 * k, 30, 1440, 1260, hanrei[k].title);
        for (int j = 0; j < 4; ++j) caption(t, N("Label1", n++), f, 240, 270 + 225 * j, 1140, 225, hanrei[k].lines[j]);
    }
    // The table of the arrangement check.
    put(t, "Picture1(10)", ControlKind::Picture, "", 210, 1350, 5400, 2100);
    const std::string P = "Picture1(10)";
    whiteCell(t, "Label2(42)", P, 0, 0, 1800, 840, "耐力壁直下率");
    whiteCell(t, "Label2(43)", P, 1800, 0, 900, 420, "Ｘ方向");
    whiteCell(t, "Label2(44)", P, 1800, 420, 900, 420, "Ｙ方向");
    whiteCell(t, "Label2(45)", P, 0, 840, 2700, 420, "柱 直 下 率");
    whiteCell(t, "Label2(46)", P, 0, 1260, 2700, 420, "隅角部両方壁無 箇所数");
    whiteCell(t, "Label2(47)", P, 0, 1680, 2700, 420, "隅角部片方壁無 箇所数");
    // Control indices of the X and Y cells of each row. They are not consecutive, and Option1Click
    // finds the cells by these names, so they cannot be renumbered here alone.
    const std::pair<int, int> cells[5] = {{60, 60}, {61, 61}, {30, 56}, {62, 62}, {63, 63}};
    for (int r = 0; r < 5; ++r) {
        whiteCell(t, N("Label3", cells[r].first), P, 2700, 420 * r, 1350, 420);
        whiteCell(t, N("Label4", cells[r].second), P, 4050, 420 * r, 1350, 420);
    }
    // The distance table (kind 2), lying over the table and the legends.
    // Opaque: it hides what lies under it.
    put(t, "Frame5", ControlKind::Frame, "", 120, 30, 5595, 3495, "基点からの距離").back = form::buttonFace();
    // Columns are 820 apart with cells 800 wide, and each heading of 1640 spans an X and Y pair.
    const double colX[4] = {1080, 1900, 2720, 3540};
    caption(t, N("Label6", 0), "Frame5", colX[0], 300, 1640, 225, "重心", TextAlign::Center);
    caption(t, N("Label6", 1), "Frame5", colX[2], 300, 1640, 225, "剛心", TextAlign::Center);
    for (int c = 0; c < 4; ++c)
        caption(t, N("Label6", 2 + c), "Frame5", colX[c], 570, 820, 225, c % 2 == 0 ? "Ｘ方向" : "Ｙ方向",
                TextAlign::Center);
    static const char* const kado[4] = {"左下角", "左上角", "右上角", "右下角"};
    for (int r = 0; r < 4; ++r) {
        const double y = 870 + 330 * r;
        caption(t, N("Label6", 6 + r), "Frame5", 120, y, 900, 255, kado[r]);
        // The numbering follows kitenKyoriHyoji: the centre of gravity uses 0 to 7 and the centre
        // of rigidity 8 to 15, two per corner. Row 1, the upper left corner, therefore holds 2, 3,
        // 10 and 11.
        form::cell(t, N("Label5", 2 * r), "Frame5", colX[0], y, 800, 300);
        form::cell(t, N("Label5", 2 * r + 1), "Frame5", colX[1], y, 800, 300);
        form::cell(t, N("Label5", 8 + 2 * r), "Frame5", colX[2], y, 800, 300);
        form::cell(t, N("Label5", 9 + 2 * r), "Frame5", colX[3], y, 800, 300);
    }
    caption(t, N("Label6", 10), "Frame5", 120, 2250, 2500, 255, " 重心・剛心の差");
    form::cell(t, "Label5(16)", "Frame5", colX[2], 2250, 800, 300);
    form::cell(t, "Label5(17)", "Frame5", colX[3], 2250, 800, 300);
    caption(t, N("Label6", 11), "Frame5", 120, 2700, 1500, 255, "単位：mm");
    // The storey buttons, over the distance table.
    put(t, "Frame1", ControlKind::Frame, "", 4620, 30, 1080, 1260);
    static const char* const kai[3] = {"１階", "２階", "３階"};
    for (int i = 0; i < 3; ++i) {
        Control& o = put(t, N("Option1", i), ControlKind::Option, "Frame1", 120, 240 + 330 * i, 840, 300, kai[i]);
        o.style = 1;
        // The index is captured by value because the loop variable is gone when the click arrives.
        t.onClick(N("Option1", i), [this, i] { Option1Click(i); });
    }
    Control& note = caption(t, "Label2(60)", "", 2820, 3620, 2900, 255, "斜め壁の直下率は算定していません");
    note.back = form::white();
}

void SankozuSansyo::buildSeisin() {
    put(t, "Picture4", ControlKind::Picture, "", 0, 120, 6700, 1440);
    // Each column starts where the previous one ends, and the last reaches 5000 + 1700 = 6700, the
    // width of the picture. A heading and three rows of 360 fill its height of 1440.
    const double x[5] = {0, 900, 2100, 3300, 5000};
    const double w[5] = {900, 1200, 1200, 1700, 1700};
    for (int c = 0; c < 5; ++c) {
        form::cell(t, N("Label7", c), "Picture4", x[c], 0, w[c], 360, TextAlign::Center).back = LabelColor{};
        for (int r = 0; r < 3; ++r)
            form::cell(t, N("Label8", 5 * r + c), "Picture4", x[c], 360 + 360 * r, w[c], 360,
                       c == 2 ? TextAlign::Right : TextAlign::Center);
    }
}

void SankozuSansyo::load(int HyojiKai, double mainHeight) {
    // Kept here and put back on the last line, so that filling the window leaves the flag as it
    // was. An early return in between would skip the restoring.
    const bool henko = p_.HenkoAri;
    if (SankozuModeNO == kSankozuHokokusyo) {
        // Content 2: sizable, as high as the main window, the tab control filling it.
        t.form.text = "耐震診断報告書作成";
        // The designed sizes are outer ones, so the frame is taken off: 12600 - 135 = 12465.
        t.form.place.width = 12600 - kWakuHaba;
        t.form.place.height = mainHeight - kWakuTaka;
        sheet_->load();
        // Passes the size on to the sheet, which setting the form's place alone does not do.
        resize(t.form.place.width, t.form.place.height);
        // The page bars' heights as the load gives them.
        for (const char* bar : {"VScroll1(0)", "VScroll1(1)", "VScroll1(2)"}) {
            // Done after the resize, so that the parent's height read here is the current one.
            Control& b = t.at(bar);
            b.place.top = 0;
            b.place.height = t.at(t.at(bar).parent).place.height - 65;
        }
    } else if (SankozuModeNO == kSankozuSeisin) {
        t.form.text = "制震金具";
        t.form.place.width = 7200 - kWakuHaba;
        t.form.place.height = 2550 - kWakuTaka;
        Control& pic = t.at("Picture4");
        // Centred on the outer width and shifted 50 to the left: (7200 - 6700) / 2 - 50 = 200.
        pic.place.left = (7200 - pic.place.width) / 2 - 50;
        pic.place.top = 120;
        for (const KekkaCell& c : seisinKanaguHyoji(p_, HyojiKai)) t.at(c.name).text = c.text;
    } else {
        t.form.place.width = 5940 - kWakuHaba;
        t.form.place.height = 4365 - kWakuTaka;
        const bool kiten = SankozuSyuruiNO == kSyuruiKiten;
        t.at("Frame5").visible = kiten;
        // The arrangement check's legends and table lie under the distance table: not shown with it.
        for (const char* c : {"Frame2(25)", "Frame2(26)", "Frame2(27)", "Picture1(10)"}) t.at(c).visible = !kiten;
        t.form.text = kiten ? "重心・剛心の基点からの距離" : "耐力壁配置確認";
        // KaisuNO 0 leaves only the first storey button enabled and 1 leaves the first two; other
        // values disable none.
        if (p_.KaisuNO == 0) t.at("Option1(1)").enabled = t.at("Option1(2)").enabled = false;
        if (p_.KaisuNO == 1) t.at("Option1(2)").enabled = false;
        // A storey outside 1..3 has no button, so none is chosen for it here.
        if (HyojiKai >= 1 && HyojiKai <= 3) t.choose(N("Option1", HyojiKai - 1));
        t.at("Label2(60)").visible = p_.KabeSeisinUmu;
    }
    p_.HenkoAri = henko;
}

// Button 0 stands for storey 1. Only the cells of the window's own kind are written; those of the
// hidden table stay untouched.
void SankozuSansyo::Option1Click(int i) {
    const int s = i + 1;
    const KekkaCells cells = SankozuSyuruiNO == kSyuruiKiten ? kitenKyoriHyoji(p_, s) : haitiHyoji(p_, haiti_, s);
    for (const KekkaCell& c : cells) t.at(c.name).text = c.text;
}

void SankozuSansyo::resize(double clientWidth, double clientHeight) {
    t.form.place.width = clientWidth;
    t.form.place.height = clientHeight;
    // Only the report form owns a sheet; in the others the pointer is null.
    if (sheet_) sheet_->resize(clientWidth, clientHeight);
}

// Copies report items 3 and 4 to labels 81 and 82, each behind a full-width space, so an empty
// item leaves just that space.
void SankozuSansyo::closeRule() {
    p_.Label3.setText(81, "　" + p_.HokokusyoData.at(3).text());
    p_.Label3.setText(82, "　" + p_.HokokusyoData.at(4).text());
}

}  // namespace kenmora
