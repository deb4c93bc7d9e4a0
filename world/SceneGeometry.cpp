#include "world/SceneGeometry.h"

#include "3dlib/renderer/CRenderer.h"
#include "foundation/math/Matrix.h"

#include <algorithm>
#include <cmath>

Vec3f ToViewSpace(const Vec3f& p, const Matrix& m)
{
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

bool BoxMayShow(const CRenderer& r, const Matrix& view, const Vec3f& min, const Vec3f& max)
{
    bool left = true, right = true, above = true, below = true;
    for (int i = 0; i < 8; ++i)
    {
        const Vec3f p{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
        if (!(ToViewSpace(p, view).z > kSceneNearDepth))
            return true;
        float x = 0, y = 0, rhw = 0;
        r.ProjectVertex(p, view, x, y, rhw);
        left = left && x < 0.0f;
        right = right && x > static_cast<float>(r.GetWidth());
        above = above && y < 0.0f;
        below = below && y > static_cast<float>(r.GetHeight());
    }
    return !(left || right || above || below);
}

bool ProjectPoints(const CRenderer& r, const Matrix& view, const Vec3f* points, int count, TLVertex* out)
{
    for (int i = 0; i < count; ++i)
    {
        if (!(ToViewSpace(points[i], view).z > kSceneNearDepth))
            return false;
        r.ProjectVertexTL(points[i], view, out[i]);
    }
    return true;
}

float ScreenWinding(const TLVertex& a, const TLVertex& b, const TLVertex& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool RayMeetsBox(const Ray& ray, const Vec3f& min, const Vec3f& max, float maxT)
{
    float nearT = 0.0f, farT = maxT;
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {min.x, min.y, min.z}, high[3] = {max.x, max.y, max.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        if (direction[axis] == 0.0f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        float t0 = (low[axis] - origin[axis]) * inverse, t1 = (high[axis] - origin[axis]) * inverse;
        if (t0 > t1)
            std::swap(t0, t1);
        nearT = std::max(nearT, t0);
        farT = std::min(farT, t1);
        if (nearT > farT)
            return false;
    }
    return true;
}
