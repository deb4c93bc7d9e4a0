#pragma once

#include <string>

// The session's name tables that sprite names are built from. Every index is checked
// by the caller against the table sizes below before it is asked, and an
// implementation answers an empty text for anything it does not hold.
class ISpriteNameTables
{
public:
    // Job-indexed tables (job sprite, body palette, layer offset and shield job words).
    static constexpr int kJobTableSize = 28053;
    // Weapon job words are indexed by the job id itself.
    static constexpr int kWeaponJobTableSize = 28053;
    static constexpr int kHumanHeadStyles = 43;
    static constexpr int kDoramHeadStyles = 11;

    virtual ~ISpriteNameTables() = default;

    // "여" for 0, "남" for 1 (code page bytes).
    virtual std::string GetSexName(int sex) const = 0;
    virtual std::string GetJobSpriteName(int jobIndex) const = 0;
    virtual std::string GetBodyPaletteJobName(int jobIndex) const = 0;
    virtual std::string GetImfJobName(int jobIndex) const = 0;
    virtual std::string GetShieldJobName(int jobIndex) const = 0;
    // "folder\stem" of the weapon sprites of a job id.
    virtual std::string GetWeaponJobName(int job) const = 0;
    virtual std::string GetHeadStyleName(bool doram, int sex, int style) const = 0;
    virtual std::string GetAccessoryBaseName(int accessoryId) const = 0;
    virtual std::string GetWeaponTypeName(int weaponType) const = 0;
    virtual std::string GetShieldTypeName(int shieldType) const = 0;
    virtual std::string GetWeaponNameByItem(int itemId) const = 0;
    virtual int GetItemClassNum(int itemId) const = 0;
    virtual bool CanEquipShield(int job, int shieldItemOrType) const = 0;
    virtual int GetAllJobMountId(int job) const = 0;

    // Fixed job families.
    virtual bool IsDoramJob(int job) const
    {
        return (job >= 4217 && job <= 4221) || job == 4308 || job == 4315;
    }
    virtual bool IsDragonKnightTierJob(int job) const
    {
        return (job >= 4252 && job <= 4299) || (job >= 4302 && job <= 4329);
    }
    // A style of 0 becomes the job's default style.
    virtual void GetDefaultHeadStyle(int& style, int job) const
    {
        if (style == 0)
            style = job >= 1 && job <= 6 ? job + 1 : 1;
    }
};
