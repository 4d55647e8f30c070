// The panels of the wall specification editor on the wall page: the element panel that composes a
// row from element lists, the list editor of those lists (and of the room-name list), the
// correction panel that takes a row's values as typed, the copy panel, and the page's buttons
// 切替, 複写, 壁倍 and the joint-results button. Every panel locks the main window while it is
// open (editor mode).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/messages.h"

namespace kenmora {

class SurveySession;

// ---- editor mode ----
void henshuModeHairu(SurveySession& S);
void henshuModeDeru(SurveySession& S);

// ---- element panel ----
// Opens the element panel for row r (0..39).
void yosoPanelHiraku(SurveySession& S, int r);
// The list switches of the outer box (Command7(12)) and the inner box (Command7(13)).
void yosoListKirikae(SurveySession& S, int box);
// "C": the inner box's text into the outer box (Command7(63)), the outer into the inner (64).
void yosoCopy(SurveySession& S, int toBox);
// "壁要素クリア".
void yosoClear(SurveySession& S);
// "設　　定" and "戻　　る". 設　　定 takes an element box's values (a list's entry, a typed one)
// as the correction panel's boxes take them (with either method): one beyond them is refused in their
// words (yosoKyohi) and the panel stays open, the row as it was.
void yosoSettei(SurveySession& S);
std::optional<MessageRequest> yosoKyohi(int box, std::string_view text);
void yosoModoru(SurveySession& S);
// Fills an element box (0..2) with the entries of its list file for the current method and
// construction; silent: a missing file gives no message.
void yosoBoxYomikomi(SurveySession& S, int box, bool silent);
// Entering the wall page: empties the four element boxes and refills Combo1(0..2).
void kabePageYosoYomikomi(SurveySession& S);

// ---- the wall-type damper's product entry Combo1(3) ----
// Enter on the typed entry "name;strength[;stiffness]": its values as the boxes Text3(1), Text3(2)
// take them (seihinKyohi), else refused in their words and the boxes left as they were.
void seihinNyuryoku(SurveySession& S, std::string_view entry);
std::optional<MessageRequest> seihinKyohi(int SindanHohoNO, std::string_view entry);

// ---- list editor ----
// Opens the list editor for the outer (0), frame (1) or inner (2) list.
void listHensyuHiraku(SurveySession& S, int mode);
// Opens it for the room-name list (the Edit menu's "室名リストの修正").
void situmeiListHiraku(SurveySession& S);
void listHensyuSettei(SurveySession& S);
void listHensyuModoru(SurveySession& S);

// ---- correction panel ----
void teiseiHiraku(SurveySession& S, int r);
void teiseiSettei(SurveySession& S);
void teiseiModoru(SurveySession& S);
void teiseiClear(SurveySession& S);
void teiseiSujikaiPreview(SurveySession& S);
void teiseiDobutiKirikae(SurveySession& S);
// The take buttons: side 0 outer, 1 inner; sonota: the "その他" fastening.
void teiseiDobutiTake(SurveySession& S, int side, bool sonota);

// ---- copy panel and page buttons ----
void fukusyaHiraku(SurveySession& S, int t);
void fukusyaHanniHiraku(SurveySession& S);
// A click on a copy panel option Option2(71..113).
void fukusyaOptionClick(SurveySession& S, int k);
void fukusyaJikko(SurveySession& S);
void fukusyaCancel(SurveySession& S);
void kabeHalfKirikae(SurveySession& S);
void setugoKekkaButton(SurveySession& S);

}  // namespace kenmora
