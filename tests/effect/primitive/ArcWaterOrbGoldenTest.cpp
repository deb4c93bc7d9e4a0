#include "3dlib/CTexMgr.h"
#include "effect/primitive/CEffectPrim.h"
#include "platform/text/Random.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Textures made up by name: "blob" a soft round spot, "water<n>" pale blue stripes that
// move down with n, anything else a white band fading toward its edges.
void MakeArcWaterImage(const char* name, const std::function<void(const TexImage&)>& use)
{
    constexpr int kSize = 16;
    std::vector<uint32_t> pixels(kSize * kSize);
    const bool blob = std::strcmp(name, "blob") == 0;
    const bool water = std::strncmp(name, "water", 5) == 0;
    const int shift = water ? std::atoi(name + 5) : 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            int level = 255;
            if (blob)
            {
                const float dx = static_cast<float>(x) - 7.5f;
                const float dy = static_cast<float>(y) - 7.5f;
                level = std::max(0, 255 - static_cast<int>(std::sqrt(dx * dx + dy * dy) * 34.0f));
            }
            else if (water)
                level = (y + shift) % 4 == 0 ? 255 : 150;
            else
                level = std::max(0, 255 - std::abs(2 * y - kSize + 1) * 16);
            const auto l = static_cast<uint32_t>(level);
            const uint32_t blue = water ? 255u : l;
            pixels[static_cast<size_t>(y * kSize + x)] =
                l << 24 | (l * 3 / 4) << 16 | (l * 7 / 8) << 8 | blue;
        }
    use(TexImage{kSize, kSize, pixels.data(), true});
}

CEffectPrim* LaunchLit(FakePrimLauncher& launcher, int id, const Vec3f& at, int textures)
{
    CEffectPrim* p = launcher.Launch(id);
    p->duration = 300;
    p->AllocTextures(textures);
    p->position = at;
    // The camera looks along +z from above: the facing plates stand upright toward it.
    p->segments[0].angle = 0;
    p->segments[1].angle = 90;
    return p;
}

SPrimSegment& Lit(CEffectPrim& p, int k, int16_t alpha, float scale)
{
    SPrimSegment& s = p.segments[k];
    s.state = 1;
    s.alpha = alpha;
    s.scale = scale;
    return s;
}

// One frame with four primitives set by hand: a water column (142) at the back on the
// left, a lightning arc with its echoes (135) on the right, a glowing orb with its ring
// flashes (145) in the middle and a patch of rising bubbles (150) in front.
TEST(ArcWaterOrbGolden, ArcWaterColumnOrbAndBubblesMatchTheirGolden)
{
    RenderRig rig(2, 320, 200);
    ASSERT_EQ(rig.result, 0);
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource(
        [](const char* name, const std::function<void(const TexImage&)>& use)
        {
            MakeArcWaterImage(name, use);
            return true;
        });
    {
        FakeEffectEnvironment env;
        FakePrimLauncher launcher(&env.world);
        launcher.duration = 100000;

        CEffectPrim* column = LaunchLit(launcher, 142, {-50.0f, 20.0f, 120.0f}, 117);
        for (int slot = 0; slot < 117; ++slot)
            column->textures[static_cast<size_t>(slot)] =
                g_texMgr.GetTexture(("water" + std::to_string(slot % 30)).c_str());
        SPrimSegment& water = Lit(*column, 0, 230, 24.0f);
        water.frameCounter = 12;
        water.angleStep = 20;

        CEffectPrim* arc = LaunchLit(launcher, 135, {-10.0f, 0.0f, 60.0f}, 1);
        arc->textures[0] = g_texMgr.GetTexture("band");
        const int16_t arcAlphas[4] = {250, 110, 80, 50};
        for (int k = 0; k < 4; ++k)
        {
            SPrimSegment& s = Lit(*arc, k, arcAlphas[k], 40.0f);
            s.frameCounter = 5;
            s.distance = 1.2f;
            s.param = static_cast<int16_t>(340 + 12 * k);
            s.corners[0] = Vec3f{-10.0f, -10.0f, 60.0f};
            s.corners[1] = Vec3f{0.6f, 20.0f, 0.0f};
            s.profile[0] = 180.0f;
            for (int j = 1; j <= 20; ++j)
                s.profile[j] = static_cast<float>(9 * (21 - j));
        }

        CEffectPrim* orb = LaunchLit(launcher, 145, {-20.0f, -40.0f, 40.0f}, 2);
        orb->textures[0] = g_texMgr.GetTexture("blob");
        orb->textures[1] = g_texMgr.GetTexture("band");
        SPrimSegment& core = Lit(*orb, 0, 200, 12.0f);
        core.corners[0] = Vec3f{0.0f, -15.0f, 7.0f};
        core.profile[8] = 90.0f;
        for (int k = 0; k < 4; ++k)
        {
            SPrimSegment& ring = orb->segments[k];
            ring.profile[12] = 12.0f + 6.0f * static_cast<float>(k);
            ring.angleStep = static_cast<int16_t>(25 + 40 * k);
            ring.param = static_cast<int16_t>(200 - 30 * k);
        }

        CEffectPrim* bubbles = LaunchLit(launcher, 150, {10.0f, -70.0f, 20.0f}, 1);
        bubbles->textures[0] = g_texMgr.GetTexture("blob");
        SPrimSegment& patch = Lit(*bubbles, 0, 0, 7.0f);
        patch.pointDone[10] = 40;
        patch.pointDone[11] = 80;
        patch.pointDone[12] = 99;
        patch.corners[0] = Vec3f{-16.0f, -1.5f, 0.0f};
        patch.corners[1] = Vec3f{-4.0f, -3.0f, 2.0f};
        patch.corners[2] = Vec3f{8.0f, -5.0f, -1.0f};
        patch.corners[3] = Vec3f{20.0f, -6.0f, 1.0f};

        CRenderer& r = *rig.renderer;
        Matrix view;
        view.MakeLookAt({0.0f, -200.0f, -200.0f}, {0.0f, -40.0f, 60.0f}, {0.0f, 1.0f, 0.0f});
        platform::Random::Seed(23);
        r.SetBackgroundColor(0xFF182028);
        r.ClearBackground();
        env.world.RenderGameObjects(view);
        ASSERT_TRUE(r.DrawScene());
        r.Flip(false);
        env.world.OnFrameFlushed();
        ExpectMatchesGolden(
            rig.window,
            (std::filesystem::path(__FILE__).parent_path() / "golden" / "arc_water_orb.png").string());
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

} // namespace
