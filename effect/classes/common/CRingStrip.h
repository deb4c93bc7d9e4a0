#pragma once

#include "foundation/math/Vec3f.h"

#include <vector>

class CParticle;

// A band of particle quads around a centre (a ring wall, a cloud band, a spiral): each
// segment i has a bottom point on a circle of radius R and a top point w further along
// a wall leaning by the tilt; segment i's quad spans from segment i - 1's points to its
// own, so segment 0 only seeds the band and is never drawn. One strip object links the
// segments of one list, in list order, carrying the last points from segment to segment
// (and from one band to the next, as the effects that share a list do).
//
// The particle words the ring effects keep a segment's shape in: radius in size, start
// (or running) angle in angle, tilt in iparam0, sweep in iparam1, wall height in scalar.
class CRingStrip
{
public:
    // Bottom and top point of a segment at the point angle theta (whole degrees, any
    // sign, taken modulo 360): bottom (R cos theta, base, R sin theta) and top
    // (cos theta (R + w cos tilt), base - w sin tilt, sin theta (R + w cos tilt)); y
    // grows downwards, so the wall stands up from the bottom.
    static void Points(float radius, float wall, int tilt, int theta, float base, Vec3f& top, Vec3f& bottom);
    // The point angle of segment i: (i x int(sweep / 20) + start) modulo 360, into 0..359.
    static int PointAngle(int segment, int sweep, int start);
    // A whole-degree angle into 0..359.
    static int Wrap(int degrees);

    // Writes the segment's quad: vertex 1 the top, vertex 3 the bottom and, for a segment
    // with index above 0, vertices 0 and 2 the points of the segment linked before; then
    // the points become the last ones.
    void Link(CParticle& segment, const Vec3f& top, const Vec3f& bottom);

    // Queues every segment with index above 0 with world placement, the fog flag, v from
    // 0 at the top to 1 at the bottom and u from (i - 1) / 21 to i / 21: 21 strips of
    // the texture along the band.
    static void Render(const std::vector<CParticle*>& segments);

    Vec3f lastTop;
    Vec3f lastBottom;
};
