#include "actor/CArrowEffect.h"
#include "actor/CBlowEffect.h"
#include "actor/CCorpse.h"
#include "actor/CMandraAttackEffect.h"
#include "actor/CMsgEffect.h"
#include "actor/CNumEffect.h"
#include "actor/SEffectObjectInfo.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/math/Matrix.h"
#include "platform/time/Clock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SprWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

class EffectObjectTest : public ActorWorldFixture
{
protected:
    void TearDown() override
    {
        // The objects let go of their files before the files go.
        world.ClearObjects();
        ActorWorldFixture::TearDown();
    }

    bool Filed(const CGameObject* object) const
    {
        const auto& objects = world.GetGameObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // Steps the world in 16 ms ticks until the object is gone; the milliseconds it took,
    // or -1 when it is still there after the limit.
    int MsUntilGone(const CGameObject* object, int limitMs)
    {
        for (int ms = 0; ms <= limitMs; ms += 16)
        {
            world.ProcessGameObjects();
            if (!Filed(object))
                return ms;
            clock.Advance(16);
        }
        return -1;
    }

    ActorTestFiles files;
};

TEST_F(EffectObjectTest, ANumberShowsOverItsSenderRisesFadesAndIsGoneAfterOneSecond)
{
    CGameActor* target = Spawn(7, 1002, 5, 5);
    auto* number = new CNumEffect;
    world.AddGameObject(number);
    number->SendMsg(target, CNumEffect::kMsgShowNumber, -1234, 0xC0FF8000, 114, 0);

    EXPECT_EQ(number->GetDigits(), "1234");
    EXPECT_EQ(number->GetValue(), -1234);
    EXPECT_EQ(number->GetKind(), 114);
    EXPECT_EQ(number->position.x, target->position.x);
    EXPECT_EQ(number->position.z, target->position.z);
    EXPECT_EQ(number->GetArgb(), 0xC0FF8000u);

    clock.Advance(500);
    world.ProcessGameObjects();
    EXPECT_EQ(number->CurrentAlpha(), 0xC0 / 2);
    EXPECT_EQ(number->drawLift, static_cast<int64_t>(CNumEffect::kRisePixels / 2));
    EXPECT_EQ(number->GetArgb() >> 24, 0xC0u / 2);
    EXPECT_EQ(number->GetArgb() & 0xFFFFFFu, 0xFF8000u) << "the colour stays while it fades";

    const int gone = MsUntilGone(number, 2000);
    EXPECT_NEAR(gone, 500, 16) << "within a tick of its second";
}

TEST_F(EffectObjectTest, ADamageNumberDrawsAsTheAppliedDamageSkinAndSlantsAsItsTextPositionSays)
{
    const std::string skin = files.Write("skinnumbers", {1});
    CLuaBridge lua;
    struct RestoreOptions
    {
        std::unique_ptr<CSessionOptions> saved;
        ~RestoreOptions() { g_sessionMgr.m_options = std::move(saved); }
    } restore{std::move(g_sessionMgr.m_options)};
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    CSessionOptions& options = *g_sessionMgr.m_options;
    CNumEffect reference;
    reference.SetSpr((skin + ".spr").c_str());
    ASSERT_NE(reference.GetSpr(), nullptr);
    CNumEffect plain;

    struct Case
    {
        int kind;
        std::string resource;
        int position;
        bool skinned;
        int slant;
    };
    const Case cases[] = {
        {0, skin, 0, true, 0},         {0, skin, 1, true, 1},   {0, skin, 2, true, 0}, {0, skin, 3, true, -1},
        {114, skin, 1, false, 0},      // a recovery keeps the plain numbers and rises straight
        {0, "", 3, false, -1},         // the plain skin
        {0, skin + "_gone", 0, false, 0}, // a skin whose sprite is missing
    };
    CGameActor* target = Spawn(7, 1002, 5, 5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.resource);
        SCOPED_TRACE(c.position);
        options.damageResourceNames[0] = c.resource;
        options.damageDir = c.position;
        auto* number = new CNumEffect;
        world.AddGameObject(number);
        number->SendMsg(target, CNumEffect::kMsgShowNumber, 321, 0xFFFFFFFF, c.kind, 0);
        EXPECT_EQ(number->GetSpr(), c.skinned ? reference.GetSpr() : plain.GetSpr());
        EXPECT_EQ(number->GetSlant(), c.slant);
        clock.Advance(500);
        world.ProcessGameObjects();
        EXPECT_FLOAT_EQ(number->CurrentDrift(), static_cast<float>(c.slant) * CNumEffect::kRisePixels / 2);
        MsUntilGone(number, 2000);
    }
}

TEST_F(EffectObjectTest, AMessageEffectFollowsItsOwnerAndLoopsOnlyForFollowersAndClouds)
{
    const std::string name = files.Write("msgfx", {2, 2, 2}, {2.0f, 2.0f, 2.0f});
    struct Case
    {
        int type;
        bool loops;
    };
    const Case cases[] = {{2, false}, {3, true}, {4, false}, {6, false}, {7, true}, {9, true}, {18, true},
                          {27, true}, {13, false}};
    int aid = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        CGameActor* owner = Spawn(++aid, 1002, 3, 3);
        auto* effect = new CMsgEffect;
        world.AddGameObject(effect);
        effect->SendMsg(nullptr, CMsgEffect::MSG_BIND, owner->aid, c.type);
        SEffectObjectInfo names;
        names.spr = name + ".spr";
        names.act = name + ".act";
        effect->SendMsg(nullptr, CMsgEffect::MSG_START, 30, 0, 1, 0, &names);
        EXPECT_TRUE(effect->IsStarted());
        EXPECT_EQ(effect->baseAction, 1);
        EXPECT_EQ(effect->drawLift, 30);

        owner->PlaceAtCell(6, 7);
        world.ProcessGameObjects();
        ASSERT_TRUE(Filed(effect));
        EXPECT_EQ(effect->position.x, owner->position.x);
        EXPECT_EQ(effect->position.z, owner->position.z);

        // Two frames of 2 x 24 ms: one play is 96 ms.
        const int gone = MsUntilGone(effect, 400);
        if (c.loops)
        {
            EXPECT_EQ(gone, -1);
            world.DeleteActor(owner->aid);
            world.ProcessGameObjects();
            EXPECT_FALSE(Filed(effect)) << "a looping effect goes with its owner";
        }
        else
        {
            EXPECT_GE(gone, 96 - 16);
            EXPECT_LE(gone, 96 + 16);
            world.DeleteActor(owner->aid);
        }
    }
}

TEST_F(EffectObjectTest, AMessageEffectEndsWhenToldOrWhenItNeverStarts)
{
    CGameActor* owner = Spawn(9, 1002, 3, 3);
    auto* told = new CMsgEffect;
    world.AddGameObject(told);
    told->SendMsg(nullptr, CMsgEffect::MSG_BIND, owner->aid, 3);
    told->SendMsg(nullptr, CMsgEffect::MSG_START, 0, 0, 0, 0, nullptr);
    told->flag = 1;
    told->keptValue = 77;
    world.ProcessGameObjects();
    ASSERT_TRUE(Filed(told));
    told->SendMsg(nullptr, CMsgEffect::MSG_END);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(told));

    auto* unstarted = new CMsgEffect;
    world.AddGameObject(unstarted);
    unstarted->SendMsg(nullptr, CMsgEffect::MSG_BIND, owner->aid, 3);
    const int gone = MsUntilGone(unstarted, 3000);
    EXPECT_NEAR(gone, 1000, 16);
}

TEST_F(EffectObjectTest, ACorpseHoldsItsActionThenFadesAndGoes)
{
    const std::string name = files.Write("corpse", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3});
    auto* corpse = new CCorpse;
    world.AddGameObject(corpse);
    corpse->Place(Vec3f{4, -2, 6}, (name + ".act").c_str(), (name + ".spr").c_str(), 32, 2, 90.0f);
    EXPECT_EQ(corpse->actionIndex, 32);
    EXPECT_EQ(corpse->baseAction, 32);
    EXPECT_EQ(corpse->motionIndex, 2);
    EXPECT_EQ(corpse->angle, 90.0f);
    EXPECT_EQ(corpse->position.z, 6.0f);
    EXPECT_NE(corpse->GetSpr(), nullptr);

    clock.Advance(CCorpse::kStayMs + CCorpse::kFadeMs / 2);
    world.ProcessGameObjects();
    ASSERT_TRUE(Filed(corpse));
    EXPECT_EQ(corpse->motionIndex, 2) << "the last frame is held";
    EXPECT_NEAR(static_cast<double>(corpse->GetArgb() >> 24), 127.0, 1.0);
    clock.Advance(CCorpse::kFadeMs / 2);
    world.ProcessGameObjects();
    EXPECT_FALSE(Filed(corpse));
}

TEST_F(EffectObjectTest, AnArrowFliesToItsEndOrTargetOverItsTimeThenGoes)
{
    SEffectObjectInfo path;
    path.start = Vec3f{0, -10, 0};
    path.end = Vec3f{100, -10, 0};
    path.param = 200.0f;
    auto* arrow = new CArrowEffect;
    world.AddGameObject(arrow);
    arrow->SendMsg(nullptr, CArrowEffect::MSG_TO_POINT, 0, 0, 0, 0, &path);
    EXPECT_NEAR(arrow->angle, 90.0f, 0.01f) << "facing +x";
    clock.Advance(100);
    world.ProcessGameObjects();
    EXPECT_NEAR(arrow->position.x, 50.0f, 0.01f);
    EXPECT_NEAR(MsUntilGone(arrow, 1000), 100, 16);

    CGameActor* target = Spawn(8, 1002, 10, 10);
    auto* aimed = new CArrowEffect;
    world.AddGameObject(aimed);
    path.param = 160.0f;
    aimed->SendMsg(nullptr, CArrowEffect::MSG_TO_TARGET, 0, target->aid, 0, 1005, &path);
    EXPECT_EQ(aimed->GetJob(), 1005);
    target->PlaceAtCell(12, 10);
    clock.Advance(80);
    world.ProcessGameObjects();
    EXPECT_NEAR(aimed->position.x, target->position.x / 2, 0.01f) << "it flies at where the target is now";
    world.DeleteActor(target->aid);
    EXPECT_EQ(MsUntilGone(aimed, 1000), 80) << "a target that went leaves its last place";

    // Flight times out of bounds are bounded.
    auto* odd = new CArrowEffect;
    world.AddGameObject(odd);
    path.param = -5.0f;
    odd->SendMsg(nullptr, CArrowEffect::MSG_TO_POINT, 0, 0, 0, 0, &path);
    EXPECT_EQ(odd->GetFlightMs(), CArrowEffect::kMinFlightMs);
    EXPECT_LE(MsUntilGone(odd, 100), 16);
}

TEST_F(EffectObjectTest, BlowAndAttackEffectsPlayOnceAtTheirObject)
{
    const std::string name = files.Write("blow", {3}, {1.0f});
    CGameActor* target = Spawn(11, 1002, 4, 4);
    SEffectObjectInfo sprite;
    sprite.spr = name + ".spr";
    sprite.act = name + ".act";
    sprite.param = 2.5f;

    auto* blow = new CBlowEffect;
    world.AddGameObject(blow);
    blow->SendMsg(nullptr, CBlowEffect::kMsgStart, target->aid, 0, 0, 0, &sprite);
    auto* attack = new CMandraAttackEffect;
    world.AddGameObject(attack);
    attack->SendMsg(nullptr, CBlowEffect::kMsgStart, target->aid, 0, 40, 0, &sprite);
    EXPECT_EQ(attack->GetValue(), 40);
    EXPECT_EQ(attack->GetParam(), 2.5f);
    EXPECT_EQ(blow->position.x, target->position.x);

    // Three frames of 24 ms.
    EXPECT_LE(MsUntilGone(attack, 500), 72 + 16);
    EXPECT_FALSE(Filed(blow));

    auto* bare = new CBlowEffect;
    world.AddGameObject(bare);
    bare->SendMsg(nullptr, CBlowEffect::kMsgStart, target->aid);
    const int gone = MsUntilGone(bare, 2000);
    EXPECT_NEAR(gone, static_cast<int>(CBlowEffect::kBareLifeMs), 16);
}

} // namespace

// The number over a drawn figure: its digits' middle starts at the top of what the figure
// drew, centred over its screen point, rises from there and lands on the list drawn over
// the scene without the depth test; over a figure not drawn yet it starts the default head
// height up.
TEST(NumberPlacement, ANumberStartsOverTheHeadOfTheOneHitAndIsDrawnOverTheScene)
{
    testsupport::ManualClock clock(5000);
    ActorTestFiles files;
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, S_OK);
    CRenderer& r = *rig.renderer;
    // The number sprite: ten 8 x 12 digits.
    {
        fixtures::SprWriter spr;
        for (int digit = 0; digit < 10; ++digit)
        {
            fixtures::SprWriter::PaletteImage image;
            image.width = 8;
            image.height = 12;
            image.indexes.assign(8 * 12, 1);
            spr.paletteImages.push_back(image);
        }
        spr.palette[4] = spr.palette[5] = spr.palette[6] = 255;
        const auto bytes = spr.Bytes();
        files.data.Write("data\\sprite\\이팩트\\숫자.spr",
                         std::string(bytes.begin(), bytes.end()));
    }
    // A figure whose 8 x 8 picture is drawn 10 pixels over its screen point.
    const std::string figureName = files.Write("figure", {1});
    CRenderObject figure;
    figure.SetSpr((figureName + ".spr").c_str());
    figure.SetAct((figureName + ".act").c_str());
    figure.SetAction(0, 0, 1);
    figure.screenOffsetY = -10;
    const float depth = r.focalX / (7.0f * 2.0f);
    figure.position = Vec3f{(160.0f - static_cast<float>(r.centreX)) * depth / r.focalX,
                            (150.0f - static_cast<float>(r.centreY)) * depth / r.focalY, depth};

    struct Case
    {
        bool drawn;
        int value;
    };
    for (const Case c : {Case{true, 7}, Case{true, 45}, Case{false, 7}})
    {
        SCOPED_TRACE(c.drawn);
        SCOPED_TRACE(c.value);
        figure.bounds = BoundRect{};
        figure.bounds.Init(1, 1, 0, 0, 0);
        if (c.drawn)
            figure.Render(Matrix{});
        r.ClearRenderLists();
        ASSERT_EQ(figure.bounds.IsEmpty(), !c.drawn);

        CNumEffect number;
        ASSERT_NE(number.GetSpr(), nullptr);
        number.position = figure.position;
        number.SendMsg(&figure, CNumEffect::kMsgShowNumber, c.value, 0xFFFFFFFF, 0);
        number.OnProcess();
        number.Render(Matrix{});
        const float zoom = number.zoom;
        ASSERT_GT(zoom, 0.0f);
        const float head = c.drawn ? figure.screenY - figure.bounds.minY : CNumEffect::kDefaultHeadPixels * zoom;
        if (c.drawn)
        {
            EXPECT_NEAR(head, 4.0f * zoom + 10.0f, 0.5f) << "the top of the centred picture, 10 pixels up";
        }
        const size_t digits = std::to_string(c.value).size();
        ASSERT_EQ(r.overlayList.size(), digits) << "one quad per digit, over the scene";
        EXPECT_TRUE(r.alphaZWriteList.empty());
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const auto& entry : r.overlayList)
            for (int i = 0; i < 4; ++i)
            {
                left = std::min(left, entry.second->vertices[i].x);
                right = std::max(right, entry.second->vertices[i].x);
                top = std::min(top, entry.second->vertices[i].y);
                bottom = std::max(bottom, entry.second->vertices[i].y);
            }
        EXPECT_NEAR((left + right) / 2.0f, number.screenX, 0.5f) << "centred over the one hit";
        EXPECT_NEAR(number.screenX, 160.0f, 0.5f);
        EXPECT_NEAR((top + bottom) / 2.0f, 150.0f - head, 0.5f) << "its middle on the head";
        EXPECT_NEAR(bottom - top, 12.0f * zoom, 0.5f);
        r.ClearRenderLists();

        // Half its life later it has risen half its way.
        clock.Advance(CNumEffect::kLifeMs / 2);
        number.OnProcess();
        number.Render(Matrix{});
        ASSERT_EQ(r.overlayList.size(), digits);
        float risenTop = 1e9f;
        for (const auto& entry : r.overlayList)
            for (int i = 0; i < 4; ++i)
                risenTop = std::min(risenTop, entry.second->vertices[i].y);
        EXPECT_NEAR(top - risenTop, CNumEffect::kRisePixels / 2, 1.0f);
        r.ClearRenderLists();
    }
}
