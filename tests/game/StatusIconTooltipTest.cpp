// The tooltips of the player's status icons: the icon under the mouse in both layouts,
// the time a status has left, and the description lines the session's Lua gives.
#include "foundation/lua/CLuaBridge.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/IStatusTooltip.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedInterfaceStyle.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using Statuses = std::vector<CSessionMgr::PlayerStatus>;

// The tooltip as lines and their colours.
class RecordingTooltip : public UIWindow, public IStatusTooltip
{
public:
    UIWindow& Window() override { return *this; }
    void SetText(const std::string& text, int) override
    {
        if (!text.empty())
            lines.assign(1, {text, 0});
    }
    void SetColorLine(const std::string& text, uint32_t colour) override { lines.assign(1, {text, colour}); }
    void AddColorLine(const std::string& text, uint32_t colour) override { lines.push_back({text, colour}); }
    std::string GetLine(int index) const override
    {
        return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(index)].first
                                                                      : std::string();
    }
    void SetLine(const std::string& text, int index) override
    {
        if (index >= 0 && index < static_cast<int>(lines.size()) && !lines[static_cast<size_t>(index)].first.empty())
            lines[static_cast<size_t>(index)].first = text;
    }
    std::vector<std::pair<std::string, uint32_t>> lines;
};

class StatusIconTooltip : public testing::Test
{
protected:
    StatusIconTooltip()
    {
        lua.Open();
        g_gameModeHooks.makeStatusTooltip = [this]() -> IStatusTooltip* {
            made = new RecordingTooltip;
            made->Create(40, 20);
            g_windowMgr.AddWindowToList(made);
            return made;
        };
    }
    void Script(const char* source) { ASSERT_TRUE(lua.RunBuffer(source, static_cast<int>(std::strlen(source)))); }
    // The lines of the tooltip made, empty when none was made.
    std::vector<std::pair<std::string, uint32_t>> Lines() const
    {
        return made ? made->lines : std::vector<std::pair<std::string, uint32_t>>{};
    }

    testsupport::ManualClock clock{1000000};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data, {{3026, " %s"}}};
    CLuaBridge lua;
    ScopedRestore<CLuaBridge*> sessionLua{g_sessionMgr.m_sessionLua, &lua};
    ScopedRestore<Statuses> statuses{g_sessionMgr.m_playerStatusList, {}};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks};
    ScopedRestore<int> stackValue{g_status373Value, 0};
    RecordingTooltip* made = nullptr;
};

} // namespace

TEST(StatusIconHitTest, FindsTheIconAndItsCornerInBothLayouts)
{
    ScopedInterfaceStyle style(0);
    const struct
    {
        int layout, width, height, x, y, count;
        int index, cornerX, cornerY;
    } cases[] = {
        // Columns down the right edge, 14 icons to a column on 1024 x 768.
        {0, 1024, 768, 1000, 170, 3, 0, 973, 168},
        {0, 1024, 768, 1000, 205, 3, 1, 973, 203},
        {0, 1024, 768, 1000, 275, 3, -1, 0, 0}, // below the last icon
        {0, 1024, 768, 960, 170, 3, -1, 0, 0},  // left of the only column
        {0, 1024, 768, 1000, 160, 3, -1, 0, 0}, // above the grid
        {0, 1024, 768, 950, 170, 20, 14, 938, 168},
        {0, 1024, 290, 1000, 170, 3, -1, 0, 0}, // no room for a column
        // A row under the top edge: 20 icons of 29 on 1024, 34 of 34 above 1400.
        {1, 1024, 768, 870, 20, 3, 0, 845, 16},
        {1, 1024, 768, 840, 20, 3, 1, 816, 16},
        {1, 1024, 768, 870, 50, 3, -1, 0, 0},
        {1, 1600, 768, 1440, 20, 3, 0, 1416, 16},
        {1, 400, 768, 200, 20, 3, -1, 0, 0}, // no room for a row
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.layout << " " << c.width << "x" << c.height << " at " << c.x << ","
                                        << c.y);
        style.Set(c.layout);
        int x = 0, y = 0;
        EXPECT_EQ(CGameMode::HitTestStatusIconOn(c.width, c.height, c.x, c.y, c.count, &x, &y), c.index);
        if (c.index >= 0)
        {
            EXPECT_EQ(x, c.cornerX);
            EXPECT_EQ(y, c.cornerY);
        }
    }
}

TEST_F(StatusIconTooltip, TheTimeLeftNamesOnlyItsPartsThatAreNotZero)
{
    const uint32_t now = clock.Now();
    g_sessionMgr.m_playerStatusList = {{5, now + 3600000}, {6, 999999}, {7, 0},
                                       {42, now + 61000},  {8, now + 3723000}, {9, now - 5000}};
    const struct
    {
        int query;
        std::string text;
        int matched;
    } cases[] = {
        {5, "1 m1697", 5},
        {6, "", 6},
        {7, "", 7},
        {12, " 1 m1807 1 m1808", 42},
        {8, "1 m1697 2 m1807 3 m1808", 8},
        {9, "", 9}, // past its end
        {10, "", 10},
    };
    for (const auto& c : cases)
    {
        int matched = -1;
        EXPECT_EQ(map.mode.GetStatusTimeLeftText(c.query, &matched), c.text) << c.query;
        EXPECT_EQ(matched, c.matched) << c.query;
    }
}

TEST_F(StatusIconTooltip, StatusesFortyAndFortyTwoHaveNoIcon)
{
    g_sessionMgr.m_playerStatusList = {{40, 999999}, {42, 999999}, {5, 999999}};
    EXPECT_FALSE(map.mode.HasStatusIcon(40));
    EXPECT_FALSE(map.mode.HasStatusIcon(42));
    EXPECT_TRUE(map.mode.HasStatusIcon(5));
    EXPECT_FALSE(map.mode.HasStatusIcon(6));
}

TEST_F(StatusIconTooltip, TheDescriptionLinesComeFromLuaWithTheTimeFilledIn)
{
    Script("function GetTimeLimitInfo(id) if id == 77 then return 1, 2 end return 0, -1 end\n"
           "function GetStateIconDescript(id, line)\n"
           "  if id == 77 and line == 1 then return 'Swift Step', 255, 200, 0 end\n"
           "  if id == 77 and line == 2 then return 'Left: %s', 0, 0, 255 end\n"
           "  if id == 78 and line == 1 then return 'Stone Skin', 10, 20, 30 end\n"
           "  return '', 0, 0, 0\n"
           "end\n");
    g_sessionMgr.m_playerStatusList = {{77, clock.Now() + 125000}, {78, 999999}};

    EXPECT_EQ(map.mode.ShowStatusIconTooltip(0, 500, 200), 77);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{"Swift Step", 0xFFC800},
                                                                       {"Left:  2 m1807 5 m1808", 0x0000FF}}));
    EXPECT_EQ(made->m_show, 1);
    EXPECT_EQ(made->m_x, 500 - made->m_width);
    EXPECT_EQ(made->m_y, 200);

    // Still over the same icon a minute later: only the time line changes.
    map.mode.m_statusTooltipShown = 77;
    clock.Advance(60000);
    EXPECT_EQ(map.mode.ShowStatusIconTooltip(0, 500, 200), 77);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{"Swift Step", 0xFFC800},
                                                                       {"Left:  1 m1807 5 m1808", 0x0000FF}}));

    EXPECT_EQ(map.mode.ShowStatusIconTooltip(1, 500, 200), 78);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{"Stone Skin", 0x0A141E}}));
    // An empty slot blanks the tooltip.
    EXPECT_EQ(map.mode.ShowStatusIconTooltip(2, 500, 200), -1);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{" ", 0}}));
}

// A timed status with no time to show (no end, or its end already passed) shows its time
// line with the time left out, never the line's placeholder.
TEST_F(StatusIconTooltip, ATimeLineWithNoTimeLeftShowsWithoutItsPlaceholder)
{
    Script("function GetTimeLimitInfo(id) return 1, 2 end\n"
           "function GetStateIconDescript(id, line)\n"
           "  if line == 1 then return 'Swift Step', 255, 200, 0 end\n"
           "  if line == 2 then return 'Left: %s', 0, 0, 255 end\n"
           "  return '', 0, 0, 0\n"
           "end\n");
    g_sessionMgr.m_playerStatusList = {{77, 999999}, {78, clock.Now() - 5000}};
    for (int index : {0, 1})
    {
        SCOPED_TRACE(index);
        map.mode.m_statusTooltipShown = -1;
        EXPECT_EQ(map.mode.ShowStatusIconTooltip(index, 500, 200), 77 + index);
        EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{"Swift Step", 0xFFC800},
                                                                           {"Left: ", 0x0000FF}}));
    }
}

TEST_F(StatusIconTooltip, TheStackCountShowsForTenSecondsAfterItChanged)
{
    Script("function GetTimeLimitInfo(id) return 0, -1 end\n"
           "function GetStateIconDescript(id, line) if line == 1 then return 'Stacks', 0, 0, 0 end return '' end\n");
    g_sessionMgr.m_playerStatusList = {{373, 999999}};
    g_status373Value = 4;
    ScopedRestore<uint32_t> stamp{g_status373Start, clock.Now()};
    clock.Advance(10000);
    EXPECT_EQ(map.mode.ShowStatusIconTooltip(0, 500, 200), 373);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{"Stacks", 0}, {"m3026 4", 0}}));
    clock.Advance(1);
    EXPECT_EQ(map.mode.ShowStatusIconTooltip(0, 500, 200), 373);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{"Stacks", 0}}));
    EXPECT_EQ(g_status373Value, 0);
}

TEST_F(StatusIconTooltip, WithoutIconsOrDescriptionsNothingShows)
{
    // No icons: the mouse anywhere makes no tooltip.
    map.mode.OnMouseOverStatusIcons(1000, 170);
    EXPECT_EQ(made, nullptr);
    // A data set without the Lua functions: a blank tooltip that stays hidden, no box.
    g_sessionMgr.m_playerStatusList = {{77, 999999}};
    const size_t boxes = map.boxes.Boxes().size();
    EXPECT_EQ(map.mode.ShowStatusIconTooltip(0, 500, 200), 77);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, uint32_t>>{{" ", 0}}));
    EXPECT_EQ(made->m_show, 0);
    EXPECT_EQ(map.boxes.Boxes().size(), boxes);
}
