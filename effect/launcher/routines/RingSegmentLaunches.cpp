// Routines that launch one ring-type primitive (or a few on successive frames) and give
// each of its four segments explicit values: twin bands, cloud and ring walls, columns,
// the wall of fire and small random rings.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;

namespace ring_segment_launches
{

// A band's angle in the kinds 10..19 follows the effect's duration.
constexpr int kBandAngleCap = 30000;

int16_t BandAngle(int kind, int16_t own, int duration)
{
    if (kind < 10 || kind > 19)
        return own;
    return static_cast<int16_t>(duration <= kBandAngleCap ? duration - 90 : kBandAngleCap);
}

// Four small closed rings turned 45 degrees apart: value1 as given, value2 stepping by
// value2Step from ring to ring (0 leaves it alone).
void SetSoftRings(CEffectPrim& prim, float value1, float value2Step)
{
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(prim, k);
        s.distance = 8.0f;
        s.alpha = 0;
        s.scale = 8.0f;
        s.angle2 = 360;
        s.value(0) = value1;
        s.param = static_cast<int16_t>(45 * k);
        if (value2Step != 0.0f)
            s.value(1) = value2Step * static_cast<float>(k);
    }
}

// A ring of walls launched on frame 0 where the launcher stands.
void LaunchWalls(CVelEffect& effect, int primId, const char* textureName, float height,
                 const routine_steps::Wall (&walls)[CEffectPrim::kSegmentCount])
{
    CEffectPrim* prim = effect.LaunchPrim(primId, 1, {textureName});
    if (!prim)
        return;
    prim->height = height;
    routine_steps::SetWalls(*prim, walls);
}

} // namespace ring_segment_launches

void CVelEffect::ProcessEffect374(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(90, 1, {textureName}, 1 | 5);
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    const int c = kind;
    const bool wide = c == 0 || c == 10 || c == 20;
    const bool narrowPair = c == 10 || c == 20;
    const bool oddPair = c == 11 || c == 21;
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.distance = static_cast<float>(k + (wide ? 30 : 20));
        int16_t angle = 2385;
        s.alpha = 32;
        if (c == 0 || c == 10)
        {
            s.alpha = 65;
            angle = 2415;
        }
        else if (c == 20)
        {
            s.alpha = 65;
            angle = 2170;
        }
        else if (c == 21)
        {
            angle = 2140;
        }
        s.angle = ring_segment_launches::BandAngle(c, angle, m_duration);
        const float base = narrowPair ? 7.0f : oddPair ? 8.5f : c == 0 ? 12.5f : 14.0f;
        s.value(0) = 0.4f * static_cast<float>(k) + base;
        s.value(1) = s.value(0);
        s.value(4) = static_cast<float>(c);
    }
    for (int k = 2; k < 4; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.distance = static_cast<float>(k + (wide ? 30 : 20));
        const auto step = static_cast<float>(k - 2);
        s.scale = narrowPair ? 30.2f * step
                  : oddPair  ? 30.2f * step + 15.1f
                  : c == 0   ? 53.2f * step
                             : 53.2f * step + 26.6f;
        s.value(0) = narrowPair ? 7.8f : oddPair ? 9.3f : c == 0 ? 13.3f : 14.8f;
        s.value(1) = s.value(0);
        s.value(3) = c < 10 ? 26.6f : 18.6f;
        s.alpha = 15;
        s.angle = ring_segment_launches::BandAngle(c, static_cast<int16_t>(c < 20 ? 2415 : 2170), m_duration);
        s.value(4) = static_cast<float>(c);
    }
}

void CVelEffect::ProcessEffect438(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0 && m_frame != 4)
        return;
    CEffectPrim* prim = LaunchPrim(106, 1, {textureName});
    if (!prim)
        return;
    prim->height = 4.0f;
    SegmentsOff(*prim);
    ring_segment_launches::SetSoftRings(*prim, 10.0f, 22.0f);
}

void CVelEffect::ProcessEffect437(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(105, 1, {textureName}, 0x201);
    if (!prim)
        return;
    prim->height = 100.0f;
    ring_segment_launches::SetSoftRings(*prim, 20.0f, 0.0f);
}

void CVelEffect::ProcessEffect487(const char* textureName)
{
    FollowMaster();
    if (m_frame != 1 && m_frame != 2)
        return;
    CEffectPrim* prim = LaunchPrim(107, 1, {textureName});
    if (!prim)
        return;
    prim->height = 12.0f;
    // (angleStep, scale, param) of the first and of the second ring.
    struct Wall
    {
        int16_t angleStep;
        float scale;
        int16_t param;
    };
    static constexpr Wall kWalls[2][CEffectPrim::kSegmentCount] = {
        {{270, 2.5f, 53}, {0, 5.0f, 60}, {90, 7.5f, 55}, {180, 10.0f, 50}},
        {{271, 2.7f, 52}, {1, 5.2f, 59}, {91, 7.7f, 54}, {181, 10.2f, 49}},
    };
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        const Wall& wall = kWalls[m_frame - 1][k];
        SPrimSegment& s = On(*prim, k);
        s.angleStep = wall.angleStep;
        s.scale = wall.scale;
        s.param = wall.param;
        s.angle2 = 360;
        s.alpha = 0;
        s.distance = s.scale;
        s.corners[0].y = 0.0f;
        routine_steps::Clear(s);
    }
}

void CVelEffect::ProcessFireWall(const char* textureName, int8_t /*code*/)
{
    if (m_frame != 0)
        return;
    // The sound comes from where the launcher stood; the wall stays where it was cast.
    PlayEffectSound("effect\\EF_FireWall.wav");
    FollowMaster();
    static constexpr routine_steps::Wall kWalls[CEffectPrim::kSegmentCount] = {
        {315, 25.0f, 0, 0, 2.4f, 70},
        {315, 22.0f, 90, 0, 2.7f, 57},
        {315, 19.0f, 180, 0, 3.0f, 45},
        {360, 30.0f, 0, 0, 2.2f, 90},
    };
    ring_segment_launches::LaunchWalls(*this, 118, textureName, 13.0f, kWalls);
}

void CVelEffect::ProcessEffect222(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    static constexpr routine_steps::Wall kWalls[CEffectPrim::kSegmentCount] = {
        {360, 40.0f, 180, 0, 8.0f, 90},
        {360, 39.0f, 270, 0, 7.9f, 90},
        {360, 38.0f, 0, 0, 7.8f, 90},
        {360, 37.0f, 90, 0, 7.7f, 90},
    };
    ring_segment_launches::LaunchWalls(*this, 24, textureName, 0.0f, kWalls);
}

void CVelEffect::ProcessEffect939(const char* textureName, int8_t colourMode)
{
    FollowMaster();
    if (m_frame < 0 || m_frame > 3)
        return;
    CEffectPrim* prim = LaunchPrim(169, 1, {textureName});
    if (!prim)
        return;
    prim->height = static_cast<float>(colourMode);
    SegmentsOff(*prim);
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.angle2 = 360;
        s.distance = static_cast<float>(15 + k);
        s.angleStep = static_cast<int16_t>(R(360));
        s.alpha = static_cast<int16_t>(R(100));
        s.scale = 2.0f * static_cast<float>(m_frame) + 0.5f * static_cast<float>(k + 1);
        s.corners[1].x = s.scale;
        const float jitter = 0.1f * static_cast<float>(R(21));
        s.scale += k % 2 == 0 ? -jitter : jitter;
        s.param = 80;
        routine_steps::Clear(s);
    }
}

void CVelEffect::ProcessEffect239(const char* textureName, int8_t colourMode)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(36, 1, {textureName});
    if (!prim)
        return;
    prim->height = static_cast<float>(colourMode);
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.angle2 = 360;
    s.distance = 15.0f;
    s.angleStep = static_cast<int16_t>(R(360));
    s.alpha = static_cast<int16_t>(R(100));
    s.scale = 2.6f;
    s.param = 80;
    routine_steps::Clear(s);
}
