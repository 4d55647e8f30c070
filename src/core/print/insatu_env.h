// What a page procedure of the report works on: the project, the settings, the job state, the
// print dialog's controls as they stand (pages read the options straight from them), the surface
// of the current page and the message boxes.
#pragma once

#include <string>
#include <string_view>

#include "base/controls.h"
#include "base/messages.h"
#include "draw/surface.h"
#include "model/project.h"
#include "print/insatu_job.h"
#include "settings/settei.h"

namespace kenmora {

struct InsatuEnv {
    Project& p;
    const SetteiData& settei;
    InsatuJob& job;
    const ControlTable& form;
    Surface& s;
    Messages& msg;

    // A check box or option of the dialog is ticked (an unknown name reads unticked).
    bool ticked(std::string_view name) const {
        const Control* c = form.find(name);
        return c && c->value != 0;
    }
    std::string text(std::string_view name) const {
        const Control* c = form.find(name);
        return c ? c->text : std::string();
    }
    bool colour() const { return ticked("Check3"); }       // カラー印刷
    bool grid() const { return ticked("Check4"); }         // グリッド印刷
    bool centred() const { return ticked("Check11"); }     // 印刷位置中央
    bool pageNumbers() const { return ticked("Check15"); } // ページ印刷
    bool cover() const { return ticked("Check1(0)"); }     // 表　紙
    bool setugoSiyo() const { return ticked("Check接合"); }  // 接合部仕様で表示
    // The storey box k (Check9(k)) of the dialog.
    bool storey(int k) const { return ticked(controlName("Check9", k)); }

    // The proportional face of the report font: "ＭＳ Ｐゴシック" for "ＭＳ ゴシック", else "ＭＳ Ｐ明朝".
    std::string proportionalFont() const {
        return settei.InsatuFont == "ＭＳ ゴシック" ? "ＭＳ Ｐゴシック" : "ＭＳ Ｐ明朝";
    }
};

}  // namespace kenmora
