// Required strength by the building code (建築基準法施行令に準ずる): reference areas per layer,
// layer weights, supported weights Ｗ, Ａi, Ｃi and Ｑr, and the weight-corrected centres of
// gravity. With this method it is the whole first half of a recalculation.
//
// Layers L = 0..3: layer 0 is the ground floor, layer L ≥ 1 the level at the top of storey L,
// carrying the floor of storey L + 1 and the roof parts, balconies and attic storage there.
#pragma once

#include "model/project.h"

namespace kenmora {

// Fields of SijiJuryoData (field, layer); a field a layer does not use holds no value.
namespace siji {
inline constexpr int YukaMenseki = 0;       // floor area A_f, m²
inline constexpr int YaneMenseki = 1;       // roof-part area A_r, m²
inline constexpr int KabeUe = 2;            // half the wall load of the storey above, kN/m²
inline constexpr int KabeSita = 3;          // half the wall load of the storey below
inline constexpr int YukaKaju = 4;          // floor plus live load of the storey above
inline constexpr int YukaJuryo = 5;         // floor-part weight, kN
inline constexpr int Keijo = 6;             // shape surcharge k_L
inline constexpr int YaneKaju = 7;          // roof load of the storey below
inline constexpr int Sekisetu = 8;          // snow load
inline constexpr int YaneKabeJuryo = 9;     // wall weight under the roof part
inline constexpr int YaneJuryo = 10;        // roof weight of the roof part
inline constexpr int SoJuryo = 11;          // layer weight
inline constexpr int W = 12;                // supported weight Ｗ
inline constexpr int Alpha = 13;            // weight ratio αi
inline constexpr int Ai = 14;               // distribution factor Ａi
inline constexpr int Ci = 15;               // shear coefficient Ｃi
inline constexpr int Qr = 16;               // required strength Ｑr, kN
inline constexpr int BalMenseki = 17;       // balcony area A_b, m²
inline constexpr int KoyaMenseki = 18;      // attic-storage area A_a, m²
inline constexpr int BalKaju = 19;          // balcony load of the storey above
inline constexpr int KoyaKaju = 20;         // attic-storage load of the storey below
inline constexpr int BalJuryo = 21;         // balcony weight
inline constexpr int KoyaJuryo = 22;        // attic-storage weight
inline constexpr int YukaKabeJuryo = 23;    // wall weight of the floor part
}  // namespace siji

// The floor-area step of this method (areas, lists, extents and moments as the coefficient
// methods count them, with attic storage on its own storey only and floors not considered never
// moved), the raw reference areas KajuMenseki 5..8 per storey, YukaMenseki in m² rounded up to
// 0.01 and HituyoYukaMensekiDf unrounded; then SekoureiJusinKeisan.
void SekoureiMensekiKeisan(Project& p);

// The layer table of reference areas (Label3 198..213 as shown, KajuMenseki 0..3 as used: the
// entered table while HoseiYukaMensekiChk is on), SekoureiHituyoTairyoku, then the centres of
// gravity of the lower storeys weighted by the storeys above.
void SekoureiJusinKeisan(Project& p);

// From the layer table and the load panel: shape surcharges, T, Rt, SijiJuryoData,
// HituyoTairyoku and the captions Label8 30..50, 52, 54..56.
// T follows the building code: T = h(0.02 + 0.01α), α the share of h taken by storeys of timber
// (or steel); 0.03h when every storey is timber. A non-timber ground storey with no building
// height gives no T: Ａi (storeys 2, 3), Ｃi and Ｑr are then left without a value, Qr is 0 and
// their captions and Rt's are blank.
void SekoureiHituyoTairyoku(Project& p);

}  // namespace kenmora
