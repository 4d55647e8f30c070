#include "editors/genten_keisan.h"

#include <cmath>

#include "base/control_teigi.h"
#include "base/messages.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

namespace {

const char* const kIdoMax = "１回に移動できる最大値は 15m 迄です。";

// Page 1 holds the frame 移動量 and the three buttons on its right; page 3 the frame 計算(mm).
constexpr ControlTeigi kTeigi[] = {
    {"Frame1", ControlKind::Frame, "", "移動量", {120, 60, 2400, 1380}},
    {"Label1(0)", ControlKind::Label, "Frame1", "Ｘ座標(mm)", {150, 390, 1020, 255}},
    {"Text1(2)", ControlKind::TextBox, "Frame1", "", {1200, 350, 1050, 315}},
    {"Label1(1)", ControlKind::Label, "Frame1", "Ｙ座標(mm)", {150, 870, 1020, 255}},
    {"Text1(3)", ControlKind::TextBox, "Frame1", "", {1200, 830, 1050, 315}},
    {"Command1(0)", ControlKind::Button, "", "Ｏ　Ｋ", {2700, 120, 1200, 375}},
    {"Command1(1)", ControlKind::Button, "", "キャンセル", {2700, 570, 1200, 375}},
    {"Command1(2)", ControlKind::Button, "", "位置指定", {2700, 1020, 1200, 375}},
    {"Frame2", ControlKind::Frame, "", "計算(mm)", {120, 60, 2460, 2340}},
    {"Text3(0)", ControlKind::TextBox, "Frame2", "", {600, 300, 1200, 300}},
    {"Text3(1)", ControlKind::TextBox, "Frame2", "", {600, 630, 1200, 300}},
    {"Text3(2)", ControlKind::TextBox, "Frame2", "", {600, 960, 1200, 300}},
    {"Text3(3)", ControlKind::TextBox, "Frame2", "", {600, 1290, 1200, 300}},
    {"Text3(4)", ControlKind::TextBox, "Frame2", "", {600, 1620, 1200, 300}},
    {"Line3(0)", ControlKind::Line, "Frame2", "", {}},
    {"Label2", ControlKind::Label, "Frame2", "合計", {120, 2000, 450, 255}},
    {"Text3(5)", ControlKind::TextBox, "Frame2", "", {600, 1960, 1200, 300}},
    {"Command1(3)", ControlKind::Button, "Frame2", "CL", {1890, 300, 480, 300}},
};

}  // namespace

Zokuseihensyu1::Zokuseihensyu1(EditorSession& s, SettingsStore& store, Messages& msg, std::function<void()> close)
    : s_(s), store_(store), msg_(msg), close_(std::move(close)) {
    build();
}

void Zokuseihensyu1::build() {
    addControls(t_, kTeigi);
    Control& line = t_["Line3(0)"];
    line.x1 = 600, line.y1 = 1935, line.x2 = 1800, line.y2 = 1935;
    Control& sum = t_["Text3(5)"];
    sum.locked = true;
    sum.back = LabelColor::fromRgb(192, 255, 255);
    sum.align = TextAlign::Right;
    for (int i = 0; i <= 4; ++i) t_[controlName("Text3", i)].align = TextAlign::Right;

    // The move takes at most 15 m a time: Ｏ　Ｋ says so in its own words, once for its press; the
    // box takes every number. The calculator's values are lengths of the board, an empty box
    // counting nothing to the total.
    for (const char* box : {"Text1(2)", "Text1(3)"}) {
        SuutiHani h = suutiHani(box == std::string("Text1(2)") ? "移動量 Ｘ座標(mm)" : "移動量 Ｙ座標(mm)", -kSuutiMugen,
                                kSuutiMugen, "mm");
        h.botanKyohi = std::string("Ｏ　Ｋ：絶対値 ") + vb::CStr(kGentenIdoMax) + " mm 超「" + kIdoMax + "」";
        h.hosei = "空欄 → 0";
        // What Ｏ　Ｋ moves by, as a refusal of the box names it.
        h.hoseiMin = -kGentenIdoMax;
        h.hoseiMax = kGentenIdoMax;
        t_[box].suuti = kuuhakuKa(h);
    }
    for (int i = 0; i <= 4; ++i)
        t_[controlName("Text3", i)].suuti =
            kuuhakuKa(suutiHani("計算(mm)", -kZahyoGendo, kZahyoGendo, "mm"));
    t_["Command1(1)"].causesValidation = false;
    t_.setMessages(&msg_);
    t_.onClick("Command1(0)", [this] { ok(); });
    t_.onClick("Command1(1)", [this] { tojiru(); });
    t_.onClick("Command1(2)", [this] {
        // The new origin is picked on the board; the board reopens the window.
        s_.ido.GentenBordSitei = true;
        s_.st.Panel1 = "新しい原点の位置を指定";
        s_.controls["Panel1"].caption = s_.st.Panel1;
        s_.controls["Panel2"].caption = "原点移動";
        tojiru();
    });
    t_.onClick("Command1(3)", [this] {
        for (int i = 0; i <= 5; ++i) t_.assignText(controlName("Text3", i), "");
    });
    for (int i = 0; i <= 4; ++i) t_.onChange(controlName("Text3", i), [this] { goukei(); });
    for (const char* n : {"Text1(2)", "Text1(3)", "Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Text3(5)"})
        t_.on(n, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            if (a.key == 13) a.key = 0;
        });
    for (int i = 0; i <= 4; ++i)
        t_.on(controlName("Text3", i), ControlEvent::GotFocus,
              [this](ControlEventArgs& a) { a.selectAll = s_.env().settei.TextSentakuChk; });
}

MadoBasyo Zokuseihensyu1::load(int mode, double mainTop, double mainLeft, double editorTop, double editorLeft,
                               double editorWidth) {
    Zokusei1Mode = mode;
    basyo = madoBasyo(madoIchiYomu(store_, kZokusei1Top, kZokusei1Left), mainTop, mainLeft, 1100, 1100);
    Zokusei1HyojiChu = true;
    const bool ido = mode == 1;
    t_["Frame1"].visible = ido;
    t_["Frame2"].visible = mode == 3;
    // The move's buttons have no use beside the calculator.
    for (int i = 0; i <= 2; ++i) t_[controlName("Command1", i)].visible = ido;
    if (mode == 1) {
        t_.form.text = "原点移動";
        t_.form.place = {0, 0, 4035, 1620};
        t_["Command1(2)"].text = "位置指定";
        s_.ido.GentenBordSitei = false;
        t_.assignText("Text1(2)", vb::CStr(s_.ido.GentenIdoX));
        t_.assignText("Text1(3)", vb::CStr(s_.ido.GentenIdoY));
    } else if (mode == 3) {
        t_.form.text = "数値計算";
        t_.form.place = {0, 0, 2700, 2550};
        basyo = MadoBasyo{editorTop, editorLeft + editorWidth + 100};
        for (int i = 0; i <= 5; ++i) t_.assignText(controlName("Text3", i), "");
    }
    return basyo;
}

void Zokuseihensyu1::goukei() {
    double sum = 0;
    for (int i = 0; i <= 4; ++i) sum += vb::Val(t_[controlName("Text3", i)].text);
    t_.assignText("Text3(5)", vb::CStr(sum));
}

void Zokuseihensyu1::ok() {
    // A text the program put into a box that is no number is refused as a typed one would be;
    // a move beyond 15 m is told in the window's words. Nothing moves then.
    for (const char* box : {"Text1(2)", "Text1(3)"}) {
        const Control& c = t_[box];
        if (c.suuti)
            if (const std::optional<MessageRequest> kyohi = suutiHaniChk(*c.suuti, c.text)) {
                msg_.show(*kyohi);
                return;
            }
    }
    const double x = vb::Val(t_["Text1(2)"].text);
    const double y = vb::Val(t_["Text1(3)"].text);
    if (!(std::fabs(x) <= kGentenIdoMax && std::fabs(y) <= kGentenIdoMax)) {
        msg_.warn(kIdoMax, "注意");
        return;
    }
    // A move that would take a point beyond the plan's bound: told, the dialog stays open.
    if (!s_.idoKakunin(-x, -y)) return;
    const std::string question = "原点を移動します。\r\nＸ方向：　" + vb::CStr(x) + "\r\nＹ方向：　" + vb::CStr(y) +
                              "\r\n\r\nよろしいですか？";
    if (msg_.ask(question, "確認", MsgAnswer::No) && !(x == 0 && y == 0)) GentenIdo(x, y);
    tojiru();
}

void Zokuseihensyu1::GentenIdo(double x, double y) {
    s_.GentenIdoOk(x, y);
    GentenIdoAri = true;
}

bool Zokuseihensyu1::bordSitei() const { return Zokusei1Mode == 1 && s_.ido.GentenBordSitei; }

void Zokuseihensyu1::tojiru() {
    if (close_) close_();
    else closing(basyo.top, basyo.left);
}

void Zokuseihensyu1::closing(double top, double left) {
    if (!Zokusei1HyojiChu) return;
    Zokusei1HyojiChu = false;
    madoIchiKaku(store_, kZokusei1Top, kZokusei1Left, top, left);
    if (Zokusei1Mode != 1 || bordSitei()) return;
    // The origin move is over: the current tool is chosen again (its set-up repeats) and the
    // move's undo is offered while the last move has not been taken back.
    s_.ido.Zokusei1Mode = 0;
    const bool modosu = s_.ido.m_hensyu_gentenIDO_modosu;
    const int tool = s_.project().display.ToolNo;
    s_.Option2Click(tool == 300 ? 30 : tool);
    s_.ido.m_hensyu_gentenIDO_modosu = GentenIdoAri && modosu;
}

}  // namespace kenmora
