#include "foundation/math/RayTests.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kParallel = 0.00001f;
constexpr float kFar = 999999.0f;

// Narrows [nearT, farT] by the slab of one box axis; false when the ray runs parallel to
// the slab outside it.
bool ClipSlab(const Ray& ray, const OrientedBox& box, int axis, float& nearT, float& farT)
{
    float along = ray.direction.Dot(box.axis[axis]);
    float offset = (box.centre - ray.origin).Dot(box.axis[axis]);
    float extent = box.extent[axis];
    if (std::fabs(along) > kParallel)
    {
        float t0 = (offset - extent) / along;
        float t1 = (offset + extent) / along;
        if (t0 > t1)
            std::swap(t0, t1);
        farT = std::min(farT, t1);
        nearT = std::max(nearT, t0);
        return true;
    }
    return std::fabs(offset) <= extent;
}

} // namespace

bool IntersectRayBox(const Ray& ray, const OrientedBox& box)
{
    float nearT = -kFar;
    float farT = kFar;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (!ClipSlab(ray, box, axis, nearT, farT))
            return false;
        if (farT < nearT || farT < 0.0f)
            return false;
    }
    if (nearT > 0.0f)
        return nearT <= ray.length;
    return farT <= ray.length;
}

bool IntersectRayBoxClipped(const Ray& ray, const OrientedBox& box)
{
    float nearT = -kFar;
    float farT = kFar;
    for (int axis = 0; axis < 3; ++axis)
        if (!ClipSlab(ray, box, axis, nearT, farT))
            return false;
    return nearT <= farT && farT >= 0.0f;
}

bool IntersectRayTriangle(const Ray& ray, const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, float* u,
                          float* v, float* t)
{
    Vec3f e1 = p1 - p0;
    Vec3f e2 = p2 - p0;
    Vec3f q = ray.direction.Cross(e2);
    float det = e1.Dot(q);
    if (det > -kParallel && det < kParallel)
        return false;
    float inv = 1.0f / det;
    Vec3f s = ray.origin - p0;
    float bu = s.Dot(q) * inv;
    if (bu < 0.0f || bu > 1.0f)
        return false;
    Vec3f r = s.Cross(e1);
    float bv = ray.direction.Dot(r) * inv;
    if (bv < 0.0f || bu + bv > 1.0f)
        return false;
    if (u)
        *u = bu;
    if (v)
        *v = bv;
    if (t)
        *t = e2.Dot(r) * inv;
    return true;
}

bool IntersectRayTriangleBounded(const Ray& ray, const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, float* u,
                                 float* v, float* t)
{
    float bu = 0.0f, bv = 0.0f, bt = 0.0f;
    if (!IntersectRayTriangle(ray, p0, p1, p2, &bu, &bv, &bt))
        return false;
    if (bt < 0.0f || bt > ray.length)
        return false;
    if (u)
        *u = bu;
    if (v)
        *v = bv;
    if (t)
        *t = bt;
    return true;
}

float DistanceSqPointToRay(const Vec3f& point, const Ray& ray)
{
    Vec3f toPoint = point - ray.origin;
    float dirSq = ray.direction.Dot(ray.direction);
    if (!(dirSq > 0.0f))
        return toPoint.Dot(toPoint);
    float along = toPoint.Dot(ray.direction) / dirSq;
    Vec3f offset = toPoint - ray.direction * along;
    return offset.Dot(offset);
}
