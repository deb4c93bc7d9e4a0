// Hit sounds, weapon names and the NPC marker radius: the session's answers over its
// hit-sound table and the session Lua instance.
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

const char* CSessionMgr::GetHitWaveName(int job) const
{
    if (CHitSoundTable::IsBodySoundJob(job))
        return m_hitSounds.GetBodySoundName(job);
    return m_hitSounds.GetWeaponHitWaveName(GetRealWeaponId(-1), GetMountedJob());
}

const char* CSessionMgr::GetWeaponHitWaveName(int weaponId) const
{
    return m_hitSounds.GetWeaponHitWaveName(GetRealWeaponId(weaponId), GetMountedJob());
}

const char* CSessionMgr::GetWeaponNameByClass(int itemId) const
{
    static std::string name;
    name = CHitSoundTable::GetWeaponNameByClass(m_sessionLua, m_host->GetItemWeaponClass(itemId));
    return name.c_str();
}

float CSessionMgr::GetNpcLocationRadius(int job, bool mounted) const
{
    return m_hitSounds.GetNpcLocationRadius(m_sessionLua, mounted ? GetAllJobMountId(job) : job);
}
