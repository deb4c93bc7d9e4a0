#pragma once

// The map's list of open videos that play on model textures, as the world drives it:
// every tick first of all, and cleared when the world goes. The video subsystem
// implements it; the world's map loading creates one.
class IWorldVideoList
{
public:
    virtual ~IWorldVideoList() = default;
    // Copies every movie's new frame into its texture.
    virtual void UpdateAll() = 0;
    // Closes every movie.
    virtual void Clear() = 0;
};
