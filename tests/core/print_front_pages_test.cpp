#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_surface.h"
#include "files/data_file.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "print/insatu_dialog.h"
#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "settings/settings_store.h"

#include "files_data_file_fixture.h"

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

// A new project prints the same cover after a save and a reopen: the eras it leaves empty stay
// empty. A file of an older version reads its empty eras as 平成, as it always printed them.
TEST(FrontCover, SameCoverAfterASaveAndAReopen) {
    auto texts = [](const Project& p) {
        Page f;
        *f.p = p;
        HyosiInsatu(f.e);
        std::vector<std::string> t;
        for (const Op& op : f.texts()) t.push_back(op.text);
        return t;
    };
    const Project fresh = dftest::shinki();
    const std::vector<std::string> before = texts(fresh);
    ASSERT_NE(std::find(before.begin(), before.end(), "報告年月日"), before.end());
    EXPECT_EQ(std::count(before.begin(), before.end(), "平成"), 0);

    auto [ok, reopened] = dftest::readBack(dftest::fileBytes(fresh));
    ASSERT_TRUE(ok);
    EXPECT_EQ(texts(reopened), before) << "the cover changed by a save and a reopen";

    HozonRecords older = [&] {
        Project q = fresh;
        return HozonDataSakusei(q, SetteiData{});
    }();
    dftest::slotOf(older, kzm::Field::VersionText) = Cell::str("Ver 1.41");
    auto [okOld, old] = dftest::readBack(dftest::encode(older));
    ASSERT_TRUE(okOld);
    const std::vector<std::string> oldCover = texts(old);
    EXPECT_EQ(std::count(oldCover.begin(), oldCover.end(), "平成"), 2) << "報告年月日 and 調査年月日 of an older file";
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
    f.p->YukaMenseki[1] = 60;
    f.p->YukaMenseki[2] = 45;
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
         [](Page& f) {
             f.p->KaisuNO = 1;
             f.p->YukaMenseki[1] = f.p->YukaMenseki[2] = 50;
             f.tick({"Check1(5)", "Check9(0)", "Check1(15)"});
         },
         mokuji::Heimenzu, 3},
        {"foundation plan counted without storey 1",
         [](Page& f) {
             f.p->KaisuNO = 1;
             f.p->YukaMenseki[1] = f.p->YukaMenseki[2] = 50;
             f.tick({"Check1(5)", "Check9(1)", "Check1(17)"});
         },
         mokuji::Heimenzu, 2},
        {"one storey, X list of 51 records",
         [](Page& f) {
             f.p->HituyoTairyokuHohoNO = 2;
             for (int i = 0; i < 51; ++i) f.p->KabeListX[1].Tuika();
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 3},
        // Table 1 keeps 51..67 rows on one page; table 2 puts its eccentricity block on a page
        // of its own, one per direction, as it prints.
        {"precise, lists of 51..67 records add table 2's block pages",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->HituyoTairyokuHohoNO = 2;
             for (int i = 0; i < 67; ++i) f.p->KabeListX[1].Tuika();
             for (int i = 0; i < 51; ++i) f.p->KabeListY[1].Tuika();
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 5 + 2},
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
             f.p->YukaMenseki[1] = 50;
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

// Sections whose sheets are only printed for a storey with floor area, for a line that carries a
// bearing wall, or under the dispatcher's own conditions count only the pages they print; the
// score section of the precise method with the building-code method counts its score page (the
// load table before it is counted with the strength elements).
TEST(FrontMokuji, RowsCountOnlyPrintedPages) {
    const struct {
        const char* what;
        void (*set)(Page&);
        int slot;
        int pages;
    } cases[] = {
        {"precise, building-code method: the score page",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->HituyoTairyokuHohoNO = 1;
             f.tick({"Check1(12)"});
         },
         mokuji::HituyoTairyoku, 1},
        {"plans of a three-storey house with floors on storey 1 only",
         [](Page& f) {
             f.p->KaisuNO = 2;
             f.p->YukaMenseki[1] = 50;
             f.tick({"Check1(5)", "Check9(0)", "Check9(1)", "Check9(2)", "Check1(16)", "Check1(17)", "Check1(18)"});
         },
         mokuji::Heimenzu, 1 + 1 + 1 + 1},
        {"plans of a house without floors",
         [](Page& f) { f.tick({"Check1(5)", "Check9(0)", "Check1(15)", "Check1(17)"}); }, mokuji::Heimenzu, 0},
        {"four division on a storey without floors",
         [](Page& f) {
             f.p->HituyoTairyokuHohoNO = 3;
             f.job.TanbuKabeGyoSuX0[1] = 20;
             f.job.TanbuKabeGyoSuY1[1] = 17;
             f.tick({"Check1(10)", "Check9(8)"});
         },
         mokuji::TairyokuYoso, 2},
        {"diaphragm plans of storeys with floors only",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->KaisuNO = 1;
             f.p->YukaMenseki[1] = 50;
             f.tick({"Check1(6)", "Check9(3)", "Check9(4)"});
         },
         mokuji::SuiheiKomen, 1 + 1},
        {"diaphragm of three storeys with joint sheets: no specification table",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->KaisuNO = 2;
             f.p->YukaMenseki[1] = f.p->YukaMenseki[2] = f.p->YukaMenseki[3] = 50;
             f.tick({"Check1(6)", "Check9(3)", "Check9(4)", "Check9(5)", "Check7(10)"});
         },
         mokuji::SuiheiKomen, 3 + 1},
        {"diaphragm of three storeys with the N-value sheets",
         [](Page& f) {
             f.p->SindanHohoNO = 2;
             f.p->KaisuNO = 2;
             f.p->YukaMenseki[1] = f.p->YukaMenseki[2] = f.p->YukaMenseki[3] = 50;
             f.tick({"Check1(6)", "Check9(3)", "Check9(4)", "Check9(5)", "Check7(0)"});
         },
         mokuji::SuiheiKomen, 3},
        {"X sheets without a wall-carrying line",
         [](Page& f) {
             f.p->TorisinSuY = 1;
             setTorisin(*f.p, 1, 2, 0, 1, 0);
             f.tick({"Check7(0)"});
         },
         mokuji::JikugumiX, 0},
        {"joint list of a three-storey house: the lists of storeys 1 and 2, a hardware plan each",
         [](Page& f) {
             f.p->KaisuNO = 2;
             f.tick({"Check7(3)", "Check7(4)", "Check7(5)"});
         },
         mokuji::SetugoKanamono, 2 + 3},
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
    // 31 posts across X on one Y line: both halves of a storey's list share its page, and the
    // hardware plans take one page each.
    EXPECT_EQ(pages, 2 + 2);

    // On 25 lines the first half fills the page: each list takes two.
    Page g;
    Project& q = *g.p;
    q.KaisuNO = 1;
    for (int k = 0; k < 25; ++k) {
        setTorisin(q, k + 1, 2, 910.0 * k, k + 1, 2);
        for (int i = 0; i < 30; ++i)
            setZumen(q, 30 * k + i + 1, kind::TairyokuKabe, 910.0 * i, 910.0 * k, 910.0 * (i + 1), 910.0 * k);
    }
    g.tick({"Check7(3)", "Check7(4)", "Check7(5)"});
    EXPECT_EQ(MokujiSetugoItiranPages(g.e), 2 * 2 + 2);
}

// Counting the joint-list pages of a house with axis lines, walls and joints prints the section on
// the project itself: everything its data file keeps comes out as it went in.
TEST(FrontMokuji, JointListCountKeepsTheSavedProject) {
    Page f;
    std::ifstream in(std::string(KENMORA_TEST_DATA_DIR) + "/kzm/house.kzm", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DefaultAnswers quiet;
    ASSERT_TRUE(DataFileYomikomiBytes(*f.p, file, "house.kzm", f.settei, quiet));
    f.tick({"Check7(3)", "Check7(4)", "Check7(5)"});
    const std::string before = HozonDataBytes(*f.p, f.settei);
    ASSERT_EQ(HozonDataBytes(*f.p, f.settei), before);
    EXPECT_GT(MokujiSetugoItiranPages(f.e), 0);
    EXPECT_TRUE(HozonDataBytes(*f.p, f.settei) == before);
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

// ---------------------------------------------------------------------------------------------
// Overall evaluation

namespace {

void setScore(Project& p, int index, const char* score, const char* words) {
    p.Label7.setText(index, score);
    p.Label7.setText(index + 1, words);
}

// Texts printed at x (left edge) in page order.
std::vector<std::string> textsAtX(const Page& f, double x) {
    std::vector<std::string> out;
    for (const Op& op : f.texts())
        if (std::abs(f.left(op) - x) < 1e-9) out.push_back(op.text);
    return out;
}

}  // namespace

// The general method's score table grows by 14 mm per storey and the legend follows it.
TEST(FrontSogoHyoka, StoreyBlocksMoveTheLegend) {
    const struct {
        int kaisu;
        double end;
        std::vector<std::pair<const char*, double>> storeys;
    } cases[] = {
        {0, 178, {{"１階", 171}}},
        {1, 192, {{"２階", 171}, {"１階", 185}}},
        {2, 206, {{"３階", 171}, {"２階", 185}, {"１階", 199}}},
    };
    for (const auto& c : cases) {
        Page f;
        f.p->KaisuNO = int16_t(c.kaisu);
        SogoHyokaInsatu(f.e);
        EXPECT_EQ(f.rulesAt(c.end, 6), 1) << c.kaisu;     // under "１階"
        EXPECT_EQ(f.rulesAt(c.end + 4, 6), 1);            // legend top
        EXPECT_EQ(f.rulesAt(c.end + 39, 6), 1);           // under the fourth band
        EXPECT_EQ(f.rulesAt(c.end + 18, 3), 1);           // between the bands
        for (const auto& [name, y] : c.storeys) {
            auto op = f.text(name);
            ASSERT_TRUE(op) << name;
            EXPECT_DOUBLE_EQ(f.mid(*op), y) << name;
        }
        EXPECT_EQ(f.all("Ｘ").size(), std::size_t(c.kaisu + 1));
    }
}

// Form 3 words come from the score text at the band edges; other forms print the captions; an
// empty score keeps the caption's words; the legend has three bands on form 3.
TEST(FrontSogoHyoka, JudgementWordsByForm) {
    const struct {
        int form;
        const char* score;
        const char* caption;
        const char* printed;
    } cases[] = {
        {3, "1.00", "x", "倒壊し又は崩壊する可能性が低い"},
        {3, "0.70", "x", "倒壊し又は崩壊する可能性がある"},
        {3, "0.69", "x", "倒壊し又は崩壊する可能性が高い"},
        {3, "", "診断対象外", "診断対象外"},
        {1, "0.69", "倒壊する可能性が高い", "倒壊する可能性が高い"},
        {2, "", "診断対象外", "診断対象外"},
        {4, "1.52", "倒壊しない", "倒壊しない"},
    };
    for (const auto& c : cases) {
        for (bool precise : {false, true}) {
            Page f;
            f.p->HokokusyoNO = int16_t(c.form);
            f.p->KaisuNO = 0;
            setScore(*f.p, precise ? 58 : 7, c.score, c.caption);
            setScore(*f.p, precise ? 66 : 15, "1.20", "一応倒壊しない");
            (precise ? SeimituSogoHyokaInsatu : SogoHyokaInsatu)(f.e);
            const auto words = textsAtX(f, 110);
            ASSERT_EQ(words.size(), 2u);
            EXPECT_EQ(words[0], c.printed) << c.form << " " << c.score << " precise " << precise;
            EXPECT_EQ(bool(f.text("判　　　　定")), c.form != 3);
            EXPECT_EQ(bool(f.text("1.5 以上")), c.form != 3);
            EXPECT_EQ(bool(f.text("地震の震動及び衝撃に対して、倒壊し又は崩壊する可能性が低い。")), c.form == 3);
        }
    }
}

// The structure-class line, the ground wording and the remark limits of the three tables.
TEST(FrontSogoHyoka, ClassLineGroundWordsAndRemarkLimits) {
    const struct {
        double keisu;
        const char* line;
    } classes[] = {{1.5, "官庁施設耐震安全性 = Ⅰ類"}, {1.25, "官庁施設耐震安全性 = Ⅱ類"}, {1.0, nullptr}};
    for (const auto& c : classes) {
        Page f;
        f.p->KozotaiKeisu = c.keisu;
        SogoHyokaInsatu(f.e);
        const bool any = f.text("官庁施設耐震安全性 = Ⅰ類") || f.text("官庁施設耐震安全性 = Ⅱ類");
        EXPECT_EQ(any, c.line != nullptr) << c.keisu;
        if (c.line) {
            auto op = f.text(c.line);
            ASSERT_TRUE(op);
            EXPECT_NEAR(f.right(*op), 180, 1e-9);
            EXPECT_DOUBLE_EQ(f.mid(*op), 153.5);
        }
    }

    Page f;
    f.settei.JibanHYojiChk = 1;
    f.p->survey.Option12.fill(false);
    f.p->survey.Option12[3] = true;
    f.p->survey.Option12[15] = true;
    auto lines = [](int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += (i > 1 ? "\r\n" : "") + std::string("行") + std::to_string(i);
        return s;
    };
    f.p->survey.Text1[0] = lines(7);
    f.p->survey.Text1[1] = lines(6);
    f.p->survey.Text1[2] = lines(11);
    SogoHyokaInsatu(f.e);
    for (const char* w : {"良い・普通の地盤", "悪い地盤", "非常に悪い地盤", "埋立地、盛り土", "軟弱地盤"}) EXPECT_TRUE(f.text(w)) << w;
    EXPECT_FALSE(f.text("良　　い"));
    const auto notes = textsAtX(f, 113);
    EXPECT_EQ(notes.size(), 6u + 5u + 10u);
    EXPECT_FALSE(f.text("行7") && f.mid(*f.text("行7")) < 58.5);
    // The first line of each table on its first answer row, 4 mm apart.
    const auto marks = f.all("●");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(f.mid(marks[0]), 46.5);
    EXPECT_DOUBLE_EQ(f.mid(marks[1]), 138.5);
    std::vector<double> firsts;
    for (const Op& op : f.all("行1")) firsts.push_back(f.mid(op));
    EXPECT_EQ(firsts, (std::vector<double>{28.5, 67.5, 100.5}));
}

// The precise method's sentence: the lowest score by strict comparison in storey order, storeys
// without a score left out, no sentence when none has one.
TEST(FrontSeimituSogoHyoka, LowestScoreSentence) {
    const char* head = "この住宅は、建築基準法の想定する大地震で、";
    const struct {
        int kaisu;
        std::vector<std::tuple<int, const char*, const char*>> scores;  // index, score, words
        const char* words;  // nullptr: no sentence
    } cases[] = {
        {1, {{58, "0.80", "甲"}, {66, "0.90", "乙"}, {75, "0.80", "丙"}, {83, "1.10", "丁"}}, "甲"},
        {1, {{58, "0.90", "甲"}, {66, "0.90", "乙"}, {75, "0.60", "丙"}, {83, "0.60", "丁"}}, "丙"},
        {0, {{58, "0.90", "甲"}, {66, "1.00", "乙"}, {75, "0.10", "丙"}}, "甲"},  // storey 2 not of the house
        {1, {{58, "", "診断対象外"}, {66, "", "診断対象外"}, {75, "1.20", "丙"}, {83, "0.95", "丁"}}, "丁"},
        {0, {{58, "", "診断対象外"}, {66, "", "診断対象外"}}, nullptr},
    };
    for (const auto& c : cases) {
        Page f;
        f.p->KaisuNO = int16_t(c.kaisu);
        for (const auto& [i, s, w] : c.scores) setScore(*f.p, i, s, w);
        SeimituSogoHyokaInsatu(f.e);
        std::optional<Op> sentence;
        for (const Op& op : f.texts())
            if (op.text.rfind(head, 0) == 0) sentence = op;
        EXPECT_EQ(bool(sentence), c.words != nullptr);
        if (sentence) {
            EXPECT_EQ(sentence->text, std::string(head) + c.words + "。");
            EXPECT_EQ(sentence->fontName, "ＭＳ ゴシック");
            EXPECT_DOUBLE_EQ(f.mid(*sentence), 23.5);
        }
        // The box keeps its rules either way.
        EXPECT_EQ(f.rulesAt(20, 6), 1);
        EXPECT_EQ(f.rulesAt(27, 6), 1);
    }
}

// The parts table: ■ for a ticked part with at most three lines of its notes, □ and no notes for
// an unticked one whatever its box holds; three storeys end the page at 239.
TEST(FrontSeimituSogoHyoka, PartsMarksAndNotes) {
    Page f;
    f.p->KaisuNO = 2;
    f.p->survey.Check6[22] = 1;
    f.p->survey.Text1[7] = "一\r\n二\r\n三\r\n四";
    f.p->survey.Check6[27] = 1;
    f.p->survey.Text1[12] = "";
    f.p->survey.Text1[8] = "書いたが外した";
    SeimituSogoHyokaInsatu(f.e);
    EXPECT_EQ(f.all("■").size(), 2u);
    EXPECT_EQ(f.all("□").size(), 4u);
    EXPECT_EQ(textsAtX(f, 67), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_FALSE(f.text("書いたが外した"));
    EXPECT_EQ(f.rulesAt(239, 6), 1);
    auto first = f.text("①地盤の崩壊等");
    ASSERT_TRUE(first);
    const double P = 89.5 + 4 + 35 + 10 + 3.5;
    EXPECT_DOUBLE_EQ(f.mid(*first), P + 7 + 3.5);
    EXPECT_DOUBLE_EQ(f.mid(*f.text("二")), P + 7 + 7.5);
}

// ---------------------------------------------------------------------------------------------
// Notes page

TEST(FrontTyuiJiko, TwentyTwoFixedLines) {
    for (int form : {1, 2}) {
        Page f;
        f.p->HokokusyoNO = int16_t(form);
        TyuiJikoInsatu(f.e);
        const auto body = textsAtX(f, 19);
        ASSERT_EQ(body.size(), 22u);
        EXPECT_EQ(body[0], "　この診断は大規模な地震に対して木造住宅がどの程度の安全性があるかを判定する");
        EXPECT_EQ(body[6], "  また、この診断は住宅の工事が良好に行われ、かつ、適切に維持管理されていて部");
        EXPECT_EQ(body[8], "ある場合はその補修等の検討が必要となります｡");
        EXPECT_EQ(body[12], "  なお、一般診断法に基づく調査の結果、耐震補強の必要性が高いと判断される建築");
        EXPECT_EQ(body[14], "きる精密診断法による調査をすることをお勧めします｡ ");
        EXPECT_EQ(body[21], "の耐震化と同時に、家具の転倒防止などについてもぜひ行ってください。");
        std::vector<double> ys;
        for (const Op& op : f.texts())
            if (std::abs(f.left(op) - 19) < 1e-9) ys.push_back(f.mid(op));
        const std::vector<double> want = {21, 26, 31, 40, 45, 50, 59, 64, 69, 78, 83,
                                          88, 93, 98, 103, 112, 117, 126, 131, 140, 145, 150};
        EXPECT_EQ(ys, want);
        EXPECT_EQ(f.rulesAt(15, 6), 1);
        EXPECT_EQ(f.rulesAt(156, 6), 1);
        EXPECT_EQ(bool(f.text("□　注意事項　□")), form == 2);
        EXPECT_EQ(bool(f.text("注　意　事　項")), form != 2);
        EXPECT_FALSE(f.text("市町村名"));
    }
}

// ---------------------------------------------------------------------------------------------
// Part checks

TEST(FrontKakubuKento, PageOneMarks) {
    {
        Page f;
        f.p->survey.Option14.fill(false);
        f.p->survey.Text1[5] = "外したままの所見";
        KakubuKento1Insatu(f.e);
        EXPECT_EQ(f.all("□").size(), 13u);
        EXPECT_EQ(f.all("○").size(), 9u);
        EXPECT_TRUE(f.all("■").empty());
        EXPECT_FALSE(f.text("外したままの所見"));
        EXPECT_TRUE(f.text("部分２階建てで、２階の直下部分に壁が少ない。。"));
    }
    {
        Page f;
        f.p->HokokusyoNO = 2;
        f.p->survey.Option14.fill(false);
        f.p->survey.Option14[8] = true;
        f.p->survey.Check6[6] = 1;
        f.p->survey.Text1[4] = std::string(36, 'a') + "\r\n" + std::string(80, 'b');
        f.p->survey.Check6[12] = 1;
        KakubuKento1Insatu(f.e);
        const auto dot = f.all("●");
        ASSERT_EQ(dot.size(), 1u);
        EXPECT_NEAR(f.centre(dot[0]), 133, 1e-9);
        EXPECT_DOUBLE_EQ(f.mid(dot[0]), 135.5);
        EXPECT_EQ(f.all("○").size(), 8u);
        for (const auto& [t, y] : std::vector<std::pair<const char*, double>>{
                 {"玉石などが移動したり、不陸", 135.5}, {"が生じる。", 139.5}, {"住宅が傾く可能性が高い。", 143.5}}) {
            std::optional<Op> op;
            for (const Op& o : f.all(t))
                if (std::abs(f.left(o) - 136) < 1e-9) op = o;
            ASSERT_TRUE(op) << t;
            EXPECT_DOUBLE_EQ(f.mid(*op), y);
        }
        // Two wrapped lines of the ground remark at 72 and 76; the diaphragm remark empty.
        EXPECT_EQ(textsAtX(f, 67), (std::vector<std::string>{std::string(36, 'a'), std::string(70, 'b')}));
        EXPECT_DOUBLE_EQ(f.mid(*f.text(std::string(70, 'b'))), 76);
        EXPECT_EQ(f.all("■").size(), 2u);
        EXPECT_TRUE(f.text("□　各部の検討－１　□"));
        EXPECT_TRUE(f.text("市町村名"));
    }
}

TEST(FrontKakubuKento, PageTwoRoofMarks) {
    const struct {
        int option;
        std::vector<int> ticked;
        double dotY;  // 0: none
        int squaresFilled;
    } cases[] = {
        {11, {}, 0, 0},
        {10, {}, 126.5, 0},
        {9, {17, 21}, 91.5, 2},
    };
    for (const auto& c : cases) {
        Page f;
        f.p->survey.Option14.fill(false);
        f.p->survey.Option14[c.option] = true;
        for (int k : c.ticked) f.p->survey.Check6[k] = 1;
        KakubuKento2Insatu(f.e);
        const auto dots = f.all("●");
        EXPECT_EQ(dots.size(), c.dotY ? 1u : 0u) << c.option;
        if (c.dotY) {
            EXPECT_DOUBLE_EQ(f.mid(dots[0]), c.dotY);
            EXPECT_NEAR(f.centre(dots[0]), 5, 1e-9);
        }
        EXPECT_EQ(f.all("○").size(), c.dotY ? 1u : 2u);
        EXPECT_EQ(f.all("■").size(), std::size_t(c.squaresFilled));
        EXPECT_EQ(f.all("□").size(), std::size_t(4 + 5 - c.squaresFilled));
        std::vector<double> filled;
        for (const Op& op : f.all("■")) filled.push_back(f.mid(op));
        if (c.option == 9) { EXPECT_EQ(filled, (std::vector<double>{91.5, 119.5})); }
        EXPECT_EQ(f.all("安全です").size(), 2u);
    }
}

// ---------------------------------------------------------------------------------------------
// Column breakage

namespace {

struct Hasira {
    int diameter, species;
    int tareX, habaX, qwX;
    int tareY, habaY, qwY;
};

void addHasira(Project& p, int row, const Hasira& h) {
    setZumen(p, row, kind::Tantyu, 0, 0, 0, 0);
    auto set = [&](int c, int v) { p.ZumenData(c, row) = Cell::integer(int16_t(v)); };
    set(col::ZumenNo, h.diameter);
    set(col::KabeBairitu, h.species);
    set(15, h.tareX);
    set(16, h.habaX);
    set(17, h.qwX);
    set(22, h.tareY);
    set(23, h.habaY);
    set(24, h.qwY);
}

}  // namespace

TEST(FrontTantyuOreson, TallyCases) {
    struct Flag {
        int c, r;
    };
    const struct {
        const char* what;
        std::vector<Hasira> columns;
        int total, shadedCount;
        std::vector<Flag> flags;
    } cases[] = {
        {"none", {}, 0, 0, {}},
        {"hanging and waist walls only", {{3, 1, 2, 1, 1, 2, 2, 2}}, 0, 0, {}},
        {"both directions, X plain and Y shaded", {{3, 1, 1, 1, 1, 1, 1, 3}}, 1, 1, {{0, 2}, {2, 2}}},
        {"keyaki class 3, narrow, strength 3: plain", {{3, 3, 1, 1, 3, 0, 0, 0}}, 1, 0, {{2, 12}}},
        {"class 6 and strength 4 count only in the total", {{6, 1, 1, 1, 1, 0, 0, 0}, {3, 2, 0, 0, 0, 1, 2, 4}}, 2, 0, {}},
        {"thinnest class shaded without a cell", {{1, 9, 1, 1, 1, 0, 0, 0}}, 1, 1, {}},
        {"sugi class 2 wide shaded whatever the strength", {{2, 1, 1, 2, 5, 0, 0, 0}}, 1, 1, {}},
        {"hinoki class 2 wide strength 1: plain", {{2, 2, 1, 2, 1, 0, 0, 0}}, 1, 0, {{3, 6}}},
        {"two columns, one cell", {{4, 1, 1, 2, 3, 0, 0, 0}, {4, 1, 0, 0, 0, 1, 2, 3}}, 2, 2, {{5, 3}}},
    };
    for (const auto& c : cases) {
        Page f;
        int row = 0;
        for (const Hasira& h : c.columns) addHasira(*f.p, ++row, h);
        // Columns of other storeys count together.
        if (row) f.p->ZumenData(col::ZumenKai, row) = Cell::integer(2);
        f.job.OresonHyo[4][14] = 1;  // a stale flag is cleared
        TantyuOresonSyukei(*f.p, f.job);
        EXPECT_EQ(f.job.OresonHasiraSu[0], c.total) << c.what;
        EXPECT_EQ(f.job.OresonHasiraSu[1], c.shadedCount) << c.what;
        int flags = 0;
        for (int cc = 0; cc < 6; ++cc)
            for (int r = 0; r < 15; ++r) flags += f.job.OresonHyo[std::size_t(cc)][std::size_t(r)];
        EXPECT_EQ(flags, int(c.flags.size())) << c.what;
        for (const Flag& fl : c.flags) EXPECT_EQ(f.job.OresonHyo[std::size_t(fl.c)][std::size_t(fl.r)], 1) << c.what;
    }
}

// The page: the count text, a frame 1 mm round each flagged value, the grey cells of the pattern,
// the three blocks where they belong and the note at 252.
TEST(FrontTantyuOreson, PageFramesShadingAndCount) {
    Page f;
    addHasira(*f.p, 1, {3, 3, 1, 1, 3, 0, 0, 0});  // keyaki (e) "1.7"
    addHasira(*f.p, 2, {2, 1, 1, 1, 2, 1, 2, 1});  // sugi (a) 0.4 and (b) 0.4, shaded
    KakubuKento3Insatu(f.e);
    auto count = f.text("1 本 ／ 2 本");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->fontName, "ＭＳ ゴシック");
    EXPECT_NEAR(f.centre(*count), 135, 1e-9);
    const auto boxes = f.s.ops(Kind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    // The keyaki frame: round "1.7" of (e), row 3 of the third block (top 186).
    const Op& k = boxes.back();
    const double w = 13.5 * 25.4 / 72;  // "1.7" at 9 pt in the recording's metrics
    EXPECT_NEAR(k.x1 - f.job.PrinLeft, 76.5 - w / 2 - 1, 1e-9);
    EXPECT_NEAR(k.x2 - k.x1, w + 2, 1e-9);
    EXPECT_NEAR((k.y1 + k.y2) / 2 - f.job.PrinTop, 186 + 39.5, 1e-9);
    // Shaded cells: row 0 of each table as one box; all blocks the same pattern.
    const auto fills = f.s.ops(Kind::FilledBox);
    int rowZero = 0;
    for (const Op& b : fills)
        if (std::abs(b.y1 - f.job.PrinTop - 57) < 1e-9 && std::abs(b.x2 - b.x1 - 51) < 1e-9) ++rowZero;
    EXPECT_EQ(rowZero, 2);  // (a) and (b)
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(OresonAmikake(c, r + 5), OresonAmikake(c, r + 10)) << c << " " << r;
    EXPECT_TRUE(OresonAmikake(3, 1));   // sugi wide class 2
    EXPECT_FALSE(OresonAmikake(3, 6));  // hinoki
    auto note = f.text("※数字に□枠は、各方向の柱状態を示す。");
    ASSERT_TRUE(note);
    EXPECT_DOUBLE_EQ(f.mid(*note), 252);
    EXPECT_DOUBLE_EQ(f.left(*note), 10);
    EXPECT_DOUBLE_EQ(f.job.InsatuY, f.job.PrinTop + 252);
    for (const auto& [t, y] : std::vector<std::pair<const char*, double>>{
             {"(a)柱スギの場合(L=120cm未満)(単位：kN)", 37.5},
             {"(d)柱ヒノキの場合(L=120cm以上)(単位：kN)", 110},
             {"(e)柱ケヤキの場合(L=120cm未満)(単位：kN)", 182.5}}) {
        auto op = f.text(t);
        ASSERT_TRUE(op) << t;
        EXPECT_DOUBLE_EQ(f.mid(*op), y) << t;
    }
    EXPECT_EQ(f.rulesAt(249, 6, 95, 180), 1);
}
