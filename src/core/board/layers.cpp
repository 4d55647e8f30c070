/*
 * Turns the project's input mode and display choices into an ordered list of plan layers, and ties
 * each layer to the function that draws it. heimenLayers packs the choices into a LayerQuery and
 * hands it to one builder per mode; the builder appends Layer values in drawing order, so later
 * entries come out on top of earlier ones. boardRenderers supplies the functions separately, in a
 * table indexed by the same Layer values. A new layer therefore needs an enum entry, a name at the
 * same position, a binding and a place in at least one builder.
 */
#include "board/layers.h"

#include "board/back_data_hyoji.h"
#include "board/heimen_saihyoji.h"
#include "board/jiku_sen.h"
#include "board/jiku_hyoji.h"
#include "board/kigo_hyoji.h"
#include "board/takai_hyoji.h"
#include "board/yuka_hyoji.h"
#include "board/zumen_hyoji.h"

namespace kenmora {

namespace {

using L = Layer;

// Refers to the project's display state instead of copying it, so it must not outlive the
// heimenLayers call that builds it.
struct LayerQuery {
    const DisplayState& d;
    bool joint;        // SetugoKeisanUMU = 1
    bool takaiNomi;    // the overlay stands alone
};

void underlay(std::vector<Layer>& out) {
    out.push_back(L::BackDataHyoji);
    out.push_back(L::BackDataSenHyoji);
}

// The wall-type modes. With TakaiNomiChk on and the underlay, IppanBack and joint choices off, the
// list is just TakaiHyoji and HeyameiHyojiKai.
void kabe(const LayerQuery& q, std::vector<Layer>& out) {
    // This choice shows the underlay alone: the early return also skips the axis names that the
    // joint choice would add at the end.
    if (q.d.m_hyoji_BackData) {
        underlay(out);
        return;
    }
    // Here the underlay only replaces the room and outline backdrop; the wall elements below are
    // still added over it.
    if (q.d.m_hyoji_IppanBack) {
        underlay(out);
    } else {
        out.push_back(L::TakaiHyoji);
        if (!q.takaiNomi) out.push_back(L::YukaRinkakuHyoji);
        out.push_back(L::HeyameiHyojiKai);
        if (!q.takaiNomi) {
            out.push_back(L::HeyasenKesiHyoji);
            out.push_back(L::KoyaHyoji);
        }
    }
    if (!q.takaiNomi) {
        if (q.d.m_hyoji_4bunkatu) out.push_back(L::YonbunkatuSenHyoji);
        out.push_back(L::ZumenHyoji);
        out.push_back(L::KanamonoMojiHyoji);
        out.push_back(L::SeisinSigutiHyoji);
    }
    if (q.joint) out.push_back(L::TorisinMeiHyoji);
}

// Unlike in kabe, m_hyoji_BackData does not end the list: the area caption, the axis names and the
// centre of gravity follow in both branches.
void yuka(const LayerQuery& q, std::vector<Layer>& out) {
    if (q.d.m_hyoji_BackData) {
        underlay(out);
    } else {
        // Only the floor outline gives way to the underlay; the entered floor areas are added
        // either way.
        if (q.d.m_hyoji_IppanBack) underlay(out);
        else out.push_back(L::YukaSenHyoji);
        for (Layer l : {L::SikakuYukaHyoji, L::SuutiSikakuYukaHyoji, L::SankakuYukaHyoji, L::HeyasenSyokyoSenHyoji,
                        L::KoyaHyoji})
            out.push_back(l);
        if (q.d.m_hyoji_YukaDEhasira) out.push_back(L::UsuiHasiraKabeHyoji);
        if (q.d.m_hyoji_4bunkatu) out.push_back(L::YonbunkatuSenHyoji);
    }
    out.push_back(L::YukaMensekiCaption);
    if (q.joint) out.push_back(L::TorisinMeiHyoji);
    // Placed last so that no other layer covers the mark.
    out.push_back(L::JusinKigo);
}

void torisin(const LayerQuery& q, std::vector<Layer>& out) {
    out.push_back(L::UsuiYukaHyoji);
    out.push_back(L::KoyaHyoji);
    out.push_back(L::TorisinHasiraHyoji);
    if (q.joint) out.push_back(L::TorisinSenHyoji);
    out.push_back(L::NanameTorisinHyoji);
}

void hari(const LayerQuery& q, std::vector<Layer>& out) {
    for (Layer l : {L::YukaRinkakuHyoji, L::HeyasenKesiHyoji, L::HeyameiHyojiAll, L::KoyaHyoji, L::UsuiHasiraKabeHyoji})
        out.push_back(l);
    if (q.joint) out.push_back(L::TorisinSenHyoji);
    out.push_back(L::HariHyoji);
}

// The underlay replaces the outline group only. The attic areas, quarter lines and caption follow
// in both cases, and m_hyoji_IppanBack has no effect in this mode.
void koya(const LayerQuery& q, std::vector<Layer>& out) {
    if (q.d.m_hyoji_BackData) {
        underlay(out);
    } else {
        for (Layer l : {L::YukaRinkakuHyoji, L::HeyasenKesiHyoji, L::HeyameiHyojiAll, L::KoyaHyoji}) out.push_back(l);
    }
    if (q.joint) out.push_back(L::TorisinMeiHyoji);
    out.push_back(L::KoyaNuriHyojiAll);
    out.push_back(L::SuutiKoyaHyoji);
    if (q.d.m_hyoji_YukaDEhasira) out.push_back(L::UsuiHasiraKabeHyoji);
    if (q.d.m_hyoji_4bunkatu) out.push_back(L::YonbunkatuSenHyoji);
    out.push_back(L::KoyaMensekiCaption);
}

void heyasen(const LayerQuery& q, std::vector<Layer>& out) {
    out.push_back(L::YukaRinkakuHyoji);
    out.push_back(L::HeyameiHyojiAll);
    out.push_back(L::UsuiHasiraKabeHyoji);
    if (q.joint) out.push_back(L::TorisinMeiHyoji);
    out.push_back(L::HeyasenSyokyoNyuryokuHyoji);
}

void yukaGousei(const LayerQuery& q, std::vector<Layer>& out) {
    out.push_back(L::YukaRinkakuHyoji);
    out.push_back(L::HeyasenKesiHyoji);
    // One or the other, never both: the choice for faint columns and walls takes the place of the
    // storey 2 floor edges.
    out.push_back(q.d.m_hyoji_YukaDEhasira ? L::UsuiHasiraKabeHyoji : L::JokaiYukaSenHyoji);
    out.push_back(L::KoyaHyoji);
    if (q.joint) out.push_back(L::YukaGouseiTorisinHyoji);
    out.push_back(L::HiutiHariHyoji);
    out.push_back(L::YukaGouseiHyoji);
}

// Adds nothing, so heimenLayers returns an empty list for modes 5, 8, 9 and 10.
void nasi(const LayerQuery&, std::vector<Layer>&) {}

// The layers by input mode 0..11. Mode 4 is the beam mode here; with traditional construction it
// is a wall mode (kabeModo) and takes the wall entry.
using ModeLayers = void (*)(const LayerQuery&, std::vector<Layer>&);
// Indexed directly by the input mode, so the order and the size of 12 must agree with the 0 to 11
// test in heimenLayers. kabeModo is asked first, which is why hari is reached only when KohoNO is
// not 2.
constexpr ModeLayers kModeLayers[12] = {
    yuka,     // 0 floors
    kabe,     // 1 walls
    torisin,  // 2 axis lines
    kabe,     // 3 columns
    hari,     // 4 beams
    nasi,     // 5 quarter floor areas
    koya,     // 6 attic storage
    heyasen,  // 7 room-line erasers
    nasi,     // 8
    nasi,     // 9
    nasi,     // 10
    yukaGousei,  // 11 floor stiffness
};

// Matched to the Layer enum by position alone. Inserting a layer in the enum without a name at the
// same place shifts every later name, and the compiler does not notice.
constexpr std::string_view kNames[kLayerCount] = {
    "BackDataHyoji",      "BackDataSenHyoji",     "TakaiHyoji",         "YukaRinkakuHyoji",
    "HeyameiHyojiKai",    "HeyameiHyojiAll",      "HeyasenKesiHyoji",   "HeyasenSyokyoSenHyoji",
    "HeyasenSyokyoNyuryokuHyoji", "KoyaHyoji",    "KoyaNuriHyojiAll",   "SuutiKoyaHyoji",
    "YonbunkatuSenHyoji", "ZumenHyoji",           "KanamonoMojiHyoji",  "SeisinSigutiHyoji",
    "TorisinMeiHyoji",    "TorisinSenHyoji",      "YukaGouseiTorisinHyoji", "YukaSenHyoji",
    "SikakuYukaHyoji",    "SuutiSikakuYukaHyoji", "SankakuYukaHyoji",   "UsuiHasiraKabeHyoji",
    "UsuiYukaHyoji",      "TorisinHasiraHyoji",   "NanameTorisinHyoji", "HariHyoji",
    "JokaiYukaSenHyoji",  "HiutiHariHyoji",       "YukaGouseiHyoji",    "YukaMensekiCaption",
    "KoyaMensekiCaption", "JusinKigo",
};

// Each binding names its layer, so the order of these lines does not matter; drawing order comes
// from the builders. An entry left out stays an empty std::function, which throws when called, so
// the redraw has to test it first.
BoardRenderers makeRenderers() {
    BoardRenderers r;
    r[L::TakaiHyoji] = TakaiHyoji;
    r[L::ZumenHyoji] = ZumenHyoji;
    r[L::BackDataHyoji] = BackDataHyoji;
    r[L::BackDataSenHyoji] = BackDataSenHyoji;
    r[L::SikakuYukaHyoji] = SikakuYukaHyoji;
    r[L::SuutiSikakuYukaHyoji] = SuutiSikakuYukaHyoji;
    r[L::SankakuYukaHyoji] = SankakuYukaHyoji;
    r[L::YukaSenHyoji] = YukaSenHyoji;
    r[L::YukaRinkakuHyoji] = YukaRinkakuHyoji;
    r[L::KoyaHyoji] = KoyaHyoji;
    r[L::KoyaNuriHyojiAll] = KoyaNuriHyojiAll;
    r[L::SuutiKoyaHyoji] = SuutiKoyaHyoji;
    r[L::HeyameiHyojiAll] = HeyameiHyojiAll;
    r[L::HeyameiHyojiKai] = HeyameiHyojiKai;
    r[L::HeyasenKesiHyoji] = HeyasenKesiHyoji;
    r[L::HeyasenSyokyoSenHyoji] = HeyasenSyokyoSenHyoji;
    r[L::HeyasenSyokyoNyuryokuHyoji] = HeyasenSyokyoNyuryokuHyoji;
    r[L::YukaGouseiHyoji] = YukaGouseiHyoji;
    r[L::HiutiHariHyoji] = HiutiHariHyoji;
    r[L::JokaiYukaSenHyoji] = JokaiYukaSenHyoji;
    r[L::YukaMensekiCaption] = YukaMensekiCaption;
    r[L::KoyaMensekiCaption] = KoyaMensekiCaption;
    r[L::JusinKigo] = YukaJusinKigo;
    r[L::TorisinMeiHyoji] = TorisinMeiHyoji;
    r[L::TorisinSenHyoji] = TorisinSenHyoji;
    r[L::YukaGouseiTorisinHyoji] = YukaGouseiTorisinHyoji;
    r[L::UsuiYukaHyoji] = UsuiYukaHyoji;
    r[L::TorisinHasiraHyoji] = TorisinHasiraHyoji;
    r[L::NanameTorisinHyoji] = NanameTorisinHyoji;
    r[L::HariHyoji] = HariHyoji;
    r[L::YonbunkatuSenHyoji] = YonbunkatuSenHyoji;
    r[L::UsuiHasiraKabeHyoji] = UsuiHasiraKabeHyoji;
    r[L::KanamonoMojiHyoji] = KanamonoMojiHyoji;
    r[L::SeisinSigutiHyoji] = SeisinSigutiHyoji;
    // These hooks are not layers and have no place in the order. The element layer calls them for
    // single rows or walls through the renderer table in BoardDraw.
    r.WeeKabeMojiHyoji = WeeKabeMojiHyoji;
    r.DentoKabeMojiHyoji = DentoKabeMojiHyoji;
    r.SujikaiKigoHyoji = SujikaiKigoHyoji;
    r.SujikaiMaruHyoji = SujikaiMaruHyoji;
    r.SujikaiBatuHyoji = SujikaiBatuHyoji;
    return r;
}

}  // namespace

std::string_view layerName(Layer l) {
    const int i = int(l);
    // The range test keeps Layer::Count, or a number cast to Layer, from reading past the name
    // table.
    return i >= 0 && i < kLayerCount ? kNames[i] : std::string_view("?");
}

bool kabeModo(int NyuryokuMode, int KohoNO) {
    return NyuryokuMode == 1 || NyuryokuMode == 3 || (NyuryokuMode == 4 && KohoNO == 2);
}

std::vector<Layer> heimenLayers(const Project& p) {
    const DisplayState& d = p.display;
    const int mode = d.NyuryokuMode;
    std::vector<Layer> out;
    // Guards the table index below; an unknown mode gives an empty list, not an error.
    if (mode < 0 || mode > 11) return out;
    const LayerQuery q{d, p.SetugoKeisanUMU == 1, d.TakaiNomiChk};
    // Must come before the table lookup, because mode 4 with KohoNO 2 would otherwise get the beam
    // layers.
    if (kabeModo(mode, p.KohoNO)) kabe(q, out);
    else kModeLayers[mode](q, out);
    return out;
}

const BoardRenderers& boardRenderers() {
    // Built on the first call and shared by reference afterwards; C++ guarantees that this
    // initialisation runs once even with several threads.
    static const BoardRenderers r = makeRenderers();
    return r;
}

}  // namespace kenmora
