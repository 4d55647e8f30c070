#include "ui/app/layout.h"

#include <algorithm>
#include <cmath>

#include "draw/board_view.h"

namespace kenmora::ui {

double roundHalfEven(double x) { return std::nearbyint(x); }

namespace {

constexpr double kMinWidth = 12000;
constexpr double kMinHeight = 6000;

double centred(double container, double own) { return (container - own) / 2; }

// The common rule of the survey pages: a bar is shown while the content is taller than its
// viewport; shown, it stands at the viewport's right edge and scrolls the difference.
void placeBar(ScrollPage& pg) {
    pg.bar.left = pg.viewport.width - pg.bar.width - 50;
    pg.bar.top = 0;
    pg.bar.height = pg.viewport.height - 50;
    pg.bar.max = roundHalfEven(pg.content.height - pg.viewport.height);
}

void hideBar(ScrollPage& pg) {
    pg.bar.visible = false;
    pg.bar.value = 0;
}

void merge(LayoutResult& into, const LayoutResult& nested) {
    if (nested.newWidth != 0) into.newWidth = nested.newWidth;
    if (nested.newHeight != 0) into.newHeight = nested.newHeight;
    into.redrawPlan = into.redrawPlan || nested.redrawPlan;
    if (nested.frameView != 0) into.frameView = nested.frameView;
}

void surveyPages(const LayoutInput& in, double H, MainCadGeometry& g) {
    const double tabW = g.SSTab1.width;
    const double tabH = g.SSTab1.height;

    // 建物概要
    {
        ScrollPage& pg = g.outline;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        pg.viewport.height = tabH - pg.viewport.top - 100;
        if (pg.content.height > pg.viewport.height) {
            pg.bar.visible = true;
            placeBar(pg);
            pg.content.left = -100;
        } else {
            hideBar(pg);
            pg.content.left = 0;
            pg.content.top = 0;
        }
    }
    // 床面積内訳
    {
        ScrollPage& pg = g.breakdown;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        pg.viewport.height = tabH - pg.viewport.top - 100;
        if (pg.content.height > pg.viewport.height) {
            pg.bar.visible = true;
            placeBar(pg);
        } else {
            hideBar(pg);
            pg.content.top = 0;
        }
    }
    // その他耐力 Qe
    g.Picture4.left = centred(tabW, g.Picture4.width);
    // 壁の仕様: the bar is shown while the board is taller than the viewport.
    {
        ScrollPage& pg = g.wallTable;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        pg.viewport.height = tabH - pg.viewport.top - (g.Check1_1 ? 100 : 2180);
        pg.bar.visible = pg.content.height > pg.viewport.height;
        pg.bar.left = pg.viewport.width - pg.bar.width;
        pg.bar.height = pg.viewport.height - 65;
        pg.bar.max = roundHalfEven(pg.content.height - pg.viewport.height);
        if (!pg.bar.visible) {
            pg.bar.value = 0;
            pg.content.top = 0;
        }
    }
    // 劣化度の調査: the window height decides.
    {
        ScrollPage& pg = g.deterioration;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        if (H < 10600) {
            pg.viewport.height = tabH - pg.viewport.top - 950;
            pg.bar.visible = true;
            placeBar(pg);
        } else {
            pg.viewport.height = 7905;
            pg.content.top = 0;
            hideBar(pg);
        }
        g.Frame4_26.top = pg.viewport.height + 500;
        g.Frame4_26.left = pg.viewport.left + pg.viewport.width - g.Frame4_26.width;
        g.Frame4_56.top = pg.viewport.height + 500;
        g.Frame4_56.left = pg.viewport.left;
    }
    // 地盤・基礎診断
    {
        ScrollPage& pg = g.ground;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        pg.viewport.height = tabH - pg.viewport.top - 100;
        if (pg.content.height > pg.viewport.height) {
            pg.bar.visible = true;
            placeBar(pg);
        } else {
            hideBar(pg);
            pg.content.top = -100;
        }
    }
    // 報告書・診断者: the window height decides.
    {
        ScrollPage& pg = g.report;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        if (H < 11700) {
            pg.viewport.height = tabH - pg.viewport.top - 600;
            pg.bar.visible = true;
            placeBar(pg);
        } else {
            pg.viewport.height = 7965;
            pg.content.top = 0;
            hideBar(pg);
        }
    }
    // 精密 各部検討: the bar is shown while the content is taller than the viewport.
    {
        ScrollPage& pg = g.precise;
        pg.viewport.left = centred(tabW, pg.viewport.width);
        pg.viewport.height = tabH - pg.viewport.top - 100;
        if (pg.content.height > pg.viewport.height) {
            pg.bar.visible = true;
            placeBar(pg);
            pg.bar.height = pg.viewport.height - 65;
        } else {
            hideBar(pg);
            pg.content.top = 0;
        }
    }
    // The damper panel under the wall table.
    g.Picture2_7.left = g.wallTable.viewport.left;
    g.Picture2_7.top = tabH - 2055;
    (void)in;
}

}  // namespace

void startupGeometry(MainCadGeometry& g, double W, int16_t SitumeiHyoHaba) {
    g.main_bord.left = g.Sub_bord.left = 990;
    g.main_bord.top = g.Sub_bord.top = 450;
    g.ShigutiMainBord.left = 990;
    g.List6.left = g.main_bord.left;
    g.List6.top = g.main_bord.top + 300;

    g.SSTab1.width = 12100;
    g.SSTab1.height = 9250;
    g.SSTab1.top = 450;
    g.SSTab1.left = centred(W, g.SSTab1.width);
    const double tabW = g.SSTab1.width;
    const double tabH = g.SSTab1.height;
    for (ScrollPage* pg : {&g.outline, &g.ground, &g.breakdown}) {
        pg->viewport.width = 11925;
        pg->viewport.top = 400;
        pg->viewport.left = centred(tabW, pg->viewport.width);
    }
    g.precise.viewport.width = 11925;
    g.precise.viewport.top = 400;
    g.wallTable.viewport.width = 11200;
    g.wallTable.viewport.top = 400;
    g.wallTable.viewport.left = centred(tabW, g.wallTable.viewport.width);
    g.wallTable.viewport.height = tabH - g.wallTable.viewport.top - 2180;
    g.deterioration.viewport.top = 400;
    g.deterioration.viewport.left = centred(tabW, g.deterioration.viewport.width);
    g.report.viewport.width = 7900;
    g.report.viewport.top = 1500;
    g.report.viewport.left = centred(tabW, g.report.viewport.width);
    g.Frame5_8.left = g.report.viewport.left;
    g.Frame5_8.top = 450;
    for (ScrollPage* pg : {&g.outline, &g.wallTable, &g.deterioration, &g.report, &g.precise}) {
        pg->content.left = 0;
        pg->content.top = 0;
    }
    g.ground.content.left = 0;
    g.ground.content.top = -100;
    g.breakdown.content.top = 0;
    g.breakdown.content.left = centred(g.breakdown.viewport.width, g.breakdown.content.width);
    g.Picture2_7.left = g.wallTable.viewport.left;
    g.Picture2_7.top = tabH - 2055;
    const double tops[4] = {420, 990, 1560, 2130};
    for (int i = 0; i < 4; ++i) {
        g.wallButtons[i].left = g.wallTable.viewport.left + g.wallTable.viewport.width + 40;
        g.wallButtons[i].top = tops[i];
    }
    g.wallTable.bar.top = 0;
    g.wallTable.bar.height = g.wallTable.viewport.height - 65;
    g.wallTable.bar.max = roundHalfEven(g.wallTable.content.height - g.wallTable.viewport.height);
    g.Frame4_58.left = centred(tabW, g.Frame4_58.width);
    g.Frame4_58.top = 510;

    g.Picture2_3.left = centred(W, g.Picture2_3.width);
    g.Picture2_3.top = 1000;
    g.Picture2_11.width = 9065;
    g.Picture5.left = centred(W, g.Picture5.width);

    g.Frame3.left = 120;
    g.Frame3.top = 360;
    g.Frame3.height = 1545;
    g.Frame2.left = 120;
    g.Frame2.top = g.Frame3.top + g.Frame3.height;
    g.Frame2.width = 765;
    g.Frame10_1.left = g.Frame2.left;
    g.Frame10_0.left = 30;
    g.List5.left = 60;
    g.List5.top = 3810;
    switch (SitumeiHyoHaba) {
    case 3: g.List5.width = 890; break;
    case 4: g.List5.width = 1090; break;
    case 5: g.List5.width = 1290; break;
    case 6: g.List5.width = 1490; break;
    default: break;
    }
    g.Picture3_0.left = 120;
    g.Picture3_0.top = 5830;
}

// The offset panel stands on the board under the readout strip (at 285 below the board's top it
// hid the strip's second row), and right of whatever of the left column reaches across the board's
// edge at its height: the wide wall palette, the wall attribute panel beside the narrow one.
void placeOffsetPanel(MainCadGeometry& g, int16_t NyuryokuMode) {
    Box& o = g.Picture2_16;
    o.top = g.main_bord.top + g.Picture1.top + g.Picture1.height + 30;
    o.left = g.main_bord.left;
    auto clear = [&o](const Box& b) {
        if (b.top < o.bottom() && b.bottom() > o.top && b.right() + 50 > o.left) o.left = b.right() + 50;
    };
    clear(g.Frame3);
    clear(g.Frame2);
    if (NyuryokuMode == 1) clear(g.Picture3_0);
}

double boardLeftBesideColumn(const MainCadGeometry& g) {
    // The board's laid-out place and its gap to the palettes (990 − 885).
    constexpr double kGap = 105;
    double column = 0;
    for (const Box* b : {&g.Frame3, &g.Frame2, &g.Frame10_0, &g.Frame10_1, &g.List5})
        if (b->visible) column = std::max(column, b->right());
    // The wall display options belong to the column where they stand under the palette; beside a
    // narrow palette the panels' placement rule takes them off the rulers.
    const Box& o = g.Picture3_0;
    if (o.visible && o.top >= g.Frame2.bottom()) column = std::max(column, o.right());
    // What ends left of the laid-out place leaves the board there.
    if (column <= kBoardLeft) return kBoardLeft;
    return std::ceil((column + kGap) / kTwipsPerPixel) * kTwipsPerPixel;
}

void boardBesideColumn(MainCadGeometry& g) {
    const double right = g.main_bord.right();
    g.main_bord.left = boardLeftBesideColumn(g);
    g.main_bord.width = std::max(0.0, right - g.main_bord.left);
    g.Picture1.width = g.main_bord.width;
    g.List6.left = g.main_bord.left;
}

namespace {

double overlapArea(const Box& a, const Box& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The panel's left (or top) kept inside [lo, hi] on a whole pixel: its start first where it is
// larger.
double within(double x, double size, double lo, double hi) {
    x = std::round(std::max(lo, std::min(x, hi - size)) / kTwipsPerPixel) * kTwipsPerPixel;
    if (x + size > hi) x -= kTwipsPerPixel;
    return std::max(x, lo);
}

bool inside(const Box& b, const Box& area) {
    return b.left >= area.left && b.top >= area.top && b.right() <= area.right() && b.bottom() <= area.bottom();
}

void placeOne(const Box& area, const std::vector<Box>& keepClear, const std::vector<Box>& inSight, PanelPlace& p) {
    Box& b = p.box;
    if (p.dropped && inside(b, area)) return;
    const double gap = kTwipsPerPixel;
    // The lefts and tops worth trying: where it would stand, the area's edges, and beside each
    // thing to keep clear or in sight.
    std::vector<double> xs{b.left, area.left, area.right() - b.width};
    std::vector<double> ys{b.top, area.top, area.bottom() - b.height};
    for (const std::vector<Box>* boxes : {&keepClear, &inSight})
        for (const Box& k : *boxes) {
            xs.push_back(k.right() + gap);
            xs.push_back(k.left - b.width - gap);
            ys.push_back(k.bottom() + gap);
            ys.push_back(k.top - b.height - gap);
        }
    for (double& x : xs) x = within(x, b.width, area.left, area.right());
    for (double& y : ys) y = within(y, b.height, area.top, area.bottom());
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    struct Candidate {
        double x, y, distance;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(xs.size() * ys.size());
    for (double x : xs)
        for (double y : ys) candidates.push_back({x, y, std::hypot(x - b.left, y - b.top)});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& c) { return a.distance < c.distance; });
    // The nearest place that covers least of what is kept clear, and of the places that do, the
    // one that covers least of what is kept in sight.
    const Candidate* best = nullptr;
    double bestCovered = 0, bestHidden = 0;
    for (const Candidate& c : candidates) {
        const Box at{c.x, c.y, b.width, b.height};
        double covered = 0;
        for (const Box& k : keepClear) {
            covered += overlapArea(at, k);
            if (best && covered > bestCovered) break;
        }
        if (best && covered > bestCovered) continue;
        double hidden = 0;
        for (const Box& k : inSight) {
            hidden += overlapArea(at, k);
            if (best && covered == bestCovered && hidden >= bestHidden) break;
        }
        if (!best || covered < bestCovered || hidden < bestHidden) {
            best = &c;
            bestCovered = covered;
            bestHidden = hidden;
            if (covered == 0 && hidden == 0) break;
        }
    }
    b.left = best->x;
    b.top = best->y;
}

}  // namespace

void placePanels(const Box& area, std::vector<Box> keepClear, std::vector<PanelPlace>& stack,
                 const std::vector<Box>& inSight) {
    for (PanelPlace& p : stack) {
        placeOne(area, keepClear, inSight, p);
        for (const Box& c : p.controls)
            keepClear.push_back({p.box.left + c.left, p.box.top + c.top, c.width, c.height});
    }
}

WindowSize minimumWindowSize(const MainCadGeometry& g, double stripContentWidth, double bars) {
    WindowSize s;
    // The plan board ends 250 short of the window's right edge and starts right of the left column;
    // the survey tab is centred.
    const double boardMargin = boardLeftBesideColumn(g) + 250;
    s.width = std::max({kMinWidth, stripContentWidth + boardMargin, g.SSTab1.width + 2 * kTwipsPerPixel});
    double tallest = 0;
    for (const Box* p : {&g.Picture2_3, &g.Picture2_6, &g.Picture2_11, &g.Picture2_12, &g.Picture2_17})
        tallest = std::max(tallest, p->height);
    const double underStrip = g.main_bord.top + g.Picture1.top + g.Picture1.height + tallest + 2 * kTwipsPerPixel;
    // The joint-results panel stands at the board's foot, 1150 above the window's (the board is
    // the window less 1600 high): the palettes above it.
    const double leftColumn = g.Frame2.top + g.Frame2.height + 30 + g.Frame10_0.height + 30 + 1150;
    s.height = std::max({kMinHeight, underStrip + bars, leftColumn});
    return s;
}

LayoutResult MainCadResize(const LayoutInput& in, MainCadGeometry& g, LayoutMemory& mem) {
    LayoutResult r;
    // Minimised: nothing.
    if (in.state == 1) return r;
    r.ran = true;
    double W = in.W;
    double H = in.H;

    // Widths.
    bool widthsSet = false;
    if (W >= kMinWidth) {
        g.main_bord.left = 990;
        g.main_bord.width = g.Sub_bord.width = g.ShigutiMainBord.width = W - 1240;
        g.SSTab1.left = centred(W, g.SSTab1.width);
        widthsSet = true;
    } else if (in.state == 0) {
        // Widening the window runs the step for the new width before this pass goes on.
        r.newWidth = kMinWidth;
        LayoutInput nested = in;
        nested.W = kMinWidth;
        merge(r, MainCadResize(nested, g, mem));
        W = kMinWidth;
        if (r.newHeight != 0) H = r.newHeight;
        g.main_bord.left = 990;
        g.main_bord.width = g.Sub_bord.width = g.ShigutiMainBord.width = 10840;
        widthsSet = true;
    }
    if (widthsSet) {
        if (g.ShigutiMainBord.width > g.ShigutiSubBord.width) {
            g.HScroll1.visible = false;
        } else {
            g.HScroll1.visible = true;
            g.HScroll1.max = roundHalfEven(g.ShigutiSubBord.width - g.ShigutiMainBord.width);
        }
    }

    // Heights of a window at least 6000 high.
    if (H >= kMinHeight) {
        g.main_bord.height = H - 1600;
        if (in.KaisuNO == 2) {
            g.Sub_bord.height = H - 1600;
        } else if (H != mem.ResizeTakasaMae) {
            const double s = (H - 1600) * 0.6 - 50;
            const bool oneStorey =
                (in.HyojiMode == 1 && in.KaiHaniX2[1] == in.KaiHaniX2[0] && in.Hari2KaiUmuX == 0) ||
                (in.HyojiMode == 2 && in.KaiHaniY2[1] == in.KaiHaniY2[0] && in.Hari2KaiUmuY == 0);
            const bool heavySnow = in.SekisetuTiikiNO == 2;
            if (s < 6000) {
                g.Sub_bord.height = s;
                g.ShigutiMainBord.top = g.Sub_bord.top + s + 50;
                g.ShigutiMainBord.height = (H - 1600) * 0.4 - 50;
            } else {
                g.Sub_bord.height = 6000;
                g.ShigutiMainBord.top = g.Sub_bord.top + 6050;
                g.ShigutiMainBord.height = H - 7650;
            }
            g.VScroll1.height = g.ShigutiMainBord.height - 50;
            const bool tall = s >= 6000 && !oneStorey;
            g.ShigutiSubBord.height = tall ? (heavySnow ? 7700 : 6300) : (heavySnow ? 4000 : 3000);
            const bool viewportTaller = g.ShigutiMainBord.height > g.ShigutiSubBord.height;
            // A short table of a line with a second storey keeps its bar whatever the sizes.
            g.VScroll1.visible = oneStorey || tall ? !viewportTaller : true;
            if (g.VScroll1.visible)
                g.VScroll1.max = roundHalfEven(g.ShigutiSubBord.height - g.ShigutiMainBord.height);
        }
    } else if (in.state == 0) {
        // Raising the window runs the step for the new height first.
        r.newHeight = kMinHeight;
        LayoutInput nested = in;
        nested.W = W;
        nested.H = kMinHeight;
        merge(r, MainCadResize(nested, g, mem));
        H = kMinHeight;
        g.main_bord.height = 4400;
        if (in.KaisuNO == 2) {
            g.Sub_bord.height = 4400;
        } else if (H != mem.ResizeTakasaMae) {
            g.Sub_bord.height = 2590;
            g.ShigutiMainBord.top = g.Sub_bord.top + 2640;
            g.ShigutiMainBord.height = 1710;
        }
    }

    // The joint-results panel at the foot of the plan board.
    if (H - 2300 > 100) g.Frame10_0.top = g.main_bord.top + g.main_bord.height - g.Frame10_0.height - 30;

    // The survey tab.
    if (H > 2500) g.SSTab1.height = H - 1500;

    // The room-name list.
    {
        const double target = in.SetugoKeisanUMU != 0 ? H - 6200 : H - 5000;
        if (target != mem.List5TakasaMae) {
            g.List5.height = target > 400 ? target : 400;
            mem.List5TakasaMae = g.List5.height;
        }
    }

    // Wall input: the wall display options beside the narrow palette or below the wide one.
    if (in.NyuryokuMode == 1) {
        bool beside;
        if (g.Frame10_0.visible) {
            const double room = g.main_bord.top + g.main_bord.height - g.Frame2.top - g.Frame2.height -
                                g.Frame10_0.height - 100;
            beside = g.Picture3_0.height > room;
        } else {
            beside = H < 10730;
        }
        if (beside) {
            g.Frame2.width = 765;
            g.Picture3_0.top = g.Frame2.top;
            g.Picture3_0.left = g.Frame2.left + g.Frame2.width + 50;
            r.kabeButtonKirikae = true;
        } else {
            g.Picture3_0.top = g.Frame2.top + g.Frame2.height + 30;
            g.Picture3_0.left = 120;
            g.Frame2.width = 1755;
            r.kabeButtonZen = true;
        }
    }

    // The plan board right of the column as it now stands.
    boardBesideColumn(g);

    // Board coordinates: one twip on the screen is HyojiScale millimetres.
    mem.HyojiCenterX = hyojiCenterXOf(in.HyojiScale, in.IdoRyoX, boardZure(g));
    mem.HyojiCenterY = in.HyojiScale * in.IdoRyoY;
    const double w = in.HyojiScale * g.main_bord.width;
    const double h = in.HyojiScale * g.main_bord.height;
    r.subScale = {0, 0, in.HyojiScale * g.Sub_bord.width, in.HyojiScale * g.Sub_bord.height};
    r.mainScale = {0, 0, w, h};

    // The view.
    switch (in.HyojiMode) {
    case 1:
    case 2:
    case 3:
        r.frameView = in.HyojiMode;
        break;
    case 0: {
        r.mainScale = {mem.HyojiCenterX - w / 2, mem.HyojiCenterY + h / 2, w, -h};
        g.Picture1.width = g.main_bord.width;
        if (in.state == mem.FormJotaiMae) {
            if (in.state == 0 && (W != mem.FormHabaMae || H != mem.FormTakasaMae)) {
                r.redrawPlan = true;
                mem.FormHabaMae = W;
                mem.FormTakasaMae = H;
            }
        } else {
            r.redrawPlan = true;
            mem.FormJotaiMae = in.state;
        }
        break;
    }
    default:
        break;
    }

    // The survey pages.
    surveyPages(in, H, g);

    // Floating panels.
    g.Picture2_3.left = centred(W, g.Picture2_3.width);
    g.Picture2_3.top = 1000;
    g.Picture2_6.left = centred(W, g.Picture2_6.width) + 100;
    g.Picture2_6.top = centred(g.SSTab1.height, g.Picture2_6.height) - 1500;
    g.Picture2_20.left = g.Picture2_6.left + centred(g.Picture2_6.width, g.Picture2_20.width);
    g.Picture2_20.top = g.Picture2_6.top + centred(g.Picture2_6.height, g.Picture2_20.height);
    g.Picture2_11.left = centred(W, g.Picture2_11.width) + 100;
    g.Picture2_11.top = 1000;
    g.Picture2_12.left = centred(W, g.Picture2_12.width);
    g.Picture2_12.top = 1000;
    g.Picture2_17.left = centred(W, g.Picture2_17.width);
    g.Picture2_17.top = 1000;
    g.Picture5.left = centred(W, g.Picture5.width);
    g.Picture5.top = centred(H, g.Picture5.height);
    if (in.HyojiMode == 0 || in.HyojiMode == 4) {
        g.Picture2_15.left = g.main_bord.left;
        g.Picture2_15.top = g.main_bord.top + g.main_bord.height - g.Picture2_15.height;
    } else {
        g.Picture2_15.left = g.Sub_bord.left;
        g.Picture2_15.top = g.Sub_bord.top;
    }
    placeOffsetPanel(g, in.NyuryokuMode);

    // The size this pass laid out, for the next one.
    mem.ResizeHabaMae = W;
    mem.ResizeTakasaMae = H;
    return r;
}

}  // namespace kenmora::ui
