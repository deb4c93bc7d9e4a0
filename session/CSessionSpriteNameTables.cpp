#include "session/CSessionSpriteNameTables.h"

#include "session/CJobLookTables.h"
#include "session/CJobSpriteRules.h"
#include "session/CSessionMgr.h"

std::string CSessionSpriteNameTables::GetSexName(int sex) const
{
    std::string out;
    return *m_session.m_jobLooks.GetSexName(&out, sex);
}

std::string CSessionSpriteNameTables::GetJobSpriteName(int jobIndex) const
{
    std::string out;
    return *m_session.m_jobLooks.GetJobSpriteName(&out, jobIndex);
}

std::string CSessionSpriteNameTables::GetBodyPaletteJobName(int jobIndex) const
{
    return m_session.m_jobLooks.GetJobPaletteName(jobIndex);
}

std::string CSessionSpriteNameTables::GetImfJobName(int jobIndex) const
{
    std::string out;
    return *m_session.m_jobLooks.GetJobImfName(&out, jobIndex);
}

std::string CSessionSpriteNameTables::GetShieldJobName(int jobIndex) const
{
    return m_session.m_jobLooks.GetJobShieldFolder(jobIndex);
}

std::string CSessionSpriteNameTables::GetWeaponJobName(int job) const
{
    // The weapon path asks by job id; the folders are kept by job table index like every
    // other look table, so a job past 3950 would otherwise read the novice's folder.
    return m_session.m_jobLooks.GetJobWeaponFolder(CJobLookTables::JobTableIndex(job));
}

std::string CSessionSpriteNameTables::GetHeadStyleName(bool doram, int sex, int style) const
{
    return m_session.m_jobLooks.GetHeadNumber(style, sex, doram);
}

std::string CSessionSpriteNameTables::GetAccessoryBaseName(int accessoryId) const
{
    std::string out;
    return *m_session.m_jobLooks.GetAccessoryName(&out, accessoryId);
}

std::string CSessionSpriteNameTables::GetWeaponTypeName(int weaponType) const
{
    std::string out;
    // The look carries a weapon's view value; the data maps it to its weapon class.
    return *m_session.m_jobLooks.GetWeaponName(&out, m_session.GetRealWeaponId(weaponType));
}

std::string CSessionSpriteNameTables::GetShieldTypeName(int shieldType) const
{
    std::string out;
    return *m_session.m_jobLooks.GetShieldName(&out, shieldType);
}

std::string CSessionSpriteNameTables::GetWeaponNameByItem(int itemId) const
{
    return m_session.GetWeaponNameByClass(itemId);
}

int CSessionSpriteNameTables::GetItemClassNum(int itemId) const
{
    return m_session.GetItemViewNumber(itemId);
}

bool CSessionSpriteNameTables::CanEquipShield(int job, int shieldItemOrType) const
{
    return CJobSpriteRules::HasShieldSprite(job, shieldItemOrType);
}

int CSessionSpriteNameTables::GetAllJobMountId(int job) const
{
    return CSessionMgr::GetAllJobMountId(job);
}
