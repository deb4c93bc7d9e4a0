#include "effect/primitive/CEffectPrim.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

CEffectPrim* Launch(FakePrimLauncher& launcher, int id, const Vec3f& at)
{
    CEffectPrim* p = launcher.Launch(id);
    p->duration = 300;
    p->AllocTextures(1);
    p->position = at;
    return p;
}

SPrimSegment& On(CEffectPrim& p, int k, int16_t alpha, float scale)
{
    SPrimSegment& s = p.segments[k];
    s.state = 1;
    s.alpha = alpha;
    s.scale = scale;
    return s;
}

// One frame with five primitives set by hand: glyph quads (33) on the left, colour layers
// (82), orbiters in three sizes (99), growing squares with outlines (68) and a jittered
// bolt (102) running across the front.
TEST(SegmentQuadGolden, GlyphsLayersOrbitersSquaresAndABoltMatchTheirGolden)
{
    RenderRig rig(2, 320, 200);
    ASSERT_EQ(rig.result, 0);
    FakeEffectEnvironment env;
    FakePrimLauncher launcher(&env.world);
    launcher.duration = 100000;

    // Glyphs in scheme 10 (pale yellow, additive), turned 20 degrees apart, pulsing.
    CEffectPrim* glyphs = Launch(launcher, 33, {});
    glyphs->segments[0].pointDone[2] = 10;
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = On(*glyphs, k, 220, 9.0f + 2.0f * static_cast<float>(k));
        s.angle2 = static_cast<int16_t>(20 * k);
        s.size() = static_cast<float>(30 * k);
        s.corners[0] = Vec3f{-72.0f + 20.0f * static_cast<float>(k % 2), -4.0f * static_cast<float>(k),
                             -10.0f + 26.0f * static_cast<float>(k / 2)};
    }

    // Colour layers: blue, green, red and white schemes in a row, in three shapes.
    CEffectPrim* layers = Launch(launcher, 82, {});
    const int layerSchemes[4] = {18, 19, 20, 0};
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = On(*layers, k, 160, 12.0f);
        s.pointDone[2] = static_cast<uint8_t>(layerSchemes[k]);
        s.profile[10] = static_cast<float>(k % 3);
        s.angle2 = 45;
        s.corners[0] = Vec3f{-45.0f + 30.0f * static_cast<float>(k), 0.0f, 100.0f};
    }

    // Orbiters: two segments, the blue and the red kind, four orbiters each.
    CEffectPrim* orbiters = Launch(launcher, 99, {-5.0f, 0.0f, 10.0f});
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = On(*orbiters, k, 0, 7.0f);
        s.frameCounter = 200;
        s.pointDone[4] = static_cast<uint8_t>(2 * k);
        s.profile[20] = 10.0f + 25.0f * static_cast<float>(k);
        for (int o = 0; o < 4; ++o)
        {
            s.profile[4 * o + 1] = 120.0f + 30.0f * static_cast<float>(o);
            s.profile[4 * o + 3] = static_cast<float>(90 * o + 30 * k);
        }
    }

    // Growing squares: an outlined kind 5 and a slanted kind 7 beside it.
    CEffectPrim* squares = Launch(launcher, 68, {45.0f, 0.0f, 10.0f});
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = On(*squares, k, 0, 4.0f);
        s.pointDone[4] = static_cast<uint8_t>(k == 0 ? 5 : 7);
        s.profile[0] = k == 0 ? -12.0f : 12.0f; // value1: the shift along x
        for (int v = 1; v <= 10; ++v)
            s.profile[v] = 12.0f * static_cast<float>(v);
    }

    // A bolt of 20 links from the left front to the right, waving 15 up and down.
    CEffectPrim* bolt = Launch(launcher, 102, {});
    SPrimSegment& b = On(*bolt, 0, 230, 60.0f);
    b.frameCounter = 1;
    b.distance = 1.5f;
    b.param = 0;
    b.corners[0] = Vec3f{-120.0f, -30.0f, -50.0f};
    b.corners[1] = Vec3f{1.0f, 20.0f, 0.0f};
    for (int j = 0; j <= 20; ++j)
        b.profile[j] = static_cast<float>(36 * j);

    CRenderer& r = *rig.renderer;
    Matrix view;
    view.MakeLookAt({0.0f, -220.0f, -300.0f}, {0.0f, -20.0f, 30.0f}, {0.0f, 1.0f, 0.0f});
    platform::Random::Seed(17);
    r.SetBackgroundColor(0xFF182028);
    r.ClearBackground();
    env.world.RenderGameObjects(view);
    ASSERT_TRUE(r.DrawScene());
    r.Flip(false);
    env.world.OnFrameFlushed();
    ExpectMatchesGolden(rig.window, (std::filesystem::path(__FILE__).parent_path() / "golden" /
                                     "segment_quads.png")
                                        .string());
}

} // namespace
