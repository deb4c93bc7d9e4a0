// Oriented plates: a chain of growing plates strung from the primitive toward a point
// (133), four small sprites circling the primitive that mirror their picture by the way
// they move (35), and a coloured plate at a point in spherical coordinates (43).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <cmath>

using prim_render::Colour;
using prim_render::WholeOf;

namespace
{

// The corner angles B, C and D of a chain plate after its first angle A, by shape code:
// a square, two rectangles inscribed in the circle, or one point for any other code.
void ChainPlateAngles(float shape, int a, int (&out)[4])
{
    int steps[3] = {0, 0, 0};
    if (shape == 0.0f)
        steps[0] = steps[1] = steps[2] = 90;
    else if (shape == 1.0f)
    {
        steps[0] = steps[2] = 60;
        steps[1] = 120;
    }
    else if (shape == 2.0f)
    {
        steps[0] = steps[2] = 130;
        steps[1] = 50;
    }
    out[0] = a;
    for (int k = 1; k < 4; ++k)
    {
        out[k] = out[k - 1] - steps[k - 1];
        if (out[k] < 0)
            out[k] += 360;
    }
}

struct OrientedLook
{
    Colour colour;
    uint8_t depthMode;
};

// The oriented plate's colour and depth mode by its code; the codes past these draw nothing.
constexpr OrientedLook kOrientedLooks[8] = {
    {{100, 150, 255}, 0}, {{250, 250, 155}, 0}, {{250, 100, 100}, 0}, {{50, 50, 255}, 0},
    {{255, 50, 50}, 0},   {{50, 255, 50}, 0},   {{250, 100, 100}, 1}, {{5, 5, 255}, 1},
};

// Each orbiting sprite keeps its anchor in its own corner.
constexpr int kOrbitAnchors[4] = {2, 0, 3, 1};

} // namespace

void CEffectPrim::RenderPrim133(const Matrix& view)
{
    // The first element's variant decides for every element.
    const int variant = segments[0].mode(3);
    if (variant != 0 && variant != 3 && variant != 4)
        return;
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || s.alpha <= 0)
            continue;
        const float length = s.scale;
        const float dx = s.corners[0].x - position.x;
        const float dz = s.corners[0].z - position.z;
        const float reach = std::sqrt(dx * dx + dz * dz);
        int angles[4];
        ChainPlateAngles(s.profile[10], s.angle2, angles);
        const float pulse = SinDeg(WholeOf(s.profile[8])) * length * 0.05f;
        for (int i = 4; i <= 17; ++i)
        {
            const auto fi = static_cast<float>(i);
            const float r = ((fi * length) / 14.0f * (fi + 46.0f)) / 50.0f + pulse;
            Vec3f q[4];
            for (int k = 0; k < 4; ++k)
                q[k] = Vec3f{r * CosDeg(angles[k]), 0.0f, r * SinDeg(angles[k])};
            prim_render::TurnToCamera(*this, q);
            const float d = reach / 12.0f * fi;
            const Vec3f centre{position.x + CosDeg(s.param) * d, position.y - 12.0f, position.z + SinDeg(s.param) * d};
            for (Vec3f& p : q)
                p += centre;
            if (variant == 4)
            {
                // Mirrored left to right, and each plate one picture further on.
                int slot = -1;
                if (textureCount > 0)
                {
                    const int step = (static_cast<int8_t>(s.pointDone[0]) + i) % textureCount;
                    slot = step < 0 ? -1 : step;
                }
                const Vec3f mirrored[4] = {q[1], q[0], q[3], q[2]};
                PushWholeQuad(&count, s.alpha, mirrored, view, 0, slot, true, 255, 150, 150);
            }
            else
                PushWholeQuad(&count, s.alpha, q, view, 1, s.pointDone[0], true, 255, 255, 255);
        }
    }
}

void CEffectPrim::RenderPrim35(const Matrix& view)
{
    int count = 0;
    Colour colour{100, 100, 255};
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        // A red element turns the rest of this drawing red too.
        if (s.mode(5) == 1)
            colour = {255, 20, 20};
        Vec3f square[4];
        FacingSquare(square, s.scale, 45);
        const int yaw = segments[0].angle;
        for (int j = 0; j < 4; ++j)
        {
            const float orbit = s.profile[4 * j + 3];
            const int whole = WholeOf(orbit);
            Vec3f& anchor = s.corners[kOrbitAnchors[j]];
            anchor.x = 4.0f * CosDeg(whole);
            anchor.z = 4.0f * SinDeg(whole);
            // Sprites moving toward the viewer show their picture as drawn, the others
            // mirrored; slots other than 0 and 2 hold pictures drawn the other way round.
            const int diff = WholeOf(orbit - static_cast<float>(yaw));
            const bool towardViewer = (diff > -80 && diff < 70) || diff > 270 || diff < -270;
            const float slotValue = s.profile[4 * j + 2];
            const bool plainSlot = slotValue == 0.0f || slotValue == 2.0f;
            const bool asDrawn = towardViewer == plainSlot;
            const Vec3f order[4] = {asDrawn ? square[0] : square[1], asDrawn ? square[1] : square[0],
                                    asDrawn ? square[2] : square[3], asDrawn ? square[3] : square[2]};
            Vec3f q[4];
            for (int k = 0; k < 4; ++k)
            {
                q[k] = anchor + order[k];
                q[k].y -= s.profile[20];
            }
            PushWholeQuad(&count, WholeOf(s.profile[4 * j + 1]), q, view, 0, WholeOf(slotValue), false, colour.red,
                          colour.green, colour.blue, 2);
        }
    }
}

void CEffectPrim::RenderPrim43(const Matrix& view)
{
    int count = 0;
    for (SPrimSegment& s : segments)
    {
        const int code = s.mode(1);
        if (s.state != 1 || s.alpha <= 0 || code < 0 || code > 7)
            continue;
        const OrientedLook& look = kOrientedLooks[code];
        const float d = s.scale;
        const float cosUp = CosDeg(s.angle2);
        const Vec3f offset{d * cosUp * CosDeg(s.param), d * SinDeg(s.angle2), d * cosUp * SinDeg(s.param)};
        const float r = s.profile[1];
        const int turn = WholeOf(s.profile[0]);
        Vec3f q[4];
        for (int k = 0; k < 4; ++k)
        {
            const int a = s.angleStep + 90 * k;
            q[k] = code == 2 ? Vec3f{r * CosDeg(a), 0.0f, r * SinDeg(a)}
                             : Vec3f{CosDeg(turn) * r * CosDeg(a), r * SinDeg(a), SinDeg(turn) * r * CosDeg(a)};
        }
        if (code == 2)
            prim_render::TurnToCamera(*this, q);
        for (Vec3f& p : q)
            p += s.corners[0] + offset;
        PushWholeQuad(&count, s.alpha, q, view, 0, 0, true, look.colour.red, look.colour.green, look.colour.blue,
                      look.depthMode);
    }
}
