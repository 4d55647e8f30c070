/*
 * Draws floors, attic areas, room names, floor-stiffness regions and horizontal braces from the
 * rows of the drawing table. A shape is not stored whole: its edges are separate rows sharing
 * kind, storey and number, and katachiGyo collects them into groups. Upright rectangles are then
 * drawn from the box of their end points, while turned rectangles and triangles use the start
 * points of their edges as corners. A floor's name, fill and name flag are read from its last
 * edge. YukaIroFukki writes to the table; the drawing functions only read it.
 */
#include "board/yuka_hyoji.h"

#include <vector>

#include "base/vb.h"
#include "draw/bord_draw.h"

namespace kenmora {

using namespace bord;

namespace {

int syubetu(const CellTable& z, int r) { return z.toInt(col::ZumenSyubetu, r); }
bool onKai(const CellTable& z, int r, int kai) { return z.num(col::ZumenKai, r) == kai; }
Kado start(const CellTable& z, int r) { return {z.num(1, r), z.num(2, r)}; }

// The rows of each shape number 1..count of the kind on the storey that pass `keep`, in table
// order: the edges of shape n are groups[n].
template <class Keep>
std::vector<std::vector<int>> katachiGyo(const CellTable& z, int rows, int count, int kind, int kai, Keep keep) {
    // Index 0 stays empty so that a shape number is its own index: a count of 3 makes four groups.
    // Callers skip it or find it too short to draw.
    std::vector<std::vector<int>> groups(count > 0 ? std::size_t(count) + 1 : 1);
    if (count <= 0) return groups;
    for (int r = 1; r <= rows; ++r) {
        if (syubetu(z, r) != kind || !onKai(z, r, kai)) continue;
        const double no = z.num(col::ZumenNo, r);
        // The range is tested before the cast to int, so a wild value never reaches it. A number
        // such as 2.5 is dropped, as are rows numbered above the count.
        if (!(no >= 1 && no <= count) || no != int(no) || !keep(r)) continue;
        groups[std::size_t(no)].push_back(r);
    }
    return groups;
}

// The box of the rows' end points, smaller value first.
struct Hako {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool any = false;
    void add(double x, double y) {
        // The first point sets all four bounds; starting from the zeros would pull the box to the
        // origin. Points (100, 200) and (400, 50) give x 100 to 400 and y 50 to 200.
        if (!any) x1 = x2 = x, y1 = y2 = y, any = true;
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
    void add(const CellTable& z, int r) { add(z.num(1, r), z.num(2, r)), add(z.num(3, r), z.num(4, r)); }
    Kado centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
};

template <std::size_t N>
void fill(Surface& s, const std::array<Kado, N>& c, Rgb color) {
    std::array<double, N> xs, ys;
    for (std::size_t i = 0; i < N; ++i) xs[i] = c[i].x, ys[i] = c[i].y;
    s.fillPolygon(xs, ys, color);
}

template <std::size_t N>
void edges(Surface& s, const std::array<Kado, N>& c, Rgb color) {
    for (std::size_t i = 0; i < N; ++i) s.line(c[i].x, c[i].y, c[(i + 1) % N].x, c[(i + 1) % N].y, color);
}

void moji(Surface& s, double HS, const Kado& at, std::string_view text, Rgb color) {
    yukaMojiFont(s, HS);
    s.setForeColor(color);
    s.printCentred(at.x, at.y, text);
}

void pen(Surface& s, int width) {
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(width);
}

void heyasen(const BoardDraw& b, Rgb color, int width) {
    Surface& s = b.s;
    pen(s, width);
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    for (int r = 1; r <= n; ++r)
        if (syubetu(z, r) == kind::HeyasenSyokyo && onKai(z, r, b.HyojiKai)) line(s, zumenSeg(z, r), color);
}

void heyamei(const BoardDraw& b, int kai) {
    if (!b.d.m_hyoji_Heyamei) return;
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    yukaMojiFont(s, b.view.HyojiScale);
    s.setForeColor(iro(3));
    const auto rects = katachiGyo(z, n, b.p.SikakuYukaSu, kind::SikakuYuka, kai, [](int) { return true; });
    for (const auto& g : rects) {
        if (g.size() < 4) continue;
        Hako h;
        for (std::size_t k = 0; k < 4; ++k) h.add(z, g[k]);
        // The flag on the fourth edge decides for the whole floor: 1 hides the name. heyameiMieru
        // applies the same rule in the other layers.
        if (z.num(col::KabeKijunTairyoku, g[3]) == 1) continue;
        const Kado c = h.centre();
        s.printCentred(c.x, c.y, z(col::ZumenMei, g[3]).text());
    }
    // Edges whose name is 0 are filtered out here, so such a triangle is left with fewer than
    // three edges and gets no name.
    const auto tris = katachiGyo(z, n, b.p.SankakuYukaSu, kind::SankakuYuka, kai,
                                 [&](int r) { return !z(col::ZumenMei, r).equals(0); });
    for (const auto& g : tris) {
        if (g.size() < 3) continue;
        if (z.num(col::KabeKijunTairyoku, g[2]) == 1) continue;
        const Kado c = jusin3(start(z, g[0]), start(z, g[1]), start(z, g[2]));
        s.printCentred(c.x, c.y, z(col::ZumenMei, g[2]).text());
    }
}

}  // namespace

void yukaMojiFont(Surface& s, double HyojiScale) {
    s.setFontName(kGothic);
    s.setFontBold(false);
    // Dividing by the scale makes the font size grow as the scale falls: at scale 2 it is 9, at
    // 0.5 it is 36. HyojiScale must not be 0.
    s.setFontSize(18 / HyojiScale);
}

bool heyameiMieru(const DisplayState& d, double HeyameiHihyoji) { return d.m_hyoji_Heyamei && HeyameiHihyoji != 1; }

std::string koyaTakaMoji(double KoyaTakasa) { return "h=" + vb::Format(KoyaTakasa, "0.000"); }

int yukaNuriIro(double YukaZokusei) { return YukaZokusei == 1 ? 22 : YukaZokusei == 2 ? 21 : 8; }

// Gives turned rectangles and triangles their normal colour and unpicked value back. Their
// outlines are drawn in the stored colour, so a stale one would show; SikakuYukaHyoji draws
// upright rectangles in colour 7 whatever the row holds, and they are left alone here.
void YukaIroFukki(Project& p, int HyojiKai) {
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    // While tool 6 is active with a nonzero SutiIdoJotai, triangles keep their present colour;
    // turned rectangles are reset regardless.
    const bool pending = p.display.ToolNo == 6 && p.display.SutiIdoJotai != 0;
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(z, r);
        if (!onKai(z, r, HyojiKai)) continue;
        const double no = z.num(col::ZumenNo, r);
        bool reset = false;
        if (k == kind::SikakuYuka) reset = z.num(col::YukaKaitenKaku, r) != 0 && no >= 1 && no <= p.SikakuYukaSu;
        else if (k == kind::SankakuYuka) reset = !pending && no >= 1 && no <= p.SankakuYukaSu;
        if (!reset) continue;
        z.put(col::ZumenIro, r, Cell::integer(7));
        z.put(col::KabeBairitu, r, Cell::integer(8));
    }
}

void SikakuYukaHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    // Rotation 0 only: the bounding box of a turned rectangle would be larger than the floor, so
    // SuutiSikakuYukaHyoji draws those.
    const auto groups = katachiGyo(z, n, b.p.SikakuYukaSu, kind::SikakuYuka, b.HyojiKai,
                                   [&](int r) { return z.num(col::YukaKaitenKaku, r) == 0; });
    for (const auto& g : groups) {
        if (g.size() < 4) continue;
        Hako h;
        for (std::size_t k = 0; k < 4; ++k) h.add(z, g[k]);
        const int last = g[3];
        if (b.d.m_hyoji_YukaDEnuri) s.filledBox(h.x1, h.y1, h.x2, h.y2, iro(yukaNuriIro(z.num(col::YukaZokusei, last))));
        // Transparent makes the next box an outline only, so the fill just drawn stays visible.
        s.setFillStyle(FillStyle::Transparent);
        s.box(h.x1, h.y1, h.x2, h.y2, iro(7));
        if (heyameiMieru(b.d, z.num(col::KabeKijunTairyoku, last)))
            moji(s, b.view.HyojiScale, h.centre(), z(col::ZumenMei, last).text(), iro(7));
    }
}

void SuutiSikakuYukaHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    const auto groups = katachiGyo(z, n, b.p.SikakuYukaSu, kind::SikakuYuka, b.HyojiKai,
                                   [&](int r) { return z.num(col::YukaKaitenKaku, r) != 0; });
    for (const auto& g : groups) {
        if (g.size() < 4) continue;
        // Works because KabeNyuryokuToroku stores a turned rectangle as a closed loop in table
        // order; reordering its rows would twist the outline. The name goes to the middle of the
        // diagonal between corners 0 and 2.
        const std::array<Kado, 4> c{start(z, g[0]), start(z, g[1]), start(z, g[2]), start(z, g[3])};
        const int last = g[3];
        if (b.d.m_hyoji_YukaDEnuri) fill(s, c, iro(yukaNuriIro(z.num(col::YukaZokusei, last))));
        edges(s, c, iro(z.toInt(col::ZumenIro, last)));
        if (heyameiMieru(b.d, z.num(col::KabeKijunTairyoku, last)))
            moji(s, b.view.HyojiScale, taikakuChuten(c[0], c[2]), z(col::ZumenMei, last).text(), iro(7));
    }
}

void SankakuYukaHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    const auto groups =
        katachiGyo(z, n, b.p.SankakuYukaSu, kind::SankakuYuka, b.HyojiKai, [](int) { return true; });
    for (const auto& g : groups) {
        if (g.size() < 3) continue;
        const std::array<Kado, 3> c{start(z, g[0]), start(z, g[1]), start(z, g[2])};
        const int last = g[2];
        if (b.d.m_hyoji_YukaDEnuri) fill(s, c, iro(yukaNuriIro(z.num(col::YukaZokusei, last))));
        const Rgb color = iro(z.toInt(col::ZumenIro, last));
        edges(s, c, color);
        const std::string name = z(col::ZumenMei, last).text();
        // A triangle named 0 counts as unnamed, in step with the filter in heyamei.
        if (heyameiMieru(b.d, z.num(col::KabeKijunTairyoku, last)) && name != "0")
            moji(s, b.view.HyojiScale, jusin3(c[0], c[1], c[2]), name, color);
    }
}

void YukaSenHyoji(const BoardDraw& b) {
    // The floors of the storey below are drawn, so storey 2 shows those of 1 and storey 3 those of
    // 2; other storeys show nothing.
    if (b.HyojiKai != 2 && b.HyojiKai != 3) return;
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(z, r);
        if ((k != kind::SikakuYuka && k != kind::SankakuYuka) || !onKai(z, r, b.HyojiKai - 1)) continue;
        // Bal is the fixed entry that SitumeiListYomikomi adds to the room names. The style is
        // chosen for each edge, so solid has to be restored after the loop for whatever is drawn
        // next.
        const bool bal = z(col::ZumenMei, r).equalsText("Bal");
        s.setLineStyle(bal ? LineStyle::Dot : LineStyle::Solid);
        line(s, zumenSeg(z, r), iro(3));
    }
    s.setLineStyle(LineStyle::Solid);
}

// Takes single rows without grouping them, so the edges of an incomplete shape show here although
// the grouped layers skip it.
void YukaRinkakuHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(z, r);
        if ((k == kind::SikakuYuka || k == kind::SankakuYuka) && onKai(z, r, b.HyojiKai))
            line(s, zumenSeg(z, r), iro(7));
    }
}

void SankakuYukaNyuryokuHyoji(Surface& s, const DisplayState& d, double HyojiScale, const std::array<Kado, 3>& c,
                              std::string_view name, double HeyameiHihyoji) {
    pen(s, 1);
    fill(s, c, iro(4));
    edges(s, c, iro(5));
    if (heyameiMieru(d, HeyameiHihyoji) && name != "0") moji(s, HyojiScale, jusin3(c[0], c[1], c[2]), name, iro(5));
}

int SikakuYukaNuriHyoji(Surface& s, const DisplayState& d, double HyojiScale, const std::array<Kado, 4>& c,
                        std::string_view name, double HeyameiHihyoji) {
    pen(s, 1);
    fill(s, c, iro(4));
    edges(s, c, iro(5));
    // The fill and outline are drawn either way; -1 tells the caller that the name was not, 0 that
    // it was.
    if (!heyameiMieru(d, HeyameiHihyoji)) return -1;
    moji(s, HyojiScale, taikakuChuten(c[0], c[2]), name, iro(5));
    return 0;
}

// ---- attic storage ----

void KoyaHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    s.setLineWidth(1);
    // Set by hand because pen would make the line solid; the style goes back to solid at the end
    // so that later layers are not dotted.
    s.setLineStyle(LineStyle::Dot);
    for (int r = 1; r <= n; ++r)
        if (syubetu(z, r) == kind::KoyaMonooki && onKai(z, r, b.HyojiKai)) line(s, zumenSeg(z, r), iro(2));
    s.setLineStyle(LineStyle::Solid);
}

void KoyaNuriHyojiAll(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    // Attic areas take their numbers from the counter of the rectangular floors, so that count is
    // the bound here; an area numbered above it would not be drawn.
    const auto groups = katachiGyo(z, n, b.p.SikakuYukaSu, kind::KoyaMonooki, b.HyojiKai,
                                   [&](int r) { return z.num(col::YukaKaitenKaku, r) == 0; });
    for (const auto& g : groups) {
        if (g.size() < 4) continue;
        Hako h;
        for (std::size_t k = 0; k < 4; ++k) h.add(z, g[k]);
        if (b.d.m_hyoji_YukaDEnuri) {
            s.filledBox(h.x1, h.y1, h.x2, h.y2, iro(8));
        } else {
            s.setLineStyle(LineStyle::Dot);
            s.line(h.x1, h.y1, h.x2, h.y2, iro(2));
            s.line(h.x1, h.y2, h.x2, h.y1, iro(2));
            s.setLineStyle(LineStyle::Solid);
        }
        s.setFillStyle(FillStyle::Transparent);
        s.box(h.x1, h.y1, h.x2, h.y2, iro(2));
        moji(s, b.view.HyojiScale, h.centre(), koyaTakaMoji(z.num(col::KoyaTakasa, g[3])), iro(2));
    }
}

void SuutiKoyaHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 1);
    const auto groups = katachiGyo(z, n, b.p.SikakuYukaSu, kind::KoyaMonooki, b.HyojiKai,
                                   [&](int r) { return z.num(col::YukaKaitenKaku, r) != 0; });
    for (const auto& g : groups) {
        if (g.size() < 4) continue;
        const std::array<Kado, 4> c{start(z, g[0]), start(z, g[1]), start(z, g[2]), start(z, g[3])};
        if (b.d.m_hyoji_YukaDEnuri) fill(s, c, iro(8));
        edges(s, c, iro(2));
        moji(s, b.view.HyojiScale, taikakuChuten(c[0], c[2]), koyaTakaMoji(z.num(col::KoyaTakasa, g[3])), iro(2));
    }
}

void KoyaNuriHyoji(Surface& s, double HyojiScale, const std::array<Kado, 4>& c, std::string_view takaText) {
    pen(s, 1);
    fill(s, c, iro(4));
    edges(s, c, iro(5));
    moji(s, HyojiScale, taikakuChuten(c[0], c[2]), "h=" + std::string(takaText), iro(5));
}

// ---- room names and room-line erasers ----

void HeyameiHyojiAll(const BoardDraw& b) { heyamei(b, b.HyojiKai); }

void HeyameiHyojiKai(const BoardDraw& b) {
    int kai = b.HyojiKai;
    // Only with TakaiNomiChk set does the option shift the storey; options other than 0 and 2
    // leave the displayed one. With option 2 on storey 1 the names of storey 2 appear.
    if (b.d.TakaiNomiChk) {
        if (b.d.Option9 == 0) kai = b.HyojiKai - 1;
        else if (b.d.Option9 == 2) kai = b.HyojiKai + 1;
    }
    heyamei(b, kai);
}

// Painting in the background colour hides what lies beneath, so this must come after the lines it
// is to wipe out.
void HeyasenKesiHyoji(const BoardDraw& b) { heyasen(b, b.s.backColor(), 1); }
void HeyasenSyokyoSenHyoji(const BoardDraw& b) { heyasen(b, iro(8), 1); }
void HeyasenSyokyoNyuryokuHyoji(const BoardDraw& b) { heyasen(b, iro(2), 3); }

// ---- floor-stiffness regions and horizontal braces ----

const char* yukaGouseiMoji(int choice) {
    static const char* const kMoji[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪",
                                        "⑫", "⑬", "⑭", "⑮", "⑯", "",   "31", "32", "33", "34", "35"};
    // Choices count from 1: 1 gives ①, 18 gives 31 and 22 gives 35. Anything else gives null,
    // which must be tested before a string is made from it.
    return choice >= 1 && choice <= 22 ? kMoji[choice - 1] : nullptr;
}

std::vector<YukaGouseiRyoiki> yukaGouseiRyoiki(const Project& p, int kai, bool sentakuOnly) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    std::vector<YukaGouseiRyoiki> out;
    if (n < 1 || p.YukaGouseiSu < 1) return out;
    // With sentakuOnly just the rows in the mark colour 5 are kept, so the box and centre cover
    // the marked edges alone.
    const auto groups = katachiGyo(z, n, p.YukaGouseiSu, kind::YukaGousei, kai,
                                   [&](int r) { return !sentakuOnly || z.num(col::ZumenIro, r) == 5; });
    for (std::size_t no = 1; no < groups.size(); ++no) {
        // Numbers without rows are skipped, so a region's place in the result is not its number;
        // g.no keeps that.
        if (groups[no].empty()) continue;
        YukaGouseiRyoiki g;
        g.no = int(no);
        g.rows = groups[no];
        Hako h;
        for (int r : g.rows) {
            h.add(z, r);
            const double v = z.num(col::YukaGouseiSiyo, r);
            // The last row with a usable choice gives the label; a fraction or a choice out of
            // range leaves the label found so far.
            if (const char* m = v == int(v) ? yukaGouseiMoji(int(v)) : nullptr) g.label = m;
        }
        g.xmin = h.x1, g.ymin = h.y1, g.xmax = h.x2, g.ymax = h.y2;
        out.push_back(std::move(g));
    }
    return out;
}

std::optional<std::array<Kado, 2>> hiutiMaru(double x1, double y1, double x2, double y2) {
    // A brace along an axis has no diagonal direction to push the circles in, so it gets none.
    if (x1 == x2 || y1 == y2) return std::nullopt;
    const double sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // Moves each centre 53 outward on both axes, about 75 in a straight line, which is the radius
    // HiutiHariHyoji uses; each circle therefore just meets the brace end. From (0, 0) to (900,
    // 900) the centres are (-53, -53) and (953, 953).
    return std::array<Kado, 2>{Kado{x1 - 53 * sx, y1 - 53 * sy}, Kado{x2 + 53 * sx, y2 + 53 * sy}};
}

void YukaGouseiHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    pen(s, 2);
    const CellTable& z = b.p.ZumenData;
    // All regions are drawn first, then the marked edges again in colour 5. In a single pass a
    // marked edge could be covered by a neighbouring region's edge on the same line.
    for (bool sentaku : {false, true}) {
        for (const YukaGouseiRyoiki& g : yukaGouseiRyoiki(b.p, b.HyojiKai, sentaku)) {
            Rgb last;
            for (int r : g.rows) {
                last = iro(sentaku ? 5 : z.toInt(col::ZumenIro, r));
                line(s, zumenSeg(z, r), last);
            }
            s.setFontName(kGothic);
            s.setFontBold(true);
            s.setFontSize(32 / b.view.HyojiScale);
            s.setForeColor(last);
            const Kado c = g.centre();
            if (!g.label.empty()) s.printCentred(c.x, c.y, g.label);
            s.setFontBold(false);
        }
    }
}

void HiutiHariHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 2);
    s.setFillStyle(FillStyle::Transparent);
    for (int r = 1; r <= n; ++r) {
        if (syubetu(z, r) != kind::HiutiHari || !onKai(z, r, b.HyojiKai)) continue;
        const Seg g = zumenSeg(z, r);
        const Rgb c = iro(z.toInt(col::ZumenIro, r));
        line(s, g, c);
        if (const auto m = hiutiMaru(g.x1, g.y1, g.x2, g.y2))
            for (const Kado& k : *m) s.circle(k.x, k.y, 75, c);
    }
}

void JokaiYukaSenHyoji(const BoardDraw& b) {
    // On storey 2 and above nothing is drawn; below that, the floors of storey 2 are laid over the
    // plan in a thick line.
    if (b.HyojiKai > 1) return;
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    pen(s, 3);
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(z, r);
        if ((k == kind::SikakuYuka || k == kind::SankakuYuka) && onKai(z, r, 2)) line(s, zumenSeg(z, r), Rgb{0, 192, 0});
    }
}

}  // namespace kenmora
