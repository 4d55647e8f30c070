/*
 * Builds the control tree of the six-tab report sheet: positions and sizes in twips, captions,
 * fonts and initial visibility, without filling in answers or attaching handlers. hokokusyoBuild
 * is the entry point: it adds the tab control, a page for each tab and, for the long pages, a
 * taller inner picture with a scroll bar, then has tab0 to tab5 fill them and ends with the bottom
 * buttons and a hidden help panel. One Layout is shared by all these steps, and its counters
 * number the frames, borderless containers and plain captions, so those names depend on the order
 * of the calls. The controls that hold answers get explicit names instead, and the ageing
 * checklist takes its event box numbers from rokyudoGyo(), whose row order it must follow.
 */
#include "results/hokokusyo_layout.h"

#include <string>

#include "base/vb.h"
#include "results/form_build.h"
#include "results/hokokusyo.h"

namespace kenmora {

// One entry per tab, in tab order: the page, the taller picture that scrolls inside it, and its
// scroll bar. The indices do not follow the tab order: the third tab is Picture1(9) with
// VScroll1(3), the fifth Picture1(6) with VScroll1(2). Two empty names mark a page that does not
// scroll.
const HokokuPage kHokokuPage[6] = {
    {"Picture1(0)", "Picture1(1)", "VScroll1(0)"}, {"Picture1(2)", "Picture1(3)", "VScroll1(1)"},
    {"Picture1(9)", "Picture1(4)", "VScroll1(3)"}, {"Picture1(5)", "", ""},
    {"Picture1(6)", "Picture1(7)", "VScroll1(2)"}, {"Picture1(8)", "", ""},
};

namespace {

std::string N(const char* base, int i) { return controlName(base, i); }

// The three heights differ so that a row can be centred on its text box: a button goes (300 - 270)
// / 2 = 15 below the row's top and a caption (300 - 240) / 2 = 30 below it. Changing one height
// means changing these offsets too.
constexpr double kGyo = 300;   // height of a text box
constexpr double kBtn = 270;   // height of an option or check box
constexpr double kCap = 240;   // height of a caption

// Width of a caption of n characters (full-width), twips.
double haba(std::string_view text, double extra = 0) { return double(vb::Len(text)) * 180 + extra; }

// Lays out the sheet: frames and borderless containers are numbered as they are added.
class Layout {
public:
    explicit Layout(ControlTable& t) : t(t) {}
    ControlTable& t;

    // Returns the new frame's name, which callers pass on as the parent of what goes inside;
    // positions there count from the frame's own corner. Names follow call order, so a frame
    // inserted early shifts the index of each automatic frame after it.
    std::string frame(const std::string& parent, double l, double top, double w, double h, std::string_view title) {
        while (frameNo_ >= 24 && frameNo_ <= 27) ++frameNo_;  // the report-date frame and the legends
        // Tab 0 uses 0 to 20 and tab 1 starts with 21 to 23, so the next frame, 柱頭・柱脚接合部の仕様, jumps
        // to 28. Without the skip it would take the name Frame2(24), which tab0 has already given
        // to the 報告年月日 frame.
        std::string name = N("Frame2", frameNo_++);
        form::put(t, name, ControlKind::Frame, parent, l, top, w, h, title);
        return name;
    }
    // A container without a title, used to hold the options of one question when several questions
    // share a frame. It has its own counter, so adding one does not disturb the frame numbers.
    std::string pic(const std::string& parent, double l, double top, double w, double h) {
        std::string name = N("Picture3", picNo_++);
        Control& c = form::put(t, name, ControlKind::Picture, parent, l, top, w, h);
        c.back = LabelColor{};
        return name;
    }
    // Takes the top of the row, not of the caption: for a row at 270 the caption covers 300 to
    // 540, centred on a text box covering 270 to 570. The automatic Label9 index changes when a
    // caption is added earlier, so a caption that must be found by name goes through named()
    // instead.
    Control& cap(const std::string& parent, double l, double top, double w, std::string_view text,
                 TextAlign a = TextAlign::Left) {
        return form::caption(t, N("Label9", capNo_++), parent, l, top + 30, w, kCap, text, a);
    }
    // Same placement as cap(), but the caller supplies the name and the Label9 counter stays put.
    Control& named(const std::string& name, const std::string& parent, double l, double top, double w,
                   std::string_view text) {
        return form::caption(t, name, parent, l, top + 30, w, kCap, text);
    }
    // Returns the control so that the caller can adjust it in the same statement, as the numeric
    // boxes do with right alignment.
    Control& text(const std::string& name, const std::string& parent, double l, double top, double w) {
        Control& c = form::put(t, name, ControlKind::TextBox, parent, l, top, w, kGyo);
        c.back = form::windowBack();
        return c;
    }
    Control& memo(const std::string& name, const std::string& parent, double l, double top, double w, double h) {
        Control& c = form::put(t, name, ControlKind::TextBox, parent, l, top, w, h);
        c.multiLine = true;
        c.back = form::windowBack();
        return c;
    }
    Control& check(const std::string& name, const std::string& parent, double l, double top, std::string_view text,
                   double w = 0) {
        // A width of 0 means "derive it": 180 per character plus 420 for the box itself. 火災、ボヤ has
        // five characters and gets 5 * 180 + 420 = 1320.
        return form::put(t, name, ControlKind::Check, parent, l, top, w > 0 ? w : haba(text, 420), kBtn, text);
    }
    Control& option(const std::string& name, const std::string& parent, double l, double top, std::string_view text,
                    double w = 0) {
        return form::put(t, name, ControlKind::Option, parent, l, top, w > 0 ? w : haba(text, 420), kBtn, text);
    }
    Control& combo(const std::string& name, const std::string& parent, double l, double top, double w) {
        Control& c = form::put(t, name, ControlKind::ComboBox, parent, l, top, w, kGyo);
        // The list items are not set here; the sheet's load supplies them.
        c.style = 2;  // a pick list
        return c;
    }
    // Options in a row inside a borderless container; returns the container.
    std::string optionRow(const std::string& parent, double l, double top, double w, const char* base,
                          std::initializer_list<std::pair<int, const char*>> buttons) {
        // The container is one text box high, so it holds a single line of buttons. Questions
        // whose options need two lines call pic() directly with a greater height.
        const std::string p = pic(parent, l, top, w, kGyo);
        // Each step is the button's own width plus a gap of 180. For the span row, ６ｍ以上 starts at
        // 0, ４ｍ以上６ｍ未満 at 4 * 180 + 600 = 1320 and ４ｍ未満 at 1320 + 8 * 180 + 600 = 3360, ending at
        // 4500. Nothing checks this against w, so a longer caption has to be added up by hand.
        double x = 0;
        for (const auto& [i, caption] : buttons) {
            option(N(base, i), p, x, 15, caption);
            x += haba(caption, 600);
        }
        return p;
    }
    // An era combo box and year, month, day boxes with their captions; returns the right end.
    double date(const std::string& parent, double l, double top, const char* era, std::array<std::string, 3> boxes,
                std::array<std::string, 3> labels = {}, bool narrow = false) {
        double x = l;
        // With an era box the normal form advances 840 + 3 * (420 + 30 + 270) = 3000 and the
        // narrow one 825 + 3 * (330 + 30 + 225) = 2580. Callers place what follows from the
        // returned x, so changing these numbers moves those controls as well.
        const double box = narrow ? 330 : 420, gap = narrow ? 225 : 270;
        // A null era leaves out the combo box and starts the year box at l.
        if (era) {
            combo(era, parent, x, top, 780);
            x += narrow ? 825 : 840;
        }
        static const char* const ymd[3] = {"年", "月", "日"};
        for (int k = 0; k < 3; ++k) {
            text(boxes[std::size_t(k)], parent, x, top, box).align = TextAlign::Right;
            x += box + 30;
            // An empty label name gives an automatically numbered caption; a given one makes the
            // 年, 月 or 日 caption addressable by a fixed name.
            if (labels[std::size_t(k)].empty()) cap(parent, x, top, 210, ymd[k]);
            else named(labels[std::size_t(k)], parent, x, top, 210, ymd[k]);
            x += gap;
        }
        return x;
    }

private:
    // These start from 0 in each Layout, so names are unique only while a single instance serves
    // the whole table. A second Layout on the same table would begin again at Frame2(0).
    int frameNo_ = 0, picNo_ = 0, capNo_ = 0;
};

// `in` is the scrolling picture of the page. The last frame ends at 14220 + 2820 = 17040, inside
// the 17160 that hokokusyoBuild gives this picture; content added below needs that height raised.
void tab0(Layout& L, const std::string& in) {
    // 調査年月日 and 報告年月日.
    std::string f = L.frame(in, 120, 60, 5580, 660, "調査年月日");
    double x = L.date(f, 120, 270, "Combo調査年", {N("Text1", 0), N("Text1", 1), N("Text1", 2)});
    // The date ends at 120 + 3000 = 3120, so this bordered label starts at 3240 and ends at 4740,
    // well inside the frame's 5580.
    Control& w4 = L.named(N("Label2", 4), f, x + 120, 270, 1500, "");
    w4.border = true;
    // Added with its fixed name directly, bypassing frame() and its counter.
    form::put(L.t, "Frame2(24)", ControlKind::Frame, in, 5820, 60, 5580, 660, "報告年月日");
    // Two dates share this frame, which is why both are narrow: 90 + 2580 + 30 + 2580 = 5280 fits
    // in 5580, while two normal ones would reach 6120.
    x = L.date("Frame2(24)", 90, 270, "Combo報告年1", {N("Text1", 34), N("Text1", 35), N("Text1", 36)}, {}, true);
    L.date("Frame2(24)", x + 30, 270, "Combo報告年2", {N("Text1", 45), N("Text1", 46), N("Text1", 47)},
           {N("Label2", 62), N("Label2", 63), N("Label2", 64)}, true);

    // 申込者.
    f = L.frame(in, 120, 780, 5580, 2580, "申込者");
    L.cap(f, 120, 270, 840, "氏名");
    L.text(N("Text1", 3), f, 1020, 270, 4380);
    L.cap(f, 120, 630, 840, "住所");
    L.text(N("Text1", 4), f, 1020, 630, 4380);
    L.cap(f, 120, 990, 840, "郵便番号");
    L.text(N("Text1", 5), f, 1020, 990, 1380);
    L.cap(f, 2520, 990, 600, "電話");
    L.text(N("Text1", 6), f, 3180, 990, 2220);
    // The nested frame goes into g so that f still names the 申込者 frame, the parent of the 用途 frame
    // a few lines below.
    std::string g = L.frame(f, 120, 1380, 5340, 540, "所有区分");
    L.option(N("Option2", 0), g, 180, 210, "持家", 1200);
    L.option(N("Option2", 1), g, 1500, 210, "借家", 1200);
    g = L.frame(f, 120, 1980, 5340, 540, "用途");
    L.option(N("Option2", 2), g, 180, 210, "専用住宅", 1560);
    L.option(N("Option2", 3), g, 1800, 210, "併用住宅", 1560);
    L.option(N("Option2", 4), g, 3420, 210, "その他", 1560);

    // 建物, 竣工年・築年数.
    f = L.frame(in, 5820, 780, 5580, 1020, "建物");
    L.cap(f, 120, 270, 1500, "名称（建築主）");
    L.text(N("Text1", 7), f, 1680, 270, 3780);
    L.cap(f, 120, 630, 1500, "所在地");
    L.text(N("Text1", 8), f, 1680, 630, 3780);
    f = L.frame(in, 5820, 1860, 5580, 1500, "竣工年・築年数");
    // 令和 is index 29 because 9 to 28 are taken by other options of this page. The buttons carry
    // explicit indices, so their order on screen need not be numeric.
    L.optionRow(f, 120, 240, 5340, "Option2", {{5, "明治"}, {6, "大正"}, {7, "昭和"}, {8, "平成"}, {29, "令和"}});
    L.cap(f, 120, 630, 600, "竣工");
    L.text(N("Text1", 11), f, 720, 630, 600).align = TextAlign::Right;
    L.cap(f, 1350, 630, 240, "年");
    // The month box and its caption are both created hidden. Their space, 1650 to 2370, is kept
    // free in the row, so they can be shown without moving the label to their right.
    L.text(N("Text1", 41), f, 1650, 630, 450).visible = false;
    L.named(N("Label2", 40), f, 2130, 630, 240, "月").visible = false;
    Control& w19 = L.named(N("Label2", 19), f, 2520, 630, 1500, "");
    w19.border = true;
    L.cap(f, 120, 1020, 900, "築年数");
    L.text(N("Text1", 12), f, 1020, 1020, 600).align = TextAlign::Right;
    L.cap(f, 1650, 1020, 240, "年");
    form::put(L.t, "Command4", ControlKind::Button, f, 2160, 990, 1000, 360, "計算");

    // 階数・構造.
    f = L.frame(in, 120, 3420, 11280, 1260, "階数・構造");
    L.cap(f, 120, 270, 480, "地上");
    L.text(N("Text1", 13), f, 600, 270, 450).align = TextAlign::Right;
    L.cap(f, 1080, 270, 300, "階");
    L.cap(f, 1500, 270, 480, "地下");
    L.text(N("Text1", 14), f, 1980, 270, 450).align = TextAlign::Right;
    L.cap(f, 2460, 270, 300, "階");
    L.check(N("Check1", 0), f, 3000, 285, "木造在来軸組工法", 3600);
    L.check(N("Check1", 1), f, 120, 600, "一部ＲＣ、ブロック造（浴室のみ）");
    L.check(N("Check1", 2), f, 5640, 600, "地下室と見なされる車庫を有す");
    L.check(N("Check1", 3), f, 120, 900, "平面的、断面的に異種構造部分を有するが、木造部分で独立している");

    // 面積.
    f = L.frame(in, 120, 4740, 11280, 1380, "面積");
    // Each storey carries its text box index because the indices do not run with the storeys: ３階
    // is Text1(42), while ２階 to 地階 are 16 to 18. Columns are 2220 apart, and the fourth ends at
    // 6780 + 1890 = 8670, before the total's caption at 9000.
    const std::pair<const char*, int> menseki[4] = {{"３階", 42}, {"２階", 16}, {"１階", 17}, {"地階", 18}};
    for (int k = 0; k < 4; ++k) {
        const double x0 = 120 + 2220 * k;
        L.cap(f, x0, 270, 540, menseki[k].first);
        L.text(N("Text1", menseki[k].second), f, x0 + 540, 270, 1020).align = TextAlign::Right;
        L.cap(f, x0 + 1590, 270, 300, "㎡");
    }
    L.cap(f, 9000, 270, 1080, "延べ床面積");
    L.text(N("Text1", 19), f, 10080, 270, 1020).align = TextAlign::Right;
    L.cap(f, 120, 660, 2700, "Bal・小屋裏物置等補正面積");
    // No basement column here. The columns start at 2880 because the row's caption runs to 2820.
    const std::pair<const char*, int> hosei[3] = {{"３階", 43}, {"２階", 37}, {"１階", 38}};
    for (int k = 0; k < 3; ++k) {
        const double x0 = 2880 + 2220 * k;
        L.cap(f, x0, 660, 540, hosei[k].first);
        L.text(N("Text1", hosei[k].second), f, x0 + 540, 660, 1020).align = TextAlign::Right;
        L.cap(f, x0 + 1590, 660, 300, "㎡");
    }
    form::put(L.t, "Command2(4)", ControlKind::Button, f, 120, 990, 1800, 330, "診断用床面積");
    form::put(L.t, "Command2(3)", ControlKind::Button, f, 2040, 990, 2100, 330, "Bal小屋裏等床面積");

    // 短辺方向スパン, and the spans and attic use.
    f = L.frame(in, 120, 6180, 5580, 1380, "短辺方向スパン");
    L.optionRow(f, 120, 240, 5340, "Option2", {{11, "６ｍ以上"}, {12, "４ｍ以上６ｍ未満"}, {13, "４ｍ未満"}});
    L.cap(f, 120, 630, 1500, "短辺方向スパン");
    L.text(N("Text1", 20), f, 1620, 630, 900).align = TextAlign::Right;
    L.cap(f, 2550, 630, 240, "m");
    L.cap(f, 120, 990, 2700, "短辺割増を考慮する対象階");
    L.combo("Combo1", f, 2820, 990, 720);
    L.cap(f, 3600, 990, 300, "階");
    form::put(L.t, "Command3(1)", ControlKind::Button, f, 3960, 975, 1500, 360, "対象階とは？");
    f = L.frame(in, 5820, 6180, 5580, 1380, "スパン・柱・小屋裏");
    L.cap(f, 120, 270, 1200, "半間スパン");
    L.text(N("Text1", 9), f, 1320, 270, 720).align = TextAlign::Right;
    L.cap(f, 2070, 270, 360, "cm");
    L.cap(f, 2760, 270, 900, "柱小径");
    L.text(N("Text1", 10), f, 3660, 270, 720).align = TextAlign::Right;
    L.cap(f, 4410, 270, 360, "cm");
    g = L.frame(f, 120, 660, 5340, 600, "小屋裏利用");
    L.option(N("Option2", 9), g, 180, 240, "有り", 1200);
    L.option(N("Option2", 10), g, 1500, 240, "無し", 1200);

    // Materials.
    f = L.frame(in, 120, 7620, 5580, 1320, "屋根材料");
    L.check(N("Check1", 4), f, 120, 270, "瓦葺き", 1380);
    L.check(N("Check1", 5), f, 1560, 270, "スレート瓦", 1560);
    L.check(N("Check1", 6), f, 3180, 270, "鉄板葺き", 1560);
    L.check(N("Check1", 7), f, 120, 600, "シングル葺き", 1800);
    // The box has no caption of its own; the text box beside it takes the free wording. Its width
    // of 300 is given outright so that it ends at 420, clear of the text box at 480. The walls and
    // gutters frames use the same pair.
    L.check(N("Check1", 27), f, 120, 930, "", 300);
    L.text(N("Text1", 39), f, 480, 915, 4980);
    f = L.frame(in, 5820, 7620, 5580, 1320, "外壁材料");
    L.check(N("Check1", 8), f, 120, 270, "角波鉄板", 1500);
    L.check(N("Check1", 9), f, 1680, 270, "板張り、合板張り", 2100);
    L.check(N("Check1", 10), f, 3840, 270, "ラスモルタル", 1680);
    L.check(N("Check1", 11), f, 120, 600, "窯業系サイディング", 2160);
    L.check(N("Check1", 12), f, 2340, 600, "金属サイディング", 2040);
    L.check(N("Check1", 13), f, 4440, 600, "土塗壁", 1080);
    L.check(N("Check1", 28), f, 120, 930, "", 300);
    L.text(N("Text1", 40), f, 480, 915, 4980);
    f = L.frame(in, 120, 9000, 3660, 1020, "樋の種類");
    L.check(N("Check1", 14), f, 120, 270, "塩ビ", 1080);
    L.check(N("Check1", 15), f, 1260, 270, "鉄板", 1080);
    L.check(N("Check1", 29), f, 120, 615, "", 300);
    L.text(N("Text1", 44), f, 480, 600, 3060);
    f = L.frame(in, 3900, 9000, 3660, 1020, "露出した躯体");
    L.check(N("Check1", 16), f, 120, 270, "梁", 900);
    L.check(N("Check1", 17), f, 1080, 270, "柱", 900);
    L.check(N("Check1", 18), f, 2040, 270, "土台", 1080);
    f = L.frame(in, 7680, 9000, 3720, 1020, "災害履歴");
    L.check(N("Check1", 19), f, 120, 270, "床下浸水、床上浸水");
    L.check(N("Check1", 20), f, 120, 600, "火災、ボヤ");
    f = L.frame(in, 120, 10080, 5580, 1020, "整備図面");
    static const char* const zumen[6] = {"平面図", "立面図", "矩計図", "梁伏図", "基礎伏図", "軸組図"};
    // Fills row by row, three to a row: k = 4 is 基礎伏図 in column 1, row 1, so Check1(25) at 1920,
    // 600. The array position decides the box index, and the record is tied to controls by name,
    // so reordering the captions would put stored answers under other wording.
    for (int k = 0; k < 6; ++k) L.check(N("Check1", 21 + k), f, 120 + 1800 * (k % 3), 270 + 330 * (k / 3), zumen[k], 1620);
    f = L.frame(in, 5820, 10080, 5580, 1020, "住宅金融公庫融資有無");
    L.option(N("Option2", 22), f, 180, 300, "金融公庫融資有り", 2520);
    L.option(N("Option2", 23), f, 2820, 300, "金融公庫融資無し", 2520);
    f = L.frame(in, 120, 11160, 11280, 1740, "設計図書の有無");
    static const char* const tosyo[5] = {
        "図面有り、筋かい・接合金物の配置記入有り（平面図内に記入有り）", "図面有り、筋かい・接合金物の配置記入無し（立面のみ記入含む）",
        "図面無し", "図面有り、筋かいの配置記入有り", "図面有り、筋かいの配置記入無し"};
    // The array position gives the index, Option2(24) to Option2(28), so the order of the strings
    // matters as it does for the drawings above.
    for (int k = 0; k < 5; ++k) L.option(N("Option2", 24 + k), f, 180, 270 + 285 * k, tosyo[k], 10800);
    f = L.frame(in, 120, 12960, 11280, 1200, "構造的特記事項");
    L.memo(N("Text1", 15), f, 120, 270, 11040, 840);

    // 増築・改造等工事.
    f = L.frame(in, 120, 14220, 11280, 2820, "増築・改造等工事");
    L.cap(f, 120, 210, 1500, "工事の有無", TextAlign::Center);
    L.cap(f, 1740, 210, 2400, "工事種別", TextAlign::Center);
    L.cap(f, 4200, 210, 1500, "施工年", TextAlign::Center);
    L.cap(f, 5760, 210, 5400, "工事内容", TextAlign::Center);
    for (int r = 0; r < 4; ++r) {
        const double y = 510 + 330 * r;
        // The four 有/無 pairs share one frame, so each gets a container of its own to stay a
        // separate question.
        const std::string p = L.pic(f, 120, y, 1500, kGyo);
        // The indices advance by two options and three text boxes per row: for r = 2, y is 1170,
        // the pair is Option2(18) and (19), and the boxes are Text1(27) to (29). The last row ends
        // at 1800, just above the memo at 1860.
        L.option(N("Option2", 14 + 2 * r), p, 60, 15, "有", 700);
        L.option(N("Option2", 15 + 2 * r), p, 780, 15, "無", 700);
        L.text(N("Text1", 21 + 3 * r), f, 1740, y, 2400);
        L.text(N("Text1", 22 + 3 * r), f, 4200, y, 1500);
        L.text(N("Text1", 23 + 3 * r), f, 5760, y, 5400);
    }
    L.cap(f, 120, 1860, 1200, "特記事項");
    L.memo(N("Text1", 33), f, 1380, 1860, 9780, 840);
}

// Follows the same scheme as tab0 with the arrays Option3, Text2 and Check2. The last frame ends
// at 9480 within an inner height of 9600.
void tab1(Layout& L, const std::string& in) {
    std::string f = L.frame(in, 120, 60, 5580, 1260, "大きな欠き込み、割れの有無");
    L.cap(f, 120, 300, 900, "欠き込み");
    // Two questions with three answers each sit in this frame, and each row's container keeps its
    // answers together.
    L.optionRow(f, 1020, 300, 4440, "Option3", {{0, "欠き込み有"}, {1, "欠き込み無"}, {2, "調査不可"}});
    L.cap(f, 120, 720, 900, "割れ");
    L.optionRow(f, 1020, 720, 4440, "Option3", {{3, "割れ有"}, {4, "割れ無"}, {5, "調査不可"}});
    f = L.frame(in, 5820, 60, 5580, 600, "床下部分　足固め");
    L.optionRow(f, 180, 240, 5280, "Option3", {{13, "足固め有"}, {14, "足固め無"}, {15, "調査不可"}});
    f = L.frame(in, 5820, 720, 5580, 600, "筋かい端部");
    L.optionRow(f, 180, 240, 5280, "Option3", {{16, "金物有"}, {17, "金物無"}, {18, "調査不可"}});

    f = L.frame(in, 120, 1380, 11280, 1800, "柱頭・柱脚接合部の仕様");
    L.optionRow(f, 180, 240, 10980, "Option3", {{6, "金物有"}, {7, "金物無"}, {8, "調査不可"}});
    // Nested so that the specification, Option3(9) to (12), is a separate choice from the 金物 row,
    // Option3(6) to (8), in the frame around it.
    std::string g = L.frame(f, 120, 600, 11040, 1140, "接合部の仕様");
    static const char* const siyo[4] = {"Ⅰ (H12建告第1460号に適合する仕様)",
                                        "Ⅱ (羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓)",
                                        "Ⅲ (ほぞ差し、釘打ち、かすがい等（構面の両端が通し柱の場合）)",
                                        "Ⅳ (ほぞ差し、釘打ち、かすがい等)"};
    for (int k = 0; k < 4; ++k) L.option(N("Option3", 9 + k), g, 180, 210 + 225 * k, siyo[k], 10680).fontSize = 8;

    f = L.frame(in, 120, 3240, 11280, 1380, "水平剛性の確保");
    L.cap(f, 120, 300, 900, "火打ち");
    L.optionRow(f, 1020, 300, 4440, "Option3", {{19, "火打ち有"}, {20, "火打ち無"}, {21, "調査不可"}});
    // A frame within the 火打ち frame, placed relative to it: 5820 + 5340 = 11160 stays inside its
    // 11280.
    g = L.frame(f, 5820, 180, 5340, 540, "火打ちの金物");
    L.option(N("Option3", 22), g, 180, 225, "金物有", 1400);
    L.option(N("Option3", 23), g, 1680, 225, "金物無", 1400);
    L.cap(f, 120, 900, 900, "床板");
    L.optionRow(f, 1020, 900, 4440, "Option3", {{24, "合板有"}, {25, "合板無"}, {26, "調査不可"}});

    f = L.frame(in, 120, 4680, 5580, 1020, "吹抜部分");
    L.optionRow(f, 120, 270, 5340, "Option3", {{27, "吹き抜け有"}, {28, "吹き抜け無"}});
    // The captions of the two measurements have fixed names, so they can be addressed together
    // with their boxes whatever happens to the Label9 numbering.
    L.named(N("Label2", 101), f, 120, 630, 300, "縦");
    L.text(N("Text2", 0), f, 420, 630, 900).align = TextAlign::Right;
    L.named(N("Label2", 103), f, 1350, 630, 240, "m");
    L.named(N("Label2", 102), f, 1800, 630, 300, "横");
    L.text(N("Text2", 1), f, 2100, 630, 900).align = TextAlign::Right;
    L.named(N("Label2", 104), f, 3030, 630, 240, "m");
    f = L.frame(in, 5820, 4680, 5580, 1020, "下屋、増築部");
    L.cap(f, 120, 240, 5340, "母屋との接合部分で金物が充分使用されている");
    L.optionRow(f, 120, 600, 5340, "Option3", {{29, "金物有"}, {30, "金物無"}, {31, "調査不可"}});

    f = L.frame(in, 120, 5760, 11280, 1080, "ブロック塀");
    static const char* const hei[3] = {"1.2mを超えるブロック塀無", "1.2mを超えるブロック塀に控え壁有",
                                       "1.2mを超えるブロック塀に控え壁無"};
    for (int k = 0; k < 3; ++k) L.option(N("Option3", 32 + k), f, 180, 240 + 270 * k, hei[k], 6000);
    f = L.frame(in, 120, 6900, 11280, 960, "擁壁・がけの状況");
    static const char* const yoheki[8] = {"擁壁無・擁壁支障なし", "擁壁傾斜有", "擁壁亀裂有", "擁壁ハラミ有",
                                          "がけ無・がけ支障なし", "がけ壁傾斜有", "がけ壁亀裂有", "がけ壁ハラミ有"};
    // Four to a row: boxes 0 to 3 are the retaining wall and 4 to 7 the cliff. For k = 5 the place
    // is 120 + 2760 = 2880 across and 600 down.
    for (int k = 0; k < 8; ++k) L.check(N("Check2", k), f, 120 + 2760 * (k % 4), 270 + 330 * (k / 4), yoheki[k], 2700);
    f = L.frame(in, 120, 7920, 11280, 1560, "備考");
    L.memo(N("Text2", 2), f, 120, 270, 11040, 1200);
}

void tab2(Layout& L, const std::string& in) {
    std::string f = L.frame(in, 120, 60, 5580, 1320, "筋かい有無");
    // The three answers take two lines, so the container is 600 high; the second line at 315 ends
    // at 585. optionRow() would allow one line only.
    std::string p = L.pic(f, 120, 240, 5340, 600);
    L.option(N("Option4", 0), p, 0, 15, "筋かいは入っていた", 2520);
    L.option(N("Option4", 1), p, 2580, 15, "筋かいは入っていない", 2700);
    L.option(N("Option4", 2), p, 0, 315, "筋かいは不明", 2100);
    L.named(N("Label2", 105), f, 120, 900, 1500, "筋かいのサイズ");
    L.text(N("Text3", 0), f, 1680, 900, 600).align = TextAlign::Right;
    L.named(N("Label2", 106), f, 2340, 900, 600, "cm ×");
    L.text(N("Text3", 1), f, 3000, 900, 600).align = TextAlign::Right;
    L.named(N("Label2", 107), f, 3660, 900, 360, "cm");
    f = L.frame(in, 5820, 60, 5580, 1320, "土塗り壁の有無");
    p = L.pic(f, 120, 240, 5340, 600);
    L.option(N("Option4", 3), p, 0, 15, "土塗り壁有", 2100);
    L.option(N("Option4", 4), p, 2160, 15, "土塗り壁無", 2100);
    L.option(N("Option4", 5), p, 0, 315, "土塗り壁は不明", 2400);
    L.named(N("Label2", 108), f, 120, 900, 1000, "壁の厚さ");
    L.text(N("Text3", 2), f, 1140, 900, 600).align = TextAlign::Right;
    L.named(N("Label2", 109), f, 1800, 900, 360, "cm");

    // Adds a frame with one option per line, numbered upward from `first`. The height fits the
    // number of captions: four give 300 + 4 * 270 = 1380, with the last button ending at 1320 and
    // 60 left below it.
    auto group = [&](double l, double top, double w, const char* title, int first, std::initializer_list<const char*> caps) {
        const double h = 300 + 270 * double(caps.size());
        const std::string fr = L.frame(in, l, top, w, h, title);
        int i = first;
        for (const char* c : caps) {
            L.option(N("Option4", i), fr, 180, 240 + 270 * (i - first), c, w - 360);
            ++i;
        }
    };
    // The starting indices of the four calls are chained by hand: 6 + 4 = 10, 10 + 5 = 15, 15 + 4
    // = 19. Adding a caption to one group would make its last option collide with the first of the
    // next.
    group(120, 1440, 5580, "基礎形式", 6,
          {"基礎は鉄筋コンクリート布基礎", "基礎は無筋コンクリート布基礎", "基礎は玉石、石積み、ブロック積み",
           "基礎形式は不明"});
    group(5820, 1440, 5580, "白蟻", 10,
          {"白蟻被害は無い", "白蟻被害を受けたが、駆除し、被害部分の補強を行った", "白蟻被害を受けたが、駆除のみ行った",
           "白蟻被害を受けている", "白蟻については記憶がない"});
    group(120, 3240, 11280, "地盤の状況", 15,
          {"大規模な造成工事（転圧・地盤改良）による埋立地及び盛土地", "丘陵地の盛土地", "海・川・池・沼・水田等の埋立地",
           "地盤の状況は不明である"});
    group(120, 4680, 11280, "地形の状況", 19,
          {"過去に山崩れ・がけ崩れ等があった（隣地含む）", "地すべりがあった", "地盤が沈下した", "特に何も無い"});

    f = L.frame(in, 120, 6120, 11280, 1500, "その他事項");
    static const char* const sonota[6] = {"大型車通行時に揺れが大きい",   "床が傾いている場所がある",
                                          "歩くと床が揺れる場所がある", "建具の建て付けが悪くなっている場所がある",
                                          "雨漏りしている場所がある",   "柱、梁で腐っている場所がある"};
    // Fills column by column, unlike the grids on the other tabs: k / 3 is the column and k % 3
    // the row, so k = 4 (雨漏りしている場所がある) lands at 5640, 510.
    for (int k = 0; k < 6; ++k) L.check(N("Check5", k), f, 120 + 5520 * (k / 3), 240 + 270 * (k % 3), sonota[k], 5400);
    L.check(N("Check5", 6), f, 120, 1080, "その他気になる場所がある", 3180);
    L.named(N("Label2", 110), f, 3360, 1080, 180, "(");
    // Text3(3) is not on this page: tab4 uses it for the column size. The control arrays run
    // across pages, so an index missing here is not necessarily free.
    L.text(N("Text3", 4), f, 3540, 1080, 5400);
    L.named(N("Label2", 111), f, 9000, 1080, 2100, ") ３０文字以内");
}

// This page does not scroll, so the frames go straight onto the page picture, and everything must
// fit in its height; the lower frame ends at 5220.
void tab3(Layout& L, const std::string& page) {
    std::string f = L.frame(page, 120, 120, 11280, 3600, "地盤");
    // Band labels beside their buttons; Option5(20), (21) and (7) follow the wording setting.
    struct Row {
        int option;
        const char* caption;
        double top;
    };
    // Listed from top to bottom of the screen, with indices out of sequence: 20 follows 1 and 21
    // follows 2. The index ties a row to its control and `top` alone decides its place, so neither
    // can be worked out from the other.
    const Row rows[10] = {
        {0, "洪積台地または同等以上の地盤", 270},
        {1, "設計仕様書のある地盤改良（ラップル、表層改良、柱状改良）", 570},
        {20, "長期許容地耐力 50kN/㎡以上", 870},
        {2, "下記以外の地盤", 1170},
        {21, "長期許容地耐力 20kN/㎡以上、50kN/㎡未満", 1470},
        {3, "30mよりも浅い沖積層（軟弱層）", 1770},
        {4, "埋立地及び盛土地で大規模な造成工事（転圧・地盤改良）によるもの", 2070},
        {5, "30mより深い沖積層（軟弱層）", 2370},
        {6, "海･川･池･沼･水田等の埋立地、丘陵地の盛土地で小規模な造成工事によるもの", 2670},
        {7, "液状化の可能性のあるところ", 2970},
    };
    for (const Row& r : rows) L.option(N("Option5", r.option), f, 1800, r.top, r.caption, 9300);
    // First and last row top of each band; the label's height adds one button to the difference.
    // The middle band covers options 2, 21, 3 and 4: 2070 - 1170 + 270 = 1170. Moving a row in the
    // table above means adjusting its band here.
    const double band[3][2] = {{270, 870}, {1170, 2070}, {2370, 2970}};
    for (int k = 0; k < 3; ++k) {
        // Calls form::caption directly because cap() would fix the height at one line and shift
        // the label down by 30.
        Control& c = form::caption(L.t, N("Label6", k), f, 120, band[k][0], 1560, band[k][1] - band[k][0] + kBtn, "",
                                   TextAlign::Center);
        c.border = true;
    }
    f = L.frame(page, 120, 3840, 11280, 1380, "地形");
    static const char* const chikei[4] = {"がけ地・急傾斜地以外の地盤", "コンクリート擁壁が施されている",
                                          "石積みが施されている", "特別な対策を行っていない"};
    for (int k = 0; k < 4; ++k) L.option(N("Option5", 8 + k), f, 180, 240 + 270 * k, chikei[k], 6000);
}

// Text3(3), numbered with the boxes of tab2, belongs to this page. Below the first frame, the
// checklist is generated from a table of frames, rows and event captions.
void tab4(Layout& L, const std::string& in) {
    std::string f = L.frame(in, 120, 60, 11280, 1020, "伝統構法");
    L.check(N("Check3", 0), f, 120, 270,
            "戦前に建てられた住宅で、各部屋との間仕切が襖など建具で仕切られたいわゆる「田の字」平面をなし", 11040);
    L.check(N("Check3", 1), f, 120, 600, "柱は14cm以上である", 3000);
    L.cap(f, 3600, 600, 900, "柱寸法");
    L.text(N("Text3", 3), f, 4500, 600, 720).align = TextAlign::Right;
    L.cap(f, 5250, 600, 360, "cm");

    struct Gyo {
        const char* bui;
        // Index in Check4 of the row's presence box. It is written here as well as in
        // rokyudoGyo(), so the two must be kept in step.
        int presence;
        std::initializer_list<const char*> events;
    };
    struct Waku {
        const char* title;
        // Index in Text4 of the frame's memo; 0 also marks the first frame, which carries the
        // clear button.
        int text4;
        std::initializer_list<Gyo> rows;
    };
    const Waku waku[3] = {
        {"外部",
         0,
         {{"屋根葺き材　金属板", 0, {"変退色", "さび", "さび穴", "ずれ", "めくれ"}},
          {"屋根葺き材　瓦・スレート", 1, {"割れ", "欠け", "ずれ", "欠落"}},
          {"樋　軒・呼び樋", 2, {"変退色", "さび", "割れ", "ずれ", "欠落"}},
          {"樋　縦樋", 3, {"変退色", "さび", "割れ", "ずれ", "欠落"}},
          {"外壁仕上げ　木製板、合板", 4, {"水浸み痕", "こけ", "割れ", "抜け節", "ずれ", "腐朽"}},
          {"外壁仕上げ　窯業系サイディング", 5, {"こけ", "割れ", "ずれ", "欠落", "シール切れ"}},
          {"外壁仕上げ　金属サイディング", 6, {"変退色", "さび", "さび穴", "ずれ", "めくれ", "目地空き", "シール切れ"}},
          {"外壁仕上げ　モルタル", 7, {"こけ", "0.3mm以上の亀裂", "剥落"}},
          {"露出した躯体", 8, {"水浸み痕", "こけ", "腐朽", "蟻道", "蟻害"}}}},
        {"バルコニー",
         1,
         {{"手すり壁　木製板、合板", 54, {"水浸み痕", "こけ", "割れ", "抜け節", "ずれ", "腐朽"}},
          {"手すり壁　窯業系サイディング", 55, {"こけ", "割れ", "ずれ", "欠落", "シール切れ"}},
          {"手すり壁　金属サイディング", 56, {"変退色", "さび", "さび穴", "ずれ", "めくれ", "目地空き", "シール切れ"}},
          {"外壁との接合部", 57, {"外壁面との接合部に亀裂", "隙間", "緩み", "シール切れ・剥落"}},
          {"床排水", 58, {"壁面を伝わって流れている", "排水の仕組みが無い"}}}},
        {"内部",
         2,
         {{"内壁　一般室（内壁、窓下）", 83, {"水浸み痕", "はがれ", "亀裂", "カビ"}},
          {"内壁　浴室　タイル壁", 84, {"目地の亀裂", "タイルの割れ"}},
          {"内壁　浴室　タイル以外", 85, {"水浸み痕", "変色", "亀裂", "カビ", "腐朽", "蟻害"}},
          {"床　床面　一般室", 86, {"傾斜", "過度の振動", "床鳴り"}},
          {"床　床面　廊下", 87, {"傾斜", "過度の振動", "床鳴り"}},
          {"床　床下　基礎", 88, {"亀裂"}},
          {"床下　床下部材", 89, {"腐朽", "蟻道", "蟻害"}}}},
    };
    double top = 1140;
    // Not reset between frames: 外部 uses table rows 0 to 8, バルコニー 9 to 13 and 内部 14 to 20. A row
    // added, removed or moved here needs the same change in rokyudoGyo(), or the rows after it
    // take the wrong box numbers.
    int event = 0;  // the row of the checklist table
    for (const Waku& w : waku) {
        // The rows from 510, the caption 90 below them, the memo under it and a margin to the
        // frame's bottom line, which would cut the memo's last line.
        const double h = 510 + 300 * double(w.rows.size()) + 90 + kCap + 60 + 600 + 120;
        f = L.frame(in, 120, top, 11280, h, w.title);
        L.cap(f, 120, 210, 3000, "部位・材料", TextAlign::Center);
        L.cap(f, 3120, 210, 600, "存在", TextAlign::Center);
        L.cap(f, 3780, 210, 3000, "劣化事象");
        if (w.text4 == 0) form::put(L.t, "Command5", ControlKind::Button, f, 9600, 150, 1560, 330, "存在部位クリア");
        double y = 510;
        for (const Gyo& g : w.rows) {
            L.cap(f, 120, y, 3000, g.bui);
            L.check(N("Check4", g.presence), f, 3300, y, "", 300);
            double x = 3780;
            // Only the first index is read from the table; the number of captions decides how many
            // boxes follow. A caption list longer than the table's range would run on into the
            // next row's numbers. The access is unchecked, so the table needs at least 21 rows.
            const int first = rokyudoGyo()[std::size_t(event)].first;
            int i = first;
            for (const char* e : g.events) {
                const double wd = haba(e, 420);
                L.check(N("Check4", i++), f, x, y, e, wd);
                // The metal siding row is the widest: 22 characters in seven boxes take 22 * 180 +
                // 7 * 480 = 7320, so the last box ends at 11040 in a frame of 11280. Another event
                // would not fit on that line.
                x += wd + 60;
            }
            y += 300;
            ++event;
        }
        L.cap(f, 120, y + 90, 6000, "上記のほか、老朽していると思われる部位及び劣化事象");
        L.memo(N("Text4", w.text4), f, 120, y + 90 + kCap + 60, 11040, 600);
        // The frames are 4320, 3120 and 3720 high for nine, five and seven rows, so they start at
        // 1140, 5520 and 8700 and the last ends at 12420. The inner picture is a fixed 12600, so
        // even one more row of 300 requires raising innerTaka[4].
        top += h + 60;
    }
}

// Like tab3, this page has no scrolling picture and takes its frames directly.
void tab5(Layout& L, const std::string& page) {
    std::string f = L.frame(page, 120, 120, 11280, 3000, "耐震診断技術者");
    L.cap(f, 120, 300, 1860, "建築士事務所名称");
    L.text(N("Text5", 0), f, 1980, 300, 5400);
    std::string g = L.frame(f, 7560, 150, 3600, 1260, "建築士事務所種別");
    static const char* const syubetu[3] = {"一級建築士事務所", "二級建築士事務所", "木造建築士事務所"};
    for (int k = 0; k < 3; ++k) L.option(N("Option6", k), g, 180, 270 + 300 * k, syubetu[k], 3300);
    struct Toroku {
        const char* caption;
        const char* era;
        // Text5 index of the year box; month, day and registration number are the next three. The
        // groups are 1 to 4, 5 to 8 and 10 to 13, since Text5(9) is the engineer's name.
        int first;
    };
    const Toroku toroku[3] = {{"建築士事務所登録", "Combo事務所登録", 1},
                              {"耐震診断事務所登録", "Combo診断事務所登録", 5},
                              {"耐震診断技術者名簿登録", "Combo診断技術者登録", 10}};
    // The wider step between 1140 and 1980 leaves room for the engineer's name at 1560.
    const double rowTop[3] = {720, 1140, 1980};
    for (int k = 0; k < 3; ++k) {
        const Toroku& r = toroku[k];
        L.cap(f, 120, rowTop[k], 2040, r.caption);
        // x is 2160 + 3000 = 5160, which puts the number box at 5580 to 6780 and 号 at 6840 to
        // 7080, clear of the office type frame at 7560.
        const double x = L.date(f, 2160, rowTop[k], r.era, {N("Text5", r.first), N("Text5", r.first + 1), N("Text5", r.first + 2)});
        L.cap(f, x + 120, rowTop[k], 240, "第");
        L.text(N("Text5", r.first + 3), f, x + 420, rowTop[k], 1200);
        L.cap(f, x + 1680, rowTop[k], 240, "号");
    }
    L.cap(f, 120, 1560, 1860, "耐震診断技術者氏名");
    L.text(N("Text5", 9), f, 1980, 1560, 3600);
    form::put(L.t, "Command1(0)", ControlKind::Button, f, 1980, 2460, 1200, 375, "Def登録");
    form::put(L.t, "Command1(1)", ControlKind::Button, f, 3300, 2460, 1200, 375, "Def読込");

    f = L.frame(page, 120, 3240, 11280, 1380, "市町村受付");
    L.cap(f, 120, 300, 1200, "市町村名");
    L.text(N("Text5", 14), f, 1320, 300, 3000);
    L.cap(f, 4500, 300, 1200, "受付番号");
    L.text(N("Text5", 15), f, 5700, 300, 1800);
    L.cap(f, 120, 720, 1200, "受付年月日");
    const double x = L.date(f, 1320, 720, "Combo受付年月日", {N("Text5", 16), N("Text5", 17), N("Text5", 18)});
    L.cap(f, x + 240, 720, 1200, "受付年度");
    L.text(N("Text5", 19), f, x + 1440, 720, 900);
}

// The explanation panel of the target storey (対象階とは？).
void taisyoKaiPanel(Layout& L) {
    // Shares the parent of the tab control and the bottom buttons rather than sitting on a page,
    // and starts hidden. Its return button is a child, so it appears and disappears with the
    // panel.
    Control& p = form::put(L.t, "Picture2", ControlKind::Picture, "", 0, 1000, 6300, 3360);
    p.visible = false;
    p.border = true;
    p.back = form::white();
    struct Line {
        double left, top;
        const char* text;
    };
    static const Line lines[] = {
        {150, 180, "各階の床面積を考慮した必要耐力の算出法「精算法」を用いない場合"},
        {330, 450, "略算必要耐力（充足率算定）で「必耐１」を選択した場合"},
        {810, 720, "対象階"},
        {1530, 720, "平家建は無いので、１階と記入"},
        {1530, 990, "２階建は、１階"},
        {1530, 1260, "３階建は、１階または２階"},
        {150, 1770, "各階の床面積を考慮した必要耐力の算出法「精算法」を用いる場合"},
        {330, 2040, "上記以外を選択した場合"},
        {810, 2310, "対象階"},
        {1530, 2310, "平家建は無いので、２階と記入"},
        {1530, 2580, "２階建は、２階"},
        {1530, 2850, "３階建は、２階または３階"},
    };
    // Label10 indices follow the order of the lines. Each caption reaches to 120 short of the
    // panel's right edge, so an indent of 1530 leaves a width of 4650.
    int i = 0;
    for (const Line& l : lines)
        form::caption(L.t, N("Label10", i++), "Picture2", l.left, l.top, 6300 - l.left - 120, kCap, l.text);
    form::put(L.t, "Command3(0)", ControlKind::Button, "Picture2", 4740, 2850, 1215, 345, "戻　る");
}

}  // namespace

// Adds containers before what goes into them: tabs, then pages, inner pictures and frames. The
// names are fixed, so it is meant to run once per table.
void hokokusyoBuild(ControlTable& t) {
    Layout L(t);
    // Like the other references returned here, this one is used up before the next control is
    // added, so the code does not depend on it staying valid afterwards. Keep that when inserting
    // calls.
    Control& tabs = form::put(t, kHokokuTabs, ControlKind::Tabs, "", 200, 0, kTabHaba, 9500);
    // The titles, kHokokuPage and the tab0 to tab5 calls are three parallel lists in the same
    // order; moving a tab means changing all of them.
    tabs.items = {"建物概要調査表Ａ", "建物概要調査表Ｂ", "聞き取り調査", "地盤・地形状況特定", "伝統構法・老朽度",
                  "診断技術者・その他"};
    tabs.min = 0;
    tabs.max = 5;
    // Heights of the scrolling pictures by tab. The zeros belong to the two pages without one and
    // are not read. These are constants, not computed from the content.
    static const double innerTaka[6] = {17160, 9600, 9000, 0, 12600, 0};
    for (int k = 0; k < 6; ++k) {
        const HokokuPage& pg = kHokokuPage[k];
        Control& page = form::put(t, pg.page, ControlKind::Picture, kHokokuTabs, (kTabHaba - kPageHaba) / 2, kPageTop,
                                  kPageHaba, kPageTaka);
        // The first page alone starts visible, because the pages all occupy the same rectangle.
        page.visible = k == 0;
        if (*pg.inner) {
            // The 330 taken off the width makes room for the bar, whose left edge is 305 from the
            // page's right, leaving 25 between them.
            form::put(t, pg.inner, ControlKind::Picture, pg.page, 0, 0, kPageHaba - 330, innerTaka[k]);
            Control& bar = form::put(t, pg.bar, ControlKind::VScroll, pg.page, kPageHaba - 255 - 50, 0, 255, kPageTaka - 65);
            bar.min = 0;
            // The range is the part of the inner picture that does not fit on the page, so at the
            // maximum its bottom edge meets the page's. An inner height below kPageTaka would make
            // it negative.
            bar.max = int(innerTaka[k] - kPageTaka);
            bar.smallChange = 300;
            bar.largeChange = 3000;
        }
    }
    // These literals must match the inner names in kHokokuPage, or the page name for the two tabs
    // without one. The order of the calls also determines the automatic names, as all six share L.
    tab0(L, "Picture1(1)");
    tab1(L, "Picture1(3)");
    tab2(L, "Picture1(4)");
    tab3(L, "Picture1(5)");
    tab4(L, "Picture1(7)");
    tab5(L, "Picture1(8)");
    // Placed at 9600, below the tab control that ends at 9500, so both buttons stay in view
    // whichever tab is open.
    form::put(t, "Command2(0)", ControlKind::Button, "", 4200, 9600, 1500, 375, "設　　定");
    form::put(t, "Command2(2)", ControlKind::Button, "", 6900, 9600, 1500, 375, "終　　了");
    taisyoKaiPanel(L);
}

}  // namespace kenmora
