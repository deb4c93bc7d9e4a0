#pragma once

#include "foundation/math/OrientedBox.h"
#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"

// Slab test of a ray against an oriented box. The hit must lie within the ray's length;
// a ray that starts inside the box hits when it leaves the box within its length.
bool IntersectRayBox(const Ray& ray, const OrientedBox& box);

// As IntersectRayBox, but hits whenever the slabs leave a non-empty interval that ends at
// or after the origin, whatever the ray's length.
bool IntersectRayBoxClipped(const Ray& ray, const OrientedBox& box);

// Two-sided Moller-Trumbore test. On a hit u, v are the barycentric coordinates and t the
// distance along the direction; t may be negative (triangle behind the origin) and is not
// checked against the ray's length. Any of u, v, t may be null.
bool IntersectRayTriangle(const Ray& ray, const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, float* u,
                          float* v, float* t);

// As IntersectRayTriangle, and the hit must also satisfy 0 <= t <= length.
bool IntersectRayTriangleBounded(const Ray& ray, const Vec3f& p0, const Vec3f& p1, const Vec3f& p2, float* u,
                                 float* v, float* t);

// Squared distance from a point to the ray's (infinite) line.
float DistanceSqPointToRay(const Vec3f& point, const Ray& ray);
