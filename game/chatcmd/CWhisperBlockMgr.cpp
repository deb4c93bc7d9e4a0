#include "game/chatcmd/CWhisperBlockMgr.h"

#include <algorithm>

CWhisperBlockMgr& CWhisperBlockMgr::Instance()
{
    static CWhisperBlockMgr manager;
    return manager;
}

bool CWhisperBlockMgr::Add(const std::string& name)
{
    if (Contains(name))
        return false;
    m_names.push_back(name);
    return true;
}

void CWhisperBlockMgr::Remove(const std::string& name)
{
    m_names.erase(std::remove(m_names.begin(), m_names.end(), name), m_names.end());
}

bool CWhisperBlockMgr::Contains(const std::string& name) const
{
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}
