#pragma once

#include "resource/ISpriteNameTables.h"

class CSessionMgr;

// The session's job look tables as the sprite-path builder reads them: job, sex, head,
// headgear, weapon and shield words by index, an item's view number from the item
// descriptions and which shields a job has sprites for.
class CSessionSpriteNameTables : public ISpriteNameTables
{
public:
    explicit CSessionSpriteNameTables(const CSessionMgr& session) : m_session(session) {}

    std::string GetSexName(int sex) const override;
    std::string GetJobSpriteName(int jobIndex) const override;
    std::string GetBodyPaletteJobName(int jobIndex) const override;
    std::string GetImfJobName(int jobIndex) const override;
    std::string GetShieldJobName(int jobIndex) const override;
    std::string GetWeaponJobName(int job) const override;
    std::string GetHeadStyleName(bool doram, int sex, int style) const override;
    std::string GetAccessoryBaseName(int accessoryId) const override;
    std::string GetWeaponTypeName(int weaponType) const override;
    std::string GetShieldTypeName(int shieldType) const override;
    std::string GetWeaponNameByItem(int itemId) const override;
    int GetItemClassNum(int itemId) const override;
    bool CanEquipShield(int job, int shieldItemOrType) const override;
    int GetAllJobMountId(int job) const override;

private:
    const CSessionMgr& m_session;
};
