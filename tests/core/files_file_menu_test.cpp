/*
 * Checks the yes-or-no questions put before unsaved work or backup data is given up. Each function
 * returns whether to go on, and the message count shows whether it asked at all.
 */
#include "files/file_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/messages.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {
namespace {

TEST(FileMenu, Questions) {
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    // An unchanged project, or a DXF read, asks nothing.
    EXPECT_TRUE(HozonMiKakunin(*p, msg));
    p->HenkoAri = true;
    EXPECT_TRUE(HozonMiKakunin(*p, msg, true));
    EXPECT_EQ(msg.count(), 0u);
    // No answer is queued here, so the scripted messages fall back on the question's default.
    EXPECT_FALSE(HozonMiKakunin(*p, msg));  // No is the default
    EXPECT_EQ(msg.last().title, "確　認");
    msg.push(MsgAnswer::Yes);
    EXPECT_TRUE(HozonMiKakunin(*p, msg));

    SetteiData s;
    EXPECT_FALSE(DataClipKakunin(s, msg));
    // Still the two questions from above: without a data folder the function refuses without
    // asking.
    EXPECT_EQ(msg.count(), 2u);
    s.datadrive = "/home/a/data";
    msg.push(MsgAnswer::Yes);
    EXPECT_TRUE(DataClipKakunin(s, msg));
}

TEST(FileMenu, BackDataHaki) {
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    // With nothing to discard the result is false, the same as for No.
    EXPECT_FALSE(BackDataHaki(*p, msg));
    EXPECT_EQ(msg.count(), 0u);
    p->BackDataSu[2] = 1;
    p->BackData[2](0, 1) = Cell::integer(1);
    EXPECT_FALSE(BackDataHaki(*p, msg));  // No
    EXPECT_EQ(p->BackDataSu[2], 1);
    msg.push(MsgAnswer::Yes);
    EXPECT_TRUE(BackDataHaki(*p, msg));
    EXPECT_EQ(p->BackDataSu[2], 0);
    EXPECT_EQ(p->BackData[2].num(0, 1), 0);
}

}  // namespace
}  // namespace kenmora
