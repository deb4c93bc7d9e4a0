#pragma once

#include <cstdint>
#include <string>

// Where the route guidance draws its walking path: the world's ground, one cell at a
// time, with a texture named by the interface path (start-up hands in the world's).
class INavigationGround
{
public:
    virtual ~INavigationGround() = default;
    // A square over the whole cell (the location icon at the path's end).
    virtual void DrawCellQuad(int cellX, int cellY, uint32_t argb, const std::string& texture) = 0;
    // The cell with the ground's standard corner table (the path's arrows).
    virtual void DrawTexturedCell(int cellX, int cellY, uint32_t argb, const std::string& texture) = 0;
};
