#include "board/genten_ido.h"

#include "model/plan_services.h"

namespace kenmora {

namespace {

IdoData idoData(const Project& p) { return {p.ZumenData, p.ZumenDataSu, p.BackData, p.BackDataSu}; }

void ido(Project& p, IdoJotai& j) {
    // The scope of this move is recorded with it for its undo, and the data it finds.
    j.IdoZenKai = p.IdoZenKai;
    j.IdoKai = p.display.HyojiKai;
    j.IdoBack = p.display.m_hyoji_BackData;
    j.IdoMae = idoData(p);
    j.IdoAto.reset();
    ZumenDataIdo(p, p.display);
}

}  // namespace

void GentenIdoKaisi(Project& p, IdoJotai& j, bool zenKai) {
    j.GentenBordSitei = false;
    p.IdoZenKai = zenKai;
    j.Zokusei1Mode = 1;
    j.GentenIdoX = j.GentenIdoY = 0;
}

void GentenIdo(Project& p, IdoJotai& j, double x, double y) {
    p.IdoDeltaX = -x;
    p.IdoDeltaY = -y;
    p.HenkoAri = true;
    ido(p, j);
    j.m_hensyu_gentenIDO_modosu = true;
}

void NitenIdoKaisi(Project& p, IdoJotai& j, bool zenKai) {
    j.GentenBordSitei = false;
    p.IdoZenKai = zenKai;
    j.IdoTenMachi = true;
}

void NitenIdo(Project& p, IdoJotai& j) {
    p.HenkoAri = true;
    j.m_hensyu_BackDATAIDO_modosu = true;
    ido(p, j);
}

void IdoModosu(Project& p, IdoJotai& j, bool genten) {
    p.IdoDeltaX = -p.IdoDeltaX;
    p.IdoDeltaY = -p.IdoDeltaY;
    IdoData now = idoData(p);
    if (j.IdoMae && j.IdoAto && now == *j.IdoAto) {
        p.ZumenData = j.IdoMae->ZumenData;
        p.ZumenDataSu = j.IdoMae->ZumenDataSu;
        p.BackData = j.IdoMae->BackData;
        p.BackDataSu = j.IdoMae->BackDataSu;
    } else {
        DisplayState d = p.display;
        d.HyojiKai = int16_t(j.IdoKai);
        d.m_hyoji_BackData = j.IdoBack;
        const bool zen = p.IdoZenKai;
        p.IdoZenKai = j.IdoZenKai;
        ZumenDataIdo(p, d);
        p.IdoZenKai = zen;
    }
    // The other item takes this undo back in turn.
    j.IdoMae = std::move(now);
    j.IdoAto.reset();
    if (genten) j.m_hensyu_gentenIDO_modosu = false;
    else j.m_hensyu_BackDATAIDO_modosu = false;
}

std::optional<GendoGaiTen> IdoModosuGendoGai(const Project& p, const IdoJotai& j) {
    if (j.IdoMae && j.IdoAto && idoData(p) == *j.IdoAto) return std::nullopt;
    DisplayState d = p.display;
    d.HyojiKai = int16_t(j.IdoKai);
    d.m_hyoji_BackData = j.IdoBack;
    return idoGendoGai(p, d, j.IdoZenKai, -p.IdoDeltaX, -p.IdoDeltaY);
}

void IdoSeiriGo(const Project& p, IdoJotai& j) {
    if (j.IdoMae) j.IdoAto = idoData(p);
}

}  // namespace kenmora
