// The services every report page is written against: the common page frame (origin, the two
// header lines, the title in the prefecture's ruled style or in the grey band, the page number),
// the "Print Error" stamp of a failed page, the text wrapper and the text placement rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/ruler_moji.h"
#include "print/insatu_env.h"

namespace kenmora {

// The title of a page in its two styles: `ruled` already carries "□　" and "　□" (report form 2),
// `band` the letter spacing of the grey band (other forms). A page that exists for one form only
// gives that one title; the other may stay empty.
struct PageTitle {
    std::string ruled;
    std::string band;
    bool receptionCells = false;  // ruled style: the municipality and reception-number cells
    double bandWidth = 180;       // 160 on the N-value and joint sheets
    bool fixedOrigin = false;     // "印刷位置中央" does not move the origin (the A3 storey plans)
    // The page exists for one form only and always draws this style, whatever the report form.
    enum class Style { ByForm, Ruled, Band } style = Style::ByForm;
};

// The page origin: 20 mm from the left and 15 mm from the top of the sheet less the printer's
// margins (margins above 5 mm give 15 and 10); "印刷位置中央" moves it 4 mm left.
void pageOrigin(InsatuEnv& e);

// The whole frame of a report page, in order: millimetre scale, solid black pen of width 3 and the
// report font; the origin; the opening blank; both header lines; the title; the page number.
// Leaves InsatuY at the bottom of the title band, WakuY at its top, the report font at 10.5 pt.
void PageFrame(InsatuEnv& e, const PageTitle& title);

// The frame's opening alone: millimetre scale, pen, the report font, the origin, the opening blank
// and both header lines; no title and no page number (pages whose title has a form of its own).
void PageFrameHead(InsatuEnv& e, bool fixedOrigin = false);
// The same without the header lines (pages that have no common frame).
void PageOpening(InsatuEnv& e, bool fixedOrigin = false);

// Header line 1 ("/KenmoraⅢ Ver 1.42/" after the date) and header line 2 (the applicant and the
// report stage), as the frame prints them.
std::string headerLine1(const InsatuJob& job);
std::string headerLine2(const Project& p);

// The page-number block: counts the page and prints "- n" (or "- n -" centred) while "ページ印刷"
// is ticked; the font size is 10.5 pt afterwards in any case.
void PageNumber(InsatuEnv& e);
// The number printed on the page whose frame brings PageCount to pageCount: the count itself with
// the cover ticked or a start page of 0 or less, else count + start − 1. The start page box is read
// by its leading number, whole part only, kept within 0..99999.
int32_t pageNumberOf(int32_t pageCount, bool cover, std::string_view startPageText);

// Stamps "Print Error" in grey 80 pt gothic, centred on 105 mm at PrinTop + 90 of the current page,
// whatever scale a plan left set (the scale is kept for the steps after it).
void InsatuErrorHyoji(InsatuEnv& e);

// Splits `text` at its line breaks (CR LF, CR or LF; at most 31 source lines, a trailing break
// giving an empty last line) and wraps each line at job.TextHaba bytes of CP932 (a full-width
// character counts 2 and never straddles the limit); continuation lines lose their leading
// half-width spaces. Writes job.TextGyo and job.TextGyoSu (at most 13 lines).
void InsatuTextBunkatu(InsatuJob& job, std::string_view text);

// Text placement: measures the text into MojiHaba and MojiTaka (absolute values) and prints it
// with its left edge, its right edge or its centre on x, its top on y.
void printLeft(InsatuEnv& e, double x, double y, std::string_view text);
void printRight(InsatuEnv& e, double x, double y, std::string_view text);
void printCentred(InsatuEnv& e, double x, double y, std::string_view text);
// Measures only.
void measure(InsatuEnv& e, std::string_view text);

// Which of its edges, or its centre, a text puts on its x.
enum class Yose { Left, Centre, Right };
// Measures the text, then prints it with that edge or its centre on x (millimetres from PrinLeft)
// and its top on y (page millimetres), or vertically centred on y when `middle`.
void printPlaced(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, bool middle);
// A table cell between its two rules, in millimetres from PrinLeft.
struct Masu {
    double left, right;
};
// The one rule for a value in a table cell: placed as printPlaced places it; a text that would
// come nearer than half a millimetre to a rule of its cell on the side it grows to prints at the
// font size that keeps it clear (its place on x stays), so that no digit crosses into the next
// column. The font size is set back afterwards; a text that fits prints exactly as printPlaced.
void printPlaced(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, bool middle, Masu masu);
// A rule in the given pen width: x in millimetres from PrinLeft, y in page millimetres.
void ruleYoko(InsatuEnv& e, double y, double x1, double x2, int width);
void ruleTate(InsatuEnv& e, double x, double y1, double y2, int width);

}  // namespace kenmora
