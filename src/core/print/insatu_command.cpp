#include "print/insatu_command.h"

#include <exception>

#include "base/vb.h"
#include "calc/tantyu.h"
#include "survey/seigo_chk.h"
#include "survey/hanei.h"
#include "survey/utiwake.h"

namespace kenmora {

InsatuCommandResult InsatuCommand(SurveyEnv& env, const InsatuCheckHooks& checks, InsatuCommandHost& host) {
    Project& p = env.p;
    Messages& msg = env.msg;
    bool shut = false;
    try {
        // 1. The breakdown holds its computed areas before the questions about it.
        if (p.HituyoTairyokuHohoNO == 1 && p.SindanHohoNO == 2 && vb::Val(p.Label3.text(240)) == 0) {
            env.hituyoTairyokuKeisan();
            YukaMensekiUtiwakeHyoji(env);
        }
        if (!UtiwakeMensekiChk(p, msg)) return InsatuCommandResult::Stopped;
        TantyuSetuzokuChk(p, env.settei, msg);
        if (p.SindanHohoNO == 2) {
            KisoSeigoChk(p, msg);
        } else {
            if (RokyudoChkAri(p)) RekkaSeigoChk(p, msg, RekkaChkMode::Print);
            JibanSeigoChk(p, msg);
        }
        NanameKabeChk(p, msg);
        SujikaiTanKabeKeikoku(SujikaiTanKabeChk(p), msg);
        if (!UtiwakeKakuninChk(p, msg)) return InsatuCommandResult::Stopped;
        if (!SiyoHaneiChk(p, msg)) return InsatuCommandResult::Stopped;
        KabeSiyoFumeiChk(p, msg);
        if (checks.NyuryokuFutekiChk) checks.NyuryokuFutekiChk(p, env.settei, msg);
        if (checks.KaikoSujikaiChk) checks.KaikoSujikaiChk(p, env.settei, msg);

        host.setBusyPointer(true);
        p.InsatuJunbiChu = true;
        NyuryokuHanei(env);
        p.InsatuJunbiChu = false;

        ModuleSettei(p);

        host.repaint();
        host.lockMainWindow(true);
        shut = true;
        host.progress(0, "", true);
        host.repaint();
        host.progress(10, "印刷の準備中", true);
        host.repaint();
        host.progress(20, "印刷の準備中", true);
        env.hituyoTairyokuKeisan();
        YukaMensekiUtiwakeHyoji(env);
        // The rebuild takes the breakdown's areas to the plan's when the plan moved them, and the
        // required strength of every method reads them (the breakdown's floor areas, attic and
        // areas not considered; the supported-weight areas of the building-code method): it is
        // computed again from the breakdown the report prints, so that the report is one
        // calculation of one area.
        env.hituyoTairyokuKeisan();
        host.progress(30, "印刷の準備中", true);
        host.repaint();
        env.hoyuTairyokuKeisan();
        host.progress(40, "印刷の準備中", true);
        host.progress(60, "印刷の準備中", true);
        host.progress(80, "印刷の準備中", true);
        host.hideStatusBar();
        host.setBusyPointer(false);

        HeyaSuChk(p, msg);
        host.showDialog();
        return InsatuCommandResult::DialogShown;
    } catch (const std::exception&) {
    } catch (...) {
    }
    p.InsatuJunbiChu = false;
    host.setBusyPointer(false);
    if (shut) {
        // The dialog never opened: give the main window back as its close would.
        host.progress(0, "", false);
        host.lockMainWindow(false);
    }
    msg.error("保存操作が行えません。", "エラー");
    return InsatuCommandResult::Failed;
}

}  // namespace kenmora
