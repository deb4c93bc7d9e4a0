// Flat squares and light rays: one shape per element, drawn while it is on and has alpha.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

namespace
{

struct SquareLook
{
    uint8_t red, green, blue;
    int16_t blend;
};

// The ground square's look by its slot; the slots past these draw nothing.
constexpr SquareLook kGroundSquareLooks[4] = {
    {80, 80, 255, 0},
    {80, 255, 80, 0},
    {255, 255, 255, 1},
    {70, 70, 70, 1},
};

// The corner angles of a square turned by start: a quarter, a half, three quarters and a
// whole turn on.
int SquareCornerAngle(int start, int i)
{
    return (start + 90 * (i + 1)) % 360;
}

} // namespace

void CEffectPrim::RenderPrim119(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0 || s.pointDone[3] > 3)
            continue;
        const SquareLook& look = kGroundSquareLooks[s.pointDone[3]];
        const Vec3f& c = s.corners[0];
        Vec3f quad[4];
        for (int i = 0; i < 4; ++i)
        {
            const int a = SquareCornerAngle(s.param, i);
            quad[i] = {s.scale * CosDeg(a) + c.x, c.y, s.scale * SinDeg(a) + c.z};
        }
        PushWholeQuad(&count, s.alpha, quad, view, look.blend, 0, true, look.red, look.green, look.blue);
    }
}

void CEffectPrim::RenderPrim126(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const Vec3f& c = s.corners[0];
        // The square stands in the vertical plane of its heading.
        const float cosHeading = CosDeg(s.angleStep);
        const float sinHeading = SinDeg(s.angleStep);
        Vec3f quad[4];
        for (int i = 0; i < 4; ++i)
        {
            const int a = SquareCornerAngle(s.param, i);
            const float across = s.scale * CosDeg(a);
            quad[i] = {across * cosHeading + c.x, s.scale * SinDeg(a) + c.y, across * sinHeading + c.z};
        }
        PushWholeQuad(&count, s.alpha, quad, view, 0, 0, true, 80, 255, 80);
    }
}

void CEffectPrim::RenderPrim81(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        // The reach pulses between nothing and twice the length as angle2 turns.
        const float reach = s.scale * (1.0f + SinDeg(s.angle2));
        const float base = s.profile[3];
        const float cosUp = CosDeg(s.param);
        const Vec3f tip{CosDeg(s.angleStep) * cosUp * reach, SinDeg(s.param) * reach - base,
                        SinDeg(s.angleStep) * cosUp * reach};
        const auto red = static_cast<uint8_t>(static_cast<int>(s.profile[0]));
        const auto green = static_cast<uint8_t>(static_cast<int>(s.profile[1]));
        const auto blue = static_cast<uint8_t>(static_cast<int>(s.profile[2]));
        const Vec3f across[4] = {{0.5f, -base, 0.0f}, tip, tip, {-0.5f, -base, 0.0f}};
        const Vec3f along[4] = {{0.0f, -base, 0.5f}, tip, tip, {0.0f, -base, -0.5f}};
        PushWholeQuad(&count, s.alpha, across, view, 0, 0, false, red, green, blue);
        PushWholeQuad(&count, s.alpha, along, view, 0, 0, false, red, green, blue);
    }
}
