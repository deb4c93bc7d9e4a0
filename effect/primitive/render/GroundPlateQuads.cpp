// Ground plates, blades and plate stacks: flat plates placed by their element records,
// drawn while the element is on and has alpha.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"

namespace
{

struct PlateLook
{
    uint8_t red, green, blue;
    int16_t blend;
};

// The bar's look by its picture byte: colour, blend and whether it is drawn over the scene.
struct BarLook
{
    PlateLook look;
    uint8_t depthMode;
};

constexpr BarLook kBarLooks[4] = {
    {{225, 225, 80, 0}, 0},
    {{255, 255, 255, 0}, 0},
    {{65, 184, 240, 0}, 1},
    {{200, 200, 255, 1}, 0},
};

// The stack's look by its shape byte; shape 8 is a tenth as opaque, 9 and 11 are drawn
// apart (11 as two quads).
constexpr PlateLook kStackLooks[11] = {
    {50, 50, 255, 0},   {164, 136, 55, 1}, {155, 255, 155, 1}, {130, 130, 255, 1},
    {255, 50, 50, 1},   {5, 5, 5, 1},      {255, 255, 255, 1}, {255, 125, 255, 1},
    {225, 225, 255, 1}, {0, 0, 0, 0},      {125, 125, 255, 0},
};

} // namespace

void CEffectPrim::RenderPrim86(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const Vec3f& anchor = s.corners[0];
        const int start = (s.angleStep + 45) % 360;
        Vec3f quad[4];
        for (int i = 0; i < 4; ++i)
        {
            const int a = (start + 90 * i) % 360;
            quad[i] = {CosDeg(a) * s.scale + anchor.x, anchor.y, SinDeg(a) * s.scale + anchor.z};
        }
        int slot = 0;
        PlateLook look{200, 200, 255, 1};
        if (s.pointDone[1] == 1)
        {
            // Four pictures, each for six frames.
            slot = s.frameCounter < 1 ? 0 : s.frameCounter / 6 % 4;
            look = {205, 205, 255, 1};
        }
        else if (s.pointDone[1] == 2)
            look = {0, 255, 0, 1};
        PushWholeQuad(&count, s.alpha, quad, view, look.blend, slot, true, look.red, look.green, look.blue);
    }
}

void CEffectPrim::RenderPrim75(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float inner = s.profile[0];
        const float outer = inner + s.scale;
        const float h = s.distance;
        for (int i = 0; i < 3; ++i)
        {
            const int j = prim_steps::WrapOnce(s.angleStep + i - 1);
            const bool middle = i == 1;
            const float outerHeight = middle ? h : 0.4f * h;
            const float innerHeight = middle ? 0.2f * h : 0.1f * h;
            const float c = CosDeg(j);
            const float sn = SinDeg(j);
            const Vec3f quad[4] = {{inner * c, 0.0f, inner * sn},
                                   {outer * c, 0.0f, outer * sn},
                                   {outer * c, -outerHeight, outer * sn},
                                   {inner * c, -innerHeight, inner * sn}};
            PushWholeQuad(&count, middle ? s.alpha : s.alpha / 3, quad, view, 0, 0, false, 255, 255, 255);
        }
    }
}

void CEffectPrim::RenderPrim44(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float e = s.profile[1];
        const auto side = static_cast<float>(static_cast<int8_t>(s.pointDone[1]));
        const float outer = s.scale + side * e;
        const float inner = s.scale - side * e;
        const float c1 = CosDeg(s.angle2);
        const float s1 = SinDeg(s.angle2);
        const float c2 = CosDeg(s.param);
        const float s2 = SinDeg(s.param);
        // A point of the bar's own plane, turned upright by angle2 and round by param.
        auto place = [&](float r, float q)
        {
            const float px = r * c1 - q * s1;
            return Vec3f{px * c2, r * s1 + q * c1, px * s2};
        };
        const Vec3f quad[4] = {place(outer, -e), place(outer, e), place(inner, e), place(inner, -e)};
        const BarLook& bar = kBarLooks[s.pointDone[0] < 3 ? s.pointDone[0] : 3];
        PushWholeQuad(&count, s.alpha, quad, view, bar.look.blend, 0, false, bar.look.red, bar.look.green,
                      bar.look.blue, bar.depthMode);
    }
}

void CEffectPrim::RenderPrim103(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const int layers = static_cast<int8_t>(s.pointDone[0]);
        const auto shape = static_cast<int8_t>(s.pointDone[4]);
        float v = -s.profile[0];
        float w = s.distance;
        for (int n = 0; n < layers; ++n)
        {
            if (n > 0)
            {
                v += s.profile[1];
                w -= (2.2f - 0.2f * static_cast<float>(n)) * s.scale;
            }
            int a = 45 * n + s.angleStep;
            if (a > 359)
                a %= 360;
            // The first two corners sit one unit higher.
            const Vec3f quad[4] = {{CosDeg(a) * w, v - 1.0f, SinDeg(a) * w},
                                   {CosDeg(a + 90) * w, v - 1.0f, SinDeg(a + 90) * w},
                                   {CosDeg(a + 180) * w, v, SinDeg(a + 180) * w},
                                   {CosDeg(a + 270) * w, v, SinDeg(a + 270) * w}};
            if (shape == 11)
            {
                PushWholeQuad(&count, s.alpha / 3, quad, view, 1, 0, false, 255, 255, 255);
                PushWholeQuad(&count, s.alpha, quad, view, 0, 0, false, 255, 55, 55);
                continue;
            }
            if (shape < 0 || shape > 10 || shape == 9)
                continue;
            const PlateLook& look = kStackLooks[shape];
            const int alpha = shape == 8 ? s.alpha / 10 : s.alpha;
            PushWholeQuad(&count, alpha, quad, view, look.blend, 0, false, look.red, look.green, look.blue);
        }
    }
}
