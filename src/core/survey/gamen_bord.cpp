// Controls of the survey subsystem that lie beside the plan board: the axis-origin panel "原点",
// the wall attribute panel Picture3(0), the column-offset panel Picture2(16), the storey-overlay
// box Check3(7) on the toolbar and the joint-results button in Frame10(0).
#include "survey/kabe_henshu.h"
#include "base/vb.h"
#include "calc/kabe_siyo.h"
#include "survey/sindan_settei.h"
#include "survey/survey_gamen.h"

namespace kenmora {

void SurveySession::Pages::bord() {
    SurveyInputs& s = in();
    auto& en = s.enabled;

    external("Frame10(1)");
    static const struct {
        int i;
        const char* text;
        double l, tp;
    } genten[4] = {{11, "LT", 60, 260}, {12, "RT", 380, 260}, {10, "LB", 60, 700}, {13, "RB", 380, 700}};
    for (const auto& g : genten) {
        Control& o = option(N("Option19", g.i), "Frame10(1)", g.text, g.l, g.tp, 320, 330, &s.Option19[g.i],
                            &en.Option19[g.i], [i = g.i](SurveyEnv& e) { Option19Click(e, i); });
        o.style = 1;
    }

    external("Picture3(0)");
    auto opt16 = [&](int i, const std::string& parent, std::string_view text, double l, double tp, double w) -> Control& {
        Control& o = option(N("Option16", i), parent, text, l, tp, w, 270, &s.Option16[i], &en.Option16[i],
                            [this, i](SurveyEnv& e) { Option16Click(e, i, S.hensyu_ ? S.hensyu_->ToolNo : 0); });
        o.style = 1;
        return o;
    };
    static const char* const roman[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    frame("Frame5(4)", "Picture3(0)", "接合", 60, 0, 1680, 540);
    for (int k = 0; k < 4; ++k) opt16(k, "Frame5(4)", roman[k], 60 + 390 * k, 220, 370);
    // The buttons of each frame below its title, as the joint frame's are (over it, they would
    // hide 種類, 劣化 and 基礎); the frames as much taller and lower.
    frame("Frame5(1)", "Picture3(0)", "開口", 60, 560, 1680, 1060);
    opt16(4, "Frame5(1)", "無", 60, 220, 370);
    opt16(5, "Frame5(1)", "有", 450, 220, 370);
    Control& o6 = opt16(6, "Frame5(1)", "Ⅱ", 840, 220, 370);
    Control& o7 = opt16(7, "Frame5(1)", "Ⅲ", 1230, 220, 370);
    // The opening classes Ⅱ and Ⅲ are not offered by either method.
    o6.visible = o7.visible = false;
    const std::string syurui = waku_("Frame5(1)", "種類", 60, 500, 1560, 540);
    opt16(8, syurui, "窓", 60, 220, 700);
    opt16(9, syurui, "掃出", 790, 220, 700);
    frame("Frame5(2)", "Picture3(0)", "劣化", 60, 1640, 1680, 540);
    for (int k = 0; k < 3; ++k) opt16(10 + k, "Frame5(2)", roman[k], 60 + 390 * k, 220, 370);
    frame("Frame5(3)", "Picture3(0)", "基礎", 60, 2200, 1680, 540);
    for (int k = 0; k < 3; ++k) opt16(13 + k, "Frame5(3)", roman[k], 60 + 390 * k, 220, 370);

    external("Frame17");
    // Beside the three overlay options, wide enough for the caption the toolbar gives it (切替).
    Control& overlay = check("Check3(7)", "Frame17", "", 1740, 30, 600, 255, &s.Check3[7], &en.Check3[7],
                             [](SurveyEnv& e) { Check3Click(e, 7); });
    source([this, &overlay] {
        overlay.back = in().Check3[7] == 1 ? LabelColor::fromRgb(128, 255, 255) : kFaceIro;
    });

    external("Picture2(16)");
    named("Label3(307)", ControlKind::Label, "Picture2(16)", "X方向", 120, 150, 800, 240);
    named("Label3(308)", ControlKind::Label, "Picture2(16)", "Y方向", 120, 520, 800, 240);
    for (int i : {61, 62}) {
        Control& b = textBox(N("Text7", i), "Picture2(16)", 950, i == 61 ? 120 : 490, 1200, 285, &s.Text7[i],
                             &en.Text7[i], [i](SurveyEnv& e, const std::string& v) { Text7Change(e, i, v); });
        b.align = TextAlign::Right;
        // An emptied box moves by 0; with both at 0 設　定 does nothing.
        b.suuti = hoseiTuki(kuuhakuKa(suutiHani(i == 61 ? "X方向の移動量" : "Y方向の移動量", -kZahyoGendo, kZahyoGendo, "mm")),
                            "空欄 → 0（設　定、両方 0 なら何もしない）", false, false);
    }
    label("Picture2(16)", "mm", 2200, 150, 400);
    label("Picture2(16)", "mm", 2200, 520, 400);
    // 設　定 moves or copies the rows an area pick holds by the typed distances; the offset column
    // places its column by a click on the board instead and has no use for it.
    Control& settei = button("Command3(4)", "Picture2(16)", "設　定", 950, 850, 1200, 330, [this] {
        if (HensyuJotai* h = S.hensyu_) {
            h->IdoX = vb::Val(in().Text7[61]);
            h->IdoY = vb::Val(in().Text7[62]);
            h->IdoSetteiMachi = true;
        }
    });
    source([this, &settei] { settei.visible = !(S.hensyu_ && S.hensyu_->ToolNo == 19); });

    external("Frame10(0)");
    Control& setugo = button("Command8(42)", "Frame10(0)", "", 30, 30, 870, 1400, [this] { setugoKekkaButton(S); });
    setugo.tooltip = madoMei(SurveyMado::SetugoKekka);
    setugo.picture = "pictures/setugo_kekka.svg";
}

}  // namespace kenmora
