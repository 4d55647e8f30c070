// Start-up and shut-down steps without a window: the counted notices.
#include <gtest/gtest.h>

#include "base/messages.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/app/startup_steps.h"

using namespace kenmora;
using namespace kenmora::ui;

// With the counter absent a notice is shown at three starts with the counts 2, 1 and 0, then
// never again; Cancel stores 0 at once.
TEST(CountedNotices, ShownThreeTimesThenNeverAgain) {
    // One row for each counted notice. They follow the same rule and differ in the settings key
    // and the wording of the count line, so a new notice of this kind needs only another row.
    struct Notice {
        void (*show)(SettingsStore&, Messages&);
        const char* key;
        const char* countLine;
    };
    const Notice notices[] = {{TyuiHyoji6, "TyuiHyojiKaisu6", "これは、あと 2 回表示します。"},
                              {TyuiHyoji7, "TyuiHyojiKaisu7", "あと 2 回表示します。"},
                              {TyuiHyoji8, "TyuiHyojiKaisu8", "あと 2 回表示します。"}};
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.key);
        MemorySettingsStore store;
        ScriptedMessages msg;
        n.show(store, msg);
        ASSERT_EQ(msg.count(), 1u);
        EXPECT_NE(msg.last().text.find(n.countLine), std::string::npos);
        EXPECT_EQ(msg.last().title, "情報");
        EXPECT_EQ(msg.last().icon, MsgIcon::Information);
        EXPECT_EQ(msg.last().buttons, MsgButtons::OkCancel);
        // The number stored is the one just shown, not the one to show next: an absent counter
        // shows 2 and stores 2, then the next start shows 1.
        EXPECT_EQ(*store.value(kSectionSettei, n.key), "2");
        n.show(store, msg);
        n.show(store, msg);
        // The leading space makes the match the whole number 0, so a text with "10 回" would not
        // pass.
        EXPECT_NE(msg.last().text.find(" 0 回"), std::string::npos);
        EXPECT_EQ(*store.value(kSectionSettei, n.key), "0");
        // A stored 0 means finished, unlike an absent counter, which means not yet shown. The
        // fourth call therefore adds no message and the count stays at 3.
        n.show(store, msg);
        EXPECT_EQ(msg.count(), 3u);

        // A separate store, so the countdown above has no influence: Cancel at the first showing
        // stores 0 where OK stored 2, and the next call is silent.
        MemorySettingsStore cancelled;
        ScriptedMessages cancel{MsgAnswer::Cancel};
        n.show(cancelled, cancel);
        EXPECT_EQ(*cancelled.value(kSectionSettei, n.key), "0");
        n.show(cancelled, cancel);
        EXPECT_EQ(cancel.count(), 1u);
    }

    // One notice is compared in full, including its \r\n line breaks, with a new store so that the
    // count reads 2.
    MemorySettingsStore store;
    ScriptedMessages msg;
    TyuiHyoji7(store, msg);
    EXPECT_EQ(msg.last().text,
              "床入力画面の室名リストで、室名が３文字を\r\n超えている場合、表示できない場合があります。\r\n\r\n"
              "環境設定「DATA・Printer」の\r\n「床入力用室名リスト幅」で、変更できます。\r\n\r\n"
              "あと 2 回表示します。\r\n表示しなくてよい場合は、「キャンセル」して下さい。\r\n");
}

TEST(CountedNotices, SmallScreenNoticeIsAFlag) {
    MemorySettingsStore store;
    SetteiData settei;
    // The answers are used in order: OK for the first showing, Cancel for the second. The third
    // call must not ask at all.
    ScriptedMessages msg{MsgAnswer::Ok, MsgAnswer::Cancel};
    TyuiHyoji4(store, settei, msg);
    EXPECT_EQ(msg.last().title, "ノート用入力画面");
    EXPECT_FALSE(store.value(kSectionSettei, "TyuiHyojiKaisu4"));  // OK writes nothing
    TyuiHyoji4(store, settei, msg);
    // This notice keeps the text "False" rather than a number, and only after Cancel. With OK it
    // would return at every start.
    EXPECT_EQ(*store.value(kSectionSettei, "TyuiHyojiKaisu4"), "False");
    TyuiHyoji4(store, settei, msg);
    EXPECT_EQ(msg.count(), 2u);
}
