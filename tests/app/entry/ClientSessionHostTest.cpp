#include "app/entry/CClientSessionHost.h"

#include "tests/ui/UITestWindows.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The session's window calls reach the window manager's windows in the running client.
class ClientSessionHostWindows : public testing::Test
{
protected:
    static constexpr int kSkillWindow = 37;
    static constexpr int kTracingWindow = 271;

    ClientSessionHostWindows()
    {
        for (int id : {kSkillWindow, kTracingWindow, static_cast<int>(WID_NEW_CHAT)})
            UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new ProbeWindow; });
    }
    ~ClientSessionHostWindows() override
    {
        for (int id : {kSkillWindow, kTracingWindow, static_cast<int>(WID_NEW_CHAT)})
        {
            g_windowMgr.DeleteWindow(id);
            UIWindowFactory::Unregister(id);
        }
    }
    static std::vector<int> Messages(int id)
    {
        std::vector<int> out;
        if (auto* probe = dynamic_cast<ProbeWindow*>(g_windowMgr.GetWindow(id)))
            for (const auto& m : probe->messages)
                out.push_back(m.msg);
        return out;
    }

    CClientSessionHost host;
};

TEST_F(ClientSessionHostWindows, MessagesGoOnlyToOpenWindowsAndCloseRemovesThem)
{
    EXPECT_FALSE(host.HasWindow(kSkillWindow));
    host.SendWindowMsg(kSkillWindow, 60, 0, 0, 0, 0); // closed: nothing, no window made
    host.InvalidateWindow(kSkillWindow);
    EXPECT_EQ(g_windowMgr.GetWindow(kSkillWindow), nullptr);

    auto* skills = dynamic_cast<ProbeWindow*>(g_windowMgr.MakeWindow(kSkillWindow));
    ASSERT_NE(skills, nullptr);
    skills->messages.clear(); // the layout message of a made window
    EXPECT_TRUE(host.HasWindow(kSkillWindow));
    host.SendWindowMsg(kSkillWindow, 60, 1, 2, 0, 0);
    EXPECT_EQ(Messages(kSkillWindow), std::vector<int>{60});

    ASSERT_NE(g_windowMgr.MakeWindow(kTracingWindow), nullptr);
    host.CloseWindow(kTracingWindow);
    EXPECT_FALSE(host.HasWindow(kTracingWindow));
}

TEST_F(ClientSessionHostWindows, ANameNoticeGoesToTheChatWindow)
{
    ASSERT_NE(g_windowMgr.MakeWindow(WID_NEW_CHAT), nullptr);
    host.SendNameNotice("Tamsin");
    const std::vector<int> got = Messages(WID_NEW_CHAT);
    EXPECT_EQ(std::count(got.begin(), got.end(), 154), 1);
}

} // namespace
