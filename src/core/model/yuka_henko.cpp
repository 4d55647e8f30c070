/*
 * Detects edits to the floor rows of the drawing table and saves, compares and restores the state
 * of the floor-area breakdown. For the first job, a snapshot of the floor rows is taken before an
 * edit and compared with a fresh one afterwards; a difference switches the breakdown off. For the
 * second, another snapshot copies switches, area tables, label texts, adjusters and control states
 * out of the project, can tell whether the project still matches, and can write them all back.
 * Both work on copies, so the project may change freely in between.
 */
#include "model/yuka_henko.h"

namespace kenmora {

// Decides which rows the floor snapshot takes in. A kind missing here could be edited without
// switching the breakdown off.
bool yukaSyubetu(int k) {
    return k == kind::SikakuYuka || k == kind::SankakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka ||
           k == kind::BalSankakuYuka;
}

YukaKioku::YukaKioku(const Project& p) {
    // The position in this list is the position in suti, whose size bounds the loop below, so the
    // list must have at least that many columns.
    static constexpr int kRetu[] = {col::ZumenSyubetu, col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2,
                                    col::ZumenKai, col::YukaKaitenKaku, col::YukaSunpoX,
                                    col::YukaSunpoY, col::YukaZokusei};
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        // Other kinds are skipped without leaving a gap, so adding or deleting such a row between
        // two floors leaves the snapshot unchanged.
        if (!yukaSyubetu(z.toInt(col::ZumenSyubetu, r))) continue;
        Gyo& g = gyo_.emplace_back();
        for (std::size_t i = 0; i < g.suti.size(); ++i) g.suti[i] = z.num(kRetu[i], r);
        g.mei = z(col::ZumenMei, r).text();
    }
}

// mae must be taken before the edit. True means the floors differ, even if the switch was already
// off.
bool yukaHenkoUtiwakeKaijo(Project& p, const YukaKioku& mae) {
    if (YukaKioku(p) == mae) return false;
    p.UtiwakeMensekiChk = false;
    return true;
}

namespace {

constexpr int kSijiJuryoLabel = 240;  // Label3(240..255): the supported-weight cells, row by row
constexpr int kChosei = 20;           // VScroll2(20..51): the items' and the end-quarter adjusters

std::array<PerStorey<double>*, 10> menseki(Project& p) {
    return {&p.UtiwakeHituyoMenseki,         &p.UtiwakeBalMenseki,       &p.UtiwakeKoyaMenseki,
            &p.UtiwakeOHMenseki,             &p.UtiwakePotiMenseki,      &p.UtiwakeFukinukeMenseki,
            &p.UtiwakeKoryoNasiMenseki,      &p.UtiwakeSindanMenseki,    &p.UtiwakeKoryoNasiTikanMenseki,
            &p.SindanMensekiDf};
}
std::array<const PerStorey<double>*, 10> menseki(const Project& p) {
    // The cast lets both overloads share one list; just addresses are taken here, nothing is
    // written.
    auto m = menseki(const_cast<Project&>(p));
    std::array<const PerStorey<double>*, 10> c{};
    for (std::size_t i = 0; i < m.size(); ++i) c[i] = m[i];
    return c;
}

}  // namespace

UtiwakeJotai::UtiwakeJotai(const Project& p)
    : chk_{p.UtiwakeMensekiChk, p.Utiwake4bunkatuChk, p.KoryoNasiKeisanChk},
      tanbuDf_(p.TanbuYukaMensekiDf),
      tanbuHosei_(p.TanbuYukaMensekiHosei),
      sijiJuryo_(p.SijiJuryoMensekiHyo),
      check_{p.survey.Check1[2], p.survey.Check1[5], p.survey.Check7},
      enabled_{p.survey.enabled.Check1[5], p.survey.enabled.Check7} {
    const auto m = menseki(p);
    for (std::size_t i = 0; i < m.size(); ++i) menseki_[i] = *m[i];
    for (std::size_t i = 0; i < sijiJuryoLabel_.size(); ++i)
        sijiJuryoLabel_[i] = p.Label3.text(kSijiJuryoLabel + int(i));
    // Entry 0 is VScroll2[20] and entry 31 is VScroll2[51], the last index; going past it throws.
    for (std::size_t i = 0; i < chosei_.size(); ++i) chosei_[i] = p.survey.VScroll2[kChosei + int(i)];
}

// Stops at the first difference. A value added to the snapshot must also be added here and in
// modosu.
bool UtiwakeJotai::onaji(const Project& p) const {
    if (chk_ != std::array<bool, 3>{p.UtiwakeMensekiChk, p.Utiwake4bunkatuChk, p.KoryoNasiKeisanChk}) return false;
    if (check_ != std::array<int16_t, 3>{p.survey.Check1[2], p.survey.Check1[5], p.survey.Check7}) return false;
    if (enabled_ != std::array<bool, 2>{p.survey.enabled.Check1[5], p.survey.enabled.Check7}) return false;
    for (std::size_t i = 0; i < chosei_.size(); ++i)
        if (chosei_[i] != p.survey.VScroll2[kChosei + int(i)]) return false;
    const auto m = menseki(p);
    for (std::size_t i = 0; i < m.size(); ++i)
        if (menseki_[i] != *m[i]) return false;
    if (tanbuDf_ != p.TanbuYukaMensekiDf || tanbuHosei_ != p.TanbuYukaMensekiHosei) return false;
    if (sijiJuryo_ != p.SijiJuryoMensekiHyo) return false;
    for (std::size_t i = 0; i < sijiJuryoLabel_.size(); ++i)
        if (sijiJuryoLabel_[i] != p.Label3.text(kSijiJuryoLabel + int(i))) return false;
    return true;
}

// Assigns the saved values directly and recalculates nothing, so results and the inputs behind
// them must come from the same snapshot.
void UtiwakeJotai::modosu(Project& p) const {
    p.UtiwakeMensekiChk = chk_[0];
    p.Utiwake4bunkatuChk = chk_[1];
    p.KoryoNasiKeisanChk = chk_[2];
    const auto m = menseki(p);
    for (std::size_t i = 0; i < m.size(); ++i) *m[i] = menseki_[i];
    p.TanbuYukaMensekiDf = tanbuDf_;
    p.TanbuYukaMensekiHosei = tanbuHosei_;
    p.SijiJuryoMensekiHyo = sijiJuryo_;
    for (std::size_t i = 0; i < sijiJuryoLabel_.size(); ++i)
        p.Label3.setText(kSijiJuryoLabel + int(i), sijiJuryoLabel_[i]);
    for (std::size_t i = 0; i < chosei_.size(); ++i) p.survey.VScroll2[kChosei + int(i)] = chosei_[i];
    p.survey.Check1[2] = check_[0];
    p.survey.Check1[5] = check_[1];
    p.survey.Check7 = check_[2];
    p.survey.enabled.Check1[5] = enabled_[0];
    p.survey.enabled.Check7 = enabled_[1];
}

}  // namespace kenmora
