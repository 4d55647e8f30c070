#include "files/data_file_sosa.h"

#include <algorithm>

#include "base/messages.h"
#include "base/vb.h"
#include "calc/tantyu.h"
#include "files/data_file.h"
#include "files/kyohi_riyu.h"
#include "files/kyu_keisiki.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "model/seiri.h"
#include "calc/survey_env.h"

namespace kenmora {

bool DataFileYomu(DataFileKind kind, Project& p, const std::string& path, bool kido, const SetteiData& settei,
                  Messages& msg, std::string* riyu) {
    if (kind == DataFileKind::Pxb || kind == DataFileKind::Kzs) return KyuKeisikiYomikomi(p, path, kido, settei, msg, nullptr, riyu);
    if (kind != DataFileKind::Kzm && kind != DataFileKind::Kzw) {
        if (riyu) *riyu = "not a data file";
        if (!kido) msg.warn(keisikiChigaiMessage("not a data file"), "注意");
        return false;
    }
    YomikomiOptions opt;
    opt.kido = kido;
    opt.riyu = riyu;
    opt.TantyuSetuzokuChk = TantyuSetuzokuChk;
    opt.zendai = kind == DataFileKind::Kzw;
    return DataFileYomikomi(p, path, settei, msg, opt);
}

bool DataFileAkeru(Project& p, const std::string& path, bool kido, const SetteiData& settei, Messages& msg,
                   const FileSteps& steps, const DataFileReader& reader, std::string* riyu) {
    const DataFileKind kind = dataFileKindOf(path);
    const bool read =
        reader ? reader(kind, p, path, kido, settei, msg) : DataFileYomu(kind, p, path, kido, settei, msg, riyu);
    // A file's coordinates as the project keeps them (the normalisation would move a rounding
    // remainder at the first storey plan shown): what is computed from them before and after
    // that is the same, in the window as in the tools. The walls' directions follow their ends.
    if (read) ZahyoSeiri(p);
    KabeHokoSettei(p);
    if (steps.KabeJufukuChk) steps.KabeJufukuChk(p, settei, msg);
    return read;
}

void JokaiDataSakujo(SurveyEnv& env) {
    Project& p = env.p;
    if (p.ZumenDataSu <= 0) return;
    const int last = std::min<int>(p.ZumenDataSu, kZumenRows - 1);
    const int above = p.KaisuNO + 2;
    bool found = false;
    for (int r = 0; r <= last && !found; ++r) found = p.ZumenData.num(col::ZumenKai, r) >= above;
    if (!found) return;
    if (!env.msg.ask("設定の階数より、上の階にＤＡＴＡが存在します。\r\n\r\n階上のＤＡＴＡを、全て削除します。\r\n\r\n"
                     "よろしいですか？",
                     "確認", MsgAnswer::Yes))
        return;
    for (int r = 0; r <= last; ++r) {
        if (p.ZumenData.num(col::ZumenSyubetu, r) == kind::ToshiHasira || p.ZumenData.num(col::ZumenKai, r) >= above)
            p.ZumenData.clearRow(r);
    }
    p.HenkoAri = true;
    p.UtiwakeMensekiChk = false;
    env.zumenDataSeiri();
    env.hituyoTairyokuKeisan();
    env.hoyuTairyokuKeisan();
    env.heimenSaihyoji();
}

void HozonMaeChk(Project& p, const SetteiData& settei, Messages& msg, const FileSteps& steps) {
    if (steps.NyuryokuFutekiChk) steps.NyuryokuFutekiChk(p, settei, msg);
    if (steps.KaikoSujikaiChk) steps.KaikoSujikaiChk(p, settei, msg);
}

HaneiKekka HozonHanei(SurveyEnv& env) {
    struct Hold {
        bool& f;
        explicit Hold(bool& flag) : f(flag) { f = true; }
        ~Hold() { f = false; }
    } recalc(env.p.SaiKeisanChu);
    const HaneiKekka k = NyuryokuHanei(env);
    // Only a module typed since: a project's own module (a file's 910 mm among them) is kept.
    if (vb::Val(env.p.survey.Text11) != env.p.ModuleSunpo) ModuleSettei(env.p);
    return k;
}

}  // namespace kenmora
