/*
 * Stores each drawing call as an Op on a page instead of painting it, with its coordinates and the
 * pen, fill or font it came with. The draw methods all get their Op from add, which opens a page
 * when none is open and gives null once a printed document has ended. newPage and endDocument only
 * close the page, so the paper can still be changed before the next call opens another. In board
 * mode one page takes all the ops, and nothing ends the recording.
 */
#include "draw/recording_surface.h"

#include "base/cp932.h"

namespace kenmora {

namespace {
// A size other than A4 portrait counts as A3 landscape, here and in sheetHeight.
double sheetWidth(PageSize s) { return s == PageSize::A4Portrait ? kA4WidthMm : kA3WidthMm; }
double sheetHeight(PageSize s) { return s == PageSize::A4Portrait ? kA4HeightMm : kA3HeightMm; }
}  // namespace

RecordingSurface::RecordingSurface(double offsetX, double offsetY) : offsetX_(offsetX), offsetY_(offsetY) {}

RecordingSurface RecordingSurface::board(double widthMm, double heightMm) {
    RecordingSurface s;
    s.board_ = true;
    s.boardWidth_ = widthMm;
    s.boardHeight_ = heightMm;
    return s;
}

double RecordingSurface::areaWidthMm() const {
    if (board_) return boardWidth_;
    // An open page answers with its own paper, because nextSize_ may already hold the size of the
    // page after it. The margin comes off both sides: A4 portrait with offsetX_ 5 gives 210 - 10 =
    // 200.
    return sheetWidth(pageOpen_ ? pages_.back().size : nextSize_) - 2 * offsetX_;
}

double RecordingSurface::areaHeightMm() const {
    if (board_) return boardHeight_;
    return sheetHeight(pageOpen_ ? pages_.back().size : nextSize_) - 2 * offsetY_;
}

bool RecordingSurface::setPageSize(PageSize size) {
    if (board_) return false;
    nextSize_ = size;
    return true;
}

// Two calls with no drawing between them add no page, as pages are made only in add; the counter
// still goes up by two. On the board the call is only counted.
void RecordingSurface::newPage() {
    ++newPageCalls_;
    if (!board_) pageOpen_ = false;
}

void RecordingSurface::endDocument() {
    pageOpen_ = false;
    if (!board_) ended_ = true;
}

std::vector<RecordingSurface::Op> RecordingSurface::ops() const {
    std::vector<Op> all;
    for (const Page& p : pages_) all.insert(all.end(), p.ops.begin(), p.ops.end());
    return all;
}

std::vector<RecordingSurface::Op> RecordingSurface::ops(Kind kind) const {
    std::vector<Op> some;
    for (const Page& p : pages_)
        for (const Op& op : p.ops)
            if (op.kind == kind) some.push_back(op);
    return some;
}

// Callers must test for null. The pointer holds only until the next op is added, which may move
// the page's vector.
RecordingSurface::Op* RecordingSurface::add(Kind kind) {
    if (ended_) {
        ++droppedOps_;
        return nullptr;
    }
    if (!pageOpen_) {
        // The board goes back to its one page after endDocument closed it; a printer gets a new
        // page of the size chosen last.
        if (!board_ || pages_.empty()) pages_.push_back(Page{nextSize_, {}});
        pageOpen_ = true;
    }
    Op& op = pages_.back().ops.emplace_back();
    op.kind = kind;
    return &op;
}

void RecordingSurface::drawLine(double u1, double v1, double u2, double v2, const Pen& pen, const Call& user) {
    Op* op = add(Kind::Line);
    if (!op) return;
    op->x1 = user.x1, op->y1 = user.y1, op->x2 = user.x2, op->y2 = user.y2;
    op->u1 = u1, op->v1 = v1, op->u2 = u2, op->v2 = v2;
    op->color = pen.color, op->width = pen.width, op->style = pen.style;
}

void RecordingSurface::drawBox(double u1, double v1, double u2, double v2, const Pen& pen, const Fill& fill,
                               bool filledBox, const Call& user) {
    Op* op = add(filledBox ? Kind::FilledBox : Kind::Box);
    if (!op) return;
    op->x1 = user.x1, op->y1 = user.y1, op->x2 = user.x2, op->y2 = user.y2;
    op->u1 = u1, op->v1 = v1, op->u2 = u2, op->v2 = v2;
    op->color = pen.color, op->width = pen.width, op->style = pen.style;
    op->fillStyle = fill.style, op->fillColor = fill.color;
}

void RecordingSurface::drawCircle(double cu, double cv, double rMm, const Pen& pen, const Fill& fill,
                                  const Call& user) {
    Op* op = add(Kind::Circle);
    if (!op) return;
    // A circle has no second point: x2, y2, u2 and v2 stay 0.
    op->x1 = user.x1, op->y1 = user.y1, op->r = user.r;
    op->u1 = cu, op->v1 = cv, op->rMm = rMm;
    op->color = pen.color, op->width = pen.width, op->style = pen.style;
    op->fillStyle = fill.style, op->fillColor = fill.color;
}

void RecordingSurface::drawText(double u, double v, std::string_view text, const Font& font, Rgb color, bool opaque,
                                Rgb back, const Call& user) {
    double w = 0, h = 0;
    measureText(text, font, w, h);
    Op* op = add(Kind::Text);
    if (!op) return;
    op->x1 = user.x1, op->y1 = user.y1;
    // The second point is the bottom-right corner of the text's box on paper. x2 and y2 stay 0,
    // since the call carries only the anchor in user units.
    op->u1 = u, op->v1 = v, op->u2 = u + w, op->v2 = v + h;
    op->color = color;
    op->text = text;
    op->fontName = font.name, op->fontSize = font.size, op->bold = font.bold;
    op->opaque = opaque, op->backColor = back;
    op->widthMm = w, op->heightMm = h;
}

void RecordingSurface::drawPolygon(std::span<const double> us, std::span<const double> vs, Rgb color,
                                   std::span<const double> xs, std::span<const double> ys) {
    Op* op = add(Kind::Polygon);
    if (!op) return;
    // The corners are copied because the spans end with the call. Reading element 0 below relies
    // on the base class passing at least three corners.
    op->xs.assign(xs.begin(), xs.end()), op->ys.assign(ys.begin(), ys.end());
    op->us.assign(us.begin(), us.end()), op->vs.assign(vs.begin(), vs.end());
    op->x1 = xs[0], op->y1 = ys[0], op->u1 = us[0], op->v1 = vs[0];
    op->color = color;
    op->fillStyle = FillStyle::Solid, op->fillColor = color;
}

void RecordingSurface::drawClear(Rgb back) {
    // The ops before a clear stay in the list; it is recorded in order like other calls.
    Op* op = add(Kind::Clear);
    if (!op) return;
    op->color = back;
}

void RecordingSurface::measureText(std::string_view text, const Font& font, double& widthMm,
                                   double& heightMm) const {
    // At 10 points an em is 3.53 mm, so a text of 4 bytes is 7.06 mm wide. The face and bold
    // change nothing, and an empty text still has its height.
    const double em = font.size * kMmPerPoint;
    widthMm = static_cast<double>(cp932::byteLength(text)) * em / 2;
    heightMm = em;
}

}  // namespace kenmora
