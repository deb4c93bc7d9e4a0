#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

TEST_F(UIWindowMgrMessagesTest, TheInterfaceStylePlacesTheCornerWindowsAndTellsTheOthers)
{
    struct Case
    {
        int layout;
        int questX, questY, questWidth, cashX, cashY, mailX, mailY;
        int mapNameShown;
    };
    const int W = g_windowMgr.m_screenWidth;
    const Case cases[] = {
        {1, W - 195, 253, 190, W - 60, 198, W - 103, 202, 1},
        {0, W - 320, 150, 250, W - 187, 16, W - 234, 16, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("style " + std::to_string(c.layout));
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        std::vector<bool> effect;
        g_uiManagerHooks.playerHudEffect = [&effect](bool on) { effect.push_back(on); };
        ProbeWindow* quests = Open(WID_QUEST_DISPLAY);
        ProbeWindow* cash = Open(WID_N_CASH_CALL);
        ProbeWindow* mail = Open(WID_OPEN_MAIL_BOX);
        ProbeWindow* bar = Open(WID_EXP_BAR);
        ProbeWindow* mapName = Open(WID_MAP_NAME);
        ProbeWindow* chat = Open(WID_NEW_CHAT);
        ProbeWindow* basic = Open(WID_BASIC_INFO);
        ProbeWindow* menu = Open(WID_MENU_ICON);
        ProbeWindow* items = Open(WID_ITEM, 0, 0, 280, 120);
        InterfaceStyle::Set(c.layout);
        g_windowMgr.ApplyInterfaceStyle();

        EXPECT_EQ(quests->m_x, c.questX);
        EXPECT_EQ(quests->m_y, c.questY);
        EXPECT_EQ(quests->m_width, c.questWidth);
        EXPECT_EQ(quests->m_height, 400);
        EXPECT_EQ(cash->m_x, c.cashX);
        EXPECT_EQ(cash->m_y, c.cashY);
        EXPECT_EQ(mail->m_x, c.mailX);
        EXPECT_EQ(mail->m_y, c.mailY);
        EXPECT_EQ(mapName->m_show, c.mapNameShown);
        EXPECT_EQ(bar->m_show, c.layout);
        auto heard = [](const ProbeWindow* w, int msg)
        {
            return std::any_of(w->messages.begin(), w->messages.end(), [msg](const auto& m) { return m.msg == msg; });
        };
        EXPECT_TRUE(heard(chat, 169));
        EXPECT_TRUE(heard(basic, 14));
        EXPECT_TRUE(heard(menu, 60));
        ASSERT_FALSE(items->messages.empty());
        EXPECT_EQ(items->messages.back().msg, 14);
        EXPECT_EQ(items->messages.back().a, 7);
        EXPECT_EQ(items->messages.back().b, 280);
        EXPECT_EQ(effect, (std::vector<bool>{false, true})) << "the HUD effect is dropped, then launched again";
    }
}
