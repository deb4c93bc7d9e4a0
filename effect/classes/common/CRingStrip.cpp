#include "effect/classes/common/CRingStrip.h"

#include "effect/CParticle.h"
#include "foundation/math/DegreeTables.h"

void CRingStrip::Points(float radius, float wall, int tilt, int theta, float base, Vec3f& top, Vec3f& bottom)
{
    const int t = Wrap(theta);
    const float c = CosDeg(t);
    const float s = SinDeg(t);
    const float out = radius + wall * CosDeg(Wrap(tilt));
    bottom = {radius * c, base, radius * s};
    top = {c * out, base - wall * SinDeg(Wrap(tilt)), s * out};
}

int CRingStrip::PointAngle(int segment, int sweep, int start)
{
    return Wrap(segment * (sweep / 20) + start);
}

int CRingStrip::Wrap(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

void CRingStrip::Link(CParticle& segment, const Vec3f& top, const Vec3f& bottom)
{
    auto put = [&segment](int vertex, const Vec3f& point)
    {
        segment.corners[vertex].x = point.x;
        segment.corners[vertex].y = point.y;
        segment.corners[vertex].z = point.z;
    };
    put(1, top);
    put(3, bottom);
    if (segment.index > 0)
    {
        put(0, lastTop);
        put(2, lastBottom);
    }
    lastTop = top;
    lastBottom = bottom;
}

void CRingStrip::Render(const std::vector<CParticle*>& segments)
{
    for (CParticle* segment : segments)
    {
        if (segment->index <= 0)
            continue;
        segment->BuildQuad(false, 0.0f, 1.0f, static_cast<float>(segment->index - 1) / 21.0f,
                           static_cast<float>(segment->index) / 21.0f, 0, true);
    }
}
