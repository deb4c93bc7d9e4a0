#pragma once

#include <array>
#include <string>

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
