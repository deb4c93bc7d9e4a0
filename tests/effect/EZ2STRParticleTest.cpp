#include "effect/CEZ2STRParticle.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/StrWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using fixtures::StrFile;
using fixtures::StrKey;
using fixtures::StrLayer;

StrKey Key(int frame, int type, float posX = 0.0f)
{
    StrKey key;
    key.frame = frame;
    key.type = type;
    key.posX = posX;
    return key;
}

// A setting key at frame 0 of a 16 x 8 quad over the whole texture, centred at (x, y).
constexpr float kCornerX[4] = {-8.0f, 8.0f, 8.0f, -8.0f};
constexpr float kCornerY[4] = {-4.0f, -4.0f, 4.0f, 4.0f};
StrKey QuadKey(float x, float y)
{
    StrKey key = Key(0, 0, x);
    key.posY = y;
    for (int i = 0; i < 4; ++i)
    {
        key.xOffset[i] = kCornerX[i];
        key.yOffset[i] = kCornerY[i];
    }
    key.uv[2] = 1.0f;
    key.uv[3] = 1.0f;
    return key;
}

StrLayer Layer(std::vector<StrKey> keys, int textures = 1)
{
    StrLayer layer;
    for (int i = 0; i < textures; ++i)
        layer.textures.push_back("t" + std::to_string(i) + ".bmp");
    layer.keys = std::move(keys);
    return layer;
}

class EZ2STRParticleTest : public ::testing::Test
{
protected:
    // Layer 0 carries a key so that every layer counts towards the end of a pass.
    CEZ2STRParticle& Play(std::vector<StrLayer> layers, int frames = 30)
    {
        StrFile file;
        file.frames = frames;
        file.layers = std::move(layers);
        EXPECT_NE(env.AddClip("clip.str", fixtures::StrBytes(file)), nullptr);
        particle.LoadStrFile("clip.str");
        return particle;
    }

    FakeEffectEnvironment env;
    CEZ2STRParticle particle{Vec3f{}, CParticle::kFlagsEffect};
};

TEST_F(EZ2STRParticleTest, ASingleKeyIsDrawnInItsFrameOnlyAndFinishesTheLayer)
{
    Play({Layer({Key(5, 0)}), Layer({Key(5, 0)})});
    for (int f = 0; f < 5; ++f)
    {
        ASSERT_TRUE(particle.Update(0, 0, 0));
        EXPECT_FALSE(particle.IsLayerDrawn(1)) << f;
    }
    ASSERT_TRUE(particle.Update(0, 0, 0));
    EXPECT_TRUE(particle.IsLayerDrawn(1));
    EXPECT_EQ(particle.GetKeyIndex(1), -1);
    EXPECT_EQ(particle.finishedLayers, 2);
    // The pass is over: the next update ends the play.
    EXPECT_FALSE(particle.Update(0, 0, 0));
    EXPECT_FLOAT_EQ(particle.lifeSeconds, -1.0f);
}

TEST_F(EZ2STRParticleTest, TheLastKeyIsNeverAppliedAndAnAddingKeyAddsEveryUpdate)
{
    Play({Layer({Key(0, 1, 1.0f), Key(10, 1, 100.0f)})});
    for (int f = 0; f <= 10; ++f)
        ASSERT_TRUE(particle.Update(0, 0, 0));
    EXPECT_FLOAT_EQ(particle.GetLayerState(0).pos[0], 11.0f);
    EXPECT_EQ(particle.GetKeyIndex(0), -1);
}

TEST_F(EZ2STRParticleTest, ASettingKeySharingItsFrameHandsOverInTheNextUpdate)
{
    Play({Layer({Key(0, 0, 1.0f), Key(0, 0, 2.0f), Key(5, 0, 3.0f), Key(9, 0)})});
    particle.Update(0, 0, 0);
    EXPECT_FLOAT_EQ(particle.GetLayerState(0).pos[0], 1.0f);
    EXPECT_EQ(particle.GetKeyIndex(0), 1);
    particle.Update(0, 0, 0);
    EXPECT_FLOAT_EQ(particle.GetLayerState(0).pos[0], 2.0f);
}

// The shown texture index after each of the first updates of an adding key.
struct TextureCase
{
    const char* name;
    int kind;
    int textures;
    float start;
    float speed;
    std::vector<float> expected;
};

class TextureAnimation : public EZ2STRParticleTest, public ::testing::WithParamInterface<TextureCase>
{
};

TEST_P(TextureAnimation, MovesTheIndexAsItsKindSays)
{
    const TextureCase& c = GetParam();
    StrKey start = Key(0, 0);
    start.textureFrame = c.start;
    StrKey adding = Key(1, 1);
    adding.animType = c.kind;
    adding.animSpeed = c.speed;
    adding.textureFrame = 2.0f;
    Play({Layer({start, adding, Key(40, 0)}, c.textures)});
    particle.Update(0, 0, 0);
    for (size_t i = 0; i < c.expected.size(); ++i)
    {
        particle.Update(0, 0, 0);
        EXPECT_FLOAT_EQ(particle.GetLayerState(0).textureFrame, c.expected[i]) << c.name << " step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextureAnimation,
    ::testing::Values(TextureCase{"own value", 1, 4, 0.0f, 0.0f, {2.0f, 4.0f}},
                      TextureCase{"stops on the last", 2, 4, 0.0f, 1.5f, {1.5f, 3.0f, 3.0f}},
                      TextureCase{"wraps", 3, 4, 0.0f, 1.5f, {1.5f, 3.0f, 0.5f, 2.0f}},
                      TextureCase{"wraps backwards", 4, 4, 0.5f, 1.0f, {3.5f, 2.5f}},
                      // Back and forth over 3 textures: t = frames since the key current at
                      // the update's start x speed + i, folded at 2.
                      TextureCase{"folds", 5, 3, 0.0f, 1.0f, {1.0f, 2.0f, 0.0f, 1.0f, 1.0f, 2.0f}},
                      TextureCase{"one texture cannot fold", 5, 1, 0.0f, 1.0f, {0.0f, 0.0f}},
                      TextureCase{"no textures leave the index", 3, 0, 0.5f, 1.0f, {0.5f}},
                      TextureCase{"unknown kind", 9, 4, 1.0f, 1.0f, {1.0f}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(EZ2STRParticleTest, AKeyAtTheLowestFrameCountsItsFramesWithoutWrapping)
{
    // Frames since the key: 2^31, 2^31 + 1, ...; folded over 4 textures (at 3) from index 0.
    StrKey adding = Key(std::numeric_limits<int>::min(), 1);
    adding.animType = 5;
    adding.animSpeed = 1.0f;
    Play({Layer({adding, Key(40, 0)}, 4)});
    const float expected[] = {2.0f, 1.0f, 1.0f, 0.0f};
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        ASSERT_TRUE(particle.Update(0, 0, 0));
        EXPECT_TRUE(particle.IsLayerDrawn(0)) << i;
        EXPECT_FLOAT_EQ(particle.GetLayerState(0).textureFrame, expected[i]) << "update " << i;
    }
}

TEST_F(EZ2STRParticleTest, RepeatsPlayTheClipAgainAndThenTheParticleEnds)
{
    Play({Layer({Key(0, 0), Key(2, 0)})});
    particle.repeatCount = 2;
    int updates = 0;
    while (particle.Update(0, 0, 0) && updates < 100)
        ++updates;
    EXPECT_EQ(updates, 9); // three passes of frames 0, 1, 2
    EXPECT_FLOAT_EQ(particle.lifeSeconds, -1.0f);
}

TEST_F(EZ2STRParticleTest, ALoopNeverEndsAndKeepsOneLockOnItsClip)
{
    CEZeffectRes* clip = nullptr;
    Play({Layer({Key(0, 0), Key(2, 0)})});
    clip = particle.GetClip();
    ASSERT_NE(clip, nullptr);
    particle.loop = true;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(particle.Update(0, 0, 0));
    EXPECT_EQ(clip->GetLockCount(), 1);
    // Loading another file lets go of the first; the reset lets go of what is held.
    particle.LoadStrFile("missing.str");
    EXPECT_EQ(clip->GetLockCount(), 0);
    EXPECT_FALSE(particle.Update(0, 0, 0));
    particle.LoadStrFile("clip.str");
    EXPECT_EQ(clip->GetLockCount(), 1);
    particle.Reset();
    EXPECT_EQ(clip->GetLockCount(), 0);
    EXPECT_EQ(particle.GetClip(), nullptr);
    EXPECT_EQ(particle.filePath, "clip.str"); // kept by the reset
}

TEST_F(EZ2STRParticleTest, AClipFreedWithEveryResourceIsNotTouchedAgain)
{
    Play({Layer({Key(0, 0), Key(2, 0)})});
    CEZeffectRes* clip = particle.GetClip();
    ASSERT_NE(clip, nullptr);
    // The manager freed every resource (at shutdown): the particle lets go of the clip
    // without unlocking what is no longer there.
    ++env.resourceGeneration;
    particle.Reset();
    EXPECT_EQ(clip->GetLockCount(), 1);
    EXPECT_EQ(particle.GetClip(), nullptr);
    // A clip locked after that is unlocked as before.
    particle.LoadStrFile("clip.str");
    EXPECT_EQ(clip->GetLockCount(), 2);
    particle.Reset();
    EXPECT_EQ(clip->GetLockCount(), 1);
}

TEST_F(EZ2STRParticleTest, AStartDelayWaitsSixteenMillisecondsPerUpdate)
{
    Play({Layer({Key(0, 0), Key(5, 0)})});
    particle.startDelay = 48;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(particle.Update(0, 0, 0));
        EXPECT_EQ(particle.frame, 0);
    }
    particle.Update(0, 0, 0);
    EXPECT_EQ(particle.frame, 1);
}

TEST_F(EZ2STRParticleTest, ATimeBudgetEndsThePlayMidPass)
{
    Play({Layer({Key(0, 0), Key(20, 0)})});
    particle.loop = true;
    particle.timeBudget = 48;
    int updates = 0;
    while (particle.Update(0, 0, 0) && updates < 100)
        ++updates;
    // Frames 0, 1 and 2 play; then the budget (48 - 3 x 16 = 0) is behind the frame.
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(particle.timed);
}

TEST_F(EZ2STRParticleTest, WithoutAClipNothingPlays)
{
    particle.LoadStrFile("nowhere.str");
    EXPECT_FALSE(particle.Update(0, 0, 0));
    EXPECT_FLOAT_EQ(particle.lifeSeconds, 0.0f); // a missing file does not end the play
    particle.FastForward(1.0f);
}

TEST_F(EZ2STRParticleTest, FastForwardPlaysThatShareOfTheFrames)
{
    Play({Layer({Key(0, 0), Key(40, 0)})}, 20);
    particle.FastForward(0.5f);
    EXPECT_EQ(particle.frame, 10);
}

struct MinPathCase
{
    const char* path;
    bool minFileExists;
    const char* expected;
};

TEST_F(EZ2STRParticleTest, MinimalPathsRewriteOnlyPlainNamesInAFolder)
{
    const MinPathCase cases[] = {
        {"magic\\fire.str", true, "magic\\min_fire.str"},
        {"magic\\fire.str", false, "magic\\fire.str"},
        {"fire.str", true, "fire.str"},
        {"magic\\fire-2.str", true, "magic\\fire-2.str"},
        {"magic\\fire 2.str", true, "magic\\fire 2.str"},
        {"magic\\\xb0\xa1.str", true, "magic\\\xb0\xa1.str"},
        {"magic\\fire.STR", true, "magic\\fire.STR"},
        {"a\\b\\c_1.str", true, "a\\b\\min_c_1.str"},
    };
    for (const MinPathCase& c : cases)
    {
        env.existing.clear();
        if (c.minFileExists)
        {
            std::string path = c.path;
            const size_t slash = path.rfind('\\');
            env.existing.insert(slash == std::string::npos ? "min_" + path
                                                           : path.substr(0, slash + 1) + "min_" + path.substr(slash + 1));
        }
        EXPECT_EQ(CEZ2STRParticle::GetMinEffectPath(c.path), c.expected) << c.path;
    }
    // LoadStr asks only while the minimal setting is on; the folder is split at either separator.
    env.existing = {"magic\\min_fire.str"};
    particle.LoadStr("magic\\fire.str");
    EXPECT_EQ(particle.filePath, "magic\\fire.str");
    env.minEffect = true;
    particle.LoadStr("magic\\fire.str");
    EXPECT_EQ(particle.filePath, "magic\\min_fire.str");
    EXPECT_EQ(particle.folder, "magic\\");
    particle.LoadStrFile("a/b\\c.str");
    EXPECT_EQ(particle.folder, "a/b\\");
    particle.LoadStrFile("x/y.str");
    EXPECT_EQ(particle.folder, "x/");
}

// A renderer of 640 x 480 that records what the particle submits.
class EZ2STRParticleDrawTest : public EZ2STRParticleTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(rig.result, 0);
        env.view.MakeTranslate(0.0f, 0.0f, 60.0f);
        particle.submit = [this](RenderPrimitive* primitive, int flags) {
            submitted.push_back({std::vector<TLVertex>(primitive->vertices, primitive->vertices + 4), flags,
                                 primitive->srcBlend, primitive->destBlend, primitive->textureBlendMode});
        };
    }

    struct Submitted
    {
        std::vector<TLVertex> vertices;
        int flags;
        uint32_t src, dest, preset;
    };

    RenderRig rig{2, 640, 480};
    std::vector<Submitted> submitted;
};

TEST_F(EZ2STRParticleDrawTest, LayerZeroIsNeverDrawnAndSkippedLayersStayHidden)
{
    Play({Layer({Key(0, 0), Key(9, 0)}), Layer({Key(0, 0), Key(9, 0)}), Layer({Key(3, 0), Key(9, 0)})});
    particle.Update(0, 0, 0);
    particle.Render(env.view);
    ASSERT_EQ(submitted.size(), 1u); // layer 1 only
    EXPECT_EQ(submitted[0].flags, CParticle::kFlagsEffect | CParticle::kLayerBit);
    EXPECT_EQ(particle.renderFlags, CParticle::kFlagsEffect | CParticle::kLayerBit);
}

TEST_F(EZ2STRParticleDrawTest, AScreenPlacedLayerSitsOnTheScreenAnchorWithItsCornersColourAndDepth)
{
    StrKey key = QuadKey(330.0f, 250.0f);
    key.rgb[0] = 300.0f; // low eight bits: 44
    key.rgb[1] = 20.0f;
    key.rgb[2] = 30.0f;
    key.alpha = 200.0f;
    key.srcBlend = 5;
    key.destBlend = 6;
    key.blendPreset = 3;
    Play({Layer({Key(0, 0), Key(9, 0)}), Layer({key, Key(9, 0)})});
    particle.renderFlags = CParticle::kFlagsScreen;
    particle.screenOffsetX = 4.0f;
    particle.screenOffsetY = -6.0f;
    particle.alphaFactor = 0.5f;
    particle.cornerOffsetX = 1.0f;
    particle.lift = 2;
    particle.Update(0, 0, 0);
    EXPECT_FLOAT_EQ(particle.anchorX, 320.0f + 4.0f);
    EXPECT_FLOAT_EQ(particle.anchorY, 240.0f - 48.0f - 6.0f);
    particle.Render(env.view);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].flags, CParticle::kFlagsScreenAlt);

    float px = 0, py = 0, rhw = 0;
    g_renderer->ProjectVertex(Vec3f{}, env.view, px, py, rhw);
    const float z = g_renderer->GetSpriteScale(rhw);
    // Strip order: corners 3, 0, 2, 1; u grows right, v down.
    const float* xs = kCornerX;
    const float* ys = kCornerY;
    const int order[4] = {3, 0, 2, 1};
    const float us[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const float vs[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
    {
        const TLVertex& v = submitted[0].vertices[i];
        const float ex = (10.0f + xs[order[i]]) * z + particle.anchorX;
        const float ey = (10.0f + ys[order[i]]) * z + particle.anchorY;
        EXPECT_NEAR(v.x, ex + 1.0f, 1e-3) << i;
        EXPECT_NEAR(v.y, ey - 2.0f, 1e-3) << i;
        EXPECT_FLOAT_EQ(v.u, us[i]);
        EXPECT_FLOAT_EQ(v.v, vs[i]);
        EXPECT_EQ(std::bit_cast<uint32_t>(v.z), 0x38021CC8u);
        EXPECT_FLOAT_EQ(v.rhw, rhw - 0.00001f);
        EXPECT_EQ(v.diffuse, 0x642C141Eu); // alpha 100, red 300 & 0xFF, green 20, blue 30
        EXPECT_EQ(v.specular, 0xFFFFFFFFu);
    }
    EXPECT_EQ(submitted[0].src, 5u);
    EXPECT_EQ(submitted[0].dest, 6u);
    EXPECT_EQ(submitted[0].preset, 3u);
}

TEST_F(EZ2STRParticleDrawTest, AnglesTurnCornersAt1024UnitsPerTurnAndMirrorSwapsTheTexture)
{
    StrKey key = QuadKey(320.0f, 240.0f);
    key.angle = 256.0f; // a quarter turn
    Play({Layer({Key(0, 0), Key(9, 0)}), Layer({key, Key(9, 0)})});
    particle.renderFlags = CParticle::kFlagsScreen;
    particle.mirror = true;
    particle.Update(0, 0, 0);
    particle.Render(env.view);
    ASSERT_EQ(submitted.size(), 1u);
    float px = 0, py = 0, rhw = 0;
    g_renderer->ProjectVertex(Vec3f{}, env.view, px, py, rhw);
    const float z = g_renderer->GetSpriteScale(rhw);
    // Vertex 0 is corner 3 (-8, 4) turned a quarter: (-4, -8), up to the angle constant.
    EXPECT_NEAR(submitted[0].vertices[0].x, -4.0f * z + particle.anchorX, 0.01f);
    EXPECT_NEAR(submitted[0].vertices[0].y, -8.0f * z + particle.anchorY, 0.01f);
    // Mirrored: vertex 0 takes vertex 2's texture coordinates.
    EXPECT_FLOAT_EQ(submitted[0].vertices[0].u, 1.0f);
    EXPECT_FLOAT_EQ(submitted[0].vertices[2].u, 0.0f);
}

TEST_F(EZ2STRParticleDrawTest, APinnedAnimationFollowsItsWindowAndHidesWithoutIt)
{
    Play({Layer({Key(0, 0), Key(9, 0)}), Layer({Key(0, 0), Key(9, 0)})});
    particle.renderFlags = CParticle::kFlagsScreen;
    particle.attachToWindow = true;
    particle.windowId = 12;
    particle.screenOffsetX = 5.0f;
    env.windows[12] = {100.0f, 50.0f};
    particle.Update(0, 0, 0);
    EXPECT_TRUE(particle.visible);
    EXPECT_FLOAT_EQ(particle.anchorX, 105.0f);
    EXPECT_FLOAT_EQ(particle.anchorY, 50.0f);
    env.windows.clear();
    EXPECT_TRUE(particle.Update(0, 0, 0)); // still playing
    EXPECT_FALSE(particle.visible);
    particle.Render(env.view);
    EXPECT_TRUE(submitted.empty());
}

} // namespace
