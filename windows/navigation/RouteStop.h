#pragma once

#include "data/worldview/CWorldViewData.h"

#include <array>
#include <string>
#include <vector>

// One map shown as a stop or a destination of the world map's travel routes: its name,
// its rectangle on the screen and the centre and size the drawing takes from it.
struct RouteStop
{
    std::string name;
    std::array<int, 4> rect{}; // left, top, right, bottom
    int value = 0;
    float centreX = 0, centreY = 0;
    float width = 0, height = 0;
};

inline void MakeRouteStop(const std::string& name, const std::array<int, 4>& rect, int value, RouteStop* out)
{
    out->name = name;
    out->rect = rect;
    out->value = value;
    out->width = static_cast<float>(rect[2] - rect[0]);
    out->height = static_cast<float>(rect[3] - rect[1]);
    out->centreX = static_cast<float>(rect[0]) + out->width * 0.5f;
    out->centreY = static_cast<float>(rect[1]) + out->height * 0.5f;
}

// The stops of the named maps that the first world holds, in the order named; the others
// are left out.
inline std::vector<RouteStop> RouteStopsOnFirstWorld(const std::vector<std::string>& names)
{
    std::vector<RouteStop> stops;
    if (g_worldViewData.Worlds().empty())
        return stops;
    const CWorldViewData::World& first = g_worldViewData.Worlds().front();
    for (const std::string& name : names)
        if (const CWorldViewData::Item* item = g_worldViewData.FindMapInWorld(first, name))
        {
            RouteStop stop;
            MakeRouteStop(item->mapFile, item->rect, item->value, &stop);
            stops.push_back(std::move(stop));
        }
    return stops;
}
