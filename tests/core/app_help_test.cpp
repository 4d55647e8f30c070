#include "app/help.h"

#include <gtest/gtest.h>

#include "base/messages.h"

namespace kenmora {
namespace {

// The help page ships with the program and opens through the opener; a missing one is reported.
TEST(Help, HelpPageOpensOrIsReportedMissing) {
    std::vector<std::string> opened;
    UrlOpener opener{[&](const std::filesystem::path& f) { opened.push_back(f.string()); },
                     [&](const std::string& u) { opened.push_back(u); }};
    ScriptedMessages msg;
    ASSERT_TRUE(std::filesystem::exists(helpFilePath()));
    HelpHyoji(msg, helpFilePath(), opener);
    EXPECT_EQ(opened, std::vector<std::string>{helpFilePath().string()});
    EXPECT_EQ(msg.count(), 0u);
    HelpHyoji(msg, helpFilePath().parent_path() / "none.html", opener);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().text, "ヘルプファイルが、見つかりません。");
    EXPECT_EQ(msg.last().title, "注意");
    // No address yet: nothing is opened.
    HomePage(opener);
    Mail(opener);
    EXPECT_EQ(opened.size(), 1u);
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
