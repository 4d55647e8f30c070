#include "ui/app/startup_steps.h"

#include <exception>

#include "base/messages.h"
#include "base/vb.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora::ui {

namespace {

// The scheme shared by the counted notices; text is built with the decreased count.
template <class Text>
void countedNotice(SettingsStore& store, Messages& msg, int16_t SetteiData::*counter, Text&& text) {
    const std::string key = setteiKey(counter);
    const auto count = vb::CInt(vb::Val(store.read(kSectionSettei, key, std::to_string(SetteiData{}.*counter))));
    if (!count || *count <= 0) return;
    int16_t n = int16_t(*count - 1);
    const std::string N = std::to_string(n);
    const MsgAnswer a =
        msg.show({text(N), "情報", MsgIcon::Information, MsgButtons::OkCancel, MsgAnswer::Ok});
    if (a == MsgAnswer::Cancel) n = 0;
    store.write(kSectionSettei, key, std::to_string(n));
}

}  // namespace

void TyuiHyoji7(SettingsStore& store, Messages& msg) {
    countedNotice(store, msg, &SetteiData::TyuiHyojiKaisu7, [](const std::string& N) {
        return "床入力画面の室名リストで、室名が３文字を\r\n"
               "超えている場合、表示できない場合があります。\r\n"
               "\r\n"
               "環境設定「DATA・Printer」の\r\n"
               "「床入力用室名リスト幅」で、変更できます。\r\n"
               "\r\n"
               "あと " + N + " 回表示します。\r\n"
               "表示しなくてよい場合は、「キャンセル」して下さい。\r\n";
    });
}

void TyuiHyoji8(SettingsStore& store, Messages& msg) {
    countedNotice(store, msg, &SetteiData::TyuiHyojiKaisu8, [](const std::string& N) {
        return "軸組図の金物と接合金物一覧表の内容が違う場合\r\n"
               "\r\n"
               "一方向の軸組計算では、その方向の値しか表示され\r\n"
               "ません。\r\n"
               "\r\n"
               "一覧表では、Ｘ・Ｙ及び斜め軸の軸組計算の結果で、\r\n"
               "不利な内容を表示します。\r\n"
               "\r\n"
               "よって、一方向の軸組に表示される金物と違っている\r\n"
               "場合が有りますが、別方向の軸組でその内容が確認\r\n"
               "できます。\r\n"
               "\r\n"
               "この内容は、ヘルプでも確認可能です。\r\n"
               "\r\n"
               "あと " + N + " 回表示します。\r\n"
               "表示しなくてよい場合は、「キャンセル」して下さい。";
    });
}

void TyuiHyoji6(SettingsStore& store, Messages& msg) {
    countedNotice(store, msg, &SetteiData::TyuiHyojiKaisu6, [](const std::string& N) {
        return "Windows 8 / 8.1 / 10 において、そのまま使用すると、\r\n"
               "保存したＤＡＴＡが、エクスプローラで、確認できない\r\n"
               "状態となります。\r\n"
               "\r\n"
               "原因は、KenmoraⅢがデフォルトで、\r\n"
               "「Program Files\\Velmar」または\r\n"
               "「Program Files　(x86)\\Velmar」のフォルダ内に\r\n"
               "保存する為です。\r\n"
               "\r\n"
               "回避するには、「c:\\適当」のように、「Program Files」に\r\n"
               "関係ない場所にフォルダを作成し、その中に保存する\r\n"
               "ようにしてください。\r\n"
               "\r\n"
               "これは、あと " + N + " 回表示します。\r\n"
               "\r\n"
               "「キャンセル」：　次回から表示しません。";
    });
}

void TyuiHyoji4(SettingsStore& store, SetteiData& settei, Messages& msg) {
    if (!settei.TyuiHyojiKaisu4) return;
    const MsgAnswer a = msg.show(
        {"入力画面は、1024*768以上を推奨していますが、ミニノートでは、1024*600程度になります。\r\n"
         "\r\n"
         "そのままの状態で、下部が表示されない場合は、「ヘルプ」「ノート用入力画面」をクリックすると、\r\n"
         "\r\n"
         "上下方向に、短くなります。\r\n"
         "\r\n"
         "今後、このメッセージを表示させない場合は、「キャンセル」して下さい。",
         "ノート用入力画面", MsgIcon::Information, MsgButtons::OkCancel, MsgAnswer::Ok});
    if (a == MsgAnswer::Cancel) {
        settei.TyuiHyojiKaisu4 = false;
        store.write(kSectionSettei, setteiKey(&SetteiData::TyuiHyojiKaisu4), settingText(false));
    }
}

}  // namespace kenmora::ui
