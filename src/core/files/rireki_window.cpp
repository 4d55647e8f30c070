#include "files/rireki_window.h"

#include <algorithm>
#include <cmath>

#include "base/messages.h"
#include "base/vb.h"
#include "files/kyu_keisiki.h"
#include "model/history.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

namespace fs = std::filesystem;

namespace {

constexpr double kButtonW = 1485, kButtonH = 315;
// 読　込, 選択履歴クリア, 全履歴クリア, 閉じる from the left of the button row.
constexpr int kOrder[4] = {1, 3, 0, 2};
constexpr double kButtonX[4] = {90, 1665, 3240, 4815};
constexpr double kRowW = 4815 + kButtonW + 90;

std::string lowerEnding(const std::string& s) {
    std::string e = s.size() >= 3 ? s.substr(s.size() - 3) : s;
    for (char& c : e) c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    return e;
}

}  // namespace

RirekiMado::RirekiMado(ReadHistory& history, Project& p, SetteiData& settei, SettingsStore& store, Messages& msg,
                       RirekiState state, RirekiHooks hooks, fs::path folder)
    : h_(history), p_(p), s_(settei), store_(store), msg_(msg), st_(state), hooks_(std::move(hooks)),
      folder_(std::move(folder)) {
    t_.form.text = "読込履歴";
    Control& list = t_.add("List1", ControlKind::ListBox);
    list.fontName = "ＭＳ ゴシック";
    list.fontSize = 9;
    list.tooltip = "選択した履歴をダブルクリックで読込";
    t_.add("Frame6", ControlKind::Picture);
    static const char* const captions[4] = {"全履歴クリア", "読　込", "閉じる", "選択履歴クリア"};
    for (int k = 0; k < 4; ++k) {
        Control& b = t_.add(controlName("Command4", kOrder[k]), ControlKind::Button, "Frame6");
        b.place = {kButtonX[k], 45, kButtonW, kButtonH};
    }
    for (int i = 0; i < 4; ++i) t_.at(controlName("Command4", i)).text = captions[i];
    t_.on("List1", ControlEvent::DblClick, [this](ControlEventArgs&) { Yomikomi(); });
    t_.onClick("Command4(0)", [this] { ZenClear(); });
    t_.onClick("Command4(1)", [this] { Yomikomi(); });
    t_.onClick("Command4(2)", [this] {
        if (hooks_.close) hooks_.close();
    });
    t_.onClick("Command4(3)", [this] { SentakuClear(); });
}

void RirekiMado::fill() {
    Control& list = t_.at("List1");
    list.items.clear();
    for (int i = 0; i < h_.YomikomiRirekiSu; ++i) list.items.push_back(h_.YomikomiRireki[std::size_t(i)]);
    list.listIndex = list.items.empty() ? -1 : 0;
}

void RirekiMado::load() {
    const double w = std::max(8280.0, vb::FixNyuryoku(vb::Val(store_.read(kSectionSettei, "RirekiW", "8280"))));
    const double hgt = std::max(3840.0, vb::FixNyuryoku(vb::Val(store_.read(kSectionSettei, "RirekiH", "3840"))));
    fill();
    resize(w, hgt);
}

void RirekiMado::resize(double width, double height) {
    width = std::max(width, 8190.0);
    height = std::max(height, 3900.0);
    t_.form.place.width = width;
    t_.form.place.height = height;
    Control& list = t_.at("List1");
    list.place = {90, 90, width - 315, height - 1200};
    t_.at("Frame6").place = {list.place.right() - kRowW, list.place.bottom(), kRowW, kButtonH + 90};
}

void RirekiMado::closing() {
    store_.write(kSectionSettei, "RirekiW", std::to_string(long(vb::RoundIti(t_.form.place.width))));
    store_.write(kSectionSettei, "RirekiH", std::to_string(long(vb::RoundIti(t_.form.place.height))));
}

void RirekiMado::clearAll() {
    RirekiZenSakujo(h_, folder_);
    if (hooks_.historyChanged) hooks_.historyChanged();
    if (hooks_.close) hooks_.close();
}

void RirekiMado::removeSelected() {
    const int i = t_.at("List1").listIndex;
    if (i < 0 || i >= h_.YomikomiRirekiSu) return;
    h_.YomikomiRireki[std::size_t(i)].clear();
    ReadHistory kept;
    kept.fileEntries = h_.fileEntries;
    for (const std::string& e : h_.YomikomiRireki)
        if (!e.empty()) kept.YomikomiRireki[std::size_t(kept.YomikomiRirekiSu++)] = e;
    if (kept.YomikomiRirekiSu == 0) {
        clearAll();
        return;
    }
    h_ = kept;
    fill();
    if (hooks_.historyChanged) hooks_.historyChanged();
}

void RirekiMado::ZenClear() {
    if (!msg_.ask("全読込履歴を削除します。\r\n\r\nよろしいですか？", "確認", MsgAnswer::Yes)) return;
    clearAll();
}

void RirekiMado::SentakuClear() {
    const int i = t_.at("List1").listIndex;
    // Nothing chosen: nothing to remove.
    if (i < 0 || i >= h_.YomikomiRirekiSu) return;
    if (!msg_.ask("選択した履歴を、削除します。\r\n\r\nよろしいですか？", "確認", MsgAnswer::Yes)) return;
    removeSelected();
}

void RirekiMado::Yomikomi() {
    const int i = t_.at("List1").listIndex;
    if (i < 0 || i >= h_.YomikomiRirekiSu) return;
    const std::string path = h_.YomikomiRireki[std::size_t(i)];
    std::error_code ec;
    if (!fs::is_regular_file(fs::u8path(path), ec)) {
        if (msg_.ask("読込予定のファイルが、存在していません。\r\n\r\nこの内容を削除しますか？", "確認", MsgAnswer::Yes))
            removeSelected();
        return;
    }
    if (hooks_.hideList6) hooks_.hideList6();
    t_.at("List1").enabled = false;
    for (int k = 0; k < 4; ++k) t_.at(controlName("Command4", k)).enabled = false;
    auto done = [this] {
        if (hooks_.close) hooks_.close();
    };
    if (path == st_.GenzaiFilePath &&
        !msg_.ask("現在、読込みされているファイルです。\r\n\r\n再度、読込みますか？", "確認", MsgAnswer::Yes))
        return done();
    st_.YomikomiFilePath = path;
    const std::string e = lowerEnding(path);
    if (e != "kzm" && e != "kzw" && e != "pxb") return done();
    p_.DataFileMei.clear();
    st_.DataFilePath.clear();
    const bool read = hooks_.open && hooks_.open(path);
    if (read && e == "pxb")
        msg_.warn(kPxbChui, "注意事項");
    RirekiKosin(h_, path);
    if (hooks_.historyChanged) hooks_.historyChanged();
    // The folder and the name: the path splits at its last separator.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) s_.datadrive = slash == 0 ? std::string("/") : path.substr(0, slash);
    if (read) {
        p_.DataFileMei = slash == std::string::npos ? path : path.substr(slash + 1);
        // Only a file of the current format is the project's file to save over.
        st_.DataFilePath = e == "kzm" ? path : std::string();
        st_.GenzaiFilePath = path;
    }
    if (hooks_.caption) hooks_.caption();
    done();
}

}  // namespace kenmora
