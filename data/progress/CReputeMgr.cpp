#include "data/progress/CReputeMgr.h"

CReputeMgr& CReputeMgr::Instance()
{
    static CReputeMgr instance;
    return instance;
}

bool CReputeMgr::SetValues(uint64_t key, int32_t first, int32_t second)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    it->second.first = first;
    it->second.second = second;
    return true;
}

bool CReputeMgr::MarkChanged(uint64_t key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    it->second.changed = true;
    return true;
}

const CReputeMgr::Entry* CReputeMgr::Find(uint64_t key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::string CReputeMgr::GroupName(uint64_t groupKey) const
{
    const auto it = m_groupNames.find(groupKey);
    return it == m_groupNames.end() ? std::string() : it->second;
}

void CReputeMgr::Clear()
{
    m_entries.clear();
    m_groupNames.clear();
    waiting = 0;
}
