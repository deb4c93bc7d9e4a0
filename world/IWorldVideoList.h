#pragma once

#include <string>

struct Vec3f;

// The map's list of open videos that play on model textures, as the world drives it:
// filled by the map load on the main thread, updated every tick first of all, and
// cleared when the world goes. The video subsystem implements it; the world's map
// loading creates one.
class IWorldVideoList
{
public:
    virtual ~IWorldVideoList() = default;
    // A placed model uses a video texture of that name at that position.
    virtual void Register(const std::string& textureName, const Vec3f& position) = 0;
    // Copies every movie's new frame into its texture.
    virtual void UpdateAll() = 0;
    // Closes every movie.
    virtual void Clear() = 0;
};
