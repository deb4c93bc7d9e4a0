// The casting column and rings as the world draws them: a light pillar (effect 54) and the
// pulsing ring (effect 12) on a carrier at the middle of the picture, seen from above at
// a slant, compared with their golden picture.
#include "3dlib/CTexMgr.h"
#include "effect/launcher/CVelEffect.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/launcher/LauncherTestRig.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{

TEST(CastingRingGolden, APillarAndAPulsingRingMatchTheirGolden)
{
    platform::Random::Seed(1);
    RenderRig render(2, 160, 120);
    ASSERT_EQ(render.result, 0);
    // Each wall texture: light rising from nothing at the top to full at the foot, with
    // darker seams across its columns so that the turning walls show.
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource(
        [](const char*, const std::function<void(const TexImage&)>& use)
        {
            std::vector<uint32_t> pixels(32 * 16);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 32; ++x)
                {
                    const int seam = x % 8 == 0 ? 120 : 255;
                    const int level = std::min(255, seam * y / 15);
                    pixels[static_cast<size_t>(y * 32 + x)] =
                        0xFF000000u | static_cast<uint32_t>(level) << 16 | static_cast<uint32_t>(level) << 8 |
                        static_cast<uint32_t>(level);
                }
            use(TexImage{32, 16, pixels.data(), false});
            return true;
        });
    {
        LauncherTestRig rig;
        const int savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        rig.master->position = Vec3f{};
        rig.env.durations[54] = 20;
        rig.env.durations[12] = 20;
        ASSERT_NE(rig.Launch(54), nullptr);
        ASSERT_NE(rig.Launch(12), nullptr);
        CRenderer& r = *render.renderer;
        // From behind and above the carrier, tilted down toward it, as the game's camera.
        Matrix turn;
        turn.MakeRotateX(0.45f);
        Matrix away;
        away.MakeTranslate(0.0f, 30.0f, 190.0f);
        Matrix view;
        view.Multiply(turn, away);
        for (int tick = 0; tick < 24; ++tick)
        {
            rig.env.world.ProcessGameObjects();
            r.SetBackgroundColor(0xFF182028);
            r.ClearBackground();
            rig.env.world.RenderGameObjects(view);
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
            rig.env.world.OnFrameFlushed();
        }
        g_frameTickCount = savedTicks;
        ExpectMatchesGolden(
            render.window,
            (std::filesystem::path(__FILE__).parent_path() / "golden" / "casting_rings.png").string());
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

} // namespace
