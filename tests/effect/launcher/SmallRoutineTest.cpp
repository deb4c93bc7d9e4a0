#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using SmallRoutineTest = RoutineTest;

TEST_F(SmallRoutineTest, OverlaysCoverTheViewInTheirTextureOrColourAndRestart)
{
    struct Case
    {
        int id;
        int primId;
        std::string texture;
        uint32_t argb;    // the primitive's colour (all bits set when not written)
        uint8_t mode;     // mode11 of the first segment
        float scale;      // the first segment's size (0 when not written)
    };
    const Case cases[] = {
        {335, 72, "effect\\poison_f.bmp", 0xFFFFFFFFu, 0, 30.0f},
        // Red, green, blue in the colour's bytes from the top: 669 packs blue, 673 red.
        {669, 172, "effect\\white02.bmp", 0x000000FFu, 1, 0.0f},
        {673, 172, "effect\\white02.bmp", 0x00FF0000u, 2, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.master->position = Vec3f{40.0f, -5.0f, 70.0f};
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect, 2));
        std::vector<CEffectPrim*> prims;
        for (CEffectPrim* prim : Prims(effect))
            if (prim->primId == c.primId)
                prims.push_back(prim);
        ASSERT_EQ(prims.size(), 1u);
        const CEffectPrim* prim = prims[0];
        EXPECT_NE(prim->renderFlags & 0x200, 0);
        EXPECT_EQ(prim->duration, 100);
        EXPECT_EQ(TextureName(prim), c.texture);
        EXPECT_EQ(prim->argb, c.argb);
        EXPECT_EQ(prim->segments[0].state, 1);
        EXPECT_EQ(prim->segments[0].pointDone[10], c.mode);
        EXPECT_FLOAT_EQ(prim->segments[0].scale, c.scale);
        for (int k = 1; k < 4; ++k)
            EXPECT_EQ(prim->segments[k].state, 0);
        // The restart frame brings the overlay again and the effect then lasts.
        effect->m_frame = CVelEffect::kRestartFrame;
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(effect->m_duration, CVelEffect::kRestartDuration);
        int overlays = 0;
        for (const CEffectPrim* p : Prims(effect))
            overlays += p->primId == c.primId;
        EXPECT_EQ(overlays, 2);
    }
}

TEST_F(SmallRoutineTest, FireworksSoundOnFrame300AndLoopWhileTheEffectLasts)
{
    const std::string sound = platform::AcpLiteral("effect\\폭죽.wav");
    const auto heard = [this, &sound] {
        int count = 0;
        for (const auto& s : rig.env.sounds)
            count += s.name == sound;
        return count;
    };
    // Too short to reach frame 300: silent, and over by duration.
    CVelEffect* brief = Start(301, 300);
    ASSERT_TRUE(Run(brief, 299));
    EXPECT_FALSE(Run(brief, 2));
    EXPECT_EQ(heard(), 0);
    Reset();
    // Long enough: the frame count goes back to 299 past 2300 and the sound comes again,
    // and the effect never reaches its duration.
    CVelEffect* looping = Start(301, 2400);
    ASSERT_TRUE(Run(looping, 301));
    EXPECT_EQ(heard(), 1);
    ASSERT_TRUE(Run(looping, 2001));
    EXPECT_EQ(heard(), 1);
    ASSERT_TRUE(Run(looping, 2));
    EXPECT_EQ(heard(), 2);
    ASSERT_TRUE(Run(looping, 4000));
    EXPECT_LE(looping->m_frame, 2301);
}

TEST_F(SmallRoutineTest, AnAnimationOnlyEffectEndsWithoutItsClip)
{
    CVelEffect* effect = Start(246, 100);
    EXPECT_FALSE(Run(effect));
}

TEST_F(SmallRoutineTest, OnlyThePlayersOwnEffectShoutsALineAndNeverInAReplay)
{
    CVelEffect* effect = Start(295, 100);
    // On another actor: nothing.
    ASSERT_TRUE(Run(effect, 3));
    EXPECT_TRUE(rig.env.modeMessages.empty());
    // On the player: message 165 with the kind, on frame 0 only.
    CRenderObject* actor = effect->m_master;
    effect->m_master = rig.player;
    effect->m_frame = 0;
    effect->ProcessEffect295(1);
    effect->m_frame = 1;
    effect->ProcessEffect295(1);
    EXPECT_EQ(rig.env.modeMessages, (std::vector<std::pair<int, int>>{{165, 1}}));
    // While a replay plays back the player says nothing.
    rig.env.modeMessages.clear();
    rig.env.replayPlaying = true;
    effect->m_frame = 0;
    effect->ProcessEffect295(0);
    EXPECT_TRUE(rig.env.modeMessages.empty());
    effect->m_master = actor;
}

} // namespace
