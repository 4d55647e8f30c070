// Page 3 劣化度の調査: the table of 13 building parts with their existence and deterioration boxes,
// the building-age options, the sums, the factor dK with its formula and the 0.9 upper limit.
#include "base/vb.h"
#include "survey/rekka.h"
#include "survey/survey_buttons.h"
#include "survey/survey_gamen.h"

namespace kenmora {

namespace {

// Lays out the deterioration table and, below it, the reduction factor with its upper limit
// option. This struct holds the wording of one row, while kRekkaGyo holds the check box numbers
// and points of the same row, and the two are joined by position. rekka() walks both tables from
// top to bottom, adding up the row heights as it goes. Callbacks given to source() then hide or
// show boxes, sums and frames according to the building age, the diagnosis method and the
// visibility flags in SurveyInputs.
struct RekkaHyoGyo {
    const char* bui;
    const char* zairyo;
    const char* jisyo;
    // The row height in text lines. It must cover the cell with the most line breaks, counting the
    // part name too: a floor row has one line of symptoms but a name of two lines.
    int lines;
};

// The order must stay that of kRekkaGyo, since row r here gets its boxes and points from row r
// there. A row inserted in one table alone would put the wrong points beside every later part.
const RekkaHyoGyo kHyo[13] = {
    {"屋根葺材", "金属板\n瓦・スレート", "変退色、さび、さび穴、ずれ、めくれがある\n割れ、欠け、ずれ、欠落がある", 2},
    {"樋", "樋・呼び樋", "変退色、さび、割れ、ずれ、欠落がある", 1},
    {"樋", "縦樋", "変退色、さび、割れ、ずれ、欠落がある", 1},
    {"外壁仕上げ", "木製板、合板\n窯業系サイディング\n金属サイディング\nモルタル",
     "水浸み痕、こけ、割れ、抜け節ずれ、腐朽がある\nこけ、割れ、ずれ、欠落、シール切れがある\n"
     "変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある\nこけ、0.3mm以上の亀裂、剥落がある",
     4},
    {"露出した躯体", "", "水浸み痕、こけ、腐朽、蟻道、蟻害がある", 1},
    {"バルコニ｜\n手すり壁", "木製板、合板\n窯業系サイディング\n金属サイディング",
     "水浸み痕、こけ、割れ、抜け節ずれ、腐朽がある\nこけ、割れ、ずれ、欠落、シール切れがある\n"
     "変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある",
     3},
    {"バルコニ｜", "外壁との接合部", "外壁面との接合部に亀裂、隙間、緩み、シール切れ、剥離がある", 1},
    {"バルコニ｜\n床排水", "", "壁面を伝って流れている、または排水の仕組みが無い", 2},
    {"内壁\n一般室", "内壁、窓下", "水浸み痕、はがれ、亀裂、カビがある", 2},
    {"内壁\n浴室", "タイル壁\nタイル以外", "目地の亀裂、タイルの割れがある\n水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある", 2},
    {"床\n床面", "一般室", "傾斜、過度の振動、床鳴りがある", 2},
    {"床\n床面", "廊下", "傾斜、過度の振動、床鳴りがある", 2},
    {"床\n床下", "", "基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある", 2},
};

// Twips per text line. The rows have 25 lines together, so the table body takes 6250 twips and the
// total row starts at 650 + 6250 = 6900.
constexpr double kLine = 250;
// The columns' left edges and the table's right edge. The table ends clear of the page's scroll
// bar, which a window lower than 10600 twips shows at 10000 − 255 − 50 = 9695 of the 10000-twip
// viewport: at 9800 the bar hid the last header's last character and the table's right border.
constexpr double kX[7] = {0, 1100, 2800, 7460, 8110, 8760, 9560};

}  // namespace

void SurveySession::Pages::rekka() {
    SurveyInputs& s = in();
    auto& en = s.enabled;
    const std::string P = "Picture2(4)";
    // The width comes from the next edge in kX, so col may run from 0 to 5. Column 2, for example,
    // spans 2800 to 7460 and is 4660 wide. It alone is left-aligned, as it holds the long symptom
    // texts.
    auto cell = [&](std::string_view text, int col, double top, double height, double size = 8) -> Control& {
        Control& c = label(P, text, kX[col], top, kX[col + 1] - kX[col], height);
        c.border = true;
        c.fontSize = size;
        c.align = col == 2 ? TextAlign::Left : TextAlign::Center;
        return c;
    };
    cell("部位", 0, 0, 600);
    cell("材料、部材等", 1, 0, 600);
    cell("劣化事象", 2, 0, 600);
    Control& sonzai = label(P, "存在点数", kX[3], 0, kX[5] - kX[3], 200);
    Control& tiku = label(P, "築１０年", kX[3], 190, kX[5] - kX[3], 200);
    sonzai.fontSize = tiku.fontSize = 8;
    sonzai.align = tiku.align = TextAlign::Center;
    for (int i = 0; i <= 1; ++i) {
        Control& o = option(N("Option18", i), P, i == 0 ? "未満" : "以上", kX[3 + i] + 20, 380, 610, 215, &s.Option18[i],
                            &en.Option18[i], [i](SurveyEnv& e) { Option18Click(e, i); });
        o.fontSize = 8;
    }
    cell("劣化点数", 5, 0, 600);

    double y = 650;
    for (int r = 0; r < 13; ++r) {
        const RekkaHyoGyo& g = kHyo[r];
        const RekkaGyo& boxes = kRekkaGyo[r];
        const double h = kLine * g.lines;
        cell(g.bui, 0, y, h);
        cell(g.zairyo, 1, y, h);
        cell(g.jisyo, 2, y, h, 7.5);
        // Empty bordered cells are laid first to draw the grid, and the check boxes are placed
        // over them.
        for (int col = 3; col <= 5; ++col) cell("", col, y, h);
        const int ids[3] = {boxes.miman, boxes.ijo, boxes.rekka};
        for (int m = 0; m < 3; ++m) {
            const int i = ids[m];
            // The box is centred in the height of the row: a one-line row of 250 puts it 5 twips
            // below the row's top, a four-line row of 1000 puts it 380 below.
            Control& b = check(N("Check2", i), P, std::to_string(boxes.points), kX[3 + m] + 120, y + (h - 240) / 2,
                               kX[4 + m] - kX[3 + m] - 140, 240, &s.Check2[i], &en.Check2[i],
                               [i](SurveyEnv& e) { Check2Click(e, i); });
            b.fontSize = 8;
            source([this, &b, i] { b.visible = in().Check2Visible[i]; });
        }
        // Only rows whose first box is numbered 35 or higher get a red diagonal. It crosses the
        // "under 10 years" cell and shows exactly when that box is hidden. Box 35 belongs to
        // Line1(34), box 36 to Line1(35).
        if (boxes.miman >= 35) {
            Control& line = t.add(N("Line1", 34 + boxes.miman - 35), ControlKind::Line, P);
            line.x1 = kX[4];
            line.y1 = y;
            line.x2 = kX[3];
            line.y2 = y + h;
            line.fore = kAkaIro;
            source([this, &line, m = boxes.miman] { line.visible = !in().Check2Visible[m]; });
        }
        y += h;
    }
    // The cell is made as column 0 and then widened to the left edge of the first points column,
    // so that it spans the three text columns.
    cell("合　　　計", 0, y, 300).place.width = kX[3];
    std::array<Control*, 3> sums{};
    for (int m = 0; m < 3; ++m) {
        Control& c = caption(N("Label5", 59 + m), P, kX[3 + m], y, kX[4 + m] - kX[3 + m], 300, &Project::Label5, 59 + m, true);
        c.align = TextAlign::Center;
        sums[std::size_t(m)] = &c;
    }
    // Placed relative to y, so the button moves down by itself when the table gets more or taller
    // rows.
    button("RokyudoKensyo", P, "報告書「老朽度」と差違を検証", 0, y + 420, 3600, 400, [this] { RokyudoKensyoClick(S); });

    // The factor frames below the table.
    Control& f26 = t.add("Frame4(26)", ControlKind::Frame, "SSTab1_3");
    f26.text = "劣化度による低減係数";
    caption("Label5(4)", "Frame4(26)", 120, 300, 3200, 270, &Project::Label5, 4);
    Control& dk = caption("Label5(5)", "Frame4(26)", 3400, 260, 1000, 330, &Project::Label5, 5, true);
    dk.bold = true;
    dk.fontSize = 11;
    dk.align = TextAlign::Center;
    Control& f56 = t.add("Frame4(56)", ControlKind::Frame, "SSTab1_3");
    f56.text = "補強後の診断における劣化低減係数の上限";
    Control& jogen = check("Check2(50)", "Frame4(56)", "０．９を採用する　（補強前0.9未満で、補強後0.9以上になる場合）",
                           120, 310, 5200, 255, &s.Check2[50], &en.Check2[50], [](SurveyEnv& e) { Check2Click(e, 50); });
    jogen.fontSize = 8;
    source([this, sums, &f26, &f56, &jogen] {
        const Project& q = p();
        const bool ippan = q.SindanHohoNO == 1;
        const bool miman = q.survey.Option18[0];
        // At most one of the two existence sums is shown, chosen by the age option, while the
        // deterioration sum shows for both ages. Outside the general method the sums and both
        // frames are hidden.
        sums[0]->visible = ippan && miman;
        sums[1]->visible = ippan && !miman;
        sums[2]->visible = ippan;
        f26.visible = f56.visible = ippan;
        // The option turns red when it is ticked although the factor shown in Label5(5) is already
        // 0.9 or more: 0.95 gives red, 0.85 the normal colour. Otherwise the default colour is set
        // again, so the red does not stay.
        const bool aka = q.survey.Check2[50] == 1 && vb::Val(q.Label5.text(5)) >= 0.9;
        jogen.fore = aka ? kAkaIro : LabelColor{};
    });
}

}  // namespace kenmora
