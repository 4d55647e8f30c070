/*
 * Builds the settings window as a table of named controls, fills it from the settings, the stored
 * texts and the open project, and carries the user's choices back to them. The constructor runs
 * build() and then bind(); load() must follow before the window is used, since Settei() reads
 * whatever the controls hold. Settei() corrects and stores the values step by step, saves them and
 * ends in closeStep(), which Cancel() reaches directly. The Option5 buttons and IkkatuHenkan() do
 * not wait for this and change the project at once.
 */
#include "app/kankyo.h"

#include <cmath>
#include <limits>

#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/form_caption.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

// 一括変換's word for a clear height below 1 m, per storey.
const char* const kTakaHikui[3] = {"１階の高さが、１ｍ未満なので変更しません。", "２階の高さが、１ｍ未満なので変更しません。",
                                   "３階の高さが、１ｍ未満なので変更しません。"};


const LabelColor kChosen = LabelColor::fromRgb(192, 255, 255);
const LabelColor kFace = LabelColor::of(LabelColor::Role::ButtonFace);
const LabelColor kWindow = LabelColor::of(LabelColor::Role::Window);

// A text box's number rounded to a 16-bit integer (halves to even), held within its range.
int16_t int16Of(double v) {
    // The negated comparison also sends NaN to the upper limit. 32767.5 has to be caught here
    // because it would round to 32768, which 16 bits cannot hold; 32767.4 passes and becomes
    // 32767.
    if (!(v < 32767.5)) return std::numeric_limits<int16_t>::max();
    if (!(v > -32768.5)) return std::numeric_limits<int16_t>::min();
    return vb::CInt(v).value_or(0);
}

// The number a text box shows: the plain decimal text of the value.
std::string shown(double v) { return settingText(v); }

// The project values a data file stores that 設定 may change.
struct Stored {
    // Settei() compares one of these from before its work with one from after it to decide whether
    // the project must be saved again. A project value that 設定 changes and that is missing here
    // needs its own mark in HenkoAri.
    int16_t x, y, genten;
    std::array<std::array<double, 4>, 4> kaiHoko;
    bool kabeIti, renKabe, l1, bairitu;
    int16_t sekko, kokuji, kiriage;
    bool rekka, jusoku;
    bool operator==(const Stored&) const = default;
};

// The braces fill Stored by position, so this list has to keep the order of the fields. Several
// neighbours share a type, and swapping two of them would still compile.
Stored storedOf(const Project& p) {
    return {p.XJikumeiSyubetu, p.YJikumeiSyubetu, p.SinGentenNo, p.KaiHokoKeisu, p.KabeItiKaisuChk,
            p.RenKabeSanteiChk, p.L1HasiraSitei, p.BairituHenkanHoho, p.SekkoBoardChk, p.Kokuji1100Chk,
            p.BairituKiriageChk, p.RekkaTeigenHoho, p.Jusoku31Hoho};
}

// Text12(1..8): the factor pairs (storey, index) of KaiHokoKeisu in box order.
constexpr int kHokoStorey[9] = {0, 2, 3, 2, 3, 2, 3, 2, 3};
// Slot 0 is padding in both tables, because Text12(0) is the DXF text limit. Text12(6) leads to
// storey 3 and index 2, that is KaiHokoKeisu[3][2]. Indices 0 and 1 are X and Y of the first group
// of boxes, 2 and 3 those of the second.
constexpr int kHokoIndex[9] = {0, 0, 0, 1, 1, 2, 2, 3, 3};

}  // namespace

Kankyo::Kankyo(Project& p, SetteiData& settei, SettingsStore& store, Messages& msg, KeisanHooks hooks,
               KankyoHost host)
    : p_(p), s_(settei), store_(store), msg_(msg), hooks_(std::move(hooks)), host_(std::move(host)) {
    // The handlers are tied to names that build() has made, and both go by the same index ranges,
    // such as Option5(0..19). A range changed in one has to be changed in the other, and in load()
    // and Settei() too.
    build();
    bind();
}

// ---------------------------------------------------------------------------------------------
// The window

void Kankyo::build() {
    t_.form.text = "環境設定";
    t_.form.place = {0, 0, 8730, 7290};
    // Frames and plain labels are numbered in the order they are made, so adding one shifts the
    // names of all that follow. For this reason the rest of the class never names a Frame1
    // directly but finds it as the parent of a control with a fixed name.
    int frameNo = 0, labelNo = 0;
    auto ctl = [&](const std::string& name, ControlKind k, const std::string& parent, const std::string& text,
                   TwipBox b) -> Control& {
        Control& c = t_.add(name, k, parent);
        c.text = text;
        c.place = b;
        return c;
    };
    auto frame = [&](const std::string& parent, const std::string& caption, TwipBox b) {
        const std::string name = controlName("Frame1", frameNo++);
        ctl(name, ControlKind::Frame, parent, caption, b);
        return name;
    };
    auto label = [&](const std::string& parent, const std::string& text, TwipBox b) -> Control& {
        return ctl(controlName("Label9", labelNo++), ControlKind::Label, parent, text, b);
    };
    auto box = [&](const std::string& name, const std::string& parent, TwipBox b) -> Control& {
        return ctl(name, ControlKind::TextBox, parent, "", b);
    };
    auto check = [&](const std::string& name, const std::string& parent, const std::string& text,
                     TwipBox b) -> Control& { return ctl(name, ControlKind::Check, parent, text, b); };
    auto option = [&](const std::string& name, const std::string& parent, const std::string& text, TwipBox b,
                      bool button = false) -> Control& {
        Control& c = ctl(name, ControlKind::Option, parent, text, b);
        // Button-like options show the choice by colour. They start in the unchosen colour here,
        // and highlight() recolours their frame on a click, so a new group of them also needs a
        // buttonOptions() line in bind().
        if (button) {
            c.style = 1;
            c.back = kFace;
        }
        return c;
    };
    auto note = [&](const std::string& parent, const std::string& text, TwipBox b) -> Control& {
        Control& c = label(parent, text, b);
        c.fontSize = 8;
        return c;
    };

    // The tab strip; each tab's controls lie on a page of its own, shown while its tab is chosen.
    Control& strip = ctl("SSTab1", ControlKind::Tabs, "", "", {60, 60, 8610, 6420});
    strip.fontSize = 7.5;
    strip.items = {"グリッド・画面", "DATA･Printer", "ＤＸＦ・剛性率低減", "耐震診断計算", "壁倍率・Ｎ値計算", "接合部仕様"};
    strip.min = 0;
    // Tabs count from 0, so six captions end at 5. The number of pages is repeated in page[], in
    // the loop below and in showTab(); a seventh tab has to be added in all of them.
    strip.max = 5;
    std::string page[6];
    for (int i = 0; i < 6; ++i) {
        page[i] = controlName("SSTab1", i);
        Control& pg = ctl(page[i], ControlKind::Picture, "SSTab1", "", {30, 390, 8550, 6000});
        pg.visible = i == 0;
        pg.fontSize = 9;  // the strip's smaller font is its tabs' only
    }
    {
        Control& b0 = ctl("Command2(0)", ControlKind::Button, "", "設　　定", {5610, 6600, 1455, 375});
        b0.tooltip = "デフォルトに設定します";
        Control& b1 = ctl("Command2(1)", ControlKind::Button, "", "キャンセル", {7155, 6600, 1455, 375});
        b1.tooltip = "何もせずに戻る";
    }

    // ---- グリッド・画面 ----
    {
        const std::string& pg = page[0];
        std::string f = frame(pg, "グリッド", {90, 90, 2700, 2250});
        label(f, "１間寸法", {120, 330, 900, 255});
        box("Text4", f, {1050, 290, 900, 300});
        label(f, "mm", {2000, 330, 400, 255});
        check("Check1", f, "表示する", {120, 690, 2400, 270});
        check("Check12", f, "部屋の中のグリッドを印刷", {120, 990, 2550, 270});
        static const char* const colours[4] = {"淡い色", "やや淡い色", "やや濃い色", "濃い色"};
        for (int i = 0; i < 4; ++i)
            option(controlName("Option17", i), f, colours[i], {120.0 + 1260 * (i % 2), 1320.0 + 270 * (i / 2), 1250, 255});
        check("Check16", f, "視認性向上", {120, 1890, 2400, 270});

        f = frame(pg, "作図誤差", {90, 2430, 1320, 600});
        box("Text6", f, {120, 250, 800, 300});
        label(f, "mm", {960, 280, 330, 255});
        f = frame(pg, "吸着距離", {1470, 2430, 1320, 600});
        box("Text1(0)", f, {120, 250, 800, 300});
        label(f, "mm", {960, 280, 330, 255});

        f = frame(pg, "通り芯", {2940, 90, 5550, 2250});
        static const char* const names[7] = {"デフォルト", "い・ろ・は・・・", "イ・ロ・ハ・・・", "１・２・３・・・",
                                             "①・②・③・・・", "Ａ・Ｂ・Ｃ・・・", "ａ・ｂ・ｃ・・・"};
        const std::string fx = frame(f, "Ｘ軸名変更", {90, 240, 2000, 1920});
        const std::string fy = frame(f, "Ｙ軸名変更", {2150, 240, 2000, 1920});
        for (int i = 0; i < 7; ++i) {
            option(controlName("Option14", i), fx, names[i], {120, 230.0 + 240 * i, 1850, 240});
            option(controlName("Option15", i), fy, names[i], {120, 230.0 + 240 * i, 1850, 240});
        }
        const std::string fg = frame(f, "原点位置", {4210, 240, 1250, 1280});
        // The indices do not follow the places on the screen: upper left is 1, upper right 2,
        // lower left 0 and lower right 3. The index is the number stored as SinGenten, so
        // renumbering the buttons would turn saved origins into other corners.
        option("Option19(1)", fg, "左上", {90, 270, 520, 420}, true);
        option("Option19(2)", fg, "右上", {640, 270, 520, 420}, true);
        option("Option19(0)", fg, "左下", {90, 720, 520, 420}, true);
        option("Option19(3)", fg, "右下", {640, 720, 520, 420}, true);

        f = frame(pg, "拡大倍率", {2940, 2430, 2700, 600});
        // Option1 serves two groups. Indices 0 to 4 stand for the zoom factors 2 to 6, and 10 to
        // 14 for the scale display 0 to 4. They stay apart because chosenIndex() is given a range
        // and highlight() a frame.
        for (int i = 0; i <= 4; ++i)
            option(controlName("Option1", i), f, std::to_string(2 + i), {120.0 + 500 * i, 240, 450, 300}, true);
        f = frame(pg, "スケール表示", {5790, 2430, 2700, 600});
        for (int i = 0; i <= 4; ++i)
            option(controlName("Option1", 10 + i), f, std::to_string(i), {120.0 + 500 * i, 240, 450, 300}, true);

        f = frame(pg, "許容偏心距離", {2940, 3120, 2700, 570});
        check("Check13", f, "表示する", {120, 250, 2400, 270});
        f = frame(pg, "矢印キー・PageUp Down の操作", {5790, 3120, 2700, 570});
        check("Check10", f, "デフォルト", {120, 250, 2400, 270});

        f = frame(pg, "制震金具の記号", {2940, 3780, 5550, 1470});
        static const char* const marks[4][3] = {{"記号基点", "mm", "柱から三角形頂点迄の距離 ≧ 10"},
                                                {"記号高さ", "mm", "三角形高さ ≧ 100"},
                                                {"記号幅", "mm", "三角形底辺の1/2長さ ≧ 100"},
                                                {"分割数", "", "三角形を塗りつぶす密度 ≧ 5"}};
        for (int i = 0; i < 4; ++i) {
            const double y = 250.0 + 290 * i;
            label(f, marks[i][0], {120, y + 30, 900, 255});
            box(controlName("Text1", 1 + i), f, {1050, y, 700, 280});
            label(f, marks[i][1], {1800, y + 30, 350, 255});
            label(f, marks[i][2], {2200, y + 30, 3250, 255});
        }
    }
    // 画面標準時: in no tab and never visible, but set and read all the same.
    {
        const std::string f = frame("", "画面標準時", {0, 0, 2700, 600});
        t_.at(f).visible = false;
        for (int i = 0; i <= 4; ++i)
            option(controlName("Option2", i), f, std::to_string(1 + i), {120.0 + 500 * i, 240, 450, 300}, true);
    }

    // ---- DATA･Printer ----
    {
        const std::string& pg = page[1];
        std::string f = frame(pg, "日付・時間の印刷", {90, 90, 2700, 1350});
        check("Check4", f, "印刷する", {120, 270, 2400, 270});
        const std::string fd = frame(f, "", {120, 570, 2460, 690});
        option("Option3(0)", fd, "日付・時間を印刷する", {120, 120, 2300, 255});
        option("Option3(1)", fd, "日付を印刷する", {120, 390, 2300, 255});

        f = frame(pg, "プリンターの設定", {90, 1530, 2700, 660});
        // The list stays empty until load() asks the host for the printers.
        ctl("Combo1", ControlKind::ComboBox, f, "", {120, 260, 2460, 300});

        f = frame(pg, "自動保存の設定", {90, 2280, 2700, 960});
        check("Check2", f, "自動保存する", {120, 270, 2400, 270});
        label(f, "間隔", {120, 610, 500, 255});
        box("Text5", f, {640, 570, 800, 300});
        label(f, "分", {1500, 610, 400, 255});

        f = frame(pg, "入力時の床重複", {90, 3330, 2700, 570});
        check("Check11", f, "チェックする", {120, 250, 2400, 270});

        f = frame(pg, "出力フォント", {90, 3990, 2700, 900});
        option("Option13(0)", f, "ＭＳ ゴシック", {120, 270, 2400, 255});
        option("Option13(1)", f, "ＭＳ 明朝", {120, 560, 2400, 255});

        f = frame(pg, "表示座標範囲の設定", {90, 4980, 2700, 860});
        note(f, "座標の絶対値を入力", {90, 250, 1650, 240});
        note(f, "（両方向とも考慮）", {90, 520, 1650, 240});
        box("Text14", f, {1740, 360, 640, 300});
        label(f, "mm", {2380, 390, 300, 255});

        f = frame(pg, "関連付け", {2940, 90, 5550, 660});
        label(f, "拡張子 kzm ファイルを関連付けします。", {120, 300, 3900, 255});
        Control& run = ctl("Command3", ControlKind::Button, f, "実行", {4200, 210, 1200, 360});
        run.tooltip = "関連付けします";

        f = frame(pg, "バルコニー印刷", {2940, 840, 2700, 570});
        check("Check19(0)", f, "斜線を除き、一般床と同様印刷", {60, 250, 2620, 270}).fontSize = 7.5;
        f = frame(pg, "壁印刷", {2940, 1500, 2700, 1020});
        check("Check20(0)", f, "壁厚を太くする", {120, 250, 2400, 270});
        check("Check20(1)", f, "壁色を黒にする", {120, 520, 2400, 270});
        note(f, "(カラー印刷を除く)", {120, 790, 2400, 220});
        f = frame(pg, "フォームタイトル", {2940, 2610, 2700, 570});
        check("Check5", f, "DataFile名使用", {120, 250, 2400, 270});
        f = frame(pg, "床入力用室名リスト幅", {2940, 3270, 2700, 660});
        // Option2(13) to Option2(16) are the widths 3 to 6: load() adds 10 to the setting to find
        // the button and Settei() takes 10 off again. A width of 5 is Option2(15), and the host is
        // then told 890 + 200 * 2 = 1290. Indices 0 to 4 belong to the group of standard zoom
        // buttons.
        for (int i = 0; i <= 3; ++i)
            option(controlName("Option2", 13 + i), f, std::to_string(3 + i), {120.0 + 500 * i, 250, 450, 300}, true);

        f = frame(pg, "ＤＡＴＡ保存関連変更", {5790, 840, 2700, 1980});
        Control& c2 = check("Check15(2)", f, "FILE保存方法", {120, 250, 2400, 270});
        c2.tooltip = "チェックを外すと、一部内容が保存されない場合があります";
        check("Check15(1)", f, "保存方式変更", {120, 540, 2400, 270});
        check("Check15(0)", f, "保存方法変更", {120, 830, 2400, 270});
        static const char* const notes[3] = {"ネットワークドライブのフォルダに", "保存する場合、非常に時間が",
                                             "掛かりますので、注意が必要です。"};
        for (int i = 0; i < 3; ++i) {
            // These notes get fixed names, Label15(26) to Label15(28), instead of running label
            // numbers, because the save options switch them on and off by name.
            Control& n = ctl(controlName("Label15", 26 + i), ControlKind::Label, f, notes[i],
                             {60, 1150.0 + 240 * i, 2620, 230});
            n.fontSize = 7.5;
        }
        f = frame(pg, "サブパネル", {5790, 2910, 2700, 570});
        check("Check19(1)", f, "表示", {120, 250, 2400, 270});
        f = frame(pg, "入力枠", {5790, 3570, 2700, 570});
        check("Check19(2)", f, "マウスクリックで全選択", {120, 250, 2400, 270});

        f = frame(pg, "室名リスト修正用エディタの設定", {2940, 4020, 2700, 660});
        // Hidden, but still taking part: load() fills Text13 from EDrive, and Settei() checks its
        // text and stops before most settings are stored when it refuses it.
        t_.at(f).visible = false;
        box("Text13", f, {120, 260, 1700, 300});
        Control& ref = ctl("Command1", ControlKind::Button, f, "参照", {1900, 240, 700, 340});
        ref.tooltip = "設定内容を参照します";
        f = frame(pg, "建築防災協会木造住宅耐震プログラム", {5790, 4230, 2700, 570});
        t_.at(f).visible = false;
        check("Check17(0)", f, "ＤＡＴＡ出力可能", {120, 250, 2400, 270});
    }

    // ---- ＤＸＦ・剛性率低減 ----
    {
        const std::string& pg = page[2];
        std::string f = frame(pg, "出力", {90, 90, 4000, 1400});
        const std::string fw = frame(f, "柱幅", {120, 270, 1800, 900});
        box("Text11(0)", fw, {120, 330, 900, 300});
        label(fw, "mm", {1080, 360, 400, 255});
        const std::string ft = frame(f, "タイプ", {2040, 270, 1800, 900});
        option("Option12(0)", ft, "特殊", {120, 270, 1500, 255});
        option("Option12(1)", ft, "一般", {120, 560, 1500, 255});

        f = frame(pg, "ＤＸＦ　読込文字の制限", {4200, 90, 4290, 1400});
        box("Text12(0)", f, {120, 400, 700, 300});
        label(f, "文字以上は読み込まない", {900, 430, 3200, 255});

        f = frame(pg, "精密診断で１階非木造時の各階剛性率低減", {90, 1600, 8400, 2100});
        static const char* const groups[2] = {"建築基準法施行令の場合", "略算による必要耐力表の場合"};
        for (int g = 0; g < 2; ++g) {
            const std::string fg = frame(f, groups[g], {120.0 + 4130 * g, 270, 4000, 1700});
            label(fg, "Ｘ方向", {1100, 330, 1100, 255}).align = TextAlign::Center;
            label(fg, "Ｙ方向", {2400, 330, 1100, 255}).align = TextAlign::Center;
            label(fg, "２階", {200, 730, 700, 255});
            label(fg, "３階", {200, 1180, 700, 255});
            // The second group starts at box 5. Within a group the storey changes first and the
            // direction second, the order in which kHokoStorey and kHokoIndex resolve the boxes.
            const int b = 1 + 4 * g;  // 2F X, 3F X, 2F Y, 3F Y
            box(controlName("Text12", b), fg, {1100, 700, 1100, 300});
            box(controlName("Text12", b + 1), fg, {1100, 1150, 1100, 300});
            box(controlName("Text12", b + 2), fg, {2400, 700, 1100, 300});
            box(controlName("Text12", b + 3), fg, {2400, 1150, 1100, 300});
        }
    }

    // ---- 耐震診断計算 ----
    {
        const std::string& pg = page[3];
        std::string f = frame(pg, "２階建の１階または３階建の１・２階の耐力壁で上部に床がない場合", {90, 60, 8400, 780});
        check("Check3", f, "その壁の位置による階数として耐力低減係数を採用", {120, 230, 8000, 270});
        note(f, "対象壁の両端が、２階又は３階に掛かっていない場合だけとする。", {420, 510, 7800, 230});

        f = frame(pg, "900mm未満の連続壁", {90, 900, 2300, 500});
        check("Check17(1)", f, "耐力壁で計算", {120, 210, 2100, 255});
        f = frame(pg, "任意形状割増の方法", {2480, 900, 3400, 500});
        check("Check14", f, "木造住宅耐震診断と補強方法に倣う", {120, 210, 3200, 255});
        f = frame(pg, "地盤の種類", {5970, 900, 2520, 500});
        check("Check17(6)", f, "2012年改訂版に倣う", {120, 210, 2400, 255});

        f = frame(pg, "斜め壁誤差", {90, 1460, 2700, 860});
        label(f, "誤差", {120, 260, 500, 255});
        box("Text12(9)", f, {640, 230, 800, 300});
        label(f, "mm", {1500, 260, 400, 255});
        note(f, "誤差未満長さの耐力を計算しない", {90, 580, 2580, 230});
        note(pg, "誤差とは、始点と終点のＸ座標の差", {90, 2340, 2700, 230});
        note(pg, "またはＹ座標の差をいう。", {90, 2570, 2700, 230});

        f = frame(pg, "耐震改修壁表示番号", {2880, 1460, 5610, 1150});
        // Twenty buttons A to T in two rows of ten. Index 12 is "M", in the second row at 120 +
        // 540 * 2 = 1200 from the left. The index itself, not the letter, is what the handler
        // stores in the project.
        for (int i = 0; i < 20; ++i)
            option(controlName("Option5", i), f, std::string(1, char('A' + i)),
                   {120.0 + 540 * (i % 10), 230.0 + 320 * (i / 10), 500, 300}, true);
        note(f, "選択した符号以降を、改修壁として表示する。", {120, 880, 5300, 230});

        f = frame(pg, "", {2880, 2670, 5610, 520});
        note(f, "印刷時、２階建２階部分及び３階建３階部分の基礎仕様", {120, 220, 4400, 255});
        check("Check17(2)", f, "表示する", {4560, 200, 1000, 270});

        f = frame(pg, "耐力壁内法高さ (m)", {90, 3250, 4500, 700});
        static const char* const storeys[3] = {"１ 階", "２ 階", "３ 階"};
        // Text12(10), Text12(11) and Text12(12) are storeys 1, 2 and 3, which is why later code
        // addresses storey k as box 9 + k.
        for (int i = 0; i < 3; ++i) {
            label(f, storeys[i], {120.0 + 1130 * i, 290, 440, 255});
            box(controlName("Text12", 10 + i), f, {560.0 + 1130 * i, 260, 620, 300});
        }
        ctl("Command2(2)", ControlKind::Button, f, "一括変換", {3520, 230, 900, 360});
        f = frame(pg, "精算法で充足率配置低減を使用", {4680, 3250, 3810, 500});
        check("Check17(5)", f, "2012年版表3.1の係数を採用", {120, 210, 3500, 255});

        f = frame(pg, "精密診断で有開口耐力壁の基準耐力", {90, 4010, 8400, 500});
        check("Check17(3)", f, "開口低減係数を考慮した基準耐力で、接合低減係数・劣化低減係数を算定する",
              {120, 210, 8150, 255});
        f = frame(pg, "精密診断の劣化低減係数の採用方法", {90, 4570, 8400, 500});
        check("Check17(4)", f, "建物全体の階数ではなく、計算する壁の位置で、最上階か、それ以外か、判定する",
              {120, 210, 8150, 255});
        f = frame(pg, "印刷または計算結果で、壁長(m)の表示を変更する", {90, 5130, 8400, 500});
        check("Check17(7)", f, "長さ(m)で、小数点以下を、３桁 から ４桁 に変更する", {120, 210, 8150, 255});
    }

    // ---- 壁倍率・Ｎ値計算 ----
    {
        const std::string& pg = page[4];
        std::string f = frame(pg, "壁倍率変換", {90, 90, 8400, 3000});
        option("Option16(2)", f, "壁強さ・基準耐力/１．９６kN", {120, 270, 5000, 270});
        ctl("Label1(0)", ControlKind::Label, f, "外壁及び内壁で倍率に考慮されない部材も考慮します。",
            {420, 560, 7800, 240});
        option("Option16(3)", f, "壁仕様から壁倍率を算定する場合", {120, 900, 5000, 270});
        ctl("Label1(1)", ControlKind::Label, f, "一般的な変換です。", {420, 1190, 7800, 240});
        check("Check18(2)", f, "壁倍率小数点３位を切上", {120, 1520, 5000, 270});
        const std::string fi = frame(f, "", {420, 1850, 7800, 1050});
        // This label has a fixed name so that the option handlers can reach the frame around it
        // through its parent and disable the whole group.
        ctl("Label1(10)", ControlKind::Label, fi, "壁仕様から、筋かい・土塗り壁・木摺り・構造用合板を、壁倍率に変更",
            {120, 200, 7500, 240});
        check("Check18(0)", fi, "石膏ボードを考慮", {120, 480, 7000, 255});
        check("Check18(1)", fi, "その他、建告1100号で定められたボードを考慮", {120, 740, 7000, 255});

        f = frame(pg, "Ｌ１＝１階 中　柱 1.60 - ２階 出隅柱 0.40", {90, 3200, 8400, 900});
        option("Option16(0)", f, "余裕を考えて１．０を採用する", {120, 270, 5000, 270});
        option("Option16(1)", f, "１．２を採用する", {120, 560, 5000, 270});
    }

    // ---- 接合部仕様 ----
    {
        const std::string& pg = page[5];
        static const char* const heads[4] = {"Ｎ値", "表三", "必要耐力", "金物等"};
        // The hardware box holds the longest default text whole (the two-part T-joint fixing).
        const double hx[4] = {150, 1050, 1700, 2600}, hw[4] = {850, 600, 850, 5200};
        for (int k = 0; k < 4; ++k) label(pg, heads[k], {hx[k], 150, hw[k], 255}).align = TextAlign::Center;
        static const char* const rows[11][3] = {
            {"0.0 以下", "(い)", "0.0  kN"}, {"0.65以下", "(ろ)", "3.4"},  {"1.0 以下", "(は)", "5.1"},
            {"1.4 以下", "(に)", "7.5"},     {"1.6 以下", "(ほ)", "8.5"},  {"1.8 以下", "(へ)", "10.0"},
            {"2.8 以下", "(と)", "15.0"},    {"3.7 以下", "(ち)", "20.0"}, {"4.7 以下", "(り)", "25.0"},
            {"5.6 以下", "(ぬ)", "30.0"},    {"5.6 超", "???", "N*5.3"}};
        for (int i = 0; i <= 10; ++i) {
            const double y = 450.0 + 420 * i;
            for (int k = 0; k < 3; ++k) {
                Control& l = label(pg, rows[i][k], {hx[k], y + 30, hw[k], 255});
                l.align = k == 0 ? TextAlign::Left : TextAlign::Center;
                l.border = true;
            }
            box(controlName("Text3", i), pg, {hx[3], y, hw[3], 330});
            // The last six rows carry a mark button: row 5 has Check23(0) and row 10 has
            // Check23(5). The button's index is also the index into HDhyojiFlag.
            if (i >= 5) {
                Control& c = check(controlName("Check23", i - 5), pg, "", {7850, y, 600, 330});
                c.style = 1;
                c.back = kFace;
            }
        }
        note(pg, "ホ－ルダウン金物記号表示 ↑", {6250, 5120, 2250, 240}).align = TextAlign::Right;
    }

    // What each number box may hold. Where 設定 corrects a value itself (the clamps of its table),
    // the box takes it and 設定 stores the corrected value; beyond that only what the setting's
    // field cannot hold is refused (the settings' own upper limits, settei_hani, which the loader
    // keeps too, and the module no plan can use).
    {
        namespace h = settei_hani;
        auto hani = [&](const char* box, SuutiHani r) { t_.at(box).suuti = std::move(r); };
        // An emptied box reads as 0, which most of 設定's rules correct (below the least, 0 → the
        // default): those boxes may be emptied.
        hani("Text4", kuuhakuFuka(suutiHani("１間寸法", h::DfGrid.lo, h::DfGrid.hi, "mm"), "空欄は 0 mm と読まれ、平面に使えない"));
        hani("Text6", hoseiTuki(kuuhakuKa(suutiHani("作図誤差", 0, 50, "mm")), "空欄・0 以下 → 20、50 超 → 50", true, true));
        hani("Text1(0)",
             hoseiTuki(kuuhakuKa(suutiHani("吸着距離", 50, h::Gosa.hi, "mm")), "空欄・50 未満 → 50、整数に丸め", true, false));
        // The lower limit serves twice, as the least accepted number and as the value that the
        // hint promises for an empty or smaller entry. The limits come from the same settei_hani
        // objects that Settei() corrects with, so the hint and the stored value cannot drift
        // apart.
        auto kigo = [&](const char* box, const char* mei, SetteiHani r) {
            hani(box, hoseiTuki(kuuhakuKa(suutiHani(mei, r.lo, r.hi, "mm")), "空欄・" + vb::CStr(r.lo) + " 未満 → " + vb::CStr(r.lo),
                                true, false));
        };
        kigo("Text1(1)", "制震金具の記号基点", h::Ykiten);
        kigo("Text1(2)", "制震金具の記号高さ", h::Ytaka);
        kigo("Text1(3)", "制震金具の記号幅", h::Yhaba);
        // The divisions and the text limit keep a fraction (7.5 divisions space the marks by the
        // height ÷ 7.5; a limit of 12.5 keeps a text of 12 characters); below 5 they are 5.
        hani("Text1(4)", hoseiTuki(kuuhakuKa(suutiHani("制震金具の記号の分割数", h::Ybunkatu.lo, h::Ybunkatu.hi)),
                                   "空欄・5 未満 → 5", true, false));
        // An interval of 0 or less would save at every tick: it is the default of ten minutes, as
        // 0 and an empty box are; a fraction of a minute is kept (0.4 saves every 24 seconds).
        hani("Text5", hoseiTuki(kuuhakuKa(suutiHani("自動保存の間隔", 0, h::JidoHozonTime.hi, "分")),
                                "空欄・0 以下 → 10", true, false));
        // The lower limit is the negated upper one because Settei() takes the absolute value. A
        // number typed with a minus sign is therefore accepted and stored without it, and the
        // column width below works the same way.
        hani("Text14", hoseiTuki(kuuhakuKa(suutiHani("表示座標範囲", -h::HyojiZahyo.hi, h::HyojiZahyo.hi, "mm")),
                                 "絶対値、空欄・10000 未満 → 10000", false, false));
        hani("Text11(0)", hoseiTuki(kuuhakuKa(suutiHani("ＤＸＦ出力の柱幅", -h::DxfHasiraHaba.hi, h::DxfHasiraHaba.hi, "mm")),
                                    "絶対値、空欄 → 0", false, false));
        hani("Text12(0)", hoseiTuki(kuuhakuKa(suutiHani("ＤＸＦ読込文字の制限", h::DxfMojiSu.lo, h::DxfMojiSu.hi, "文字")),
                                    "空欄・5 未満 → 5", true, false));
        static const char* const gosei[8] = {"２階 Ｘ方向", "３階 Ｘ方向", "２階 Ｙ方向", "３階 Ｙ方向"};
        // For b = 6 the name is gosei[5 % 4], the third storey in X, and because b is above 4 it
        // belongs to the approximate method, whose replacement for 0 is 1. Boxes 1 to 4 have 0.7
        // instead. Settei() chooses its default by the same test, so the two have to agree.
        for (int b = 1; b <= 8; ++b)
            hani(controlName("Text12", b).c_str(),
                 hoseiTuki(kuuhakuKa(suutiHani(std::string(b <= 4 ? "剛性率低減（建築基準法施行令 " : "剛性率低減（略算 ") +
                                                   gosei[(b - 1) % 4] + "）",
                                               h::KaiHokoKeisu.lo, h::KaiHokoKeisu.hi)),
                           b <= 4 ? "空欄・0 → 0.7" : "空欄・0 → 1", false, false));
        hani("Text12(9)", hoseiTuki(kuuhakuKa(suutiHani("斜め壁誤差", h::NanameGosa.lo, h::NanameGosa.hi, "mm")),
                                    "空欄・0 未満 → 0", true, false));
        // A clear height below 1 m is stored as 1 by 設定; 一括変換 refuses it in its own words.
        static const char* const kai[3] = {"１階", "２階", "３階"};
        for (int k = 0; k < 3; ++k)
            hani(controlName("Text12", 10 + k).c_str(),
                 hoseiTuki(kuuhakuKa(suutiHani(std::string("耐力壁内法高さ（") + kai[k] + "）", h::UtinoriKabeTaka.lo,
                                               h::UtinoriKabeTaka.hi, "m")),
                           "空欄・1 未満 → 1（設定）", true, false));
    }
    // Leaving for キャンセル does not ask for a valid entry first; otherwise a refused number in a box
    // would keep the user from giving up the window.
    t_.at("Command2(1)").causesValidation = false;
    t_.setMessages(&msg_);

    // Entry boxes swallow the Enter key.
    for (auto& c : t_.controls()) {
        if (c.kind != ControlKind::TextBox) continue;
        t_.on(c.name, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            if (a.key == 13) a.key = 0;
        });
    }
}

// The pages lie on top of each other, so exactly the chosen one may be visible. The strip's value
// is set as well, which lets load() open the window on the first tab with the same call.
void Kankyo::showTab(int tab) {
    t_.at("SSTab1").value = tab;
    for (int i = 0; i < 6; ++i) t_.at(controlName("SSTab1", i)).visible = i == tab;
}

// Recolours every option of the frame and not just the clicked one, because the button chosen
// before has to lose its colour.
void Kankyo::highlight(const std::string& container) {
    for (auto& c : t_.controls())
        if (c.kind == ControlKind::Option && c.parent == container) c.back = c.value ? kChosen : kFace;
}

// Gives the lowest chosen index of the range, or -1 when none is chosen. The callers then leave
// their setting alone, so a stored number that has no button is not replaced by a default.
int Kankyo::chosenIndex(const std::string& base, int first, int last) const {
    for (int i = first; i <= last; ++i)
        if (t_.at(controlName(base, i)).value) return i;
    return -1;
}

void Kankyo::bind() {
    auto buttonOptions = [this](const std::string& base, int first, int last, std::function<void(int)> also = {}) {
        for (int i = first; i <= last; ++i) {
            const std::string name = controlName(base, i);
            // name, i and also are captured by value, since the handlers run after this loop and
            // bind() itself have ended.
            t_.onClick(name, [this, name, i, also] {
                highlight(t_.at(name).parent);
                if (also) also(i);
            });
        }
    };
    // The factor is tracked in a member besides the button, and Settei() stores the member. A
    // loaded factor outside 2 to 6 chooses no button and is kept until the user picks one.
    buttonOptions("Option1", 0, 4, [this](int i) { zoomFactor_ = 2 + i; });
    buttonOptions("Option1", 10, 14);
    buttonOptions("Option2", 0, 4);
    buttonOptions("Option2", 13, 16);
    buttonOptions("Option19", 0, 3);
    buttonOptions("Option5", 0, 19, [this](int i) {
        // The project's retrofit display number changes at once.
        if (p_.KaisyuHyojiSitei.numberForm() != i || p_.KaisyuHyojiSitei.isEmpty()) p_.HenkoAri = true;
        // The comparison above must come before this write, or no change would be seen. An empty
        // cell is tested for separately, so the first choice on it counts as a change whatever
        // number it reads as. Leaving the window with キャンセル does not take the choice back.
        p_.KaisyuHyojiSitei = Cell::integer(int16_t(i));
    });

    t_.onClick("Check1", [this] {
        const bool on = t_.at("Check1").value == 1;
        for (int i = 0; i < 4; ++i) t_.at(controlName("Option17", i)).enabled = on;
        t_.at("Check16").enabled = on;
    });
    // Unticking empties the interval box, and ticking fills it from the setting rather than from
    // what was typed before. If 15 was typed over a stored 10, unticking and ticking again shows
    // 10.
    t_.onClick("Check2", [this] {
        Control& box = t_.at("Text5");
        const bool on = t_.at("Check2").value == 1;
        box.enabled = on;
        box.back = on ? kWindow : kFace;
        box.text = on ? shown(s_.JidoHozonTime) : "";
        for (auto& c : t_.controls())
            if (c.parent == box.parent && c.kind == ControlKind::Label) c.enabled = on;
    });
    t_.onClick("Check4", [this] {
        const bool on = t_.at("Check4").value == 1;
        const std::string& f = t_.at("Option3(0)").parent;
        t_.at(f).enabled = on;
        t_.at("Option3(0)").enabled = t_.at("Option3(1)").enabled = on;
    });
    auto notes = [this](bool on) {
        for (int i = 26; i <= 28; ++i) t_.at(controlName("Label15", i)).enabled = on;
    };
    t_.onClick("Check15(0)", [this, notes] { notes(t_.at("Check15(0)").value == 1); });
    // Check15(1) excludes Check15(0): ticking it clears and disables the other box. Unticking it
    // only enables the other again and leaves it unticked, so the three notes are switched off in
    // both cases.
    t_.onClick("Check15(1)", [this, notes] {
        Control& direct = t_.at("Check15(0)");
        if (t_.at("Check15(1)").value == 1) {
            direct.value = 0;
            direct.enabled = false;
        } else {
            direct.enabled = true;
        }
        notes(false);
    });
    // This method leaves no choice about the boards, so both ticks are cleared before the boxes
    // are disabled. Settei() reads ticks without looking at enabled, and a tick left behind would
    // be stored.
    t_.onClick("Option16(2)", [this] {
        for (const char* n : {"Check18(0)", "Check18(1)"}) {
            t_.at(n).value = 0;
            t_.at(n).enabled = false;
        }
        t_.at(t_.at("Label1(10)").parent).enabled = false;
        t_.at("Label1(10)").enabled = false;
        t_.at("Label1(1)").enabled = false;
        t_.at("Label1(0)").enabled = true;
        t_.at("Check18(2)").enabled = true;
    });
    // The counterpart enables the board boxes but does not tick them again. Check18(2) is disabled
    // with its tick kept, and Settei() still stores that tick.
    t_.onClick("Option16(3)", [this] {
        for (const char* n : {"Check18(0)", "Check18(1)", "Label1(10)", "Label1(1)"}) t_.at(n).enabled = true;
        t_.at(t_.at("Label1(10)").parent).enabled = true;
        t_.at("Label1(0)").enabled = false;
        t_.at("Check18(2)").enabled = false;
    });
    for (int i = 0; i <= 5; ++i) {
        const std::string name = controlName("Check23", i);
        t_.onClick(name, [this, name] {
            Control& c = t_.at(name);
            c.text = c.value ? "有" : "";
            c.back = c.value ? kChosen : kFace;
        });
    }

    t_.onChange("SSTab1", [this] { showTab(t_.at("SSTab1").value); });
    t_.onClick("Command2(0)", [this] { Settei(); });
    t_.onClick("Command2(1)", [this] { Cancel(); });
    t_.escape = {true, "Command2(1)"};  // Esc is キャンセル
    t_.onClick("Command2(2)", [this] { IkkatuHenkan(); });
    t_.onClick("Command3", [this] {
        // Callbacks of the host may be unset. Here and in load(), Settei() and closeStep() each is
        // tested before it is called, so the window also works with a host that supplies only some
        // of them.
        if (host_.association) host_.association();
    });
}

// ---------------------------------------------------------------------------------------------
// Opening

void Kankyo::load() {
    // A setting outside a group's buttons chooses none of them. Groups that Settei() reads through
    // chosenIndex() then keep the stored number, while those it reads with ticked() fall to their
    // second value.
    showTab(0);
    // 2. Room-name list width.
    if (s_.SitumeiHyoHaba >= 3 && s_.SitumeiHyoHaba <= 6) t_.choose(controlName("Option2", s_.SitumeiHyoHaba + 10));
    // 3. Saving.
    t_.assignValue("Check15(2)", s_.FileHozonChk ? 1 : 0);
    if (s_.FozonHenkoChk2) {
        t_.assignValue("Check15(1)", 1);
        t_.at("Check15(0)").enabled = false;
    } else {
        t_.assignValue("Check15(1)", 0);
        if (s_.FozonHenkoChk) {
            t_.assignValue("Check15(0)", 1);
        } else {
            t_.assignValue("Check15(0)", 0);
            for (int i = 26; i <= 28; ++i) t_.at(controlName("Label15", i)).enabled = false;
        }
    }
    // 4. Grid.
    t_.assignText("Text4", shown(s_.DfGrid));
    // The tick comes from the project's display state and not from GRIDONCHK of the settings.
    // Settei() writes both, so they agree again after 設定.
    t_.assignValue("Check1", p_.display.GridHyojiChk ? 1 : 0);
    if (!p_.display.GridHyojiChk)
        for (int i = 0; i < 4; ++i) t_.at(controlName("Option17", i)).enabled = false;
    t_.assignValue("Check12", s_.GRIDinsatuCHK ? 1 : 0);
    t_.assignValue("Check16", s_.GRIDColorUpCHK ? 1 : 0);
    if (s_.GridColor >= 0 && s_.GridColor <= 3) t_.choose(controlName("Option17", s_.GridColor));
    // 5.
    t_.assignValue("Check13", s_.KyoyoHensinChk ? 1 : 0);
    t_.assignText("Text12(9)", shown(s_.NanameGosa));
    t_.assignText("Text1(0)", shown(s_.Gosa));
    t_.assignText("Text1(1)", shown(s_.Ykiten));
    t_.assignText("Text1(2)", shown(s_.Ytaka));
    t_.assignText("Text1(3)", shown(s_.Yhaba));
    t_.assignText("Text1(4)", shown(s_.Ybunkatu));
    t_.assignText("Text6", shown(s_.SakuzuGosa));
    // 6. Axis names and origin from the store.
    auto stored = [this](const char* key) { return int(vb::Val(store_.read(kSectionSettei, key, "0"))); };
    // The raw numbers go into members as well as to the buttons: one outside the range chooses no
    // button and is written back unchanged by Settei(). They come from the store and not from the
    // open project, so 設定 gives the project the stored axis names and origin unless the user picks
    // others.
    xJikumei_ = stored("XJikumei");
    yJikumei_ = stored("YJikumei");
    sinGenten_ = stored("SinGenten");
    if (xJikumei_ >= 0 && xJikumei_ <= 6) t_.choose(controlName("Option14", xJikumei_));
    if (yJikumei_ >= 0 && yJikumei_ <= 6) t_.choose(controlName("Option15", yJikumei_));
    if (sinGenten_ >= 0 && sinGenten_ <= 3) t_.choose(controlName("Option19", sinGenten_));
    // 7.
    if (s_.HyojunBairitu >= 1 && s_.HyojunBairitu <= 5) t_.choose(controlName("Option2", s_.HyojunBairitu - 1));
    t_.assignValue("Check10", s_.IdoKakuninCHK ? 1 : 0);
    // 8. Auto-save.
    if (s_.JidoHozonChk) {
        // Both branches write out the box's state instead of leaving it to the handler of Check2,
        // so it is right even when the value was already the same and no click runs.
        t_.assignValue("Check2", 1);
        Control& box = t_.at("Text5");
        box.enabled = true;
        box.text = shown(s_.JidoHozonTime);
    } else {
        t_.assignValue("Check2", 0);
        Control& box = t_.at("Text5");
        box.enabled = false;
        box.text.clear();
        box.back = kFace;
        for (auto& c : t_.controls())
            if (c.parent == box.parent && c.kind == ControlKind::Label) c.enabled = false;
    }
    // 9.
    t_.assignValue("Check11", s_.JuhukuUMUChk ? 1 : 0);
    t_.assignText("Text14", shown(s_.HyojiZahyo));
    // Taken before the range test, so that a factor without a button is still the one Settei()
    // stores.
    zoomFactor_ = s_.ZoomBaiRitu;
    if (s_.ZoomBaiRitu >= 2 && s_.ZoomBaiRitu <= 6) t_.choose(controlName("Option1", s_.ZoomBaiRitu - 2));
    {
        // The scale is stored negated: Settei() saves Option1(13) as -3, and the absolute value
        // leads back to 10 + 3 = 13. A size above 4 has no button.
        const int k = std::abs(int(s_.ScaleHyoji));
        if (k <= 4) t_.choose(controlName("Option1", 10 + k));
    }
    t_.assignText("Text13", s_.EDrive);
    // 10. Date printing.
    t_.assignValue("Check4", s_.DATEinsatuCHK == 1 ? 1 : 0);
    if (s_.DATEinsatuCHK == 0) {
        t_.at(t_.at("Option3(0)").parent).enabled = false;
        t_.at("Option3(0)").enabled = t_.at("Option3(1)").enabled = false;
    }
    if (s_.DATEinsatu == 0 || s_.DATEinsatu == 1) t_.choose(controlName("Option3", s_.DATEinsatu));
    // 11.
    t_.choose(s_.InsatuFont == "ＭＳ ゴシック" ? "Option13(0)" : "Option13(1)");
    t_.assignValue("Check19(0)", s_.BalPriChk ? 1 : 0);
    t_.assignValue("Check19(1)", s_.SubPanelHyoji ? 1 : 0);
    t_.assignValue("Check19(2)", s_.TextSentakuChk ? 1 : 0);
    t_.assignValue("Check20(0)", s_.KabeHotomeChk ? 1 : 0);
    t_.assignValue("Check20(1)", s_.KabeIroChk ? 1 : 0);
    t_.assignValue("Check5", s_.FormNameChk ? 1 : 0);
    // 12. Printers.
    {
        // The stored printer name is shown as text even if the host's list does not contain it,
        // and no list entry is marked as chosen. Settei() reads only the text, so a printer that
        // is absent at the moment is not lost by pressing 設定.
        Control& combo = t_.at("Combo1");
        combo.text = s_.insatu;
        combo.items.clear();
        if (host_.printers) combo.items = host_.printers();
        combo.listIndex = -1;
    }
    // 13.
    t_.assignText("Text11(0)", shown(s_.DxfHasiraHaba));
    if (s_.DxfCADType == 0 || s_.DxfCADType == 1) t_.choose(controlName("Option12", s_.DxfCADType));
    t_.assignText("Text12(0)", shown(s_.DxfMojiSu));
    for (int b = 1; b <= 8; ++b)
        t_.assignText(controlName("Text12", b), vb::Format(p_.KaiHokoKeisu[kHokoStorey[b]][kHokoIndex[b]], "0.00"));
    // 14.
    t_.assignValue("Check17(1)", s_.DFRenkabe ? 1 : 0);
    t_.assignValue("Check17(2)", s_.KisoSiyoPrnChk == 1 ? 1 : 0);
    t_.assignValue("Check17(6)", s_.JibanHYojiChk == 1 ? 1 : 0);
    t_.assignValue("Check17(0)", s_.DFGaisyuChk ? 1 : 0);
    // 15.
    s_.JokaiChk1 = settingBool(store_.read(kSectionSettei, "JokaiChk1", "True")).value_or(s_.JokaiChk1);
    // JokaiChk1 has been refreshed in the settings themselves by now, from the stored text where
    // it reads as a truth value. This stays so even when the window is left with キャンセル.
    t_.assignValue("Check3", s_.JokaiChk1 ? 1 : 0);
    t_.assignValue("Check17(7)", s_.KetaHyojiChk ? 1 : 0);
    {
        // The cell may hold any number, so only a whole one from 0 to 19 chooses a button. 2.5
        // chooses none; cut to 2 it would light "C" for a project that never chose it.
        const double k = p_.KaisyuHyojiSitei.numberForm();
        if (k >= 0 && k <= 19 && vb::isWhole(k)) t_.choose(controlName("Option5", int(k)));
    }
    // 16.
    l1_ = settingBool(store_.read(kSectionSettei, "L1HasiraCHK", "True")).value_or(true);
    t_.choose(l1_ ? "Option16(0)" : "Option16(1)");
    // 17. The wall-multiplier method of the settings or of the project.
    {
        // Starts from the settings and turns to the project only when the two methods differ and
        // the user answers yes; then all four values change together. If the methods agree, the
        // settings' three ticks are shown even where the project's own differ. Nothing is stored
        // here: the answer only decides what the boxes show.
        bool method = s_.TSBairitudataChk;
        int16_t b0 = s_.TSdataChk1, b1 = s_.TSdataChk2, b2 = s_.TSdataChk3;
        if (s_.TSBairitudataChk != p_.BairituHenkanHoho) {
            const std::string settei = s_.TSBairitudataChk ? "環境設定内容　：壁強さ・基準耐力/１．９６kN"
                                                           : "環境設定内容　：壁仕様から壁倍率を算定する場合";
            // The two methods are known to differ here, so the project's line is the opposite of
            // the settings' flag and needs no test of its own.
            const std::string data = s_.TSBairitudataChk ? "読込ＤＡＴＡ内容：壁仕様から壁倍率を算定する場合"
                                                         : "読込ＤＡＴＡ内容：壁強さ・基準耐力/１．９６kN";
            if (msg_.ask("壁倍率変換法で、異なっています。\r\n\r\n" + settei + "\r\n" + data +
                             "\r\n\r\n読込ＤＡＴＡ内容を優先しますか？",
                         "確認", MsgAnswer::Yes)) {
                method = p_.BairituHenkanHoho;
                b0 = p_.SekkoBoardChk;
                b1 = p_.Kokuji1100Chk;
                b2 = p_.BairituKiriageChk;
            }
        }
        t_.choose(method ? "Option16(2)" : "Option16(3)");
        // Set after the option, so they show the stored values where its rule disabled them.
        t_.at("Check18(0)").value = b0 == 1;
        t_.at("Check18(1)").value = b1 == 1;
        t_.at("Check18(2)").value = b2 == 1;
    }
    // 18.
    for (int i = 0; i <= 10; ++i) t_.assignText(controlName("Text3", i), s_.kanamono[std::size_t(i)]);
    // The mark buttons come from the project's flags, whereas the hardware texts above come from
    // the settings. Any flag other than 1 counts as off.
    for (int i = 0; i <= 5; ++i) t_.assignValue(controlName("Check23", i), p_.HDhyojiFlag[std::size_t(i)] == 1 ? 1 : 0);
    t_.assignValue("Check14", s_.KeijoWarimasiChk == 1 ? 1 : 0);
    t_.assignValue("Check17(3)", s_.KaikoKijunTairyokuChk == 1 ? 1 : 0);
    t_.assignValue("Check17(4)", p_.RekkaTeigenHoho ? 1 : 0);
    t_.assignValue("Check17(5)", p_.Jusoku31Hoho ? 1 : 0);
    for (int k = 1; k <= 3; ++k)
        t_.assignText(controlName("Text12", 9 + k), vb::Format(s_.UtinoriKabeTaka[std::size_t(k)], "0.000"));
}

// ---------------------------------------------------------------------------------------------
// 設定

void Kankyo::Settei() {
    // Taken before anything is written to the project. The comparison near the end sees only what
    // changed after this point, so a project write moved above it would not mark the project as
    // changed.
    const Stored before = storedOf(p_);
    auto val = [this](const std::string& name) { return vb::Val(t_.at(name).text); };
    auto ticked = [this](const std::string& name) { return t_.at(name).value == 1; };
    SurveyEnv env{p_, s_, msg_, hooks_};

    // 1.
    {
        const int i = chosenIndex("Option2", 13, 16);
        if (i >= 0) s_.SitumeiHyoHaba = int16_t(i - 10);
    }
    // 2. The editor path (its group is never shown).
    {
        const std::string& e = t_.at("Text13").text;
        // An empty box skips the checks and leaves EDrive as it was, so emptying it does not erase
        // the setting. A refused path ends 設定 here with the window still open, and of the values
        // in this method only the room-list width has been stored by then.
        if (!e.empty()) {
            if (e.back() == '\\' || e.back() == '/') {
                msg_.warn("エディタのファイル名がありません", "注意");
                return;
            }
            // Compares the last three characters in lower case, so a name ending in "EXE" passes
            // as "exe". A text shorter than three is compared whole, which keeps the start
            // position from going below zero.
            std::string ext = e.size() >= 3 ? e.substr(e.size() - 3) : e;
            for (char& c : ext) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            if (ext != "exe" && ext != "com") {
                msg_.warn("エディタの起動ファイルではありません", "注意");
                return;
            }
            s_.EDrive = e;
        }
    }
    // 3. The module, to 0.1 mm; one no plan can use (the box refuses it) would be 1820.
    s_.DfGrid = hasu::Fix01(val("Text4"));
    // Too small a module becomes 1820 and not the least allowed one, while too large a module is
    // held at the upper limit by the next line. The negated comparison catches NaN as well.
    if (!(s_.DfGrid >= settei_hani::DfGrid.lo)) s_.DfGrid = 1820;
    s_.DfGrid = settei_hani::DfGrid(s_.DfGrid);
    p_.ModuleSunpo = s_.DfGrid;
    // A quarter of the module: 1820 mm gives a grid of 455 mm. Neither value is part of Stored, so
    // the change mark for them has to come from the Text11Change() call below.
    p_.GridKankaku = p_.ModuleSunpo / 4;
    // The outline page's module box follows (its change marks the project changed).
    if (vb::Val(p_.survey.Text11) != p_.ModuleSunpo) Text11Change(env, vb::CStr(p_.ModuleSunpo));
    // 4.
    s_.GRIDONCHK = p_.display.GridHyojiChk = ticked("Check1");
    s_.GRIDinsatuCHK = ticked("Check12");
    s_.GRIDColorUpCHK = ticked("Check16");
    if (const int i = chosenIndex("Option17", 0, 3); i >= 0) s_.GridColor = int16_t(i);
    s_.NanameGosa = settei_hani::NanameGosa(val("Text12(9)"));
    {
        // An entry of 50.5 is rounded to 50, since halves go to the even number. The limits are
        // applied before the rounding, and int16Of() keeps the result within the field.
        const double g = val("Text1(0)");
        s_.Gosa = g < 50 ? int16_t(50) : int16Of(settei_hani::Gosa(g));
    }
    // A settei_hani range called with a number returns it brought within its limits. An empty box
    // arrives as 0 and therefore becomes the least value, as the hint in build() says.
    s_.Ykiten = settei_hani::Ykiten(val("Text1(1)"));
    s_.Ytaka = settei_hani::Ytaka(val("Text1(2)"));
    s_.Yhaba = settei_hani::Yhaba(val("Text1(3)"));
    s_.Ybunkatu = settei_hani::Ybunkatu(val("Text1(4)"));
    s_.IdoKakuninCHK = ticked("Check10");
    s_.KabeHotomeChk = ticked("Check20(0)");
    s_.KabeIroChk = ticked("Check20(1)");
    s_.FileHozonChk = ticked("Check15(2)");
    s_.FozonHenkoChk2 = ticked("Check15(1)");
    s_.FozonHenkoChk = ticked("Check15(0)");
    // FormCaptionSakusei() is given the settings just below, so the choice of title has to be
    // stored before that call; otherwise the caption would follow the old one.
    s_.FormNameChk = ticked("Check5");
    // 5.
    if (host_.setCaption)
        if (auto c = FormCaptionSakusei(s_, p_)) host_.setCaption(*c);
    // 6.
    s_.insatu = t_.at("Combo1").text;
    // 7. Auto-save; an interval of 0 or less, or below a minute, would save on (nearly) every tick.
    if (ticked("Check2")) {
        s_.JidoHozonChk = true;
        if (host_.autoSaveTimer) host_.autoSaveTimer(true);
        s_.JidoHozonTime = jidoHozonTimeSeiri(val("Text5"));
    } else {
        // The interval is left alone when auto-save is off. Its box is empty then and would read
        // as 0, and the kept value is what the box shows when auto-save is ticked again.
        s_.JidoHozonChk = false;
        if (host_.autoSaveTimer) host_.autoSaveTimer(false);
    }
    // 8.
    s_.JuhukuUMUChk = ticked("Check11");
    {
        s_.HyojiZahyo = settei_hani::HyojiZahyo(std::fabs(val("Text14")));
    }
    {
        const std::string& g = t_.at("Text6").text;
        const double v = vb::Val(g);
        // The order of the tests matters only for the empty text, which is caught first. 80
        // becomes 50, -3 and 0 become 20, and 12.5 is kept.
        s_.SakuzuGosa = g.empty() ? 20 : v > 50 ? 50 : v <= 0 ? 20 : v;
    }
    if (const int i = chosenIndex("Option14", 0, 6); i >= 0) xJikumei_ = i;
    if (const int i = chosenIndex("Option15", 0, 6); i >= 0) yJikumei_ = i;
    if (const int i = chosenIndex("Option19", 0, 3); i >= 0) sinGenten_ = i;
    s_.XJikumei = p_.XJikumeiSyubetu = int16_t(xJikumei_);
    s_.YJikumei = p_.YJikumeiSyubetu = int16_t(yJikumei_);
    s_.SinGenten = p_.SinGentenNo = int16_t(sinGenten_);
    // 9.
    if (const int i = chosenIndex("Option2", 0, 4); i >= 0) s_.HyojunBairitu = int16_t(i + 1);
    if (host_.standardZoom) host_.standardZoom(s_.HyojunBairitu);
    // 10.
    s_.KyoyoHensinChk = ticked("Check13");
    if (host_.menuCheck) host_.menuCheck("m_hyoji_hensinkyori", s_.KyoyoHensinChk, s_.KyoyoHensinChk);
    // 11.
    s_.ZoomBaiRitu = int16_t(zoomFactor_);
    if (const int i = chosenIndex("Option1", 10, 14); i >= 0) s_.ScaleHyoji = int16_t(-(i - 10));
    s_.DxfHasiraHaba = settei_hani::DxfHasiraHaba(std::fabs(val("Text11(0)")));
    s_.DxfCADType = ticked("Option12(1)") ? 1 : 0;
    {
        const double n = val("Text12(0)");
        s_.DxfMojiSu = n < 5 ? 5 : settei_hani::DxfMojiSu(n);
    }
    s_.DATEinsatuCHK = ticked("Check4") ? 1 : 0;
    s_.DATEinsatu = ticked("Option3(1)") ? 1 : 0;
    s_.InsatuFont = ticked("Option13(0)") ? "ＭＳ ゴシック" : "ＭＳ 明朝";
    s_.BalPriChk = ticked("Check19(0)");
    // 12.
    s_.SubPanelHyoji = ticked("Check19(1)");
    if (host_.menuCheck) host_.menuCheck("m_hyoji_SubPanel", s_.SubPanelHyoji, true);
    if (host_.subPanel) host_.subPanel(s_.SubPanelHyoji);
    // 13.
    s_.TextSentakuChk = ticked("Check19(2)");
    s_.DFRenkabe = ticked("Check17(1)");
    s_.KisoSiyoPrnChk = ticked("Check17(2)") ? 1 : 0;
    s_.JibanHYojiChk = ticked("Check17(6)") ? 1 : 0;
    s_.DFGaisyuChk = ticked("Check17(0)");
    if (host_.menuVisible)
        for (const char* item : {"m_file_save_Gaisyu", "sp98", "m_hensyu_GaisyuSakujo"})
            host_.menuVisible(item, s_.DFGaisyuChk);
    // 14.
    for (int b = 1; b <= 8; ++b) {
        // The result goes to the project, and steps 20 and 21 build the settings' texts from it,
        // so both hold the corrected factor. Text12(3) with 0.85 goes to KaiHokoKeisu[2][1]; the
        // second argument is the default handed over for the box's group.
        const double v = kaiHokoKeisuSeiri(val(controlName("Text12", b)), b <= 4 ? 0.7 : 1);
        p_.KaiHokoKeisu[kHokoStorey[b]][kHokoIndex[b]] = v;
    }
    // 15.
    s_.JokaiChk1 = ticked("Check3");
    // The question comes up only when the project differs and has a number of storeys. After a no,
    // the settings keep the new rule and the project its own, so the next 設定 asks again. After a
    // yes, the flag is set first and then the matching option of the outline page, 29 or 30, is
    // run.
    if (s_.JokaiChk1 != p_.KabeItiKaisuChk && p_.KaisuNO > 0 &&
        msg_.ask("耐力低減係数の取扱いが、環境設定と概要部分で違いがあります。\r\n\r\n環境設定内容を採用して、計算しますか？",
                 "壁耐力算定方法", MsgAnswer::Yes)) {
        p_.KabeItiKaisuChk = s_.JokaiChk1;
        Option8Click(env, s_.JokaiChk1 ? 29 : 30);
    }
    // 16.
    s_.KetaHyojiChk = ticked("Check17(7)");
    store_.write(kSectionSettei, "KetaHyojiChk", settingText(s_.KetaHyojiChk));
    for (int i = 0; i <= 10; ++i) s_.kanamono[std::size_t(i)] = t_.at(controlName("Text3", i)).text;
    l1_ = ticked("Option16(0)");
    s_.L1HasiraCHK = p_.L1HasiraSitei = l1_;
    // The project gets the four multiplier values from the window and the settings copy them from
    // the project. This settles a difference that load() asked about, whichever side was chosen
    // there.
    p_.BairituHenkanHoho = ticked("Option16(2)");
    p_.SekkoBoardChk = ticked("Check18(0)") ? 1 : 0;
    p_.Kokuji1100Chk = ticked("Check18(1)") ? 1 : 0;
    p_.BairituKiriageChk = ticked("Check18(2)") ? 1 : 0;
    s_.TSBairitudataChk = p_.BairituHenkanHoho;
    s_.TSdataChk1 = p_.SekkoBoardChk;
    s_.TSdataChk2 = p_.Kokuji1100Chk;
    s_.TSdataChk3 = p_.BairituKiriageChk;
    for (int i = 0; i <= 5; ++i) p_.HDhyojiFlag[std::size_t(i)] = ticked(controlName("Check23", i)) ? 1 : 0;
    // The text is made from the flags just set, so it has to follow the loop.
    s_.HDhyojiChk = formatHDhyojiChk(p_.HDhyojiFlag);
    store_.write(kSectionSettei, "HDhyojiChk", s_.HDhyojiChk);
    s_.KeijoWarimasiChk = ticked("Check14") ? 1 : 0;
    s_.KaikoKijunTairyokuChk = ticked("Check17(3)") ? 1 : 0;
    // 17, 18. The deterioration rule and the table-3.1 rule, confirmed when they change.
    auto rule = [this](const char* key, const char* defaultText, bool box, bool& project, const std::string& text,
                       const char* title, MsgAnswer defaultButton) {
        const std::string storedText = store_.read(kSectionSettei, key, defaultText);
        // Silent only when the stored text, the tick and the project all agree. If the store says
        // "True" and the box is ticked but the project holds false, the question appears although
        // the user changed nothing. Any stored text other than "True" or "False" also leads to the
        // question.
        if ((storedText == "True" && box && project) || (storedText == "False" && !box && !project)) return;
        // A no leaves both the project and the store as they were; the tick in the window is then
        // simply dropped.
        if (!msg_.ask(text, title, defaultButton)) return;
        project = box;
        store_.write(kSectionSettei, key, settingText(box));
    };
    rule("RekkaTeigenChk", "False", ticked("Check17(4)"), p_.RekkaTeigenHoho,
         "精密診断で、劣化低減係数の採用方法が変わりました。\r\n\r\nよろしいですか？\r\n", "精密診断劣化低減係数",
         MsgAnswer::No);
    // Read back from the store and not from the box, because the user may have refused the change.
    // The setting then keeps matching what is stored.
    s_.RekkaTeigenChk = settingBool(store_.read(kSectionSettei, "RekkaTeigenChk", "False")).value_or(false);
    rule("Jusoku31Chk", "True", ticked("Check17(5)"), p_.Jusoku31Hoho,
         "充足率による配置低減係数を算定する場合の\r\n必要耐力係数の採用が変わりました。\r\n\r\nよろしいですか？",
         "充足率（精算法）", MsgAnswer::Yes);
    s_.Jusoku31Chk = settingBool(store_.read(kSectionSettei, "Jusoku31Chk", "True")).value_or(true);
    // 19.
    for (int k = 1; k <= 3; ++k)
        s_.UtinoriKabeTaka[std::size_t(k)] = settei_hani::UtinoriKabeTaka(val(controlName("Text12", 9 + k)));
    // 20, 21.
    s_.SyokiGosei1 = formatSyokiGosei({p_.KaiHokoKeisu[2][0], p_.KaiHokoKeisu[3][0], p_.KaiHokoKeisu[2][1],
                                       p_.KaiHokoKeisu[3][1]});
    // The order is storey 2 X, storey 3 X, storey 2 Y, storey 3 Y, the same as the boxes 5 to 8.
    // Settings read at the next start rely on it.
    s_.SyokiGosei2 = formatSyokiGosei({p_.KaiHokoKeisu[2][2], p_.KaiHokoKeisu[3][2], p_.KaiHokoKeisu[2][3],
                                       p_.KaiHokoKeisu[3][3]});
    s_.KaisyuHyojiNO = p_.KaisyuHyojiSitei.text();
    // Has to come before the snapshot comparison below, as RenKabeSanteiChk is one of the compared
    // values.
    p_.RenKabeSanteiChk = s_.DFRenkabe;
    // Saves the settings as they stand now, so every assignment to them has to be above this call;
    // one placed after it would last only until the program ends.
    saveSetteiDialog(s_, store_);
    // What the data file stores has changed: the project is to be saved again.
    if (!(storedOf(p_) == before)) p_.HenkoAri = true;
    // 22.
    if (host_.roomListWidth) host_.roomListWidth(890 + 200 * (s_.SitumeiHyoHaba - 3));
    closeStep();
}

// Nothing is restored here. Whatever took effect at once, such as an Option5 choice or 一括変換,
// remains in the project.
void Kankyo::Cancel() { closeStep(); }

void Kankyo::closeStep() {
    // Runs on both ways out, so the ground labels of the project follow the setting after 設定 and
    // also after キャンセル. In the first case the flag has already been updated. The host's close is
    // called last, when the labels are ready to be shown.
    if (s_.JibanHYojiChk == 1) {
        p_.Label6.setText(1, "良い・普通の地盤");
        p_.Label6.setText(2, "悪い地盤");
        p_.Label6.setText(3, "非常に悪い地盤");
    } else {
        p_.Label6.setText(1, "良　い");
        p_.Label6.setText(2, "普　通");
        p_.Label6.setText(3, "悪　い");
    }
    if (host_.close) host_.close();
}

// ---------------------------------------------------------------------------------------------
// 一括変換

void Kankyo::IkkatuHenkan() {
    std::array<double, 4> taka{};
    // All three heights are checked before any wall is touched, so a refusal leaves the project
    // unchanged. The third storey counts even if the plan has none: 2.7, 2.6 and 0.9 stops with
    // the message for storey 3. Slot 0 of the array is unused, so that a storey number can serve
    // as the index.
    for (int k = 1; k <= 3; ++k) {
        taka[std::size_t(k)] = vb::Val(t_.at(controlName("Text12", 9 + k)).text);
        if (taka[std::size_t(k)] < 1) {
            msg_.info(kTakaHikui[k - 1], "情報");
            return;
        }
    }
    if (!msg_.ask("記載された耐力壁内法高さで、既入力壁の内容を変更します。\r\n\r\nよろしいですか？\r\n",
                  "耐力壁内法高さ変更", MsgAnswer::No) ||
        p_.ZumenDataSu <= 0)
        return;
    // Rows count from 1. The stored count is held to the table's size, so the loop cannot run past
    // the last row.
    const int last = std::min<int>(p_.ZumenDataSu, kZumenMax);
    for (int r = 1; r <= last; ++r) {
        // Other kinds of drawing entries are passed over, and their height column is left as it
        // is.
        if (p_.ZumenData.num(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
        const double s = p_.ZumenData.num(col::ZumenKai, r);
        // The storey becomes the index into taka below, so anything outside 1 to 3 has to be
        // skipped first. A wall on storey 2 takes taka[2], the number from Text12(11).
        if (s < 1 || s > 3) continue;
        const Cell h = Cell::dbl(taka[std::size_t(s)]);
        // The heights are part of the project: it is to be saved again.
        if (!(p_.ZumenData(col::KabeTaka, r) == h)) p_.HenkoAri = true;
        // Written after the comparison, so a pass in which every wall already has its height does
        // not mark the project. The new heights are not stored as settings here; only 設定 does
        // that.
        p_.ZumenData(col::KabeTaka, r) = h;
    }
}

}  // namespace kenmora
