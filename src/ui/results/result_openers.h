// The openers of the results and report-sheet windows, as the main window calls them: each takes
// the main window's lock through SecondaryWindows in its own way and gives it back by the window's
// own close rule.
#pragma once

#include <QPointer>
#include <functional>

#include "calc/survey_env.h"
#include "ui/app/app_state.h"
#include "ui/app/secondary_windows.h"

class QWidget;

namespace kenmora {
class Messages;
class SettingsStore;
class Surface;
}  // namespace kenmora

namespace kenmora::ui {

class KeisanKekkaWindow;
class SankozuWindow;
class KTmessegeWindow;

// What the openers use of the main window.
struct ResultsContext {
    AppState& s;
    SettingsStore& store;
    Messages& msg;
    KeisanHooks& hooks;
    SecondaryWindows& windows;
    QWidget* main = nullptr;
    // The toolbar's storey button of the displayed storey shown pressed (the results window's close).
    std::function<void(int HyojiKai)> storeyButton{};
    // The survey page's applicant labels follow the record (the reference window's close).
    std::function<void()> applicantLabels{};
    // Draws over the plan board until its next redraw, in plan millimetres with the board's scale
    // (mm per twip); unset while the build has no plan board that draws.
    std::function<void(const std::function<void(Surface&, double HyojiScale)>&)> boardOverlay{};
    std::function<void(bool)> busyPointer{};
    std::function<void()> processEvents{};
};

class ResultOpeners {
public:
    explicit ResultOpeners(ResultsContext c) : c_(std::move(c)) {}

    // Step 12 of the results button: the results window on the fresh recalculation the button has
    // just run, on the displayed storey.
    KeisanKekkaWindow* openKeisanKekka();
    // 表　示 > 耐力壁配置確認: the arrangement check is computed, then shown.
    SankozuWindow* openHaitiKakunin();
    // 表　示 > 重心・剛心の基点距離: the corners are marked on the board, then the distances shown.
    SankozuWindow* openKitenKyori();
    // 表　示 > 制震金具箇所数: only when a damper check box of the survey page is ticked.
    SankozuWindow* openSeisinKanagu();
    // The survey button 報 告 書 記 入.
    SankozuWindow* openHokokusyo();
    // The explanation pages: 4 ヘルプ > ・小屋裏物置の関係法令, 10 計算内容, 11 評点, 12 形状割増.
    KTmessegeWindow* openSetumei(int SetumeiPageNo);

private:
    SankozuWindow* openSankozu(int mode, int syurui);
    SurveyEnv env() { return SurveyEnv{c_.s.p, c_.s.settei, c_.msg, c_.hooks}; }
    void placeOnMain(QWidget* w, double widthTwips, double topOffsetTwips, bool centred);

    ResultsContext c_;
};

}  // namespace kenmora::ui
