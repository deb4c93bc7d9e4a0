// Job ids, job families, mounts and the item and skill groups of the session.
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/JobId.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace
{

bool In(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

bool OneOf(int v, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// All-jobs mount id <- base ids.
struct MountRow
{
    int mount;
    int bases[2];
};

constexpr MountRow kAllJobMounts[] = {
    {4114, {25, -1}},     {4115, {24, -1}},     {4116, {1, -1}},      {4117, {4049, -1}},   {4118, {4011, -1}},
    {4119, {5, -1}},      {4120, {4071, 4078}}, {4121, {4019, -1}},   {4122, {3, -1}},      {4123, {4047, 4048}},
    {4124, {0, -1}},      {4125, {15, -1}},     {4126, {4, -1}},      {4127, {4070, 4077}}, {4128, {23, -1}},
    {4129, {4057, 4063}}, {4130, {2, -1}},      {4131, {16, -1}},     {4132, {4067, 4074}}, {4133, {4055, 4061}},
    {4134, {9, -1}},      {4135, {4017, -1}},   {4136, {4010, -1}},   {4137, {18, -1}},     {4138, {10, -1}},
    {4139, {4016, -1}},   {4140, {4059, 4065}}, {4141, {6, -1}},      {4142, {17, -1}},     {4143, {4072, 4079}},
    {4144, {4018, -1}},   {4145, {12, -1}},     {4146, {4013, -1}},   {4147, {20, -1}},     {4148, {4068, 4075}},
    {4149, {19, -1}},     {4150, {4012, -1}},   {4151, {4069, 4076}}, {4152, {4021, -1}},   {4153, {4020, -1}},
    {4154, {11, -1}},     {4155, {4046, -1}},   {4156, {8, -1}},      {4157, {4009, -1}},   {4158, {4023, -1}},
    {4159, {4024, -1}},   {4160, {4025, -1}},   {4161, {4026, -1}},   {4162, {4027, -1}},   {4163, {4028, -1}},
    {4164, {4034, -1}},   {4165, {4035, -1}},   {4166, {4038, -1}},   {4167, {4039, -1}},   {4168, {4040, -1}},
    {4169, {4041, -1}},   {4170, {4042, -1}},   {4171, {4043, -1}},   {4172, {4045, -1}},   {4173, {4097, -1}},
    {4174, {4099, -1}},   {4175, {4101, -1}},   {4176, {4103, -1}},   {4177, {4104, -1}},   {4178, {4105, -1}},
    {4179, {4106, -1}},   {4180, {4107, -1}},   {4181, {4029, -1}},   {4182, {4108, -1}},   {4183, {4001, -1}},
    {4184, {4002, -1}},   {4185, {4003, -1}},   {4186, {4004, -1}},   {4187, {4005, -1}},   {4188, {4006, -1}},
    {4189, {4007, -1}},   {4192, {4190, -1}},   {4193, {4191, -1}},   {4194, {4031, -1}},   {4195, {4032, -1}},
    {4196, {4033, -1}},   {4197, {4058, 4064}}, {4198, {4056, 4062}}, {4199, {7, -1}},      {4200, {4008, -1}},
    {4201, {4066, 4073}}, {4202, {4054, 4060}}, {4203, {14, -1}},     {4204, {4015, -1}},   {4205, {4100, -1}},
    {4206, {4098, -1}},   {4207, {4030, -1}},   {4208, {4102, -1}},   {4209, {4096, -1}},   {4210, {4037, -1}},
    {4213, {4211, -1}},   {4214, {4212, -1}},   {4216, {4215, -1}},   {4219, {4218, -1}},   {4221, {4220, -1}},
    {4230, {4222, -1}},   {4231, {4223, -1}},   {4232, {4224, -1}},   {4233, {4225, -1}},   {4234, {4226, 4238}},
    {4235, {4227, -1}},   {4236, {4228, -1}},   {4237, {4229, -1}},   {4245, {4239, 4243}}, {4246, {4240, -1}},
    {4247, {4241, 4244}}, {4248, {4242, -1}},   {4265, {4252, -1}},   {4266, {4253, -1}},   {4267, {4254, -1}},
    {4268, {4255, -1}},   {4269, {4256, -1}},   {4270, {4257, -1}},   {4271, {4258, -1}},   {4272, {4259, -1}},
    {4273, {4260, -1}},   {4274, {4261, -1}},   {4275, {4262, -1}},   {4276, {4263, -1}},   {4277, {4264, -1}},
    {4309, {4302, 4316}}, {4310, {4303, -1}},   {4311, {4304, -1}},   {4312, {4305, -1}},   {4313, {4306, -1}},
    {4314, {4307, -1}},   {4315, {4308, -1}},
};

// Mounted ids of the riding, dragon, wolf and mado-gear rules: mounted <- base.
constexpr std::pair<int, int> kMountedJobs[] = {
    {13, 7},      {21, 14},     {4014, 4008}, {4022, 4015}, {4036, 4030}, {4044, 4037}, {4082, 4066},
    {4083, 4073}, {4110, 4102}, {4281, 4258}, {4080, 4054}, {4088, 4054}, {4090, 4054}, {4092, 4054},
    {4094, 4054}, {4081, 4060}, {4089, 4060}, {4091, 4060}, {4093, 4060}, {4095, 4060}, {4109, 4096},
    {4280, 4252}, {4084, 4056}, {4085, 4062}, {4111, 4098}, {4278, 4257}, {4086, 4058}, {4087, 4064},
    {4112, 4100}, {4279, 4253},
};

const std::map<int, int>& BaseOfMountTable()
{
    static const std::map<int, int> table = [] {
        std::map<int, int> t;
        auto put = [&t](int mount, int base) {
            auto it = t.find(mount);
            if (it == t.end() || base < it->second)
                t[mount] = base;
        };
        for (const MountRow& row : kAllJobMounts)
            for (int base : row.bases)
                if (base >= 0)
                    put(row.mount, base);
        for (const auto& [mounted, base] : kMountedJobs)
            put(mounted, base);
        return t;
    }();
    return table;
}

} // namespace

// ---- Families --------------------------------------------------------------------------

bool CSessionMgr::IsPcJob(int job)
{
    return In(job, 0, 30) || In(job, 4001, 5999);
}

bool CSessionMgr::IsNpcJob(int job)
{
    return In(job, 45, 999) || In(job, 10001, 19998);
}

bool CSessionMgr::IsHomunculusJob(int job)
{
    return In(job, 6001, 6016) || In(job, 6048, 6052);
}

bool CSessionMgr::IsHomunOrMercJob(int job)
{
    return In(job, 6001, 6052);
}

bool CSessionMgr::IsHomunculusSJob(int job)
{
    return In(job, 6048, 6052);
}

bool CSessionMgr::IsMercOrHomunSJob(int job)
{
    return In(job, 6018, 6052);
}

bool CSessionMgr::IsKagerouOboroJob(int job)
{
    return In(job, 4211, 4214) || OneOf(job, {4223, 4224, 4231, 4232, 4304, 4305});
}

bool CSessionMgr::IsSpecialMonsterJob(int job)
{
    return In(job, 1285, 1287);
}

bool CSessionMgr::IsHighJob(int job)
{
    return In(job, 4001, 4022) || In(job, 4183, 4189) ||
           OneOf(job, {4118, 4121, 4135, 4136, 4139, 4144, 4146, 4150, 4152, 4153, 4157, 4200, 4204});
}

bool CSessionMgr::IsClassOrHighJob(int job)
{
    return In(job, 1, 20) || IsHighJob(job);
}

bool CSessionMgr::IsRuneKnightTierJob(int job)
{
    return In(job, 4054, 4112) || In(job, 4173, 4180) ||
           OneOf(job, {4120, 4127, 4129, 4132, 4133, 4140, 4143, 4148, 4151, 4182, 4197, 4198, 4201, 4202, 4205,
                       4206, 4208, 4209});
}

bool CSessionMgr::IsDragonKnightTierJob(int job)
{
    return In(job, 4252, 4299) || In(job, 4302, 4329);
}

bool CSessionMgr::IsExpandedAdvancedJob(int job)
{
    return In(job, 4211, 4216) || OneOf(job, {4223, 4224, 4229, 4231, 4232, 4237}) || In(job, 4239, 4248) ||
           In(job, 4302, 4316);
}

bool CSessionMgr::IsSuperNovice(int job)
{
    return OneOf(job, {23, 4045, 4128, 4172});
}

bool CSessionMgr::IsSuperNoviceFamily(int job)
{
    return IsSuperNovice(job) || In(job, 4190, 4193) || job == 4307 || job == 4314;
}

bool CSessionMgr::IsExpandedSuperNovice(int job)
{
    return In(job, 4190, 4193);
}

bool CSessionMgr::IsHyperNovice(int job)
{
    return job == 4307 || job == 4314;
}

bool CSessionMgr::IsDoramJob(int job)
{
    return In(job, 4217, 4221) || job == 4308 || job == 4315;
}

bool CSessionMgr::IsBabyJob(int job)
{
    return In(job, 4023, 4045) || In(job, 4096, 4112) || In(job, 4158, 4182) || job == 4191 ||
           In(job, 4193, 4196) || In(job, 4205, 4210) || job == 4220 || In(job, 4222, 4238) ||
           OneOf(job, {4241, 4242, 4244, 4247, 4248});
}

bool CSessionMgr::IsOrdinaryNpcClass(int job)
{
    return !OneOf(job, {45, 104, 111});
}

bool CSessionMgr::IsBardDancerJob(int job, bool female)
{
    if (female)
        return OneOf(job, {20, 4021, 4043, 4069, 4076, 4105, 4264});
    return OneOf(job, {19, 4020, 4042, 4068, 4075, 4104, 4263});
}

bool CSessionMgr::IsMonsterJob(int spriteJob)
{
    return In(spriteJob, 1001, 3998) || In(spriteJob, 20021, 31999);
}

bool CSessionMgr::IsMonsterActor(int actorId) const
{
    int job = 0;
    if (!m_host->GetActorSpriteJob(actorId, &job))
        return false;
    return IsMonsterJob(job);
}

bool CSessionMgr::IsNpcActorOrJob(int actorId, int job) const
{
    if (HasActor(actorId))
    {
        const int kind = m_host->GetActorKind(actorId);
        if (kind == 1 || kind == 6 || kind == 12)
            return true;
    }
    return IsNpcJob(job);
}

// ---- Mappings --------------------------------------------------------------------------

namespace
{

// Base job -> its mounted form while the riding bit is set: the bird-mounted jobs.
constexpr std::pair<int, int> kRiding[] = {{JobId::KNIGHT, JobId::CHICKEN},
                                           {JobId::CRUSADER, JobId::CHICKEN2},
                                           {JobId::KNIGHT_H, JobId::CHICKEN_H},
                                           {JobId::CRUSADER_H, JobId::CHICKEN2_H},
                                           {4030, 4036},
                                           {4037, JobId::CHICKEN2_B},
                                           {JobId::ROYAL_GUARD, JobId::ROYAL_CHICKEN},
                                           {4073, 4083},
                                           {4102, 4110},
                                           {JobId::IMPERIAL_GUARD, JobId::IMPERIAL_GUARD_CHICKEN}};

} // namespace

int CSessionMgr::GetMountedJob() const
{
    return MountedJobOf(m_jobId, m_playerOption, m_madoGearKind);
}

bool CSessionMgr::IsBirdMountedJob(int job)
{
    for (const auto& pair : kRiding)
        if (job == pair.second)
            return true;
    return false;
}

int CSessionMgr::MountedJobOf(int job, uint32_t o, int madoGearKind)
{
    for (const auto& [base, mounted] : kRiding)
        if (job == base)
            return IsRidingOption(o) ? mounted : job;

    if (job == JobId::RUNE_KNIGHT || job == 4060)
    {
        // The second rune knight id rides the id after each mount.
        const int add = job == 4060 ? 1 : 0;
        if (IsDragonOption(o))
            return JobId::RUNE_CHICKEN + add;
        if (IsDragonVariant1(o))
            return JobId::RUNE_CHICKEN2 + add;
        if (IsDragonVariant2(o))
            return JobId::RUNE_CHICKEN3 + add;
        if (IsDragonVariant3(o))
            return JobId::RUNE_CHICKEN4 + add;
        if (IsDragonVariant4(o))
            return JobId::RUNE_CHICKEN5 + add;
        return job;
    }
    if (IsDragonOption(o))
    {
        if (job == 4096)
            return 4109;
        if (job == JobId::DRAGON_KNIGHT)
            return JobId::DRAGON_KNIGHT_CHICKEN;
    }
    if (HasOptionBit21(o))
    {
        switch (job)
        {
        case JobId::RANGER:
            return JobId::WOLF_RANGER;
        case 4062: return 4085;
        case 4098: return 4111;
        case 4257: return 4278;
        default: break;
        }
    }
    if (madoGearKind != 0)
    {
        switch (job)
        {
        case JobId::MECHANIC:
            return JobId::MADOGEAR;
        case 4064: return 4087;
        case 4100: return 4112;
        case JobId::MEISTER:
            return JobId::MEISTER_MADOGEAR1;
        default: break;
        }
    }
    if (HasOptionBit15(o))
    {
        switch (job)
        {
        case JobId::STAR:
            return JobId::STAR2;
        case 4226: return 4238;
        case 4241: return 4244;
        case JobId::SKY_EMPEROR:
            return JobId::SKY_EMPEROR2;
        default: break;
        }
    }
    return job;
}

int CSessionMgr::GetAllJobMountId(int job)
{
    for (const MountRow& row : kAllJobMounts)
        for (int base : row.bases)
            if (base == job)
                return row.mount;
    return job;
}

int CSessionMgr::GetBaseJobOfMount(int job)
{
    const auto& table = BaseOfMountTable();
    auto it = table.find(job);
    return it == table.end() ? job : it->second;
}

float CSessionMgr::GetJobBodyScale(int job)
{
    if (!IsBabyJob(job))
        return 1.0f;
    if (IsDoramJob(job))
        return 0.8f;
    if (In(job, 4023, 4029) || job == 4045 || job == 4191)
        return 0.75f;
    return 0.82f;
}

const char* CSessionMgr::MaxBaseLevelKey(int job)
{
    if (IsDragonKnightTierJob(job))
        return "BaseLevel4th";
    if (IsRuneKnightTierJob(job))
        return "BaseLevel3rd";
    if (IsHighJob(job))
        return "BaseLevel2nd";
    if (IsExpandedSuperNovice(job))
        return "BaseLevelExtend2";
    if (IsExpandedAdvancedJob(job))
        return "BaseLevelUpperJob";
    if (IsDoramJob(job))
        return "BaseLevelDoram";
    return "BaseLevel";
}

const char* CSessionMgr::MaxJobLevelKey(int job)
{
    if (IsSuperNovice(job))
        return "JobLevelSuperNovice";
    if (In(job, 4008, 4022))
        return "JobLevel2nd";
    if (OneOf(job, {0, 4001, 4023}))
        return "JobLevelNovice";
    if (OneOf(job, {24, 25, 4222, 4228}))
        return "JobLevel2nd";
    if (IsDragonKnightTierJob(job))
        return "JobLevel4th";
    if (IsRuneKnightTierJob(job))
        return "JobLevel3rd";
    if (IsExpandedAdvancedJob(job))
        return "JobLevelUpperJob";
    if (IsDoramJob(job))
        return "JobLevelDoram";
    return IsExpandedSuperNovice(job) ? "JobLevelUpperJob" : "JobLevelBase";
}

int CSessionMgr::GetMaxBaseLevel(int job) const
{
    auto it = m_maxLevels.find(MaxBaseLevelKey(job));
    return it == m_maxLevels.end() ? 0 : it->second;
}

int CSessionMgr::GetMaxJobLevel(int job) const
{
    auto it = m_maxLevels.find(MaxJobLevelKey(job));
    return it == m_maxLevels.end() ? 0 : it->second;
}

int CSessionMgr::GetJobInheritValue(int job) const
{
    if (!m_sessionLua || !m_sessionLua->IsOpen())
        return 0;
    const int first = m_sessionLua->GetTableInt("JobInheritTable", job);
    const int second = m_sessionLua->GetTableInt("JOB_INHERIT_LIST2", first);
    return second == -1 ? first : second;
}

float CSessionMgr::GetMotionSpeedFactor(int job, int a, int weaponClass, int mode)
{
    if (mode == 0)
    {
        if (job == 5)
            return 5.85f;
        if (job == 6)
            return 5.75f;
    }
    else if (mode == 1)
    {
        if (OneOf(job, {0, 23, 4045, 4190, 4191}) && a == 1)
            return 5.85f;
        if (OneOf(job, {12, 4013, 4035, 4059, 4065, 4101, 4254}) && (weaponClass == 16 || In(weaponClass, 25, 30)))
            return 3.0f;
    }
    return 6.0f;
}

void CSessionMgr::SetJob(int job)
{
    const int old = m_jobId;
    m_jobId = job;
    if (IsDragonKnightTierJob(old) != IsDragonKnightTierJob(job) && m_host->IsGameMode())
        m_host->SendGameModeMsg(324, 0, 0, 0, 0);
    UpdateWindows();
    RefreshJobWindows();
}

// ---- Item and skill groups -------------------------------------------------------------

bool CSessionMgr::IsUsableTabItemType(int type)
{
    return OneOf(type, {0, 1, 2, 18});
}

bool CSessionMgr::IsUnstackableItemType(int type)
{
    return OneOf(type, {4, 5, 8, 9, 11, 12, 13, 14, 15});
}

bool CSessionMgr::IsEtcTabItemType(int type)
{
    return OneOf(type, {3, 6, 7, 10, 16, 17, 19});
}

bool CSessionMgr::IsCostumeLocation(int location)
{
    return OneOf(location, {0x400, 0x800, 0xC00, 0x1000, 0x1400, 0x1800, 0x1C00, 0x2000, 0x4000, 0x10000, 0x20000,
                            0x40000, 0x80000, 0x100000, 0x200000});
}

bool CSessionMgr::IsHomunSkill(int skillId)
{
    const unsigned id = static_cast<unsigned>(skillId);
    return id >= 8000u && id <= 8060u;
}

bool CSessionMgr::IsMercSkill(int skillId)
{
    const unsigned id = static_cast<unsigned>(skillId);
    return (id >= 8200u && id <= 8241u) || (id >= 8400u && id <= 8457u);
}

bool CSessionMgr::IsHiddenNameSkill(int skillId)
{
    const unsigned id = static_cast<unsigned>(skillId);
    return (id >= 291u && id <= 295u) || (id >= 297u && id <= 303u);
}

bool CSessionMgr::IsSpPercentSkill(int skillId)
{
    return skillId == 2039 || skillId == 2464;
}

bool CSessionMgr::UnequipCostumeLocation(int location)
{
    const EquipSlots s = GetEquipSlots(location);
    if (s.s2 < kEquipSlots)
    {
        if (s.s2 != -1)
        {
            ITEM_RECORD& record = m_costumeEquipment[static_cast<size_t>(s.s2)];
            ChatLine(GetItemDisplayName(record) + MsgStr(171), 255, 6);
            // No longer worn; where it may be worn stays, so the bag can put it on again.
            record.wearState = 0;
            AddInventoryItem(record, true);
            record.Clear();
        }
        for (int slot : {s.s1, s.s0})
            if (slot != -1 && slot < kEquipSlots)
                m_costumeEquipment[static_cast<size_t>(slot)].Clear();
    }
    UpdateWindows();
    RefreshParamChangeWindow();
    return true;
}

void CSessionMgr::InitSkillTree()
{
    if (!m_sessionLua || !m_sessionLua->IsOpen())
        return;
    int n = 0;
    if (!m_sessionLua->CallFunc("GetInheritJob", "d>d", m_jobId, &n) || n == -1)
        return;
    m_playerSkills.ClearTree();
    m_playerSkills.ClearExtraSkills();
    m_playerSkills.ClearLevelChanges();
    for (int k = n; k >= 1; --k)
    {
        const int job = GetJobInheritValue(k);
        int kind;
        if (job == 0 || GetJobInheritValue(k + 1) == 0 || job == 4218 || job == 4220)
            kind = 0;
        else if (IsRuneKnightTierJob(job) || OneOf(job, {4239, 4240, 4241, 4242}))
            kind = 2;
        else if (IsDragonKnightTierJob(job))
            kind = 3;
        else
            kind = 1;
        if (job == 4302 || job == 4303)
            kind = 3;
        else if (In(job, 4304, 4307))
            kind = 2;
        else if (job == 4308)
            kind = 1;
        m_sessionLua->CallFunc("InitSkillTreeView", "dd", job, kind);
    }
}

const char* CSessionMgr::GetJobName(int job, int sex)
{
    const int playerSex = sex == -1 ? GetSex() : m_sex;
    return m_jobLooks.GetJobName(job, sex, playerSex, &CSessionMgr::GetBaseJobOfMount);
}
