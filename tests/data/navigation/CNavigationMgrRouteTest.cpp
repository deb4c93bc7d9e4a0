// Routes across the made-up world: the walk on the player's map, the link search, the
// guidance from map to map with its chat lines, arrival and the path on the ground.
#include "data/navigation/CNavi_Link.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/INavigationGround.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/data/navigation/NavigationWorldFixture.h"
#include "tests/support/CNavigationMgrAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using navigationfixture::Request;
using navigationfixture::Serials;
using navigationfixture::World;

namespace
{

std::string Line(int msg)
{
    return FormatMsgText(MsgStr(2315), {MsgStr(msg)});
}

// Records what the guidance draws on the ground.
struct GroundRecorder : INavigationGround
{
    std::vector<std::string> calls;
    void DrawCellQuad(int x, int y, uint32_t argb, const std::string& texture) override
    {
        calls.push_back("quad " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(argb >> 24) + " " +
                        texture.substr(texture.rfind('\\') + 1));
    }
    void DrawTexturedCell(int x, int y, uint32_t argb, const std::string& texture) override
    {
        calls.push_back("cell " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(argb >> 24) + " " +
                        texture.substr(texture.rfind('\\') + 1));
    }
};

} // namespace

TEST(NavigationRoute, AnNpcTwoMapsAwayIsGuidedWarpByWarpToArrival)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    world.Stand("alpha", 28, 20);
    ASSERT_TRUE(mgr.StartNavigation(Request("gamma", 2, 20, 20)));
    EXPECT_EQ(Serials(mgr.GetWaypoints()), (std::vector<int>{11, 21}));
    EXPECT_EQ(mgr.GetRouteDistance(), 3 + 30 + 16) << "the walk to the warp, its exit and the NPC's distance";
    EXPECT_EQ(mgr.GetGuidanceState(), 2);
    EXPECT_EQ(mgr.GetCurrentWaypointIndex(), 0);
    EXPECT_EQ(mgr.GetCurrentTarget().type, 6);
    EXPECT_EQ(mgr.waypointMaps, (std::vector<std::string>{"alpha", "beta"}));
    // A plain warp: the result line and the warp line.
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2308), MsgStr(2320)}));
    EXPECT_EQ(mgr.GetShownPath().back(), std::make_pair(30, 20));
    EXPECT_EQ(mgr.GetWaypointText(), "alpha 30 20");
    EXPECT_EQ(mgr.GetTargetText(), std::string("[") + MsgStr(3585) + "] -> gamma 20 20");
    char summary[10] = {};
    ASSERT_TRUE(mgr.GetTargetSummary(summary, sizeof summary));
    EXPECT_STREQ(summary, "gamma ...") << "cut to length - 4 and the dots";

    // Through the warp: the next waypoint is taken from its arrival cell.
    world.Stand("beta", 5, 20);
    mgr.OnMapEntered();
    EXPECT_EQ(mgr.GetCurrentWaypointIndex(), 1);
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2308), MsgStr(2320)}));
    EXPECT_EQ(mgr.GetShownPath().back(), std::make_pair(35, 20));

    // On the NPC's map: the walk to the NPC.
    world.Stand("gamma", 5, 20);
    mgr.OnMapEntered();
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2310)}));
    EXPECT_TRUE(mgr.IsRouteActive());
    EXPECT_TRUE(mgr.GetWaypoints().empty());
    EXPECT_EQ(mgr.GetShownPath().back(), std::make_pair(20, 20));

    // Six cells away on one axis goes on; five on both ends it. Each check while guiding
    // draws the navigation window again; none once the guidance has ended.
    int redrawn = 0;
    mgr.hooks.redrawWindow = [&redrawn] { ++redrawn; };
    mgr.CheckArrival(14, 20);
    EXPECT_EQ(mgr.GetGuidanceState(), 2);
    EXPECT_EQ(redrawn, 1);
    mgr.CheckArrival(15, 25);
    EXPECT_EQ(redrawn, 2);
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{MsgStr(2309)}));
    EXPECT_EQ(mgr.GetGuidanceState(), 0) << "quiet requests end idle";
    EXPECT_FALSE(mgr.IsRouteActive());
    mgr.CheckArrival(20, 20);
    EXPECT_EQ(redrawn, 2);
    mgr.hooks.redrawWindow = nullptr;
}

TEST(NavigationRoute, AWalledTargetOnThePlayersMapGoesOutAndBackThroughWarps)
{
    World world;
    world.Stand("alpha", 20, 20);
    ASSERT_TRUE(world.mgr.StartNavigation(Request("alpha", 0, 35, 35)));
    EXPECT_EQ(Serials(world.mgr.GetWaypoints()), (std::vector<int>{15, 22}));
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2308), MsgStr(2320)}));

    // The same map with an open way: a walk, result 9.
    world.Stand("alpha", 30, 30);
    ASSERT_TRUE(world.mgr.StartNavigation(Request("alpha", 0, 35, 35)));
    EXPECT_TRUE(world.mgr.GetWaypoints().empty());
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2313)})) << "code 9 shows message 2313";
    // Standing next to the target: 11 at once.
    world.Stand("alpha", 34, 36);
    ASSERT_TRUE(world.mgr.StartNavigation(Request("alpha", 0, 35, 35)));
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2314)}));
}

TEST(NavigationRoute, RequestResultsByKindAndOption)
{
    struct Case
    {
        const char* name;
        const char* at;
        int x, y;
        CNavigationMgr::Request request;
        int permission;
        std::vector<std::string> lines;
        std::vector<int> waypoints;
        // Whether a guide is being followed (Escape then offers to stop it).
        bool guiding;
    };
    const std::string skyFerry = FormatMsgText(MsgStr(2316), {"Sky Ferry"});
    const Case cases[] = {
        // A monster's map two warps away: any link into the map will do.
        {"monster", "alpha", 28, 20, Request("beta", 3, 0, 0, 1042), 0, {Line(2308), MsgStr(2320)}, {11}, true},
        {"unknown monster", "alpha", 28, 20, Request("beta", 3, 0, 0, 9), 0, {Line(2300)}, {}, false},
        {"unknown npc", "alpha", 28, 20, Request("gamma", 2, 1, 1), 0, {Line(2300)}, {}, false},
        // The monster's or the target map is where the player stands already.
        {"monster here", "beta", 5, 5, Request("beta", 3, 0, 0, 1042), 0, {Line(2305)}, {}, false},
        {"map here", "beta", 5, 5, Request("beta", 1, 0, 0), 0, {Line(2306)}, {}, false},
        // The airship link needs the second option: its lines name it.
        {"sky ferry", "gamma", 28, 28, Request("delta", 1, 0, 0, 0, 4), 0,
         {Line(2308), skyFerry, MsgStr(2319)}, {31}, true},
        {"sky ferry refused", "gamma", 28, 28, Request("delta", 1, 0, 0, 0, 0), 0, {Line(2298)}, {}, false},
        // Scrolls come first when they may be used: a first step by scroll is code 4.
        {"scroll", "alpha", 28, 20, Request("gamma", 1, 0, 0, 0, 2), 0, {Line(2307)}, {1}, true},
        // Kind 202 needs the first option and permission 2.
        {"pass refused", "alpha", 20, 20, Request("delta", 1, 0, 0, 0, 1), 0, {Line(2298)}, {}, false},
        {"pass", "alpha", 20, 20, Request("delta", 1, 0, 0, 0, 5), 2,
         {Line(2308), FormatMsgText(MsgStr(2316), {"alpha_gamma"}),
          FormatMsgText(MsgStr(2317), {" Gamma Hollow[ gamma ] "})},
         {14, 31}, true},
        // Without the permission the same request goes the long way round, by the ferry.
        {"long way", "alpha", 20, 20, Request("delta", 1, 0, 0, 0, 5), 0, {Line(2308), MsgStr(2320)},
         {15, 22, 11, 21, 31}, true},
        {"off the data", "nowhere", 1, 1, Request("gamma", 1, 0, 0), 0, {Line(2301)}, {}, false},
        {"bad cell", "alpha", 20, 20, Request("gamma", 0, 25, -1), 0, {Line(2297)}, {}, false},
        // Next to the NPC: the target is here, and nothing is guided.
        {"next to npc", "gamma", 21, 19, Request("gamma", 2, 20, 20), 0, {Line(2314)}, {}, false},
    };
    for (const Case& c : cases)
    {
        World world;
        world.Stand(c.at, c.x, c.y);
        world.mgr.SetLinkPermission(c.permission);
        world.mgr.StartNavigation(c.request);
        EXPECT_EQ(world.TakeLines(), c.lines) << c.name;
        EXPECT_EQ(Serials(world.mgr.GetWaypoints()), c.waypoints) << c.name;
        EXPECT_EQ(world.mgr.IsActive(), c.guiding) << c.name;
    }
}

// A request or a guide of the route finder that finds no route leaves the guide as it
// was: none when none was followed, the one followed before otherwise.
TEST(NavigationRoute, ARequestWithoutARouteLeavesTheGuideAsItWas)
{
    World world;
    CNavigationMgr& mgr = world.mgr;
    world.Stand("gamma", 28, 28);
    EXPECT_FALSE(mgr.StartNavigation(Request("delta", 1, 0, 0, 0, 0)));
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(2298)}));
    EXPECT_FALSE(mgr.IsActive()) << "no route: nothing to stop";
    EXPECT_EQ(mgr.SaveTarget(), 0);
    mgr.usePlane = 0;
    EXPECT_EQ(mgr.ComputeGuideRoute(), -96) << "the route finder's guide without the airship";
    EXPECT_FALSE(mgr.IsActive());

    world.Stand("alpha", 28, 20);
    ASSERT_TRUE(mgr.StartNavigation(Request("beta", 3, 0, 0, 1042)));
    ASSERT_TRUE(mgr.IsActive());
    EXPECT_FALSE(mgr.StartNavigation(Request("gamma", 2, 1, 1)));
    EXPECT_FALSE(mgr.StartNavigation(Request("nowhere", 1, 0, 0)));
    EXPECT_TRUE(mgr.IsActive()) << "the guide followed before is still the one to stop";
    world.Stand("gamma", 21, 20);
    EXPECT_TRUE(mgr.StartNavigation(Request("gamma", 2, 20, 20)));
    EXPECT_EQ(world.TakeLines().back(), Line(2314));
    EXPECT_TRUE(mgr.IsActive()) << "next to an NPC nothing new is set up";
}

// A link to a place: x 1000 stands for the map as a whole, any other x for a cell of it.
// Either way the route's result line is printed and the navigation window opens.
TEST(NavigationRoute, APlaceLinkGuidesToTheWholeMapForX1000AndElseToTheCell)
{
    LoadMsgStringTable(); // the built-in texts the expected lines are made of
    struct Case
    {
        const char* name;
        const char* at;
        int x, y;
        const char* map;
        int toX, toY;
        bool started;
        std::vector<std::string> lines;
        std::vector<int> waypoints;
    };
    const Case cases[] = {
        {"whole map here", "beta", 5, 5, "beta", 1000, 1000, true, {Line(2306)}, {}},
        {"whole map two warps away", "alpha", 28, 20, "gamma", 1000, 1000, true, {Line(2308), MsgStr(2320)}, {11, 21}},
        {"a cell here", "beta", 10, 10, "beta", 16, 10, true, {Line(2313)}, {}},
        {"no such map", "beta", 5, 5, "nowhere", 1000, 1000, false, {}, {}},
    };
    for (const Case& c : cases)
    {
        World world;
        int windows = 0;
        world.mgr.hooks.showWindow = [&windows] { ++windows; };
        world.Stand(c.at, c.x, c.y);
        EXPECT_EQ(world.mgr.NavigateToMapPos(c.map, c.toX, c.toY), c.started) << c.name;
        EXPECT_EQ(world.TakeLines(), c.lines) << c.name;
        EXPECT_EQ(Serials(world.mgr.GetWaypoints()), c.waypoints) << c.name;
        EXPECT_EQ(windows, c.started ? 1 : 0) << c.name;
        world.mgr.hooks.showWindow = nullptr;
    }
}

TEST(NavigationRoute, ResultLinesAndTheirMessages)
{
    World world;
    struct Case
    {
        int code;
        int msg;
    };
    for (const Case& c : {Case{0, 2303}, Case{9, 2313}, Case{10, 2312}, Case{11, 2314}, Case{-100, 2294},
                          Case{-92, 2302}})
    {
        CNavigationMgr::ShowResultMessage(c.code, 1);
        EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{Line(c.msg)})) << c.code;
    }
    CNavigationMgr::ShowResultMessage(1000, 0);
    EXPECT_EQ(world.TakeLines(), (std::vector<std::string>{FormatMsgText(MsgStr(2315), {"NoMsg."})}));
    EXPECT_EQ(world.host.boxes.size(), 1u);
    CNavigationMgr::ShowResultMessage(3, 7);
    EXPECT_TRUE(world.TakeLines().empty());
}

TEST(NavigationRoute, TheGroundShowsEveryOtherCellAndTheTargetNearThePlayer)
{
    World world;
    world.Stand("beta", 10, 10);
    ASSERT_TRUE(world.mgr.StartNavigation(Request("beta", 0, 16, 10)));
    const auto path = world.mgr.GetShownPath();
    ASSERT_EQ(path.size(), 7u);

    GroundRecorder ground;
    world.mgr.DrawRouteOnGround(ground);
    ASSERT_EQ(ground.calls.size(), 4u);
    EXPECT_EQ(ground.calls[0].rfind("quad 16,10 238 location", 0), 0u) << ground.calls[0];
    // Cells 0, 2 and 4 with the arrow of the step after each (east is direction 6).
    for (size_t i = 1; i < 4; ++i)
    {
        const std::string cell = "cell " + std::to_string(10 + 2 * (i - 1)) + ",10 ";
        EXPECT_EQ(ground.calls[i].rfind(cell, 0), 0u) << ground.calls[i];
        EXPECT_NE(ground.calls[i].find("navi_grid1_6.tga"), std::string::npos) << ground.calls[i];
    }

    // Walked off more than nine cells: nothing is near, the walk is searched again.
    world.Stand("beta", 30, 30);
    GroundRecorder far;
    world.mgr.DrawRouteOnGround(far);
    EXPECT_TRUE(far.calls.empty());
    EXPECT_EQ(world.mgr.GetShownPath().front(), std::make_pair(30, 30));
    EXPECT_EQ(world.mgr.GetShownPath().back(), std::make_pair(16, 10));

    // Nothing without a shown path.
    world.mgr.CancelRoute();
    GroundRecorder none;
    world.mgr.DrawRouteOnGround(none);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(world.mgr.GetGuidanceState(), 1);
}

TEST(NavigationRoute, MapImageFitAndRouteDots)
{
    EXPECT_EQ(CNavigationMgr::MapImagePoint(200, 100, 126, 0, 0), std::make_pair(0, 95));
    EXPECT_EQ(CNavigationMgr::MapImagePoint(100, 200, 126, 0, 0), std::make_pair(31, 126));
    EXPECT_EQ(CNavigationMgr::MapImagePoint(40, 40, 126, 20, 20), std::make_pair(63, 63));

    World world;
    world.Stand("beta", 10, 10);
    ASSERT_TRUE(world.mgr.StartNavigation(Request("beta", 0, 16, 10)));
    // Cells three to a pixel step apart: no dot twice.
    const auto& dots = world.mgr.GetRouteDots();
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front(), CNavigationMgr::MapImagePoint(40, 40, 126, 10, 10));
    for (size_t i = 1; i < dots.size(); ++i)
        EXPECT_NE(dots[i], dots[i - 1]);
}

namespace
{

// Beta with two warps into gamma, the far one listed first, and the Elder's distances from
// each warp's arrival as given.
std::vector<const char*> TwoWarpFiles(const std::string& npcPasses)
{
    static std::string distances;
    distances = "Navi_NpcDistance = {\n  [1] = { map = \"gamma\", npcs = { { serial = 7, passes = { " +
                npcPasses + " } } } },\n}\n";
    static const char* links = R"(
Navi_Link = {
  { "beta", 21, 200, 0, "beta_gamma", "Warp", 35, 20, "gamma", 5, 20 },
  { "beta", 23, 200, 0, "beta_gamma_near", "Warp", 5, 25, "gamma", 6, 25 },
}
)";
    std::vector<const char*> files = navigationfixture::Files();
    files[4] = links;
    files[5] = "Navi_LinkDistance = {}\n";
    files[6] = distances.c_str();
    return files;
}

} // namespace

// Both warps reach the Elder's map on the first level: the first listed wins, though the
// other is far shorter.
TEST(NavigationRoute, WithinALevelTheFirstListedLinkWins)
{
    World world(TwoWarpFiles(R"({ "beta", 21, 16 }, { "beta", 23, 2 })"));
    world.Stand("beta", 8, 25);
    ASSERT_TRUE(world.mgr.StartNavigation(Request("gamma", 2, 20, 20)));
    EXPECT_EQ(Serials(world.mgr.GetWaypoints()), (std::vector<int>{21}));
    EXPECT_GT(world.mgr.GetRouteDistance(), 3 + 2 + 16);
}

// A route whose sum reaches 50,000 is found but has no waypoints: no guidance.
TEST(NavigationRoute, ASumOfFiftyThousandOrMoreGivesNoRoute)
{
    int walk = 0;
    {
        World world(TwoWarpFiles(R"({ "beta", 21, 0 })"));
        world.Stand("beta", 8, 25);
        ASSERT_TRUE(world.mgr.StartNavigation(Request("gamma", 2, 20, 20)));
        walk = world.mgr.GetRouteDistance(); // the walk to warp 21 alone
        ASSERT_GT(walk, 0);
    }
    for (int sum : {49999, 50000})
    {
        World world(TwoWarpFiles("{ \"beta\", 21, " + std::to_string(sum - walk) + " }"));
        world.Stand("beta", 8, 25);
        world.mgr.StartNavigation(Request("gamma", 2, 20, 20));
        EXPECT_EQ(Serials(world.mgr.GetWaypoints()), sum < 50000 ? std::vector<int>{21} : std::vector<int>{})
            << sum;
        EXPECT_EQ(world.mgr.GetGuidanceState() == 2, sum < 50000) << sum;
    }
}

namespace
{

// A chain of maps m0 .. m100, each with one warp to the next whose exit is the next warp.
std::vector<const char*> ChainFiles()
{
    static const char* chain = R"(
Navi_Map = {}; Navi_Link = {}; Navi_LinkDistance = {}
for k = 0, 100 do Navi_Map[k + 1] = { "m" .. k, "M" .. k, 5001, 40, 40 } end
for k = 0, 99 do
  Navi_Link[k + 1] = { "m" .. k, 100 + k, 200, 0, "w" .. k, "Warp", 10, 10, "m" .. (k + 1), 10, 10 }
  Navi_LinkDistance[3 * k + 1] = { map = "m" .. k, links = { { serial = 100 + k, passes = { { "E", 101 + k, 1 } } } } }
end
Navi_Npc = {}; Navi_Mob = {}; Navi_NpcDistance = {}; Navi_Scroll = {}; Navi_PickNpc = {}
)";
    return {navigationfixture::kNaviF, chain};
}

} // namespace

// The search looks at most 99 map changes deep: the map 99 warps away is reached, the
// one 100 warps away has no route.
TEST(NavigationRoute, ARouteOfMoreThanNinetyNineWarpsIsNotFound)
{
    for (int far : {99, 100})
    {
        World world(ChainFiles());
        TestAccess<CNavigationMgr>::SetPathMapLoader(world.mgr, [](const std::string&)
                                                     { return std::make_shared<CPathMap>(40, 40); });
        world.Stand("m0", 5, 5);
        const bool found = world.mgr.StartNavigation(Request("m" + std::to_string(far), 1, -1, -1));
        EXPECT_EQ(found, far == 99) << far;
        EXPECT_EQ(world.mgr.GetWaypoints().size(), far == 99 ? 99u : 0u) << far;
        EXPECT_EQ(world.TakeLines().front(), Line(far == 99 ? 2308 : 2298)) << far;
    }
}

// A quiet request opens no window; with the navigation window open, the window lists the
// new route and, no longer quiet, the guidance refreshes it again on arrival and goes back
// to previewing. Neither brings up a closed window.
TEST(NavigationRoute, AnOpenNavigationWindowTakesOverAQuietRequest)
{
    for (bool open : {false, true})
    {
        World world;
        int refreshed = 0, shown = 0;
        world.mgr.hooks.windowOpen = [open] { return open; };
        world.mgr.hooks.refreshWindow = [&refreshed] { ++refreshed; };
        world.mgr.hooks.showWindow = [&shown] { ++shown; };
        world.Stand("beta", 10, 10);
        ASSERT_TRUE(world.mgr.StartNavigation(Request("beta", 0, 16, 10))) << open;
        EXPECT_EQ(refreshed, open ? 1 : 0) << open;
        EXPECT_EQ(shown, 0) << open;
        world.mgr.CheckArrival(16, 10);
        EXPECT_EQ(refreshed, open ? 2 : 0) << open;
        EXPECT_EQ(shown, 0) << open;
        EXPECT_EQ(world.mgr.GetGuidanceState(), open ? 1 : 0) << open;
        world.mgr.hooks.windowOpen = nullptr;
        world.mgr.hooks.refreshWindow = nullptr;
        world.mgr.hooks.showWindow = nullptr;
    }
}
