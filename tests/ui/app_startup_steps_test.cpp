// Start-up and shut-down steps without a window: counted notices and placement.
#include <gtest/gtest.h>

#include "base/messages.h"
#include "base/vb.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/app/startup_steps.h"

using namespace kenmora;
using namespace kenmora::ui;

// With the counter absent a notice is shown at three starts with the counts 2, 1 and 0, then
// never again; Cancel stores 0 at once.
TEST(CountedNotices, ShownThreeTimesThenNeverAgain) {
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
        EXPECT_EQ(*store.value(kSectionSettei, n.key), "2");
        n.show(store, msg);
        n.show(store, msg);
        EXPECT_NE(msg.last().text.find(" 0 回"), std::string::npos);
        EXPECT_EQ(*store.value(kSectionSettei, n.key), "0");
        n.show(store, msg);
        EXPECT_EQ(msg.count(), 3u);

        MemorySettingsStore cancelled;
        ScriptedMessages cancel{MsgAnswer::Cancel};
        n.show(cancelled, cancel);
        EXPECT_EQ(*cancelled.value(kSectionSettei, n.key), "0");
        n.show(cancelled, cancel);
        EXPECT_EQ(cancel.count(), 1u);
    }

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
    ScriptedMessages msg{MsgAnswer::Ok, MsgAnswer::Cancel};
    TyuiHyoji4(store, settei, msg);
    EXPECT_EQ(msg.last().title, "ノート用入力画面");
    EXPECT_FALSE(store.value(kSectionSettei, "TyuiHyojiKaisu4"));  // OK writes nothing
    TyuiHyoji4(store, settei, msg);
    EXPECT_EQ(*store.value(kSectionSettei, "TyuiHyojiKaisu4"), "False");
    TyuiHyoji4(store, settei, msg);
    EXPECT_EQ(msg.count(), 2u);
}

TEST(WindowPlacement, FromTheStoreAndBack) {
    MemorySettingsStore empty;
    Placement p = startPlacement(loadSettei(empty, "/data"), 19200);
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.width, 13000);
    EXPECT_EQ(p.height, 10600);
    EXPECT_EQ(p.left, (19200 - 13000) / 2);
    EXPECT_EQ(p.top, 0);

    MemorySettingsStore stored;
    stored.write(kSectionSettei, "Settei0", "300");
    stored.write(kSectionSettei, "Settei1", "450");
    stored.write(kSectionSettei, "Settei4", "1");  // minimised opens normal
    p = startPlacement(loadSettei(stored, "/data"), 19200);
    EXPECT_EQ(p.left, 300);
    EXPECT_EQ(p.top, 450);
    EXPECT_EQ(p.state, 0);
    stored.write(kSectionSettei, "Settei4", "2");
    EXPECT_EQ(startPlacement(loadSettei(stored, "/data"), 19200).state, 2);

    // A maximised window writes only its state; a minimised one nothing.
    MemorySettingsStore out;
    savePlacement(out, {2, 1, 2, 3, 4});
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(*out.value(kSectionSettei, "Settei4"), "2");
    savePlacement(out, {1, 1, 2, 3, 4});
    EXPECT_EQ(out.size(), 1u);
    savePlacement(out, {0, 750, 600, 13005, 10500});
    EXPECT_EQ(*out.value(kSectionSettei, "Settei0"), "750");
    EXPECT_EQ(*out.value(kSectionSettei, "Settei2"), "13005");
    EXPECT_EQ(*out.value(kSectionSettei, "Settei4"), "0");
}

// A stored place the desktop cannot show is brought onto it, and that is what is saved back.
TEST(WindowPlacement, AbsurdStoredPlacesAreBroughtOntoTheDesktop) {
    const Area desktop{0, 0, 28800, 16200};  // 1920 × 1080 pixels
    struct Case {
        const char *left, *top, *width, *height;
        Placement want;
    };
    const Case cases[] = {
        {"300", "450", "13500", "10800", {0, 300, 450, 13500, 10800}},         // as stored
        {"0", "0", "2147483647", "2147483647", {0, 0, 0, 28800, 16200}},        // as large as the desktop
        {"2147483647", "2147483647", "13000", "10600", {0, 15800, 5600, 13000, 10600}},
        {"-2147483648", "-900", "13000", "10600", {0, 0, 0, 13000, 10600}},
        {"300", "450", "0", "-5", {0, 300, 450, 13000, 10600}},                // no size: the default
    };
    for (const Case& c : cases) {
        MemorySettingsStore stored;
        stored.write(kSectionSettei, "Settei0", c.left);
        stored.write(kSectionSettei, "Settei1", c.top);
        stored.write(kSectionSettei, "Settei2", c.width);
        stored.write(kSectionSettei, "Settei3", c.height);
        const Placement p = startPlacement(loadSettei(stored, "/data"), desktop.width, desktop);
        EXPECT_EQ(p.left, c.want.left) << c.left << " " << c.width;
        EXPECT_EQ(p.top, c.want.top) << c.top << " " << c.height;
        EXPECT_EQ(p.width, c.want.width) << c.width;
        EXPECT_EQ(p.height, c.want.height) << c.height;
        MemorySettingsStore out;
        savePlacement(out, p);
        EXPECT_LE(vb::Val(*out.value(kSectionSettei, "Settei2")), desktop.width);
    }
    // The default size stays on a desktop smaller than it; the window starts at its corner.
    const Placement small = startPlacement(loadSettei(MemorySettingsStore{}, "/data"), 12000, {0, 0, 12000, 9000});
    EXPECT_EQ(small.width, 13000);
    EXPECT_EQ(small.height, 10600);
    EXPECT_EQ(small.left, 0);
    EXPECT_EQ(small.top, 0);
}
