#include "3dlib/renderer/CRenderer.h"
#include "actor/ActorOverlayHooks.h"
#include "actor/CPc.h"
#include "actor/SChatRoomInfo.h"
#include "actor/STextInfo.h"
#include "foundation/math/Matrix.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// A window standing in for a sign, gauge or balloon: it keeps what it was told.
class RecordingOverlayWindow : public UIWindow
{
public:
    explicit RecordingOverlayWindow(ActorOverlayKind kind) : kind(kind) {}

    int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
    {
        if (msg == CActorOverlays::kSignContentsMessage)
        {
            if (kind == ActorOverlayKind::ChatRoomSign)
                room = *reinterpret_cast<const SChatRoomInfo*>(a);
            else
                title = reinterpret_cast<const char*>(a);
            style = static_cast<int>(b);
        }
        if (msg == CActorOverlays::kShopOwnerMessage)
            ownerId = static_cast<int>(a);
        messages.push_back(msg);
        return 0;
    }

    ActorOverlayKind kind;
    std::vector<int> messages;
    SChatRoomInfo room;
    std::string title;
    int style = -1;
    int ownerId = 0;
    int hp = 0, maxHp = 0, sp = 0, maxSp = 0;
    int castCurrent = -1, castMax = -1;
    std::string said;
    uint32_t colour = 0;
};

class ActorOverlaysTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_shopTitleSwitch = 1;
        g_actorOverlayHooks.makeWindow = [this](ActorOverlayKind kind)
        {
            auto* window = new RecordingOverlayWindow(kind);
            made.push_back(window);
            return window;
        };
        g_actorOverlayHooks.setGaugeHp = [](UIWindow* w, int current, int maximum)
        {
            auto* r = static_cast<RecordingOverlayWindow*>(w);
            r->hp = current;
            r->maxHp = maximum;
        };
        g_actorOverlayHooks.setGaugeSp = [](UIWindow* w, int current, int maximum)
        {
            auto* r = static_cast<RecordingOverlayWindow*>(w);
            r->sp = current;
            r->maxSp = maximum;
        };
        g_actorOverlayHooks.setCastGaugeValue = [](UIWindow* w, int current, int maximum)
        {
            auto* r = static_cast<RecordingOverlayWindow*>(w);
            r->castCurrent = current;
            r->castMax = maximum;
        };
        g_actorOverlayHooks.setBalloonText = [](UIWindow* w, const std::string& text, uint32_t colour)
        {
            auto* r = static_cast<RecordingOverlayWindow*>(w);
            r->said = text;
            r->colour = colour;
            r->Resize(static_cast<int>(text.size()) * 6, 16);
        };
    }

    void TearDown() override
    {
        g_actorOverlayHooks = ActorOverlayHooks{};
        g_shopTitleSwitch = 1;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        ActorWorldFixture::TearDown();
    }

    static RecordingOverlayWindow* Rec(UIWindow* window)
    {
        return static_cast<RecordingOverlayWindow*>(window);
    }
    static bool Listed(UIWindow* window) { return window && g_windowMgr.IsListed(window); }
    static bool Queued(UIWindow* window)
    {
        for (UIWindow* w : g_windowMgr.m_deleteQueue)
            if (w == window)
                return true;
        return false;
    }

    static void Place(CGameActor& actor, float x, float y, float zoom = 1.0f)
    {
        actor.screenX = x;
        actor.screenY = y;
        actor.zoom = zoom;
        actor.OnProcess();
    }

    std::vector<RecordingOverlayWindow*> made;
};

TEST_F(ActorOverlaysTest, AChatRoomSignShowsTheRecordAndFollowsTheActor)
{
    CGameActor* actor = Spawn(1001, 0, 5, 5);
    actor->font = 3;
    SChatRoomInfo room;
    room.title = "Market talk";
    room.type = 1;
    room.currentUsers = 3;
    room.maxUsers = 20;
    room.roomId = 77;
    actor->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM, 0, 0, 0, 0, &room);

    UIWindow* sign = actor->Overlays().Sign();
    ASSERT_TRUE(Listed(sign));
    EXPECT_EQ(Rec(sign)->kind, ActorOverlayKind::ChatRoomSign);
    EXPECT_EQ(sign->m_width, CActorOverlays::kSignWidth);
    EXPECT_EQ(sign->m_height, CActorOverlays::kSignHeight);
    EXPECT_EQ(Rec(sign)->room.title, "Market talk");
    EXPECT_EQ(Rec(sign)->room.roomId, 77);
    EXPECT_EQ(Rec(sign)->style, 3);
    ASSERT_NE(actor->GetChatRoom(), nullptr);
    EXPECT_EQ(actor->GetChatRoom()->maxUsers, 20);

    // Centred over the actor, above its head; a farther actor (smaller zoom) has it lower.
    const struct
    {
        float x, y, zoom;
    } points[] = {{320, 400, 1.0f}, {100.7f, 250.2f, 1.0f}, {500, 300, 0.5f}};
    for (const auto& p : points)
    {
        Place(*actor, p.x, p.y, p.zoom);
        EXPECT_EQ(sign->m_x, static_cast<int>(p.x) - 70);
        EXPECT_EQ(sign->m_y, static_cast<int>(p.y - 100 * p.zoom) - CActorOverlays::kSignHeight);
    }

    // A shop sign replaces it; the room's close leaves the shop's sign alone.
    STextInfo title;
    title.text = "Fine wares";
    actor->SendMsg(nullptr, CGameActor::MSG_SHOP_TITLE, 0, 0, 0, 0, &title);
    EXPECT_TRUE(Queued(sign));
    EXPECT_EQ(actor->GetChatRoom(), nullptr);
    UIWindow* shop = actor->Overlays().Sign();
    actor->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM_CLOSED);
    EXPECT_EQ(actor->Overlays().Sign(), shop);

    actor->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM, 0, 0, 0, 0, &room);
    actor->SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM_CLOSED);
    EXPECT_EQ(actor->Overlays().Sign(), nullptr);
    EXPECT_EQ(actor->GetChatRoom(), nullptr);
}

TEST_F(ActorOverlaysTest, ShopSignsCarryTitleAndOwnerAndHideWhileTitlesAreOff)
{
    CGameActor* actor = Spawn(1002, 0, 5, 5);
    actor->font = 2;
    STextInfo title;
    title.text = "Arrows cheap";
    actor->SendMsg(nullptr, CGameActor::MSG_SHOP_TITLE, 0, 0, 0, 0, &title);
    UIWindow* sign = actor->Overlays().Sign();
    ASSERT_TRUE(Listed(sign));
    auto* rec = Rec(sign);
    EXPECT_EQ(rec->kind, ActorOverlayKind::ShopSign);
    EXPECT_EQ(rec->title, "Arrows cheap");
    EXPECT_EQ(rec->style, 2);
    EXPECT_EQ(rec->ownerId, 1002);
    EXPECT_EQ(rec->messages, (std::vector<int>{34, 28}));
    EXPECT_EQ(sign->m_id, CActorOverlays::kShopSignWindowId);
    EXPECT_EQ(sign->m_show, 1);

    // Switched off: hidden on the next step, and a new sign starts hidden.
    g_shopTitleSwitch = 0;
    Place(*actor, 200, 200);
    EXPECT_EQ(sign->m_show, 0);
    actor->SendMsg(nullptr, CGameActor::MSG_SHOP_TITLE, 0, 0, 0, 0, &title);
    EXPECT_EQ(actor->Overlays().Sign()->m_show, 0);
    // Back on, the window manager's cycle shows the shop signs again.
    g_shopTitleSwitch = 1;
    g_windowMgr.ShowShopTitles(1);
    EXPECT_EQ(actor->Overlays().Sign()->m_show, 1);

    // A buying store's sign is taken down by its own message only.
    actor->SendMsg(nullptr, CGameActor::MSG_BUYING_STORE_TITLE, 0, 0, 0, 0, &title);
    EXPECT_EQ(Rec(actor->Overlays().Sign())->kind, ActorOverlayKind::BuyingStoreSign);
    actor->SendMsg(nullptr, CGameActor::MSG_SHOP_TITLE_OFF);
    EXPECT_NE(actor->Overlays().Sign(), nullptr);
    actor->SendMsg(nullptr, CGameActor::MSG_BUYING_STORE_TITLE_OFF);
    EXPECT_EQ(actor->Overlays().Sign(), nullptr);
    // Without its text the message shows nothing.
    actor->SendMsg(nullptr, CGameActor::MSG_SHOP_TITLE);
    EXPECT_EQ(actor->Overlays().Sign(), nullptr);
}

TEST_F(ActorOverlaysTest, SetHpMakesUpdatesRemovesAndRecreatesTheGauge)
{
    CGameActor* actor = Spawn(1003, 1002, 5, 5);
    struct Step
    {
        int64_t hp, maxHp, recreate;
        bool gauge;    // a gauge shows after the step
        bool newGauge; // a different window than before
        int shownHp, shownMax;
    } steps[] = {
        {50, 100, 0, true, true, 50, 100},  // made when missing
        {40, 100, 0, true, false, 40, 100}, // updated in place
        {40, 120, 1, true, true, 40, 120},  // recreate: made anew
        {-1, 100, 0, false, false, 0, 0},   // -1 takes it away
        {-1, -1, 1, false, false, 0, 0},    // nothing to take
        {10, 100, 1, true, true, 10, 100},  // recreate without a gauge
        {10, -1, 0, false, false, 0, 0},    // -1 in the maximum too
    };
    UIWindow* before = nullptr;
    int step = 0;
    for (const Step& s : steps)
    {
        actor->SendMsg(nullptr, CGameActor::MSG_SET_HP, s.hp, s.maxHp, s.recreate);
        UIWindow* gauge = actor->Overlays().Gauge();
        ASSERT_EQ(gauge != nullptr, s.gauge) << step;
        if (s.gauge)
        {
            EXPECT_EQ(gauge != before, s.newGauge) << step;
            EXPECT_EQ(Rec(gauge)->kind, ActorOverlayKind::MonsterGauge) << step;
            EXPECT_EQ(gauge->m_width, 60);
            EXPECT_EQ(gauge->m_height, 5);
            EXPECT_EQ(Rec(gauge)->hp, s.shownHp) << step;
            EXPECT_EQ(Rec(gauge)->maxHp, s.shownMax) << step;
        }
        if (before && gauge != before)
        {
            EXPECT_TRUE(Queued(before)) << step;
        }
        before = gauge;
        ++step;
    }
    EXPECT_EQ(actor->hp, 10);
    EXPECT_EQ(actor->maxHp, 100);
}

TEST_F(ActorOverlaysTest, StatusValuesFillAPlayersGaugeAndRefreshOthers)
{
    auto* pc = Spawn<CPc>(1004, 0, 5, 5);
    pc->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 80, 100, 30, 60);
    UIWindow* gauge = pc->Overlays().Gauge();
    ASSERT_TRUE(Listed(gauge));
    EXPECT_EQ(Rec(gauge)->kind, ActorOverlayKind::PcGauge);
    EXPECT_EQ(std::tie(Rec(gauge)->hp, Rec(gauge)->maxHp, Rec(gauge)->sp, Rec(gauge)->maxSp),
              std::make_tuple(80, 100, 30, 60));
    pc->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 70, 100, 0, 0);
    EXPECT_EQ(pc->Overlays().Gauge(), gauge);
    EXPECT_EQ(Rec(gauge)->hp, 70);

    // A monster's 34 names a record and makes no gauge; with one it is redrawn.
    CGameActor* monster = Spawn(1005, 1002, 6, 6);
    monster->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 900001);
    EXPECT_EQ(monster->gaugeSourceId, 900001);
    EXPECT_EQ(monster->Overlays().Gauge(), nullptr);
    EXPECT_FALSE(monster->hasStatus);
    monster->SendMsg(nullptr, CGameActor::MSG_SET_HP, 5, 10, 0);
    UIWindow* monsterGauge = monster->Overlays().Gauge();
    monsterGauge->m_dirty = 0;
    monster->SendMsg(nullptr, CGameActor::MSG_STATUS_VALUES, 900002);
    EXPECT_NE(monsterGauge->m_dirty, 0);
    EXPECT_EQ(Rec(monsterGauge)->hp, 5);
}

TEST_F(ActorOverlaysTest, GaugesSitUnderTheActorAndTheCastGaugeRunsOut)
{
    CGameActor* actor = Spawn(1006, 1002, 5, 5);
    actor->SendMsg(nullptr, CGameActor::MSG_SET_HP, 5, 10, 0);
    actor->SendMsg(nullptr, CGameActor::MSG_SHOW_CAST_GAUGE, 1000);
    UIWindow* cast = actor->Overlays().CastGauge();
    ASSERT_TRUE(Listed(cast));
    EXPECT_EQ(Rec(cast)->kind, ActorOverlayKind::CastGauge);
    EXPECT_EQ(std::tie(Rec(cast)->castCurrent, Rec(cast)->castMax), std::make_tuple(0, 1000));
    // A second cast while one shows makes none.
    actor->SendMsg(nullptr, CGameActor::MSG_SHOW_CAST_GAUGE, 5000);
    EXPECT_EQ(actor->Overlays().CastGauge(), cast);

    clock.Advance(400);
    Place(*actor, 300, 200);
    UIWindow* gauge = actor->Overlays().Gauge();
    EXPECT_EQ(std::tie(gauge->m_x, gauge->m_y), std::make_tuple(270, 205));
    EXPECT_EQ(std::tie(cast->m_x, cast->m_y), std::make_tuple(270, 211));
    EXPECT_EQ(std::tie(Rec(cast)->castCurrent, Rec(cast)->castMax), std::make_tuple(400, 1000));

    clock.Advance(600);
    Place(*actor, 300, 200);
    EXPECT_EQ(actor->Overlays().CastGauge(), nullptr);
    EXPECT_TRUE(Queued(cast));
    // No cast time, no gauge.
    for (int64_t ms : {0, -5})
    {
        actor->SendMsg(nullptr, CGameActor::MSG_SHOW_CAST_GAUGE, ms);
        EXPECT_EQ(actor->Overlays().CastGauge(), nullptr);
    }
}

TEST_F(ActorOverlaysTest, ASaidLineShowsOverTheActorForAWhile)
{
    CGameActor* actor = Spawn(1007, 0, 5, 5);
    STextInfo line;
    line.text = "Hello there";
    line.colour = 0x00FFFF;
    actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &line);
    UIWindow* balloon = actor->Overlays().Balloon();
    ASSERT_TRUE(Listed(balloon));
    EXPECT_EQ(Rec(balloon)->said, "Hello there");
    EXPECT_EQ(Rec(balloon)->colour, 0x00FFFFu);

    Place(*actor, 300, 400);
    EXPECT_EQ(balloon->m_x, 300 - balloon->m_width / 2);
    EXPECT_EQ(balloon->m_y, 300 - balloon->m_height);

    // A new line restarts the time in the same balloon.
    clock.Advance(CActorOverlays::kSayBalloonMs - 1);
    line.text = "Again";
    actor->SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &line);
    EXPECT_EQ(actor->Overlays().Balloon(), balloon);
    clock.Advance(CActorOverlays::kSayBalloonMs - 1);
    Place(*actor, 300, 400);
    EXPECT_EQ(actor->Overlays().Balloon(), balloon);
    clock.Advance(1);
    Place(*actor, 300, 400);
    EXPECT_EQ(actor->Overlays().Balloon(), nullptr);
    EXPECT_TRUE(Queued(balloon));
}

TEST_F(ActorOverlaysTest, AnActorThatGoesTakesItsWindowsAndForgetsDeletedOnes)
{
    SChatRoomInfo room;
    room.title = "Room";
    STextInfo line;
    line.text = "Bye";
    auto fill = [&](CGameActor& actor)
    {
        actor.SendMsg(nullptr, CGameActor::MSG_CHAT_ROOM, 0, 0, 0, 0, &room);
        actor.SendMsg(nullptr, CGameActor::MSG_SET_HP, 1, 2, 0);
        actor.SendMsg(nullptr, CGameActor::MSG_SHOW_CAST_GAUGE, 500);
        actor.SendMsg(nullptr, CGameActor::MSG_SAY, 0, 0, 0, 0, &line);
        return std::vector<UIWindow*>{actor.Overlays().Sign(), actor.Overlays().Gauge(),
                                      actor.Overlays().CastGauge(), actor.Overlays().Balloon()};
    };

    // Deleted with the world's removal, and on leaving the view.
    CGameActor* deleted = Spawn(1008, 1002, 5, 5);
    const std::vector<UIWindow*> deletedWindows = fill(*deleted);
    for (UIWindow* window : deletedWindows)
        ASSERT_TRUE(Listed(window));
    ASSERT_TRUE(world.DeleteActor(1008));
    for (UIWindow* window : deletedWindows)
        EXPECT_TRUE(Queued(window));

    CGameActor* leaving = Spawn(1009, 1002, 6, 6);
    const std::vector<UIWindow*> leavingWindows = fill(*leaving);
    leaving->SendMsg(nullptr, CGameActor::MSG_LEAVE_VIEW);
    for (UIWindow* window : leavingWindows)
        EXPECT_TRUE(Queued(window));

    // The window manager deletes every window (a map change): the actor forgets them and
    // makes new ones when asked.
    CGameActor* staying = Spawn(1010, 1002, 7, 7);
    fill(*staying);
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(staying->Overlays().Sign(), nullptr);
    EXPECT_EQ(staying->Overlays().Gauge(), nullptr);
    EXPECT_EQ(staying->Overlays().CastGauge(), nullptr);
    EXPECT_EQ(staying->Overlays().Balloon(), nullptr);
    Place(*staying, 10, 10);
    staying->SendMsg(nullptr, CGameActor::MSG_SET_HP, 3, 4, 0);
    EXPECT_TRUE(Listed(staying->Overlays().Gauge()));
}

TEST_F(ActorOverlaysTest, WithoutTheControlsPlainWindowsStandIn)
{
    g_actorOverlayHooks = ActorOverlayHooks{};
    CGameActor* actor = Spawn(1011, 1002, 5, 5);
    actor->SendMsg(nullptr, CGameActor::MSG_SET_HP, 5, 10, 0);
    STextInfo title;
    title.text = "Stall";
    actor->SendMsg(nullptr, CGameActor::MSG_SHOP_TITLE, 0, 0, 0, 0, &title);
    EXPECT_TRUE(Listed(actor->Overlays().Gauge()));
    EXPECT_EQ(actor->Overlays().Gauge()->m_width, 60);
    EXPECT_TRUE(Listed(actor->Overlays().Sign()));
    Place(*actor, 100, 100);
    EXPECT_EQ(actor->Overlays().Sign()->m_x, 30);
}

} // namespace

// The gauge moves when the actor is drawn, not one step later: walked to a new place and
// drawn there, the actor has its gauge under its feet in that very frame.
TEST_F(ActorOverlaysTest, TheGaugeStandsUnderTheActorInTheFrameItIsDrawnIn)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    CGameActor* actor = Spawn(1008, 1002, 5, 5);
    actor->SendMsg(nullptr, CGameActor::MSG_SET_HP, 5, 10, 0);
    UIWindow* gauge = actor->Overlays().Gauge();
    ASSERT_NE(gauge, nullptr);
    const CRenderer& r = *rig.renderer;
    const float depth = r.focalX / 14.0f;
    for (const auto& [sx, sy] : {std::pair{100.0f, 120.0f}, std::pair{220.0f, 90.0f}})
    {
        actor->position = Vec3f{(sx - static_cast<float>(r.centreX)) * depth / r.focalX,
                                (sy - static_cast<float>(r.centreY)) * depth / r.focalY, depth};
        actor->Render(Matrix{});
        EXPECT_NEAR(actor->screenX, sx, 0.5f);
        EXPECT_EQ(gauge->m_x + gauge->m_width / 2, static_cast<int>(actor->screenX));
        EXPECT_EQ(gauge->m_y, static_cast<int>(actor->screenY) + CActorOverlays::kGaugeDrop);
        rig.renderer->ClearRenderLists();
    }
}
