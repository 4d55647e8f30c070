// The File menu commands that only ask and open a window or change a little: the unsaved-data
// question of 開く, KenmoraⅡ読込 and 読込履歴, the question of DATAフォルダをクリップボードへ, and
// 読込バックデータ破棄.
#pragma once

namespace kenmora {

class Messages;
struct Project;
struct SetteiData;

// "保存されていないＤＡＴＡが有ります。…": asked when the project has changes (not for a DXF
// read). False: the command ends.
bool HozonMiKakunin(const Project& p, Messages& msg, bool dxf = false);
// DATAフォルダをクリップボードへ: false when there is no data folder or the user said No.
bool DataClipKakunin(const SetteiData& settei, Messages& msg);
// 読込バックデータ破棄: nothing without an underlay; asks, then empties the three storeys'
// underlays. True when they were dropped (the menu and the board follow).
bool BackDataHaki(Project& p, Messages& msg);

}  // namespace kenmora
