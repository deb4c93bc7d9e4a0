#include "data/social/CWhisperBlockMgr.h"

#include <algorithm>

CWhisperBlockMgr& CWhisperBlockMgr::Instance()
{
    static CWhisperBlockMgr manager;
    return manager;
}

bool CWhisperBlockMgr::CreateInstance()
{
    Instance().Reset();
    return true;
}

void CWhisperBlockMgr::DestroyInstance()
{
    Instance().Reset();
}

void CWhisperBlockMgr::CountChange()
{
    if (m_tracking)
        ++m_changeCount;
}

bool CWhisperBlockMgr::Add(const std::string& name)
{
    CountChange();
    const auto at = std::lower_bound(m_names.begin(), m_names.end(), name);
    if (at != m_names.end() && *at == name)
        return false;
    m_names.insert(at, name);
    return true;
}

void CWhisperBlockMgr::Remove(const std::string& name)
{
    CountChange();
    const auto at = std::lower_bound(m_names.begin(), m_names.end(), name);
    if (at != m_names.end() && *at == name)
        m_names.erase(at);
}

void CWhisperBlockMgr::Clear()
{
    CountChange();
    m_names.clear();
}

void CWhisperBlockMgr::Reset()
{
    m_names.clear();
    m_tracking = false;
    m_changeCount = 0;
}

bool CWhisperBlockMgr::Contains(const std::string& name) const
{
    return std::binary_search(m_names.begin(), m_names.end(), name);
}
