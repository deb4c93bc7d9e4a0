// Blades and kite chains: shapes of points on circles in a plane turned about the z axis
// by the element's roll (`angleStep`) and raised by profile[0].

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

// A point at angle a on the circle of radius r in the element's plane.
Vec3f PlanePoint(const SPrimSegment& s, int a, float r)
{
    const int roll = s.angleStep;
    const float along = r * CosDeg(a);
    return {along * CosDeg(roll), along * SinDeg(roll) + s.profile[0], r * SinDeg(a)};
}

Vec3f Ground(int a, float d)
{
    return {CosDeg(a) * d, 0.0f, SinDeg(a) * d};
}

int Slot(const SPrimSegment& s)
{
    return static_cast<int>(s.profile[1]);
}

// The path of id 165: legs that end at these distances, each 5 degrees further round.
constexpr float kLegEnds[6] = {20.0f, 33.0f, 46.0f, 59.0f, 71.0f, 84.0f};

// Where a kite at distance d along the bending path lies, and its heading there.
Vec3f AlongBendingPath(int heading, float d, int& kiteHeading)
{
    Vec3f at;
    float start = 0.0f;
    int legs = 0;
    while (legs < 6 && d > kLegEnds[legs])
    {
        at += Ground(heading + 5 * legs, kLegEnds[legs] - start);
        start = kLegEnds[legs];
        ++legs;
    }
    kiteHeading = heading + 5 * legs;
    return at + Ground(kiteHeading, d - start);
}

} // namespace

void CEffectPrim::RenderPrim154(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const uint8_t code = s.pointDone[0];
        const uint8_t soft[3] = {255, code == 1 ? uint8_t{89} : uint8_t{255},
                                 code == 1 ? uint8_t{182} : uint8_t{255}};
        uint8_t bright[3] = {25, 25, 255};
        if (code == 1)
            bright[0] = 255, bright[2] = 25;
        else if (code == 2)
            bright[0] = bright[1] = bright[2] = 255;
        const Vec3f centre{0.0f, -6.0f, 0.0f};
        for (int side : {-25, 25})
        {
            const int b = s.param + side;
            const Vec3f tip = Ground(b, s.profile[0]) + centre;
            const Vec3f edge = tip + Ground(b - 90, s.distance);
            const Vec3f quad[4] = {centre, edge, tip, centre};
            PushWholeQuad(&count, s.alpha / 4, quad, view, 1, 0, false, soft[0], soft[1], soft[2], 1);
            PushWholeQuad(&count, s.alpha, quad, view, 0, 0, false, bright[0], bright[1], bright[2], 1);
        }
    }
}

void CEffectPrim::RenderPrim162(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const Vec3f foot{0.0f, s.profile[0], 0.0f};
        const Vec3f quad[4] = {PlanePoint(s, s.param - 5, s.scale), PlanePoint(s, s.param + 5, s.scale), foot,
                               foot};
        PushWholeQuad(&count, s.alpha, quad, view, 0, 0, false, 0, 0, 255, 1);
    }
}

void CEffectPrim::RenderPrim163(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const int t = s.param;
        const Vec3f quad[4] = {PlanePoint(s, t - 90, 7.0f), PlanePoint(s, t - 7, s.scale),
                               PlanePoint(s, t + 7, s.scale), PlanePoint(s, t + 90, 7.0f)};
        PushWholeQuad(&count, s.alpha, quad, view, 0, Slot(s), false, 105, 105, 255);
    }
}

void CEffectPrim::RenderPrim164(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const int t = s.param;
        const float r = s.distance;
        for (int j = 0; j <= 5; ++j)
        {
            const float d = static_cast<float>(j) * r + s.scale;
            if (d > 100.0f)
                break;
            if (d <= 0.0f)
                continue;
            const Vec3f at = Ground(t, d);
            const Vec3f quad[4] = {PlanePoint(s, t - 160, r) + at, PlanePoint(s, t - 20, r) + at,
                                   PlanePoint(s, t + 20, r) + at, PlanePoint(s, t + 160, r) + at};
            PushWholeQuad(&count, s.alpha, quad, view, 0, Slot(s), false, 105, 105, 255);
        }
    }
}

void CEffectPrim::RenderPrim165(const Matrix& view)
{
    struct Chain
    {
        int halfAngle;
        uint8_t red;
    };
    static const Chain kChains[2] = {{15, 65}, {25, 35}};
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float r = s.distance;
        for (int c = 0; c < 2; ++c)
        {
            const float start = c == 0 ? s.scale : s.profile[10];
            const int w = kChains[c].halfAngle;
            for (int j = 0; j <= 6; ++j)
            {
                const float d = static_cast<float>(j) * r + start;
                if (d > 100.0f)
                    break;
                if (d <= 0.0f)
                    continue;
                int h = 0;
                const Vec3f at = AlongBendingPath(s.param, d, h);
                const Vec3f quad[4] = {PlanePoint(s, h - 180 + w, r) + at, PlanePoint(s, h - w, r) + at,
                                       PlanePoint(s, h + w, r) + at, PlanePoint(s, h + 180 - w, r) + at};
                const uint8_t red = kChains[c].red;
                PushWholeQuad(&count, s.alpha, quad, view, 0, Slot(s), false, red, red, 255);
            }
        }
    }
}

void CEffectPrim::RenderPrim166(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const int t = s.param;
        const float l = s.scale;
        const float p = s.profile[9];
        const uint8_t c = s.profile[3] == 1.0f ? 30 : 155;
        const auto alpha = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
        const int slot = Slot(s);
        const auto texture = static_cast<int8_t>(slot >= 0 && slot <= 127 ? slot : -1);
        const Vec3f lift{0.0f, s.profile[0], 0.0f};
        // Each part is two quads split where the texture wraps, so that it flows on
        // seamlessly: the first shows u from p to 1, the second from 0 to p.
        auto part = [&](const Vec3f& e1, const Vec3f& e2, const Vec3f& d1, const Vec3f& d2)
        {
            const Vec3f m1 = e1 + d1 * (1.0f - p);
            const Vec3f m2 = e2 + d2 * (1.0f - p);
            AddQuad(&count, alpha, e1 + lift, m1 + lift, m2 + lift, e2 + lift, view, 0, texture, false, c, c,
                    255, 0.0f, 1.0f, p, 1.0f, 0);
            AddQuad(&count, alpha, m1 + lift, e1 + d1 + lift, e2 + d2 + lift, m2 + lift, view, 0, texture,
                    false, c, c, 255, 0.0f, 1.0f, 0.0f, p, 0);
        };
        const Vec3f across = Ground(t, 1.0f);
        const Vec3f along = Ground(t + 90, 1.0f);
        const Vec3f e1 = across * l;
        const Vec3f e2 = across * -l;
        part(e1, e2, along * 24.0f, along * 24.0f);
        const Vec3f b1 = Ground(t + 70, 1.0f);
        const Vec3f f1 = e1 + along * 24.0f;
        const Vec3f f2 = e2 + along * 24.0f;
        part(f1, f2, b1 * 32.0f, b1 * 40.0f);
        const Vec3f b2 = Ground(t + 50, 1.0f);
        part(f1 + b1 * 32.0f, f2 + b1 * 40.0f, b2 * 32.0f, b2 * 40.0f);
    }
}
