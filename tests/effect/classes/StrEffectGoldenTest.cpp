#include "3dlib/CTexMgr.h"
#include "effect/classes/auras/CFromTheAbyssEffect.h"
#include "effect/classes/ground/CAstralStrikeEffect.h"
#include "effect/classes/missiles/CAcidifiedThrow.h"
#include "resource/CEZeffectRes.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <string>

namespace
{

// The STR classes drawn through the renderer: every clip a square quad of a picture
// coloured by its name, the ground layers violet rings, the upper ones light glows.
class StrEffectGoldenTest : public StrEffectClassTest
{
protected:
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        ServeTextures(
            [](const std::string& name, int x, int y)
            {
                const int dx = 2 * x - 15;
                const int dy = 2 * y - 15;
                const int d2 = dx * dx + dy * dy;
                if (name.find("bottom") != std::string::npos)
                    return d2 > 120 && d2 < 225 ? 0xFF9060FFu : 0x00000000u;
                if (name.find("water") != std::string::npos)
                    return d2 < 200 ? 0xFF40C0FFu : 0x00000000u;
                if (name.find("abyss") != std::string::npos)
                    return d2 < 225 ? 0xFFC070FFu - static_cast<uint32_t>(d2 / 2) * 0x010001u : 0x00000000u;
                return d2 < 225 ? 0xFFFFE080u - static_cast<uint32_t>(d2 / 2) * 0x010100u : 0x00000000u;
            });
        CEZeffectRes::SetTextureLoader(
            [](const std::string& name)
            { return g_texMgr.GetTexture(name.c_str(), true, false, true, false); });
    }
    void TearDown() override
    {
        CEZeffectRes::SetTextureLoader(nullptr);
        StrEffectClassTest::TearDown();
    }
};

TEST_F(StrEffectGoldenTest, TheStrikeZoneDropsItsSubStrikesAroundThePlace)
{
    AddStrClips({"astralstrike\\astralstrike_bottom\\astralstrike_bottom.str",
                 "astralstrike\\astralstrike\\astralstrike.str"},
                12);
    for (int v = 1; v <= 3; ++v)
    {
        const std::string sub = "astralstrike_sub_" + std::to_string(v);
        AddStrClip("astralstrike\\" + sub + "\\" + sub + ".str", 16);
        AddStrClip("astralstrike\\" + sub + "_bottom\\" + sub + "_bottom.str", 16);
    }
    env.AddActor(9, {});
    auto* strike = Launch<CAstralStrikeEffect>(1768, 9);
    ASSERT_NE(strike, nullptr);
    strike->m_colourParam = 10;
    ExpectGolden("astral_strike.png", 40, EffectTestView(220.0f, 10.0f, -0.5f));
    EXPECT_GE(strike->GetSubParticles().size(), 4u);
}

TEST_F(StrEffectGoldenTest, TheFlaskLandsAndItsZonePlaysOnTheTarget)
{
    AddStrClips({"acidified_zone_fire\\acidified_zone_fire_c\\acidified_zone_fire_c.str",
                 "acidified_zone_fire\\acidified_zone_fire_b\\acidified_zone_fire_b.str",
                 "acidified_zone_fire\\acidified_zone_fire_b_bottom\\acidified_zone_fire_b_bottom.str",
                 "acidified_zone_fire\\acidified_zone_fire_water\\acidified_zone_fire_water.str"},
                30);
    env.AddActor(9, {-20.0f, 0.0f, 0.0f});
    env.AddActor(10, {20.0f, 0.0f, 0.0f});
    SEffectLaunchInfo info;
    info.effectId = 2206;
    info.ownerGid = 9;
    info.targetGid = 10;
    info.x = -20.0f;
    ASSERT_NE(g_effectMgr->LaunchEffect(info), nullptr);
    ExpectGolden("acid_zone_fire.png", 18, EffectTestView(150.0f, 10.0f, -0.5f));
}

TEST_F(StrEffectGoldenTest, FiveShadowBallsStandAroundTheirOwner)
{
    AddStrClip("from_the_abyss\\from_the_abyss_shadowball_create\\from_the_abyss_shadowball_create.str", 4);
    AddStrClip("from_the_abyss\\from_the_abyss_shadowball\\from_the_abyss_shadowball.str", 12);
    env.AddActor(9, {});
    auto* abyss = Launch<CFromTheAbyssEffect>(2109, 9);
    ASSERT_NE(abyss, nullptr);
    abyss->SetBallCount(5);
    ExpectGolden("shadow_balls.png", 10, EffectTestView(45.0f, 11.0f, 0.0f));
    EXPECT_EQ(abyss->GetBallCount(), 5);
}

} // namespace
