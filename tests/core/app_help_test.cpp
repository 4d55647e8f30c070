#include "app/help.h"

#include <gtest/gtest.h>

#include "base/messages.h"

namespace kenmora {
namespace {

// The help page ships with the program and opens through the opener; a missing one is reported,
// and so is one the desktop could not open (no program for HTML), with the page's path.
TEST(Help, HelpPageOpensOrIsReportedMissingOrUnopened) {
    ASSERT_TRUE(std::filesystem::exists(helpFilePath()));
    const std::filesystem::path none = helpFilePath().parent_path() / "none.html";
    const struct {
        std::filesystem::path page;
        bool desktopOpens;
        std::vector<std::string> opened;
        const char* told;  // the start of the warning, empty for none
    } cases[] = {
        {helpFilePath(), true, {helpFilePath().string()}, ""},
        {helpFilePath(), false, {helpFilePath().string()}, "ヘルプファイルを、開くことができませんでした。"},
        {none, true, {}, "ヘルプファイルが、見つかりません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.string() + (c.desktopOpens ? " opened" : " not opened"));
        std::vector<std::string> opened;
        UrlOpener opener{[&](const std::filesystem::path& f) {
                             opened.push_back(f.string());
                             return c.desktopOpens;
                         },
                         [&](const std::string& u) { opened.push_back(u); }};
        ScriptedMessages msg;
        HelpHyoji(msg, c.page, opener);
        EXPECT_EQ(opened, c.opened);
        if (!*c.told) {
            EXPECT_EQ(msg.count(), 0u);
            continue;
        }
        ASSERT_EQ(msg.count(), 1u);
        EXPECT_EQ(msg.last().text.rfind(c.told, 0), 0u) << msg.last().text;
        EXPECT_EQ(msg.last().title, "注意");
        EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
    }
    // Not opened: the page is named whole, so that the user can open it another way.
    {
        ScriptedMessages msg;
        HelpHyoji(msg, helpFilePath(), UrlOpener{[](const std::filesystem::path&) { return false; }, nullptr});
        ASSERT_EQ(msg.count(), 1u);
        EXPECT_EQ(msg.last().text,
                  "ヘルプファイルを、開くことができませんでした。\r\n\r\n"
                  "このコンピュータに、ＨＴＭＬファイルを開くプログラムが見つからない場合があります。\r\n"
                  "ブラウザ等で、次のファイルを開いてください。\r\n\r\n" +
                      helpFilePath().string());
    }
    // No address yet: nothing is opened.
    std::vector<std::string> opened;
    UrlOpener opener{[&](const std::filesystem::path& f) {
                         opened.push_back(f.string());
                         return true;
                     },
                     [&](const std::string& u) { opened.push_back(u); }};
    HomePage(opener);
    Mail(opener);
    EXPECT_TRUE(opened.empty());
}

TEST(Help, AboutBoxAndItsButton) {
    int closed = 0;
    Version1 v("Ver 1.42", [&] { ++closed; });
    EXPECT_EQ(v.table().form.text, "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(v.table().at("lblTitle").text, "KenmoraⅢ");
    EXPECT_EQ(v.table().at("lblVersion").text, "Ver 1.42");
    EXPECT_EQ(v.table().at("Command2").text, "戻　る");
    v.table().click("Command2");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace kenmora
