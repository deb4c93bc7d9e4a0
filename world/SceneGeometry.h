#pragma once

#include "foundation/math/Ray.h"
#include "foundation/math/Vec3f.h"

class CRenderer;
class Matrix;
struct TLVertex;

// The geometry the scene's drawing and picking share.

// Nearer to the eye than this the projection breaks down: a face reaching it is left out.
inline constexpr float kSceneNearDepth = 10.0f;

// A world point in view space (row vectors).
Vec3f ToViewSpace(const Vec3f& point, const Matrix& view);

// False only when the box lies wholly off one edge of the screen. A box reaching behind
// the near depth is kept: what lies in it is checked piece by piece.
bool BoxMayShow(const CRenderer& renderer, const Matrix& view, const Vec3f& min, const Vec3f& max);

// Projects count points into screen vertices; false when one of them lies at or behind
// the near depth.
bool ProjectPoints(const CRenderer& renderer, const Matrix& view, const Vec3f* points, int count,
                   TLVertex* out);

// Twice the signed screen area of the triangle (a, b, c): positive when it runs clockwise
// on a screen whose y grows downwards, the winding the ground step culls. Front faces of
// the ground and of models run the other way.
float ScreenWinding(const TLVertex& a, const TLVertex& b, const TLVertex& c);

// Whether the part of the ray from its origin to maxT along it meets the axis-aligned
// box (a ray starting inside it does).
bool RayMeetsBox(const Ray& ray, const Vec3f& min, const Vec3f& max, float maxT);
