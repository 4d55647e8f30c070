// What a RecordingSurface holds, drawn again on another surface (page by page, in paper
// millimetres), and listed one call a line for the developer tools.
#pragma once

#include <string>

#include "draw/recording_surface.h"

namespace kenmora {

// Draws every page of `from` on `to`: each page on a page of its own paper, every call with the
// pen, fill and font it was drawn with.
void replay(const RecordingSurface& from, Surface& to);

// One call as a line: the kind, its points in paper millimetres (two decimals), then its pen,
// fill or font: `line 20.00 5.00 200.00 5.00 w=3 c=000000 solid`,
// `text 20.00 5.00 "診断申込者：様" font=ＭＳ 明朝 size=8 c=000000`.
std::string callLine(const RecordingSurface::Op& op);

}  // namespace kenmora
