#include "editors/offset_bord.h"

#include <array>

#include "base/control_teigi.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "board/sentaku.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

namespace {

constexpr const char* kKyoriTip = "距離を入力後、複写移動する線を指定する　「終了」は、最後まで押さない";
constexpr const char* kIchiTip = "方向を選択後、位置を指定する　「終了」は、最後まで押さない";

// The window's controls, twips in their container. The pages share the client area: each page's
// frame lies at the top left and only the open page's frame is shown.
constexpr ControlTeigi kTeigi[] = {
    // Page 1: parallel copy or move.
    {"Frame1", ControlKind::Picture, "", "", {60, 60, 2880, 1380}},
    {"Option1(0)", ControlKind::Option, "Frame1", "複写", {240, 180, 1000, 300}},
    {"Option1(1)", ControlKind::Option, "Frame1", "移動", {1440, 180, 1000, 300}},
    {"Label1(0)", ControlKind::Label, "Frame1", "距離(mm)", {240, 660, 900, 255}},
    {"Text1(0)", ControlKind::TextBox, "Frame1", "", {1200, 620, 1440, 315}},
    {"Command1(1)", ControlKind::Button, "Frame1", "終　了", {1440, 1020, 1200, 330}},
    // Page 2: horizontal angle braces. The direction buttons sit in the quadrants of a cross.
    {"Frame2", ControlKind::Picture, "", "", {60, 60, 2970, 1740}},
    {"Line2(0)", ControlKind::Line, "Frame2", "", {}},
    {"Line2(1)", ControlKind::Line, "Frame2", "", {}},
    {"Option2(0)", ControlKind::Option, "Frame2", "", {840, 420, 255, 255}},
    {"Option2(1)", ControlKind::Option, "Frame2", "", {840, 1020, 255, 255}},
    {"Option2(2)", ControlKind::Option, "Frame2", "", {360, 1020, 255, 255}},
    {"Option2(3)", ControlKind::Option, "Frame2", "", {360, 420, 255, 255}},
    {"Frame4", ControlKind::Frame, "Frame2", "オフセット mm", {1500, 60, 1380, 1080}},
    {"Label1(1)", ControlKind::Label, "Frame4", "X =", {120, 330, 420, 255}},
    {"Text1(1)", ControlKind::TextBox, "Frame4", "", {540, 290, 720, 315}},
    {"Label1(2)", ControlKind::Label, "Frame4", "Y =", {120, 690, 420, 255}},
    {"Text1(2)", ControlKind::TextBox, "Frame4", "", {540, 650, 720, 315}},
    {"Command2(1)", ControlKind::Button, "Frame2", "終　了", {1620, 1320, 1200, 330}},
    // Page 3: joint dampers, one place or two places (upper and lower) at a joint.
    {"Frame3", ControlKind::Picture, "", "", {60, 60, 4080, 2580}},
    {"Frame5", ControlKind::Frame, "Frame3", "１カ所設置", {60, 60, 1920, 1980}},
    {"Frame6", ControlKind::Frame, "Frame3", "上下２カ所設置", {2100, 60, 1920, 1980}},
    {"Command3(1)", ControlKind::Button, "Frame3", "終　了", {2820, 2160, 1200, 330}},
};

// The joint mark of a diagram (a column crossed by a beam) and its four buttons at the top,
// right, bottom and left, in the diagram's frame.
void gyoten(ControlTable& t, const std::string& frame, int first, int markIndex) {
    constexpr double cx = 960, cy = 1080;
    Control& sq = t.add(controlName("Label4", markIndex), ControlKind::Label, frame);
    sq.place = {cx - 150, cy - 150, 300, 300};
    sq.border = true;
    sq.back = LabelColor::fromRgb(128, 128, 128);
    Control& h = t.add(controlName("Line4", 2 * markIndex), ControlKind::Line, frame);
    h.x1 = 240, h.y1 = cy, h.x2 = 1680, h.y2 = cy;
    Control& v = t.add(controlName("Line4", 2 * markIndex + 1), ControlKind::Line, frame);
    v.x1 = cx, v.y1 = 300, v.x2 = cx, v.y2 = 1860;
    const TwipBox at[4] = {{cx + 60, cy - 600, 255, 255},
                           {cx + 360, cy + 60, 255, 255},
                           {cx - 315, cy + 345, 255, 255},
                           {cx - 615, cy - 315, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        Control& o = t.add(controlName("Option4", first + i), ControlKind::Option, frame);
        o.place = at[i];
    }
}

}  // namespace

OffsetBord::OffsetBord(EditorSession& s, SettingsStore& store, std::function<void()> close)
    : s_(s), store_(store), close_(std::move(close)) {
    build();
}

void OffsetBord::build() {
    addControls(t_, kTeigi);
    t_["Line2(0)"].x1 = 120, t_["Line2(0)"].y1 = 840, t_["Line2(0)"].x2 = 1320, t_["Line2(0)"].y2 = 840;
    t_["Line2(1)"].x1 = 720, t_["Line2(1)"].y1 = 240, t_["Line2(1)"].x2 = 720, t_["Line2(1)"].y2 = 1440;
    gyoten(t_, "Frame5", 0, 0);
    gyoten(t_, "Frame6", 4, 1);
    for (const char* n : {"Frame1", "Option1(0)", "Option1(1)", "Label1(0)", "Text1(0)", "Command1(1)"})
        t_[n].tooltip = kKyoriTip;
    for (const char* page : {"Frame2", "Frame3"})
        for (Control& c : t_.controls())
            if (c.name == page || c.parent == page || (page == std::string("Frame2") && c.parent == "Frame4") ||
                (page == std::string("Frame3") && (c.parent == "Frame5" || c.parent == "Frame6")))
                c.tooltip = kIchiTip;

    for (int i = 0; i < 2; ++i) t_.onClick(controlName("Option1", i), [this, i] { s_.st.HeikoIdoChk = i; });
    // The board reads the distance box itself at every pick.
    t_.onChange("Text1(0)", [this] { s_.HeikoKyori = t_["Text1(0)"].text; });
    for (int i = 0; i < 4; ++i) t_.onClick(controlName("Option2", i), [this] { HiutiIchiSettei(); });
    t_.onChange("Text1(1)", [this] { HiutiIchiSettei(); });
    t_.onChange("Text1(2)", [this] { HiutiIchiSettei(); });
    for (int i = 0; i < 8; ++i)
        t_.onClick(controlName("Option4", i), [this, i] {
            s_.SeisinHaiti = i;
            s_.st.NyuryokuJotai = 0;  // a half-placed damper is abandoned
        });
    for (int i = 0; i < 3; ++i) {
        const std::string n = controlName("Text1", i);
        t_.on(n, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            if (a.key == 13) a.key = 0;
        });
        t_.on(n, ControlEvent::GotFocus, [this](ControlEventArgs& a) { a.selectAll = s_.env().settei.TextSentakuChk; });
    }
    for (const char* n : {"Command1(1)", "Command2(1)", "Command3(1)"}) {
        t_.onClick(n, [this] { syuryo(); });
        t_[n].causesValidation = false;
    }
    // The distance and the offsets within what the board holds (a distance of 0 or none is told at
    // the board's pick).
    {
        SuutiHani kyori = kuuhakuKa(suutiHani("距離", 0, kZahyoGendo, "mm"));
        kyori.botanKyohi = "空欄・0 → 盤上の指示で「距離が、入力されていません。」";
        t_["Text1(0)"].suuti = kyori;
    }
    // An emptied offset is 0: the column goes to the picked point.
    t_["Text1(1)"].suuti = hoseiTuki(kuuhakuKa(suutiHani("オフセット X", -kZahyoGendo, kZahyoGendo, "mm")), "空欄 → 0", false, false);
    t_["Text1(2)"].suuti = hoseiTuki(kuuhakuKa(suutiHani("オフセット Y", -kZahyoGendo, kZahyoGendo, "mm")), "空欄 → 0", false, false);
    t_.setMessages(&s_.env().sig.messages());
}

MadoBasyo OffsetBord::load(int mode, double mainTop, double mainLeft) {
    OffsetBordMode = mode;
    basyo = madoBasyo(madoIchiYomu(store_, kOffsetBordTop, kOffsetBordLeft), mainTop, mainLeft, 4000, 2000);
    for (int f = 1; f <= 3; ++f) t_["Frame" + std::to_string(f)].visible = f == mode;
    switch (mode) {
    case 1: {
        HeikoIdoSumi = false;
        t_.form.text = "平行複写・移動";
        t_.form.place = {0, 0, 3045, 1900};
        t_.choose(controlName("Option1", s_.st.HeikoIdoChk == 1 ? 1 : 0));
        const double d = vb::Val(s_.HeikoKyori);
        t_.assignText("Text1(0)", d == 0 ? "" : vb::Format(d, "0.0"));
        break;
    }
    case 2: {
        t_.form.text = "火打梁位置";
        t_.form.place = {0, 0, 3090, 2240};
        // Each setting runs the brace set-up, which reads all three controls: the last values
        // are taken first, so that a control not yet filled does not overwrite them.
        const int hoko = s_.HiutiHoko;
        const std::array<double, 2> offset = s_.HeikoOffset;
        t_.assignText("Text1(1)", vb::Format(offset[0], "0.0"));
        t_.assignText("Text1(2)", vb::Format(offset[1], "0.0"));
        if (hoko >= 0 && hoko <= 3) t_.choose(controlName("Option2", hoko));
        HiutiIchiSettei();
        break;
    }
    case 3:
        t_.form.text = "制震金具配置";
        t_.form.place = {0, 0, 4200, 3085};
        if (s_.SeisinHaiti >= 0 && s_.SeisinHaiti <= 7) t_.choose(controlName("Option4", s_.SeisinHaiti));
        s_.st.NyuryokuJotai = 0;
        break;
    default: break;
    }
    OffsetBordHyojiChu = true;
    return basyo;
}

void OffsetBord::HiutiIchiSettei() {
    int hoko = 0;
    for (int i = 0; i < 4; ++i)
        if (t_[controlName("Option2", i)].value) hoko = i;
    s_.HiutiHoko = hoko;
    s_.HiutiSyurui = 0;
    s_.HeikoOffset[0] = vb::Val(t_["Text1(1)"].text);
    s_.HeikoOffset[1] = vb::Val(t_["Text1(2)"].text);
    s_.st.NyuryokuJotai = 0;  // a half-placed brace is abandoned
}

void OffsetBord::syuryo() {
    if (close_) close_();
    else closing(basyo.top, basyo.left);
}

void OffsetBord::closing(double top, double left) {
    if (!OffsetBordHyojiChu) return;
    OffsetBordHyojiChu = false;
    HeikoIdoSumi = false;
    madoIchiKaku(store_, kOffsetBordTop, kOffsetBordLeft, top, left);
    s_.windowClosed("OffsetBord");
}

}  // namespace kenmora
