/*
 * Fills one control table with a fixed explanation page as soon as the object is constructed; the
 * page number selects the builder. A builder sets the title and the outer size first, then places
 * the panel, whose width and height come from that size, then the labels, and last ties a button
 * and Escape to closing. Pages 10, 11 and 12 choose their wording from the project, and page 10
 * can also change it. The text functions of page 10 serve both the first build and the later
 * switch, so the two cannot drift apart.
 */
#include "results/setumei.h"

#include "model/project.h"
#include "results/form_build.h"
#include "results/keisan_kekka.h"

namespace kenmora {

namespace {

using form::caption;
using form::put;

std::string N(const char* base, int i) { return controlName(base, i); }

LabelColor panelColor() { return LabelColor::fromRgb(0, 128, 128); }
LabelColor whiteText() { return LabelColor::fromRgb(255, 255, 255); }

// The window's outer size in twips → the client area of the table.
void size(ControlTable& t, double width, double height) {
    // What is left after taking off the window frame is the client area. panel() derives its own
    // size from it, so size() has to run first.
    t.form.place = {0, 0, width - kWakuHaba, height - kWakuTaka};
}

// A panel page: the window and its panel in the panel colour, the panel at (120, 120).
Control& panel(ControlTable& t, const std::string& name) {
    t.form.back = panelColor();
    // The margin of 120 is on all four sides, hence 240 off the width and the height.
    Control& c = put(t, name, ControlKind::Picture, "", 120, 120, t.form.place.width - 240, t.form.place.height - 240);
    c.back = panelColor();
    return c;
}

// The fixed height of 255 fits one line of text; longer explanations are split over several labels
// by the callers.
Control& whiteLabel(ControlTable& t, std::string name, const std::string& parent, double left, double top,
                    double width, std::string_view text) {
    Control& c = caption(t, std::move(name), parent, left, top, width, 255, text);
    c.fore = whiteText();
    return c;
}

}  // namespace

std::string kabeTeigenText(bool KabeItiKaisuChk) {
    return KabeItiKaisuChk ? "存在する壁位置の階数で、耐力低減係数を採用する。"
                           : "どの位置の壁でも、階数に応じた耐力低減係数とする。";
}

std::pair<std::string, std::string> tanKabeText(bool TanKabeSanteiChk, bool RenKabeSanteiChk) {
    if (TanKabeSanteiChk)
        return {"単独の壁で、長さが600mm以上の場合、耐力を計算する。",
                RenKabeSanteiChk ? "600mm未満でも壁が連続している場合、耐力を計算する。"
                                 : "600mm未満で壁が連続していても、耐力は計算しない。"};
    return {RenKabeSanteiChk ? "900mm未満でも壁が連続している場合、耐力を計算する。"
                             : "900mm未満の場合、壁が連続していても耐力として計算しない。",
            ""};
}

// The page is complete when the constructor returns, but `close` is still empty then; the owner
// assigns it afterwards.
KTmessege::KTmessege(Project& p, int SetumeiPageNo) : SetumeiPageNo(SetumeiPageNo), p_(p) {
    t.form.fontName = "ＭＳ ゴシック";
    t.form.fontSize = 9;
    build();
}

void KTmessege::closeButton(const std::string& name) {
    // `close` is looked up at the click, not now, so it may be set after the page is built; while
    // it is empty the click does nothing. The handler keeps `this`, which is one reason the object
    // must not be copied.
    t.onClick(name, [this] {
        if (close) close();
    });
    // Escape is tied to the same button, so both ways out run the one handler.
    t.escape = {true, name};
}

void KTmessege::build() {
    switch (SetumeiPageNo) {
    case 4: buildText(); break;
    case 10: buildKeisanNaiyo(); break;
    case 11: buildHyoten(); break;
    case 12: buildKeijo(); break;
    // An unknown page number leaves a table with its font but no controls, and so no button to
    // close it with.
    default: break;
    }
}

void KTmessege::buildText() {
    t.form.text = "　　小屋裏物置の関係法令";
    size(t, 8300, 7770);
    // This page has a white sheet instead of the coloured panel, so it does not use panel(). The
    // sheet is 7950 by 7155 twips.
    Control& pic = put(t, "Picture1", ControlKind::Picture, "", 120, 120, 8300 - 350, 7770 - 615);
    pic.back = form::white();
    // One line of the page: its top in twips inside the sheet, whether it is a heading (blue and
    // bold), and its text. The tops are written out because the gaps between paragraphs differ.
    struct Gyo {
        double top;
        bool midasi;
        const char* text;
    };
    static const Gyo gyo[] = {
        {300, true, "「施行令第４６条第４項抜粋」"},
        {700, false, "・・その階の床面積（その階又は上の階の小屋裏、天井裏その他これらに類する部分に"},
        {1000, false, "物置等を設ける場合にあっては、当該物置等の床面積及び高さに応じて国土交通大臣が"},
        {1300, false, "定める面積をその階の床面積に加えた面積）・・"},
        {1700, false, "よって、１階の床面積に、１階の小屋裏物置面積と２階の小屋裏物置面積及びその上の"},
        {2000, false, "小屋裏物置面積を加算します。２・３階も同じように加算します。"},
        {2600, true, "「平１２建告第１３５１号抜粋」"},
        {3000, false, "木造の建築物に物置等を設ける場合に階の床面積に加える面積は、次の式によって計算"},
        {3300, false, "した値とする。"},
        {3600, false, "ただし、当該物置等の水平投影面積がその存する階の床面積の1/8以下である場合は、"},
        {3900, false, "零とすることができる。"},
        {4300, true, "ａ＝（ｈ/2.1）×Ａ"},
        {4700, false, "　　ａ：階の床面積に加える面積"},
        {5000, false, "　　ｈ：当該物置等の内法高さの平均値"},
        {5300, false, "　　　　（ただし、同一階に物置等を複数個設ける場合にあっては、それぞれのｈの"},
        {5600, false, "　　　　うち最大の値をとるものとする。）"},
        {5900, false, "　　Ａ：当該物置等の水平投影面積"},
        {6300, false, "法令の解釈については、関係検査機関等に確認すること。"},
    };
    int i = 0;
    for (const Gyo& g : gyo) {
        Control& c = caption(t, N("Label1", i++), "Picture1", 300, g.top, pic.place.width - 400, 255, g.text);
        c.fontName = "ＭＳ ゴシック";
        c.fontSize = 9;
        c.fore = g.midasi ? LabelColor::fromRgb(0, 0, 255) : LabelColor::fromRgb(0, 0, 0);
        c.bold = g.midasi;
    }
    // Placed from the right and bottom edges of the sheet: the left edge is 7950 - 1125 - 500 =
    // 6325.
    put(t, "Command1", ControlKind::Button, "Picture1", pic.place.width - 1125 - 500, pic.place.height - 405 - 200,
        1125, 405, "OK");
    closeButton("Command1");
}

void KTmessege::buildKeisanNaiyo() {
    t.form.text = "　　計算内容";
    size(t, 6240, 2835);
    const std::string P = "Picture2(19)";
    const Control& pic = panel(t, P);
    const double w = pic.place.width - 240;
    whiteLabel(t, "Label2(0)", P, 120, 120, w, "壁耐力低減係数").bold = true;
    whiteLabel(t, "Label2(1)", P, 360, 420, w - 240, kabeTeigenText(p_.KabeItiKaisuChk));
    whiteLabel(t, "Label2(2)", P, 120, 780, w, "壁長900mm未満の対応").bold = true;
    const auto [l1, l2] = tanKabeText(p_.TanKabeSanteiChk, p_.RenKabeSanteiChk);
    // RenKabeHenko finds this label and the next one by name, so the names here and there must
    // stay the same. The second label is created even when its text is empty.
    whiteLabel(t, "Label2(3)", P, 360, 1080, w - 240, l1);
    whiteLabel(t, "Label2(4)", P, 360, 1380, w - 240, l2);
    put(t, "Command5(19)", ControlKind::Button, P, 240, 1800, 2400, 375, "連続壁の計算方法変更");
    // pic is read again after more controls were added, so this code needs references returned by
    // put() to stay valid while the table grows.
    put(t, "Command5(16)", ControlKind::Button, P, pic.place.width - 1215 - 240, 1800, 1215, 375, "戻　る");
    t.onClick("Command5(19)", [this] { RenKabeHenko(); });
    closeButton("Command5(16)");
}

void KTmessege::RenKabeHenko() {
    p_.RenKabeSanteiChk = !p_.RenKabeSanteiChk;
    // The switch is stored with the project: closing without saving must ask.
    p_.HenkoAri = true;
    const auto [l1, l2] = tanKabeText(p_.TanKabeSanteiChk, p_.RenKabeSanteiChk);
    // The line that depends on the switch is number 2 when single walls are counted and number 1
    // otherwise; the other line keeps its text. The method is public, so the label is searched for
    // with find(), and on a page without it just the project changes.
    if (Control* c = t.find(p_.TanKabeSanteiChk ? "Label2(4)" : "Label2(3)")) c->text = p_.TanKabeSanteiChk ? l2 : l1;
}

void KTmessege::buildHyoten() {
    t.form.text = "　　評点";
    size(t, 5625, 2685);
    const std::string P = "Picture2(8)";
    const Control& pic = panel(t, P);
    Control& fr = put(t, "Frame1", ControlKind::Frame, P, 120, 60, pic.place.width - 240, 1560, "上部構造評点一覧");
    fr.fore = whiteText();
    struct Gyo {
        const char* band;
        const char* hantei;
        LabelColor color;
    };
    // Report number 3 words the verdicts differently and has three bands instead of four: its top
    // band is "1.0 以上" with no upper end.
    const bool form3 = p_.HokokusyoNO == 3;
    const Gyo gyo[4] = {
        {"1.5 以上", "倒壊しない", LabelColor::fromRgb(128, 255, 255)},
        {form3 ? "1.0 以上" : "1.0 以上 ～ 1.5 未満", form3 ? "倒壊・崩壊の可能性が低い" : "一応倒壊しない",
         LabelColor::fromRgb(255, 255, 0)},
        {"0.7 以上 ～ 1.0 未満", form3 ? "倒壊・崩壊の可能性がある" : "倒壊する可能性がある",
         LabelColor::fromRgb(255, 192, 128)},
        {"0.7 未満", form3 ? "倒壊・崩壊の可能性が高い" : "倒壊する可能性が高い", LabelColor::fromRgb(255, 0, 0)},
    };
    for (int r = 0; r < 4; ++r) {
        // Rows are 300 twips apart, at 300, 600, 900 and 1200, which keeps the last one inside the
        // frame's height of 1560.
        const double y = 300 + 300 * r;
        whiteLabel(t, N("Label3", r), "Frame1", 150, y, 2100, gyo[r].band).align = TextAlign::Center;
        Control& h = caption(t, N("Label4", r), "Frame1", 2310, y, fr.place.width - 2460, 255, gyo[r].hantei,
                             TextAlign::Center);
        h.fore = gyo[r].color;
        h.back = LabelColor::fromRgb(0, 0, 0);
        // The 1.5 row is hidden rather than left out, so the rows below keep their numbers and
        // places.
        if (form3 && r == 0) t.at(N("Label3", r)).visible = h.visible = false;
    }
    put(t, "Command5(1)", ControlKind::Button, P, pic.place.width - 1215 - 120, 1680, 1215, 375, "戻る");
    closeButton("Command5(1)");
}

void KTmessege::buildKeijo() {
    t.form.text = "　　評点";
    size(t, 4965, 3405);
    const std::string P = "Picture2(18)";
    const Control& pic = panel(t, P);
    Control& h = caption(t, "Label5(0)", P, 120, 120, 2400, 300, "形状割増係数", TextAlign::Center);
    h.fore = LabelColor::fromRgb(255, 255, 0);
    h.back = LabelColor::fromRgb(0, 0, 0);
    h.bold = true;
    // All variable lines and rows are created hidden with empty text; the end of this method fills
    // and shows those the project's method needs. The three lines start at 510, 780 and 1050.
    for (int i = 1; i <= 3; ++i) whiteLabel(t, N("Label5", i), P, 120, 240 + 270 * i, pic.place.width - 240, "").visible = false;
    for (int k = 0; k < 3; ++k) {
        whiteLabel(t, N("Label6", k), P, 360, 1440 + 330 * k, 2160, "").visible = false;
        // The box is 300 high against 255 for its label, so it starts 30 higher to look level with
        // it. It is locked because the factors are shown here, not entered.
        Control& b = put(t, N("Text1", k), ControlKind::TextBox, P, 2640, 1410 + 330 * k, 900, 300);
        b.locked = true;
        b.align = TextAlign::Right;
        b.visible = false;
    }
    put(t, "Command5(18)", ControlKind::Button, P, pic.place.width - 1215 - 120, pic.place.height - 375 - 120, 1215,
        375, "戻　る");
    closeButton("Command5(18)");

    static const char* const linesA[3] = {"２階建ての１階、３階建ての１、２階については、",
                                          "短辺の長さが６ｍ未満の場合は、その階の必要耐力", "を割増す。"};
    static const char* const linesB[3] = {"いずれかの階の短辺の長さが、６ｍ未満の場合は、",
                                          "その階を除く、下の全ての階の必要耐力に割増係数", "を乗じた値とする。"};
    static const char* const linesC[3] = {"２階建ての１階、３階建ての１、２階については、",
                                          "短辺の長さが４ｍ未満の場合は、その階の必要耐力", "を割増す。"};
    const char* const* lines = nullptr;
    const int m = p_.HituyoTairyokuHohoNO;
    // Hitai1Chk counts just with method 3. Method 1 takes linesA, method 2 and method 3 without
    // the flag take linesB, and method 3 with the flag takes linesC.
    const bool hitai1 = m == 3 && p_.Hitai1Chk;
    if (m == 1) lines = linesA;
    else if (m == 2 || (m == 3 && !p_.Hitai1Chk)) lines = linesB;
    else if (hitai1) lines = linesC;
    // For another method number the page keeps its heading and button, and the prepared lines and
    // rows stay hidden.
    if (!lines) return;
    for (int i = 1; i <= 3; ++i) {
        // Label5(0) is the heading, so label i shows text i - 1.
        Control& c = t.at(N("Label5", i));
        c.text = lines[i - 1];
        c.visible = true;
    }
    auto row = [&](int k, const char* caption, const char* value) {
        Control& c = t.at(N("Label6", k));
        c.text = caption;
        c.visible = true;
        Control& b = t.at(N("Text1", k));
        b.text = value;
        b.visible = true;
    };
    // With linesC there is one factor, 1.13, and rows 1 and 2 stay hidden. LinesA and linesB share
    // the three steps by length of the short side: 1.30, 1.15 and 1.00.
    if (hitai1) {
        row(0, "割増係数", "1.13");
    } else {
        row(0, "４ｍ未満", "1.30");
        row(1, "４ｍ以上６ｍ未満", "1.15");
        row(2, "６ｍ以上", "1.00");
    }
}

}  // namespace kenmora
