/*
 * Keeps a record of the lines, boxes and texts a drawing emits and judges from it whether each
 * text has room. drawn() sorts every call into vertical segments, horizontal segments and text
 * rectangles; cut(), beyond() and overlapping() only read those lists, so they can run in any
 * order once the drawing is done. The record grows until clear(), so a second drawing without it
 * is judged together with the first.
 */
#include "drawn_text_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace kenmora::ui::test {
namespace {

// Lines are drawn on whole twips and texts measured in fractions of a pixel (15 twips): half a
// twip of play keeps a text that ends on a line from counting as over it.
constexpr double kPlay = 0.5;

}  // namespace

void DrawnTexts::drawn(const DrawnCall& c) {
    auto add = [&](double x1, double y1, double x2, double y2) {
        // The ends are sorted, so from <= to holds whichever way the line was drawn; cut() relies
        // on that.
        if (x1 == x2) vertical_.push_back({x1, std::min(y1, y2), std::max(y1, y2)});
        else if (y1 == y2) horizontal_.push_back({y1, std::min(x1, x2), std::max(x1, x2)});
        // slanted lines (the hold-down crosses) bound no cell
    };
    switch (c.kind) {
    case DrawnCall::Kind::Line: add(c.x1, c.y1, c.x2, c.y2); break;
    case DrawnCall::Kind::Box:
        // Stored as four separate sides, so a cell may be bounded by sides of different boxes and
        // lines.
        add(c.x1, c.y1, c.x1, c.y2);
        add(c.x2, c.y1, c.x2, c.y2);
        add(c.x1, c.y1, c.x2, c.y1);
        add(c.x1, c.y2, c.x2, c.y2);
        break;
    case DrawnCall::Kind::Text: {
        if (c.text.empty()) break;
        const double x2 = c.x1 + c.textWidth, y2 = c.y1 + c.textHeight;
        // A negative width or height still gives left <= right and top <= bottom.
        texts_.push_back({std::string(c.text), std::min(c.x1, x2), std::min(c.y1, y2), std::max(c.x1, x2),
                          std::max(c.y1, y2), c.bold});
        break;
    }
    default: break;  // fills lie under the texts and bound nothing
    }
}

void DrawnTexts::clear() {
    vertical_.clear();
    horizontal_.clear();
    texts_.clear();
}

std::vector<std::string> DrawnTexts::texts() const {
    std::vector<std::string> v;
    for (const Text& t : texts_) v.push_back(t.text);
    return v;
}

std::vector<CutText> DrawnTexts::cut() const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<CutText> out;
    for (const Text& t : texts_) {
        // The middle decides which cell a text belongs to: one from 90 to 210 has its middle at
        // 150, so lines at 100 and 200 bound it and it is reported as width 120 > 100.
        const double cx = (t.left + t.right) / 2, cy = (t.top + t.bottom) / 2;
        // The nearest sides around the text's middle.
        double l = -inf, r = inf, top = -inf, bottom = inf;
        for (const Seg& s : vertical_) {
            // A segment bounds the text only if it passes beside the middle, its ends included.
            if (cy < s.from || cy > s.to) continue;
            if (s.at <= cx) l = std::max(l, s.at);
            else r = std::min(r, s.at);
        }
        for (const Seg& s : horizontal_) {
            if (cx < s.from || cx > s.to) continue;
            if (s.at <= cy) top = std::max(top, s.at);
            else bottom = std::min(bottom, s.at);
        }
        std::ostringstream why;
        auto num = [](double v) { return std::lround(v); };
        // Width comes first, so a text too wide for its cell is not also reported by side. One
        // that would fit but is shifted, 110 to 205 between 100 and 200, gives right 205 > 200. A
        // side without a line stays infinite and is not tested.
        if (std::isfinite(l) && std::isfinite(r) && t.right - t.left > r - l + kPlay)
            why << "width " << num(t.right - t.left) << " > " << num(r - l);
        else if (std::isfinite(l) && t.left < l - kPlay)
            why << "left " << num(t.left) << " < " << num(l);
        else if (std::isfinite(r) && t.right > r + kPlay)
            why << "right " << num(t.right) << " > " << num(r);
        // Only the height is compared here; a text that fits but lies across the top or bottom
        // line is not reported.
        if (std::isfinite(top) && std::isfinite(bottom) && t.bottom - t.top > bottom - top + kPlay) {
            if (why.tellp() > 0) why << ", ";
            why << "height " << num(t.bottom - t.top) << " > " << num(bottom - top);
        }
        if (why.tellp() == 0) continue;
        out.push_back({t.text, t.left, t.top, t.right, t.bottom, l, top, r, bottom, why.str()});
    }
    return out;
}

std::vector<CutText> DrawnTexts::beyond(double width, double height) const {
    std::vector<CutText> out;
    auto num = [](double v) { return std::to_string(std::lround(v)); };
    for (const Text& t : texts_) {
        std::string why;
        if (t.left < -kPlay) why = "left " + num(t.left) + " < 0";
        else if (t.right > width + kPlay) why = "right " + num(t.right) + " > " + num(width);
        // The std::string is needed because the conditional yields a plain character pointer,
        // which cannot be added to a literal.
        if (t.top < -kPlay) why += (why.empty() ? "" : ", ") + std::string("top ") + num(t.top) + " < 0";
        else if (t.bottom > height + kPlay) why += (why.empty() ? "" : ", ") + std::string("bottom ") + num(t.bottom) + " > " + num(height);
        if (why.empty()) continue;
        out.push_back({t.text, t.left, t.top, t.right, t.bottom, 0, 0, width, height, why + " (the board's edge)"});
    }
    return out;
}

std::vector<CutText> DrawnTexts::overlapping() const {
    std::vector<CutText> out;
    // Each text is compared with those drawn before it and reported at most once, against the
    // first it meets.
    for (std::size_t j = 1; j < texts_.size(); ++j)
        for (std::size_t i = 0; i < j; ++i) {
            const Text& a = texts_[i];
            const Text& b = texts_[j];
            // Side by side, texts need a space between them to read as two: a quarter of their
            // height, about half a digit.
            const double space = std::min(a.bottom - a.top, b.bottom - b.top) / 4;
            // With heights of 100 and 120 the space is 25: a gap of 10 gives 15 and counts, a gap
            // of 30 gives -5 and does not.
            const double w = std::min(a.right, b.right) - std::max(a.left, b.left) + space;
            const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (w <= kPlay || h <= kPlay) continue;
            // The same text on the same place: the board drawn again.
            if (a.text == b.text && std::fabs(a.left - b.left) <= kPlay && std::fabs(a.top - b.top) <= kPlay) continue;
            // The cell's fields hold the earlier text's rectangle here.
            out.push_back({b.text, b.left, b.top, b.right, b.bottom, a.left, a.top, a.right, a.bottom,
                           "over 「" + a.text + "」"});
            break;
        }
    return out;
}

std::string describe(const std::vector<CutText>& cut) {
    std::ostringstream o;
    for (const CutText& c : cut)
        o << "「" << c.text << "」 " << c.why << " at (" << std::lround(c.left) << ", " << std::lround(c.top)
          << ")\n";
    return o.str();
}

}  // namespace kenmora::ui::test
