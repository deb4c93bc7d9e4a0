// The chat-ban log (103): the entries of the shown account on the current server, the
// header lines of the first kept entry, and a menu whose choices follow the client's own
// admin lists (the server decides on every request).
#include "windows/chat/UIProhibitListWnd.h"
#include "app/CClientConfig.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/windows/SocialDialogFixture.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "windows/items/UICntWnd.h"
#include "windows/common/UIComboBoxWnd.h"
#include "ui/UIWindowFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

class UIProhibitListWndTest : public SocialDialogFixture
{
protected:
    UIProhibitListWndTest()
        : log{g_sessionMgr.m_prohibitionLog}, server{g_sessionMgr.m_selectedServerName, "Sample"},
          own{g_sessionMgr.m_accountId, 77}, admins{g_clientConfig.adminAids}, yellows{g_clientConfig.yellowAids}
    {
        g_sessionMgr.m_prohibitionLog.clear();
        Add(500, 10, "Bob", "Sample", (2026 << 16) | (12 << 8) | 16, (4 << 16) | (5 << 8) | 6);
        Add(500, 20, "Bob", "Other", 0, 0);
        Add(501, 30, "Cy", "Sample", 0, 0);
        Add(500, 40, "Bob", "Sample", 0, 0);
    }
    static void Add(int aid, int minutes, const char* name, const char* serverName, int date, int time)
    {
        CSessionMgr::PROHIBITION_RECORD r;
        r.aid = aid;
        r.minutes = minutes;
        r.date = date;
        r.time = time;
        std::strncpy(r.name, name, sizeof r.name - 1);
        std::strncpy(r.serverName, serverName, sizeof r.serverName - 1);
        g_sessionMgr.m_prohibitionLog.push_back(r);
    }
    UIProhibitListWnd* Open(int account)
    {
        auto* w = dynamic_cast<UIProhibitListWnd*>(g_windowMgr.MakeWindow(WID_PROHIBIT_LIST));
        if (w)
            w->SendMsg(nullptr, 34, account);
        return w;
    }

    ScopedRestore<std::vector<CSessionMgr::PROHIBITION_RECORD>> log;
    ScopedRestore<std::string> server;
    ScopedRestore<int> own;
    ScopedRestore<std::vector<int>> admins, yellows;
};

TEST_F(UIProhibitListWndTest, OnlyTheAccountsEntriesOfThisServerShow)
{
    UIProhibitListWnd* w = Open(500);
    ASSERT_NE(w, nullptr);
    const auto lines = w->ShownLines();
    ASSERT_EQ(lines.size(), 4u); // two header lines, two time lines (the other server's left out)
    EXPECT_EQ(lines[0], "AID : 500        CharacterName : Bob");
    EXPECT_EQ(lines[1], "ServerName : Sample");
    EXPECT_EQ(lines[2].rfind("ProhibitTime : 10", 0), 0u);
    EXPECT_NE(lines[2].find(" 2026"), std::string::npos);
    EXPECT_EQ(lines[3].rfind("ProhibitTime : 40", 0), 0u);
    EXPECT_TRUE(Open(0)->ShownLines().empty());
}

TEST_F(UIProhibitListWndTest, MenuChoicesFollowTheLocalListsAsAHintOnly)
{
    UIProhibitListWnd* w = Open(500);
    ASSERT_NE(w, nullptr);
    g_clientConfig.adminAids.clear();
    g_clientConfig.yellowAids.clear();
    for (int choice : {0, 1, 2})
        w->SendMsg(nullptr, 39, choice);
    EXPECT_TRUE(social.requests.empty());
    g_clientConfig.adminAids = {77};
    w->SendMsg(nullptr, 39, 1);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].msg, 151);
    EXPECT_EQ(social.requests[0].a, 30000);
}

TEST_F(UIProhibitListWndTest, TheAddAndShortenChoicesAskHowManyMinutes)
{
    UIProhibitListWnd* w = Open(500);
    ASSERT_NE(w, nullptr);
    // The command button opens the menu of the three commands.
    w->SendMsg(nullptr, 6, UIProhibitListWnd::kCommandButton);
    EXPECT_NE(g_windowMgr.GetWindow(UIProhibitListWnd::kMenuWindow), nullptr);

    const auto countWindows = []
    {
        std::vector<UICntWnd*> found;
        for (UIWindow* window : g_windowMgr.m_windowList)
            if (auto* count = dynamic_cast<UICntWnd*>(window))
                found.push_back(count);
        return found;
    };
    const struct
    {
        int choice;
        std::vector<int> yellows, admins;
        int label; // 0: no window
        int sent;
    } cases[] = {
        {0, {77}, {}, 390, 152}, // add: the second list only
        {0, {}, {77}, 0, 0},
        {2, {}, {77}, 389, 151}, // shorten: the admin list only
        {2, {77}, {}, 0, 0},
        {5, {77}, {77}, 0, 0},
    };
    for (const auto& c : cases)
    {
        g_clientConfig.yellowAids = c.yellows;
        g_clientConfig.adminAids = c.admins;
        social.requests.clear();
        const size_t before = countWindows().size();
        w->SendMsg(nullptr, 39, c.choice);
        const std::vector<UICntWnd*> now = countWindows();
        if (c.label == 0)
        {
            EXPECT_EQ(now.size(), before) << c.choice;
            continue;
        }
        ASSERT_EQ(now.size(), before + 1) << c.choice;
        UICntWnd* count = now.back();
        EXPECT_EQ(count->Label()->m_fullText, MsgStr(c.label));
        EXPECT_EQ(count->NumberField()->GetText(), "1");
        count->NumberField()->SetText("45");
        count->SendMsg(nullptr, 0); // OK
        ASSERT_FALSE(social.requests.empty()) << c.choice;
        EXPECT_EQ(social.requests.back().msg, c.sent);
        EXPECT_EQ(social.requests.back().a, 45);
    }
}

TEST_F(UIProhibitListWndTest, ANewLogEntryRedrawsTheWindow)
{
    UIProhibitListWnd* w = Open(501);
    ASSERT_NE(w, nullptr);
    w->OnProcess();
    w->m_dirty = 0;
    w->OnProcess();
    EXPECT_EQ(w->m_dirty, 0);
    Add(501, 5, "Cy", "Sample", 0, 0);
    w->OnProcess();
    EXPECT_NE(w->m_dirty, 0);
    EXPECT_EQ(w->ShownLines().size(), 4u);
}

} // namespace

TEST_F(UIProhibitListWndTest, TheCommandMenuShowsItsThreeLinesAndAReleaseOnOneRunsIt)
{
    UIProhibitListWnd* w = Open(500);
    ASSERT_NE(w, nullptr);
    g_clientConfig.adminAids = {77};
    // The pop-up as start-up registers it.
    UIWindowFactory::Register(WID_COMBO_BOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIComboBoxWnd; });
    struct Unregister
    {
        ~Unregister() { TestAccess<UIWindowFactory>::Remove(WID_COMBO_BOX); }
    } unregister;
    w->SendMsg(nullptr, 6, UIProhibitListWnd::kCommandButton);
    auto* menu = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(UIProhibitListWnd::kMenuWindow));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_list, nullptr);
    // The list fills the 130 x 48 pop-up, so its lines can be seen and clicked.
    EXPECT_EQ(menu->m_width, 130);
    EXPECT_EQ(menu->m_height, 48);
    EXPECT_EQ(menu->m_list->m_width, 130);
    EXPECT_EQ(menu->m_list->m_height, 48);
    ASSERT_GT(menu->m_list->m_lineHeight, 0);
    // A release on the second line (lift the ban) reaches the log window.
    social.requests.clear();
    menu->m_list->OnLBtnUp(10, menu->m_list->m_lineHeight + 1);
    ASSERT_EQ(social.requests.size(), 1u);
    EXPECT_EQ(social.requests[0].msg, 151);
    EXPECT_EQ(social.requests[0].a, 30000);
}
