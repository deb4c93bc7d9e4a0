#include "3dlib/CDCBitmap.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/lists/UIListBox_NaviSearch.h"
#include "controls/text/UIEditCtrl.h"
#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavi_Object.h"
#include "data/navigation/CNavigationMgr.h"
#include "data/worldview/CWorldViewData.h"
#include "foundation/data/TaggedBlock.h"
#include "maps/CMapInfoMgr.h"
#include "session/CMapTextTables.h"
#include "session/CSessionMgr.h"
#include "tests/support/BalloonRecorder.h"
#include "tests/support/CNavigationMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/NavigationMaps.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/CWorldViewDataAccess.h"
#include "tests/windows/PartyBookingFixture.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "windows/navigation/RouteOverlaySync.h"
#include "windows/navigation/UINavigationV4Wnd.h"
#include "windows/navigation/UIVqMapWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using Rect = CWorldViewData::Rect;

// One world drawn on a 100 x 50 bitmap: a field group of two maps and a dungeon whose
// entrance is its first item; a second world holds one more field map.
void AddTestWorlds(CWorldViewData& data)
{
    CWorldViewData::World first;
    first.name = "Lowlands";
    first.bitmapName = "lowlands.bmp";
    first.bitmapWidth = 100;
    first.bitmapHeight = 50;
    CWorldViewData::Group fields;
    fields.id = 100;
    fields.rect = {0, 0, 60, 50};
    fields.items = {{{10, 10, 20, 20}, 1, "meadow.rsw", "Meadow", "1-10"},
                    {{20, 10, 30, 20}, 2, "brook.rsw", "Brook", ""}};
    CWorldViewData::Group cave;
    cave.title = "Cave";
    cave.id = 5;
    cave.rect = {60, 0, 100, 50};
    cave.items = {{{70, 30, 80, 40}, 3, "cave_01.rsw", "Cave 1", ""},
                  {{0, 0, 1, 1}, 4, "cave_02.rsw", "Cave 2", ""}};
    first.groups = {fields, cave};
    data.AddWorld(first);

    CWorldViewData::World second;
    second.name = "Highlands";
    second.bitmapName = "highlands.bmp";
    second.bitmapWidth = 100;
    second.bitmapHeight = 50;
    CWorldViewData::Group peaks;
    peaks.id = 200;
    peaks.rect = {0, 0, 100, 50};
    peaks.items = {{{40, 10, 50, 20}, 9, "peak.rsw", "Peak", ""}};
    second.groups = {peaks};
    data.AddWorld(second);
}

class WorldViewData : public ::testing::Test
{
protected:
    WorldViewData()
    {
        AddTestWorlds(data);
        data.PrepareView(800, 617); // 8 pixels a bitmap pixel across, 12 down below the title bar
    }
    // Nothing is scaled yet in this run; the session's tables come back as they were.
    ScopedRestore<CMapTextTables::MapPosMap> names{g_sessionMgr.m_mapTables.m_mapPosNames};
    ScopedRestore<std::vector<CMapTextTables::MapPosMap>> groups{g_sessionMgr.m_mapTables.m_mapPosGroups};
    ScopedRestore<std::map<int, CMapTextTables::MapPosRect>> bounds{g_sessionMgr.m_mapTables.m_mapPosGroupBounds};
    ScopedRestore<int> scaled{g_sessionMgr.m_mapTables.m_worldMapRectsScaled, 0};
    CWorldViewData data;
};

TEST_F(WorldViewData, RectanglesAreScaledOnceBelowTheTitleBar)
{
    EXPECT_EQ(data.Worlds()[0].groups[0].items[0].rect, (Rect{80, 137, 160, 257}));
    data.PrepareView(1600, 1217);
    EXPECT_EQ(data.Worlds()[0].groups[0].items[0].rect, (Rect{80, 137, 160, 257}));
    const struct
    {
        int width, level;
    } levels[] = {{641, 1}, {640, 1}, {800, 1}, {801, 2}, {1024, 2}, {1025, 3}};
    for (const auto& l : levels)
    {
        data.PrepareView(l.width, 600);
        EXPECT_EQ(data.FontLevel(), l.level) << l.width << " (640 and less leave the level as it was)";
    }
}

TEST_F(WorldViewData, TheSessionsMapPositionsAreScaledOnceWithTheWorlds)
{
    // Authored for 1280 x 1024: at 800 x 617 a pixel across is 0.625, one down 0.5859375
    // below the 17 pixels of the title bar.
    CWorldViewData fresh;
    AddTestWorlds(fresh);
    CMapTextTables& tables = g_sessionMgr.m_mapTables;
    tables.m_worldMapRectsScaled = 0;
    tables.m_mapPosGroups.assign(1, {});
    tables.m_mapPosGroups[0]["meadow"] = {128, 100, 640, 512, 1};
    tables.m_mapPosGroupBounds[0] = {128, 100, 640, 512, 1};
    tables.m_mapPosNames["meadow"] = {128, 100, 640, 512, 1};
    fresh.PrepareView(800, 617);
    const auto corners = [](const CMapTextTables::MapPosRect& r) { return Rect{r.left, r.top, r.right, r.bottom}; };
    EXPECT_EQ(corners(tables.m_mapPosGroups[0]["meadow"]), (Rect{80, 76, 400, 317}));
    EXPECT_EQ(corners(tables.m_mapPosGroupBounds[0]), (Rect{80, 76, 400, 317}));
    EXPECT_EQ(corners(tables.m_mapPosNames["meadow"]), (Rect{128, 100, 640, 512})) << "the names stay as read";
    EXPECT_EQ(tables.m_worldMapRectsScaled, 1);
    EXPECT_EQ(fresh.Worlds()[0].groups[0].items[0].rect, (Rect{80, 137, 160, 257}));
    // Opening the world map again scales nothing twice.
    fresh.PrepareView(800, 617);
    EXPECT_EQ(corners(tables.m_mapPosGroups[0]["meadow"]), (Rect{80, 76, 400, 317}));
}

TEST_F(WorldViewData, HitTestsTakeOnlyPointsStrictlyInside)
{
    unsigned group = 99;
    EXPECT_EQ(data.HitTestMap(&group, 81, 138)->mapFile, "meadow.rsw");
    EXPECT_EQ(group, 0u);
    EXPECT_EQ(data.HitTestMap(&group, 80, 138), nullptr) << "an edge is outside";
    EXPECT_EQ(data.HitTestMap(&group, 160, 200), nullptr) << "the shared edge of two maps belongs to neither";
    // A dungeon is hit only on its entrance box, its first item.
    EXPECT_EQ(data.HitTestDungeon(&group, 500, 100), nullptr);
    ASSERT_NE(data.HitTestDungeon(&group, 600, 420), nullptr);
    EXPECT_EQ(group, 1u);
    EXPECT_EQ(data.HitTestMap(&group, 600, 420)->mapFile, "cave_01.rsw");
}

TEST_F(WorldViewData, RouteMarksComeFromKnownMapsOnce)
{
    EXPECT_TRUE(data.AddRouteMap("meadow.rsw"));
    EXPECT_TRUE(data.AddRouteMap("meadow.rsw"));
    EXPECT_FALSE(data.AddRouteMap("nowhere.rsw"));
    EXPECT_TRUE(data.AddRouteMap("peak.rsw"));
    EXPECT_EQ(data.GetRouteMapCount(), 2);
    EXPECT_NE(data.GetRouteMapRect(1, false), nullptr);
    EXPECT_EQ(data.GetRouteMapRect(1, true), nullptr) << "the peak lies on the other world";

    EXPECT_TRUE(data.AddRoutePoint("brook.rsw", 3));
    EXPECT_TRUE(data.AddRoutePoint("brook.rsw", 10000));
    EXPECT_TRUE(data.AddRoutePoint("brook.rsw", 25));
    EXPECT_TRUE(data.AddRoutePoint("brook.rsw", 10000));
    int kind = 0;
    ASSERT_NE(data.GetRoutePointRect(&kind, 0, true), nullptr);
    EXPECT_EQ(kind, 13) << "an NPC point with the larger count, 25";
    EXPECT_EQ(data.GetRoutePointCount(), 1);

    const struct
    {
        int number, kind;
    } kinds[] = {{0, 0},  {1, 1},  {4, 1},   {5, 2},      {19, 2},     {20, 3},     {49, 3},
                 {50, 4}, {99, 4}, {100, 5}, {10000, 10}, {10004, 11}, {10150, 15}, {-3, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(TestAccess<CWorldViewData>::SearchMarkKind(k.number), k.kind) << k.number;

    // The values a map collects as search rows land on it, and the icon they give from
    // the caller's index (0 and 3): an NPC always picks from 10 on.
    const struct
    {
        std::vector<int> added;
        int value, icon0, icon3;
    } points[] = {{{7, 10000, 3}, 10007, 12, 12}, {{0, 0}, 0, 0, 3},          {{4, 60}, 60, 4, 7},
                  {{10000, 10000}, 10000, 10, 10}, {{10002, 30}, 10030, 13, 13}, {{10040, 30}, 10040, 13, 13},
                  {{20, 10007}, 10007, 12, 12}};
    for (const auto& p : points)
    {
        CWorldViewData fresh;
        AddTestWorlds(fresh);
        for (int v : p.added)
            ASSERT_TRUE(fresh.AddRoutePoint("meadow.rsw", v));
        ASSERT_EQ(fresh.GetRoutePointCount(), 1);
        int icon = 0;
        fresh.GetRoutePointRect(&icon, 0, false);
        EXPECT_EQ(icon, p.icon0) << p.value;
        icon = 3;
        fresh.GetRoutePointRect(&icon, 0, false);
        EXPECT_EQ(icon, p.icon3) << p.value;
        int value = p.added.front();
        for (size_t i = 1; i < p.added.size(); ++i)
            value = CWorldViewData::MergedRoutePointValue(value, p.added[i]);
        EXPECT_EQ(value, p.value);
    }
    EXPECT_FALSE(data.AddRoutePoint("", 3));
    EXPECT_FALSE(data.AddRoutePoint("cave_01.rsw", 3)) << "a dungeon's map is no route point";

    EXPECT_TRUE(data.SetTargetMap("peak.rsw"));
    EXPECT_EQ(data.GetTarget().worldIndex, 1);
    EXPECT_FALSE(data.SetTargetMap("cave_01.rsw")) << "a dungeon map is no target";
    EXPECT_TRUE(data.GetTarget().name.empty());
}

class WorldMapWindow : public PartyBookingFixture
{
protected:
    WorldMapWindow()
    {
        g_worldViewData.Reset();
        AddTestWorlds(g_worldViewData);
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        AddNavigationMaps({"meadow", "brook", "peak"});
        g_navigationMgr.hooks.showSearch = [this] { shownSearches.push_back(g_navigationMgr.searchText); };
        g_sessionMgr.SetCharName("Me");
        g_sessionMgr.m_partyMembers.clear();
    }
    ~WorldMapWindow() override
    {
        g_worldViewData.Reset();
        TestAccess<CNavigationMgr>::Clear(g_navigationMgr);
        g_sessionMgr.m_partyMembers.clear();
    }
    UIVqMapWnd* Open() { return dynamic_cast<UIVqMapWnd*>(g_windowMgr.MakeWindow(WID_VQ_MAP)); }
    static PARTY_MEMBER Member(int id, const char* name, const char* map, int state = 0)
    {
        PARTY_MEMBER m;
        m.accountId = id;
        m.name = name;
        m.mapName = map;
        m.state = state;
        return m;
    }
    // The texts of the searches shown in the route finder (quiet ones are not).
    std::vector<std::string> shownSearches;
    ScopedRestore<int> scaled{g_sessionMgr.m_mapTables.m_worldMapRectsScaled, 0};
};

TEST_F(WorldMapWindow, CoversTheScreenWithTheSearchBarInTheTitle)
{
    UIVqMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_width, 800);
    EXPECT_EQ(map->m_height, 600);
    EXPECT_EQ(map->WorldCombo()->m_x, 17);
    EXPECT_EQ(map->SearchEdit()->m_x, 131);
    EXPECT_EQ(map->SearchButton()->m_x, 335);
    EXPECT_EQ(g_navigationMgr.searchBarShown, 1);
    // Scaled to the 800 x 600 screen: 583 pixels of map below the title bar for 50.
    EXPECT_EQ(g_worldViewData.Worlds()[0].groups[0].items[0].rect, (Rect{80, 134, 160, 250}));

    map->SendMsg(map->SearchEdit(), 0);
    EXPECT_TRUE(g_navigationMgr.searchText.empty()) << "Enter in an empty search edit searches nothing";
    map->SearchEdit()->SetText("meadow");
    map->SendMsg(map->SearchEdit(), 0);
    EXPECT_EQ(g_navigationMgr.searchText, "meadow");
    EXPECT_TRUE(shownSearches.empty()) << "the bar's search is quiet";
    ASSERT_EQ(g_navigationMgr.GetRoutePointCount(), 1);
    EXPECT_EQ(g_navigationMgr.GetRoutePoint(0).map, g_navigationMgr.FindMap("meadow"));
    EXPECT_EQ(g_worldViewData.GetRoutePointCount(), 1) << "the found map is marked on the world";
}

TEST_F(WorldMapWindow, TheSearchEditTellsWhatItSearchesAndTakesNoTypingDuringAReplay)
{
    BalloonRecorder balloons;
    UIVqMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    UIEditCtrl* edit = map->SearchEdit();
    g_windowMgr.SetFocusEdit(nullptr);
    edit->OnMouseHover(5, 5);
    EXPECT_EQ(balloons.texts, std::vector<std::string>{Msg(2210)});
    // Framed in its reddish frame colour around the grey background.
    edit->OnDraw();
    ASSERT_TRUE(edit->m_surface && edit->m_surface->bits);
    const CDCBitmap& surface = *edit->m_surface;
    const auto pixel = [&surface](int x, int y)
    { return surface.bits[static_cast<size_t>(y) * surface.width + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(0, 0), 0xC86464u);
    EXPECT_EQ(pixel(edit->m_width - 1, edit->m_height - 1), 0xC86464u);
    EXPECT_EQ(pixel(1, edit->m_height / 2), 0xE8E8E8u);

    g_uiReplayHooks.isPlaying = [] { return true; };
    edit->OnLBtnDown(5, 5);
    EXPECT_NE(g_windowMgr.GetFocusEdit(), edit) << "a replay's playback types nothing into the search";
    g_uiReplayHooks.isPlaying = nullptr;
    edit->OnLBtnDown(5, 5);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), edit);
}

TEST_F(WorldMapWindow, HoveringAMapPlacesItsPreviewBesideIt)
{
    UIVqMapWnd* map = Open();
    map->OnMouseMove(100, 200);
    ASSERT_NE(map->HoveredMap(), nullptr);
    EXPECT_EQ(map->HoveredMap()->mapFile, "meadow.rsw");
    map->OnDraw();
    ASSERT_NE(map->PreviewBoxShown(), nullptr);
    EXPECT_EQ(map->PreviewBoxShown()->x, 170);
    EXPECT_EQ(map->PreviewBoxShown()->y, 144);
    map->OnMouseMove(5, 500);
    EXPECT_EQ(map->HoveredMap(), nullptr);

    const struct
    {
        Rect map;
        int x, y;
    } boxes[] = {
        {{80, 137, 160, 257}, 170, 147}, {{700, 100, 760, 150}, 560, 110}, {{100, 500, 150, 560}, 160, 470}};
    for (const auto& b : boxes)
    {
        const UIVqMapWnd::Box box = UIVqMapWnd::PreviewBox(b.map, 800, 600);
        EXPECT_EQ(box.x, b.x);
        EXPECT_EQ(box.y, b.y);
    }
}

TEST_F(WorldMapWindow, ClickingAFieldMapSearchesItAndADungeonOffersItsMaps)
{
    UIVqMapWnd* map = Open();
    map->OnMouseMove(100, 200);
    map->OnLBtnUp(100, 200);
    EXPECT_EQ(shownSearches, std::vector<std::string>{"meadow"});

    shownSearches.clear();
    map->OnMouseMove(600, 420);
    map->OnLBtnUp(600, 420);
    EXPECT_EQ(map->DungeonNames(), (std::vector<std::string>{"Cave 1", "Cave 2"}));
    EXPECT_NE(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr);
    EXPECT_TRUE(shownSearches.empty());
    map->SendMsg(nullptr, UIComboBoxDefWnd::kChoiceMsg, 5);
    EXPECT_TRUE(shownSearches.empty()) << "a choice outside the list is ignored";
    map->SendMsg(nullptr, UIComboBoxDefWnd::kChoiceMsg, 1);
    EXPECT_EQ(shownSearches, std::vector<std::string>{"cave_02"});

    // The world combo switches the world shown.
    map->SendMsg(map->WorldCombo(), UIComboBoxDefWnd::kChoiceMsg, 1);
    EXPECT_EQ(g_worldViewData.CurrentWorldIndex(), 1);
}

TEST_F(WorldMapWindow, OpensOnTheWorldThatHoldsThePlayersMap)
{
    ScopedRestore<std::string> savedMap{g_sessionMgr.m_currentMapName, std::string()};
    const struct
    {
        const char* map;
        bool inGame;
        int world;
    } cases[] = {{"peak", true, 1}, {"meadow", true, 0}, {"nowhere", true, 0}, {"peak", false, 0}};
    for (const auto& c : cases)
    {
        g_worldViewData.SetCurrentWorld(1 - c.world);
        g_sessionMgr.m_currentMapName = c.map;
        if (!c.inGame)
            g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        UIVqMapWnd* map = Open();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(g_worldViewData.CurrentWorldIndex(), c.world) << c.map << " in game " << c.inGame;
        EXPECT_EQ(map->WorldCombo()->GetText(), g_worldViewData.Worlds()[static_cast<size_t>(c.world)].name)
            << c.map;
        g_windowMgr.DeleteWindow(WID_VQ_MAP);
        g_windowMgr.OnProcess();
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
    }
}

TEST_F(WorldMapWindow, FacesGroupThePartyByMap)
{
    g_sessionMgr.m_partyMembers = {Member(1, "Me", "meadow.rsw"), Member(2, "Ally", "meadow.rsw"),
                                   Member(3, "Away", "brook.rsw", 1), Member(4, "Lost", "nowhere.rsw"),
                                   Member(0, "Empty", "brook.rsw")};
    UIVqMapWnd* map = Open();
    ASSERT_EQ(map->Faces().size(), 1u);
    EXPECT_EQ(map->Faces().front().names, (std::list<std::string>{"Me", "Ally"}));
    EXPECT_EQ(map->Faces().front().mapRect, (Rect{80, 134, 160, 250}));

    g_sessionMgr.m_partyMembers.clear();
    map->SendMsg(nullptr, 60);
    EXPECT_TRUE(map->Faces().empty()) << "off any map the player has no face";
}

// With the names shown, every field map is framed in the scripts' box-line colour, given
// as red, green and blue: a red setting frames the maps in red, not in blue.
TEST_F(WorldMapWindow, TheNamedMapsAreFramedInTheBoxLineColourAsTheScriptsGiveIt)
{
    ScopedRestore<uint32_t> boxLine{TestAccess<CWorldViewData>::Settings(g_worldViewData).boxLineColor,
                                    0xC80000u};
    UIVqMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    map->SendMsg(nullptr, 6, 187);
    map->OnDraw();
    ASSERT_TRUE(map->m_surface && map->m_surface->bits);
    const CDCBitmap& surface = *map->m_surface;
    const auto pixel = [&surface](int x, int y)
    { return surface.bits[static_cast<size_t>(y) * surface.width + x] & 0xFFFFFF; };
    // The meadow's box spans (80, 134) to (160, 250); its top edge runs from x 83.
    EXPECT_EQ(pixel(100, 134), 0xC80000u);
    EXPECT_EQ(pixel(80, 200), 0xC80000u);
}

TEST_F(WorldMapWindow, TheListButtonOpensTheRouteFinderLargeAndAPickedMapBecomesItsTarget)
{
    UIVqMapWnd* map = Open();
    g_navigationMgr.smallLayout = 1;
    map->SendMsg(nullptr, 6, UIVqMapWnd::kListId);
    auto* navigation = dynamic_cast<UINavigationV4Wnd*>(g_windowMgr.GetWindow(WID_NAVIGATION_V4));
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(g_navigationMgr.smallLayout, 0);
    EXPECT_EQ(map->SearchEdit()->m_x, -100) << "the search bar leaves the title while the finder is large";

    // A clicked map is searched, shown in the finder and marked as the target.
    map->OnMouseMove(200, 200);
    map->OnLBtnUp(200, 200);
    EXPECT_EQ(shownSearches, std::vector<std::string>{"brook"});
    EXPECT_EQ(g_navigationMgr.selectedGroup, 0);
    EXPECT_EQ(g_navigationMgr.selectedItem, 0);
    EXPECT_EQ(navigation->RoadList()->m_selected, 0);
    EXPECT_EQ(g_navigationMgr.GetCurrentTarget().map, g_navigationMgr.FindMap("brook")) << "the picked row";
    EXPECT_EQ(g_worldViewData.GetTarget().name, "brook.rsw");

    navigation->SendMsg(nullptr, 6, UINavigationV4Wnd::kCloseId);
    g_windowMgr.OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_NAVIGATION_V4), nullptr);
    EXPECT_NE(map->SearchEdit()->m_x, -100) << "the finder closed, the search bar is back in the title";
    EXPECT_EQ(g_navigationMgr.smallLayout, 0);
}

TEST_F(WorldMapWindow, StoppingTheGuidanceTakesItsMarksOffTheWorldView)
{
    ASSERT_TRUE(g_uiManagerHooks.navigationActive && g_uiManagerHooks.stopNavigation);
    EXPECT_FALSE(g_uiManagerHooks.navigationActive());
    // A request that finds no route (no player on a map here) gives Escape no guide to
    // stop; a guide brought back from a replay does.
    g_navigationMgr.StartNavigation(CNavigationMgr::Request{"brook", 0, 0, 0, {}});
    EXPECT_FALSE(g_uiManagerHooks.navigationActive());
    std::vector<uint8_t> state;
    AppendTaggedMarker(state, 8000);
    AppendTaggedValue(state, 8013, int32_t{1});
    AppendTaggedMarker(state, 8001);
    bool showWindow = false;
    g_navigationMgr.RestoreState(state, &showWindow);
    g_worldViewData.SetTargetMap("brook.rsw");
    g_worldViewData.AddRouteMap("meadow.rsw");
    g_worldViewData.AddRoutePoint("brook.rsw", 3);
    EXPECT_TRUE(g_uiManagerHooks.navigationActive());
    g_uiManagerHooks.stopNavigation();
    EXPECT_FALSE(g_uiManagerHooks.navigationActive());
    EXPECT_TRUE(g_worldViewData.GetTarget().name.empty());
    EXPECT_EQ(g_worldViewData.GetRouteMapCount(), 0);
    EXPECT_EQ(g_worldViewData.GetRoutePointCount(), 0);
}

TEST_F(WorldMapWindow, RouteSyncCopiesTheFollowedRoute)
{
    UIVqMapWnd* map = Open();
    g_navigationMgr.waypointMaps = {"meadow", "brook", "meadow", ""};
    g_navigationMgr.currentMap = "peak";
    g_navigationMgr.guidanceState = 1;
    SyncRouteMaps(map);
    EXPECT_EQ(g_worldViewData.GetRouteMapCount(), 0);
    g_navigationMgr.guidanceState = 2;
    SyncRouteMaps(map);
    EXPECT_EQ(g_worldViewData.GetRouteMapCount(), 3);
    EXPECT_EQ(g_worldViewData.GetRouteMap(2, false)->mapFile, "peak.rsw");

    // A monster counts by the high word of its id, an NPC by 10000; a row without an
    // object marks nothing.
    CNavi_Map* brook = g_navigationMgr.FindMap("brook");
    CNavi_Map* meadow = g_navigationMgr.FindMap("meadow");
    auto* moth = new CNavi_Object(300, (7 << 16) | 5, "Moth", "Moth", 10, 0, brook);
    auto* guide = new CNavi_Object(100, 90, "Guide", "Guide", 10, 10, meadow);
    brook->AddMonster(moth);
    meadow->AddNpc(guide);
    for (const NAVI_TARGET& row : {NAVI_TARGET{3, nullptr, moth, 10, 0, "Moth"}, NAVI_TARGET{},
                                   NAVI_TARGET{2, nullptr, guide, 10, 10, "Guide"}})
        g_navigationMgr.AddRoutePoint(row);
    SyncRoutePoints(map);
    ASSERT_EQ(g_worldViewData.GetRoutePointCount(), 2);
    int kind = 0;
    g_worldViewData.GetRoutePointRect(&kind, 0, false);
    EXPECT_EQ(kind, 2) << "7 monsters";
    kind = 0;
    g_worldViewData.GetRoutePointRect(&kind, 1, false);
    EXPECT_EQ(kind, 10) << "an NPC";
    g_navigationMgr.ClearRoutePoints();
    SyncRoutePoints(map);
    EXPECT_EQ(g_worldViewData.GetRoutePointCount(), 0);

    // The target mark is the map of the current target; an NPC marks its own map.
    g_navigationMgr.AddRoutePoint(NAVI_TARGET{2, nullptr, guide, 10, 10, "Guide"});
    ASSERT_TRUE(g_navigationMgr.SelectRoutePoint(0));
    SyncRouteTarget(map);
    EXPECT_EQ(g_worldViewData.GetTarget().name, "meadow.rsw");
    g_navigationMgr.ClearCurrentTarget();
    SyncRouteTarget(map);
    EXPECT_TRUE(g_worldViewData.GetTarget().name.empty());
    map->DrawWorldView(); // queues its quads without a renderer
}

} // namespace

namespace
{

// Two worlds of scripts: the first world's map table groups two field maps and a
// dungeon of two maps, with a row for a map without a display name and a field row
// renaming the dungeon; the second world's table fails on its second row. The settings
// functions give one colour of each form.
constexpr const char* kWorldViewList = R"(
local worlds = { { "Lowlands", "low_maps", "low_fields", "lowlands.bmp" },
                 { "Highlands", "high_maps", "", "highlands.bmp" },
                 { "", "x", "x", "x" },
                 { "Unreached", "", "", "unreached.bmp" } }
function queryWorld_List(row)
  local w = worlds[row]
  if not w then return nil, nil, nil, nil end
  return w[1], w[2], w[3], w[4]
end
)";
constexpr const char* kWorldViewTable = R"(
local tables = {
  low_maps = { { 100, "meadow.rsw", 10, 10, 20, 20, "Meadow", "1-10" },
               { 5, "cave_01.rsw", 70, 30, 80, 40, "Cave 1", "" },
               { 100, "nameless.rsw", 0, 0, 5, 5, "Nameless", "" },
               { 100, "brook.rsw", 20, 12, 30, 22, "Brook", "" },
               { 5, "cave_02.rsw", 60, 20, 65, 25, "Cave 2", "" } },
  high_maps = { { 200, "peak.rsw", 40, 10, 50, 20, "Peak", "" } },
}
function querymaptable_load(name, row)
  if name == "high_maps" and row == 2 then error("broken row") end
  local r = tables[name] and tables[name][row]
  if not r then return -1, nil, -1, -1, -1, -1, nil, nil end
  return r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]
end
function queryfieldtable_load(name, row)
  if name == "low_fields" and row == 1 then return 5, 60, 0, 100, 50, "Cave", "Deep" end
  if name == "low_fields" and row == 2 then return 7, 0, 0, 1, 1, "Nowhere", "" end
  return -1, -1, -1, -1, -1, nil, nil
end
)";
constexpr const char* kWorldViewInfo = R"(
function Get_Worldview_info_Dungeon() return 10, 20, 30, 128 end
function Get_Worldview_info_Dungeon_FontColor() return 1, 2, 3, 4, 5, 6 end
function Get_Worldview_info_Dungeon_FontSize() return 11, 12, 13, 14 end
function Get_Worldview_info_Dungeon_SelectColor() return 255, 0, 0 end
function Get_Worldview_info_Sreach_Alpha() return 16, 32, 48, 64, 80, 96, 112 end
function Get_Worldview_info_Sreach_Color(i) if i == 3 then error("no colour") end return 1, 2, i end
function Get_Worldview_info_Run() return 0, 0, 255, 153 end
)";

class WorldViewDataLoad : public PartyBookingFixture
{
protected:
    WorldViewDataLoad() : madeMapInfo(!CMapInfoMgr::GetInstance())
    {
        if (madeMapInfo)
            CMapInfoMgr::CreateInstance();
    }
    ~WorldViewDataLoad() override
    {
        if (madeMapInfo)
            CMapInfoMgr::DestroyInstance();
    }
    void WriteScripts(bool withInfo = true)
    {
        const std::string folder = "data\\LuaFiles514\\Lua Files\\worldviewdata\\";
        data.Write(folder + "worldviewdata_Language.lua", "-- no texts\n");
        data.Write(folder + "worldviewdata_list.lua", kWorldViewList);
        data.Write(folder + "worldviewdata_table.lua", kWorldViewTable);
        data.Write(folder + "worldviewdata_f.lua", "-- nothing more\n");
        if (withInfo)
            data.Write(folder + "worldviewdata_Info.lua", kWorldViewInfo);
        for (const char* map : {"meadow.rsw", "brook.rsw", "cave_01.rsw", "cave_02.rsw", "peak.rsw"})
            CMapInfoMgr::GetInstance()->SetDisplayName(map, std::string("Shown ") + map, false);
    }
    bool madeMapInfo;
    testsupport::MessageBoxRecorder boxes;
    CWorldViewData loaded;
};

TEST_F(WorldViewDataLoad, WorldsGroupTheirMapsByAreaAndFieldRowsRenameTheAreas)
{
    WriteScripts();
    loaded.Load(lua);
    ASSERT_EQ(loaded.Worlds().size(), 2u) << "a world without a name ends the list";
    const CWorldViewData::World& low = loaded.Worlds()[0];
    EXPECT_EQ(low.name, "Lowlands");
    EXPECT_EQ(low.bitmapName, "lowlands.bmp");
    ASSERT_EQ(low.groups.size(), 2u);
    const CWorldViewData::Group& fields = low.groups[0];
    EXPECT_EQ(fields.id, 100);
    ASSERT_EQ(fields.items.size(), 2u) << "the map without a display name is left out";
    EXPECT_EQ(fields.items[1].mapFile, "brook.rsw");
    EXPECT_EQ(fields.items[0].displayName, "Meadow");
    EXPECT_EQ(fields.items[0].levelText, "1-10");
    EXPECT_EQ(fields.rect, (Rect{10, 10, 30, 22})) << "the area bounds its maps";
    EXPECT_EQ(fields.title, "meadow.rsw");
    const CWorldViewData::Group& cave = low.groups[1];
    EXPECT_EQ(cave.title, "Cave");
    EXPECT_EQ(cave.subtitle, "Deep");
    EXPECT_EQ(cave.rect, (Rect{60, 0, 100, 50})) << "the field row replaces the bounds";
    EXPECT_EQ(cave.items.size(), 2u) << "and keeps the maps";

    ASSERT_EQ(loaded.Worlds()[1].groups.size(), 1u) << "the rows before the failing one stay";
    bool told = false;
    for (const auto& box : boxes.Boxes())
        told |= box.title == "Error" && box.text.find("querymaptable_load // high_maps Line 2") == 0;
    EXPECT_TRUE(told) << "a failing row is told with the world's row";
}

TEST_F(WorldViewDataLoad, SettingsTakeTheirColourFormsAndKeepDefaultsWhereAFunctionFails)
{
    WriteScripts();
    loaded.Load(lua);
    const CWorldViewData::Settings& s = loaded.GetSettings();
    EXPECT_EQ(s.dungeonBoxColor, 0x800A141Eu);
    EXPECT_EQ(s.dungeonBoxWhite, 0x80FFFFFFu);
    EXPECT_EQ(s.dungeonTextColor, 0x030201u);
    EXPECT_EQ(s.dungeonOutlineColor, 0x060504u);
    EXPECT_EQ(s.dungeonFontSizes, (std::array<int, 4>{11, 12, 13, 14}));
    EXPECT_EQ(s.selectColorRgb, 0xFF0000u);
    EXPECT_EQ(s.selectColorRef, 0x0000FFu);
    EXPECT_EQ(s.runColor, 0x990000FFu);
    EXPECT_EQ(s.mobFontSizes, (std::array<int, 4>{10, 10, 10, 10})) << "a function missing keeps the default";
    EXPECT_EQ(s.boxLineColor, 0x282828u);
    // Alphas 0..5 and 10 from the first call, the colours added, 11..15 copies of 1..5.
    EXPECT_EQ(s.searchColors[0], 0x10010200u);
    EXPECT_EQ(s.searchColors[3], 0x40000000u) << "its colour call failed";
    EXPECT_EQ(s.searchColors[10], 0x7001020Au);
    EXPECT_EQ(s.searchColors[12], s.searchColors[2]);

    CWorldViewData bare;
    WriteScripts(false);
    data.Write("data\\LuaFiles514\\Lua Files\\worldviewdata\\worldviewdata_Info.lua", "this is not lua(");
    bare.Load(lua);
    EXPECT_TRUE(bare.Worlds().empty()) << "a script that does not load leaves no worlds";
    EXPECT_EQ(bare.GetSettings().dungeonFontSizes, (std::array<int, 4>{10, 10, 10, 10}));
}

} // namespace
