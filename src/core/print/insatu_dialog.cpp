/*
 * Runs the print dialog as a table of named controls: it builds them, ties clicks to handlers,
 * fills them from the project and the settings, and stores the choices on closing. load() must run
 * before the dialog is used, since it resets job_ and takes away the pages the building cannot
 * have. The handlers keep dependent boxes in step with the box they belong to, reading the table
 * itself as the state; job_ carries what the boxes do not hold, such as the base corner and the
 * tray error. Closing goes through queryUnload(), which stores once per load.
 */
#include "print/insatu_dialog.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "base/vb.h"
#include "print/printer_setup.h"
#include "settings/settings_store.h"

namespace kenmora {

// The hour is not padded while minutes and seconds are: 5 March 2024, 9:07:02 becomes "2024/03/05
// 9:07:02", or "2024/03/05" without the time.
std::string insatuHizukeText(int year, int month, int day, int hour, int minute, int second, bool withTime) {
    char buf[48];
    if (withTime)
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", year, month, day, hour, minute, second);
    else
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", year, month, day);
    return buf;
}

namespace {

const std::string CRLF = "\r\n";
// Cyan is the back colour of a button-like control that is on and kFace that of one that is off;
// kWindow and kFace likewise tell a usable text box from a disabled one.
const LabelColor kCyan = LabelColor::fromRgb(192, 255, 255);
const LabelColor kFace = LabelColor::of(LabelColor::Role::ButtonFace);
const LabelColor kWindow = LabelColor::of(LabelColor::Role::Window);
const LabelColor kText = LabelColor::of(LabelColor::Role::ButtonText);
const LabelColor kRed = LabelColor::fromRgb(255, 0, 0);
const LabelColor kBlue = LabelColor::fromRgb(0, 0, 255);

// Short forms for the control names, so c1(5) is the same control as the literal "Check1(5)" used
// in some handlers.
std::string c1(int k) { return controlName("Check1", k); }
std::string c7(int k) { return controlName("Check7", k); }
std::string c9(int k) { return controlName("Check9", k); }

}  // namespace

// build() comes first, so that the names bind() refers to are already in the table. Nothing here
// reads the project or the settings; that waits for load().
InsatuDialog::InsatuDialog(Deps deps) : d_(std::move(deps)) {
    build();
    bind();
}

// ---- controls ----------------------------------------------------------------------------------

void InsatuDialog::build() {
    ControlTable& t = t_;
    t.form.text = "印刷";
    t.form.place = {0, 0, 8040, 7425};
    // Places are left, top, width and height in twips, measured inside the parent frame. The
    // control is returned so that a caller can set more on it; each one is finished before the
    // next add, so no reference has to outlast a later insertion.
    auto add = [&](const std::string& name, ControlKind kind, const std::string& parent, const std::string& text,
                   TwipBox place) -> Control& {
        Control& c = t.add(name, kind, parent);
        c.text = text;
        c.place = place;
        return c;
    };
    const double rowH = 255;

    // Report sections.
    add("Frame2(0)", ControlKind::Frame, "", "耐震診断", {120, 60, 3840, 5900});
    const std::string f0 = "Frame2(0)";
    add(c1(0), ControlKind::Check, f0, "表　紙", {120, 240, 1600, rowH});
    add(c1(1), ControlKind::Check, f0, "総　合　評　価", {120, 510, 1600, rowH});
    add(c1(2), ControlKind::Check, f0, "建物概要調査表", {120, 780, 1600, rowH});
    add(c9(13), ControlKind::Check, f0, "表Ａ", {1800, 780, 700, rowH});
    add(c9(14), ControlKind::Check, f0, "表Ｂ", {2550, 780, 700, rowH});
    add(c1(3), ControlKind::Check, f0, "聞き取り調査　地盤・地形状況の特定", {120, 1050, 3600, rowH});
    add(c1(4), ControlKind::Check, f0, "伝統構法　老朽度", {120, 1320, 3000, rowH});
    add(c1(5), ControlKind::Check, f0, "平　面　図", {120, 1590, 1600, rowH});
    for (int k = 0; k < 3; ++k)
        add(c9(k), ControlKind::Check, f0, k == 0 ? "１階" : k == 1 ? "２階" : "３階", {1800 + 600.0 * k, 1590, 600, rowH});
    add("Frame6", ControlKind::Frame, f0, "基点", {120, 1860, 3600, 500});
    const char* const corners[] = {"ﾃﾞﾌｫﾙﾄ", "左下", "左上", "右上", "右下"};
    // The default choice ends at 80 + 840 = 920, where the first corner starts. The last corner
    // starts at 920 + 665 × 3 = 2915 and ends at 3575, still inside the frame's 3600.
    for (int k = 0; k < 5; ++k)
        // ﾃﾞﾌｫﾙﾄ 60 twips wider, the four corners closer: each reads whole inside the frame.
        add(controlName("Option2", k), ControlKind::Option, "Frame6", corners[k],
            {k == 0 ? 80.0 : 920 + 665.0 * (k - 1), 210, k == 0 ? 840.0 : 660.0, 240});
    add(c1(15), ControlKind::Check, f0, "耐震改修壁", {240, 2400, 1200, rowH});
    add(c1(16), ControlKind::Check, f0, "接合部仕様", {1450, 2400, 1200, rowH});
    add(c1(17), ControlKind::Check, f0, "基礎仕様", {240, 2670, 1200, rowH});
    // Starts disabled because it belongs to the precise method: the handlers and load() enable it
    // only when precise() holds.
    add(c1(18), ControlKind::Check, f0, "劣化程度", {1450, 2670, 1200, rowH}).enabled = false;
    Control& ikkatu = add("Command3", ControlKind::Button, f0, "", {2760, 2420, 420, 480});
    ikkatu.tooltip = "耐震・接合基礎・劣化の一括選択";
    ikkatu.picture = "pictures/ikkatu_sentaku.svg";
    add(c1(6), ControlKind::Check, f0, "水　平　構　面", {120, 2970, 1600, rowH});
    for (int k = 3; k < 6; ++k)
        add(c9(k), ControlKind::Check, f0, k == 3 ? "１階" : k == 4 ? "２階" : "３階", {1800 + 600.0 * (k - 3), 2970, 600, rowH});
    add(c1(7), ControlKind::Check, f0, "建　物　概　要", {120, 3240, 1600, rowH});
    add(c1(8), ControlKind::Check, f0, "壁 仕 様 一 覧", {120, 3510, 1600, rowH});
    // 50 twips wider, up to the next box: "①～⑳" reads whole.
    add(c9(6), ControlKind::Check, f0, "①～⑳", {1800, 3510, 850, rowH});
    add(c9(7), ControlKind::Check, f0, "Ａ～Ｔ", {2650, 3510, 800, rowH});
    add(c1(9), ControlKind::Check, f0, "床　面　積", {120, 3780, 1600, rowH});
    add(c1(10), ControlKind::Check, f0, "耐　力　要　素", {120, 4050, 1600, rowH});
    for (int k = 8; k < 11; ++k)
        add(c9(k), ControlKind::Check, f0, k == 8 ? "１階" : k == 9 ? "２階" : "３階", {1800 + 600.0 * (k - 8), 4050, 600, rowH});
    add(c1(11), ControlKind::Check, f0, "劣化度による低減係数", {120, 4320, 3000, rowH});
    add(c1(12), ControlKind::Check, f0, "必要耐力・保有耐力", {120, 4590, 3000, rowH});
    add(c1(13), ControlKind::Check, f0, "注　意　事　項", {120, 4860, 1600, rowH});
    // Controls of the window that are never shown and have no effect.
    add(c1(14), ControlKind::Check, f0, "建物概要調査表Ｂ", {120, 4860, 1600, rowH}).visible = false;
    add(c9(11), ControlKind::Check, f0, "Ｘ方向", {1800, 4860, 700, rowH}).visible = false;
    add(c9(12), ControlKind::Check, f0, "Ｙ方向", {2550, 4860, 700, rowH}).visible = false;
    add("Frame3", ControlKind::Frame, f0, "全頁印刷", {120, 5160, 3600, 620});
    const char* const ranges[] = {"○", "×", "☆"};
    const char* const rangeTips[] = {"全ページにチェックを付ける", "全ページのチェックを外す", "一部を印刷"};
    // These three act as buttons, so the chosen one is shown by its back colour, which highlight()
    // sets; here they all start as not chosen.
    for (int k = 0; k < 3; ++k) {
        Control& o = add(controlName("Option1", k), ControlKind::Option, "Frame3", ranges[k], {200 + 1150.0 * k, 230, 1050, 300});
        o.style = 1;
        o.tooltip = rangeTips[k];
        o.back = kFace;
    }

    // Joint pages.
    add("Frame2(1)", ControlKind::Frame, "", "接合金物", {4080, 60, 3840, 3080});
    const std::string f1 = "Frame2(1)";
    const char* const sheets[] = {"Ｎ値計算書　Ｘ方向", "Ｎ値計算書　Ｙ方向", "Ｎ値計算書　斜め軸"};
    const char* const axes[] = {"Y", "X", "斜"};
    for (int k = 0; k < 3; ++k) {
        // The letters in axes are crossed against the sheets: the Ｘ方向 sheet has Y before its box
        // and the Ｙ方向 sheet has X. Both arrays and the indexes of Text1, Label2 and Label3 must
        // keep the same order, as check7 and load() address them by the sheet's number.
        const double y = 240 + 320.0 * k;
        add(c7(k), ControlKind::Check, f1, sheets[k], {120, y, 2200, rowH});
        add(controlName("Label2", k), ControlKind::Label, f1, axes[k], {2360, y + 20, 240, rowH});
        Control& box = add(controlName("Text1", k), ControlKind::TextBox, f1, "", {2620, y - 20, 480, 285});
        box.back = kWindow;
        add(controlName("Label3", k), ControlKind::Label, f1, "通", {3140, y + 20, 300, rowH});
    }
    add(c7(3), ControlKind::Check, f1, "表三符号・Ｎ値一覧", {120, 1200, 2200, rowH});
    add(c7(4), ControlKind::Check, f1, "金物一覧表印刷", {360, 1470, 1640, rowH});
    add(c7(5), ControlKind::Check, f1, "平面図金物印刷", {360, 1740, 1640, rowH});
    add("Frame2(2)", ControlKind::Frame, f1, "", {2040, 1380, 1740, 1020});
    add(c7(6), ControlKind::Check, "Frame2(2)", "金物数量非表示", {80, 200, 1620, rowH});
    add(c7(7), ControlKind::Check, "Frame2(2)", "壁倍率表示", {80, 470, 1620, rowH});
    add(c7(8), ControlKind::Check, "Frame2(2)", "Ｎ値表示", {80, 740, 1620, rowH});
    add(c7(10), ControlKind::Check, f1, "接合部の仕様　　　Ｎ値算定補足説明", {120, 2460, 3600, rowH});
    Control& setugo = add("Check接合", ControlKind::Check, f1, "接合部仕様で表示", {120, 2740, 1700, 270});
    setugo.style = 1;
    setugo.back = kFace;
    Control& all = add(c7(9), ControlKind::Check, f1, "全頁選択無", {1950, 2740, 1700, 270});
    all.style = 1;
    all.back = kFace;

    // Printer.
    add("Frame1", ControlKind::Frame, "", "プリンター", {4080, 3240, 3840, 3300});
    const std::string fp = "Frame1";
    add("Combo1", ControlKind::ComboBox, fp, "", {120, 260, 3600, 300});
    add("Check8", ControlKind::Check, fp, "給紙方法", {120, 640, 1000, rowH});
    Control& bins = add("Combo6", ControlKind::ComboBox, fp, "", {1150, 600, 2570, 300});
    bins.style = 2;
    // Hidden twin of Combo6. PrinBinCodes() fills it in the order PrinBinNames() fills Combo6,
    // both with a blank first, so the same index means the same tray in both.
    add("Combo7", ControlKind::ComboBox, fp, "", {1150, 600, 2570, 300}).visible = false;
    Control& note = add("Label1(1)", ControlKind::Label, fp, "", {120, 1000, 3600, rowH});
    note.align = TextAlign::Center;
    note.back = LabelColor::fromRgb(255, 255, 255);
    add("Label4(0)", ControlKind::Label, fp, "部数", {120, 1340, 500, rowH});
    Control& copies = add("Text2(1)", ControlKind::TextBox, fp, "", {640, 1300, 600, 285});
    copies.back = kWindow;
    add("Label4(1)", ControlKind::Label, fp, "部", {1280, 1340, 300, rowH});
    add("Check6", ControlKind::Check, fp, "日付印刷", {120, 1680, 1750, rowH});
    add("Check3", ControlKind::Check, fp, "カラー印刷", {1950, 1680, 1750, rowH});
    add("Check4", ControlKind::Check, fp, "グリッド印刷", {120, 1950, 1750, rowH});
    add("Check5", ControlKind::Check, fp, "目次印刷", {1950, 1950, 1750, rowH});
    add("Check10", ControlKind::Check, fp, "縮小印刷", {120, 2220, 1750, rowH}).tooltip = "軸組図を縮小";
    add("Check15", ControlKind::Check, fp, "ページ印刷", {1950, 2220, 1750, rowH});
    add("Label4(2)", ControlKind::Label, fp, "開始頁番号", {1950, 2530, 1000, rowH});
    Control& start = add("Text2(0)", ControlKind::TextBox, fp, "", {3000, 2490, 700, 285});
    start.back = kWindow;
    add("Check13", ControlKind::Check, fp, "平面図をＡ３印刷", {120, 2830, 1800, rowH});
    add("Check11", ControlKind::Check, fp, "印刷位置中央", {1950, 2830, 1750, rowH});
    // This box and the next are created hidden at the place of Check13, so showing either would
    // cover it.
    add("Check2", ControlKind::Check, fp, "印字調整", {120, 2830, 1000, rowH}).visible = false;
    add("Check19", ControlKind::Check, fp, "印刷方式変更", {120, 2830, 1000, rowH}).visible = false;
    // Sorters of the page procedures.
    for (int k = 1; k <= 4; ++k) add(controlName("List", k), ControlKind::ListBox, "", "", {0, 0, 100, 100}).visible = false;

    Control& go = add("Command1", ControlKind::Button, "", "印　　刷", {300, 6200, 1600, 480});
    go.tooltip = "選択した内容で印刷";
    add("Command2", ControlKind::Button, "", "キャンセル", {2200, 6200, 1600, 480}).tooltip = "何もせずに戻る";
}

void InsatuDialog::bind() {
    // The handlers hold this, so the dialog object must stay where it is as long as the table can
    // call them. The loop number is copied into each handler, since the loop variable is gone by
    // then.
    for (int k = 0; k < 3; ++k) t_.onClick(controlName("Option1", k), [this, k] { option1(k); });
    // Only the sections with boxes depending on them get a handler here; the others are plain
    // ticks.
    for (int k : {2, 5, 6, 8, 10}) t_.onClick(c1(k), [this, k] { check1(k); });
    for (int k : {0, 1, 2, 3, 5, 9}) t_.onClick(c7(k), [this, k] { check7(k); });
    t_.onClick("Command3", [this] { command3(); });
    t_.onClick("Check8", [this] { check8(); });
    t_.onClick("Combo1", [this] { combo1(); });
    // Red ties the A3 choice to the two plan pages, the report's and the joints'. The same pattern
    // with blue below ties the reduced size to the three N-value sheets.
    t_.onClick("Check13", [this] {
        const LabelColor c = ticked("Check13") ? kRed : kText;
        for (const char* n : {"Check1(5)", "Check7(5)", "Check13"}) t_.at(n).fore = c;
    });
    t_.onClick("Check10", [this] {
        const LabelColor c = ticked("Check10") ? kBlue : kText;
        for (const char* n : {"Check7(0)", "Check7(1)", "Check7(2)", "Check10"}) t_.at(n).fore = c;
    });
    // The start page can be entered only while page numbers are printed. Ticking the box begins at
    // "1" again, whatever was typed before, and unticking empties the field.
    t_.onClick("Check15", [this] {
        const bool on = ticked("Check15");
        enable("Label4(2)", on);
        enable("Text2(0)", on);
        t_.at("Text2(0)").text = on ? "1" : "";
    });
    // This choice goes into the settings data at the click, unlike the tray, centring, reduction
    // and corner choices, which are carried over in queryUnload().
    t_.onClick("Check6", [this] { d_.settei.DATEinsatuCHK = int16_t(t_.at("Check6").value); });
    for (int k = 0; k < 5; ++k) t_.onClick(controlName("Option2", k), [this, k] { job_.KitenHyojiNo = k; });
    for (const char* box : {"Text2(0)", "Text2(1)"})
        t_.on(box, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            // Key 13 is Enter; setting it to 0 drops the key, so it does not reach the box.
            if (a.key == 13) a.key = 0;
        });
    t_.onClick("Check接合", [this] { checkSetugo(); });
    t_.onClick("Command2", [this] { close(); });
    t_.onClick("Command1", [this] { print(); });
}

void InsatuDialog::enable(const std::string& name, bool on) {
    Control& c = t_.at(name);
    c.enabled = on;
    // Only text and list boxes show their state by the back colour; check boxes, labels and combo
    // boxes keep theirs.
    if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ListBox) c.back = on ? kWindow : kFace;
}

void InsatuDialog::highlight(const std::string& name) {
    for (int k = 0; k < 3; ++k) {
        const std::string o = controlName("Option1", k);
        t_.at(o).back = o == name ? kCyan : kFace;
    }
}

// Decides whether the box for reinforced walls, Check1(15), starts ticked when the plan page, the
// partial range or the group button turns its group on.
bool InsatuDialog::kaisyuStage() const {
    const int s = d_.p.HyosiKahituNO;
    return s == 2 || s == 4 || s == 5;
}

// The building's storeys ticked and enabled among three boxes from `first`, the others cleared.
void InsatuDialog::storeysOf(int first, int levels) {
    // For example, storeysOf(8, 2) ticks and enables Check9(8) and Check9(9), and unticks and
    // disables Check9(10).
    for (int k = 0; k < 3; ++k) {
        const bool has = k < levels;
        tick(c9(first + k), has);
        enable(c9(first + k), has);
    }
}

// ---- handlers ----------------------------------------------------------------------------------

void InsatuDialog::option1(int k) {
    highlight(controlName("Option1", k));
    if (k == 0) {
        // Everything is enabled and ticked first, and what the chosen method does not have is
        // taken back afterwards. The order matters: the other way round, this loop would bring the
        // excluded pages back.
        for (int i = 0; i <= 14; ++i) {
            enable(c1(i), true);
            tick(c1(i), true);
        }
        if (!precise()) {
            tick(c1(6), false);
            enable(c1(6), false);
            enable(c1(18), false);
        } else {
            // The precise method drops the reduction-factor page and the notes, and the other
            // method drops the horizontal-plane page, so the two never offer the same set.
            for (int i : {11, 13}) {
                tick(c1(i), false);
                enable(c1(i), false);
            }
            enable(c1(18), true);
        }
        if (joints())
            for (int i = 0; i <= 10; ++i) tick(c7(i), true);
        tick("Check5", true);
    } else if (k == 1) {
        for (int i = 0; i <= 14; ++i) {
            tick(c1(i), false);
            enable(c1(i), true);
        }
        if (!precise()) {
            enable(c1(6), false);
        } else {
            enable(c1(11), false);
            enable(c1(13), false);
        }
        // These four are details of the plan page, which has just been unticked, so they are
        // disabled as well as cleared. The plan's storey boxes below follow for the same reason.
        for (int i = 15; i <= 18; ++i) {
            tick(c1(i), false);
            enable(c1(i), false);
        }
        tick("Check5", false);
        for (int i = 0; i < 3; ++i) {
            tick(c9(i), false);
            enable(c9(i), false);
        }
        if (joints())
            for (int i : {0, 1, 2, 3, 9, 10}) tick(c7(i), false);
    } else {
        // The partial range closes the main sections and leaves only the plan's details open. The
        // loop unticks Check1(5), whose handler clears boxes 15 to 18 and the storeys, so those
        // are set only after it.
        for (int i = 0; i <= 14; ++i) {
            tick(c1(i), false);
            enable(c1(i), false);
        }
        // Reinforced walls are ticked only at a stage that has them, but the box is enabled below
        // either way, so the user can still add them.
        tick(c1(15), kaisyuStage());
        tick(c1(16), true);
        tick(c1(17), true);
        if (precise()) tick(c1(18), true);
        for (int i = 15; i <= 17; ++i) enable(c1(i), true);
        if (precise()) enable(c1(18), true);
        tick("Check5", false);
        storeysOf(0, kaisu());
        if (joints())
            for (int i : {0, 1, 2, 3, 9, 10}) tick(c7(i), false);
    }
}

void InsatuDialog::check1(int k) {
    const bool on = ticked(c1(k));
    switch (k) {
    case 2:
        for (int i : {13, 14}) {
            tick(c9(i), on);
            enable(c9(i), on);
        }
        break;
    case 5:
        // Turning the plan page on opens its details with their usual ticks, and turning it off
        // clears and disables them. An earlier choice among them is therefore not kept across an
        // off and on.
        if (on) {
            enable(c1(15), true);
            tick(c1(15), kaisyuStage());
            for (int i : {16, 17}) {
                enable(c1(i), true);
                tick(c1(i), true);
            }
            if (precise()) {
                enable(c1(18), true);
                tick(c1(18), true);
            }
            storeysOf(0, kaisu());
        } else {
            for (int i = 0; i < 3; ++i) {
                tick(c9(i), false);
                enable(c9(i), false);
            }
            for (int i = 15; i <= 18; ++i) {
                tick(c1(i), false);
                enable(c1(i), false);
            }
        }
        break;
    case 6:
        if (on) {
            storeysOf(3, kaisu());
        } else {
            for (int i = 3; i < 6; ++i) {
                tick(c9(i), false);
                enable(c9(i), false);
            }
        }
        break;
    case 8:
        if (on) {
            // A list half is offered only if it holds a specification, as load() found out:
            // KabeSiyoAri1 stands for rows 0 to 19 and KabeSiyoAri2 for the rows after. With
            // neither, ticking the section leaves both boxes alone.
            if (job_.KabeSiyoAri1) {
                tick(c9(6), true);
                enable(c9(6), true);
            }
            if (job_.KabeSiyoAri2) {
                tick(c9(7), true);
                enable(c9(7), true);
            }
        } else {
            for (int i : {6, 7}) {
                tick(c9(i), false);
                enable(c9(i), false);
            }
        }
        break;
    case 10:
        if (on) {
            storeysOf(8, kaisu());
        } else {
            for (int i = 8; i < 11; ++i) {
                tick(c9(i), false);
                enable(c9(i), false);
            }
        }
        break;
    default: break;
    }
}

void InsatuDialog::check7(int k) {
    const bool on = ticked(c7(k));
    switch (k) {
    case 0:
    case 1:
    case 2: {
        const std::string box = controlName("Text1", k);
        // The box is opened first and closed again when the sheet is off. Its text is emptied
        // then, so an axis name typed earlier does not linger behind a disabled field.
        enable(box, true);
        if (!on) {
            t_.at(box).text.clear();
            enable(box, false);
        }
        break;
    }
    case 3:
        enable(c7(4), on);
        enable(c7(5), on);
        if (!on) {
            tick(c7(4), false);
            tick(c7(5), false);
        }
        break;
    case 5:
        // Only the availability of these three display options follows the plan page; their ticks
        // stay as the user left them.
        for (int i : {6, 7, 8}) enable(c7(i), on);
        break;
    case 9: {
        Control& c = t_.at(c7(9));
        c.text = on ? "全頁選択有" : "全頁選択無";
        c.back = on ? kCyan : kFace;
        // Box 6 is left out because it hides the hardware quantities instead of adding something
        // to print. Box 9 is the one just clicked.
        for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 10}) tick(c7(i), on);
        auto off = [&](int i) {
            tick(c7(i), false);
            enable(c7(i), false);
            enable(controlName("Text1", i), false);
            enable(controlName("Label2", i), false);
            enable(controlName("Label3", i), false);
        };
        // This must follow the tick loop, which would otherwise leave sheets ticked for axes the
        // plan does not have. Sheets 0 and 1 hang on TorisinSu together, and the oblique sheet on
        // NanameTorisinSu alone.
        if (d_.p.TorisinSu == 0) {
            off(0);
            off(1);
        }
        if (d_.p.NanameTorisinSu == 0) off(2);
        break;
    }
    default: break;
    }
}

void InsatuDialog::command3() {
    // The group button does nothing unless all of the group is enabled. The group runs to 18 with
    // the precise method and to 17 otherwise.
    for (int i = 15; i <= (precise() ? 18 : 17); ++i)
        if (!t_.at(c1(i)).enabled) return;
    // Box 16 alone decides the direction: if it is off the group is turned on, if it is on
    // everything is cleared, even when the other boxes differ from it.
    if (!ticked(c1(16))) {
        tick(c1(15), kaisyuStage());
        tick(c1(16), true);
        tick(c1(17), true);
        if (precise()) tick(c1(18), true);
    } else {
        for (int i = 15; i <= (precise() ? 18 : 17); ++i) tick(c1(i), false);
    }
}

bool InsatuDialog::PrinBinNames() {
    Control& c = t_.at("Combo6");
    // The blank first entry is the choice when the remembered tray is not found, so tray i of the
    // printer stands at index i + 1. A printer that reports no trays leaves just the blank and
    // gives false.
    c.items = {""};
    c.listIndex = 0;
    c.text.clear();
    const auto codes = d_.printers.binCodes();
    if (!codes || codes->empty()) return false;
    const auto names = d_.printers.binNames();
    for (std::size_t i = 0; i < codes->size(); ++i) {
        // The driver's name is used where there is one; a missing or shorter name list falls back
        // to the name of the tray's code.
        std::string name = names && i < names->size() ? (*names)[i] : binCodeName((*codes)[i]);
        // A name can come with NUL characters after it. They are cut off because the comparison
        // with the remembered tray below counts them and would fail.
        if (const auto zero = name.find('\0'); zero != std::string::npos) name.resize(zero);
        c.items.push_back(name);
        if (name == kyusi_) {
            c.listIndex = int(c.items.size()) - 1;
            c.text = name;
        }
    }
    return true;
}

bool InsatuDialog::PrinBinCodes() {
    Control& c = t_.at("Combo7");
    c.items = {""};
    const auto codes = d_.printers.binCodes();
    if (!codes || codes->empty()) return false;
    for (int code : *codes) c.items.push_back(binCodeName(code));
    return true;
}

void InsatuDialog::check8() {
    // Switching tray selection off empties the list and sets the index to -1, no entry at all, as
    // opposed to index 0, the blank entry of a filled list.
    if (!ticked("Check8")) {
        Control& c = t_.at("Combo6");
        c.items.clear();
        c.listIndex = -1;
        c.text.clear();
        enable("Combo6", false);
        return;
    }
    bool ok = false;
    try {
        enable("Combo6", true);
        // The printer is selected before the trays are read, because the tray queries take no
        // printer name. A thrown error and a printer without trays end the same way, with ok
        // false.
        d_.printers.selectPrinter(t_.at("Combo1").text);
        job_.KyusiError = false;
        ok = PrinBinNames() && PrinBinCodes();
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) return;
    // On failure the user is told and the box is unticked, so the dialog goes on with no tray
    // selection.
    job_.KyusiError = true;
    d_.msg.info("処理の途中で、エラーが発生しました。" + CRLF + CRLF + "給紙方法の設定と思われます。", "情報");
    tick("Check8", false);
}

void InsatuDialog::combo1() {
    // A change of printer matters here only while a tray is to be chosen, since the list belongs
    // to the old printer. Failure just sets KyusiError, with no message; a later success in
    // check8() or a new load() clears it.
    if (!ticked("Check8")) return;
    try {
        d_.printers.selectPrinter(t_.at("Combo1").text);
        if (!PrinBinNames() || !PrinBinCodes()) job_.KyusiError = true;
    } catch (const std::exception&) {
        job_.KyusiError = true;
    }
}

void InsatuDialog::checkSetugo() {
    const bool on = ticked("Check接合");
    t_.at("Check接合").back = on ? kCyan : kFace;
    // The project flag and the display flag are set together so that the plan and the dialog
    // agree, and the host is told afterwards, when both already hold the new value. The choice
    // lives in the project, and load() shows it again at the next opening.
    d_.p.SetugoSiyoHyojiChu = on;
    d_.p.display.m_hyoji_kanamonoSetugo = on;
    if (d_.host) d_.host->setugoSiyoHyojiChanged();
}

// ---- load and close ----------------------------------------------------------------------------

bool InsatuDialog::load() {
    Project& p = d_.p;
    open_ = true;
    unloaded_ = false;
    // Starts from an empty job so that nothing chosen in an earlier opening carries over. It has
    // to come before the ticks below, whose handlers write into job_.
    job_ = InsatuJob{};
    failed_.clear();
    bool printersRead = false;
    try {
        t_.at("Check接合").value = p.SetugoSiyoHyojiChu ? 1 : 0;
        t_.at("Check接合").back = p.SetugoSiyoHyojiChu ? kCyan : kFace;
        t_.at("Label1(1)").text = "A4 縦方向で印刷";
        // KanamonoKekkaAri stays: the joint sections print into grids of their own.

        const SettingsStore& st = d_.store;
        // The remembered tray is read before Check8 and the printer are set, because
        // PrinBinNames() compares each tray with it to find the one to preselect.
        kyusi_ = st.read(kSectionSettei, "insatu2", "");
        // Val turns a missing or empty entry into 0, so tray selection is off until it has been
        // stored as on.
        tick("Check8", vb::Val(st.read(kSectionSettei, "insatu3", "")) != 0);
        t_.at("Combo6").text.clear();
        if (!ticked("Check8")) enable("Combo6", false);

        try {
            Control& printers = t_.at("Combo1");
            printers.text = d_.settei.insatu;
            printers.items = d_.printers.printerNames();
            printers.items.push_back(kPdfPrinterName);
            printers.listIndex = -1;
            for (std::size_t i = 0; i < printers.items.size(); ++i)
                if (printers.items[i] == printers.text) printers.listIndex = int(i);
            // A printer remembered that is not there, or none yet: with one printer on the system,
            // or none but the PDF file, there is nothing to choose, and the dialog starts on it.
            if (printers.listIndex < 0 && printers.items.size() <= 2) {
                printers.listIndex = 0;
                printers.text = printers.items.front();
            }
        } catch (const std::exception&) {
            d_.msg.warn(kPrinterYomikomiFuka, "注意");
            close();
            return false;
        }
        // Marks which failure is which: the handler at the end reports trouble with the project's
        // data only once the printers have been read, and passes anything earlier on to the
        // caller.
        printersRead = true;
        combo1();

        tick("Check11", vb::Val(st.read(kSectionSettei, "insatu5", "0")) != 0);
        int corner = int(vb::Val(st.read(kSectionSettei, "KitenHyoji", "0")));
        // The corner indexes Option2(0) to Option2(4), so a stored value outside 0 to 4, such as
        // 7, falls back to the default 0 before it names a control.
        if (corner < 0 || corner > 4) corner = 0;
        job_.KitenHyojiNo = corner;
        t_.assignValue(controlName("Option2", corner), 1);
        job_.SyukusyoInsatu = vb::Val(st.read(kSectionSettei, "SmollPrint", "0")) != 0 ? 1 : 0;
        tick("Check10", job_.SyukusyoInsatu != 0);

        if (!precise()) {
            enable(c1(6), false);
        } else {
            enable(c1(11), false);
            enable(c1(13), false);
            enable(c1(18), true);
        }

        // The widest choice is made first, all joint pages and the full report. The steps after it
        // take away what this building or plan lacks, so they must stay below.
        tick(c7(9), true);
        t_.choose("Option1(0)");
        tick("Check3", false);
        tick("Check4", p.display.GridHyojiChk);
        t_.at("Text2(0)").text = "1";
        tick("Check15", true);
        t_.at("Text2(0)").text = "1";
        for (int k = 0; k < 3; ++k) t_.at(controlName("Text1", k)).text.clear();

        // The storey boxes come in threes from 0, 3 and 8. With KaisuNO 0 the second and third of
        // each group are closed, with 1 only the third.
        if (p.KaisuNO == 0)
            for (int k : {1, 2, 4, 5, 9, 10}) enable(c9(k), false);
        if (p.KaisuNO == 1)
            for (int k : {2, 5, 10}) enable(c9(k), false);

        // Row 19 still counts for the first half and row 20 for the second; one row with a
        // positive value in field 6 is enough. Both boxes are set outright below, since the full
        // report was chosen before these flags were known.
        job_.KabeSiyoAri1 = job_.KabeSiyoAri2 = false;
        for (int r = 0; r < kKabeSiyoRows; ++r)
            if (vb::Val(p.KabeSiyoData(6, r).text()) > 0) (r < 20 ? job_.KabeSiyoAri1 : job_.KabeSiyoAri2) = true;
        tick(c9(6), job_.KabeSiyoAri1);
        enable(c9(6), job_.KabeSiyoAri1);
        tick(c9(7), job_.KabeSiyoAri2);
        enable(c9(7), job_.KabeSiyoAri2);

        auto axisOff = [&](int k) {
            tick(c7(k), false);
            enable(c7(k), false);
            t_.at(controlName("Text1", k)).text.clear();
            enable(controlName("Text1", k), false);
            enable(controlName("Label2", k), false);
            enable(controlName("Label3", k), false);
        };
        // Without joint results the whole joint side is closed: its pages, the axis fields, both
        // frames, and the reduced size, which concerns only the N-value sheets.
        if (!joints()) {
            enable("Check10", false);
            for (int k = 0; k <= 10; ++k) {
                tick(c7(k), false);
                enable(c7(k), false);
            }
            for (int k = 0; k < 3; ++k) axisOff(k);
            enable("Frame2(1)", false);
            enable("Frame2(2)", false);
        }
        // Comes after box 9 has ticked all joint pages, so a sheet whose axes do not exist ends up
        // off, with its axis field emptied and closed.
        if (p.TorisinSu == 0) {
            axisOff(0);
            axisOff(1);
        }
        if (p.NanameTorisinSu == 0) axisOff(2);

        tick("Check6", d_.settei.DATEinsatuCHK == 1);
        t_.at("Text2(1)").text = "1";
        if (d_.host) d_.host->progress(100, false);

        if (p.HokokusyoNO == 2) t_.at(c1(12)).text = "上部構造評点算定表";

        // Storeys count from 1 here, so element 0 of each array keeps its initial value. The row
        // counts of both ends in X and Y are copied for this method alone; for the others they
        // stay as the fresh job has them.
        if (p.HituyoTairyokuHohoNO == 3)
            for (int s = 1; s <= 3; ++s) {
                job_.TanbuKabeGyoSuX0[std::size_t(s)] = p.TanbuKabeX[std::size_t(s)][0].gyoSu();
                job_.TanbuKabeGyoSuX1[std::size_t(s)] = p.TanbuKabeX[std::size_t(s)][1].gyoSu();
                job_.TanbuKabeGyoSuY0[std::size_t(s)] = p.TanbuKabeY[std::size_t(s)][0].gyoSu();
                job_.TanbuKabeGyoSuY1[std::size_t(s)] = p.TanbuKabeY[std::size_t(s)][1].gyoSu();
            }
    } catch (const std::exception&) {
        if (!printersRead) throw;
        d_.msg.warn("入力内容が、読込できません。" + CRLF + CRLF + "作者に、このＤＡＴＡを送って下さい。" + CRLF +
                        "内容を確認してみます。",
                    "注意");
        close();
        return false;
    }
    return true;
}

void InsatuDialog::queryUnload() {
    // Runs once per load: a second call, from whichever way the window closes, returns before it
    // writes anything. The flag is set ahead of the writes for that reason.
    if (unloaded_) return;
    unloaded_ = true;
    open_ = false;
    SettingsStore& st = d_.store;
    const bool bin = ticked("Check8");
    st.write(kSectionSettei, "insatu5", ticked("Check11") ? "1" : "0");
    // The tray name is written only while tray selection is on, so switching it off does not lose
    // the tray remembered from before.
    if (bin) {
        st.write(kSectionSettei, "insatu2", kyusi_);
        d_.settei.insatu2 = kyusi_;
    }
    st.write(kSectionSettei, "insatu3", bin ? "1" : "0");
    st.write(kSectionSettei, "SmollPrint", ticked("Check10") ? "1" : "0");
    st.write(kSectionSettei, "KitenHyoji", std::to_string(job_.KitenHyojiNo));
    // The settings data in memory gets the same values as the store, so that code reading it after
    // the dialog closes sees the new choices without reading the store again.
    d_.settei.insatu3 = bin ? 1 : 0;
    d_.settei.insatu5 = ticked("Check11") ? 1 : 0;
    d_.settei.SmollPrint = ticked("Check10") ? 1 : 0;
    d_.settei.KitenHyoji = int16_t(job_.KitenHyojiNo);
}

void InsatuDialog::close() {
    // If closing the host's window already led to queryUnload(), the call below does nothing;
    // without a host it is what stores the settings. The cancel button comes through here too, so
    // these settings are kept even when nothing is printed.
    if (d_.host) d_.host->closeWindow();
    queryUnload();
}

}  // namespace kenmora
