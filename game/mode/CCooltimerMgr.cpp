#include "game/mode/CCooltimerMgr.h"

namespace
{
CCooltimerMgr* g_cooltimerMgrInstance = nullptr;
}

bool CCooltimerMgr::CreateInstance()
{
    if (g_cooltimerMgrInstance)
        return false;
    g_cooltimerMgrInstance = new CCooltimerMgr;
    return true;
}

void CCooltimerMgr::DestroyInstance()
{
    delete g_cooltimerMgrInstance;
    g_cooltimerMgrInstance = nullptr;
}

CCooltimerMgr* CCooltimerMgr::GetInstance()
{
    return g_cooltimerMgrInstance;
}

void CCooltimerMgr::AddTimer(int statusId, int totalMs, uint32_t startMs, int elapsedMs)
{
    m_statusGauges[statusId] = CCoolTimeGauge({}, totalMs, startMs, elapsedMs, 0);
}

const CCoolTimeGauge* CCooltimerMgr::FindTimer(int statusId) const
{
    const auto it = m_statusGauges.find(statusId);
    return it == m_statusGauges.end() ? nullptr : &it->second;
}

CCooltimerMgr::Cooldown* CCooltimerMgr::FindCooldown(int skillId)
{
    for (Cooldown& c : m_cooldowns)
        if (c.skillId == skillId)
            return &c;
    return nullptr;
}

void CCooltimerMgr::SetCooldown(int skillId, int64_t endTime, int totalMs)
{
    Cooldown* c = FindCooldown(skillId);
    if (!c)
    {
        m_cooldowns.push_back(Cooldown{});
        c = &m_cooldowns.back();
        c->skillId = skillId;
    }
    c->endTime = endTime;
    c->totalMs = totalMs;
}

void CCooltimerMgr::Clear()
{
    m_statusGauges.clear();
    m_cooldowns.clear();
    m_shortcutIcons.clear();
    m_quickSlotIcons.clear();
}
