// Torsion sums of every storey: Σ K·d² about the centre of rigidity and Σ Q·d² about the centre of
// strength, with each element's signed distance and term written into its record.
#pragma once

#include "model/project.h"

namespace kenmora {

// Whether the records of a wall list enter the strength sums regardless of their opening: the
// other strength comes from walls with openings (YuKaikoKabeChk) and the survey box "偏心充足に
// 開口考慮" (Check3(5)) is ticked.
bool kaikoModo(const Project& p);

// Writes fields 27, 28 (every record) and 24, 25 (records entering the strength sum) of the six
// lists and adds them to NejiriGoseiX/Y and NejiriTairyokuX/Y, on top of what those hold.
// Changes neither the order nor the number of records.
void NejiriGoseiKeisan(Project& p);

}  // namespace kenmora
