#pragma once

// The ground of a loaded map: its tiles, heights, water and the cell drawing on it.
// The world holds one once a map is loaded.
class C3dGround
{
public:
    C3dGround() = default;
    virtual ~C3dGround() = default;
    C3dGround(const C3dGround&) = delete;
    C3dGround& operator=(const C3dGround&) = delete;
};

// The name the effects use for the same ground.
using C3dGround15 = C3dGround;
