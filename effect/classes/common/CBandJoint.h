#pragma once

#include "foundation/math/Vec3f.h"

class CParticle;

// The shared edge of consecutive quads of a band (a ribbon, a ring, a swirl): each segment
// writes its outer and inner edge points into its corners 1 and 3, and a segment that
// continues the band takes the edge the previous segment left for its corners 0 and 2,
// so the band has no gaps.
class CBandJoint
{
public:
    void Join(CParticle& particle, const Vec3f& outer, const Vec3f& inner, bool continues);
    static void SetCorner(CParticle& particle, int corner, const Vec3f& point);

    const Vec3f& Outer() const { return m_outer; }
    const Vec3f& Inner() const { return m_inner; }

private:
    Vec3f m_outer;
    Vec3f m_inner;
};
