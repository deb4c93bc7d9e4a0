#include "actor/CGameActor.h"
#include "skill/SkillActions_SH.h"
#include "tests/skill/NamedEffectFixture.h"

#include <cmath>
#include <vector>

namespace
{

// The skill actions of the SOA_, SH_ and SKE_ skills.
class SkillActionsSoulTest : public NamedEffectFixture
{
protected:
    std::vector<std::string> Names() const override
    {
        return {"talisman_of_soul_stealing", "talisman_of_magician",     "chul_ho_sonic_claw",
                "chul_ho_sonic_claw_wave_3", "colors_of_hyun_rok_water", "sunset_blast",
                "sunset_blast_small"};
    }
};

TEST_F(SkillActionsSoulTest, FiveSoulSkillsAndOneBlessingAreAimedAtPlayers)
{
    int aimed = 0;
    for (int id = 5418; id <= 5432; ++id)
        aimed += mgr.IsPlayerTargetSkill(id) ? 1 : 0;
    EXPECT_EQ(aimed, 5);
    for (int id : {5418, 5419, 5420, 5423, 5432, 5448})
        EXPECT_TRUE(mgr.IsPlayerTargetSkill(id)) << id;
}

TEST_F(SkillActionsSoulTest, SoulStealingWithoutATargetShowsOnlyTheSourcesTalisman)
{
    EXPECT_TRUE(mgr.OnSkillEffect(5424, 30, source, nullptr));
    EXPECT_EQ(g_effectMgr->GetOwnerList(kSource), nullptr);
    mgr.OnSkillUse(5424, source, nullptr, nullptr);
    EXPECT_EQ(Named("talisman_of_soul_stealing", kSource).size(), 1u);
    mgr.OnSkillUse(5424, nullptr, target, nullptr);
    EXPECT_EQ(Named("talisman_of_magician", kTarget).size(), 1u);
}

// An actor that keeps the numbers it is asked to show.
class NumberCatcher : public CGameActor
{
public:
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override
    {
        if (msg == CGameActor::MSG_SHOW_NUMBER)
            numbers.push_back({sender, a, b, c, d});
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
    struct Number
    {
        CGameObject* sender;
        int64_t value, colour, kind, last;
    };
    std::vector<Number> numbers;
};

TEST_F(SkillActionsSoulTest, SoulStealingFloatsTheLevelOverTheTargetInRed)
{
    NumberCatcher caught;
    mgr.OnSkillEffect(5424, 30, source, &caught);
    ASSERT_EQ(caught.numbers.size(), 1u);
    EXPECT_EQ(caught.numbers[0].sender, nullptr);
    EXPECT_EQ(caught.numbers[0].value, 30);
    EXPECT_EQ(caught.numbers[0].colour, 0xFF0000FF);
    EXPECT_EQ(caught.numbers[0].kind, 114);
    EXPECT_EQ(caught.numbers[0].last, 0);
    mgr.OnSkillEffect(5424, -2, source, &caught);
    ASSERT_EQ(caught.numbers.size(), 2u);
    EXPECT_EQ(caught.numbers[1].value, -2) << "the level as it stands, sign and all";
}

TEST_F(SkillActionsSoulTest, TheSonicClawSendsTheWaveOfTheTargetsSector)
{
    // Without a camera every target stands at screen angle 0: sector 3, wave 3.
    mgr.OnSkillEffect(5435, 1, source, target);
    EXPECT_EQ(Named("chul_ho_sonic_claw", kSource).size(), 1u);
    EXPECT_EQ(Named("chul_ho_sonic_claw_wave_3", kSource).size(), 1u);
    g_effectMgr->DeleteAllEffects();
    mgr.OnSkillEffect(5435, 1, source, nullptr);
    EXPECT_EQ(Named("chul_ho_sonic_claw", kSource).size(), 1u);
    EXPECT_TRUE(Named("chul_ho_sonic_claw_wave_3", kSource).empty());
    // The element colours by level; other levels show nothing.
    for (int level : {0, 8})
        mgr.OnSkillEffect(5444, level, target, nullptr);
    EXPECT_EQ(g_effectMgr->GetOwnerList(kTarget), nullptr);
    mgr.OnSkillEffect(5444, 1, target, nullptr);
    EXPECT_EQ(Named("colors_of_hyun_rok_water", kTarget).size(), 1u);
}

// Each 30-degree sector's first and last angle, from sector 0 at 255 degrees round to
// sector 11 ending at 254.
TEST(SonicClawSectors, EachSectorsFirstAndLastAngleSendItsWave)
{
    const int waves[12] = {12, 1, 1, 3, 5, 5, 6, 7, 7, 9, 11, 11};
    for (int sector = 0; sector < 12; ++sector)
    {
        const int first = (sector * 30 + 255) % 360;
        for (int angle : {first, first + 29})
            EXPECT_EQ(CSkillAction_SH_CHUL_HO_SONIC_CLAW::WaveAt(angle % 360), waves[sector]) << angle % 360;
    }
    EXPECT_EQ(CSkillAction_SH_CHUL_HO_SONIC_CLAW::WaveAt(360), 3) << "a whole turn is angle 0";
    EXPECT_EQ(CSkillAction_SH_CHUL_HO_SONIC_CLAW::WaveAt(-200), 0) << "outside the sectors";
}

TEST_F(SkillActionsSoulTest, TheSunsetBlastScattersSixSmallBlastsAroundTheTarget)
{
    mgr.OnSkillEffect(5467, 1, source, target);
    EXPECT_EQ(Named("sunset_blast", kTarget).size(), 1u);
    const std::vector<CEZ2STREffectEx*> small = Named("sunset_blast_small", 0);
    ASSERT_EQ(small.size(), 6u);
    for (CEZ2STREffectEx* e : small)
    {
        const float dx = e->m_position.x - 50.0f, dz = e->m_position.z - 60.0f;
        EXPECT_GE(dx, -14.0f);
        EXPECT_LE(dx, 15.0f);
        EXPECT_GE(dz, -14.0f);
        EXPECT_LE(dz, 15.0f);
        EXPECT_EQ(e->m_position.y, 1.0f);
    }
}

// The rising sun and moon only put the user in their stance; the line's blasts and kicks
// use the same stances.
TEST_F(SkillActionsSoulTest, TheRisingSunAndMoonOnlyPutTheUserInItsStance)
{
    const struct
    {
        int skillId, useState;
    } stances[] = {{5465, 52}, {5466, 52}, {5467, 52}, {5468, 53}, {5469, 53}, {5470, 53}, {5474, 53}};
    for (const auto& c : stances)
        EXPECT_EQ(mgr.GetUseState(c.skillId).value, c.useState) << c.skillId;
    for (int skillId : {5465, 5468})
    {
        mgr.OnCastBegin(skillId, 1000, source);
        mgr.OnCastTarget(skillId, source, target);
        mgr.OnSkillEffect(skillId, 1, source, target);
        mgr.OnSkillUse(skillId, source, target, nullptr);
    }
    EXPECT_EQ(g_effectMgr->GetOwnerList(kSource), nullptr);
    EXPECT_EQ(g_effectMgr->GetOwnerList(kTarget), nullptr);
    EXPECT_TRUE(source->GetEffects().empty());
}

} // namespace
