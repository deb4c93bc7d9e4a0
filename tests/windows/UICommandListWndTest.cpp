// The command list (112): the two tabs' entries, the hit test over the shown tab's list,
// a click running the command, the scrolling and the switch icons' values.
#include "windows/chat/UICommandListWnd.h"
#include "controls/lists/UITab.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "tests/windows/SocialDialogFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class UICommandListWndTest : public SocialDialogFixture
{
protected:
    UICommandListWndTest() : commands{g_sessionMgr.m_chatCommands}
    {
        CCmdSwitchTable::Instance().Reset();
        g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
    }
    ~UICommandListWndTest() override { CCmdSwitchTable::Instance().Reset(); }
    UICommandListWnd* Open()
    {
        return dynamic_cast<UICommandListWnd*>(g_windowMgr.MakeWindow(WID_COMMAND_LIST));
    }
    // The point inside entry slot n (two to a row) of the visible rows.
    static std::pair<int, int> Slot(UICommandListWnd* w, int n)
    {
        return {(n % 2) * (w->m_width / 2) + 30, 17 + (n / 2) * 20 + 5};
    }

    ScopedRestore<CChatCommandTable> commands;
};

TEST_F(UICommandListWndTest, AClickOnTheCommandsTabRunsThatCommandEvenWithNoSwitches)
{
    UICommandListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 250);
    EXPECT_EQ(w->m_height, 200);
    EXPECT_EQ(w->Rows(), 8);
    const auto list = UICommandListWnd::TabEntries(1);
    ASSERT_GE(list.size(), 3u);
    ASSERT_TRUE(UICommandListWnd::TabEntries(0).empty());
    // Tab 0 has nothing to point at.
    auto [x0, y0] = Slot(w, 0);
    EXPECT_EQ(w->GetEntryAt(x0, y0), -1);
    w->Tabs()->SendMsg(nullptr, UITab::kSelectMsg, 1);
    ASSERT_EQ(w->CurrentTab(), 1);
    auto [x, y] = Slot(w, 2);
    EXPECT_EQ(w->GetEntryAt(x, y), 2);
    w->OnLBtnDown(x, y);
    ASSERT_FALSE(social.requests.empty());
    EXPECT_EQ(social.requests.back().msg, 42);
    EXPECT_EQ(social.requests.back().a, list[2].command);
    // The title bar and the space below the rows hit nothing.
    EXPECT_EQ(w->GetEntryAt(x, 10), -1);
    EXPECT_EQ(w->GetEntryAt(x, 17 + 8 * 20), -1);
}

TEST_F(UICommandListWndTest, SwitchesShowTheirValueAndScrollPastSixteen)
{
    // Every switch word of the command table, as the option scripts would set them; the
    // switches are the fields the client acts on, so each gets its value back at the end.
    CCmdSwitchTable& table = CCmdSwitchTable::Instance();
    std::vector<std::pair<int, int>> seen;
    struct GiveBack
    {
        CCmdSwitchTable& table;
        std::vector<std::pair<int, int>>& values;
        ~GiveBack()
        {
            for (const auto& [id, value] : values)
                table.Set(id, value);
        }
    } giveBack{table, seen};
    for (const CChatCommandTable::Command& c : g_sessionMgr.m_chatCommands.ChatCommands())
        if (CCmdSwitchTable::IsSwitch(c.id) &&
            std::find_if(seen.begin(), seen.end(), [&c](const auto& v) { return v.first == c.id; }) == seen.end())
        {
            seen.emplace_back(c.id, table.Get(c.id));
            table.SetCmdOnOff(c.text, 1);
        }
    const auto switches = UICommandListWnd::TabEntries(0);
    ASSERT_GE(switches.size(), 1u);
    ASSERT_NE(switches[0].value, nullptr);
    EXPECT_EQ(*switches[0].value, 1);
    UICommandListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ScrollActive(), switches.size() > 16);
    if (switches.size() > 16)
    {
        EXPECT_EQ(w->SendMsg(nullptr, 7, 1), 1);
        EXPECT_EQ(w->FirstRow(), 1);
        EXPECT_EQ(w->SendMsg(nullptr, 7, -5), -1);
    }
    auto [x, y] = Slot(w, 0);
    w->OnLBtnDown(x, y);
    ASSERT_FALSE(social.requests.empty());
    EXPECT_EQ(social.requests.back().a, switches[0].command);
}

} // namespace
