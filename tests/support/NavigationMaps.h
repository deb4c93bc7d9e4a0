#pragma once

#include "data/navigation/CNavi_Map.h"
#include "data/navigation/CNavigationMgr.h"

#include <initializer_list>

// Puts plain 40 x 40 field maps of these names into the navigation database, so that
// places, route points and targets on them are known.
inline void AddNavigationMaps(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        g_navigationMgr.AddMap(
            new CNavi_Map(g_navigationMgr.GetMapCount(), name, name, 40, 40, CNavi_Map::kFieldType));
}
