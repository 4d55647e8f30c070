/*
 * Guards File menu commands with a question; a false result ends the command, and only the back
 * data function changes the project, after a Yes.
 */
#include "files/file_menu.h"

#include "base/messages.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

bool HozonMiKakunin(const Project& p, Messages& msg, bool dxf) {
    if (dxf || !p.HenkoAri) return true;
    return msg.show({"保存されていないＤＡＴＡが有ります。\r\n\r\n続けますか？", "確　認", MsgIcon::Question,
                     MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
}

bool DataClipKakunin(const SetteiData& settei, Messages& msg) {
    if (settei.datadrive.empty()) return false;
    return msg.ask("現在のＤＡＴＡ保存位置を\r\nクリップボードにコピーします。\r\n\r\nよろしいですか？\r\n\r\n"
                   "エクスプローラ上段に右クリックで貼付て、\r\nEnterキーで、場所が表示できます。",
                   "確認", MsgAnswer::No);
}

bool BackDataHaki(Project& p, Messages& msg) {
    if (p.BackDataSu[1] == 0 && p.BackDataSu[2] == 0 && p.BackDataSu[3] == 0) return false;
    if (!msg.ask("読み込んだバックデータを、破棄します。\r\n\r\nよろしいですか？", "読込バックデータ破棄", MsgAnswer::No))
        return false;
    // Storeys count from 1, so index 0 stays untouched; count and table are reset together so that
    // no count outlives its rows.
    for (int s = 1; s <= 3; ++s) {
        p.BackDataSu[std::size_t(s)] = 0;
        p.BackData[std::size_t(s)] = CellTable(kBackDataFields, kBackDataRows);
    }
    // The display flags are reset along with the data, so none still selects the emptied underlay.
    p.display.m_hyoji_Ippan = true;
    p.display.m_hyoji_IppanBack = p.display.m_hyoji_BackData = false;
    p.display.BackMenuHyoji = false;
    return true;
}

}  // namespace kenmora
