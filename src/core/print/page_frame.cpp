/*
 * Places text and rules on the print surface, builds the frame that opens a report page, stamps
 * failed pages and wraps long text into lines. PageFrame calls PageFrameHead, which calls
 * PageOpening, which calls pageOrigin; the title and the page number then build on the PrinLeft
 * and PrinTop set there. The text helpers share MojiHaba and MojiTaka in the job, and each
 * measurement overwrites the one before. InsatuTextBunkatu stands apart: it works on the job alone
 * and draws nothing.
 */
#include "print/page_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/cp932.h"
#include "base/vb.h"
#include "base/version.h"

namespace kenmora {

namespace {

constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kGrey{128, 128, 128};

const char* const kStageEnding[] = {"様",           "様　　改修補強前",   "様　　改修補強後",
                                    "様　　耐震診断時", "様　　改修耐震診断時", "様　　改修工事完了時"};

}  // namespace

// The result holds for the font, size and scale set at this moment, so measure again after
// changing one of them and before using MojiHaba or MojiTaka.
void measure(InsatuEnv& e, std::string_view text) {
    e.job.MojiHaba = std::fabs(e.s.textWidth(text));
    e.job.MojiTaka = std::fabs(e.s.textHeight(text));
}

void printLeft(InsatuEnv& e, double x, double y, std::string_view text) {
    measure(e, text);
    e.s.printAt(x, y, text);
}

void printPlaced(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, bool middle) {
    measure(e, text);
    // Here x counts from PrinLeft, while printLeft, printRight and printCentred take page
    // coordinates; adding PrinLeft at the call as well would shift the text twice.
    double left = e.job.PrinLeft + x;
    if (yose == Yose::Centre) left = left - e.job.MojiHaba / 2;
    else if (yose == Yose::Right) left = left - e.job.MojiHaba;
    e.s.printAt(left, middle ? y - e.job.MojiTaka / 2 : y, text);
}

void printPlaced(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, bool middle, Masu masu) {
    constexpr double kAki = 0.5;  // clear of the rule's ink
    const double toLeft = x - (masu.left + kAki), toRight = masu.right - kAki - x;
    // Centred text grows to both sides, so its room is twice the nearer distance. For the cell 123
    // to 145 with x = 125, toLeft is 1.5 and toRight 19.5: left-aligned text gets 19.5 mm, centred
    // text 3 mm.
    const double room = yose == Yose::Left ? toRight : yose == Yose::Right ? toLeft : 2 * std::min(toLeft, toRight);
    measure(e, text);
    // Without room, x lies at or beyond the clear edge and the scaling below would give a zero or
    // negative font size, so the text prints at its own size.
    if (e.job.MojiHaba <= room || room <= 0) {
        printPlaced(e, x, y, text, yose, middle);
        return;
    }
    // Glyph widths grow about in proportion to the size; a few steps down catch what does not.
    const double size = e.s.fontSize();
    // A text 26 mm wide at 10 pt with 19.5 mm of room starts at 7.5 pt.
    double fitted = size * room / e.job.MojiHaba;
    // At most eight sizes are tried, the last about 0.81 of the first estimate (0.97 to the
    // seventh power).
    for (int i = 0; i < 8; ++i) {
        e.s.setFontSize(fitted);
        measure(e, text);
        if (e.job.MojiHaba <= room) break;
        fitted *= 0.97;
    }
    // Measures again at the fitted size, so MojiHaba and MojiTaka afterwards describe the text as
    // printed, not at the restored size.
    printPlaced(e, x, y, text, yose, middle);
    e.s.setFontSize(size);
}

void ruleYoko(InsatuEnv& e, double y, double x1, double x2, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft + x1, y, e.job.PrinLeft + x2, y, kBlack);
}

void ruleTate(InsatuEnv& e, double x, double y1, double y2, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft + x, y1, e.job.PrinLeft + x, y2, kBlack);
}

void printRight(InsatuEnv& e, double x, double y, std::string_view text) {
    measure(e, text);
    e.s.printAt(x - e.job.MojiHaba, y, text);
}

void printCentred(InsatuEnv& e, double x, double y, std::string_view text) {
    measure(e, text);
    e.s.printAt(x - e.job.MojiHaba / 2, y, text);
}

void pageOrigin(InsatuEnv& e) {
    // A printer margin of 4 gives 16, which together make 20 mm from the sheet's edge.
    e.job.PrinLeft = e.job.OffsetX > 5 ? 15 : 20 - e.job.OffsetX;
    e.job.PrinTop = e.job.OffsetY > 5 ? 10 : 15 - e.job.OffsetY;
    if (e.centred()) e.job.PrinLeft -= 4;
}

std::string headerLine1(const InsatuJob& job) {
    std::string s = "/KenmoraⅢ " + std::string(kVersionMoji) + "/";
    if (!job.InsatuHizuke.empty()) s = job.InsatuHizuke + "  " + s;
    return s;
}

std::string headerLine2(const Project& p) {
    // The stage indexes the six endings, so a number outside 0 to 5 falls back to the first one.
    const int stage = p.HyosiKahituNO >= 0 && p.HyosiKahituNO <= 5 ? p.HyosiKahituNO : 0;
    return "診断申込者：" + p.HokokusyoData[3].text() + kStageEnding[stage];
}

int32_t pageNumberOf(int32_t pageCount, bool cover, std::string_view startPageText) {
    if (cover) return pageCount;
    double start = vb::FixNyuryoku(vb::Val(startPageText));
    // Capped before the cast, because converting a double beyond the int32_t range is undefined.
    // With a count of 3, a start page of 10 gives 12.
    if (start > kKaisiPageMax) start = kKaisiPageMax;
    if (start <= 0) return pageCount;
    return pageCount + static_cast<int32_t>(start) - 1;
}

void PageNumber(InsatuEnv& e) {
    // Set ahead of the early return, so the page body finds the same font size with page numbers
    // off; PageCount stays unchanged in that case.
    e.s.setFontSize(10.5);
    if (!e.pageNumbers()) return;
    ++e.job.PageCount;
    const int32_t n = pageNumberOf(e.job.PageCount, e.cover(), e.text("Text2(0)"));
    std::string text = "- " + std::to_string(n);
    const bool a3 = e.job.HeimenBairitu != 1;  // the plan pages on A3 landscape
    if (e.centred()) {
        text += " -";
        measure(e, text);
        const double centre = a3 ? 180 : 90;
        // Subtracting the text height puts the bottom edge of the number, not its top, at PrinTop
        // + 275.
        e.s.printAt(e.job.PrinLeft + centre - e.job.MojiHaba / 2, e.job.PrinTop + 275 - e.job.MojiTaka, text);
    } else {
        printRight(e, e.job.PrinLeft + (a3 ? 390 : 175), e.job.PrinTop - 10, text);
    }
}

void PageOpening(InsatuEnv& e, bool fixedOrigin) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    s.setMillimetreScale();
    s.setLineStyle(LineStyle::Solid);
    s.setFillStyle(FillStyle::Transparent);
    s.setForeColor(kBlack);
    s.setFontName(e.settei.InsatuFont);
    s.setFontBold(false);
    s.setLineWidth(3);

    pageOrigin(e);
    // Gives back the 4 mm that pageOrigin took off for centred printing.
    if (fixedOrigin && e.centred()) j.PrinLeft += 4;

    // The opening blank starts the page on the printer.
    s.setTextOpaque(true);
    s.setFontSize(8);
    s.printAt(10, 10, "　");
    // Back to transparent text, so that later text does not paint a background over rules and
    // fills.
    s.setTextOpaque(false);
}

void PageFrameHead(InsatuEnv& e, bool fixedOrigin) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    PageOpening(e, fixedOrigin);

    s.setFontName(e.proportionalFont());
    s.setFontSize(8);
    printLeft(e, j.PrinLeft, j.PrinTop - 10, headerLine1(j));
    s.setFontName(e.settei.InsatuFont);
    // The applicant's name as typed, within the page's width.
    printPlaced(e, 0, j.PrinTop - 7, headerLine2(e.p), Yose::Left, false, Masu{0, 180});
    s.setForeColor(kBlack);
    s.setFontName(e.settei.InsatuFont);
}

void PageFrame(InsatuEnv& e, const PageTitle& title) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    PageFrameHead(e, title.fixedOrigin);

    const double left = j.PrinLeft, right = j.PrinLeft + title.bandWidth;
    // InsatuY moves down with the title while WakuY keeps the top, so the vertical rules can span
    // the two.
    j.WakuY = j.InsatuY = j.PrinTop;
    const bool ruled = title.style == PageTitle::Style::Ruled ||
                       (title.style == PageTitle::Style::ByForm && e.p.HokokusyoNO == 2);
    if (ruled) {
        s.setLineWidth(15);
        s.line(left, j.InsatuY, right, j.InsatuY);
        s.setFontSize(12);
        measure(e, title.ruled);
        s.printAt(left + 5, j.InsatuY + 5 - j.MojiTaka / 2, title.ruled);
        if (title.receptionCells) {
            s.setFontSize(9);
            const double mid = j.InsatuY + 5;
            // Centres a label on x and on the middle of the 10 mm band; 116.5 and 151.5 are the
            // midpoints of the cells 110 to 123 and 145 to 158.
            auto centredOn = [&](double x, const std::string& t) {
                measure(e, t);
                s.printAt(x - j.MojiHaba / 2, mid - j.MojiTaka / 2, t);
            };
            centredOn(left + 116.5, "市町村名");
            // The typed municipality and number within their cells (rules at 123, 145, 158, 180).
            printPlaced(e, 125, mid, e.p.HokokusyoData[454].text(), Yose::Left, true, Masu{123, 145});
            centredOn(left + 151.5, "受付番号");
            printPlaced(e, 160, mid, e.p.HokokusyoData[455].text(), Yose::Left, true, Masu{158, 180});
        }
        j.InsatuY += 10;
        s.line(left, j.InsatuY, right, j.InsatuY);
        if (title.receptionCells) {
            // Thin pen for the cell rules only after the thick bottom rule is drawn; without these
            // cells the pen stays at 15.
            s.setLineWidth(3);
            for (double x : {110.0, 123.0, 145.0, 158.0, 180.0}) s.line(left + x, j.WakuY, left + x, j.InsatuY);
        }
    } else {
        s.setLineWidth(10);
        // The fill comes first, since drawn later it would cover the inner half of the rules.
        s.filledBox(left, j.InsatuY, right, j.InsatuY + 10, kLightGrey);
        s.line(left, j.InsatuY, right, j.InsatuY, kBlack);
        s.setFontSize(16);
        measure(e, title.band);
        s.printAt(left + (title.bandWidth - j.MojiHaba) / 2, j.InsatuY + 5 - j.MojiTaka / 2, title.band);
        j.InsatuY += 10;
        s.line(left, j.InsatuY, right, j.InsatuY, kBlack);
        s.line(left, j.WakuY, left, j.InsatuY, kBlack);
        s.line(right, j.WakuY, right, j.InsatuY, kBlack);
    }
    PageNumber(e);
}

void InsatuErrorHyoji(InsatuEnv& e) {
    Surface& s = e.s;
    // A plan may have left its own scale: stamp in page millimetres and give the scale back.
    const double l = s.scaleLeft(), t = s.scaleTop(), w = s.scaleWidth(), h = s.scaleHeight();
    s.setMillimetreScale();
    s.setTextOpaque(false);
    s.setFontName("ＭＳ ゴシック");
    s.setFontSize(80);
    s.setForeColor(kGrey);
    const std::string text = "Print Error";
    measure(e, text);
    // 105 mm is half the width of an A4 portrait sheet, taken from the page edge and not from
    // PrinLeft; PrinTop is whatever the last pageOrigin left.
    s.printAt(105 - e.job.MojiHaba / 2, e.job.PrinTop + 90, text);
    // setScale takes two corners, so the saved width and height are added to the origin. Font,
    // size and colour are not restored.
    s.setScale(l, t, l + w, t + h);
}

namespace {

// The characters of a UTF-8 text with their CP932 byte lengths.
struct Piece {
    std::string_view text;
    std::size_t bytes;
};

// The pieces are views into s, so its text must outlive them.
std::vector<Piece> pieces(std::string_view s) {
    std::vector<Piece> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the character; a byte that fits no pattern counts as
        // one, so the loop moves on even in malformed text.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = s.size() - i;
        const std::string_view ch = s.substr(i, n);
        out.push_back({ch, cp932::byteLength(ch)});
        i += n;
    }
    return out;
}

std::string_view dropLeadingBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

}  // namespace

void InsatuTextBunkatu(InsatuJob& job, std::string_view text) {
    for (auto& g : job.TextGyo) g.clear();
    job.TextGyoSu = 0;
    if (text.empty()) return;

    // The source lines, as a text written as one line and read back line by line gives them.
    constexpr int kSourceLines = 31;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Runs one step past the end so that the last line is stored without a closing break: "a\nb"
    // gives two lines, and "a\n" gives "a" and an empty one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // Skips the LF of a CR LF pair, which would otherwise add an empty line.
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
            if (int(lines.size()) == kSourceLines) break;
        }
    }

    constexpr int kMaxGyo = 13;
    const std::size_t width = job.TextHaba > 0 ? std::size_t(job.TextHaba) : 0;
    int k = 0;
    for (std::string_view line : lines) {
        while (cp932::byteLength(line) > width) {
            std::size_t sum = 0, cut = 0;
            for (const Piece& pc : pieces(line)) {
                // Stops before a character that would cross the limit: at width 5, three
                // full-width characters split into two (4 bytes) and one. If not even the first
                // fits, cut stays 0 and the return at kMaxGyo is what ends the outer loop.
                if (sum + pc.bytes > width) break;
                sum += pc.bytes;
                cut += pc.text.size();
                if (sum == width) break;
            }
            job.TextGyo[std::size_t(k)] = std::string(line.substr(0, cut));
            // Updated with every stored line, so the early returns leave a correct count.
            job.TextGyoSu = ++k;
            line = dropLeadingBlanks(line.substr(cut));
            if (k == kMaxGyo) return;
        }
        // Catches the limit when the previous source line filled the last entry, before another is
        // written.
        if (k == kMaxGyo) return;
        // Also stores an empty rest: "abc" with trailing spaces at width 3 gives "abc" and an
        // empty line.
        job.TextGyo[std::size_t(k)] = std::string(line);
        job.TextGyoSu = ++k;
    }
}

}  // namespace kenmora
