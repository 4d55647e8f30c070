// Overlapping elements after a read and the File menu's two tidy commands: the wall overlap
// warning, 壁重複整理 (the later of two overlapping walls goes, reported per storey) and
// 四角床・三角床重複等整理 (incomplete floors, then floors overlapping another of their storey).
#pragma once

#include "model/project.h"

namespace kenmora {

class Messages;
struct SetteiData;

// The first overlapping pair of bearing walls (same storey and direction class, within
// SakuzuGosa) gives one warning; nothing changes. True when it warned.
bool KabeJufukuChk(const Project& p, const SetteiData& settei, Messages& msg);
// 壁重複整理: asks, normalises with the overlap removal, recalculates, reports per storey.
// False when answered No.
bool KabeJufukuSeiri(Project& p, const SetteiData& settei, Messages& msg);
// 四角床・三角床重複等整理; the displayed storey is the same afterwards.
void YukaJufukuSeiri(Project& p, const SetteiData& settei, Messages& msg);

}  // namespace kenmora
