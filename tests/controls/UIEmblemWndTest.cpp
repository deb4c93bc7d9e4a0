#include "controls/pictures/UIEmblemWnd.h"
#include "actor/ActorHooks.h"
#include "actor/CRenderObject.h"
#include "controls/common/UIControlHooks.h"
#include "controls/text/UIWordDisplayWnd.h"
#include "foundation/lua/CLuaBridge.h"
#include "resource/CEmblemRes.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/CEmblemResAccess.h"
#include "tests/support/ImageWriters.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A session host whose map shows emblems unless told otherwise.
class EmblemMapHost : public CSessionHost
{
public:
    int GetWorldMapFlag() override { return mapFlag; }
    int GetWorldBattlefieldFlag() override { return battlefield; }
    int mapFlag = 1;
    int battlefield = 0;
};

// Windows that follow actors of a world on an 800 x 600 screen.
class ActorFollowTest : public ControlFixture
{
protected:
    ActorFollowTest()
    {
        m_savedActorHooks = g_actorHooks;
        m_savedAccount = g_sessionMgr.m_accountId;
        g_actorHooks.currentWorld = [this] { return &world; };
        g_sessionMgr.SetHost(&host);
    }
    ~ActorFollowTest() override
    {
        g_actorHooks = m_savedActorHooks;
        g_sessionMgr.m_accountId = m_savedAccount;
        g_sessionMgr.SetHost(nullptr);
    }
    CRenderObject* Actor(int id, float x, float y, float zoom = 1.0f)
    {
        auto* actor = new CRenderObject;
        actor->aid = id;
        Place(actor, x, y, zoom);
        world.AddActor(actor);
        return actor;
    }
    static void Place(CRenderObject* actor, float x, float y, float zoom = 1.0f)
    {
        actor->screenX = x;
        actor->screenY = y;
        actor->zoom = zoom;
    }
    template <typename Window> Window* Bind(int actorId, int guildId = 0)
    {
        auto* window = new Window;
        window->SendMsg(nullptr, 34, actorId, guildId);
        g_windowMgr.AddWindow(window);
        return window;
    }
    static std::pair<int, int> At(const UIWindow* w) { return {w->m_x, w->m_y}; }

    CWorld world;
    EmblemMapHost host;

private:
    ActorHooks m_savedActorHooks;
    int m_savedAccount = 0;
};

} // namespace

TEST_F(ActorFollowTest, TheEmblemStandsAboveTheActorScaledBeforeTheZoom)
{
    struct Case
    {
        float zoom;
        std::pair<int, int> at;
    };
    // 800 x 600: 10 x 800 / 640 is 12 (not 12.5) and 100 x 600 / 480 is 125 before the zoom.
    const Case cases[] = {{1.0f, {288, 75}}, {2.0f, {276, -50}}, {0.5f, {294, 137}}};
    CRenderObject* actor = Actor(7, 300.0f, 200.0f);
    for (const Case& c : cases)
    {
        UIEmblemWnd* emblem = Bind<UIEmblemWnd>(7, 3);
        EXPECT_EQ(emblem->m_width, 24);
        Place(actor, 300.0f, 200.0f, c.zoom);
        emblem->OnProcess();
        EXPECT_EQ(At(emblem), c.at) << "zoom " << c.zoom;
    }
}

TEST_F(ActorFollowTest, TheEmblemLeavesTheScreenWithItsActorAndComesBack)
{
    CRenderObject* actor = Actor(7, 300.0f, 200.0f);
    UIEmblemWnd* emblem = Bind<UIEmblemWnd>(7, 3);
    emblem->OnProcess();
    Place(actor, 300.0f, 260.0f);
    emblem->OnProcess();
    EXPECT_EQ(At(emblem), (std::pair{288, 135})) << "a move straight down moves it";

    ASSERT_TRUE(world.DeleteActor(7));
    emblem->OnProcess();
    EXPECT_EQ(At(emblem), (std::pair{-100, -100}));
    Actor(7, 300.0f, 260.0f);
    emblem->OnProcess();
    EXPECT_EQ(At(emblem), (std::pair{288, 135})) << "back above the actor, though it stands where it stood";
}

TEST_F(ActorFollowTest, TheEmblemRedrawsForItsOwnGuildAndShowsOnlyOnEmblemMaps)
{
    UIEmblemWnd* emblem = Bind<UIEmblemWnd>(7, 3);
    EXPECT_EQ(emblem->m_actorId, 7);
    EXPECT_EQ(emblem->m_guildId, 3);
    emblem->m_dirty = 0;
    EXPECT_EQ(emblem->SendMsg(nullptr, 60, 4), 0);
    EXPECT_EQ(emblem->m_dirty, 0) << "another guild's emblem";
    emblem->SendMsg(nullptr, 60, 3);
    EXPECT_EQ(emblem->m_dirty, 1);

    emblem->ClearDC(0xFFFFFF);
    host.mapFlag = 0;
    emblem->OnDraw();
    EXPECT_EQ(SurfacePixel(*emblem, 5, 5), 0xFF00FFu) << "cleared, nothing more";
    host.mapFlag = 1;
    host.battlefield = 1;
    emblem->OnDraw();
    EXPECT_EQ(SurfacePixel(*emblem, 5, 5), 0xFF00FFu);
}

TEST_F(ActorFollowTest, TheMarkerFollowsThePlayerAndStaysWithoutItsActor)
{
    g_sessionMgr.m_accountId = 1000;
    g_worldHooks.makePlayer = [] { return new CRenderObject; };
    auto* player = static_cast<CRenderObject*>(world.CreatePlayer());
    g_worldHooks.makePlayer = nullptr;
    ASSERT_NE(player, nullptr);
    player->aid = 1000;
    Place(player, 400.0f, 300.0f, 1.0f);

    UIWordDisplayWnd* marker = Bind<UIWordDisplayWnd>(1000);
    EXPECT_EQ(marker->m_actorId, 1000);
    marker->OnProcess();
    EXPECT_EQ(At(marker), (std::pair{400 - 6, 300 - 125}));

    UIEmblemWnd* emblem = Bind<UIEmblemWnd>(1000, 3);
    emblem->OnProcess();
    EXPECT_EQ(At(emblem), (std::pair{-100, -100})) << "the emblem looks among the other actors only";

    UIWordDisplayWnd* lost = Bind<UIWordDisplayWnd>(55);
    lost->Move(12, 34);
    lost->OnProcess();
    EXPECT_EQ(At(lost), (std::pair{12, 34}));
}

// The emblem-frame option of the session, switched while an emblem window stands: the
// window takes the frame's size on its next frame and draws the emblem inside the frame,
// and goes back to the bare emblem when the option is switched off.
TEST_F(ActorFollowTest, TheEmblemFrameOptionFramesTheEmblemFromTheNextFrameOn)
{
    CLuaBridge lua;
    lua.Open();
    std::unique_ptr<CSessionOptions> savedOptions = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    const auto savedHook = g_uiControlHooks.emblemFileName;
    TestAccess<CEmblemRes>::ClearBadEmblems();
    struct Restore
    {
        std::unique_ptr<CSessionOptions>& saved;
        const decltype(savedHook)& hook;
        ~Restore()
        {
            g_sessionMgr.m_options = std::move(saved);
            g_uiControlHooks.emblemFileName = hook;
            TestAccess<CEmblemRes>::ClearBadEmblems();
        }
    } restore{savedOptions, savedHook};

    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/emblem_frame.bmp", 28, 28, 0x0000FF));
    // A green emblem of 24 x 24, compressed as the emblem cache keeps it.
    const std::vector<uint8_t> bitmap = fixtures::Bmp24(24, 24, std::vector<uint32_t>(24 * 24, 0xFF00FF00u));
    uLongf length = compressBound(static_cast<uLong>(bitmap.size()));
    std::string packed(length, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &length, bitmap.data(),
                       static_cast<uLong>(bitmap.size())),
              Z_OK);
    packed.resize(length);
    ASSERT_TRUE(folder.Write("_tmpEmblem/guild_3.ebm", packed));
    g_uiControlHooks.emblemFileName = [](int guildId)
    { return guildId == 3 ? std::string("guild_3.ebm") : ""; };

    CSessionOptions& options = *g_sessionMgr.Options();
    Actor(7, 300.0f, 200.0f);
    UIEmblemWnd* emblem = Bind<UIEmblemWnd>(7, 3);
    emblem->OnProcess();
    emblem->OnDraw();
    EXPECT_EQ(std::pair(emblem->m_width, emblem->m_height), std::pair(24, 24));
    EXPECT_EQ(SurfacePixel(*emblem, 0, 0), 0x00FF00u) << "the bare emblem from the corner";
    EXPECT_EQ(SurfacePixel(*emblem, 23, 23), 0x00FF00u);

    options.emblemFrame = 1;
    EXPECT_EQ(emblem->m_width, 24) << "nothing changes before the next frame";
    emblem->OnProcess();
    emblem->OnDraw();
    EXPECT_EQ(std::pair(emblem->m_width, emblem->m_height), std::pair(28, 28));
    EXPECT_EQ(SurfacePixel(*emblem, 1, 1), 0x0000FFu) << "the frame around the emblem";
    EXPECT_EQ(SurfacePixel(*emblem, 2, 2), 0x00FF00u) << "the emblem two pixels in";
    EXPECT_EQ(SurfacePixel(*emblem, 25, 25), 0x00FF00u);
    EXPECT_EQ(SurfacePixel(*emblem, 26, 26), 0x0000FFu);

    options.emblemFrame = 0;
    emblem->OnProcess();
    emblem->OnDraw();
    EXPECT_EQ(std::pair(emblem->m_width, emblem->m_height), std::pair(24, 24));
    EXPECT_EQ(SurfacePixel(*emblem, 0, 0), 0x00FF00u);

    // The same emblem on a map without emblems, and on a battlefield, is not shown.
    host.mapFlag = 0;
    emblem->OnDraw();
    EXPECT_EQ(SurfacePixel(*emblem, 5, 5), 0xFF00FFu);
    host.mapFlag = 1;
    host.battlefield = 1;
    emblem->OnDraw();
    EXPECT_EQ(SurfacePixel(*emblem, 5, 5), 0xFF00FFu);
}
