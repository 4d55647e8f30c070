#include "model/reset.h"

#include <utility>

#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"
#include "model/sentaku_captions.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {
namespace {

// Hardware class symbols of row 0 of the hardware tally, classes 0..10.
constexpr const char* kKanamonoKigo[11] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)",
                                          "(と)", "(ち)", "(り)", "(ぬ)", "-"};

// The wall specification table of a new project: names empty, values 0, fields 13..15 kept.
void resetKabeSiyo(CellTable& fresh, const CellTable& old) {
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        for (int f = 0; f <= 2; ++f) fresh(f, r) = Cell::str("");
        for (int f = 13; f <= 15; ++f) fresh(f, r) = old(f, r);
    }
}

// The Display-menu ticks a new project sets; the others stay as the user left them.
void resetDisplay(DisplayState& d, const SetteiData& s) {
    d.HyojiKai = 1;
    d.HyojiMode = 4;
    d.KabeHyojiMode = 0;
    d.m_hyoji_Ippan = true;
    d.m_hyoji_IppanBack = false;
    d.m_hyoji_BackData = false;
    d.BackMenuHyoji = false;
    d.m_hyoji_Hojosen = true;
    d.m_hyoji_4bunkatu = false;
    d.m_hyoji_HyojiZahyo = false;
    d.m_hyoji_TatemonogaiData = false;
    d.m_hyoji_hensinkyori = s.KyoyoHensinChk;
    d.m_hyoji_SubPanel = s.SubPanelHyoji;
    d.GridHyojiChk = s.GRIDONCHK;
    d.NyuryokuMode = 0;
    d.KyuchakuMode = 3;
    d.GridBunkatuSu = 2;
    d.m_hyoji_Sujikai = true;
    d.m_hyoji_KHC1 = true;
    d.m_hyoji_KHC2 = d.m_hyoji_KHC3 = d.m_hyoji_KHC4 = d.m_hyoji_KHC5 = false;
    d.m_hyoji_Kabe1 = true;
    d.m_hyoji_Kabe2 = d.m_hyoji_Kabe3 = d.m_hyoji_Kabe4 = d.m_hyoji_Kabe5 = false;
    d.m_hyoji_Kabe6 = d.m_hyoji_Kabe7 = d.m_hyoji_Kabe8 = d.m_hyoji_Kabe9 = d.m_hyoji_Kabe10 = false;
    d.m_hyoji_torisin_kan = true;
    d.m_hyoji_torisindeforut = false;
    d.m_hyoji_torisin_nini = false;
    d.m_hyoji_kanamono = d.m_hyoji_kanamono1 = d.m_hyoji_kanamono3 = false;
    d.m_hyoji_kanamonoSetugo = false;
}

// The per-model defaults, read again from the store and copied into the project.
void takeModelDefaults(Project& p, SetteiData& s, const SettingsStore& store) {
    loadModelDefaults(store, s);
    p.HDhyojiFlag = parseHDhyojiChk(s.HDhyojiChk);
    const auto g1 = parseSyokiGosei(s.SyokiGosei1, 0.7);
    const auto g2 = parseSyokiGosei(s.SyokiGosei2, 1);
    p.KaiHokoKeisu[2][0] = g1[0];
    p.KaiHokoKeisu[3][0] = g1[1];
    p.KaiHokoKeisu[2][1] = g1[2];
    p.KaiHokoKeisu[3][1] = g1[3];
    p.KaiHokoKeisu[2][2] = g2[0];
    p.KaiHokoKeisu[3][2] = g2[1];
    p.KaiHokoKeisu[2][3] = g2[2];
    p.KaiHokoKeisu[3][3] = g2[3];
    p.KabeItiKaisuChk = s.JokaiChk1;
    p.survey.Option8[29] = s.JokaiChk1;
    p.survey.Option8[30] = !s.JokaiChk1;
    p.KaisyuHyojiSitei = Cell::str(s.KaisyuHyojiNO);
    p.XJikumeiSyubetu = s.XJikumei;
    p.YJikumeiSyubetu = s.YJikumei;
    p.SinGentenNo = s.SinGenten;
    p.L1HasiraSitei = s.L1HasiraCHK;
    p.NchiSujikaiChk = s.NSUJIKAICHK;
    p.TantyuKeisanUMU = s.TantyuKeisanCHK;
    p.BairituHenkanHoho = s.TSBairitudataChk;
    p.SekkoBoardChk = s.TSdataChk1;
    p.Kokuji1100Chk = s.TSdataChk2;
    p.BairituKiriageChk = s.TSdataChk3;
    p.RekkaTeigenHoho = s.RekkaTeigenChk;
    p.Jusoku31Hoho = s.Jusoku31Chk;
}

}  // namespace

bool SinkiSyokika(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg, bool fileSosaChu) {
    if (!fileSosaChu && p.HenkoAri &&
        !msg.ask("保存されていないＤＡＴＡが有ります。\r\n\r\n続けますか？", "確　認", MsgAnswer::No))
        return false;

    Project fresh;
    fresh.DataFileMei = std::move(p.DataFileMei);
    fresh.IdoZenKai = p.IdoZenKai;
    fresh.KaiHokoKeisu = p.KaiHokoKeisu;
    fresh.display = p.display;
    resetKabeSiyo(fresh.KabeSiyoData, p.KabeSiyoData);
    resetDisplay(fresh.display, settei);

    // The plan module of a new project is the default module; the grid follows it.
    fresh.ModuleSunpo = settei.DfGrid;
    fresh.GridKankaku = fresh.ModuleSunpo / 4;
    fresh.survey.Text11 = vb::CStr(fresh.ModuleSunpo);
    fresh.RenKabeSanteiChk = settei.DFRenkabe;
    takeModelDefaults(fresh, settei, store);

    for (int c = 0; c <= 10; ++c) fresh.KanamonoKazu(c, 0) = Cell::str(kKanamonoKigo[c]);
    for (int i : {19, 28, 53}) fresh.Label8.setText(i, "1.0");
    // What the options a new project starts on write when they are chosen: Z = 1.0 (Option19(0))
    // into both required-strength tables, the structure class Ⅲ類 (Option19(16)), the light
    // building (Option4(0)).
    tiikiKeisuSentaku(fresh, 0);
    kozotaiKeisuSentaku(fresh, 16);
    fresh.Label3.setText(76, "軽い建物");
    // The storey column of both required-strength tables shows its names from the start, as the
    // recalculation writes them (the data file does not keep them): a file just read shows them.
    static const char* const kKai[3] = {"１階", "２階", "３階"};
    for (int i = 0; i < 3; ++i) {
        fresh.Label8.setText(6 * i, kKai[i]);
        fresh.Label8.setText(30 + 7 * i, kKai[i]);
    }
    // Score cells of the result strip and the cells of the floor-area breakdown show the
    // button-face colour while empty.
    for (int k = 0; k <= 2; ++k)
        for (int i : {17 * k + 8, 17 * k + 16, 17 * k + 59, 17 * k + 67})
            fresh.Label7[i].back = LabelColor::of(LabelColor::Role::ButtonFace);
    auto faceBack = [&](int from, int to) {
        for (int i = from; i <= to; ++i) fresh.Label3[i].back = LabelColor::of(LabelColor::Role::ButtonFace);
    };
    faceBack(411, 446);
    faceBack(320, 327);
    faceBack(330, 337);
    faceBack(340, 347);

    fresh.SetugoSiyoMae = fresh.SetugoSiyoKai;
    fresh.KisoSiyoHanei = fresh.KisoSiyoNO;
    fresh.NyuryokuKanoChk = true;
    fresh.HenkoAri = false;
    fresh.HenkoChk2 = false;
    fresh.SeiriKanoChk = false;
    p = std::move(fresh);
    return true;
}

}  // namespace kenmora
