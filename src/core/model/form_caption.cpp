/*
 * Builds the window title from a fixed prefix, the data-file or client name as the setting
 * chooses, and the report stage's word.
 */
#include "model/form_caption.h"

#include "base/messages.h"

namespace kenmora {

std::optional<std::string> FormCaptionSakusei(const SetteiData& settei, const Project& p) {
    static const char* const stageWords[] = {"", "補強前", "補強後", "診断時", "改修診断時", "改修完了時"};
    const int stage = p.HyosiKahituNO;
    // Must precede the lookup, since stageWords has just six entries.
    if (stage < 0 || stage > 5) return std::nullopt;
    std::string caption = "KenmoraⅢ　　　";
    const std::string word = stageWords[stage];
    if (settei.FormNameChk) {
        caption += p.DataFileMei;
        if (stage > 0) caption += "　" + word;
    } else {
        const std::string client = p.HokokusyoData.size() > 3 ? p.HokokusyoData[3].text() : std::string();
        if (!client.empty()) {
            caption += client + "　様";
            if (stage > 0) caption += "　　" + word;
        } else {
            // Needs no stage test: stage 0 appends an empty word.
            caption += word;
        }
    }
    // The client's name and the file's name come from files.
    return shownText(caption);
}

}  // namespace kenmora
