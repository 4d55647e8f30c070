#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/cp932.h"
#include "draw/recording_surface.h"
#include "print/page_frame.h"
#include "print/page_table.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;

namespace {

// A page being printed: project, settings, job, the dialog's boxes the frame reads, a recording
// printer.
struct PageFixture {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    InsatuEnv e{*p, settei, job, form, s, msg};

    PageFixture() {
        for (const char* n : {"Check11", "Check15", "Check1(0)"}) form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Check15"].value = 1;
        form["Text2(0)"].text = "1";
    }
    std::vector<RecordingSurface::Op> texts() const { return s.ops(Kind::Text); }
    std::optional<RecordingSurface::Op> text(const std::string& t) const {
        for (const auto& op : texts())
            if (op.text == t) return op;
        return std::nullopt;
    }
};

}  // namespace

// The origin stands 20 / 15 mm from the sheet's corner on printers with small margins; margins
// above 5 mm give 15 / 10 from the printable corner; 印刷位置中央 moves it 4 mm left.
TEST(PrintPageFrame, OriginFollowsTheMarginsAndTheCentredPosition) {
    const struct {
        int offX, offY;
        bool centred;
        double left, top;
    } cases[] = {
        {0, 0, false, 20, 15}, {5, 5, false, 15, 10}, {6, 7, false, 15, 10},
        {4, 2, false, 16, 13}, {4, 2, true, 12, 13},  {6, 0, true, 11, 15},
    };
    for (const auto& c : cases) {
        PageFixture f;
        f.job.OffsetX = c.offX;
        f.job.OffsetY = c.offY;
        f.form["Check11"].value = c.centred;
        pageOrigin(f.e);
        EXPECT_EQ(f.job.PrinLeft, c.left) << c.offX << " " << c.centred;
        EXPECT_EQ(f.job.PrinTop, c.top) << c.offY;
    }
}

// The number of the page that brings the count to n: the start page box counts by its leading
// number, whole part only; 0, negative, empty or not a number start at 1; the cover ignores it.
TEST(PrintPageFrame, PageNumbersFollowTheStartPageBox) {
    const struct {
        const char* start;
        bool cover;
        int count, number;
    } cases[] = {
        {"5", false, 1, 5},  {"5", false, 3, 7},   {"0", false, 1, 1},     {"-2", false, 1, 1},
        {"", false, 1, 1},   {"abc", false, 1, 1}, {"3.7", false, 1, 3},   {"5", true, 3, 3},
        {"99999", false, 2, 100000}, {"1e9", false, 1, 99999}, {" 12", false, 2, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageNumberOf(c.count, c.cover, c.start), c.number) << c.start << " cover " << c.cover;
}

TEST(PrintPageFrame, HeaderLinesCarryDateVersionApplicantAndStage) {
    InsatuJob job;
    EXPECT_EQ(headerLine1(job), "/KenmoraⅢ Ver 1.42/");
    job.InsatuHizuke = "2024/05/01 10:00:00";
    EXPECT_EQ(headerLine1(job), "2024/05/01 10:00:00  /KenmoraⅢ Ver 1.42/");
    auto p = std::make_unique<Project>();
    EXPECT_EQ(headerLine2(*p), "診断申込者：様");
    p->HokokusyoData[3] = Cell::str("山田太郎");
    const char* endings[] = {"様", "様　　改修補強前", "様　　改修補強後", "様　　耐震診断時", "様　　改修耐震診断時",
                             "様　　改修工事完了時"};
    for (int stage = 0; stage <= 5; ++stage) {
        p->HyosiKahituNO = int16_t(stage);
        EXPECT_EQ(headerLine2(*p), std::string("診断申込者：山田太郎") + endings[stage]);
    }
}

// Band style (forms 1, 3, 4): a grey band 180 × 10 mm with black rules, the title at 16 pt centred
// on it, the number "- 1" right-aligned at PrinLeft + 175 on the first header row; header line 1
// in the proportional face of the report font.
// The applicant's name as typed, however long, prints whole within the page's width in the header of
// every page (smaller where it would run past it); a name that fits prints as before.
TEST(PrintPageFrame, TheApplicantsNamePrintsWholeWithinThePage) {
    for (const std::string& name : {std::string("山田太郎"), std::string(10000, 'x')}) {
        PageFixture f;
        f.p->HokokusyoData[3] = Cell::str(name);
        PageFrame(f.e, {"□　建物概要　□", "建　物　概　要"});
        const auto h2 = f.text(headerLine2(*f.p));
        ASSERT_TRUE(h2) << name.size();
        EXPECT_DOUBLE_EQ(h2->x1, 20) << name.size();
        EXPECT_LE(h2->x1 + h2->widthMm, 20 + 180) << name.size();
        if (name.size() < 20) {
            EXPECT_DOUBLE_EQ(h2->fontSize, 8);
        }
    }
}

// The reception cells' typed municipality and number stay inside their cells, however long.
TEST(PrintPageFrame, ReceptionValuesPrintWholeInsideTheirCells) {
    PageFixture f;
    f.p->HokokusyoNO = 2;
    const std::string lang(2000, 'x');
    f.p->HokokusyoData[454] = Cell::str(lang);
    f.p->HokokusyoData[455] = Cell::str(lang + "y");
    PageTitle title{"□　建物概要調査表 Ａ　□", "建物概要調査表 Ａ"};
    title.receptionCells = true;
    PageFrame(f.e, title);
    const auto a = f.text(lang), b = f.text(lang + "y");
    ASSERT_TRUE(a && b);
    EXPECT_GE(a->x1, 20 + 123);
    EXPECT_LE(a->x1 + a->widthMm, 20 + 145);
    EXPECT_GE(b->x1, 20 + 158);
    EXPECT_LE(b->x1 + b->widthMm, 20 + 180);
}

TEST(PrintPageFrame, BandStyleFrame) {
    PageFixture f;
    f.settei.InsatuFont = "ＭＳ ゴシック";
    PageFrame(f.e, {"□　建物概要　□", "建　物　概　要"});
    const double L = 20, T = 15;
    ASSERT_EQ(f.s.pages().size(), 1u);

    const auto boxes = f.s.ops(Kind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].color, (Rgb{192, 192, 192}));
    EXPECT_DOUBLE_EQ(boxes[0].x1, L);
    EXPECT_DOUBLE_EQ(boxes[0].y1, T);
    EXPECT_DOUBLE_EQ(boxes[0].x2, L + 180);
    EXPECT_DOUBLE_EQ(boxes[0].y2, T + 10);
    int blackRules = 0;
    for (const auto& l : f.s.ops(Kind::Line))
        if (l.color == kBlack && l.width == 10) ++blackRules;
    EXPECT_EQ(blackRules, 4);

    const auto title = f.text("建　物　概　要");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->fontSize, 16);
    EXPECT_NEAR(title->x1 + title->widthMm / 2, L + 90, 1e-9);
    EXPECT_NEAR(title->y1 + title->heightMm / 2, T + 5, 1e-9);

    const auto h1 = f.text("/KenmoraⅢ Ver 1.42/");
    ASSERT_TRUE(h1);
    EXPECT_EQ(h1->fontName, "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(h1->x1, L);
    EXPECT_DOUBLE_EQ(h1->y1, T - 10);
    const auto h2 = f.text("診断申込者：様");
    ASSERT_TRUE(h2);
    EXPECT_EQ(h2->fontName, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(h2->y1, T - 7);

    const auto number = f.text("- 1");
    ASSERT_TRUE(number);
    EXPECT_DOUBLE_EQ(number->fontSize, 10.5);
    EXPECT_NEAR(number->x1 + number->widthMm, L + 175, 1e-9);
    EXPECT_DOUBLE_EQ(number->y1, T - 10);
    EXPECT_EQ(f.job.PageCount, 1);
    EXPECT_DOUBLE_EQ(f.job.InsatuY, T + 10);
    EXPECT_DOUBLE_EQ(f.job.WakuY, T);
    // The opening blank at (10, 10) on an opaque background, the rest transparent.
    const auto all = f.texts();
    EXPECT_EQ(all.front().text, "　");
    EXPECT_TRUE(all.front().opaque);
    EXPECT_FALSE(title->opaque);
}

// Ruled style (form 2): rules of width 15, the title at 12 pt from PrinLeft + 5, and on the survey
// tables the reception cells with their vertical rules.
TEST(PrintPageFrame, RuledStyleWithReceptionCells) {
    PageFixture f;
    f.p->HokokusyoNO = 2;
    f.p->HokokusyoData[454] = Cell::str("青葉市");
    f.p->HokokusyoData[455] = Cell::str("R6-12");
    PageTitle t{"□　建物概要調査表　□", "建　物　概　要　調　査　表"};
    t.receptionCells = true;
    PageFrame(f.e, t);
    const double L = 20, T = 15;
    EXPECT_TRUE(f.s.ops(Kind::FilledBox).empty());
    const auto title = f.text("□　建物概要調査表　□");
    ASSERT_TRUE(title);
    EXPECT_DOUBLE_EQ(title->x1, L + 5);
    EXPECT_DOUBLE_EQ(title->fontSize, 12);
    ASSERT_TRUE(f.text("市町村名"));
    ASSERT_TRUE(f.text("青葉市"));
    EXPECT_DOUBLE_EQ(f.text("青葉市")->x1, L + 125);
    EXPECT_NEAR(f.text("受付番号")->x1 + f.text("受付番号")->widthMm / 2, L + 151.5, 1e-9);
    int heavy = 0, cells = 0;
    for (const auto& l : f.s.ops(Kind::Line)) {
        if (l.width == 15) ++heavy;
        if (l.width == 3 && l.x1 == l.x2) {
            ++cells;
            EXPECT_DOUBLE_EQ(l.y1, T);
            EXPECT_DOUBLE_EQ(l.y2, T + 10);
        }
    }
    EXPECT_EQ(heavy, 2);
    EXPECT_EQ(cells, 5);
}

// Page numbers off: no number and no count. Centred: "- n -" centred on PrinLeft + 90 with its foot
// at PrinTop + 275.
TEST(PrintPageFrame, NumbersOffAndCentred) {
    PageFixture off;
    off.form["Check15"].value = 0;
    PageFrame(off.e, {"", "床　面　積"});
    EXPECT_EQ(off.job.PageCount, 0);
    for (const auto& t : off.texts()) EXPECT_NE(t.text.rfind("- ", 0), 0u) << t.text;

    PageFixture c;
    c.form["Check11"].value = 1;
    c.form["Text2(0)"].text = "5";
    PageFrame(c.e, {"", "床　面　積"});
    PageFrame(c.e, {"", "床　面　積"});
    const auto n = c.text("- 6 -");
    ASSERT_TRUE(n);
    EXPECT_NEAR(n->x1 + n->widthMm / 2, 16 + 90, 1e-9);
    EXPECT_NEAR(n->y1 + n->heightMm, 15 + 275, 1e-9);
}

TEST(PrintPageFrame, ErrorStampLandsOnThePageWhateverScaleAPlanLeft) {
    PageFixture f;
    f.job.PrinTop = 15;
    ASSERT_TRUE(f.s.setScale(-10000, 10000, 10000, -10000));
    InsatuErrorHyoji(f.e);
    const auto& op = f.s.last();
    EXPECT_EQ(op.text, "Print Error");
    EXPECT_EQ(op.fontName, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(op.fontSize, 80);
    EXPECT_EQ(op.color, (Rgb{128, 128, 128}));
    EXPECT_NEAR(op.u1 + op.widthMm / 2, 105, 1e-9);
    EXPECT_NEAR(op.v1, 105, 1e-9);
    EXPECT_DOUBLE_EQ(f.s.scaleLeft(), -10000);  // the plan's scale is back for what follows
    EXPECT_DOUBLE_EQ(f.s.scaleHeight(), -20000);
}

// The page contract's trap: a failing page is stamped and flagged; the job goes on; an absent page
// prints nothing.
TEST(PrintPageTable, FailingPageIsStampedAndAbsentPageSkipped) {
    PageFixture f;
    PageTable t;
    t.add("GoodInsatu", {[](InsatuEnv& e) { PageFrame(e, {"", "良"}); }, {}});
    t.add("BadInsatu", {[](InsatuEnv& e) {
                            PageFrame(e, {"", "悪"});
                            throw std::runtime_error("table index");
                        },
                        [](const InsatuEnv&) { return 2; }});
    EXPECT_TRUE(runPage(t, "NoSuchInsatu", f.e));
    EXPECT_TRUE(f.s.pages().empty());
    EXPECT_TRUE(runPage(t, "GoodInsatu", f.e));
    EXPECT_FALSE(f.job.InsatuErrorFlag);
    f.s.newPage();
    EXPECT_FALSE(runPage(t, "BadInsatu", f.e));
    EXPECT_TRUE(f.job.InsatuErrorFlag);
    ASSERT_EQ(f.s.pages().size(), 2u);
    EXPECT_EQ(f.s.pages()[1].ops.back().text, "Print Error");
    EXPECT_EQ(f.job.PageCount, 2);
    EXPECT_EQ(t.pageCount("BadInsatu", f.e), 2);
    EXPECT_EQ(t.pageCount("GoodInsatu", f.e), 1);
    EXPECT_EQ(t.pageCount("NoSuchInsatu", f.e), 0);
}

// The wrapper: lines split at CR LF, CR or LF; wrapped by CP932 bytes; a full-width character
// that would straddle the limit moves on; continuation lines lose leading half-width blanks only;
// 13 lines at most.
TEST(PrintTextBunkatu, WrapsByCp932BytesAtTheBreaks) {
    const std::string a70(70, 'a');
    const struct {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {std::string(200, 'a'), 70, {a70, a70, std::string(60, 'a')}},
        {std::string(69, 'a') + "漢字", 70, {std::string(69, 'a'), "漢字"}},
        {std::string(68, 'a') + "漢字", 70, {std::string(68, 'a') + "漢", "字"}},
        {"abc   def", 4, {"abc ", "def"}},
        {"ab\r\ncd\ref\ngh", 70, {"ab", "cd", "ef", "gh"}},
        {"ab\r\n", 70, {"ab", ""}},
        {"", 70, {}},
        {"漢字　　です", 4, {"漢字", "　　", "です"}},
    };
    for (const auto& c : cases) {
        InsatuJob job;
        job.TextHaba = c.width;
        InsatuTextBunkatu(job, c.text);
        ASSERT_EQ(job.TextGyoSu, int(c.lines.size())) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(job.TextGyo[i], c.lines[i]) << c.text << " " << i;
        for (int i = 0; i < job.TextGyoSu; ++i)
            EXPECT_LE(cp932::byteLength(job.TextGyo[std::size_t(i)]), std::size_t(c.width));
    }
    InsatuJob job;
    job.TextHaba = 10;
    InsatuTextBunkatu(job, std::string(500, 'x'));
    EXPECT_EQ(job.TextGyoSu, 13);
    job.TextHaba = 0;  // nothing fits: bounded all the same
    InsatuTextBunkatu(job, "abc");
    EXPECT_EQ(job.TextGyoSu, 13);
    // A text written again clears what the last one left.
    job.TextHaba = 10;
    InsatuTextBunkatu(job, "x");
    EXPECT_EQ(job.TextGyoSu, 1);
    EXPECT_EQ(job.TextGyo[1], "");
}
