// The saved navigation state: a route in progress comes back from its records, and
// malformed records are skipped without reading past them.
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "foundation/data/TaggedBlock.h"
#include "tests/data/navigation/NavigationWorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using navigationfixture::Request;
using navigationfixture::Serials;
using navigationfixture::World;

namespace
{

std::vector<uint8_t> Record(uint16_t tag, std::vector<uint8_t> data)
{
    std::vector<uint8_t> out;
    AppendTaggedBlock(out, tag, data.data(), data.size());
    return out;
}

} // namespace

TEST(NavigationState, ARouteInProgressRoundTrips)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    world.Stand("alpha", 28, 20);
    ASSERT_TRUE(mgr.StartNavigation(Request("gamma", 2, 20, 20)));
    mgr.searchText = "elder";
    const std::vector<uint8_t> saved = mgr.SaveState();
    world.TakeLines();

    bool showWindow = true;
    mgr.Reset(true);
    EXPECT_EQ(mgr.RestoreState(saved, &showWindow), static_cast<int>(saved.size()));
    EXPECT_FALSE(showWindow) << "a quiet request keeps the window shut";
    EXPECT_EQ(Serials(mgr.GetWaypoints()), (std::vector<int>{11, 21}));
    EXPECT_EQ(mgr.GetGuidanceState(), 2);
    EXPECT_EQ(mgr.searchText, "elder");
    ASSERT_EQ(mgr.GetRequestedTarget().type, 2);
    EXPECT_STREQ(mgr.GetRequestedTarget().object->GetName(), "Elder Rowan");
    EXPECT_EQ(mgr.GetRouteTargetMap(), mgr.FindMap("gamma"));
    EXPECT_EQ(mgr.GetRouteTargetCell(), std::make_pair(20, 20));
    // The restored route is followed on from the player's cell.
    EXPECT_EQ(mgr.GetCurrentWaypointIndex(), 0);
    EXPECT_EQ(mgr.GetShownPath().back(), std::make_pair(30, 20));
    EXPECT_EQ(world.TakeLines().size(), 2u);
    // Saved again, the same bytes.
    EXPECT_EQ(mgr.SaveState(), saved);
}

// A quiet request made while the navigation window is open is guided aloud; a replay
// started then shows the window as the player saw it.
TEST(NavigationState, AQuietRequestTheOpenWindowTookOverComesBackWithTheWindow)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    world.Stand("alpha", 28, 20);
    mgr.hooks.windowOpen = [] { return true; };
    ASSERT_TRUE(mgr.StartNavigation(Request("gamma", 2, 20, 20)));
    mgr.hooks.windowOpen = nullptr;
    const std::vector<uint8_t> saved = mgr.SaveState();

    bool showWindow = false;
    mgr.Reset(true);
    mgr.RestoreState(saved, &showWindow);
    EXPECT_EQ(mgr.GetGuidanceState(), 2);
    EXPECT_TRUE(showWindow);
}

TEST(NavigationState, AScrollWaypointIsDroppedAndOptionsComeBack)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    world.Stand("alpha", 28, 20);
    ASSERT_TRUE(mgr.StartNavigation(Request("gamma", 1, 0, 0, 0, 7)));
    ASSERT_EQ(Serials(mgr.GetWaypoints()), (std::vector<int>{1}));
    ASSERT_EQ(mgr.GetWaypoint(0)->GetKind(), 400);
    mgr.SetLinkPermission(2);
    const std::vector<uint8_t> saved = mgr.SaveState();

    bool showWindow = false;
    mgr.RestoreState(saved, &showWindow);
    EXPECT_TRUE(mgr.GetWaypoints().empty());
    // The options come back in the flags they were saved from: saved again, equal bytes
    // but for the scroll's record.
    const std::vector<uint8_t> again = mgr.SaveState();
    EXPECT_LT(again.size(), saved.size());
    const std::vector<uint8_t> options(saved.begin() + 6, saved.begin() + 6 + 3 * 7 + 10);
    EXPECT_EQ(std::vector<uint8_t>(again.begin() + 6, again.begin() + 6 + 3 * 7 + 10), options);
}

TEST(NavigationState, MalformedRecordsAreSkipped)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    struct Case
    {
        const char* name;
        std::vector<uint8_t> records;
        int guidance;
        std::string search;
    };
    const std::vector<uint8_t> begin = Record(8000, {});
    const Case cases[] = {
        // A value record shorter than its value leaves the value alone.
        {"short state", Record(8012, {2, 0}), 0, ""},
        {"short target", Record(8007, {1, 0}), 0, ""},
        // Inner text lengths past the record: no object.
        {"long name", Record(8008, {2, 0, 0, 0, 100, 0, 0, 0, 90, 0, 0, 0, 20, 0, 0, 0, 20, 0, 0, 0, 0xFF, 0xFF, 'a'}), 0,
         ""},
        {"bad link", Record(8022, {200, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 20, 0, 0, 0, 9, 0}), 0, ""},
        // A record running past the block ends reading; the one before stays.
        {"cut", [] {
             std::vector<uint8_t> r = Record(8015, {'o', 'k'});
             std::vector<uint8_t> cut = Record(8012, {1, 0, 0, 0});
             cut[2] = 40;
             r.insert(r.end(), cut.begin(), cut.end());
             return r;
         }(),
         0, "ok"},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> block = begin;
        block.insert(block.end(), c.records.begin(), c.records.end());
        const std::vector<uint8_t> end = Record(8001, {});
        block.insert(block.end(), end.begin(), end.end());
        bool showWindow = false;
        EXPECT_GT(mgr.RestoreState(block, &showWindow), 0) << c.name;
        EXPECT_EQ(mgr.GetGuidanceState(), c.guidance) << c.name;
        EXPECT_EQ(mgr.searchText, c.search) << c.name;
        EXPECT_FALSE(mgr.GetRequestedTarget().HasObject()) << c.name;
        EXPECT_TRUE(mgr.GetWaypoints().empty()) << c.name;
    }
    bool showWindow = false;
    EXPECT_EQ(mgr.RestoreState({}, &showWindow), -1);
    EXPECT_EQ(mgr.RestoreState(Record(8001, {}), &showWindow), -1);
}

TEST(NavigationState, AirshipRequests)
{
    struct PacketHost : navigationfixture::ChatHost
    {
        std::vector<std::vector<uint8_t>> packets;
        void SendPacket(const std::vector<uint8_t>& bytes) override { packets.push_back(bytes); }
    };
    World world;
    PacketHost host;
    g_sessionMgr.SetHost(&host);
    EXPECT_FALSE(world.mgr.SendAirplaneRequest("", 3));
    EXPECT_TRUE(world.mgr.SendAirplaneRequest("a_very_long_map_name", 3));
    world.mgr.SendAirplaneStop(9);
    g_sessionMgr.SetHost(&world.host);
    ASSERT_EQ(host.packets.size(), 2u);
    const std::vector<uint8_t>& request = host.packets[0];
    ASSERT_EQ(request.size(), 22u);
    EXPECT_EQ(request[0], 0x49);
    EXPECT_EQ(request[1], 0x0A);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(request.data()) + 2), "a_very_long_map") << "15 bytes and a 0";
    EXPECT_EQ(request[18], 3);
    EXPECT_EQ(host.packets[1], (std::vector<uint8_t>{0x23, 0x0B, 9, 0, 0, 0}));
}
