#include "maps/CMapPropertyMgr.h"

#include <memory>

namespace
{
std::unique_ptr<CMapPropertyMgr> g_mapPropertyInstance;
}

CMapPropertyMgr* CMapPropertyMgr::CreateInstance()
{
    if (!g_mapPropertyInstance)
    {
        g_mapPropertyInstance = std::make_unique<CMapPropertyMgr>();
    }
    return g_mapPropertyInstance.get();
}

CMapPropertyMgr* CMapPropertyMgr::GetInstance()
{
    return g_mapPropertyInstance.get();
}

void CMapPropertyMgr::DestroyInstance()
{
    g_mapPropertyInstance.reset();
}

void CMapPropertyMgr::SetProperty(int mapType, int propertyId, int value)
{
    m_properties[{mapType, propertyId}] = value;
}

const int* CMapPropertyMgr::Find(int mapType, int propertyId) const
{
    auto it = m_properties.find({mapType, propertyId});
    return it == m_properties.end() ? nullptr : &it->second;
}

int CMapPropertyMgr::Get(int mapType, int propertyId) const
{
    const int* value = Find(mapType, propertyId);
    return value ? *value : 0;
}

bool CMapPropertyMgr::Has(int mapType, int propertyId) const
{
    return Get(mapType, propertyId) != 0;
}

void CMapPropertyMgr::Clear()
{
    m_properties.clear();
}
