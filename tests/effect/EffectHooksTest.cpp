#include "3dlib/CTexMgr.h"
#include "3dlib/RenderGlobals.h"
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "foundation/shell/CShellHooks.h"
#include "effect/CAllocator.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CPreviewEffectLink.h"
#include "effect/EffectHooks.h"
#include "resource/CEZeffectRes.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/CountingEffect.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEffectHooks.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/StrWriter.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr int kHooksFake = 45;

class EffectHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCountingEffect();
        env.RunLua("function IsForceRenderEffect(id) return false end\nfunction GetTableSizeForC(n) return 0 end\n");
        InstallEffectHooks();
        ASSERT_TRUE(CreateEffectDataList());
        ASSERT_TRUE(CreateEffectManager());
        ASSERT_TRUE(CreateEffectPools());
        ASSERT_TRUE(
            g_effectMgr->RegisterAllocator(kHooksFake, std::make_unique<CEffectAllocator<CountingEffect>>()));
        env.AddActor(7);
    }
    void TearDown() override
    {
        DestroyEffectManager();
        DestroyEffectPools();
        DestroyEffectDataList();
        CEZeffectRes::SetTextureLoader(nullptr);
    }

    CEffect* Launch(int owner, int id)
    {
        SEffectLaunchInfo info;
        info.ownerGid = owner;
        info.effectId = id;
        return g_effectMgr->LaunchEffect(info);
    }

    ScopedEffectHooks effectHooks;
    FakeEffectEnvironment env;
};

TEST_F(EffectHooksTest, AnEffectRemovedMidTickDiesWhenTheRendererClearsItsLists)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    InstallEffectHooks(); // the rig put the renderer's hooks back to empty
    CEffect* victim = Launch(7, kHooksFake);
    Launch(0, kHooksFake);
    CountingEffect::onUpdate = [&](CountingEffect& self) {
        if (self.m_ownerGid == 0)
            g_actorHooks.removeEffect(7, kHooksFake);
    };
    g_effectMgr->ProcessAll();
    EXPECT_EQ(g_effectMgr->FindEffect(7, kHooksFake), nullptr);
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 1);
    EXPECT_EQ(CountingEffect::counts.deletes, 0); // still valid while the frame is drawn
    ASSERT_TRUE(rig.renderer->DrawScene());
    EXPECT_EQ(CountingEffect::counts.deletes, 1);
    (void)victim;
}

TEST_F(EffectHooksTest, TheWorldAndTheActorsReachTheManagerThroughTheirHooks)
{
    EXPECT_TRUE(g_actorHooks.isRegisteredEffect(1126));
    EXPECT_FALSE(g_actorHooks.isRegisteredEffect(47));
    Launch(7, kHooksFake);
    CEffect* keyed = nullptr;
    {
        SEffectLaunchInfo info;
        info.ownerGid = 7;
        info.effectId = kHooksFake;
        info.instanceKey = 4;
        keyed = g_effectMgr->LaunchEffect(info);
    }
    ASSERT_NE(keyed, nullptr);
    g_actorHooks.removeEffectByKey(7, (int64_t{1} << 40) + 4, kHooksFake); // out of range: no such key
    EXPECT_EQ(g_effectMgr->FindKeyedEffect(7, 4, kHooksFake), keyed);
    g_actorHooks.removeEffectByKey(7, 4, kHooksFake);
    EXPECT_EQ(g_effectMgr->FindKeyedEffect(7, 4, kHooksFake), nullptr);
    g_worldHooks.deleteAllEffects();
    EXPECT_EQ(g_effectMgr->GetOwnerList(7), nullptr);
    EXPECT_EQ(CountingEffect::counts.deletes, 2);
}

// The game mode's effect from one actor toward another gets its parameter after the
// launch: the owner's newest effect of the id takes it.
TEST_F(EffectHooksTest, TheNewestEffectOfTheOwnerTakesTheParameterGivenAfterItsLaunch)
{
    CEffect* older = Launch(7, kHooksFake);
    CEffect* newer = Launch(7, kHooksFake);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, older);
    ASSERT_TRUE(g_actorEffectHooks.setEffectParam);
    g_actorEffectHooks.setEffectParam(7, kHooksFake, 9);
    g_actorEffectHooks.setEffectParam(8, kHooksFake, 5); // an owner without effects
    EXPECT_EQ(newer->m_colourParam, 9);
    EXPECT_EQ(older->m_colourParam, -1);
}

TEST_F(EffectHooksTest, TheWorldStartsMapEffectsDrawsThemAndReadsTheirToolData)
{
    EXPECT_TRUE(g_worldHooks.isRegisteredEffect(974));
    EXPECT_FALSE(g_worldHooks.isRegisteredEffect(47));
    g_worldHooks.launchMapEffect(kHooksFake, Vec3f{1.0f, 2.0f, 3.0f});
    CEffect* effect = g_effectMgr->FindEffect(0, kHooksFake);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->m_position.z, 3.0f);
    Matrix view;
    view.MakeTranslate(0.0f, 0.0f, 9.0f);
    env.Install(nullptr); // the base environment keeps the frame's view
    g_worldHooks.renderEffects(view);
    EXPECT_EQ(CountingEffect::counts.renders, 1);
    EXPECT_FLOAT_EQ(CEffectEnvironment::Current().GetViewMatrix().m[3][2], 9.0f);
    CEffectEnvironment::SetFrameView(Matrix());
    env.Install(&env);
    g_worldHooks.loadEffectToolData(); // no tracked effects: nothing to read
}

TEST_F(EffectHooksTest, TheBaseEnvironmentBuildsTheViewAtALongitudeWithTheGameModesCamera)
{
    env.Install(nullptr);
    Matrix frame;
    frame.MakeTranslate(0.0f, 0.0f, 9.0f);
    CEffectEnvironment::SetFrameView(frame);
    Matrix out;
    {
        // No game mode: the frame's own matrix.
        ScopedRestore<std::function<bool(float, Matrix&)>> none{g_actorHooks.viewMatrixAtLongitude, nullptr};
        CEffectEnvironment::Current().BuildViewMatrixAtLongitude(&out, 0.0f);
        EXPECT_FLOAT_EQ(out.m[3][2], 9.0f);
    }
    std::vector<float> asked;
    ScopedRestore<std::function<bool(float, Matrix&)>> camera{g_actorHooks.viewMatrixAtLongitude,
                                                              [&asked](float longitude, Matrix& m) {
                                                                  asked.push_back(longitude);
                                                                  m.MakeTranslate(0.0f, 0.0f, longitude);
                                                                  return true;
                                                              }};
    CEffectEnvironment::Current().BuildViewMatrixAtLongitude(&out, 0.0f);
    EXPECT_FLOAT_EQ(out.m[3][2], 0.0f);
    CEffectEnvironment::Current().BuildViewMatrixAtLongitude(&out, 45.0f);
    EXPECT_FLOAT_EQ(out.m[3][2], 45.0f);
    EXPECT_EQ(asked, (std::vector<float>{0.0f, 45.0f}));
    CEffectEnvironment::SetFrameView(Matrix());
    env.Install(&env);
}

TEST_F(EffectHooksTest, TheScriptSettersReachTheTrackedMapEffects)
{
    CEffect* first = Launch(0, 1412);
    CEffect* second = Launch(0, 1412);
    auto* str = dynamic_cast<CEZ2STREffect*>(second);
    ASSERT_NE(str, nullptr);
    g_shellHooks.scripts.setEffectInfo(1412, 1, 49, {2.5}, {});
    EXPECT_FLOAT_EQ(str->GetParticle()->zoom, 2.5f);
    g_shellHooks.scripts.setEffectInfo(1412, 1, 50, {7.0}, {});
    EXPECT_FLOAT_EQ(str->GetParticle()->alphaFactor, 1.0f);
    g_shellHooks.scripts.setEffectInfo(1412, 1, 48, {13.0}, {});
    EXPECT_EQ(str->GetParticle()->renderFlags, 13);
    g_shellHooks.scripts.setEffectInfo(1412, 2, 49, {9.0}, {}); // no third effect: nothing
    SetEffectToolField(1412, 0, 47, {}, "other.str");
    EXPECT_EQ(env.loadedClips.back(), "other.str");
    (void)first;
}

TEST_F(EffectHooksTest, ThePreviewWindowsEffectOutlivesNoMapChange)
{
    ScopedRestore<RenderTargetWindowHooks> windowHooks(g_renderTargetWindowHooks);
    InstallEffectHooks();
    IPreviewEffect* preview = g_renderTargetWindowHooks.launchEffect(1090, 1.0f, 2.0f, 3.0f);
    ASSERT_NE(preview, nullptr);
    int collected = 0;
    preview->SetPrimitiveCallback([&](RenderPrimitive*) { ++collected; });
    auto* effect = dynamic_cast<CEZ2STREffect*>(static_cast<CPreviewEffectLink*>(preview)->GetEffect());
    ASSERT_NE(effect, nullptr);
    effect->GetParticle()->submit(nullptr, 5);
    EXPECT_EQ(collected, 1);
    preview->Kill(true);
    EXPECT_FALSE(g_effectMgr->HasEffect(0, 1090));
    // The map is left while the window is open: the handle lets go without touching it.
    IPreviewEffect* second = g_renderTargetWindowHooks.launchEffect(1090, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(second, nullptr);
    g_effectMgr->DeleteAllEffects();
    EXPECT_EQ(static_cast<CPreviewEffectLink*>(second)->GetEffect(), nullptr);
    second->SetPrimitiveCallback(nullptr);
    second->Kill(true);
    EXPECT_EQ(g_effectMgr->GetPendingCount(), 0u); // the map change destroyed both already
}

TEST_F(EffectHooksTest, AClipHoldsItsTexturesThroughThePurgeOfIdleOnesUntilItIsReset)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    InstallEffectHooks();
    ASSERT_TRUE(CEZeffectRes::HasTextureLoader());
    testsupport::ManualClock clock(100000);
    int loads = 0;
    const std::vector<uint32_t> pixels(16, 0xFFFF0000u);
    g_texMgr.SetImageSource([&](const char* name, const std::function<void(const TexImage&)>& use) {
        if (std::string(name) != "effect\\fire.bmp")
            return false;
        ++loads;
        use(TexImage{4, 4, pixels.data(), false});
        return true;
    });
    fixtures::StrFile file;
    fixtures::StrLayer layer;
    layer.textures = {"fire"};
    layer.keys = {fixtures::StrKey{}};
    file.layers = {layer};
    const std::vector<uint8_t> bytes = fixtures::StrBytes(file);
    CEZeffectRes clip;
    ASSERT_TRUE(clip.LoadFromMemory(bytes.data(), bytes.size()));

    CTexture* texture = clip.GetTexture(0, 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(clip.GetTexture(0, 1), GetNullTexture()); // past the layer's texture count
    // The clip draws its texture frame after frame, but the manager handed it out 20 s
    // ago: the purge at a map change leaves it alone while the clip holds it.
    clock.Advance(20000);
    EXPECT_EQ(clip.GetTexture(0, 0), texture);
    g_texMgr.PurgeUnused();
    EXPECT_EQ(clip.GetTexture(0, 0)->imageWidth, 4);
    EXPECT_EQ(g_texMgr.GetTexture("effect\\fire.bmp", true, false, true, false), texture);
    EXPECT_EQ(loads, 1);

    // A reset clip lets go: the next purge of idle textures frees it.
    clip.Reset();
    clock.Advance(20000);
    g_texMgr.PurgeUnused();
    g_texMgr.GetTexture("effect\\fire.bmp", true, false, true, false);
    EXPECT_EQ(loads, 2);
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource(nullptr);
}

} // namespace
