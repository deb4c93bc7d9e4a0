#include "effect/classes/common/CBandJoint.h"

#include "effect/CParticle.h"

void CBandJoint::SetCorner(CParticle& particle, int corner, const Vec3f& point)
{
    particle.corners[corner].x = point.x;
    particle.corners[corner].y = point.y;
    particle.corners[corner].z = point.z;
}

void CBandJoint::Join(CParticle& particle, const Vec3f& outer, const Vec3f& inner, bool continues)
{
    SetCorner(particle, 1, outer);
    SetCorner(particle, 3, inner);
    if (continues)
    {
        SetCorner(particle, 0, m_outer);
        SetCorner(particle, 2, m_inner);
    }
    m_outer = outer;
    m_inner = inner;
}
