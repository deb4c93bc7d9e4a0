// The world map's travel routes: the move service's growing arrows and the two airship
// cycles, driven frame by frame on a manual clock, and the geometry of their arrows.
#include "3dlib/CTexMgr.h"
#include "app/ClientLuaFunctions.h"
#include "data/worldview/CWorldViewData.h"
#include "session/CSessionMgr.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ActWriter.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/SprWriter.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/CWorldViewDataAccess.h"
#include "tests/windows/PartyBookingFixture.h"
#include "windows/navigation/CDavivMoveMapServiceInfo.h"
#include "windows/navigation/CFlyingShipRouteInfo.h"
#include "windows/navigation/UIVqMapWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{

using Point = UIVqMapWnd::Point;
using Rect = CWorldViewData::Rect;

// The first world at one bitmap pixel per screen pixel (800 x 583 below the title bar):
// the stops of both airship cycles, a map offering the move service, its destinations and
// a plain map; a dungeon whose entrance is its first map. A second world holds one more
// destination, which the service leaves out.
void AddRouteWorlds(CWorldViewData& data)
{
    const auto& ship = CFlyingShipRouteInfo::Cycle(1); // four stops
    const auto& boat = CFlyingShipRouteInfo::Cycle(0); // three stops, the second shared
    CWorldViewData::World world;
    world.name = "Skyways";
    world.bitmapName = "skyways.bmp";
    world.bitmapWidth = 800;
    world.bitmapHeight = 583;
    CWorldViewData::Group fields;
    fields.id = 100;
    fields.rect = {0, 0, 800, 583};
    fields.items = {{{100, 100, 140, 140}, 1, ship[0], "Ship A", ""},
                    {{500, 100, 540, 140}, 2, ship[1], "Ship B", ""},
                    {{500, 300, 540, 340}, 3, ship[2], "Ship C", ""},
                    {{100, 300, 140, 340}, 4, ship[3], "Ship D", ""},
                    {{100, 450, 140, 490}, 5, boat[0], "Boat A", ""},
                    {{300, 450, 340, 490}, 6, boat[2], "Boat C", ""},
                    {{600, 450, 640, 490}, 7, "dock.rsw", "Dock", ""},
                    {{700, 300, 740, 340}, 8, "cove.rsw", "Cove", ""},
                    {{300, 200, 340, 240}, 9, "field.rsw", "Field", "5-9"}};
    CWorldViewData::Group cave;
    cave.id = 7;
    cave.title = "Grotto";
    cave.rect = {650, 20, 750, 80};
    cave.items = {{{700, 100, 720, 120}, 10, "grotto_01.rsw", "Grotto 1", ""}};
    world.groups = {cave, fields}; // the dungeon first: the field group covers the world
    data.AddWorld(world);
    CWorldViewData::World other;
    other.name = "Faraway";
    other.bitmapName = "faraway.bmp";
    other.bitmapWidth = 800;
    other.bitmapHeight = 583;
    CWorldViewData::Group far;
    far.id = 100;
    far.rect = {0, 0, 800, 583};
    far.items = {{{10, 10, 50, 50}, 11, "offworld.rsw", "Off", ""}};
    other.groups = {far};
    data.AddWorld(other);
}

// The scripts feed the service table through the client's Lua function: the dock offers
// the cove (listed twice), the top-edge destination ("top_edge", set by the test) and a
// map of another world.
constexpr const char* kRouteScripts = R"(
function ReadDavivMoveMapServiceInfo()
  AddItmeTokafraServiceMapList("dock.rsw", "cove.rsw")
  AddItmeTokafraServiceMapList("dock.rsw", "cove.rsw")
  AddItmeTokafraServiceMapList("dock.rsw", top_edge)
  AddItmeTokafraServiceMapList("dock.rsw", "offworld.rsw")
end
function ReadDavivMiniMapPosInfo()
  AddItmeToExceptionMiniMapPosList("dock.rsw", 12.7, 3.2)
end
)";

class WorldMapRoutes : public PartyBookingFixture
{
protected:
    WorldMapRoutes()
    {
        RegisterClientLuaFunctions(lua.GetState());
        const std::string scripts =
            std::string(kRouteScripts) + "top_edge = \"" + CFlyingShipRouteInfo::Cycle(0)[0] + "\"\n";
        lua.RunBuffer(scripts.c_str(), static_cast<int>(scripts.size()));
        g_worldViewData.Reset();
        AddRouteWorlds(g_worldViewData);
    }
    ~WorldMapRoutes() override
    {
        g_worldViewData.Reset();
        g_davivServiceMapList.clear();
        g_miniMapPosExceptionList.clear();
    }
    UIVqMapWnd* Open() { return dynamic_cast<UIVqMapWnd*>(g_windowMgr.MakeWindow(WID_VQ_MAP)); }
    // The first world map of the run scales the worlds' rectangles.
    ScopedRestore<int> scaled{g_sessionMgr.m_mapTables.m_worldMapRectsScaled, 0};
    // Points at the centre of a map of the first world and draws a frame after ms.
    void PointAt(UIVqMapWnd* map, const std::string& file, uint32_t ms = 0)
    {
        const CWorldViewData::Item* item = g_worldViewData.FindMapInWorld(g_worldViewData.Worlds()[0], file);
        ASSERT_NE(item, nullptr) << file;
        map->OnMouseMove((item->rect[0] + item->rect[2]) / 2, (item->rect[1] + item->rect[3]) / 2);
        Frame(map, ms);
    }
    void Frame(UIVqMapWnd* map, uint32_t ms)
    {
        clock.Advance(ms);
        map->DrawWorldView();
    }
    static std::vector<std::string> Names(const CFlyingShipRouteInfo& route)
    {
        std::vector<std::string> names;
        for (const RouteStop& stop : route.Stops())
            names.push_back(stop.name);
        return names;
    }
};

TEST_F(WorldMapRoutes, ACycleStartsAtThePointedStopAndStaysWhileAnotherStopIsPointed)
{
    const auto& ship = CFlyingShipRouteInfo::Cycle(1);
    const auto& boat = CFlyingShipRouteInfo::Cycle(0);
    UIVqMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    PointAt(map, ship[2]);
    EXPECT_EQ(Names(map->Route(1)), (std::vector<std::string>{ship[2], ship[3], ship[0], ship[1], ship[2]}));
    EXPECT_TRUE(map->Route(0).Stops().empty());

    // Off every map both routes reset; the shared stop then builds both cycles from it.
    map->OnMouseMove(790, 590);
    Frame(map, 16);
    EXPECT_FALSE(map->Route(1).Running());
    PointAt(map, ship[1], 16);
    EXPECT_EQ(Names(map->Route(1)), (std::vector<std::string>{ship[1], ship[2], ship[3], ship[0], ship[1]}));
    EXPECT_EQ(Names(map->Route(0)), (std::vector<std::string>{boat[1], boat[2], boat[0], boat[1]}));

    PointAt(map, ship[3], 16);
    EXPECT_EQ(Names(map->Route(1)).front(), ship[1]) << "another stop of the running route keeps its cycle";
    EXPECT_FALSE(map->Route(0).Running()) << "a map that is no stop of the route resets it";
}

TEST_F(WorldMapRoutes, TheAirshipFlies200PixelsASecondAndStartsAgainAfterTheLastSegment)
{
    const auto& ship = CFlyingShipRouteInfo::Cycle(1);
    UIVqMapWnd* map = Open();
    PointAt(map, ship[0]); // the first frame measures no time
    const CFlyingShipRouteInfo& route = map->Route(1);
    EXPECT_FLOAT_EQ(route.SegmentLength(), 400.0f);
    Frame(map, 1000);
    EXPECT_FLOAT_EQ(route.Progress(), 0.5f);
    Frame(map, 1000);
    EXPECT_FLOAT_EQ(route.Progress(), 1.0f) << "400 pixels in two seconds";
    EXPECT_EQ(route.Segment(), 0);
    Frame(map, 100);
    Frame(map, 100);
    EXPECT_EQ(route.Segment(), 1) << "past its end the airship moves on at the next frame";
    EXPECT_FLOAT_EQ(route.SegmentLength(), 200.0f);
    for (int i = 0; i < 40 && route.Segment() != 3; ++i)
        Frame(map, 250);
    ASSERT_EQ(route.Segment(), 3);
    for (int i = 0; i < 40 && route.Segment() == 3; ++i)
        Frame(map, 250);
    EXPECT_EQ(route.Segment(), 0) << "after the last segment the cycle starts again";
    EXPECT_TRUE(route.Running());
}

TEST_F(WorldMapRoutes, ServiceArrowsGrowWithinASecondToTheDestinationsOfTheFirstWorld)
{
    UIVqMapWnd* map = Open();
    // Reopening runs the scripts again: nothing is listed twice.
    g_windowMgr.DeleteWindow(WID_VQ_MAP);
    g_windowMgr.OnProcess();
    map = Open();
    ASSERT_EQ(g_davivServiceMapList.size(), 1u);
    EXPECT_EQ(g_davivServiceMapList["dock.rsw"].size(), 3u);
    EXPECT_EQ(g_miniMapPosExceptionList["dock.rsw"], (std::pair<float, float>{12.0f, 3.0f}));

    PointAt(map, "dock.rsw");
    const CDavivMoveMapServiceInfo& service = map->ServiceInfo();
    ASSERT_EQ(service.Destinations().size(), 2u) << "the other world's map is left out";
    EXPECT_EQ(service.Destinations()[0].name, "cove.rsw");
    EXPECT_FLOAT_EQ(service.Growth(), 0.0f);
    EXPECT_EQ(service.Origin().rect, (Rect{600, 467, 640, 507}));
    Frame(map, 500);
    EXPECT_FLOAT_EQ(service.Growth(), 0.5f);
    Frame(map, 600);
    EXPECT_FLOAT_EQ(service.Growth(), 1.0f);

    PointAt(map, "cove.rsw", 16);
    EXPECT_TRUE(service.Destinations().empty());
    EXPECT_TRUE(service.CurrentMap().empty());
    EXPECT_EQ(map->DavivRect(), (std::array<int, 4>{0, 0, 0, 0})) << "no sprite without a service";
    PointAt(map, "dock.rsw", 40);
    EXPECT_FLOAT_EQ(service.Growth(), 0.04f) << "pointing at the service again grows from 0";
}

// The screen quads the overlay queued, in order.
std::vector<const RenderPrimitive*> Queued(const CRenderer& renderer)
{
    std::vector<const RenderPrimitive*> quads;
    for (const auto& [key, primitive] : renderer.overlayList)
        quads.push_back(primitive);
    return quads;
}

const RenderPrimitive* QuadAt(const std::vector<const RenderPrimitive*>& quads, float x, float y, float w,
                              float h)
{
    for (const RenderPrimitive* q : quads)
        if (q->vertices[0].x == x && q->vertices[0].y == y && q->vertices[3].x == x + w &&
            q->vertices[3].y == y + h)
            return q;
    return nullptr;
}

TEST_F(WorldMapRoutes, TheOverlayDrawsFacesByFontLevelAndMarksThePointedDungeonUntinted)
{
    RenderRig rig(0, 800, 600);
    ASSERT_EQ(rig.result, 0);
    const std::string savedMap = g_sessionMgr.m_currentMapName;
    // The textures made on the rig's device go with it; the window's forget the player's map.
    ScopeExit restore(
        [&savedMap]
        {
            TestAccess<UIWindowMgr>::Reset(g_windowMgr);
            g_texMgr.DeleteAll();
            g_sessionMgr.m_currentMapName = savedMap;
        });
    g_sessionMgr.m_currentMapName = "field";
    // The dungeon colours: (10, 20, 30) at alpha 128, so the marks' tint is white at that
    // alpha and the line to the entrance the colour itself.
    const std::string scripts = "data\\LuaFiles514\\Lua Files\\worldviewdata\\";
    for (const char* name : {"worldviewdata_Language", "worldviewdata_table", "worldviewdata_f"})
        data.Write(scripts + name + ".lua", "-- nothing\n");
    data.Write(scripts + "worldviewdata_list.lua", "function queryWorld_List(row) return nil end\n");
    data.Write(scripts + "worldviewdata_Info.lua",
               "function Get_Worldview_info_Dungeon() return 10, 20, 30, 128 end\n");
    g_worldViewData.Load(lua); // the settings; the scripts add no world
    UIVqMapWnd* map = Open();
    g_worldViewData.PrepareView(1280, 600); // font level 3; the rectangles stay as scaled
    g_worldViewData.AddRoutePoint("cove.rsw", 10003);
    map->OnMouseMove(5, 590);
    map->DrawWorldView();
    std::vector<const RenderPrimitive*> quads = Queued(*rig.renderer);
    // The player's face: 28 x 28 on the centre of the field's rectangle (300..340, 217..257).
    EXPECT_NE(QuadAt(quads, 306, 223, 28, 28), nullptr);
    // The route point: its colour inside the rectangle, its bitmap over it.
    const RenderPrimitive* point = QuadAt(quads, 701, 318, 38, 38);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->vertices[0].diffuse, g_worldViewData.GetSettings().searchColors[11]);
    // Dungeon marks are tinted by the settings until pointed at; the line from the entrance
    // to the dungeon's centre takes the dungeon colour.
    const RenderPrimitive* tinted = QuadAt(quads, 650, 37, 100, 60);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->vertices[0].diffuse, 0x80FFFFFFu);
    const auto line = std::find_if(quads.begin(), quads.end(), [](const RenderPrimitive* q)
                                   { return q->vertices[0].diffuse == 0x800A141Eu; });
    EXPECT_NE(line, quads.end());

    rig.renderer->overlayList.clear();
    map->OnMouseMove(710, 127);
    map->DrawWorldView();
    quads = Queued(*rig.renderer);
    const RenderPrimitive* area = QuadAt(quads, 650, 37, 100, 60);
    const RenderPrimitive* entrance = QuadAt(quads, 700, 117, 20, 20);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(area->vertices[0].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(entrance->vertices[0].diffuse, 0xFFFFFFFFu);
}

TEST_F(WorldMapRoutes, TheServiceSpriteStandsOnTheCornerAtItsFontLevelsScaleBelowTheTitleBar)
{
    RenderRig rig(0, 800, 600);
    ASSERT_EQ(rig.result, 0);
    ScopeExit restore(
        []
        {
            TestAccess<UIWindowMgr>::Reset(g_windowMgr);
            g_texMgr.DeleteAll();
        });
    // A 20 x 40 figure standing in an action of two frames.
    fixtures::SprWriter spr;
    fixtures::SprWriter::PaletteImage image;
    image.width = 20;
    image.height = 40;
    image.indexes.assign(800, 9);
    spr.paletteImages.push_back(image);
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion motion;
    fixtures::ActWriter::Clip clip;
    clip.sprIndex = 0;
    motion.clips.push_back(clip);
    act.actions.push_back({motion, motion});
    const std::vector<uint8_t> sprBytes = spr.Bytes(), actBytes = act.Bytes();
    data.Write("data\\sprite\\npc\\4_f_daviv6.spr", std::string(sprBytes.begin(), sprBytes.end()));
    data.Write("data\\sprite\\npc\\4_f_daviv6.act", std::string(actBytes.begin(), actBytes.end()));

    UIVqMapWnd* map = Open();
    g_worldViewData.PrepareView(1280, 600); // font level 3: 1.1 times the figure's size
    map->DrawDavivSprite(300, 200);
    EXPECT_EQ(map->DavivRect(), (std::array<int, 4>{289, 156, 311, 200}));
    map->DrawDavivSprite(300, 50);
    EXPECT_EQ(map->DavivRect(), (std::array<int, 4>{289, 23, 311, 67})) << "pushed down to stay below y = 23";
}

TEST_F(WorldMapRoutes, RoutePointBitmapsByKindInBothSkins)
{
    UIVqMapWnd* map = Open();
    const struct
    {
        int number;
        const char* tail;
    } cases[] = {{10000, "Npc.bmp"}, {10003, "Npc_Mob1.bmp"}, {120, "Mob5.bmp"}, {0, "Map.bmp"}};
    for (const auto& c : cases)
    {
        const int kind = TestAccess<CWorldViewData>::SearchMarkKind(c.number);
        const std::string classic = map->RoutePointBitmap(kind);
        EXPECT_NE(classic.find("worldview_interface"), std::string::npos) << c.number;
        EXPECT_EQ(classic.substr(classic.size() - std::strlen(c.tail)), c.tail) << c.number;
    }
    const std::string quil =
        UIVqMapWnd::QuilRoutePointBitmap(TestAccess<CWorldViewData>::SearchMarkKind(10003));
    EXPECT_NE(quil.find("quilMap"), std::string::npos);
    EXPECT_EQ(quil.substr(quil.size() - 12), "Npc_Mob1.bmp");
    const std::string unused = map->RoutePointBitmap(7);
    EXPECT_EQ(unused.substr(unused.size() - 11), "NoImage.bmp") << "kinds 6 to 9 are never picked";
    EXPECT_TRUE(map->RoutePointBitmap(16).empty());
}

TEST(WorldMapArrows, AStretchArrowRunsFromEdgeToEdgeAndCarriesItsHeadWhileGrowing)
{
    const Rect a{-20, 30, 20, 70}, b{180, 30, 220, 70};
    const auto expectQuad = [](const UIVqMapWnd::Quad& q, std::array<Point, 4> want, const char* what)
    {
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(q.corners[i].x, want[i].x, 0.01f) << what << " corner " << i;
            EXPECT_NEAR(q.corners[i].y, want[i].y, 0.01f) << what << " corner " << i;
        }
    };
    const UIVqMapWnd::StretchArrow full =
        UIVqMapWnd::StretchArrowQuads({0, 50}, {200, 50}, a, b, 10, 20, 1.0f, 0xAAFFFFFF);
    ASSERT_TRUE(full.drawn);
    expectQuad(full.body, {Point{20, 50}, Point{20, 60}, Point{180, 50}, Point{180, 60}}, "full body");
    EXPECT_FALSE(full.head) << "a grown arrow has no head";
    EXPECT_EQ(full.body.argb, 0xAAFFFFFFu);

    const UIVqMapWnd::StretchArrow half =
        UIVqMapWnd::StretchArrowQuads({0, 50}, {200, 50}, a, b, 10, 20, 0.5f, 0xAAFFFFFF);
    expectQuad(half.body, {Point{20, 50}, Point{20, 60}, Point{100, 50}, Point{100, 60}}, "half body");
    ASSERT_TRUE(half.head);
    expectQuad(*half.head, {Point{90, 55}, Point{90, 45}, Point{90, 65}, Point{110, 55}}, "head");

    EXPECT_FALSE(UIVqMapWnd::StretchArrowQuads({5, 5}, {5, 5}, a, b, 10, 20, 0.5f, 0xFFFFFFFF).drawn)
        << "an arrow of no length draws nothing";
}

TEST(WorldMapArrows, TheTrailDrawsOnlyTheDashesWithin100PixelsFadingTowardsTheBack)
{
    const UIVqMapWnd::TrailArrow trail =
        UIVqMapWnd::TrailArrowQuads({0, 0}, {400, 0}, 16, 16, 20, 0.5f, 0xFFFFFFFF, 6);
    ASSERT_EQ(trail.dashes.size(), 3u);
    const float starts[] = {120, 144, 168};
    const uint32_t colours[] = {0x33FFFFFF, 0x66FFFFFF, 0x99FFFFFF};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(trail.dashes[i].corners[0].x, starts[i], 0.01f);
        EXPECT_NEAR(trail.dashes[i].corners[0].y, -6, 0.01f) << "dashes run beside the line";
        EXPECT_NEAR(trail.dashes[i].corners[2].x, starts[i] + 16, 0.01f) << "16-pixel dashes, 8-pixel gaps";
        EXPECT_EQ(trail.dashes[i].argb, colours[i]);
    }
    ASSERT_TRUE(trail.icon);
    const Point icon[] = {{232, 22}, {232, -18}, {192, 22}, {192, -18}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(trail.icon->corners[i].x, icon[i].x, 0.01f) << "icon corner " << i;
        EXPECT_NEAR(trail.icon->corners[i].y, icon[i].y, 0.01f) << "icon corner " << i;
    }
    EXPECT_FALSE(UIVqMapWnd::TrailArrowQuads({0, 0}, {400, 0}, 16, 16, 20, 1.0f, 0xFFFFFFFF, 6).icon)
        << "at the end of the segment no icon";
    EXPECT_TRUE(UIVqMapWnd::TrailArrowQuads({0, 0}, {400, 0}, 0, 16, 20, 0.5f, 0xFFFFFFFF, 6).dashes.empty())
        << "dashes of no length end the walk at once";
}

TEST(WorldMapArrows, TheServiceSpriteLoopsOnceEveryFourSeconds)
{
    const struct
    {
        uint32_t now;
        int frames, frame;
    } cases[] = {{0, 8, 0},    {499, 8, 0},  {500, 8, 1}, {3999, 8, 7},   {4000, 8, 0},
                 {8500, 8, 1}, {3999, 3, 2}, {100, 0, 0}, {3999, 5000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(UIVqMapWnd::DavivFrame(c.now, c.frames), c.frame) << c.now << " of " << c.frames;
}

} // namespace
