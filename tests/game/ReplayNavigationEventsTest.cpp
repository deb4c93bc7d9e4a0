// The navigation's replay events: requests and shown places are written as events 910
// and 912 and come back to the navigation manager in playback; a route-point list (911)
// replaces the route points; event 907 keeps its text aside for two windows only. The
// navigation state a recording starts with is saved and restored.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/data/TaggedBlock.h"
#include "game/mode/CGameMode.h"
#include "game/replay/CReplayStream.h"
#include "data/navigation/CNavigationMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/NavigationMaps.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

class ReplayNavigationEvents : public testing::Test
{
protected:
    void SetUp() override
    {
        Fresh();
        for (int id : {WID_NAVIGATION_V4, WID_COMBO_BOX})
        {
            UIWindowFactory::Register(id, [](const UIWindowIdRow&) { return new UIWindow; });
            g_windowMgr.DeleteWindow(id);
        }
    }
    void TearDown() override
    {
        for (int id : {WID_NAVIGATION_V4, WID_COMBO_BOX})
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    }

    // A new manager whose recorded events the test keeps.
    void Fresh()
    {
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        AddNavigationMaps({"saltmere", "brackwood", "fernreach"});
        g_navigationMgr.recordEvent = [this](const Bytes& record) { recorded.push_back(record); };
    }

    // A route-point row: type, map name in 20 bytes, cell, label length and label.
    static void Row(PacketWriter& block, int type, const std::string& map, int x, int y, const std::string& label,
                    uint32_t claimedLength)
    {
        block.U32(static_cast<uint32_t>(type)).Text(map, 20).U32(static_cast<uint32_t>(x)).U32(static_cast<uint32_t>(y));
        block.U32(claimedLength).Text(label, label.size());
    }

    ScopedRestore<int> playing{g_replayPlaying, 1};
    std::vector<Bytes> recorded;
    CGameMode mode;
};

} // namespace

// A request recorded while navigating is the 54-byte event; played back on a fresh
// manager it is the same request, its name cut to the record's 29 bytes.
TEST_F(ReplayNavigationEvents, ARecordedRequestIsFollowedAgain)
{
    CNavigationMgr::Request request;
    request.targetName = std::string(40, 'q');
    request.kind = 3;
    request.flags = 5;
    request.value = 1;
    request.coordinates[0] = 120;
    request.coordinates[1] = -7;
    request.coordinates[2] = 1002;
    g_navigationMgr.StartNavigation(request);
    ASSERT_EQ(recorded.size(), 1u);
    const PacketReader event(recorded[0]);
    EXPECT_EQ(event.Size(), 54u);
    EXPECT_EQ(event.U16(0), 0x08AEu);
    EXPECT_EQ(event.U16(2), 910u);
    EXPECT_EQ(event.U16(4), 54u);
    EXPECT_EQ(event.U8(35), 0u); // the name field keeps its terminator

    TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    mode.ReplayUIEvent(event);
    // No map holds that name here: the request arrives and starts no guide.
    EXPECT_FALSE(g_navigationMgr.IsActive());
    const CNavigationMgr::Request& got = g_navigationMgr.Current();
    EXPECT_EQ(got.targetName, std::string(29, 'q'));
    EXPECT_EQ(got.kind, 3);
    EXPECT_EQ(got.flags, 5);
    EXPECT_EQ(got.value, 1);
    EXPECT_EQ(std::vector<int>(got.coordinates, got.coordinates + 3), (std::vector<int>{120, -7, 1002}));

    // Cut after the kind: the rest reads 0, nothing past the event.
    Bytes cut(recorded[0].begin(), recorded[0].begin() + 40);
    cut[4] = 40;
    mode.ReplayUIEvent(PacketReader(cut));
    EXPECT_EQ(g_navigationMgr.Current().kind, 3);
    EXPECT_EQ(g_navigationMgr.Current().flags, 0);
    EXPECT_EQ(g_navigationMgr.Current().coordinates[2], 0);
}

// A shown place: a cell, or the whole map for x = 1000; replayed, it becomes the target
// and opens the navigation window. A place without a map changes nothing.
TEST_F(ReplayNavigationEvents, AShownPlaceBecomesTheTargetAndOpensTheWindow)
{
    struct Case
    {
        int x, y;
        int kind, cellX, cellY;
    };
    for (const Case& c : {Case{40, 55, 0, 40, 55}, Case{1000, 9, 1, -1, -1}})
    {
        SCOPED_TRACE(c.x);
        recorded.clear();
        g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
        ASSERT_TRUE(g_navigationMgr.ShowLocation("saltmere", c.x, c.y));
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].size(), 44u);
        Fresh();
        mode.ReplayUIEvent(PacketReader(recorded[0]));
        EXPECT_EQ(g_navigationMgr.Current().targetName, "saltmere");
        EXPECT_EQ(g_navigationMgr.Current().kind, c.kind);
        EXPECT_EQ(g_navigationMgr.Current().coordinates[0], c.cellX);
        EXPECT_EQ(g_navigationMgr.Current().coordinates[1], c.cellY);
        EXPECT_EQ(g_navigationMgr.GetGuidanceState(), 1);
        EXPECT_FALSE(g_navigationMgr.IsActive());
        EXPECT_NE(g_windowMgr.GetWindow(WID_NAVIGATION_V4), nullptr);
    }
    // A route being followed stays followed.
    g_navigationMgr.guidanceState = 2;
    EXPECT_TRUE(g_navigationMgr.ShowLocation("saltmere", 1, 1));
    EXPECT_EQ(g_navigationMgr.GetGuidanceState(), 2);

    // A place on a map the navigation data does not hold, or without a map, changes nothing.
    for (const char* map : {"", "nowhere"})
    {
        Fresh();
        g_windowMgr.DeleteWindow(WID_NAVIGATION_V4);
        mode.ReplayUIEvent(PacketReader(PacketWriter(0x08AE).U16(912).U16(44).Text(map, 30).U32(3).U32(4).Done()));
        EXPECT_EQ(g_windowMgr.GetWindow(WID_NAVIGATION_V4), nullptr) << map;
        EXPECT_TRUE(g_navigationMgr.Current().targetName.empty()) << map;
    }
}

// A recorded route-point list replaces the route points, closes the drop-down list and
// keeps every row that names a loaded map; a row whose label runs past the event ends
// reading.
TEST_F(ReplayNavigationEvents, ARecordedRoutePointListReplacesTheRoutePoints)
{
    NAVI_TARGET old;
    old.type = 1;
    old.map = g_navigationMgr.FindMap("fernreach");
    g_navigationMgr.AddRoutePoint(old);
    g_windowMgr.MakeWindow(WID_COMBO_BOX);
    PacketWriter event(0x08AE);
    event.U16(911).LengthField().U32(4);
    Row(event, 0, "saltmere", 12, 34, " gate", 5);
    Row(event, 0, "", 1, 1, "", 0);        // no map: dropped
    Row(event, 0, "nowhere", 1, 1, "", 0); // no loaded map: dropped
    Row(event, 1, "brackwood", 7, 8, "", 0);
    Row(event, 0, "fernreach", 1, 2, "ab", 4000); // claims more than is left
    mode.ReplayUIEvent(PacketReader(event.Done()));

    EXPECT_EQ(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr);
    ASSERT_EQ(g_navigationMgr.GetRoutePointCount(), 2);
    const NAVI_TARGET first = g_navigationMgr.GetRoutePoint(0);
    EXPECT_EQ(first.map, g_navigationMgr.FindMap("saltmere"));
    EXPECT_EQ(first.x, 12);
    EXPECT_EQ(first.y, 34);
    EXPECT_EQ(first.text, " gate");
    EXPECT_EQ(g_navigationMgr.GetRoutePoint(1).map, g_navigationMgr.FindMap("brackwood"));
    EXPECT_EQ(g_navigationMgr.GetRoutePoint(1).type, 1);

    // An event with no list leaves the points as they are.
    mode.ReplayUIEvent(PacketReader(PacketWriter(0x08AE).U16(911).U16(6).Done()));
    EXPECT_EQ(g_navigationMgr.GetRoutePointCount(), 2);
}

// Event 907 keeps its text (after the window id and a value) for the two windows it
// belongs to, never past the event.
TEST_F(ReplayNavigationEvents, AsideTextIsKeptForItsTwoWindowsOnly)
{
    const auto aside = [this](int window, const std::string& text, uint16_t length) {
        Bytes bytes = PacketWriter(0x08AE).U16(907).U16(length).U32(static_cast<uint32_t>(window)).U32(7)
                          .Text(text, text.size()).Done();
        bytes.resize(length);
        mode.ReplayUIEvent(PacketReader(bytes));
        return mode.m_replayAsideText;
    };
    EXPECT_EQ(aside(41, "north road", 24), "north road");
    EXPECT_EQ(aside(12, "other", 19), "north road");
    EXPECT_EQ(aside(174, "southern", 18), "sout");
    EXPECT_EQ(aside(41, std::string(300, 'w'), 304), std::string(99, 'w'));
}

// The saved state comes back as it was: layout, search, guidance, the route points of
// maps (without their cells and labels) and the whole-map target without a cell.
TEST_F(ReplayNavigationEvents, TheNavigationStateComesBackFromItsBlock)
{
    ScopedRestore<uint8_t> layout{g_navigationMgr.smallLayout, 1};
    g_navigationMgr.recordEvent = nullptr;
    ASSERT_TRUE(g_navigationMgr.ShowLocation("saltmere", 1000, 0));
    EXPECT_EQ(g_navigationMgr.smallLayout, 0) << "a shown place clears the window's layout flag";
    g_navigationMgr.smallLayout = 1;
    g_navigationMgr.searchText = "brackwood";
    g_navigationMgr.searchKind = 2;
    NAVI_TARGET pier;
    pier.type = 0;
    pier.map = g_navigationMgr.FindMap("fernreach");
    pier.x = 4;
    pier.y = 5;
    pier.text = " pier";
    g_navigationMgr.AddRoutePoint(pier);
    g_navigationMgr.AddRoutePoint(NAVI_TARGET{}); // no object: not kept
    const Bytes block = g_navigationMgr.SaveState();

    TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
    AddNavigationMaps({"saltmere", "brackwood", "fernreach"});
    g_navigationMgr.smallLayout = 0;
    bool show = false;
    EXPECT_EQ(g_navigationMgr.RestoreState(block, &show), static_cast<int>(block.size()));
    EXPECT_TRUE(show);
    EXPECT_EQ(g_navigationMgr.smallLayout, 1);
    EXPECT_EQ(g_navigationMgr.searchText, "brackwood");
    EXPECT_EQ(g_navigationMgr.searchKind, 2);
    EXPECT_EQ(g_navigationMgr.GetGuidanceState(), 1);
    EXPECT_FALSE(g_navigationMgr.IsActive());
    EXPECT_EQ(g_navigationMgr.Current().targetName, "saltmere");
    EXPECT_EQ(g_navigationMgr.Current().kind, 1);
    EXPECT_EQ(g_navigationMgr.Current().coordinates[0], -1);
    ASSERT_EQ(g_navigationMgr.GetRoutePointCount(), 1);
    EXPECT_EQ(g_navigationMgr.GetRoutePoint(0).map, g_navigationMgr.FindMap("fernreach"));
    EXPECT_EQ(g_navigationMgr.GetRoutePoint(0).x, -1);
    EXPECT_TRUE(g_navigationMgr.GetRoutePoint(0).text.empty());
}

// Blocks that are not a saved state, cut short or with records after their end mark:
// nothing is read past the block or past 8001, and the window opens only for a state
// that reached its end mark and is not quiet.
TEST_F(ReplayNavigationEvents, DamagedNavigationStatesAreReadOnlyAsFarAsTheyHold)
{
    ScopedRestore<uint8_t> layout{g_navigationMgr.smallLayout, 0};
    const auto state = [](int guidance, uint8_t quiet, bool end) {
        Bytes block;
        AppendTaggedMarker(block, 8000);
        AppendTaggedValue(block, 8023, quiet);
        AppendTaggedValue(block, 8012, int32_t{guidance});
        if (end)
            AppendTaggedMarker(block, 8001);
        return block;
    };
    Bytes afterEnd = state(1, 0, true);
    AppendTaggedValue(afterEnd, 8014, int32_t{9});
    Bytes cut = state(1, 0, false);
    AppendTaggedBlock(cut, 8015, "brackwood", 9);
    cut.resize(cut.size() - 3);
    Bytes wrongStart;
    AppendTaggedValue(wrongStart, 8012, int32_t{1});
    struct Case
    {
        const char* name;
        Bytes block;
        int result;
        bool show;
        int guidance;
    };
    const std::vector<Case> cases = {
        {"empty", {}, -1, false, 0},
        {"wrong start", wrongStart, -1, false, 0},
        {"guiding", state(2, 0, true), 29, true, 2},
        {"guiding quietly", state(2, 1, true), 29, false, 2},
        {"no end mark", state(1, 0, false), 23, false, 1},
        {"cut record", cut, 23, false, 1},
        {"records after the end", afterEnd, 29, true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        g_navigationMgr.searchText = "left over";
        g_navigationMgr.guidanceState = 7;
        bool show = true;
        EXPECT_EQ(g_navigationMgr.RestoreState(c.block, &show), c.result);
        EXPECT_EQ(show, c.show);
        EXPECT_EQ(g_navigationMgr.GetGuidanceState(), c.guidance);
        EXPECT_EQ(g_navigationMgr.searchKind, 0);
        EXPECT_TRUE(g_navigationMgr.searchText.empty());
    }
}
