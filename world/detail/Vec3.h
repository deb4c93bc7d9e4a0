#pragma once

// Stand-in three-float vector until the shared math types are available.
namespace world_detail
{
struct Vec3f
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
} // namespace world_detail
