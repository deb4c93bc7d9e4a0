// The world map as the running client draws it on a virtual X display at 800 x 600, from
// the made-up world's scripts and bitmaps: the world picture below the frame's title bar with its
// world combo, search bar and names box, the map labels, a highlighted route with a route
// point and the target mark on the pointed map, the dungeon marks, and the pointed map's
// frame and preview,
// compared with a golden picture. Skipped where no virtual X server can be started.
#include "data/worldview/CWorldViewData.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/FrameBarArt.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "tests/support/WorldMapFixture.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindowMgr.h"
#include "windows/navigation/UIVqMapWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kWorldMapGoldenReady = "world_map_golden_ready";

// Opens the world map over the login mode, shows the names, puts a route on it and
// points at a map.
class WorldMapGoldenMode : public GoldenScreenMode
{
public:
    WorldMapGoldenMode() : GoldenScreenMode(kWorldMapGoldenReady) {}

protected:
    void Place() override
    {
        // The classic look, whose pictures the made-up world supplies.
        InterfaceStyle::Set(0);
        auto* map = dynamic_cast<UIVqMapWnd*>(g_windowMgr.MakeWindow(WID_VQ_MAP));
        if (!map || g_worldViewData.Worlds().empty())
            return;
        map->SendMsg(nullptr, 6, UIVqMapWnd::kNamesId);
        g_worldViewData.AddRouteMap("saltmarsh.rsw");
        g_worldViewData.AddRouteMap("reedbank.rsw");
        g_worldViewData.AddRoutePoint("reedbank.rsw", 25);
        g_worldViewData.SetTargetMap("reedbank.rsw");
        // The display's pointer rests at its centre, on the same map.
        if (const CWorldViewData::Item* item =
                g_worldViewData.FindMapInWorld(g_worldViewData.Worlds().front(), "reedbank.rsw"))
            map->OnMouseMove((item->rect[0] + item->rect[2]) / 2, (item->rect[1] + item->rect[3]) / 2);
    }
};

} // namespace

TEST(WorldMapGolden, TheWorldMapMatchesTheGoldenPicture)
{
    DPakFixture pak;
    for (auto& [name, bytes] : fixtures::WorldMapFiles())
        pak.Add(name, std::move(bytes), 0);
    fixtures::AddFrameBarArt(pak); // the frame's title bar under the world combo
    ExpectClientScreenMatchesGolden(
        800, 600, pak, []() -> CMode* { return new WorldMapGoldenMode; }, kWorldMapGoldenReady,
        (std::filesystem::path(__FILE__).parent_path() / "golden" / "world_map.png").string(),
        "world_map_failure.png");
}
