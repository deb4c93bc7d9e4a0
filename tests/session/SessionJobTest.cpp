#include "RecordingSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/JobId.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(SessionJobs, FamilyRangesHaveTheirEdges)
{
    struct Case
    {
        int job;
        bool pc, npc, homun, monster;
    };
    const Case cases[] = {
        {0, true, false, false, false},       {30, true, false, false, false},
        {31, false, false, false, false},     {4000, false, false, false, false},
        {4001, true, false, false, false},    {5999, true, false, false, false},
        {6000, false, false, false, false},   {45, false, true, false, false},
        {999, false, true, false, false},     {1000, false, false, false, false},
        {1001, false, false, false, true},    {3998, false, false, false, true},
        {19998, false, true, false, false},   {19999, false, false, false, false},
        {6016, false, false, true, false},    {6017, false, false, false, false},
        {6048, false, false, true, false},    {20021, false, false, false, true},
        {31999, false, false, false, true},   {32000, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CSessionMgr::IsPcJob(c.job), c.pc) << c.job;
        EXPECT_EQ(CSessionMgr::IsNpcJob(c.job), c.npc) << c.job;
        EXPECT_EQ(CSessionMgr::IsHomunculusJob(c.job), c.homun) << c.job;
        EXPECT_EQ(CSessionMgr::IsMonsterJob(c.job), c.monster) << c.job;
    }
    EXPECT_TRUE(CSessionMgr::IsHomunOrMercJob(6017));
    EXPECT_TRUE(CSessionMgr::IsBardDancerJob(4069, true));
    EXPECT_FALSE(CSessionMgr::IsBardDancerJob(4069, false));
    EXPECT_FALSE(CSessionMgr::IsOrdinaryNpcClass(104));
    EXPECT_TRUE(CSessionMgr::IsOrdinaryNpcClass(105));
}

TEST(SessionJobs, MountedJobFollowsTheOptionBits)
{
    CSessionMgr s;
    struct Case
    {
        int job;
        uint32_t option;
        int mado;
        int expected;
    };
    const Case cases[] = {
        {4054, (1u << 19) | (1u << 23), 0, 4080},
        {4054, (1u << 24) | (1u << 26), 0, 4090},
        {4060, 1u << 26, 0, 4095},
        {7, 1u << 19, 0, 7},
        {7, 1u << 5, 0, 13},
        {4258, 1u << 5, 0, 4281},
        {4056, 1u << 21, 0, 4084},
        {4253, 0, 1, 4279},
        {4302, 1u << 15, 0, 4316},
        {4302, 0, 0, 4302},
    };
    for (const Case& c : cases)
    {
        s.m_jobId = c.job;
        s.m_playerOption = c.option;
        s.m_madoGearKind = c.mado;
        EXPECT_EQ(s.GetMountedJob(), c.expected) << c.job;
    }
}

TEST(SessionJobs, MountTablesMapBothWays)
{
    EXPECT_EQ(CSessionMgr::GetAllJobMountId(4238), 4234);
    EXPECT_EQ(CSessionMgr::GetAllJobMountId(4316), 4309);
    EXPECT_EQ(CSessionMgr::GetAllJobMountId(4300), 4300);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4231), 4223);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4202), 4054);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4123), 4047);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4309), 4302);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4048), 4048);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(13), 7);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4095), 4060);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(4279), 4253);
}

TEST(SessionJobs, BodyScaleLevelsAndTableIndex)
{
    EXPECT_FLOAT_EQ(CSessionMgr::GetJobBodyScale(4220), 0.8f);
    EXPECT_FLOAT_EQ(CSessionMgr::GetJobBodyScale(4191), 0.75f);
    EXPECT_FLOAT_EQ(CSessionMgr::GetJobBodyScale(4096), 0.82f);
    EXPECT_FLOAT_EQ(CSessionMgr::GetJobBodyScale(4054), 1.0f);
    EXPECT_EQ(CSessionMgr::JobTableIndex(3950), 3950);
    EXPECT_EQ(CSessionMgr::JobTableIndex(3951), 1);
    EXPECT_EQ(CSessionMgr::JobTableIndex(4252), 302);
    EXPECT_STREQ(CSessionMgr::MaxBaseLevelKey(4252), "BaseLevel4th");
    EXPECT_STREQ(CSessionMgr::MaxBaseLevelKey(4054), "BaseLevel3rd");
    EXPECT_STREQ(CSessionMgr::MaxBaseLevelKey(4008), "BaseLevel2nd");
    EXPECT_STREQ(CSessionMgr::MaxBaseLevelKey(4218), "BaseLevelDoram");
    EXPECT_STREQ(CSessionMgr::MaxBaseLevelKey(7), "BaseLevel");
    EXPECT_STREQ(CSessionMgr::MaxJobLevelKey(23), "JobLevelSuperNovice");
    EXPECT_STREQ(CSessionMgr::MaxJobLevelKey(4001), "JobLevelNovice");
    EXPECT_STREQ(CSessionMgr::MaxJobLevelKey(24), "JobLevel2nd");
    EXPECT_STREQ(CSessionMgr::MaxJobLevelKey(4190), "JobLevelUpperJob");
    EXPECT_STREQ(CSessionMgr::MaxJobLevelKey(7), "JobLevelBase");
    CSessionMgr s;
    s.m_maxLevels["BaseLevel3rd"] = 175;
    EXPECT_EQ(s.GetMaxBaseLevel(4054), 175);
    EXPECT_EQ(s.GetMaxBaseLevel(7), 0);
    EXPECT_FLOAT_EQ(CSessionMgr::GetMotionSpeedFactor(12, 0, 27, 1), 3.0f);
    EXPECT_FLOAT_EQ(CSessionMgr::GetMotionSpeedFactor(5, 0, 0, 0), 5.85f);
    EXPECT_FLOAT_EQ(CSessionMgr::GetMotionSpeedFactor(5, 0, 0, 1), 6.0f);
}

TEST(SessionJobs, OptionBitTestsAndChanges)
{
    EXPECT_TRUE(CSessionMgr::IsRidingOption(0x20));
    EXPECT_FALSE(CSessionMgr::IsRidingOption(0x10));
    EXPECT_TRUE(CSessionMgr::DragonOptionChanged(0, 0x80000));
    EXPECT_FALSE(CSessionMgr::DragonOptionChanged(0x80000, 0x80001));
    EXPECT_TRUE(CSessionMgr::HasNoOption(0));
    EXPECT_TRUE(CSessionMgr::HasOptionBit28(0x10000000));
}

TEST(SessionJobs, SetJobAcrossTheFourthTierTellsTheGameMode)
{
    RecordingSessionHost host;
    CSessionMgr s;
    s.SetHost(&host);
    host.gameMode = true;
    s.SetJob(4054);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"update"}));
    s.SetJob(4252);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"mode 324 0 0", "update"}));
    EXPECT_EQ(s.m_jobId, 4252);
}

TEST(SessionGroups, ItemTypesLocationsAndSkillIds)
{
    EXPECT_FALSE(CSessionMgr::IsCostumeLocation(0x8000));
    EXPECT_TRUE(CSessionMgr::IsCostumeLocation(0xC00));
    EXPECT_FALSE(CSessionMgr::IsCostumeLocation(0x2400));
    EXPECT_FALSE(CSessionMgr::IsHiddenNameSkill(296));
    EXPECT_TRUE(CSessionMgr::IsHiddenNameSkill(303));
    EXPECT_FALSE(CSessionMgr::IsMercSkill(8242));
    EXPECT_FALSE(CSessionMgr::IsHomunSkill(-1));
    EXPECT_TRUE(CSessionMgr::IsUsableTabItemType(18));
    EXPECT_TRUE(CSessionMgr::IsItemType18(18));
    EXPECT_FALSE(CSessionMgr::IsEtcTabItemType(18));
    EXPECT_FALSE(CSessionMgr::IsUsableTabItemType(20) || CSessionMgr::IsUnstackableItemType(20) ||
                 CSessionMgr::IsEtcTabItemType(20));
}

TEST(SessionGroups, EquipSlotsOfLocations)
{
    auto slots = [](int location) {
        const CSessionMgr::EquipSlots s = CSessionMgr::GetEquipSlots(location);
        return std::vector<int>{s.s2, s.s1, s.s0};
    };
    EXPECT_EQ(slots(34), (std::vector<int>{1, 5, -1}));
    EXPECT_EQ(slots(0x8000), (std::vector<int>{15, -1, -1}));
    EXPECT_EQ(slots(769), (std::vector<int>{0, 8, 9}));
    EXPECT_EQ(slots(7168), (std::vector<int>{0, 8, 9}));
    EXPECT_EQ(slots(0x20000), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(slots(0), (std::vector<int>{-1, -1, -1}));
}

} // namespace

TEST(SessionJobs, NamedJobIdsBelongToTheirFamilies)
{
    EXPECT_EQ(JobId::NOVICE, 0);
    EXPECT_EQ(JobId::SUMMER2, 30);
    EXPECT_EQ(JobId::KNIGHT_H, 4008);
    EXPECT_EQ(JobId::SKY_EMPEROR2, 4316);
    // Every named id is a player job, and the names agree with the family tests.
    const int named[] = {JobId::NOVICE,      JobId::CHICKEN,      JobId::SUMMER2,         JobId::KNIGHT_H,
                         JobId::RUNE_KNIGHT, JobId::DO_SUMMONER,  JobId::DRAGON_KNIGHT,  JobId::HYPER_NOVICE,
                         JobId::MADOGEAR,    JobId::SKY_EMPEROR2, JobId::SPIRIT_HANDLER_RIDING};
    for (int job : named)
        EXPECT_TRUE(CSessionMgr::IsPcJob(job)) << job;
    EXPECT_TRUE(CSessionMgr::IsHighJob(JobId::KNIGHT_H));
    EXPECT_TRUE(CSessionMgr::IsRuneKnightTierJob(JobId::RUNE_KNIGHT));
    EXPECT_TRUE(CSessionMgr::IsDragonKnightTierJob(JobId::DRAGON_KNIGHT));
    EXPECT_TRUE(CSessionMgr::IsDoramJob(JobId::DO_SUMMONER));
    EXPECT_TRUE(CSessionMgr::IsHyperNovice(JobId::HYPER_NOVICE));
    EXPECT_TRUE(CSessionMgr::IsKagerouOboroJob(JobId::OBORO));
    EXPECT_TRUE(CSessionMgr::IsBardDancerJob(JobId::DANCER, true));
    EXPECT_TRUE(CSessionMgr::IsBardDancerJob(JobId::MINSTREL, false));
    // The mounts by name.
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(JobId::CHICKEN), JobId::KNIGHT);
    EXPECT_EQ(CSessionMgr::GetBaseJobOfMount(JobId::LION_RUNE_KNIGHT), JobId::RUNE_KNIGHT);
    EXPECT_EQ(CSessionMgr::GetAllJobMountId(JobId::SKY_EMPEROR2), JobId::SKY_EMPEROR_RIDING);
}
