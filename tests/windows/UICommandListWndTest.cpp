// The command list (112): the two tabs' entries, the hit test over the shown tab's list,
// a click running the command, the scrolling and the switch icons' values.
#include "windows/chat/UICommandListWnd.h"
#include "controls/lists/UITab.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/shell/CShellHooks.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "tests/windows/SocialDialogFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{

class UICommandListWndTest : public SocialDialogFixture
{
protected:
    UICommandListWndTest() : commands{g_sessionMgr.m_chatCommands}
    {
        // Many switches keep their values where the code that acts on them reads them
        // (the window snap, the sound, the minimap, ...): each is put back afterwards.
        for (int id = 0; id <= CCmdSwitchTable::kLastCommand; ++id)
            saved[static_cast<size_t>(id)] = CCmdSwitchTable::Instance().Get(id);
        CCmdSwitchTable::Instance().Reset();
        g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);
    }
    ~UICommandListWndTest() override
    {
        CCmdSwitchTable::Instance().Reset();
        for (int id = 0; id <= CCmdSwitchTable::kLastCommand; ++id)
            CCmdSwitchTable::Instance().Set(id, saved[static_cast<size_t>(id)]);
    }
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
    std::array<int, CCmdSwitchTable::kLastCommand + 1> saved{};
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
    // Every switch word of the command table, as the option scripts would set them.
    std::vector<int> seen;
    for (const CChatCommandTable::Command& c : g_sessionMgr.m_chatCommands.ChatCommands())
        if (CCmdSwitchTable::IsSwitch(c.id) && std::find(seen.begin(), seen.end(), c.id) == seen.end())
        {
            seen.push_back(c.id);
            CCmdSwitchTable::Instance().SetCmdOnOff(c.text, 1);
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

TEST_F(UICommandListWndTest, PointingAtAnEntryShowsItsHelpWithTheValueOnlyForTheNameSwitch)
{
    CLuaBridge lua;
    lua.Open();
    const char script[] = "function l_GetCmdHelpMsg(text, value) return 'help ' .. text .. ' ' .. value end\n";
    ASSERT_TRUE(lua.RunBuffer(script, static_cast<int>(sizeof script - 1)));
    ScopedRestore<CLuaBridge*> bridge{g_sessionMgr.m_sessionLua, &lua};
    std::vector<std::string> balloons;
    ScopedRestore<decltype(g_shellHooks.windows.showBalloon)> show{
        g_shellHooks.windows.showBalloon, [&balloons](int, const std::string& text, uint32_t, uint8_t, int&, int&) {
            balloons.push_back(text);
            return true;
        }};
    // The switch of command 106 (the name display) first, then another switch, both on.
    const std::string effectWord = "/showname";
    std::string otherWord;
    for (const CChatCommandTable::Command& c : g_sessionMgr.m_chatCommands.ChatCommands())
        if (c.id != UICommandListWnd::kHelpWithValueCommand && CCmdSwitchTable::IsSwitch(c.id) && otherWord.empty())
            otherWord = c.text;
    ASSERT_FALSE(otherWord.empty());
    CCmdSwitchTable::Instance().SetCmdOnOff(effectWord, 1);
    CCmdSwitchTable::Instance().SetCmdOnOff(otherWord, 1);
    UICommandListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const std::vector<UICommandListWnd::Entry> commands = UICommandListWnd::TabEntries(1);
    ASSERT_GE(commands.size(), 1u);

    auto [x0, y0] = Slot(w, 0);
    w->OnMouseHover(x0, y0);
    auto [x1, y1] = Slot(w, 1);
    w->OnMouseHover(x1, y1);
    w->Tabs()->SendMsg(nullptr, UITab::kSelectMsg, 1);
    w->OnMouseHover(x0, y0);
    // Nothing under the title bar.
    w->OnMouseHover(x0, 10);
    EXPECT_EQ(balloons, (std::vector<std::string>{"help " + effectWord + " 1", "help " + otherWord + " -1",
                                                  "help " + commands[0].text + " -1"}));
    EXPECT_EQ(w->HoverIndex(), -1);
}

} // namespace
