#pragma once

#include <cstdint>
#include <map>
#include <utility>

// Per-map-type properties that the map server announces (PvP, vending allowed, ...).
// A property is either absent or present with a value, and 0 is a legal value: the server
// sends cleared flags as 0. The three readers below keep those cases apart.
class CMapPropertyMgr
{
public:
    static CMapPropertyMgr* CreateInstance();
    static CMapPropertyMgr* GetInstance();
    static void DestroyInstance();

    // Inserts or overwrites one property of a map type.
    void SetProperty(int mapType, int propertyId, int value);

    // The stored value, or null when the map type lacks the property.
    const int* Find(int mapType, int propertyId) const;
    // The stored value, or 0 when absent; use Find where absent and 0 must differ.
    int Get(int mapType, int propertyId) const;
    // True when the property is present with a value other than 0.
    bool Has(int mapType, int propertyId) const;

    // Removes every property of every map type.
    void Clear();

private:
    std::map<std::pair<int, int>, int> m_properties;
};
