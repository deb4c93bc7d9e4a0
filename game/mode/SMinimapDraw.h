#pragma once

#include <cstdint>
#include <string>

// A server marker on the minimap: a cell, an icon kind and colour, and when it was placed
// (ms); markers that are not persistent go 15 seconds after they were placed.
struct SMinimapMarker
{
    int x = 0;
    int y = 0;
    int kind = 1;
    uint32_t colour = 0;
    bool persistent = false;
    uint32_t placedTime = 0;
};

// One drawing of the minimap: the map picture (kind -1, its part u0..u1 x v0..v1 into the
// square) or an icon at a screen point by kind (1 dot, 2 square, 4 picture with shadow,
// 5 the player's arrow, others a picture), with the picture's name, size and colour.
// edge is the square's edge a clamped icon was pulled to (0: inside).
struct SMinimapDraw
{
    int kind = 0;
    std::string picture;
    int x = 0, y = 0;
    int size = 0;
    uint32_t colour = 0;
    int edge = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
