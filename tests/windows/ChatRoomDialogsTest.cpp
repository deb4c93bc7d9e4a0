// The chat room creation (27), settings (30) and password (29) windows: the checks of OK in
// their order, the settings handed to the game mode, the member-limit drop-down and the
// join with a password.
#include "controls/buttons/UIRadioBtn.h"
#include "controls/text/UIEditCtrl.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/SocialDialogFixture.h"
#include "tests/windows/UIChatRoomMakeWndAccess.h"
#include "ui/ChatRoomInfo.h"
#include "ui/UIWindowFactory.h"
#include "windows/chat/UIChatRoomChangeWnd.h"
#include "windows/chat/UIChatRoomMakeWnd.h"
#include "windows/chat/UIPasswordWnd.h"
#include "windows/common/UIComboBoxWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ChatRoomDialogsTest : public SocialDialogFixture
{
protected:
    UIChatRoomMakeWnd* Make()
    {
        return dynamic_cast<UIChatRoomMakeWnd*>(g_windowMgr.MakeWindow(WID_CHAT_ROOM_MAKE));
    }
};

TEST_F(ChatRoomDialogsTest, OkRefusesBadEntriesInOrderAndKeepsTheWindow)
{
    struct Case
    {
        const char* title;
        const char* password;
        bool closed;
        int service;
        const char* box; // empty: accepted
    } cases[] = {
        {"", "", false, 0, "m13"},
        {"", "abcd", true, 0, "m13"},
        {"Caf\xC7\xD1", "", false, 1, "m190"}, // any high byte under service type 1
        {"Caf\xC7\xD1", "", false, 0, ""},
        {"Hall", "", true, 0, "m15"},
        {"Hall", "abc", true, 0, "m16"},
        {"Hall", "abcd", true, 0, ""},
        {"Hall", "", false, 0, ""}, // a public room needs no password
    };
    for (const Case& c : cases)
    {
        ScopedRestore<int> service{g_serviceType, c.service};
        UIChatRoomMakeWnd* w = Make();
        ASSERT_NE(w, nullptr);
        w->TitleEdit()->SetText(c.title);
        w->PasswordEdit()->SetText(c.password);
        if (c.closed)
            w->SendMsg(w->ClosedRadio(), 6, UIChatRoomMakeWnd::kRadio);
        social.boxes.clear();
        social.requests.clear();
        w->SendMsg(nullptr, 0); // Enter presses OK
        if (*c.box)
        {
            ASSERT_EQ(social.boxes.size(), 1u) << c.title << "/" << c.password;
            EXPECT_EQ(social.boxes[0], c.box);
            EXPECT_TRUE(social.requests.empty());
            EXPECT_FALSE(Gone(WID_CHAT_ROOM_MAKE));
        }
        else
        {
            EXPECT_TRUE(social.boxes.empty()) << c.title;
            ASSERT_EQ(social.requests.size(), 1u);
            const SocialModeStub::Request& r = social.requests[0];
            EXPECT_EQ(r.msg, 43);
            EXPECT_EQ(r.room.title, c.title);
            EXPECT_EQ(r.room.password, c.password);
            EXPECT_EQ(r.room.type, c.closed ? 0 : 1);
            EXPECT_EQ(r.room.memberLimit, 20);
            EXPECT_EQ(r.room.memberCount, 0);
            EXPECT_EQ(r.room.roomId, -1);
            EXPECT_TRUE(Gone(WID_CHAT_ROOM_MAKE));
        }
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(ChatRoomDialogsTest, TheLimitDropDownSetsLabelAndValue)
{
    // The pop-up as start-up registers it.
    UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
    struct Unregister
    {
        ~Unregister()
        {
            g_windowMgr.DeleteWindow(WID_COMBO_BOX);
            TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX);
        }
    } unregister;
    UIChatRoomMakeWnd* w = Make();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TestAccess<UIChatRoomMakeWnd>::LimitLabelText(w), "20 m131");
    w->SendMsg(nullptr, 6, UIChatRoomMakeWnd::kLimitList);
    auto* list = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_width, 74);
    EXPECT_EQ(list->m_height, 48); // six limits, three rows visible
    // Below the limit label, one pixel to the right of its left edge.
    EXPECT_EQ(list->m_x, w->m_x + 45);
    EXPECT_EQ(list->m_y, w->m_y + 64);
    ASSERT_NE(list->m_list, nullptr);
    ASSERT_GT(list->m_list->m_lineHeight, 0);
    // The player picks the third limit.
    list->m_list->OnLBtnUp(10, 2 * list->m_list->m_lineHeight + 1);
    EXPECT_EQ(w->Limit(), 5);
    EXPECT_EQ(TestAccess<UIChatRoomMakeWnd>::LimitLabelText(w), "5 m131");
    w->SendMsg(nullptr, 6, UIChatRoomMakeWnd::kTypeList);
    g_windowMgr.OnProcess();
    list = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(WID_COMBO_BOX));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_height, 16);
    EXPECT_EQ(list->m_x, w->m_x + 44 + 137 + 1);
    // A choice of the type list leaves the limit alone.
    list->m_list->OnLBtnUp(10, 1);
    EXPECT_EQ(w->Limit(), 5);
    w->TitleEdit()->SetText("Hall");
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].room.memberLimit, 5);
}

TEST_F(ChatRoomDialogsTest, TheSettingsWindowShowsTheRoomAndSendsAChange)
{
    auto* w = dynamic_cast<UIChatRoomChangeWnd*>(g_windowMgr.MakeWindow(WID_CHAT_ROOM_CHANGE));
    ASSERT_NE(w, nullptr);
    ChatRoomInfo room;
    room.title = "Den";
    room.password = "secret1";
    room.type = 0; // closed
    room.memberLimit = 15;
    w->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&room));
    EXPECT_EQ(w->TitleEdit()->GetText(), "Den");
    EXPECT_EQ(w->PasswordEdit()->GetText(), "secret1");
    EXPECT_EQ(w->RadioIndex(), 1);
    EXPECT_EQ(w->ClosedRadio()->m_state, 1);
    EXPECT_EQ(w->PublicRadio()->m_state, 0);
    EXPECT_EQ(w->Limit(), 15);
    EXPECT_EQ(TestAccess<UIChatRoomMakeWnd>::LimitLabelText(w), "20 m131"); // the label keeps the last text
    w->SendMsg(nullptr, 6, UIChatRoomMakeWnd::kOk);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].msg, 44);
    EXPECT_EQ(social.requests[0].room.memberLimit, 15);
    EXPECT_EQ(social.requests[0].room.type, 0);
    EXPECT_TRUE(Gone(WID_CHAT_ROOM_CHANGE));
}

TEST_F(ChatRoomDialogsTest, ABlockedPlayerCannotOpenARoom)
{
    CSessionMgr::PlayerStatus blocked;
    blocked.statusId = 29;
    g_sessionMgr.m_playerStatusList.push_back(blocked);
    Make();
    g_sessionMgr.m_playerStatusList.clear();
    EXPECT_TRUE(Gone(WID_CHAT_ROOM_MAKE));
    ASSERT_FALSE(g_windowMgr.m_pendingChatLines.empty());
    EXPECT_EQ(g_windowMgr.m_pendingChatLines.back(), (std::pair<std::string, uint32_t>{"m661", 255}));
}

TEST_F(ChatRoomDialogsTest, ThePasswordWindowJoinsTheRoomWithTheTypedPassword)
{
    auto* w = dynamic_cast<UIPasswordWnd*>(g_windowMgr.MakeWindow(WID_PASSWORD));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 176);
    EXPECT_EQ(w->m_height, 46);
    EXPECT_EQ(w->m_x, 200 + (800 - 640) / 2);
    EXPECT_EQ(w->m_y, 200 * 600 / 480);
    w->SendMsg(nullptr, 47, 4242);
    w->PasswordEdit()->SetText("abcdefghij");
    EXPECT_EQ(w->PasswordEdit()->GetText(), "abcdefgh");
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].msg, 45);
    EXPECT_EQ(social.requests[0].a, 4242);
    EXPECT_EQ(social.requests[0].text, "abcdefgh");
    EXPECT_TRUE(Gone(WID_PASSWORD));
}

} // namespace
