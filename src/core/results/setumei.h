// The explanation window `KTmessege`: one short page about a rule of the calculation or of the
// law, chosen before the window opens: 4 the attic-storage rule of the law, 10 the calculation
// contents with the switch of the continuous short-wall rule, 11 the score bands, 12 the shape
// surcharge.
#pragma once

#include <functional>
#include <string>

#include "base/controls.h"

namespace kenmora {

struct Project;

class KTmessege {
public:
    // The page is built at once (the window's load).
    KTmessege(Project& p, int SetumeiPageNo);
    KTmessege(const KTmessege&) = delete;
    KTmessege& operator=(const KTmessege&) = delete;

    ControlTable t{"KTmessege"};
    const int SetumeiPageNo;

    // Asked by the OK and back buttons to close the window (the front end closes it).
    std::function<void()> close;

    // 連続壁の計算方法変更: inverts RenKabeSanteiChk, which the data file stores, so the project
    // is marked changed; the describing line follows the new state.
    void RenKabeHenko();

private:
    void build();
    void buildText();
    void buildKeisanNaiyo();
    void buildHyoten();
    void buildKeijo();
    void closeButton(const std::string& name);

    Project& p_;
};

// The lines of the calculation-contents page: the reduction rule, and the two lines of the short
// wall rule.
std::string kabeTeigenText(bool KabeItiKaisuChk);
// Line 1 and line 2 of the rule for walls under 900 mm.
std::pair<std::string, std::string> tanKabeText(bool TanKabeSanteiChk, bool RenKabeSanteiChk);

}  // namespace kenmora
