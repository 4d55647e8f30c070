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
// The building-code method (HituyoTairyokuHohoNO = 1) has its own steps and is not done here.
void HituyoTairyokuKeisan(Project& p, const SetteiData& settei);

// The steps HituyoTairyokuKeisan ends with, callable on their own for tests: the required
// strength (必耐1 or 必耐2 as chosen) and the weight-based centres of gravity. YukaMenseki must
// hold the hundredths of m² the floor-area step leaves.
void JusinKeisan(Project& p);

// Which required-strength step JusinKeisan runs.
enum class HituyoKeisuHoho { Nasi, Hitai1, Hitai2 };
HituyoKeisuHoho HituyoKeisuSentaku(const Project& p);

// The floor-area list of storey s (1..3).
CellTable& MensekiList(Project& p, int s);
const CellTable& MensekiList(const Project& p, int s);

}  // namespace kenmora
