#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_surface.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "print/insatu_dialog.h"
#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "settings/settings_store.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// A page printed on a recording printer with no margins: the origin is (20, 15).
struct Page {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    InsatuEnv e{*p, settei, job, form, s, msg};

    Page() {
        for (int k = 0; k <= 18; ++k) form.add(controlName("Check1", k), ControlKind::Check);
        for (int k = 0; k <= 14; ++k) form.add(controlName("Check9", k), ControlKind::Check);
        for (int k = 0; k <= 10; ++k) form.add(controlName("Check7", k), ControlKind::Check);
        for (const char* n : {"Check5", "Check11", "Check15"}) form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Check15"].value = 1;
    }
    void tick(std::initializer_list<const char*> names) {
        for (const char* n : names) form[n].value = 1;
    }
    std::vector<Op> texts() const { return s.ops(Kind::Text); }
    std::vector<Op> all(const std::string& t) const {
        std::vector<Op> out;
        for (const Op& op : texts())
            if (op.text == t) out.push_back(op);
        return out;
    }
    std::optional<Op> text(const std::string& t) const {
        auto v = all(t);
        if (v.empty()) return std::nullopt;
        return v.front();
    }
    // Page positions of a text: left edge, centre, right edge from PrinLeft; vertical centre and
    // top from PrinTop.
    double left(const Op& op) const { return op.x1 - job.PrinLeft; }
    double centre(const Op& op) const { return op.x1 + op.widthMm / 2 - job.PrinLeft; }
    double right(const Op& op) const { return op.x1 + op.widthMm - job.PrinLeft; }
    double mid(const Op& op) const { return op.y1 + op.heightMm / 2 - job.PrinTop; }
    double top(const Op& op) const { return op.y1 - job.PrinTop; }
    // Horizontal rules in the given width at y (from PrinTop).
    int rulesAt(double y, int width, double x1 = 0, double x2 = 180) const {
        int n = 0;
        for (const Op& op : s.ops(Kind::Line))
            if (op.width == width && std::abs(op.y1 - job.PrinTop - y) < 1e-9 && std::abs(op.y2 - op.y1) < 1e-9 &&
                std::abs(op.x1 - job.PrinLeft - x1) < 1e-9 && std::abs(op.x2 - job.PrinLeft - x2) < 1e-9)
                ++n;
        return n;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Covers

// The client's name: on forms 1 and 3 twelve characters keep "様" apart at x 125, thirteen take
// "　様" into the name's own text; form 4 always keeps them apart.
TEST(FrontCover, ClientNameLengthDecidesWhereTheHonorificGoes) {
    const struct {
        int form;
        const char* name;
        bool joined;
    } cases[] = {
        {1, "一二三四五六七八九十一二", false},
        {1, "一二三四五六七八九十一二三", true},
        {3, "一二三四五六七八九十一二三", true},
        {4, "一二三四五六七八九十一二三", false},
    };
    for (const auto& c : cases) {
        Page f;
        f.p->HokokusyoNO = int16_t(c.form);
        f.p->HokokusyoData[3] = Cell::str(c.name);
        (c.form == 4 ? SiHyosiInsatu : HyosiInsatu)(f.e);
        const std::string name = c.name;
        if (c.joined) {
            auto op = f.text(name + "　様");
            ASSERT_TRUE(op) << c.name;
            EXPECT_DOUBLE_EQ(f.left(*op), 65);
            EXPECT_FALSE(f.text("様"));
        } else {
            auto op = f.text(name);
            auto sama = f.text("様");
            ASSERT_TRUE(op && sama) << c.name;
            EXPECT_DOUBLE_EQ(f.left(*op), 65);
            EXPECT_DOUBLE_EQ(f.left(*sama), 125);
            EXPECT_DOUBLE_EQ(f.mid(*sama), 90);
            EXPECT_EQ(op->fontSize, 12);
        }
    }
}

// The stage line prints only for stages 1..5, at y 67 on the general cover and 75 on the
// prefecture's; nothing else moves.
TEST(FrontCover, StageLine) {
    const char* words[] = {"", "改 修 補 強 前", "改 修 補 強 後", "耐 震 診 断 時", "改 修 耐 震 診 断 時", "改 修 工 事 完 了 時"};
    for (int stage = 0; stage <= 5; ++stage)
        for (int form : {1, 2}) {
            Page f;
            f.p->HokokusyoNO = int16_t(form);
            f.p->HyosiKahituNO = int16_t(stage);
            (form == 2 ? KenHyosiInsatu : HyosiInsatu)(f.e);
            int stageTexts = 0;
            for (int k = 1; k <= 5; ++k) stageTexts += int(f.all(words[k]).size());
            EXPECT_EQ(stageTexts, stage == 0 ? 0 : 1) << stage;
            if (stage) {
                auto op = f.text(words[stage]);
                ASSERT_TRUE(op);
                EXPECT_DOUBLE_EQ(f.mid(*op), form == 2 ? 75 : 67);
                EXPECT_EQ(op->fontSize, 14);
                EXPECT_NEAR(f.centre(*op), 90, 1e-9);
            }
            auto label = f.text("診断申込者");
            ASSERT_TRUE(label);
            EXPECT_DOUBLE_EQ(f.mid(*label), form == 2 ? 100 : 90);
        }
}

// Panel texts of forms 1, 3 and 4 by method and construction.
TEST(FrontCover, PanelTextsByForm) {
    const struct {
        int form, method, koho;
        const char* title;
        double size;
        const char* kohoLine;
    } cases[] = {
        {1, 1, 1, "木造住宅の耐震一般診断", 20, "在 来 軸 組 構 法"},
        {1, 2, 3, "木造住宅の耐震精密診断", 20, "枠 組 壁 工 法"},
        {1, 1, 7, "木造住宅の耐震一般診断", 20, ""},
        {3, 2, 2, "Camberly市戸建木造住宅耐震診断支援事業", 14, "精密診断　伝 統 的 構 法"},
        {3, 1, 1, "Camberly市戸建木造住宅耐震診断支援事業", 14, "一般診断　在 来 軸 組 構 法"},
        {4, 2, 2, "木造住宅の耐震精密診断報告書", 20, "伝 統 的 構 法"},
        {4, 1, 1, "木造住宅の耐震一般診断報告書", 20, "在 来 軸 組 構 法"},
    };
    for (const auto& c : cases) {
        Page f;
        f.p->HokokusyoNO = int16_t(c.form);
        f.p->SindanHohoNO = int16_t(c.method);
        f.p->KohoNO = int16_t(c.koho);
        (c.form == 4 ? SiHyosiInsatu : HyosiInsatu)(f.e);
        auto title = f.text(c.title);
        ASSERT_TRUE(title) << c.title;
        EXPECT_EQ(title->fontSize, c.size);
        EXPECT_DOUBLE_EQ(f.mid(*title), 38);
        // The construction line is the text printed on y 46 in the proportional face.
        std::optional<Op> koho;
        for (const Op& op : f.texts())
            if (std::abs(f.mid(op) - 46) < 1e-9) koho = op;
        ASSERT_TRUE(koho);
        EXPECT_EQ(koho->text, c.kohoLine);
        EXPECT_EQ(koho->fontName, "ＭＳ Ｐ明朝");
        ASSERT_TRUE(f.text("KenmoraⅢ　Ver 1.42"));
    }
}

// The author block of forms 1 and 3: rows only for filled fields, each first advancing 6 and a
// second line 4, their tops at PrinTop + r where r itself starts at PrinTop + 184.
TEST(FrontCover, AuthorBlockRows) {
    struct Want {
        const char* text;
        double top;
    };
    const double T = 15;  // PrinTop with no margins
    const struct {
        std::vector<std::pair<int, const char*>> fields;
        std::vector<Want> want;
    } cases[] = {
        {{}, {}},
        {{{4, "氏名A"}, {5, "0123"}}, {{"氏　　名", T + 190}, {"氏名A", T + 190}, {"電話番号", T + 196}}},
        {{{10, "二行目"}}, {}},  // a second line without its first prints nothing
        {{{2, "住所A"}, {10, "二行目"}, {3, "事務所A"}},
         {{"住　　所", T + 190}, {"二行目", T + 194}, {"事務所名", T + 200}, {"事務所A", T + 200}}},
    };
    for (const auto& c : cases) {
        Page f;
        for (const auto& [k, v] : c.fields) f.p->SekeisyaData[std::size_t(k)] = Cell::str(v);
        HyosiInsatu(f.e);
        for (const char* label : {"郵便番号", "住　　所", "事務所登録", "事務所名", "資　　格", "氏　　名", "電話番号"}) {
            const bool wanted = std::any_of(c.want.begin(), c.want.end(), [&](const Want& w) { return w.text == std::string(label); });
            EXPECT_EQ(bool(f.text(label)), wanted) << label;
        }
        for (const Want& w : c.want) {
            auto op = f.text(w.text);
            ASSERT_TRUE(op) << w.text;
            EXPECT_DOUBLE_EQ(f.top(*op), w.top) << w.text;
        }
    }
}

// The prefecture's cover: an office name of 26 characters keeps one line and the table ends at
// 214; 27 characters put the 27th on a second line and the table ends at 218.5. The class cell
// prints the last class ticked, and nothing when none is.
TEST(FrontCover, PrefectureOfficeTable) {
    const std::string n26 = "あいうえおかきくけこさしすせそたちつてとなにぬねのは";
    const struct {
        std::string name;
        double bottom;
        const char* a;
        const char* b;
        const char* c;
        const char* kind;
    } cases[] = {
        {n26, 214, "True", "", "True", "木造級建築士事務所"},
        {n26 + "ひ", 218.5, "True", "True", "", "二級建築士事務所"},
        {"短い", 214, "True", "", "", "一級建築士事務所"},
        {"短い", 214, "", "False", "", ""},
    };
    for (const auto& c : cases) {
        Page f;
        f.p->HokokusyoNO = 2;
        f.p->HokokusyoData[440] = Cell::str(c.name);
        f.p->HokokusyoData[470] = Cell::str(c.a);
        f.p->HokokusyoData[471] = Cell::str(c.b);
        f.p->HokokusyoData[472] = Cell::str(c.c);
        KenHyosiInsatu(f.e);
        EXPECT_EQ(f.rulesAt(c.bottom, 10), 1) << c.name;
        EXPECT_EQ(f.rulesAt(c.bottom + 10, 10), 1);  // review box top
        EXPECT_EQ(f.all("建築士事務所種別").size(), 1u);
        // The class cell: the text at x 75 on the second row.
        const double classRow = c.bottom == 214 ? 164.5 : 169;
        std::optional<Op> cell;
        for (const Op& op : f.texts())
            if (std::abs(f.left(op) - 75) < 1e-9 && std::abs(f.mid(op) - classRow) < 1e-9) cell = op;
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->text, c.kind);
        if (c.bottom == 218.5) {
            auto first = f.text(n26);
            auto second = f.text("ひ");
            ASSERT_TRUE(first && second);
            EXPECT_DOUBLE_EQ(f.mid(*first), 155.5);
            EXPECT_DOUBLE_EQ(f.mid(*second), 160);
        }
    }
}

// Form 4's lower half: surveyors 16 and 18 (17 empty) on the heading's line and 6 below, the
// inspector heading 12 below the last; without an inspector the blank with the seal mark.
TEST(FrontCover, CityFormSurveyorsAndInspector) {
    const double T = 15;
    Page f;
    f.p->HokokusyoNO = 4;
    f.p->SekeisyaData[16] = Cell::str("甲");
    f.p->SekeisyaData[18] = Cell::str("丙");
    SiHyosiInsatu(f.e);
    const double r0 = T + 154;
    auto heading = f.text("現場調査者氏名");
    auto a = f.text("Fenwarde県耐震診断補強相談士　甲");
    auto b = f.text("Fenwarde県耐震診断補強相談士　丙");
    auto inspector = f.text("検収者氏名");
    auto blank = f.text("Fenwarde県耐震診断補強相談士　　　　　　　　　　　　　印");
    ASSERT_TRUE(heading && a && b && inspector && blank);
    EXPECT_DOUBLE_EQ(f.top(*heading), r0 + 12);
    EXPECT_DOUBLE_EQ(f.top(*a), r0 + 12);
    EXPECT_DOUBLE_EQ(f.top(*b), r0 + 18);
    EXPECT_DOUBLE_EQ(f.top(*inspector), r0 + 30);
    EXPECT_DOUBLE_EQ(f.left(*blank), 55);
    EXPECT_FALSE(f.text("資　　格"));
    // The cover is no page of the report.
    EXPECT_EQ(f.job.PageCount, 0);
}

// ---------------------------------------------------------------------------------------------
// Table of contents

namespace {

struct Line {
    std::string text;
    int page;
};

// The lines of a contents page: texts at x 40 with the number right-aligned at 150 on the same y,
// checked to stand at y 35 + 10k.
std::vector<Line> mokujiLines(const Page& f) {
    std::vector<Line> out;
    for (const Op& op : f.texts()) {
        if (std::abs(f.left(op) - 40) > 1e-9) continue;
        const double y = f.mid(op);
        int page = -1;
        for (const Op& n : f.texts())
            if (std::abs(f.right(n) - 150) < 1e-9 && std::abs(f.mid(n) - y) < 1e-9) page = std::stoi(n.text);
        out.push_back({op.text, page});
    }
    return out;
}

void setZumen(Project& p, int row, int kind, double x1, double y1, double x2, double y2) {
    p.ZumenData(col::ZumenSyubetu, row) = Cell::integer(int16_t(kind));
    p.ZumenData(col::ZumenX1, row) = Cell::dbl(x1);
    p.ZumenData(col::ZumenY1, row) = Cell::dbl(y1);
    p.ZumenData(col::ZumenX2, row) = Cell::dbl(x2);
    p.ZumenData(col::ZumenY2, row) = Cell::dbl(y2);
    p.ZumenData(col::ZumenKai, row) = Cell::integer(1);
    p.ZumenDataSu = int16_t(std::max<int>(p.ZumenDataSu, row));
}

void setTorisin(Project& p, int row, int kind, double at, int no, int iro) {
    p.TorisinData(torisin::TorisinSyubetu, row) = Cell::integer(int16_t(kind));
    p.TorisinData(kind == 1 ? torisin::TorisinX1 : torisin::TorisinY1, row) = Cell::dbl(at);
    p.TorisinData(torisin::TorisinNo, row) = Cell::integer(int16_t(no));
    p.TorisinData(torisin::TorisinIro, row) = Cell::integer(int16_t(iro));
    p.TorisinSu = int16_t(std::max<int>(p.TorisinSu, row));
}

void worked(Page& f) {
    f.p->SindanHohoNO = 1;
    f.p->HituyoTairyokuHohoNO = 2;
    f.p->KaisuNO = 1;
    f.p->KabeSiyoData(6, 3) = Cell::str("2.5");
    f.p->MensekiListSu[1] = 10;
    f.p->MensekiListSu[2] = 8;
    f.tick({"Check1(1)", "Check1(2)", "Check9(13)", "Check9(14)", "Check1(3)", "Check1(4)", "Check1(5)", "Check9(0)",
            "Check9(1)", "Check1(7)", "Check1(8)", "Check9(6)", "Check1(9)", "Check1(10)", "Check9(8)", "Check9(9)",
            "Check1(11)", "Check1(12)", "Check1(13)"});
}

}  // namespace

// The worked example: general method, two storeys, twelve sections; the lines from y 35 down in
// 10 mm steps, the last prediction kept.
TEST(FrontMokuji, WorkedExampleLineByLine) {
    Page f;
    worked(f);
    MokujiInsatu(f.e);
    const std::vector<Line> want = {
        {"耐震診断総合評価", 1}, {"建物概要調査表", 2},  {"聞き取り調査", 4},  {"伝統構法　老朽度", 5},
        {"平　面　図", 6},       {"建　物　概　要", 8},  {"壁 仕 様 一 覧", 9}, {"床　面　積", 10},
        {"耐　力　要　素", 11},  {"劣化度による低減係数", 15}, {"必要耐力・保有耐力", 16}, {"注　意　事　項", 17},
    };
    const auto got = mokujiLines(f);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].text, want[k].text) << k;
        EXPECT_EQ(got[k].page, want[k].page) << want[k].text;
        auto op = f.text(want[k].text);
        EXPECT_DOUBLE_EQ(f.mid(*op), 35 + 10.0 * double(k)) << want[k].text;
    }
    EXPECT_EQ(f.job.MokujiPageYosoku, 17);
    auto title = f.text("目　　次");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->fontSize, 12);
    EXPECT_DOUBLE_EQ(f.mid(*title), 15);
    // No page number, no title band: the page does not count.
    EXPECT_EQ(f.job.PageCount, 0);
    EXPECT_EQ(f.s.ops(Kind::FilledBox).size(), 0u);
}

// Page counts of single rows as the counting rules give them.
TEST(FrontMokuji, RowCounts) {
    const struct {
        const char* what;
        void (*set)(Page&);
        int slot;
        int pages;
    } cases[] = {
        {"precise evaluation", [](Page& f) { f.p->SindanHohoNO = 2; f.tick({"Check1(1)"}); }, mokuji::SogoHyoka, 3},
        {"plans: storey 1 and the retrofit of two storeys",
         [](Page& f) { f.p->KaisuNO = 1; f.tick({"Check1(5)", "Check9(0)", "Check1(15)"}); }, mokuji::Heimenzu, 3},
        {"foundation plan counted without storey 1",
         [](Page& f) { f.tick({"Check1(5)", "Check9(1)", "Check1(17)"}); }, mokuji::Heimenzu, 2},
        {"one storey, X list of 51 records",
         [](Page& f) {
             f.p->HituyoTairyokuHohoNO = 2;
             for (int i = 0; i < 51; ++i) f.p->KabeListX[1].Tuika();
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 3},
        {"precise, lists of 51..67 records add nothing",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->HituyoTairyokuHohoNO = 2;
             for (int i = 0; i < 67; ++i) f.p->KabeListX[1].Tuika();
             for (int i = 0; i < 51; ++i) f.p->KabeListY[1].Tuika();
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 5},
        {"precise, 68 records and the load table and height correction",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->HituyoTairyokuHohoNO = 1;
             f.p->TakasaHoseiKabeUmu = true;
             for (int i = 0; i < 68; ++i) f.p->KabeListY[1].Tuika();
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 4 + 1 + 1 + 1 + 2},
        {"four division: 37 end-quarter rows",
         [](Page& f) {
             f.p->HituyoTairyokuHohoNO = 3;
             f.job.TanbuKabeGyoSuX0[1] = 20;
             f.job.TanbuKabeGyoSuX1[1] = 5;
             f.job.TanbuKabeGyoSuY1[1] = 17;
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 3 + 1},
        {"floor area, two storeys over the page",
         [](Page& f) {
             f.p->KaisuNO = 1;
             f.p->MensekiListSu[1] = 20;
             f.p->MensekiListSu[2] = 24;  // 139 + 132 = 271
             f.tick({"Check1(9)"});
         },
         mokuji::YukaMenseki, 2},
        {"floor area, three storeys within",
         [](Page& f) {
             f.p->KaisuNO = 2;
             f.p->MensekiListSu[1] = 99;
             f.p->MensekiListSu[2] = 30;
             f.p->MensekiListSu[3] = 23;  // 110 + 159 = 269
             f.tick({"Check1(9)"});
         },
         mokuji::YukaMenseki, 2},
        {"wall specifications of both tables",
         [](Page& f) {
             f.p->KabeSiyoData(6, 12) = Cell::str("1.0");
             f.p->KabeSiyoData(6, 25) = Cell::str("0.5");
             f.p->KabeSiyoData(6, 2) = Cell::str("0");
             f.tick({"Check1(8)", "Check9(6)", "Check9(7)"});
         },
         mokuji::KabeSiyoItiran, 2},
        {"diagonal sheets reduced",
         [](Page& f) {
             f.p->NanameTorisinSu = 3;
             f.job.SyukusyoInsatu = 1;
             f.tick({"Check7(2)"});
         },
         mokuji::JikugumiNaname, 3},
        {"hardware plans of two storeys", [](Page& f) { f.p->KaisuNO = 1; f.tick({"Check7(3)", "Check7(5)"}); },
         mokuji::SetugoKanamono, 2},
    };
    for (const auto& c : cases) {
        Page f;
        c.set(f);
        const auto rows = MokujiGyoList(f.e, true);
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const MokujiGyo& g) { return g.slot == c.slot; });
        ASSERT_NE(it, rows.end());
        EXPECT_TRUE(it->on) << c.what;
        EXPECT_EQ(it->pages, c.pages) << c.what;
    }
}

// The X-direction N-value sheets: one per wall-carrying line number, two for a line with more than
// 25 posts; a post within the tolerance of one taken (bounds included) is not a new post.
TEST(FrontMokuji, NValueSheetsCountPostsPerLine) {
    const struct {
        double offset;
        int reduced;
        int sheets;
    } cases[] = {{20, 0, 2}, {21, 0, 3}, {21, 1, 2}, {-20, 0, 2}};
    for (const auto& c : cases) {
        Page f;
        Project& p = *f.p;
        setTorisin(p, 1, 2, 0, 1, 2);
        setTorisin(p, 2, 2, 3000, 2, 2);
        setTorisin(p, 3, 2, 6000, 3, 0);  // no wall on it: not counted
        setTorisin(p, 4, 1, 0, 4, 2);
        p.TorisinSuY = 3;
        int row = 0;
        for (int i = 0; i < 12; ++i) setZumen(p, ++row, kind::TairyokuKabe, 1000.0 * i, 0, 1000.0 * i + 500, 0);
        setZumen(p, ++row, kind::Tantyu, 20000, 0, 0, 0);  // post 25
        setZumen(p, ++row, kind::Tantyu, 20000 + c.offset, 0, 0, 0);
        setZumen(p, ++row, kind::TairyokuKabe, 0, 3000, 900, 3000);
        f.job.SyukusyoInsatu = c.reduced;
        EXPECT_EQ(MokujiJikugumiPages(f.e, true), c.sheets) << c.offset << " " << c.reduced;
    }
}

// The joint-list count runs the column collection on its own copy: the project's grids, counts and
// view stay as they were.
TEST(FrontMokuji, JointListCountLeavesTheProjectAlone) {
    Page f;
    Project& p = *f.p;
    p.KaisuNO = 1;
    setTorisin(p, 1, 2, 0, 1, 2);
    for (int i = 0; i < 30; ++i) setZumen(p, i + 1, kind::TairyokuKabe, 910.0 * i, 0, 910.0 * (i + 1), 0);
    p.NchiGrid1(3, 4) = "keep";
    p.ToshiHasiraGrid(0, 2) = "keep";
    p.SetugoGridSuX = 7;
    p.HasiraIchiSuX = 7;
    p.display.HyojiMode = 4;
    const JointGrid n1 = p.NchiGrid1, toshi = p.ToshiHasiraGrid;
    f.tick({"Check7(3)", "Check7(4)", "Check7(5)"});
    const int pages = MokujiSetugoItiranPages(f.e);
    EXPECT_TRUE(p.NchiGrid1 == n1);
    EXPECT_TRUE(p.ToshiHasiraGrid == toshi);
    EXPECT_EQ(p.SetugoGridSuX, 7);
    EXPECT_EQ(p.HasiraIchiSuX, 7);
    EXPECT_EQ(p.display.HyojiMode, 4);
    // 31 posts across X: two pages per storey, and the hardware plans one each.
    EXPECT_EQ(pages, 2 * 2 + 2);
}

// The reprint: origin not moved by 印刷位置中央, the recorded start pages (0 when a section did not
// print, table B's when table A did not), its own wording of rows 3 and 8, and no state changed.
TEST(FrontMokuji, ReprintDiffersWhereItShould) {
    Page f;
    worked(f);
    f.form["Check9(13)"].value = 0;
    f.form["Check11"].value = 1;
    MokujiInsatu(f.e);
    const double contentsLeft = f.text("耐震診断総合評価")->x1;
    const int yosoku = f.job.MokujiPageYosoku;

    Page g;
    worked(g);
    g.form["Check9(13)"].value = 0;
    g.form["Check11"].value = 1;
    g.job.MokujiPage[mokuji::SogoHyoka] = 1;
    g.job.MokujiPage[mokuji::TyosaHyoB] = 2;
    g.job.MokujiPage[mokuji::Kikitori] = 3;
    g.job.MokujiPage[mokuji::TyuiJiko] = 21;
    g.job.MokujiPageYosoku = yosoku;
    MokujiSaiInsatu(g.e);
    EXPECT_DOUBLE_EQ(g.text("耐震診断総合評価")->x1, contentsLeft + 4);
    const auto lines = mokujiLines(g);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1].page, 2);  // table B alone
    EXPECT_EQ(lines[2].text, "聞き取り調査　地盤・地形状況の特定");
    EXPECT_EQ(lines[2].page, 3);
    EXPECT_EQ(lines[3].page, 0);  // not recorded
    EXPECT_EQ(lines[6].text, "壁　仕　様　一　覧");
    EXPECT_EQ(lines[11].page, 21);
    EXPECT_EQ(g.job.MokujiPageYosoku, yosoku);
}

// The precise method's diaphragm line keeps its own start page as the prediction.
TEST(FrontMokuji, DiaphragmLinePredictsItsOwnStart) {
    Page f;
    f.p->SindanHohoNO = 2;
    f.tick({"Check1(1)", "Check1(6)", "Check9(3)"});
    MokujiInsatu(f.e);
    const auto lines = mokujiLines(f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "水　平　構　面");
    EXPECT_EQ(lines[1].page, 4);
    EXPECT_EQ(f.job.MokujiPageYosoku, 4);
}

namespace {

struct JobHost final : InsatuDialogHost {
    void closeWindow() override {}
    void progress(int, bool) override {}
    void setBusyPointer(bool) override {}
    std::optional<std::string> choosePdfFile() override { return std::nullopt; }
    std::string dateText(bool) override { return ""; }
};

}  // namespace

// A job whose contents counted one page where a section printed two ends with the reprinted
// contents and the warning; without page numbers there is nothing to check.
TEST(FrontMokuji, WrongPredictionEndsWithTheReprint) {
    for (bool numbers : {true, false}) {
        auto p = std::make_unique<Project>();
        SetteiData settei;
        MemorySettingsStore store;
        ScriptedMessages msg;
        FakePrinterBackend printers;
        JobHost host;
        PageTable pages = reportPages();
        pages.add("KikitoriTyosaInsatu", {[](InsatuEnv& e) {
                                              PageFrame(e, {"", "聞き取り"});
                                              e.s.newPage();
                                              PageFrame(e, {"", "聞き取り"});
                                          },
                                          {}});
        pages.add("DentoRokyuInsatu", {[](InsatuEnv& e) { PageFrame(e, {"", "老朽度"}); }, {}});
        InsatuDialog d({*p, settei, store, msg, printers, &host, pages, false});
        ASSERT_TRUE(d.load());
        ControlTable& t = d.table();
        for (auto& c : t.controls())
            if (c.kind == ControlKind::Check) c.value = 0;
        for (const char* n : {"Check5", "Check1(3)", "Check1(4)"}) t[n].value = 1;
        t["Check15"].value = numbers;
        d.print();
        const auto& printed = printers.surface->pages();
        bool reprinted = false;
        for (const auto& op : printed.back().ops)
            if (op.text == "聞き取り調査　地盤・地形状況の特定") reprinted = true;
        EXPECT_EQ(reprinted, numbers);
        EXPECT_EQ(printed.size(), numbers ? 5u : 4u);
        const bool warned = msg.count() > 0 && msg.shown()[0].text.rfind("最初に作成した目次の頁番号が、", 0) == 0;
        EXPECT_EQ(warned, numbers);
        if (numbers) {
            // The reprint lists the recorded start: the checklists began on page 3, not 2.
            std::optional<std::string> last;
            for (const auto& op : printed.back().ops)
                if (op.text == "3") last = op.text;
            EXPECT_TRUE(last);
        }
    }
}
