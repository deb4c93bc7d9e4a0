#include "effect/launcher/CVelEffect.h"
#include "platform/text/CodePage.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/launcher/LauncherTestRig.h"
#include "tests/effect/primitive/PrimTestRenderer.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>

namespace
{

using fixtures::StrFile;
using fixtures::StrKey;
using fixtures::StrLayer;

// A base key of a 16 x 8 quad over the whole texture, at canvas (x, y).
StrKey QuadKey(int frame, float x = 320.0f, float y = 240.0f)
{
    StrKey key = StrKeyAt(frame, 0, x);
    key.posY = y;
    const float xs[4] = {-8.0f, 8.0f, 8.0f, -8.0f};
    const float ys[4] = {-4.0f, -4.0f, 4.0f, 4.0f};
    for (int i = 0; i < 4; ++i)
    {
        key.xOffset[i] = xs[i];
        key.yOffset[i] = ys[i];
    }
    key.uv[2] = key.uv[3] = 1.0f;
    return key;
}

StrFile FileOf(std::vector<StrLayer> layers)
{
    StrFile file;
    file.layers = std::move(layers);
    return file;
}

class StrAnimationTest : public ::testing::Test
{
protected:
    // An effect of id 29, which ends when its animation does, playing the clip.
    CVelEffect* Play(const StrFile& file, int id = 29, const char* name = "Lightning.str")
    {
        rig.AddClip(name, file);
        rig.env.durations[id] = 100000;
        CVelEffect* effect = rig.Launch(id);
        EXPECT_NE(effect, nullptr);
        EXPECT_NE(effect ? effect->m_strRes : nullptr, nullptr);
        return effect;
    }
    // Steps until the effect ends; the frames it kept.
    static int Run(CVelEffect& effect, int limit = 100000)
    {
        int kept = 0;
        while (kept < limit && effect.OnProcess())
            ++kept;
        return kept;
    }

    LauncherTestRig rig;
};

TEST_F(StrAnimationTest, TheIdChoosesItsFileItsSimplifiedFileItsRandomNumberAndItsLoops)
{
    struct Case
    {
        int id;
        bool minEffect;
        std::vector<std::string> names; // any of them
        int loopLimit;
    };
    const Case cases[] = {
        {10, false, {"Maemor.str"}, 0},
        {10, true, {"memor_min.str"}, 0},
        {13, true, {"SafetyWall.str"}, 0}, // no simplified file: the same
        {315, false, {"SafetyWall.str"}, 0},
        {25, false, {"Firewall1.str", "Firewall2.str"}, 0},
        {1020, false, {"bubble1_1.str", "bubble2_1.str", "bubble3_1.str", "bubble4_1.str"}, 0},
        {157, false, {"LevelUP.str"}, 0},
        {186, false, {"yunta_1.str"}, 0},
        {190, false, {"yunta_5.str"}, 0},
        {598, false, {"food_luk.str"}, 0},
        {1021, false, {"dust.str"}, 10},
        {1040, false, {"gc_darkcrow.str"}, 9999},
        {220, false, {platform::AcpLiteral("버서크.str")}, 0}, // by its code-page name
        {12, false, {""}, 0},
        {2000, false, {""}, 0},
    };
    for (const Case& c : cases)
        for (int draw = 0; draw < 8; ++draw)
        {
            const CVelEffect::StrChoice choice = CVelEffect::ChooseStrFile(c.id, c.minEffect);
            EXPECT_NE(std::find(c.names.begin(), c.names.end(), choice.name), c.names.end())
                << c.id << " " << choice.name;
            EXPECT_EQ(choice.loopLimit, c.loopLimit) << c.id;
        }
    // The simplified-effects option picks the file at launch.
    rig.env.minEffect = true;
    rig.Launch(10);
    ASSERT_FALSE(rig.env.loadedClips.empty());
    EXPECT_EQ(rig.env.loadedClips.back(), "memor_min.str");
}

TEST_F(StrAnimationTest, APassEndsWhenItsLayersAreUsedUpAndTheFirstLayerCountsOnlyWithKeys)
{
    // With keys on the first layer every layer must finish: the longest ends at 12.
    CVelEffect* effect =
        Play(FileOf({StrLayerOf({StrKeyAt(0), StrKeyAt(12)}), StrLayerOf({StrKeyAt(0), StrKeyAt(4)})}));
    EXPECT_EQ(effect->m_layersToFinish, 2);
    EXPECT_EQ(Run(*effect), 13);

    // A first layer without keys is left out of the count.
    CVelEffect* keyless = Play(FileOf({StrLayerOf({}), StrLayerOf({StrKeyAt(0), StrKeyAt(4)})}));
    EXPECT_EQ(keyless->m_layersToFinish, 1);
    EXPECT_EQ(Run(*keyless), 5);
}

TEST_F(StrAnimationTest, ALayerIsHiddenUntilItsFirstKeyAndTheLastKeyIsApplied)
{
    StrKey last = QuadKey(14, 500.0f);
    CVelEffect* effect =
        Play(FileOf({StrLayerOf({StrKeyAt(0), StrKeyAt(20)}), StrLayerOf({QuadKey(10), last})}));
    for (int frame = 0; frame < 10; ++frame)
    {
        ASSERT_TRUE(effect->OnProcess());
        EXPECT_EQ(effect->m_layerVisible[1], 0) << frame;
    }
    ASSERT_TRUE(effect->OnProcess());
    EXPECT_EQ(effect->m_layerVisible[1], 1);
    while (effect->m_frame <= 14)
        ASSERT_TRUE(effect->OnProcess());
    EXPECT_EQ(effect->m_layerKey[1], -1);
    EXPECT_FLOAT_EQ(effect->m_layerStates[1].pos[0], 500.0f);
    // Used up, it is no longer drawn.
    effect->OnProcess();
    EXPECT_EQ(effect->m_layerVisible[1], 0);
}

TEST_F(StrAnimationTest, ChangeKeysAddEveryFrameAndABaseKeyOfTheSameFrameHandsOverAtOnce)
{
    StrKey base = StrKeyAt(0, 0, 100.0f);
    StrKey change = StrKeyAt(0, 1, 2.0f);
    change.rgb[0] = 0.0f;
    change.angle = 4.0f;
    CVelEffect* effect = Play(FileOf({StrLayerOf({base, change, StrKeyAt(5, 0, 7.0f)})}));
    ASSERT_TRUE(effect->OnProcess());
    // The base key applied; the index already on the change key of the same frame.
    EXPECT_FLOAT_EQ(effect->m_layerStates[0].pos[0], 100.0f);
    EXPECT_EQ(effect->m_layerKey[0], 1);
    for (int frame = 1; frame <= 4; ++frame)
        ASSERT_TRUE(effect->OnProcess());
    EXPECT_FLOAT_EQ(effect->m_layerStates[0].pos[0], 108.0f);
    EXPECT_FLOAT_EQ(effect->m_layerStates[0].angle, 16.0f);
    ASSERT_TRUE(effect->OnProcess());
    EXPECT_FLOAT_EQ(effect->m_layerStates[0].pos[0], 7.0f);
}

TEST_F(StrAnimationTest, TheLoopLimitRepeatsPassesAndEachPassWindsTheFrameBack)
{
    // "dust.str" may repeat ten times: eleven passes of 4 frames.
    CVelEffect* effect = Play(FileOf({StrLayerOf({StrKeyAt(0), StrKeyAt(3)})}), 1021, "dust.str");
    int passes = 0, kept = 0;
    int lastFrame = -1;
    while (effect->OnProcess())
    {
        ++kept;
        if (effect->m_frame < lastFrame)
            ++passes;
        lastFrame = effect->m_frame;
        ASSERT_LT(kept, 1000);
    }
    EXPECT_EQ(passes, 10);
    EXPECT_EQ(effect->m_loopCount, 11);
    EXPECT_EQ(kept, 44);
}

TEST_F(StrAnimationTest, RewindWindsBackKeysAndFrameButKeepsStatesAndLoops)
{
    CVelEffect* effect = Play(FileOf({StrLayerOf({StrKeyAt(0, 0, 50.0f), StrKeyAt(3)})}));
    for (int i = 0; i < 4; ++i)
        effect->OnProcess();
    effect->m_loopCount = 2;
    effect->RewindStrAnimation();
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_finishedLayers, 0);
    EXPECT_EQ(effect->m_layerKey[0], 0);
    EXPECT_EQ(effect->m_loopCount, 2);
    EXPECT_FLOAT_EQ(effect->m_layerStates[0].pos[0], 320.0f);
}

// The texture frame after one change-key step from a start value.
struct LauncherTextureCase
{
    const char* name;
    int mode;
    int textures;
    float start;
    float delay;
    float keyFrame;
    float expected;
};

TEST_F(StrAnimationTest, TextureModesStepTheFrameAndKeepItWhereTheyCannotWrap)
{
    const LauncherTextureCase cases[] = {
        {"add the key's frame", 1, 4, 1.0f, 0.0f, 2.0f, 3.0f},
        {"play once holds", 2, 4, 3.0f, 1.5f, 0.0f, 3.0f},
        {"play once steps", 2, 4, 1.0f, 1.5f, 0.0f, 2.5f},
        {"loop forward wraps", 3, 4, 3.0f, 1.5f, 0.0f, 0.5f},
        {"loop forward wraps many turns", 3, 4, 3.0f, 9.0f, 0.0f, 0.0f},
        {"loop backward wraps", 4, 4, 0.0f, 1.0f, 0.0f, 3.0f},
        {"loop backward wraps many turns", 4, 4, 0.5f, 9.0f, 0.0f, 3.5f},
        {"ping-pong even", 5, 4, 1.0f, 1.0f, 0.0f, 2.0f},
        {"ping-pong odd", 5, 4, 2.0f, 2.0f, 0.0f, 2.0f},
        {"ping-pong one texture keeps", 5, 1, 0.7f, 1.0f, 0.0f, 0.7f},
        {"loop forward no texture keeps", 3, 0, 0.7f, 1.0f, 0.0f, 0.7f},
        {"loop backward no texture keeps", 4, 0, 0.7f, 1.0f, 0.0f, 0.7f},
        {"no mode", 0, 4, 1.0f, 1.0f, 5.0f, 1.0f},
    };
    for (const LauncherTextureCase& c : cases)
    {
        StrKey base = StrKeyAt(0);
        base.textureFrame = c.start;
        StrKey change = StrKeyAt(1, 1, 0.0f);
        change.animType = c.mode;
        change.animSpeed = c.delay;
        change.textureFrame = c.keyFrame;
        CVelEffect* effect = Play(FileOf({StrLayerOf({base, change, StrKeyAt(10)}, c.textures)}));
        effect->OnProcess(); // frame 0: the base key
        effect->OnProcess(); // frame 1: the change key, d = 0
        EXPECT_FLOAT_EQ(effect->m_layerStates[0].textureFrame, c.expected) << c.name;
    }
}

TEST_F(StrAnimationTest, AKeyAtTheLowestFrameIsShownFromTheFirstFrameAndAFarPingPongKeepsTheFrame)
{
    StrKey change = StrKeyAt(std::numeric_limits<int>::min(), 1, 2.0f);
    change.animType = 5;
    change.animSpeed = 1.0f;
    CVelEffect* effect = Play(FileOf({StrLayerOf({change, StrKeyAt(10)}, 4)}));
    // Frame 0 is 2^31 frames past the key: too far to fold, so the texture stays.
    for (int f = 0; f < 2; ++f)
    {
        ASSERT_TRUE(effect->OnProcess());
        EXPECT_EQ(effect->m_layerVisible[0], 1) << f;
        EXPECT_FLOAT_EQ(effect->m_layerStates[0].pos[0], 2.0f * static_cast<float>(f + 1)) << f;
        EXPECT_FLOAT_EQ(effect->m_layerStates[0].textureFrame, 0.0f) << f;
    }
}

TEST_F(StrAnimationTest, WithoutAClipTheAnimationEndsItsEffectAtItsFirstFrame)
{
    rig.env.durations[29] = 100;
    CVelEffect* effect = rig.Launch(29);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->m_strRes, nullptr);
    EXPECT_FALSE(effect->ProcessStrAnimation(0, -80, 0));
    EXPECT_FALSE(effect->OnProcess());
}

// ---- Drawing ------------------------------------------------------------------------------

class StrLayerDrawTest : public StrAnimationTest
{
protected:
    StrLayerDrawTest()
    {
        rig.master->position = {};
        // Sprites show at their own size at this depth.
        rig.env.view.MakeTranslate(0.0f, 0.0f, renderer.focalX / 7.0f);
    }
    // The master's projected point.
    void Projected(float& x, float& y) const
    {
        float rhw = 0.0f;
        renderer.ProjectVertex({}, rig.env.view, x, y, rhw);
    }
    // One layer drawn from the state.
    const RenderPrimitive* Draw(CVelEffect& effect, const CEZeffectRes::lcKeyFrame& state)
    {
        renderer.ClearRenderLists();
        effect.RenderStrLayer(1, state, rig.env.view);
        const auto queued = renderer.Queued();
        return queued.size() == 1 ? queued[0] : nullptr;
    }
    static CEZeffectRes::lcKeyFrame State(float x = 320.0f, float y = 240.0f)
    {
        CEZeffectRes::lcKeyFrame s;
        s.pos[0] = x;
        s.pos[1] = y;
        const float xs[4] = {-8.0f, 8.0f, 8.0f, -8.0f};
        const float ys[4] = {-4.0f, -4.0f, 4.0f, 4.0f};
        for (int i = 0; i < 4; ++i)
        {
            s.xOffset[i] = xs[i];
            s.yOffset[i] = ys[i];
        }
        s.uv[2] = s.uv[3] = 1.0f;
        s.colour[0] = s.colour[1] = s.colour[2] = s.colour[3] = 255.0f;
        return s;
    }

    PrimTestRenderer renderer{640, 480};
};

TEST_F(StrLayerDrawTest, ThunderStormSoundsQueuesItsVisibleLayersAroundTheAnchorAndEnds)
{
    rig.master->position = {12.0f, 0.0f, 20.0f};
    rig.player->position = {2.0f, 0.0f, 5.0f};
    StrLayer hidden = StrLayerOf({QuadKey(0), QuadKey(30)});
    StrLayer first = StrLayerOf({QuadKey(0, 330.0f, 250.0f), QuadKey(30, 330.0f, 250.0f)});
    StrLayer later = StrLayerOf({QuadKey(5, 300.0f, 240.0f), QuadKey(20)});
    CVelEffect* effect = Play(FileOf({hidden, first, later}), 30, "ThunderStorm.str");
    ASSERT_TRUE(effect->OnProcess());
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\magician_thunderstorm.wav");
    EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 10.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[0].y, 0.0f);
    EXPECT_FLOAT_EQ(rig.env.sounds[0].z, 15.0f);

    float px = 0.0f, py = 0.0f, rhw = 0.0f;
    renderer.ProjectVertex(rig.master->position, rig.env.view, px, py, rhw);
    const float zoom = renderer.GetSpriteScale(rhw);
    renderer.ClearRenderLists();
    effect->Render(rig.env.view);
    auto queued = renderer.Queued();
    ASSERT_EQ(queued.size(), 1u); // layer 0 is never drawn, layer 2 starts at 5
    // The quad's centre: the anchor 80 above the master, plus (10, 10) canvas units.
    const TLVertex* v = queued[0]->vertices;
    const float cx = (v[0].x + v[1].x + v[2].x + v[3].x) / 4.0f;
    const float cy = (v[0].y + v[1].y + v[2].y + v[3].y) / 4.0f;
    EXPECT_NEAR(cx, px + 10.0f * zoom, 1e-3f);
    EXPECT_NEAR(cy, py - 80.0f + 10.0f * zoom, 1e-3f);
    EXPECT_EQ(std::bit_cast<uint32_t>(v[0].z), 0x38021CC8u);
    EXPECT_FLOAT_EQ(v[0].rhw, rhw);
    EXPECT_EQ(v[0].specular, 0xFFFFFFFFu);

    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(effect->OnProcess());
    renderer.ClearRenderLists();
    effect->Render(rig.env.view);
    EXPECT_EQ(renderer.QueuedCount(), 2u);
    // The passes run out after the last key at 30.
    EXPECT_EQ(Run(*effect) + 6, 31);
    EXPECT_EQ(rig.env.sounds.size(), 1u);
}

TEST_F(StrLayerDrawTest, HighRangeAnimationsHangAtTheirOwnHeightsOverTheMaster)
{
    // How far above the master's projected point each animation is anchored; 1057's ring
    // also moves by the master's body height (none for this actor).
    struct Case
    {
        int id;
        const char* name;
        float above;
    };
    const Case cases[] = {
        {1040, "gc_darkcrow.str", -40.0f},
        {1048, "WL_TELEKINESIS_INTENSE.str", 0.0f},
        {1050, "NC_MAGMA_ERUPTION.str", 25.0f},
        {1057, "AB_OFFERTORIUM_ring.str", 5.0f},
        {749, "mil_shield.str", 80.0f},
    };
    float px = 0.0f, py = 0.0f;
    Projected(px, py);
    for (const Case& c : cases)
    {
        CVelEffect* effect =
            Play(FileOf({StrLayerOf({QuadKey(0), QuadKey(9)}), StrLayerOf({QuadKey(0), QuadKey(9)})}), c.id, c.name);
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(effect->OnProcess()) << c.id;
        EXPECT_FLOAT_EQ(effect->m_screenPos.x, px) << c.id;
        EXPECT_FLOAT_EQ(effect->m_screenPos.y, py - c.above) << c.id;
        renderer.ClearRenderLists();
        effect->Render(rig.env.view);
        EXPECT_EQ(renderer.QueuedCount(), 1u) << c.id;
    }

    // A master whose body lifts effects by 30: 1057's ring hangs 5 + 30 above it.
    struct TallMaster : CGameActor
    {
        int GetBodyHeightOffset() const override { return 30; }
    };
    auto* tall = new TallMaster;
    tall->aid = 8;
    tall->position = rig.master->position;
    rig.env.world.AddActor(tall);
    rig.master = tall;
    CVelEffect* ring = Play(FileOf({StrLayerOf({QuadKey(0), QuadKey(9)}), StrLayerOf({QuadKey(0), QuadKey(9)})}),
                            1057, "AB_OFFERTORIUM_ring.str");
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->OnProcess());
    EXPECT_FLOAT_EQ(ring->m_screenPos.y, py - 35.0f);
}

TEST_F(StrLayerDrawTest, NothingIsDrawnForADeadPlayerOrWithEffectsOffUnlessForced)
{
    CVelEffect* effect =
        Play(FileOf({StrLayerOf({QuadKey(0), QuadKey(9)}), StrLayerOf({QuadKey(0), QuadKey(9)})}));
    ASSERT_TRUE(effect->OnProcess());
    struct Case
    {
        bool dead, effectsOn, forced;
        size_t drawn;
    };
    for (const Case c : {Case{false, true, false, 1}, Case{true, true, true, 0}, Case{false, false, false, 0},
                         Case{false, false, true, 1}})
    {
        rig.env.playerInState3 = c.dead;
        rig.env.effectsOn = c.effectsOn;
        effect->SetForceRender(c.forced);
        renderer.ClearRenderLists();
        effect->Render(rig.env.view);
        EXPECT_EQ(renderer.QueuedCount(), c.drawn) << c.dead << c.effectsOn << c.forced;
    }
    // The routines still run while nothing is drawn.
    EXPECT_TRUE(effect->OnProcess());
    EXPECT_EQ(effect->m_frame, 2);
    // Without a master nothing is drawn.
    rig.env.playerInState3 = false;
    rig.env.effectsOn = true;
    effect->HandleMsg(nullptr, CVelEffect::MSG_MASTER_GONE, 0, 0, 0);
    renderer.ClearRenderLists();
    effect->Render(rig.env.view);
    EXPECT_EQ(renderer.QueuedCount(), 0u);
}

TEST_F(StrLayerDrawTest, ColoursKeepTheirLowBytesAndAnglesTurnIn1024Units)
{
    CVelEffect* effect =
        Play(FileOf({StrLayerOf({QuadKey(0), QuadKey(9)}), StrLayerOf({QuadKey(0), QuadKey(9)})}));
    ASSERT_TRUE(effect->OnProcess());
    CEZeffectRes::lcKeyFrame s = State();
    s.colour[0] = 255.9f; // red
    s.colour[1] = 256.0f; // green
    s.colour[2] = 300.0f; // blue
    s.colour[3] = 128.0f;
    s.srcBlend = 5;
    s.destBlend = 2;
    s.blendPreset = 3;
    const RenderPrimitive* p = Draw(*effect, s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->vertices[0].diffuse, 0x80FF002Cu);
    EXPECT_EQ(p->srcBlend, 5u);
    EXPECT_EQ(p->destBlend, 2u);
    EXPECT_EQ(p->textureBlendMode, 3u);

    const TLVertex plain[4] = {Draw(*effect, State())->vertices[0], Draw(*effect, State())->vertices[1],
                               Draw(*effect, State())->vertices[2], Draw(*effect, State())->vertices[3]};
    struct Case
    {
        float angle;
        float degrees;
    };
    for (const Case c : {Case{256.0f, 90.0f}, Case{1024.0f, 360.0f}, Case{512.0f, 180.0f}})
    {
        CEZeffectRes::lcKeyFrame turned = State();
        turned.angle = c.angle;
        const RenderPrimitive* t = Draw(*effect, turned);
        ASSERT_NE(t, nullptr);
        const float r = c.degrees / 180.0f * 3.141592f;
        const float ax = effect->m_screenPos.x, ay = effect->m_screenPos.y;
        for (int i = 0; i < 4; ++i)
        {
            const float x = plain[i].x - ax, y = plain[i].y - ay;
            EXPECT_NEAR(t->vertices[i].x - ax, x * std::cos(r) - y * std::sin(r), 1e-3f) << c.angle;
            EXPECT_NEAR(t->vertices[i].y - ay, y * std::cos(r) + x * std::sin(r), 1e-3f) << c.angle;
        }
    }
}

TEST_F(StrLayerDrawTest, MirroredCornersSwapTheTextureAndTheScreenWaveMirrorsAboutTheMaster)
{
    CVelEffect* effect =
        Play(FileOf({StrLayerOf({QuadKey(0), QuadKey(9)}), StrLayerOf({QuadKey(0), QuadKey(9)})}));
    ASSERT_TRUE(effect->OnProcess());
    const RenderPrimitive* plain = Draw(*effect, State());
    ASSERT_NE(plain, nullptr);
    const TLVertex a[4] = {plain->vertices[0], plain->vertices[1], plain->vertices[2], plain->vertices[3]};
    EXPECT_FLOAT_EQ(a[0].u, 0.0f);
    EXPECT_FLOAT_EQ(a[2].u, 1.0f);

    // b left of a and c left of d: the same screen corners, the texture mirrored.
    CEZeffectRes::lcKeyFrame mirrored = State();
    for (int i = 0; i < 4; ++i)
        mirrored.xOffset[i] = -mirrored.xOffset[i];
    const RenderPrimitive* m = Draw(*effect, mirrored);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(m->vertices[i].x, a[i].x) << i;
        EXPECT_FLOAT_EQ(m->vertices[i].u, 1.0f - a[i].u) << i;
    }

    // At (320, 340) the layer lies 100 canvas units below the anchor (zoom 1 here).
    const RenderPrimitive* low = Draw(*effect, State(320.0f, 340.0f));
    EXPECT_NEAR(low->vertices[0].y - a[0].y, 100.0f, 1e-3f);

    // Held mirrored: about the master's projected point, 80 below it, upside down.
    float px = 0.0f, py = 0.0f;
    Projected(px, py);
    rig.env.screenWave = true;
    const RenderPrimitive* wave = Draw(*effect, State());
    ASSERT_NE(wave, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(wave->vertices[i].y, 2.0f * py - a[i].y, 1e-3f) << i;
    const float centre =
        (wave->vertices[0].y + wave->vertices[1].y + wave->vertices[2].y + wave->vertices[3].y) / 4;
    EXPECT_NEAR(centre, py + 80.0f, 1e-3f);
}

TEST(StrLayerGolden, ADrawnLayerMatchesItsGolden)
{
    LauncherTestRig rig;
    RenderRig render(2, 160, 120);
    ASSERT_EQ(render.result, 0);
    CRenderer& r = *render.renderer;
    rig.master->position = {};
    rig.env.view.MakeTranslate(0.0f, 0.0f, r.focalX / 7.0f);
    StrKey big = QuadKey(0, 330.0f, 290.0f);
    for (int i = 0; i < 4; ++i)
    {
        big.xOffset[i] *= 3.0f;
        big.yOffset[i] *= 4.0f;
    }
    big.angle = 64.0f; // a sixteenth of a turn
    big.rgb[0] = 250.0f;
    big.rgb[1] = 180.0f;
    big.rgb[2] = 40.0f;
    big.alpha = 200.0f;
    StrKey end = big;
    end.frame = 10;
    StrFile file = FileOf({StrLayerOf({QuadKey(0), QuadKey(10)}), StrLayerOf({big, end})});
    rig.AddClip("ThunderStorm.str", file);
    rig.env.durations[30] = 100;
    CVelEffect* effect = rig.Launch(30);
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->OnProcess());
    r.SetBackgroundColor(0xFF203040);
    r.ClearBackground();
    effect->Render(rig.env.view);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    ExpectMatchesGolden(
        render.window, (std::filesystem::path(__FILE__).parent_path() / "golden" / "str_layer.png").string());
}

} // namespace
