// The route guidance's walk drawn on the ground of a world, in a frame of the software
// renderer: every second cell of the path carries the arrow of the way on, the cell of
// the moment brighter, and the end of the path its location mark. Compared with a golden
// picture.
#include "3dlib/renderer/CRenderer.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavigationMgr.h"
#include "maps/CPathMap.h"
#include "maps/CWeatherMgr.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/CWeatherMgrAccess.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/ScopeExit.h"
#include "world/C3dGround.h"
#include "world/CRouteGroundDrawer.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kRouteGroundTiles = 8; // 16 x 16 cells
constexpr const char* kRouteFieldName = "routefield";

// An arrow pointing along direction d (0 up the texture, then in steps of 45 degrees),
// white on a clear square.
std::vector<uint32_t> RouteArrow(int d)
{
    std::vector<uint32_t> pixels(32 * 32, 0);
    const double a = d * 3.14159265358979 / 4.0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // The point turned back into the arrow's own frame, centred.
            const double px = x - 15.5, py = 15.5 - y;
            const double u = px * std::cos(a) - py * std::sin(a), v = px * std::sin(a) + py * std::cos(a);
            const bool head = v > 2 && v < 13 && std::abs(u) < 13 - v;
            const bool shaft = v > -13 && v <= 2 && std::abs(u) < 4;
            if (head || shaft)
                pixels[static_cast<size_t>(y) * 32 + x] = 0xFFFFFFFF;
        }
    return pixels;
}

// A ring: the location mark at the path's end.
std::vector<uint32_t> RouteRing(int frame)
{
    std::vector<uint32_t> pixels(32 * 32, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            const double r = std::hypot(x - 15.5, y - 15.5);
            if (r > 8 + frame && r < 13 + frame)
                pixels[static_cast<size_t>(y) * 32 + x] = 0xFFFFFFFF;
        }
    return pixels;
}

} // namespace

TEST(RouteGroundGolden, TheWalkShowsItsArrowsAndItsEndOnTheGround)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    testsupport::ManualClock clock(10400); // the brighter arrows are those of steps 4 and 14
    scene::SceneImages images;
    const std::string folder = platform::AcpLiteral("유저인터페이스\\navigation_interface3\\");
    for (int d = 0; d < 8; ++d)
        images.Add(folder + "navi_grid1_" + std::to_string(d) + ".tga", RouteArrow(d));
    for (int f = 1; f <= 4; ++f)
        images.Add(folder + "location" + std::to_string(f) + ".tga", RouteRing(f - 1));

    // A flat field and a navigation map of its 16 x 16 cells, all open.
    CGndRes gnd;
    ASSERT_TRUE(scene::LoadGround(scene::FlatGround(kRouteGroundTiles, kRouteGroundTiles, [](int, int) { return 0.0f; }), gnd));
    C3dAttr attr;
    scene::AttrFromGround(gnd, attr);
    CWorld world;
    auto ground = std::make_unique<C3dGround>();
    ASSERT_TRUE(ground->Build(gnd));
    world.SetGround(std::move(ground));
    world.SetAttr(&attr);
    CWeatherMgr::SetTints({1, 1, 1}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});

    const std::string savedMap = g_sessionMgr.m_currentMapName;
    CNavigationMgr& navigation = g_navigationMgr;
    ScopeExit restore(
        [&savedMap]
        {
            TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
            g_sessionMgr.m_currentMapName = savedMap;
            TestAccess<CWeatherMgr>::Reset();
        });
    TestAccess<CNavigationMgr>::Clear(navigation);
    navigation.AddMap(new CNavi_Map(0, kRouteFieldName, "Route Field", 2 * kRouteGroundTiles, 2 * kRouteGroundTiles,
                                    CNavi_Map::kFieldType));
    TestAccess<CNavigationMgr>::SetPathMapLoader(
        navigation, [](const std::string&)
        { return std::make_shared<CPathMap>(2 * kRouteGroundTiles, 2 * kRouteGroundTiles); });
    navigation.hooks.playerCell = [](int* x, int* y)
    {
        *x = 3;
        *y = 2;
        return true;
    };
    g_sessionMgr.m_currentMapName = kRouteFieldName;
    CNavigationMgr::Request request;
    request.targetName = kRouteFieldName;
    request.kind = 0;
    request.flags = 5;
    request.value = 1;
    request.coordinates[0] = 11;
    request.coordinates[1] = 12;
    ASSERT_TRUE(navigation.StartNavigation(request));
    ASSERT_TRUE(navigation.IsPathShown());

    Matrix view;
    view.MakeLookAt({-30.0f, -190.0f, -200.0f}, {0.0f, -2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    CRenderer& r = *rig.renderer;
    const float s = std::sin(3.141592f / 4.0f), c = std::cos(3.141592f / 4.0f);
    r.SetLight({s * s, c, s * c}, {1, 1, 1}, {0.3f, 0.3f, 0.3f});
    r.SetFog(false);
    r.SetBackgroundColor(0xFF6080A0);
    r.ClearBackground();
    world.RenderScene(view);
    CRouteGroundDrawer drawer(*world.GetGround(), view);
    navigation.DrawRouteOnGround(drawer);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    world.OnFrameFlushed();
    ExpectMatchesGolden(rig.window,
                        (std::filesystem::path(__FILE__).parent_path() / "golden" / "route_ground.png").string());
}
