// First half of every recalculation: floor areas, plan extents, moments, floor-area lists and
// centres of gravity of each storey, then the required strength Qr by the manual's coefficients
// (必耐1 or 必耐2) with the captions of the required-strength table.
#pragma once

#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// Recomputes every floor-area and required-strength result of p from its entity table and
// switches. Never edits the entity table. Where an area the formulas divide by is 0 (no floor on
// storey 1, a storey counted with nothing but zero-height attic storage) the affected results
// are blanked (0, captions "") rather than left from an earlier run.
// With the building-code method (HituyoTairyokuHohoNO = 1) the whole run is the chain of
// SekoureiMensekiKeisan (calc/sekourei.h) instead.
void HituyoTairyokuKeisan(Project& p, const SetteiData& settei);

// How the floor-area step counts. The coefficient methods run it with the project's switch for
// floors not considered and with attic storage weighing on the storeys below; the building-code
// method ignores that switch, counts attic storage on its own storey only and collects the full
// plan areas of the load table instead of the drawn-part areas.
struct MensekiHoho {
    bool koryoNasiKaesi = false;  // floors not considered count on the storey below (Check7)
    bool jokaiKoya = true;        // attic storage of storeys 2 and 3 also counts below
    bool sekoureiKaju = false;    // KajuMenseki 5..8 as the building-code reference areas
};

// The floor-area step: resets every floor-area result and recomputes areas, extents, moments,
// lists and first centres from the entity table. YukaMenseki is left in hundredths of m².
void YukaMensekiKeisan(Project& p, const MensekiHoho& hoho);

// Some row of the floor-area list of storey s carries the floor attribute zokusei.
bool MensekiListZokuseiAri(const Project& p, int s, int zokusei);

// The shape factor the required strength of storey s (methods 2 and 3) is formed with: the
// entered one when the survey page forces it (Check3(2)), else the larger of computed and entered.
double SaiyoKeijoWarimasi(const Project& p, int s);

// The factors of a storey's required strength: floor area A (m²), shape factor F, soft-ground,
// structure, region and non-timber-ground factors, the snow addition and the required strength per
// floor area C (kN/m²).
struct HituyoInsi {
    double A, F, jiban, kozotai, tiiki, himokuzo, sekisetu, C;
};
// Qr = A × (F × (jiban × (kozotai × (tiiki × (himokuzo × (sekisetu + C)))))) to hundredths, rounded
// half up, or up from an excess of 0.001 kN (`kiriage`).
double HituyoTairyokuSiki(const HituyoInsi& k, bool kiriage);

// Shape surcharge of storey s from its own plan extents: 0 without extents, 1.3 when a side is
// under 4 m, 1.15 under 6 m, else 1.
double KeijoWarimasiHeimen(const Project& p, int s);

// The steps HituyoTairyokuKeisan ends with, callable on their own for tests: the required
// strength (必耐1 or 必耐2 as chosen) and the weight-based centres of gravity. YukaMenseki must
// hold the hundredths of m² the floor-area step leaves.
void JusinKeisan(Project& p);

// The end of both centre-of-gravity steps: each storey's sums W, MX, MY kept for the floor-area
// page and, where W > 0, the centre JusinX = Fix(1000 MX / W), JusinY likewise.
void JusinSettei(Project& p, const PerStorey<double>& W, const PerStorey<double>& MX, const PerStorey<double>& MY);

// Which required-strength step JusinKeisan runs.
enum class HituyoKeisuHoho { Nasi, Hitai1, Hitai2 };
HituyoKeisuHoho HituyoKeisuSentaku(const Project& p);

// The floor-area list of storey s (1..3).
CellTable& MensekiList(Project& p, int s);
const CellTable& MensekiList(const Project& p, int s);

}  // namespace kenmora
