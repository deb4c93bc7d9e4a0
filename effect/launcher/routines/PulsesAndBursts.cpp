// Routines whose primitives spread outward from the master: ring bursts with a random
// ground direction per ring, shockwaves built over the first frames, ring pulses every
// 100 frames, freezing waves, balls orbiting the master and a sphere of sparks.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <iterator>

using routine_steps::Mode;
using routine_steps::R;
using routine_steps::Value;

namespace pulses_bursts
{

constexpr int kMaxBalls = 5;
constexpr int kPulsePeriod = 100;
constexpr int kProfileBytes = 21;

// The height of a ring burst by its kind; kind 12 has a look of its own only for 718.
float BurstHeight(int kind, bool ownTwelve)
{
    if (kind < 2)
        return 4.0f;
    switch (kind)
    {
    case 2:
        return 7.0f;
    case 3:
        return 6.0f;
    case 10:
        return static_cast<float>(R(5) + 4);
    case 11:
        return 5.0f;
    case 12:
        if (ownTwelve)
        {
            static constexpr float kHeights[3] = {4.0f, 40.0f, 41.0f};
            return kHeights[R(3)];
        }
        return 1.0f;
    default:
        return 1.0f;
    }
}

} // namespace pulses_bursts

void CVelEffect::LaunchRingBurst(const char* textureName, int8_t kind, bool towardTarget)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(137, 1, {textureName});
    if (!prim)
        return;
    const bool ownTwelve = !towardTarget && kind == 12;
    prim->height = pulses_bursts::BurstHeight(kind, !towardTarget);
    routine_steps::SegmentsOff(*prim);
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.angle2 = 360;
        s.angleStep = static_cast<int16_t>(90 * i);
        if (kind == 11)
        {
            s.alpha = 50;
            s.distance = static_cast<float>(60 + 20 * i);
        }
        else if (ownTwelve)
        {
            s.alpha = 130;
            s.distance = static_cast<float>(30 + 30 * i);
        }
        else
        {
            s.alpha = 150;
            s.distance = 120.0f;
        }
        s.corners[0].y = 0.0f;
        float speed = 5.0f;
        if (kind == 10)
        {
            s.frameCounter = R(100);
            speed = static_cast<float>(R(41));
        }
        else if (ownTwelve)
        {
            s.frameCounter = R(50) + 50;
            speed = static_cast<float>(R(17));
        }
        else
        {
            s.frameCounter = R(40) + 60;
            if (kind == 11)
                speed = static_cast<float>(R(31)) * 0.1f + 6.0f;
        }
        const int direction = R(360);
        s.corners[0].x = CosDeg(direction) * speed;
        s.corners[0].z = SinDeg(direction) * speed;
        s.scale = static_cast<float>(R(11)) * 0.015f + 0.15f;
        s.angle = 0;
        s.param = 90;
        routine_steps::Clear(s);
        s.corners[3] = towardTarget ? m_targetPos - position : Vec3f{};
    }
}

void CVelEffect::ProcessEffect718(const char* textureName, int8_t kind)
{
    LaunchRingBurst(textureName, kind, false);
}

void CVelEffect::ProcessEffect804(const char* textureName, int8_t kind)
{
    LaunchRingBurst(textureName, kind, true);
}

CEffectPrim* CVelEffect::LaunchShockwave(int primId, const char* textureName, int frames, int step)
{
    if (m_frame >= frames)
        return nullptr;
    CEffectPrim* prim = LaunchPrim(primId, 1, {textureName});
    if (!prim)
        return nullptr;
    routine_steps::SegmentsOff(*prim);
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = routine_steps::On(*prim, i);
        s.angleStep = 0;
        Value(s, 1) = -5.0f;
        s.param = static_cast<int16_t>((4 * m_frame + i) * step);
    }
    return prim;
}

// The values every segment of a shockwave takes besides.
static void SetShockwaveSegments(CEffectPrim* prim, float scale, int16_t alpha, float distance,
                                 bool keepsValue2)
{
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.scale = scale;
        s.alpha = alpha;
        if (distance > 0.0f)
            s.distance = distance;
        if (keepsValue2)
            Value(s, 2) = 0.0f;
    }
}

void CVelEffect::ProcessEffect895(const char* textureName, int32_t /*unused1*/, int32_t /*unused2*/)
{
    FollowMaster();
    SetShockwaveSegments(LaunchShockwave(162, textureName, 3, 30), 100.0f, 255, 0.0f, false);
}

void CVelEffect::ProcessEffect896(const char* textureName, int32_t /*unused1*/, int32_t /*unused2*/)
{
    FollowMaster();
    SetShockwaveSegments(LaunchShockwave(163, textureName, 3, 30), 50.0f, 255, 0.0f, true);
}

void CVelEffect::ProcessEffect897(const char* textureName, int32_t /*unused1*/, int32_t /*unused2*/)
{
    FollowMaster();
    SetShockwaveSegments(LaunchShockwave(164, textureName, 3, 30), 100.0f, 255, 15.0f, true);
}

void CVelEffect::ProcessEffect898(const char* textureName, int32_t /*unused1*/, int32_t /*unused2*/)
{
    FollowMaster();
    CEffectPrim* prim = LaunchShockwave(165, textureName, 3, 30);
    SetShockwaveSegments(prim, 0.0f, 0, 15.0f, true);
    if (prim)
        for (SPrimSegment& s : prim->segments)
            Value(s, 10) = 0.0f;
}

void CVelEffect::ProcessEffect900(const char* textureName, int32_t /*unused1*/, int32_t /*unused2*/)
{
    FollowMaster();
    // An inner and an outer wave each frame.
    struct Wave
    {
        float scale;
        int16_t alpha;
        float value3, value4;
    };
    static constexpr Wave kWaves[2] = {{6.0f, 205, 0.01f, 0.0f}, {10.5f, 255, 0.015f, 1.0f}};
    for (const Wave& wave : kWaves)
    {
        CEffectPrim* prim = LaunchShockwave(166, textureName, 2, 45);
        SetShockwaveSegments(prim, wave.scale, wave.alpha, 0.0f, true);
        if (!prim)
            continue;
        for (SPrimSegment& s : prim->segments)
        {
            Value(s, 9) = 0.0f;
            Value(s, 3) = wave.value3;
            Value(s, 4) = wave.value4;
        }
    }
}

void CVelEffect::LaunchRingPulse(float height, int16_t lastAngle)
{
    if (m_frame % pulses_bursts::kPulsePeriod != 0)
        return;
    CEffectPrim* prim = LaunchPrim(63, 1, {"effect\\ring_white.tga"});
    if (!prim)
        return;
    prim->height = height;
    for (int i = 0; i < 3; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.angle2 = 360;
        s.distance = 6.001f;
        s.alpha = 0;
        s.scale = 0.0f;
        s.angle = 100;
        s.corners[0].y = 0.0f;
        std::fill(std::begin(s.profile), std::end(s.profile), 0.0f);
        std::fill_n(s.pointDone, pulses_bursts::kProfileBytes, uint8_t{1});
        s.frameCounter = -10 * i;
        s.angleStep = static_cast<int16_t>(25 * i);
        s.param = static_cast<int16_t>(2 + i);
    }
    SPrimSegment& last = prim->segments[3];
    last.state = 0;
    last.frameCounter = 0;
    last.angle = lastAngle;
}

void CVelEffect::ProcessEffect822(int8_t kind)
{
    LaunchRingPulse(kind == 1 ? 8.0f : kind == 2 ? 6.0f : 4.0f, 4);
}

void CVelEffect::ProcessEffect1569(int8_t kind)
{
    LaunchRingPulse(static_cast<float>(kind), static_cast<int16_t>(kind == 29 ? 5 : 1));
}

void CVelEffect::ProcessEffect861(const char* textureName, int8_t colour)
{
    FollowMaster();
    if (m_frame != 0 && m_frame != 10)
        return;
    LaunchShardWave(textureName, 100, colour);
}

void CVelEffect::ProcessEffect833(int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    // The target's x carries the count, not a place.
    const float count = m_targetPos.x;
    const int balls = std::min(routine_steps::WholeCount(count), pulses_bursts::kMaxBalls);
    for (int b = 0; b < balls; ++b)
    {
        CEffectPrim* prim = LaunchPrim(145, 2, {"effect\\thunder_center.bmp", "effect\\freeze_a.bmp"});
        if (!prim)
            return;
        SPrimSegment& first = prim->segments[0];
        first.state = 1;
        for (int n = 1; n <= 6; ++n)
            Value(first, n) = static_cast<float>(R(360));
        Value(first, 7) = static_cast<float>(b * 360) / count;
        Value(first, 8) = -15.0f;
        first.scale = 1.0f;
        Value(first, 10) = 0.0f;
        Mode(first, 1) = 1;
        first.size() = static_cast<float>(R(360));
        first.alpha = 0;
        for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
        {
            SPrimSegment& s = prim->segments[i];
            s.frameCounter = -20 * i;
            s.angle2 = static_cast<int16_t>(R(360));
            s.distance = 3.0f;
            s.angleStep = static_cast<int16_t>(R(360));
            s.param = 200;
        }
    }
}

void CVelEffect::ProcessEffect882(const char* textureName, int8_t colour, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(159, 1, {textureName});
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        Value(s, 5) = 0.0f;
        s.frameCounter = -R(101);
        s.scale = 4.0f;
        s.alpha = 0;
        const int p = R(360);
        const int a = R(360);
        s.param = static_cast<int16_t>(p);
        s.angleStep = static_cast<int16_t>(a);
        Value(s, 1) = -5.0f;
        Value(s, 2) = 0.5f;
        Mode(s, 1) = 0;
        Mode(s, 2) = 0;
        Mode(s, 3) = static_cast<uint8_t>(colour);
        // A point on a sphere of radius 70, lowered by 5.
        s.corners[0] = Vec3f{CosDeg(a) * CosDeg(p) * 70.0f, SinDeg(a) * CosDeg(p) * 70.0f + Value(s, 1),
                             SinDeg(p) * 70.0f};
    }
}
