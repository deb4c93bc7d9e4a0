#include "session/CJobSpriteRules.h"

#include "session/CIdRangeList.h"

#include <vector>

namespace
{

struct JobRow
{
    CIdRangeList jobs;
    CIdRangeList classes;
};

const std::vector<JobRow>& WeaponRows()
{
    static const std::vector<JobRow> rows = {
        {CIdRangeList("0, 23, 4001, 4023, 4045, 4190, 4191, 4307"), CIdRangeList("1, 2, 6, 8, 10, 23")},
        {CIdRangeList("1, 7, 13, 4002, 4008, 4014, 4024, 4030, 4036, 4054, 4060, 4080, 4081, 4088..4096, 4109, 4252, "
                   "4280"),
         CIdRangeList("1..9")},
        {CIdRangeList("2, 9, 4003, 4010, 4025, 4032, 4049, 4055, 4061, 4097, 4227, 4240, 4242, 4255, 4303"),
         CIdRangeList("1, 10, 23")},
        {CIdRangeList("3, 11, 4004, 4012, 4026, 4034, 4056, 4062, 4084, 4085, 4098, 4111, 4257"), CIdRangeList("1, 11")},
        {CIdRangeList("4, 4005, 4027"), CIdRangeList("8, 10, 23")},
        {CIdRangeList("5, 10, 4006, 4011, 4028, 4033, 4058, 4064, 4086, 4087, 4100, 4112, 4253, 4279"),
         CIdRangeList("1, 2, 6, 7, 8")},
        {CIdRangeList("6, 17, 4007, 4018, 4029, 4040, 4072, 4079, 4108"), CIdRangeList("1, 2, 11")},
        {CIdRangeList("8, 4009, 4031, 4057, 4063, 4099, 4256"), CIdRangeList("8, 10, 15, 23")},
        {CIdRangeList("12, 4013, 4035, 4059, 4065, 4101, 4254"), CIdRangeList("1, 2, 6, 16, 25..30")},
        {CIdRangeList("14, 21, 4015, 4022, 4037, 4044, 4066, 4073, 4082, 4083, 4102, 4110, 4258, 4281"),
         CIdRangeList("1..8")},
        {CIdRangeList("15, 4016, 4038, 4070, 4077, 4106, 4262"), CIdRangeList("8, 10, 12, 23")},
        {CIdRangeList("16, 4017, 4039, 4067, 4074, 4103, 4261"), CIdRangeList("1, 2, 10, 15, 23")},
        {CIdRangeList("18, 4019, 4041, 4071, 4078, 4107, 4259"), CIdRangeList("1, 2, 6, 7, 8, 10, 23")},
        {CIdRangeList("19, 4020, 4042, 4068, 4075, 4104, 4263"), CIdRangeList("1, 11, 13")},
        {CIdRangeList("24, 4228"), CIdRangeList("17..21")},
        {CIdRangeList("25, 4222"), CIdRangeList("22")},
        {CIdRangeList("4047, 4048, 4226, 4238, 4239, 4241, 4243, 4244, 4302, 4316"), CIdRangeList("15")},
    };
    return rows;
}

struct ShieldRow
{
    CIdRangeList jobs;
    int highestClass; // 0: no shield class
    bool viewIds;
};

const std::vector<ShieldRow>& ShieldRows()
{
    static const std::vector<ShieldRow> rows = {
        {CIdRangeList("1, 7, 14, 4002, 4008, 4015, 4024, 4030, 4037, 4054, 4060, 4066, 4073, 4096, 4102, 4218, 4220, "
                   "4252, 4258, 4308"),
         4, true},
        {CIdRangeList("4..6, 8, 10, 12, 17, 18, 4005..4007, 4009, 4011, 4013, 4018, 4019, 4027..4029, 4031, 4033, "
                   "4035, 4040, 4041, 4057..4059, 4063..4065, 4071, 4072, 4078, 4079, 4099..4101, 4107, 4108, 4253, "
                   "4254, 4256, 4260"),
         2, true},
        {CIdRangeList("0, 2, 3, 9, 11, 16, 19, 20, 23, 4001, 4003, 4004, 4010, 4012, 4017, 4020, 4021, 4023, 4025, "
                   "4026, 4032, 4034, 4039, 4042, 4043, 4045, 4055, 4056, 4061, 4062, 4067..4069, 4074..4076, 4097, "
                   "4098, 4103..4105, 4190, 4191, 4255, 4257, 4261, 4263, 4264, 4307"),
         1, true},
        {CIdRangeList("4280, 4281"), 4, false},
        {CIdRangeList("13, 21, 22, 26..30, 4014, 4022, 4036, 4044, 4050..4052, 4080..4095, 4109..4112, 4219, 4278, "
                   "4279"),
         0, false},
    };
    return rows;
}

const std::vector<JobRow>& AttackRows()
{
    static const std::vector<JobRow> rows = {
        {CIdRangeList("1, 7, 13, 14, 21, 4002, 4008, 4014, 4015, 4022, 4024, 4030, 4036, 4037, 4044, 4054, 4060, 4066, "
                   "4073, 4080..4083, 4088..4096, 4102, 4109, 4110, 4252, 4258, 4280, 4281"),
         CIdRangeList("4, 5")},
        {CIdRangeList("2, 5, 4003, 4006, 4025, 4028"), CIdRangeList("1")},
        {CIdRangeList("6, 11, 17, 19, 20, 4007, 4012, 4018, 4020, 4021, 4029, 4034, 4040, 4042, 4043, 4056, 4062, 4068, "
                   "4069, 4072, 4075, 4076, 4079, 4084, 4085, 4098, 4104, 4105, 4108, 4111, 4257, 4260, 4263, 4264, "
                   "4278"),
         CIdRangeList("11")},
        {CIdRangeList("8, 4009, 4031, 4057, 4063, 4099, 4256"), CIdRangeList("15")},
        {CIdRangeList("10, 18, 4011, 4019, 4033, 4041, 4058, 4064, 4071, 4078, 4086, 4087, 4100, 4107, 4112, 4253, "
                   "4259, 4279"),
         CIdRangeList("2, 6, 7, 8")},
        {CIdRangeList("12, 4013, 4035, 4059, 4065, 4101, 4254"), CIdRangeList("16, 25..30")},
        {CIdRangeList("15, 4016, 4038, 4070, 4077, 4106, 4262"), CIdRangeList("0, 12")},
        {CIdRangeList("16, 4017, 4039, 4067, 4074, 4103, 4261"), CIdRangeList("5, 10, 15, 23")},
        {CIdRangeList("24, 4215, 4228, 4229, 4306"), CIdRangeList("18..21")},
        {CIdRangeList("25, 4211, 4212, 4222..4224, 4304, 4305"), CIdRangeList("22")},
    };
    return rows;
}

enum class ItemGroup
{
    None,
    Sword,
    Dagger,
    Axe
};

ItemGroup GroupOf(int id)
{
    static const CIdRangeList swords("1100..1149, 13400..13499, 32350..32400, 500000..509999");
    static const CIdRangeList daggers("1200..1249, 13000..13099, 28700..28899, 510000..519999");
    static const CIdRangeList axes("1300..1349, 520000..529999");
    if (swords.Has(id))
        return ItemGroup::Sword;
    if (daggers.Has(id))
        return ItemGroup::Dagger;
    if (axes.Has(id))
        return ItemGroup::Axe;
    return ItemGroup::None;
}

} // namespace

bool CJobSpriteRules::HasWeaponSprite(int job, int weaponClass, int leftHand)
{
    if (job >= 4050 && job <= 4052)
        return true;
    if (leftHand != 0)
        return false;
    for (const JobRow& row : WeaponRows())
        if (row.jobs.Has(job))
            return row.classes.Has(weaponClass);
    return weaponClass == 1;
}

bool CJobSpriteRules::HasShieldSprite(int job, int shield)
{
    if (shield >= 5 && shield <= 2000)
        return false;
    const bool viewId = shield > 2000;
    for (const ShieldRow& row : ShieldRows())
        if (row.jobs.Has(job))
            return viewId ? row.viewIds : (shield >= 1 && shield <= row.highestClass);
    return viewId;
}

int CJobSpriteRules::GetDualWieldClass(int rightItemId, int leftItemId)
{
    if (rightItemId == 0)
    {
        if (leftItemId == 0)
            return 0;
        rightItemId = leftItemId;
        leftItemId = 0;
    }
    const ItemGroup left = GroupOf(leftItemId);
    switch (GroupOf(rightItemId))
    {
    case ItemGroup::Sword:
        return left == ItemGroup::Sword ? 26 : left == ItemGroup::Dagger ? 28 : left == ItemGroup::Axe ? 30 : 2;
    case ItemGroup::Dagger:
        return left == ItemGroup::Sword ? 28 : left == ItemGroup::Dagger ? 25 : left == ItemGroup::Axe ? 29 : 1;
    case ItemGroup::Axe:
        return left == ItemGroup::Axe ? 27 : 6;
    case ItemGroup::None:
        break;
    }
    return 0;
}

bool CJobSpriteRules::UsesAlternateAttackMotion(int job, int sex, int rightWeapon, int leftWeapon,
                                                const ViewIdQuery& viewIdOf, const RealWeaponQuery& realWeaponId)
{
    static const CIdRangeList dualWielders("12, 4013, 4035, 4059, 4065, 4101, 4254");
    static const CIdRangeList noviceFamily("0, 23, 4001, 4023, 4045, 4190, 4191, 4307");
    static const CIdRangeList archerFamily("9, 4010, 4032, 4049, 4055, 4061, 4097, 4227, 4240, 4242, 4255, 4303");
    static const CIdRangeList mageFamily("3, 4004, 4026");

    int weaponClass = rightWeapon;
    if (leftWeapon >= 0 && (leftWeapon > 0 || rightWeapon > 104))
    {
        const int leftView = viewIdOf ? viewIdOf(leftWeapon) : 0;
        if (dualWielders.Has(job) && leftView > 0)
            weaponClass = GetDualWieldClass(rightWeapon, leftWeapon);
        else
            weaponClass = viewIdOf ? viewIdOf(rightWeapon) : 0;
    }
    if (realWeaponId)
        weaponClass = realWeaponId(weaponClass);

    if (noviceFamily.Has(job))
    {
        static const CIdRangeList male("2, 3, 6..10, 23");
        return sex == 0 ? weaponClass == 1 : sex == 1 && male.Has(weaponClass);
    }
    if (archerFamily.Has(job))
    {
        static const CIdRangeList female("10, 23");
        return sex == 0 ? female.Has(weaponClass) : sex == 1 && weaponClass == 1;
    }
    if (mageFamily.Has(job))
        return weaponClass != 11;
    for (const JobRow& row : AttackRows())
        if (row.jobs.Has(job))
            return row.classes.Has(weaponClass);
    return false;
}
