// Ground targets and effect spawners: a targeting picture painted over the 7 x 7 ground
// cells around the primitive (112), and the primitives that start other effects from
// their drawing: at a point at a fixed rhythm (120) and at points circling the effect
// (151), the spark that starts effects at its place (109), and the camera-facing sparks
// of ids 111, 115 and 130.

#include "effect/primitive/CEffectPrim.h"

#include "3dlib/CTexMgr.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/IPrimLauncher.h"
#include "effect/primitive/render/RenderSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

using prim_render::Colour;
using prim_render::WholeOf;

namespace
{

// The targeting picture spans 7 x 7 cells around the primitive's cell.
constexpr int kGridCells = 7;
constexpr float kGridHalf = 3.5f;

// The texture coordinates of a grid point gx, gz cells from the grid's centre, turned by
// a and shown at scale k (a smaller k magnifies the middle of the picture).
C3dGround::lcUV GridUv(float gx, float gz, int a, float k)
{
    const float s = SinDeg(a);
    const float c = CosDeg(a);
    return {((gz * s + gx * c) * k + kGridHalf) / static_cast<float>(kGridCells),
            ((gz * c - gx * s) * k + kGridHalf) / static_cast<float>(kGridCells)};
}

// The colours of the camera-facing sparks of ids 111 and 115 by their code 0..4.
constexpr Colour kSparkColours[5][3] = {
    {{80, 80, 255}, {80, 80, 255}, {80, 80, 255}},
    {{255, 200, 200}, {255, 200, 200}, {255, 200, 200}},
    {{255, 160, 160}, {255, 160, 160}, {255, 160, 160}},
    {{255, 120, 120}, {255, 120, 120}, {255, 120, 120}},
    {{40, 40, 255}, {10, 10, 255}, {70, 70, 255}},
};

} // namespace

bool CEffectPrim::TakeSpawnTurn()
{
    // Spawns come from the drawing, which may run several times in one game tick: one
    // round of them per tick.
    if (m_spawnedAtFrame == frameCounter)
        return false;
    m_spawnedAtFrame = frameCounter;
    return true;
}

uint32_t CEffectPrim::SpawnActorId(float floatId) const
{
    // The launcher's integer id, when it has one, is exact where the float is not.
    if (masterEffect && masterEffect->GetTargetActorId() != 0)
        return masterEffect->GetTargetActorId();
    return floatId > 0.0f && floatId < 4294967296.0f ? static_cast<uint32_t>(floatId) : 0u;
}

void CEffectPrim::RenderPrim112(const Matrix& view)
{
    CEffectEnvironment& env = CEffectEnvironment::Current();
    for (const SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        // The picture is asked for once: a missing file is reported once, not every frame.
        if (!m_targetPictureAsked)
        {
            m_targetPicture = g_texMgr.GetTexture("effect\\magic_target.tga", false, false, true, false);
            m_targetPictureAsked = true;
        }
        CTexture* picture = m_targetPicture;
        int cx = 0;
        int cz = 0;
        env.WorldToCell(position.x, position.z, &cx, &cz);
        const int a = s.angleStep;
        // Two passes: the picture, then a slightly smaller, fainter copy over it.
        const struct
        {
            float scale;
            uint32_t argb;
        } passes[2] = {{s.distance, 0xAA9999FFu}, {s.distance + 0.1f, 0x559999FFu}};
        for (int i = 0; i < kGridCells; ++i)
            for (int j = 0; j < kGridCells; ++j)
                for (const auto& pass : passes)
                {
                    const auto gx = static_cast<float>(j) - kGridHalf;
                    const auto gz = static_cast<float>(i) - kGridHalf;
                    const C3dGround::lcUV uv[4] = {GridUv(gx, gz, a, pass.scale), GridUv(gx + 1.0f, gz, a, pass.scale),
                                        GridUv(gx, gz + 1.0f, a, pass.scale),
                                        GridUv(gx + 1.0f, gz + 1.0f, a, pass.scale)};
                    env.DrawGroundCell(view, cx - 3 + j, cz - 3 + i, pass.argb, picture, uv);
                }
    }
}

void CEffectPrim::RenderPrim120(const Matrix& /*view*/)
{
    const SPrimSegment& s = segments[0];
    if (s.state != 1)
        return;
    const int code = s.mode(1);
    const bool onRhythm = s.frameCounter % 8 == 0;
    int effectId = 0;
    if (code == 0 && onRhythm)
        effectId = 552;
    else if (code == 1)
        effectId = 556;
    else if (code == 99 && onRhythm)
        effectId = 1205;
    if (effectId == 0 || !TakeSpawnTurn())
        return;
    EffectLaunchOrder order;
    order.onPlayer = true;
    order.effectId = effectId;
    order.first = s.corners[0];
    if (code != 1)
    {
        // The new effect learns the frame it was started on and whether it is off the
        // slower rhythm of 16.
        order.hasSecond = true;
        order.second = {static_cast<float>(s.frameCounter), s.frameCounter % 16 != 0 ? 1.0f : 0.0f, 0.0f};
    }
    CEffectEnvironment::Current().LaunchEffectWithPoints(order);
}

bool CEffectPrim::ProcessPrim151()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        if (s.frameCounter <= 0)
            continue;
        const int variant = s.mode(1);
        float& strength = s.profile[13];
        if (s.frameCounter < 11)
            strength += 20.0f;
        else if (s.frameCounter > (variant == 0 ? 270 : 90))
            strength = std::max(0.0f, strength - 5.0f);
        // The circle widens by a unit every 20 frames and turns once every 60.
        s.corners[1].x += 0.05f;
        const auto r = static_cast<float>(WholeOf(s.corners[1].x));
        const int step = variant == 1 ? 60 - s.frameCounter % 60 : s.frameCounter % 60;
        s.corners[2] = {SinDeg(6 * step) * r, -25.0f, CosDeg(6 * step) * r};
    }
    return true;
}

void CEffectPrim::RenderPrim151(const Matrix& /*view*/)
{
    bool turnTaken = false;
    bool mayspawn = false;
    for (const SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        Vec3f plate[4];
        FacingSquare(plate, s.scale, 45);
        const float height = plate[0].y + s.corners[2].y;
        if (height > 0.0f || s.frameCounter >= 300 || WholeOf(s.profile[13]) < 1)
            continue;
        if (!turnTaken)
        {
            mayspawn = TakeSpawnTurn();
            turnTaken = true;
        }
        if (!mayspawn)
            return;
        EffectLaunchOrder order;
        order.aid = SpawnActorId(s.profile[10]);
        order.effectId = s.mode(1) != 0 ? 932 : 850;
        order.first = s.corners[2];
        CEffectEnvironment::Current().LaunchEffectWithPoints(order);
    }
}

void CEffectPrim::RenderPrim111(const Matrix& view)
{
    int count = 0;
    for (const SPrimSegment& s : segments)
    {
        const float code = s.profile[15];
        const int kind = WholeOf(code);
        if (s.state != 1 || code != static_cast<float>(kind) || kind < 0 || kind > 4)
            continue;
        Vec3f square[4];
        FacingSquare(square, s.scale, 45);
        const Vec3f* points[3] = {&s.corners[2], &s.corners[0], &s.corners[3]};
        for (int k = 0; k < 3; ++k)
        {
            // Only sparks at or above the ground show.
            if (square[0].y + points[k]->y > 0.0f)
                continue;
            const Vec3f q[4] = {square[0] + *points[k], square[1] + *points[k], square[2] + *points[k],
                                square[3] + *points[k]};
            const Colour& c = kSparkColours[kind][k];
            PushWholeQuad(&count, std::max(0, WholeOf(s.profile[12 + k])), q, view, 0, 0, false, c.red, c.green,
                          c.blue);
        }
    }
}

void CEffectPrim::RenderPrim130(const Matrix& view)
{
    int count = 0;
    for (const SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        Colour c{70, 120, 100};
        switch (s.mode(6))
        {
        case 7:
            c = {250, 70, 100};
            break;
        case 8:
            c = {250, 250, 10};
            break;
        case 10:
            c = {250, 250, 250};
            break;
        default:
            break;
        }
        Vec3f square[4];
        FacingSquare(square, s.scale, 45);
        const Vec3f* points[4] = {&s.corners[2], &s.corners[0], &s.corners[3], &s.corners[1]};
        for (int k = 0; k < 4; ++k)
        {
            const Vec3f q[4] = {square[0] + *points[k], square[1] + *points[k], square[2] + *points[k],
                                square[3] + *points[k]};
            const int sparkAlpha = 2 * std::max(0, static_cast<int>(static_cast<int8_t>(s.pointDone[11 + k])));
            PushWholeQuad(&count, sparkAlpha, q, view, 0, 0, false, c.red, c.green, c.blue);
        }
    }
}

void CEffectPrim::RenderPrim109(const Matrix& view)
{
    int count = 0;
    bool turnTaken = false;
    bool mayspawn = false;
    const int yaw = segments[0].angle;
    for (const SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        // corners[2].x units from the primitive toward the camera's yaw.
        const Vec3f at{CosDeg(yaw) * s.corners[2].x, s.corners[2].y, SinDeg(yaw) * s.corners[2].x};
        Vec3f square[4];
        FacingSquare(square, s.scale, 45);
        if (square[0].y + at.y > 0.0f)
            continue;
        if (s.frameCounter < 180)
        {
            if (!turnTaken)
            {
                mayspawn = TakeSpawnTurn();
                turnTaken = true;
            }
            if (mayspawn)
            {
                EffectLaunchOrder order;
                order.aid = SpawnActorId(s.profile[10]);
                order.effectId = 506;
                order.first = at;
                CEffectEnvironment::Current().LaunchEffectWithPoints(order);
            }
        }
        const Vec3f q[4] = {square[0] + at, square[1] + at, square[2] + at, square[3] + at};
        PushWholeQuad(&count, WholeOf(s.profile[13]), q, view, 0, 0, false, 125, 125, 255);
    }
}
