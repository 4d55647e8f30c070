// The new-project reset: turns whatever is open into an empty new project. It runs at start-up,
// from File > New, before a file is read from the read history and after a reader rejects a file.
#pragma once

namespace kenmora {

struct Project;
struct SetteiData;
class SettingsStore;
class Messages;

// Asks "保存されていないＤＡＴＡが有ります。" first when the project has unsaved changes and no
// file operation is under way; No keeps the project untouched and returns false.
//
// Otherwise every member of p starts again from its default value, the survey inputs included,
// except for what a new project takes over:
// - the data-file name DataFileMei (the readers set it before they reset);
// - fields 13..15 of every row of KabeSiyoData;
// - the menu ticks of p.display that a new project does not set, and IdoZenKai;
// - the stiffness-ratio factors KaiHokoKeisu outside storeys 2..3.
// The per-model defaults are read again from the store into settei (HDhyojiChk, SyokiGosei1/2,
// JokaiChk1, the axis naming, the hardware texts, the wall-multiplier rules …) and copied into the
// project; the plan module, continuous-wall rule and Display-menu preferences come from settei as
// it stands. The project is left unchanged (HenkoAri clear), shown in the survey overview, with the
// normalisation off (SeiriKanoChk clear) and the survey controls live (NyuryokuKanoChk set).
//
// The front end resets its own state after a true result: window caption, menus, toolbar, status
// bar, palettes, the board and the editor's state.
bool SinkiSyokika(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg,
                  bool fileSosaChu = false);

}  // namespace kenmora
