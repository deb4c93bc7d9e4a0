#include "session/CNavigationMgr.h"
#include "session/CWorldViewData.h"
#include "tests/ui/windows/PartyBookingFixture.h"
#include "ui/controls/UIBitmapButton.h"
#include "ui/controls/UIComboBoxDefWnd.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/windows/RouteOverlaySync.h"
#include "ui/windows/UIVqMapWnd.h"

#include <gtest/gtest.h>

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
    cave.items = {{{70, 30, 80, 40}, 3, "cave_01.rsw", "Cave 1", ""}, {{0, 0, 1, 1}, 4, "cave_02.rsw", "Cave 2", ""}};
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
    int kind = -1;
    ASSERT_NE(data.GetSearchMark(&kind, 0, true), nullptr);
    EXPECT_EQ(kind, 13) << "an NPC point with the larger count, 25";
    EXPECT_EQ(data.GetSearchMarkCount(), 1);

    const struct
    {
        int number, kind;
    } kinds[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {19, 2}, {20, 3}, {49, 3}, {50, 4}, {99, 4}, {100, 5},
                 {10000, 10}, {10004, 11}, {10150, 15}, {-3, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(CWorldViewData::SearchMarkKind(k.number), k.kind) << k.number;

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
        g_navigationMgr.Clear();
        g_navigationMgr.runSearch = [this](const std::string& text, int kind, int show) {
            searches.push_back(text + "/" + std::to_string(kind) + "/" + std::to_string(show));
            return true;
        };
        g_sessionMgr.SetCharName("Me");
        g_sessionMgr.m_partyMembers.clear();
    }
    ~WorldMapWindow() override
    {
        g_worldViewData.Reset();
        g_navigationMgr.Clear();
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
    std::vector<std::string> searches;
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
    EXPECT_TRUE(searches.empty()) << "Enter in an empty search edit sends nothing";
    map->SearchEdit()->SetText("meadow");
    map->SendMsg(map->SearchEdit(), 0);
    EXPECT_EQ(searches, std::vector<std::string>{"meadow/0/1"});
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
    } boxes[] = {{{80, 137, 160, 257}, 170, 147}, {{700, 100, 760, 150}, 560, 110}, {{100, 500, 150, 560}, 160, 470}};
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
    EXPECT_EQ(searches, std::vector<std::string>{"meadow/0/0"});

    searches.clear();
    map->OnMouseMove(600, 420);
    map->OnLBtnUp(600, 420);
    EXPECT_EQ(map->DungeonNames(), (std::vector<std::string>{"Cave 1", "Cave 2"}));
    EXPECT_NE(g_windowMgr.GetWindow(WID_COMBO_BOX), nullptr);
    EXPECT_TRUE(searches.empty());
    map->SendMsg(nullptr, UIComboBoxDefWnd::kChoiceMsg, 5);
    EXPECT_TRUE(searches.empty()) << "a choice outside the list is ignored";
    map->SendMsg(nullptr, UIComboBoxDefWnd::kChoiceMsg, 1);
    EXPECT_EQ(searches, std::vector<std::string>{"cave_02/0/0"});

    // The world combo switches the world shown.
    map->SendMsg(map->WorldCombo(), UIComboBoxDefWnd::kChoiceMsg, 1);
    EXPECT_EQ(g_worldViewData.CurrentWorldIndex(), 1);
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

    g_navigationMgr.routePoints = {{"brook", 7}, {"", 3}, {"meadow", 10000}};
    SyncRoutePoints(map);
    EXPECT_EQ(g_worldViewData.GetSearchMarkCount(), 2);
    g_navigationMgr.routePoints.clear();
    SyncRoutePoints(map);
    EXPECT_EQ(g_worldViewData.GetSearchMarkCount(), 0);

    g_navigationMgr.targetMap = "brook";
    SyncRouteTarget(map);
    EXPECT_EQ(g_worldViewData.GetTarget().name, "brook.rsw");
    g_navigationMgr.targetMap.clear();
    SyncRouteTarget(map);
    EXPECT_TRUE(g_worldViewData.GetTarget().name.empty());
    map->DrawWorldView(); // queues its quads without a renderer
}

} // namespace
