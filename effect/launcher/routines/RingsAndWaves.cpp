// Routines that draw flat rings, crosses and widening waves on the ground around the
// master: a tightening spiral, four-ring pulses, the two halves of the grand cross and
// the magic circles.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace rings_and_waves
{

// The spiral's launches: every third frame from 27 to 54, at most ten of them.
constexpr int kSpiralFirst = 25;
constexpr int kSpiralLast = 55;
constexpr int kSpiralLaunches = 10;

} // namespace rings_and_waves

void CVelEffect::ProcessPermeterAttack(const char* textureName)
{
    FollowMaster();
    const int f = m_frame;
    if (f == 0)
        m_hitFlag = 0;
    if (f == 20)
        PlayEffectSound("permeter_attack.wav");
    else if (f == 30)
        PlayEffectSound("effect\\EF_MagnumBreak.wav");
    if (f < rings_and_waves::kSpiralFirst || f > rings_and_waves::kSpiralLast || f % 3 != 0)
        return;
    ++m_hitFlag;
    if (m_hitFlag > rings_and_waves::kSpiralLaunches)
        return;
    CEffectPrim* prim = LaunchPrim(73, 1, {textureName});
    if (!prim)
        return;
    prim->height = 5.0f;
    SegmentsOff(*prim);
    const int t = f - rings_and_waves::kSpiralFirst;
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.angle2 = 360;
        s.distance = 20.0f - 0.7f * static_cast<float>(t);
        s.angleStep = static_cast<int16_t>(6 * t + 9 * k);
        s.alpha = 0;
        s.scale = 5.0f + 0.2f * static_cast<float>(t);
        s.param = static_cast<int16_t>(70 - 8 * k - 2 * t);
        s.angle = static_cast<int16_t>(k);
    }
}

void CVelEffect::ProcessEffect231(const char* textureName, int8_t kind)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(41, 1, {textureName});
    if (!prim)
        return;
    prim->height = kind == 2 ? 7.0f : kind == 3 ? 6.0f : 4.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = 30 * k;
        s.angle2 = 360;
        s.distance = 120.0f;
        s.angleStep = static_cast<int16_t>(90 * k);
        s.angle = 0;
        s.param = 89;
        s.corners[0].y = 0.0f;
        routine_steps::Clear(s);
        s.alpha = kind == 1 ? 70 : 50;
        s.scale = (kind == 1 ? 11.0f : 2.0f) + 0.5f * static_cast<float>(k);
    }
}

void CVelEffect::ProcessEffect488(const char* textureName, int8_t colourMode, int8_t layout)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(108, 1, {textureName});
    if (!prim)
        return;
    prim->height = static_cast<float>(colourMode);
    struct Ring
    {
        float scale;
        int16_t param;
        float distance;
        int16_t angleStep;
    };
    static constexpr Ring kLayouts[2][CEffectPrim::kSegmentCount] = {
        {{4.5f, 85, 27.0f, 0}, {5.0f, 80, 28.0f, 90}, {5.5f, 70, 29.0f, 180}, {5.0f, 75, 30.0f, 270}},
        {{5.5f, 50, 30.0f, 90}, {6.0f, 55, 29.0f, 180}, {6.5f, 65, 28.0f, 270}, {6.0f, 60, 27.0f, 0}},
    };
    const Ring(&rings)[CEffectPrim::kSegmentCount] = kLayouts[layout == 1 ? 1 : 0];
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.angle2 = 315;
        s.alpha = 0;
        s.corners[0].y = 0.0f;
        s.scale = rings[k].scale;
        s.param = rings[k].param;
        s.distance = rings[k].distance;
        s.angleStep = rings[k].angleStep;
        s.corners[1].x = static_cast<float>(s.param);
        s.corners[1].y = s.distance;
        routine_steps::Clear(s);
    }
}

void CVelEffect::ProcessEffect514(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(113, 1, {textureName});
    if (!prim)
        return;
    prim->height = 4.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.angle2 = 315;
        s.distance = 15.0f;
        s.angleStep = static_cast<int16_t>(R(360));
        s.alpha = 0;
        s.scale = 20.0f - 0.5f * static_cast<float>(k);
        s.param = 50;
        s.corners[0].y = 0.0f;
        routine_steps::Clear(s);
    }
}

void CVelEffect::ProcessEffect226(int8_t black)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim =
        LaunchPrim(37, 1, {black == 1 ? "effect\\ring_black.tga" : "effect\\ring_yellow.tga"}, 0 | 1 | 5);
    if (!prim)
        return;
    prim->height = 1.0f;
    SegmentsOff(*prim);
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.distance = 60.0f;
        s.angleStep = static_cast<int16_t>(90 * k);
        s.alpha = 0;
        Value(s, 1) = 24.0f;
        Value(s, 2) = 3.2f;
        Value(s, 3) = 0.0f;
    }
}

void CVelEffect::ProcessCruGrandCross(int16_t alpha, int8_t black)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\cru_grand cross.wav");
    CEffectPrim* prim = black == 1 ? LaunchPrim(34, 1, {"effect\\ring_black.tga"}, 0 | 1 | 5)
                                   : LaunchPrim(34, 1, {"effect\\ring_white.tga"}, 0 | 1 | 5);
    if (!prim)
        return;
    prim->height = black == 1 ? 12.0f : 1.0f;
    // The four arms: start angle and the signed corner steps of each.
    static constexpr int16_t kStarts[CEffectPrim::kSegmentCount] = {180, 90, 0, 270};
    static constexpr int8_t kSteps[CEffectPrim::kSegmentCount][2] = {
        {23, 23}, {23, -23}, {-23, -23}, {-23, 23}};
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.angle2 = 90;
        s.distance = 120.0f;
        s.alpha = alpha;
        s.scale = 19.9f;
        s.param = 90;
        s.pointDone[4] = static_cast<uint8_t>(black);
        s.angleStep = kStarts[k];
        s.pointDone[0] = static_cast<uint8_t>(kSteps[k][0]);
        s.pointDone[1] = static_cast<uint8_t>(kSteps[k][1]);
    }
}

void CVelEffect::LaunchMagicCircle(const char* textureName, float colourMode, float distance,
                                   int16_t angleOffset)
{
    CEffectPrim* prim = LaunchPrim(75, 1, {textureName});
    if (!prim)
        return;
    prim->height = colourMode;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.distance = distance;
        s.angleStep = static_cast<int16_t>(angleOffset + 90 * k);
        s.alpha = 0;
        s.scale = 2.0f;
        Value(s, 1) = 1.0f;
        s.pointDone[0] = 0;
    }
}

bool CVelEffect::ProcessEffect337(int16_t angleOffset)
{
    FollowMaster();
    if (m_frame == 5)
        LaunchMagicCircle("effect\\magic_green.tga", 9.0f, 2.0f, angleOffset);
    if (angleOffset == 0)
        return ProcessStrAnimation(0.0f, -80.0f, 0.0f);
    return true;
}

bool CVelEffect::ProcessEffect590(int16_t angleOffset)
{
    FollowMaster();
    LaunchMagicCircle("effect\\magic_blue.tga", 4.0f, 1.5f, angleOffset);
    return true;
}
