// The layers of the plan redraw: which renderers the redraw calls, in which order, for each input
// mode and display choice, and the table of renderer functions it calls them through.
//
// A renderer takes everything it draws from as arguments (the project, its display state, the view,
// the displayed storey and the surface) and keeps nothing between calls. Renderers of this build
// are set by boardRenderers(); a layer whose function is empty draws nothing, so the layers of
// later parts of the board plug in by setting their entry.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "draw/board_view.h"
#include "draw/surface.h"
#include "model/display_state.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

class Surface;

// The layers, named as their renderers. The last three are steps of the redraw itself that the
// layer order places between renderers.
enum class Layer {
    BackDataHyoji,               // the DXF underlay of the displayed storey
    BackDataSenHyoji,            // the underlay line table of the displayed storey
    TakaiHyoji,                  // the adjacent storey, faintly
    YukaRinkakuHyoji,            // floor outlines
    HeyameiHyojiKai,             // room names of the displayed (or overlaid) storey
    HeyameiHyojiAll,             // room names of the displayed storey's floors
    HeyasenKesiHyoji,            // room-line erasers in the background colour
    HeyasenSyokyoSenHyoji,       // room-line erasers, floor mode
    HeyasenSyokyoNyuryokuHyoji,  // room-line erasers, eraser mode
    KoyaHyoji,                   // attic-storage outlines
    KoyaNuriHyojiAll,            // attic areas entered by clicks
    SuutiKoyaHyoji,              // attic areas entered numerically
    YonbunkatuSenHyoji,          // four-division quarter lines
    ZumenHyoji,                  // the element layer: walls, labels, dampers, columns, braces
    KanamonoMojiHyoji,           // joint hardware names or N-values
    SeisinSigutiHyoji,           // joint-type dampers
    TorisinMeiHyoji,             // axis names
    TorisinSenHyoji,             // axis lines
    YukaGouseiTorisinHyoji,      // axis lines of the floor-stiffness mode
    YukaSenHyoji,                // floor mode: floor outlines
    SikakuYukaHyoji,             // rectangular floors entered by clicks
    SuutiSikakuYukaHyoji,        // rectangular floors entered numerically
    SankakuYukaHyoji,            // triangular floors
    UsuiHasiraKabeHyoji,         // columns and walls, faintly
    UsuiYukaHyoji,               // axis mode: floor edges of every storey
    TorisinHasiraHyoji,          // axis mode: columns and walls on the axis lines
    NanameTorisinHyoji,          // oblique frame lines
    HariHyoji,                   // beams
    JokaiYukaSenHyoji,           // floor-stiffness mode: the floor edges of storey 2
    HiutiHariHyoji,              // horizontal angle braces
    YukaGouseiHyoji,             // floor-stiffness regions
    YukaMensekiCaption,          // floor mode: Label1(4) = the storey's floor area
    KoyaMensekiCaption,          // attic mode: Label1(4) = the storey's attic area
    JusinKigo,                   // floor mode: the centre of gravity, red, when the area is not 0
    Count
};
inline constexpr int kLayerCount = int(Layer::Count);

std::string_view layerName(Layer l);

struct BoardRenderers;

// What every renderer draws from.
struct BoardDraw {
    Project& p;               // the project; only the renderers that the Parts let write change it
    const SetteiData& settei;
    const DisplayState& d;    // p.display
    const BoardView& view;
    Surface& s;
    int HyojiKai;             // the displayed storey
    const BoardRenderers& r;  // the renderers of the redraw (the element layer calls its row hooks)
};

// The wall whose brace mark is drawn: mark source (30: by the wall's brace code), the wall's ends,
// its brace code and direction class.
struct SujikaiKigoData {
    int source = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int SujikaiHoko = 0;
    int KabeHoko = 0;
};

struct BoardRenderers {
    using LayerFn = std::function<void(const BoardDraw&)>;
    // Draws something for one row of an entity-shaped table (ZumenData or the editor's work table).
    using RowFn = std::function<void(const BoardDraw&, const CellTable& table, int row)>;
    using KigoFn = std::function<void(const BoardDraw&, const SujikaiKigoData&)>;

    std::array<LayerFn, kLayerCount> layer;
    // Called by the element layer for one row.
    RowFn WeeKabeMojiHyoji;    // the label of a wall in wall display mode 5
    RowFn DentoKabeMojiHyoji;  // the word of a hanging wall of traditional construction
    KigoFn SujikaiKigoHyoji;   // brace symbol by the wall's brace code
    KigoFn SujikaiMaruHyoji;   // single-brace circle at the wall's midpoint
    KigoFn SujikaiBatuHyoji;   // cross-brace cross at the wall's midpoint

    const LayerFn& operator[](Layer l) const { return layer[std::size_t(l)]; }
    LayerFn& operator[](Layer l) { return layer[std::size_t(l)]; }
};

// The renderers this build has.
const BoardRenderers& boardRenderers();

// Input modes whose layers are drawn as in wall input: 1 walls, 3 columns, and 4 with traditional
// construction (that mode enters hanging walls instead of beams).
bool kabeModo(int NyuryokuMode, int KohoNO);

// The layers of the redraw for the project's input mode and display choices, in drawing order.
std::vector<Layer> heimenLayers(const Project& p);

}  // namespace kenmora
