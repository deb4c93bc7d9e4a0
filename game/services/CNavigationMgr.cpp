#include "game/services/CNavigationMgr.h"

int g_navigationLargeLayout = 0;

CNavigationMgr& CNavigationMgr::Instance()
{
    static CNavigationMgr navigation;
    return navigation;
}

void CNavigationMgr::StartNavigation(const Request& request)
{
    if (m_hasTarget)
        m_previous = m_current;
    m_current = request;
    m_hasTarget = true;
    m_active = true;
    m_bestDistance = kSearchStartDistance;
}

void CNavigationMgr::Reset(bool clearAll)
{
    m_current = Request();
    m_previous = Request();
    m_hasTarget = false;
    ResetSearch();
    if (clearAll)
        m_routePoints.clear();
}

void CNavigationMgr::ResetSearch()
{
    m_active = false;
    m_bestDistance = kSearchStartDistance;
}

int CNavigationMgr::FlagsFromDigits(int digits)
{
    int flags = 0;
    int rest = digits;
    if (digits >= 100)
    {
        flags |= 1;
        rest = digits - 100;
    }
    if (rest >= 10)
    {
        flags |= 2;
        rest -= 10;
    }
    if (rest >= 1)
        flags |= 4;
    return flags;
}
