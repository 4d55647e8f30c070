/*
 * Adds up each wall's stiffness and strength times its squared distance from the storey's centres.
 * The centres must be final before this runs, since the distances are taken from them as they
 * stand.
 */
#include "calc/nejiri.h"

namespace kenmora {

bool kaikoModo(const Project& p) { return p.YuKaikoKabeChk && p.survey.Check3[5] != 0; }

void NejiriGoseiKeisan(Project& p) {
    const bool modo = kaikoModo(p);
    const bool ippan = p.SindanHohoNO == sindan::Ippan;
    auto list = [&](KabeList& L, double gosin, double gosinTairyoku, double& nejiriGosei, double& nejiriTairyoku) {
        for (int r = 1; r <= L.Su(); ++r) {
            KabeListRec& rec = L(r);
            // Signed distance in m: a wall at 5000 with the centre at 3000 gives 2, and a
            // stiffness of 50 then adds 200.
            double d = (rec[kl::KabeListIti] - gosin) / 1000;
            rec[kl::KabeListGosinKyori] = d;
            rec[kl::KabeListGoseiNijo] = d * d * rec[kl::KabeListGosei];
            nejiriGosei += rec[kl::KabeListGoseiNijo];
            // Records that fail this keep their strength distance and term unchanged.
            if (modo || (ippan && rec[kl::KabeListKaiko] == 0)) {
                double e = (rec[kl::KabeListIti] - gosinTairyoku) / 1000;
                rec[kl::KabeListTairyokuKyori] = e;
                rec[kl::KabeListTairyokuNijo] = e * e * rec[kl::KabeListTairyoku];
                nejiriTairyoku += rec[kl::KabeListTairyokuNijo];
            }
        }
    };
    for (int s = 1; s <= 3; ++s) {
        // Walls along y are placed by their x, so their list is measured from the x centres, and
        // the other way round below.
        list(p.KabeListY[s], p.GosinX[s], p.GosinTairyokuX[s], p.NejiriGoseiY[s], p.NejiriTairyokuY[s]);
        list(p.KabeListX[s], p.GosinY[s], p.GosinTairyokuY[s], p.NejiriGoseiX[s], p.NejiriTairyokuX[s]);
    }
}

}  // namespace kenmora
