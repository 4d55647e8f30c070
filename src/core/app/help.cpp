/*
 * Puts the program's explanations and notices before the user: message boxes for the short texts,
 * the desktop's openers for the help page and the addresses, and a small control table for the
 * about box. The functions keep no state and work through the Messages or UrlOpener handed to
 * them, so a test can pass its own. Version1 fills its table once in the constructor, and its
 * button runs the given close.
 */
#include "app/help.h"

#include "base/messages.h"
#include "base/resources.h"

namespace kenmora {

namespace fs = std::filesystem;

fs::path helpFilePath() { return resourceFolder() / "help" / "index.html"; }

void HelpHyoji(Messages& msg, const fs::path& helpFile, const UrlOpener& opener) {
    // With an error code, exists() does not throw; a path that cannot be examined counts as
    // missing and gets the first warning.
    std::error_code ec;
    if (!fs::exists(helpFile, ec)) {
        msg.warn("ヘルプファイルが、見つかりません。", "注意");
        return;
    }
    // An opener without a file function ends here in silence, as a successful opening does. Only a
    // function that returns false leads to the second warning.
    if (!opener.file || opener.file(helpFile)) return;
    msg.warn("ヘルプファイルを、開くことができませんでした。\r\n\r\n"
             "このコンピュータに、ＨＴＭＬファイルを開くプログラムが見つからない場合があります。\r\n"
             "ブラウザ等で、次のファイルを開いてください。\r\n\r\n" +
                 helpFile.string(),
             "注意");
}

void KanamonoHoseiSetumei(Messages& msg) {
    msg.info("「２階建ての１階部分の柱については、\r\nその直上にある２階部分の柱の引張力を\r\n土台又は基礎へと伝達する必要があるため、\r\n"
             "２階部分の柱の仕口の仕様と同等以上の\r\n仕様とする必要がある。」\r\n\r\n２０１５年版\r\n"
             "「建築物の構造関係技術基準解説書」\r\n１２７頁１０行目あたり参照\r\n\r\n"
             "よって、２階が不利な場合は、＊付の符号で表示し、\r\n１階のＮ値は表示しません。",
             "１階柱金物補正");
}

void JikugumiKanamonoSetumei(Messages& msg) {
    msg.info("軸組図の金物と接合金物一覧表の内容が違う場合\r\n\r\n一方向の軸組計算では、その方向の値しか表示され\r\nません。\r\n\r\n"
             "一覧表では、Ｘ・Ｙ及び斜め軸の軸組計算の結果で、\r\n不利な内容を表示します。\r\n\r\n"
             "よって、一方向の軸組に表示される金物と違っている\r\n場合が有りますが、別方向の軸組でその内容が確認\r\nできます。",
             "情報");
}

void MensekiSetumei(Messages& msg) {
    msg.info("このプログラムを使って生じた金銭的なトラブルまでは\r\n関知しませんのでご了承下さい。\r\n\r\n"
             "このプログラムをインストール等した際に、Ｗｉｎｄｏｗｓ\r\n自体が動かなくなったり、その他のプログラムが動かなく\r\n"
             "なっても、当方には責任はありませんので、\r\n各自で修復して下さい。\r\n\r\n"
             "当方の責任は、プログラム上のバグ修正のみ\r\nとさせていただきます。",
             "プログラム使用上の免責");
}

bool NoteGamenKakunin(Messages& msg) {
    return msg.ask("ミニノート等で、入力画面の下部が、表示できない場合に操作してください。\r\n\r\n"
                   "既に全て表示されている場合は、支障ありませんので、そのまま使用して下さい。\r\n\r\n"
                   "ノート用入力画面に変更します。",
                   "画面変更", MsgAnswer::No);
}

void HomePage(const UrlOpener& opener) {
    // The first test looks at the first character, so an empty address opens nothing even when an
    // opener is set.
    if (*kHomePageUrl && opener.url) opener.url(kHomePageUrl);
}

void Mail(const UrlOpener& opener) {
    if (*kMailAddress && opener.url) opener.url(std::string("mailto:") + kMailAddress);
}

Version1::Version1(const std::string& versionMoji, std::function<void()> close) {
    t_.form.text = "ﾊﾞｰｼﾞｮﾝ情報";
    t_.form.place = {0, 0, 5700, 3100};
    Control& icon = t_.add("picIcon", ControlKind::Label);
    icon.text = "KⅢ";
    icon.place = {240, 240, 780, 780};
    icon.align = TextAlign::Center;
    icon.border = true;
    icon.bold = true;
    icon.fontSize = 16;
    icon.fore = LabelColor::fromRgb(0, 64, 128);
    Control& title = t_.add("lblTitle", ControlKind::Label);
    title.text = "KenmoraⅢ";
    title.fontName = "ＭＳ Ｐゴシック";
    title.fontSize = 9.75;
    title.bold = true;
    title.place = {1260, 260, 4200, 300};
    Control& version = t_.add("lblVersion", ControlKind::Label);
    version.text = versionMoji;  // followed by the always-empty VersionTuika
    version.place = {1260, 620, 4200, 255};
    Control& notice = t_.add("lblDisclaimer", ControlKind::Label);
    notice.text = "木造住宅の耐震診断プログラム\nこのプログラムの著作権は、その作成者に帰属します。";
    notice.place = {240, 1260, 5200, 560};
    Control& web = t_.add("lblHome", ControlKind::Label);
    web.text = kHomePageUrl;
    // An empty address hides its label, so the box shows no blank line for it.
    web.visible = *kHomePageUrl != 0;
    web.place = {240, 1880, 5200, 255};
    Control& back = t_.add("Command2", ControlKind::Button);
    back.text = "戻　る";
    back.tooltip = "何もせずに戻る";
    back.place = {4080, 2400, 1380, 420};
    // The handler owns close by move, since it runs long after the constructor's parameter is
    // gone.
    t_.onClick("Command2", [close = std::move(close)] {
        if (close) close();
    });
}

}  // namespace kenmora
