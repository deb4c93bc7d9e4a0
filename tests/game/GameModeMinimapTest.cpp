// The minimap: the picture's part around the player kept inside the picture, icons
// through it and pulled to the edge, server markers that go after 15 seconds and blink,
// the town's facilities and the members told to the minimap window, and the cell steps.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/MinimapPainter.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "platform/text/CodePage.h"
#include "ui/InterfaceStyle.h"
#include "platform/time/Clock.h"
#include "actor/CGameActor.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"
#include "maps/CTownInfoMgr.h"

#include "tests/3dlib/RenderTestRig.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptFileLoad.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(GameModeMinimapWindow, ThePartShownStaysInsideThePicture)
{
    const struct
    {
        float u, v, zoom;
        float u0, v0, u1, v1;
    } cases[] = {
        {0.5f, 0.5f, 2.0f, 0.25f, 0.25f, 0.75f, 0.75f},
        {0.1f, 0.95f, 2.0f, 0.0f, 0.5f, 0.5f, 1.0f}, // near the edges: shifted back in
        {0.5f, 0.5f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f},
        {0.9f, 0.05f, 4.0f, 0.75f, 0.0f, 1.0f, 0.25f},
    };
    for (const auto& c : cases)
    {
        float u0 = -1, v0 = -1, u1 = -1, v1 = -1;
        CGameMode::MinimapWindow(c.u, c.v, c.zoom, &u0, &v0, &u1, &v1);
        EXPECT_FLOAT_EQ(u0, c.u0) << c.u << "," << c.v;
        EXPECT_FLOAT_EQ(v0, c.v0) << c.u << "," << c.v;
        EXPECT_FLOAT_EQ(u1, c.u1) << c.u << "," << c.v;
        EXPECT_FLOAT_EQ(v1, c.v1) << c.u << "," << c.v;
    }
}

TEST(GameModeMinimapSteps, DirectionsOfAngles)
{
    const struct
    {
        float angle;
        int direction;
    } cases[] = {{-180.0f, 0}, {0.0f, 4}, {44.0f, 4}, {45.0f, 5}, {179.0f, 7}, {180.0f, 0}, {-200.0f, 7}, {540.0f, 0}, {-300.0f, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(CGameMode::DirectionFromAngle(c.angle), c.direction) << c.angle;
}

class GameModeMinimapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(map.mode.GetWorld(), nullptr);
        CGameObject* player = map.mode.GetWorld()->GetPlayer();
        ASSERT_NE(player, nullptr);
        player->AsActor()->PlaceAtCell(1, 1);
        g_gameModeHooks.drawMinimap = [this](const SMinimapDraw& draw) { draws.push_back(draw); };
        // The classic look unless a test chooses the newer one.
        if (const CSessionOptions* options = g_sessionMgr.Options())
            savedLook = options->newUiQuil;
        InterfaceStyle::Set(0);
    }
    void TearDown() override
    {
        InterfaceStyle::Set(-1);
        if (CSessionOptions* options = g_sessionMgr.Options())
            options->newUiQuil = savedLook;
    }
    int savedLook = 1;
    std::vector<SMinimapDraw> Icons(int kind) const
    {
        std::vector<SMinimapDraw> out;
        for (const auto& d : draws)
            if (d.kind == kind)
                out.push_back(d);
        return out;
    }

    ScopedRestore<decltype(GameModeHooks::drawMinimap)> hook{g_gameModeHooks.drawMinimap};
    ScopedRestore<int> on{g_minimapOn, 1};
    ScopedRestore<float> zoom{g_windowMgr.m_switches.minimapZoom, 2.0f};
    ScopedRestore<std::function<int()>> width{g_shellHooks.render.screenWidth, [] { return 800; }};
    testsupport::ManualClock clock{100000};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] {
                                                                auto* player = new CGameActor;
                                                                player->aid = 2000001;
                                                                return static_cast<CGameObject*>(player);
                                                            }};
    GameModeOnMap map{{"........", "........", "...#....", "........", "........", "........", "........",
                       "........"}};
    std::vector<SMinimapDraw> draws;
};

TEST_F(GameModeMinimapTest, ServerMarkersGoAfter15SecondsUnlessPersistentAndBlink)
{
    SMinimapMarker fleeting;
    fleeting.x = 2, fleeting.y = 2, fleeting.kind = 1, fleeting.placedTime = 100000;
    SMinimapMarker kept = fleeting;
    kept.persistent = true;
    kept.kind = 3;
    map.mode.m_minimapMarkers[1] = fleeting;
    map.mode.m_minimapMarkers[2] = kept;

    map.mode.DrawMinimap();
    ASSERT_FALSE(Icons(-1).empty()); // the picture, at the top right corner
    EXPECT_EQ(Icons(-1)[0].x, 800 - 144);
    EXPECT_EQ(Icons(-1)[0].y, 16);
    EXPECT_EQ(Icons(1).size(), 1u);
    EXPECT_EQ(Icons(3).size(), 1u);

    // In the second half of a second the markers are off.
    draws.clear();
    clock.Set(100000 + 600);
    map.mode.DrawMinimap();
    EXPECT_TRUE(Icons(1).empty());

    draws.clear();
    clock.Set(100000 + 15000);
    map.mode.DrawMinimap();
    EXPECT_EQ(map.mode.m_minimapMarkers.size(), 2u);
    draws.clear();
    clock.Set(116000); // past 15 s, in a shown half

    map.mode.DrawMinimap();
    EXPECT_EQ(map.mode.m_minimapMarkers.count(1), 0u);
    EXPECT_EQ(map.mode.m_minimapMarkers.count(2), 1u);
    EXPECT_TRUE(Icons(1).empty());
    EXPECT_EQ(Icons(3).size(), 1u);

    map.mode.RemoveMinimapMarker(2);
    map.mode.RemoveMinimapMarker(2);
    EXPECT_TRUE(map.mode.m_minimapMarkers.empty());
}

// The minimap shows as much of the map as the zoom the window layout keeps (the value the
// layout loads at start-up): at 4 a quarter of the picture's width.
TEST_F(GameModeMinimapTest, TheMapPictureIsShownAtTheLayoutsZoom)
{
    ScopedRestore<float> layoutZoom{g_windowMgr.m_switches.minimapZoom, 4.0f};
    map.mode.DrawMinimap();
    const SMinimapDraw& window = map.mode.m_minimapWindow;
    EXPECT_FLOAT_EQ(window.u1 - window.u0, 0.25f);
    EXPECT_FLOAT_EQ(window.v1 - window.v0, 0.25f);
}

TEST_F(GameModeMinimapTest, IconsOutsideTheShownPartArePulledToTheEdgeTheyCrossed)
{
    map.mode.DrawMinimap(); // sets the part shown around the player
    const SMinimapDraw window = map.mode.m_minimapWindow;
    ASSERT_LT(window.u1 - window.u0, 1.0f);
    draws.clear();
    // Far left and far right of a part that cannot hold the whole map.
    map.mode.m_minimapWindow.u0 = 0.4f, map.mode.m_minimapWindow.u1 = 0.6f;
    map.mode.m_minimapWindow.v0 = 0.4f, map.mode.m_minimapWindow.v1 = 0.6f;
    map.mode.DrawMinimapIcon(0, 4, 1, "", 4, 0, true);
    map.mode.DrawMinimapIcon(7, 4, 1, "", 4, 0, true);
    map.mode.DrawMinimapIcon(0, 4, 1, "", 4, 0, false); // skipped without the clamp
    map.mode.DrawMinimapIcon(-1, 4, 1, "", 4, 0, true); // no cell, nothing drawn
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].edge, 1);
    EXPECT_EQ(draws[0].x, map.mode.m_minimapWindow.x);
    EXPECT_NE(draws[0].picture.find("quest_arrow1.bmp"), std::string::npos);
    EXPECT_EQ(draws[1].edge, 2);
    EXPECT_EQ(draws[1].x, map.mode.m_minimapWindow.x + CGameMode::kMinimapSize - 1);
}

TEST_F(GameModeMinimapTest, AStepTowardACellAvoidsBlockedCellsInNeighbourOrder)
{
    int x = -1, y = -1;
    ASSERT_TRUE(map.mode.StepTowardCell(1, 1, 5, 5, &x, &y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
    // (3, 2) is blocked: from (2, 1) toward (5, 5) the first walkable neighbour is (3, 1).
    ASSERT_TRUE(map.mode.StepTowardCell(2, 1, 5, 5, &x, &y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
}

TEST_F(GameModeMinimapTest, FacilitiesAndMembersAreDrawnAndToldToTheMinimapWindow)
{
    // The minimap window as the window manager makes it: keeps what it is told.
    using Told = std::vector<std::vector<intptr_t>>;
    class MinimapWnd : public UIPlaceholderWnd
    {
    public:
        explicit MinimapWnd(Told* told) : UIPlaceholderWnd("UIMiniMapWnd", "UIMiniMapWnd"), m_told(told) {}
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
        {
            m_told->push_back({msg, a, b, c, d});
            return 0;
        }

    private:
        Told* m_told;
    };
    Told told;
    UIWindowFactory::Register(WID_MINI_MAP, [&told](const UIWindowIdRow&) { return new MinimapWnd(&told); });
    ASSERT_NE(g_windowMgr.MakeWindow(WID_MINI_MAP), nullptr);
    told.clear();

    // The town's list ends at its first warp point.
    CTownInfoMgr::CreateInstance();
    ASSERT_TRUE(testsupport::LoadWithScript(
        CTownInfoMgr::kTownScript,
        "TownInfo = { cells = {"
        " { name = \"Tool Dealer\", X = 2, Y = 3, TYPE = 1, icon = \"shop.bmp\" },"
        " { name = \"Inn\", X = 2, Y = 2, TYPE = 2, icon = \"inn.bmp\" },"
        " { name = \"Gate\", X = 6, Y = 6, TYPE = 8, icon = \"warp.bmp\" },"
        " { name = \"Smith\", X = 1, Y = 6, TYPE = 3, icon = \"smith.bmp\" } } }",
        [] { return CTownInfoMgr::GetInstance()->Init(); }));
    ScopedRestore<int> facilities{g_minimapFacilitiesShown, 1};
    map.mode.m_partyMemberCells = {{3001, {2, 2}}, {3002, {5, 5}}};
    map.mode.m_guildMemberCells = {{3002, {5, 5}}, {3003, {6, 1}}};
    map.mode.m_bossShown = 1;
    map.mode.m_bossX = 4;
    map.mode.m_bossY = 3;

    map.mode.DrawMinimap();
    std::vector<std::string> facilityIcons;
    for (const SMinimapDraw& d : Icons(6))
        facilityIcons.push_back(d.picture.substr(d.picture.rfind('\\') + 1));
    // The boss is drawn first (here past the edge of the part shown), then the facilities.
    ASSERT_EQ(facilityIcons.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(facilityIcons.begin() + 1, facilityIcons.end()),
              (std::vector<std::string>{"shop.bmp", "inn.bmp"}));
    // Three members drawn: the one in both lists once.
    EXPECT_EQ(Icons(2).size(), 3u);
    const Told want = {
        {476, 1, 1, 0, 0},                            // the player's cell, where the arrow is
        {477, 4, 3, 0, 0},                            // the boss's cell
        {479, 0, 2, 0, 0}, {479, 1, 1, 0, 0},         // party and guild counts
        {478, 0, 0, 2, 2}, {478, 0, 1, 5, 5}, {478, 1, 0, 6, 1},
    };
    EXPECT_EQ(told, want);

    // Off, the facilities are not asked for.
    draws.clear();
    map.mode.m_bossShown = 0;
    g_minimapFacilitiesShown = 0;
    map.mode.DrawMinimap();
    EXPECT_TRUE(Icons(6).empty());

    CTownInfoMgr::DestroyInstance();
    g_windowMgr.DeleteWindow(WID_MINI_MAP);
    TestAccess<UIWindowFactory>::Remove(WID_MINI_MAP);
    map.mode.m_partyMemberCells.clear();
    map.mode.m_guildMemberCells.clear();
    map.mode.m_bossShown = 0;
}

TEST_F(GameModeMinimapTest, TheTownFacilitiesShowFromTheStart)
{
    CTownInfoMgr::CreateInstance();
    ASSERT_TRUE(testsupport::LoadWithScript(
        CTownInfoMgr::kTownScript,
        "TownInfo = { cells = { { name = \"Inn\", X = 2, Y = 2, TYPE = 2, icon = \"inn.bmp\" } } }",
        [] { return CTownInfoMgr::GetInstance()->Init(); }));
    // Nothing switched: a client that has just started shows them.
    map.mode.DrawMinimap();
    const std::vector<SMinimapDraw> facilities = Icons(6);
    CTownInfoMgr::DestroyInstance();
    ASSERT_EQ(facilities.size(), 1u);
    EXPECT_EQ(facilities[0].picture.substr(facilities[0].picture.rfind('\\') + 1), "inn.bmp");
}

TEST_F(GameModeMinimapTest, QuestMarksWithAnIconAndThePickedShopAreDrawnAsShadowedPictures)
{
    // x, y, kind and icon: icon 0 is not shown, and a mark put off the map draws nothing.
    map.mode.m_npcQuestMarks = {{77, {2, 2, 1, 5}}, {55, {3, 3, 2, 0}}, {66, {-1, -1, 9999, 3}}};
    ScopedRestore<int> pickedX{g_sessionMgr.m_storeSearch.indexA, -1};
    ScopedRestore<int> pickedY{g_sessionMgr.m_storeSearch.indexB, -1};
    // The server answers the picked shop with its cell (0x083D); the minimap marks it.
    const std::vector<uint8_t> cell = PacketWriter(0x083D).U16(2).U16(3).Done();
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(cell)));
    map.mode.DrawMinimap();
    std::vector<std::string> pictures;
    for (const SMinimapDraw& d : Icons(4))
        pictures.push_back(d.picture.substr(d.picture.rfind('\\') + 1));
    EXPECT_EQ(pictures, (std::vector<std::string>{"quest_5.bmp", "search_store.bmp"}));
    // The shop stands at cell (2, 3), where the picked shop of that cell is drawn.
    const SMinimapDraw fromPacket = Icons(4).back();
    draws.clear();
    g_sessionMgr.m_storeSearch.indexA = 2;
    g_sessionMgr.m_storeSearch.indexB = 3;
    map.mode.DrawMinimap();
    EXPECT_EQ(Icons(4).back().x, fromPacket.x);
    EXPECT_EQ(Icons(4).back().y, fromPacket.y);
    g_sessionMgr.m_storeSearch.indexA = 3;
    g_sessionMgr.m_storeSearch.indexB = 2;
    draws.clear();
    map.mode.DrawMinimap();
    EXPECT_NE(Icons(4).back().y, fromPacket.y) << "the cells differ by row";

    // Without a picked shop only the quest mark is left.
    draws.clear();
    g_sessionMgr.m_storeSearch.indexB = -1;
    map.mode.DrawMinimap();
    EXPECT_EQ(Icons(4).size(), 1u);
    map.mode.m_npcQuestMarks.clear();
}

// In the interface's newer look the minimap takes the Quil pictures: the player's arrow,
// each party member's own picture and the markers' compass; in the classic look the
// arrow of the map folder and plain squares.
TEST_F(GameModeMinimapTest, TheNewerLookDrawsTheMinimapFromTheQuilPictures)
{
    map.mode.m_partyMemberCells = {{3001, {1, 2}}};
    SMinimapMarker marker;
    marker.x = 2, marker.y = 1, marker.kind = 1, marker.placedTime = 100000;
    map.mode.m_minimapMarkers[1] = marker;
    const auto picture = [this](int kind) { return Icons(kind).empty() ? std::string() : Icons(kind)[0].picture; };

    InterfaceStyle::Set(1);
    map.mode.DrawMinimap();
    EXPECT_EQ(picture(5), platform::AcpLiteral("유저인터페이스\\quilminimap\\map_arrow.tga"));
    EXPECT_EQ(picture(0), platform::AcpLiteral("유저인터페이스\\quilminimap\\party_0.bmp"));
    EXPECT_EQ(picture(1), platform::AcpLiteral("유저인터페이스\\quilminimap\\compass.bmp"));
    EXPECT_TRUE(Icons(2).empty());

    InterfaceStyle::Set(0);
    draws.clear();
    map.mode.DrawMinimap();
    EXPECT_EQ(picture(5), platform::AcpLiteral("유저인터페이스\\map\\map_arrow.bmp"));
    EXPECT_EQ(Icons(2).size(), 1u);
    EXPECT_EQ(picture(1), "");
    map.mode.m_partyMemberCells.clear();
    map.mode.m_minimapMarkers.clear();
}

// The minimap hotkey turns the map picture opaque and back to half see-through (the
// saved "M_MINIMAPARGB"): the picture reaches the screen in that colour, not always whole.
TEST_F(GameModeMinimapTest, TheMapPictureShowsInTheOpacityTheMinimapKeyChose)
{
    RenderRig rig(2, 800, 600);
    ASSERT_EQ(rig.result, 0);
    const std::vector<uint32_t> pixels(4 * 4, 0xFF808080u);
    g_texMgr.SetImageSource([&](const char*, const std::function<void(const TexImage&)>& use) {
        use(TexImage{4, 4, pixels.data(), false});
        return true;
    });
    g_gameModeHooks.drawMinimap = PaintMinimapDraw;
    ScopedRestore<uint32_t> argb{g_windowMgr.m_switches.minimapArgb};
    const std::string& name = map.mode.GetMinimapName();
    ASSERT_NE(name.find('\\'), std::string::npos);
    const std::string tail = name.substr(name.rfind('\\') + 1);
    auto pictureColour = [&]() -> int64_t {
        for (const auto& entry : rig.renderer->overlayList)
        {
            const std::string drawn = entry.second->texture ? entry.second->texture->name : "";
            if (drawn.size() >= tail.size() && drawn.compare(drawn.size() - tail.size(), std::string::npos, tail) == 0)
                return entry.second->vertices[0].diffuse;
        }
        return -1;
    };
    for (const uint32_t chosen : {0xFFFFFFFFu, 0xAAFFFFFFu})
    {
        g_windowMgr.m_switches.minimapArgb = chosen;
        map.mode.DrawMinimap();
        EXPECT_EQ(pictureColour(), static_cast<int64_t>(chosen)) << std::hex << chosen;
        rig.renderer->ClearRenderLists();
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

// What reaches the screen: a party member past the edge of the part shown is the edge's
// arrow picture, not the member's square squeezed against the border.
TEST_F(GameModeMinimapTest, AMemberPastTheEdgeShowsTheEdgeArrowOnTheScreen)
{
    RenderRig rig(2, 800, 600);
    ASSERT_EQ(rig.result, 0);
    const std::vector<uint32_t> pixels(4 * 4, 0xFF808080u);
    g_texMgr.SetImageSource([&](const char*, const std::function<void(const TexImage&)>& use) {
        use(TexImage{4, 4, pixels.data(), false});
        return true;
    });
    g_gameModeHooks.drawMinimap = PaintMinimapDraw;
    map.mode.m_partyMemberCells[2000002] = {7, 4}; // right of the part around the player
    map.mode.DrawMinimap();

    auto drawnPicture = [&](const char* tail) {
        for (const auto& entry : rig.renderer->overlayList)
        {
            const CTexture* texture = entry.second->texture;
            const std::string name = texture ? texture->name : "";
            if (name.size() >= std::strlen(tail) && name.compare(name.size() - std::strlen(tail), std::string::npos, tail) == 0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(drawnPicture("quest_arrow2.bmp"));
    // No square over a light rim: the arrow is all that shows of the member.
    for (const auto& entry : rig.renderer->customBlendOverlayList)
        EXPECT_NE(entry.second->vertices[0].diffuse, 0x99FFFFFFu);
    rig.renderer->ClearRenderLists();
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}
