#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <string>

using UIWindowMgrMessagesTest = UIManagerFixture;

TEST_F(UIWindowMgrMessagesTest, ChatLinesWaitInPiecesUntilAChatWindowExists)
{
    const std::string longLine(200, 'x');
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(longLine.c_str()), 0);
    ASSERT_EQ(g_windowMgr.m_pendingChatLines.size(), 3u);
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.front().first.size(), 94u);
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.front().second, 0xFFFFFFu) << "colour 0 becomes white";

    ProbeWindow* chat = Open(WID_NEW_CHAT);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>("hello"), 0x00FF00);
    g_windowMgr.SendMsg(19, reinterpret_cast<intptr_t>("No Msg"), 0x00FF00);
    ASSERT_EQ(chat->messages.size(), 1u);
    EXPECT_EQ(chat->messages[0].msg, 37);
    EXPECT_EQ(chat->messages[0].b, 0x00FF00);
}

TEST_F(UIWindowMgrMessagesTest, MessagesForAMissingWindowDoNothing)
{
    EXPECT_EQ(g_windowMgr.SendMsg(4, reinterpret_cast<intptr_t>("loading")), 0);
    ProbeWindow* loading = Open(WID_LOADING);
    g_windowMgr.SendMsg(4, reinterpret_cast<intptr_t>("loading"));
    ASSERT_EQ(loading->messages.size(), 1u);
    EXPECT_EQ(loading->messages[0].msg, 17);
    EXPECT_EQ(g_windowMgr.SendMsg(12345), 0);
}
