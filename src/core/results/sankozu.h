// The reference window `SankozuSansyo` as a control table, in one of its contents: 1 a reference
// view (kind 1 the bearing-wall arrangement check, kind 2 the centre distances from the storey
// corners), 2 the report sheet, 30 the damper count of the displayed storey.
#pragma once

#include <functional>
#include <memory>

#include "base/controls.h"
#include "results/haiti.h"

namespace kenmora {

struct Project;
struct SurveyEnv;
class SettingsStore;
class HokokusyoSheet;

// The contents (SankozuModeNO) and the kinds of reference view (SankozuSyuruiNO).
inline constexpr int kSankozuSansyo = 1;
inline constexpr int kSankozuHokokusyo = 2;
inline constexpr int kSankozuSeisin = 30;
inline constexpr int kSyuruiHaiti = 1;
inline constexpr int kSyuruiKiten = 2;

// What the arrangement-check menu computes before the window opens: the wall and column
// direct-below ratios, then the corners.
HaitiKekka haitiKakuninJunbi(const Project& p, const SetteiData& settei, Messages& msg);

class SankozuSansyo {
public:
    // haiti: the arrangement check's results (content 1, kind 1).
    SankozuSansyo(SurveyEnv& env, SettingsStore& store, int SankozuModeNO, int SankozuSyuruiNO = kSyuruiHaiti,
                  HaitiKekka haiti = {});
    ~SankozuSansyo();
    SankozuSansyo(const SankozuSansyo&) = delete;
    SankozuSansyo& operator=(const SankozuSansyo&) = delete;

    ControlTable t{"SankozuSansyo"};
    const int SankozuModeNO;
    const int SankozuSyuruiNO;

    // The load step: the content's layout and contents. HyojiKai: the storey of the main board;
    // mainHeight: the main window's height in twips (the report sheet takes it).
    void load(int HyojiKai, double mainHeight);
    // A new client size of the sizable report sheet (twips).
    void resize(double clientWidth, double clientHeight);
    // The window's part of the close rule: the main window's applicant labels from the record.
    void closeRule();

    // The report sheet (content 2 only).
    HokokusyoSheet* sheet() { return sheet_.get(); }
    // Asked by the report sheet's commands to close the window.
    std::function<void()> close;

    const HaitiKekka& haiti() const { return haiti_; }

private:
    void buildSansyo();
    void buildSeisin();
    void Option1Click(int i);

    SurveyEnv& env_;
    Project& p_;
    HaitiKekka haiti_;
    std::unique_ptr<HokokusyoSheet> sheet_;
};

// Whether the main window's hint "報告書　調査票Ａで記入" is enabled: no client name is entered.
bool moshikomiHintEnabled(const Project& p);

}  // namespace kenmora
