// Routines that draw streaks: bundles of lines aimed along the direction to the target, a
// single line, notes fanned around that direction, a single note, bolts or stones every
// 10 frames and electric arcs set by the master's facing.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <cmath>

using routine_steps::Mode;
using routine_steps::R;
using routine_steps::Value;

namespace streaks
{

// An angle up to 45 degrees either side of t.
float Fanned(int t)
{
    return static_cast<float>(t - 45 + R(91));
}

} // namespace streaks

void CVelEffect::LaunchLineBundle(int16_t kind, const LineBundle& look)
{
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(56, 1, {look.texture}, look.renderFlags);
    if (!prim)
        return;
    routine_steps::SegmentsOff(*prim);
    const int16_t direction = routine_steps::Direction(position, m_targetPos);
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = routine_steps::On(*prim, i);
        s.scale = 100.0f;
        if (kind % 10 == 0)
            Value(s, 1) = static_cast<float>(-15 - R(11));
        else if (kind % 10 == 1)
            Value(s, 1) = static_cast<float>(15 + R(11));
        Value(s, 2) = static_cast<float>(R(200));
        if (look.spreads)
        {
            s.distance = static_cast<float>(R(look.distanceSteps)) * 0.1f + look.distanceBase;
            Value(s, 3) = static_cast<float>(R(31) + look.lengthBase);
            Mode(s, 1) = static_cast<uint8_t>(look.modeBase + R(3));
            Value(s, 4) = static_cast<float>(R(look.widthSteps)) * 0.1f + look.widthBase;
        }
        s.param = direction;
        s.alpha = 0;
    }
}

void CVelEffect::ProcessEffect836(int16_t kind, const char* textureName)
{
    FollowMaster();
    LaunchLineBundle(kind, {0x201, textureName, true, 6, 0.5f, 40, 10, 11, 1.0f});
}

void CVelEffect::ProcessEffect893(int16_t kind)
{
    FollowMaster();
    const bool white = kind < 10;
    LaunchLineBundle(
        kind, {5, white ? "effect\\line3.tga" : "effect\\line3y.tga", white, 4, 0.3f, 20, 30, 21, 1.5f});
}

void CVelEffect::ProcessEffect1409(int16_t kind)
{
    FollowMaster();
    LaunchLineBundle(kind, {0x201, "effect\\line3y.tga", true, 4, 0.3f, 20, 0, 21, 1.5f});
}

void CVelEffect::ProcessEffect854(int8_t subKind, const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(154, 1, {textureName});
    if (!prim)
        return;
    routine_steps::SegmentsOff(*prim);
    SPrimSegment& s = routine_steps::On(*prim, 0);
    s.scale = 100.0f;
    Value(s, 1) = 50.0f;
    s.distance = 5.0f;
    Value(s, 3) = 80.0f;
    s.param = routine_steps::Direction(position, m_targetPos);
    s.alpha = 0;
    Mode(s, 1) = static_cast<uint8_t>(subKind);
}

void CVelEffect::ProcessEffect854B(const char* textureName, int8_t subKind)
{
    FollowMaster();
    if (m_frame >= 30 || m_frame % 10 != 0)
        return;
    CEffectPrim* prim = LaunchPrim(155, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    routine_steps::SegmentsOff(*prim);
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.distance = static_cast<float>(R(21)) * 0.01f + 0.8f;
    s.scale = static_cast<float>(R(21)) * 0.1f + 3.0f;
    s.frameCounter = 0;
    const int t = routine_steps::Direction(position, m_targetPos);
    s.param = static_cast<int16_t>(t);
    s.corners[2] = Vec3f{0.0f, -5.0f, 0.0f};
    s.corners[0] = Vec3f{0.0f, -5.0f, 0.0f};
    Value(s, 1) = static_cast<float>(t);
    Value(s, 2) = streaks::Fanned(t);
    Value(s, 3) = streaks::Fanned(t);
    Value(s, 4) = 180.0f;
    Value(s, 5) = 180.0f;
    Value(s, 12) = 0.0f;
    Value(s, 6) = static_cast<float>(t);
    Value(s, 7) = streaks::Fanned(t);
    Value(s, 8) = streaks::Fanned(t);
    s.size() = 180.0f;
    Value(s, 9) = 180.0f;
    // value1 to value8, the size and value9 are the first ten values.
    for (int n = 0; n < 10; ++n)
        s.profile[n] = routine_steps::WithinTurn(s.profile[n]);
    Value(s, 13) = 0.0f;
    Mode(s, 1) = static_cast<uint8_t>(subKind);
}

void CVelEffect::ProcessEffect856(const char* textureName, int8_t subKind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(156, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    routine_steps::SegmentsOff(*prim);
    SPrimSegment& s = routine_steps::On(*prim, 0);
    s.scale = 6.0f;
    s.size() = 0.0f;
    s.alpha = 120;
    s.corners[0].x = position.x;
    s.corners[0].z = position.z;
    s.corners[2].y = position.y - 6.0f;
    s.angleStep = static_cast<int16_t>(R(360));
    s.angle2 = 45;
    Mode(s, 1) = 0;
    Mode(s, 2) = static_cast<uint8_t>(subKind);
}

void CVelEffect::ProcessEffect857(const char* textureName, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame >= 1000 || m_frame % 10 != 0)
        return;
    CEffectPrim* prim = LaunchPrim(157, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    routine_steps::SegmentsOff(*prim);
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.distance = static_cast<float>(R(51)) * 0.01f + 2.5f;
        s.scale = static_cast<float>(R(31)) * 0.1f + 7.0f;
        s.frameCounter = 0;
        s.angle2 = static_cast<int16_t>(R(360));
        Value(s, 1) = static_cast<float>(R(33));
        s.corners[0].y = static_cast<float>(R(21) - 80);
        s.alpha = 0;
        Mode(s, 1) = static_cast<uint8_t>(R(3));
    }
}

void CVelEffect::ProcessEffect794(int32_t /*unused*/, int16_t segmentAngle)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(135, 1, {"effect\\elec1.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    routine_steps::SegmentsOff(*prim);
    // The arcs leave a quarter turn off the master's facing.
    const float facing = m_master ? m_master->angle : 0.0f;
    int across = static_cast<int>(facing - 90.0f);
    if (across < 0)
        across += 360;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = routine_steps::On(*prim, i);
        s.distance = 0.1f;
        s.alpha = static_cast<int16_t>(i == 0 ? 250 : 140 - 30 * i);
        s.param = static_cast<int16_t>(across);
        s.scale = 20.0f;
        Value(s, 1) = 0.0f;
        s.corners[1].x = static_cast<float>(R(11)) * 0.01f;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f, position.z};
        s.corners[1].y = 20.0f;
        routine_steps::Clear(s);
        s.angle = segmentAngle;
        s.angle2 = 0;
    }
}
