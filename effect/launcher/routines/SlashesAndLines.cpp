// Routines whose primitives point at the effect's target or fan out around the carrier:
// flying lines, a slash, a four-way shockwave, an aimed mark, a rising column and snow
// thrown from the target.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

using routine_steps::BelowTurn;
using routine_steps::Direction;
using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;

namespace slashes_and_lines
{

// The launcher sits this much lower after the slash, shockwave and light launches.
constexpr float kLaunchDrop = 9.0f;

} // namespace slashes_and_lines

void CVelEffect::ProcessEffect439(int16_t lineCode)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    const int b = lineCode;
    CEffectPrim* prim = LaunchPrim(56, 1, {b > 9 ? "effect\\line3y.tga" : "effect\\line3.tga"}, 0x201);
    if (!prim)
        return;
    SegmentsOff(*prim);
    const int side = b % 10;
    const int16_t toTarget = Direction(position, m_targetPos);
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.scale = 100.0f;
        // The side on which the line flies; no effect passes another last digit.
        if (side == 0)
            s.value(0) = static_cast<float>(-15 - R(11));
        else if (side == 1)
            s.value(0) = static_cast<float>(15 + R(11));
        s.value(1) = static_cast<float>(R(200));
        if (b >= 10 && b <= 19)
        {
            s.distance = 0.5f + 0.1f * static_cast<float>(R(6));
            s.value(2) = static_cast<float>(40 + R(31));
            s.pointDone[0] = static_cast<uint8_t>(10 + R(3));
            s.value(3) = 1.0f + 0.1f * static_cast<float>(R(11));
        }
        else if (b >= 20)
        {
            s.distance = 0.4f + 0.1f * static_cast<float>(R(4));
            s.value(2) = static_cast<float>(30 + R(31));
            s.pointDone[0] = static_cast<uint8_t>(20 + R(3));
            s.value(3) = 1.5f + 0.1f * static_cast<float>(R(21));
        }
        else
        {
            s.distance = 0.3f + 0.1f * static_cast<float>(R(4));
            s.value(2) = static_cast<float>(20 + R(31));
            s.pointDone[0] = static_cast<uint8_t>(R(3));
            s.value(3) = 1.5f + 0.1f * static_cast<float>(R(21));
        }
        s.param = toTarget;
        s.alpha = 0;
    }
}

void CVelEffect::ProcessEffect303(int16_t side)
{
    FollowMaster();
    if (m_frame != 40)
        return;
    CEffectPrim* prim = LaunchPrim(55, 1, {"effect\\slash01.tga"}, 1 | 0x200);
    if (!prim)
        return;
    position.y -= slashes_and_lines::kLaunchDrop;
    SegmentsOff(*prim);
    const int16_t toTarget = Direction(position, m_targetPos);
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.scale = 100.0f;
        s.distance = 1.0f;
        const float reach = 15.0f + 2.5f * static_cast<float>(k);
        s.value(0) = side != 0 ? reach : -reach;
        s.param = BelowTurn(toTarget);
        s.alpha = 0;
    }
}

void CVelEffect::ProcessEffect300(int16_t baseAngle)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(54, 1, {"effect\\shockwave_c.bmp"});
    if (!prim)
        return;
    position.y -= slashes_and_lines::kLaunchDrop;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.scale = 100.0f;
        s.param = static_cast<int16_t>(baseAngle + 90 * k);
        s.alpha = 0;
    }
}

void CVelEffect::ProcessEffect416(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(98, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SPrimSegment& s = On(*prim, 0);
    s.scale = 5.0f;
    s.alpha = 0;
    s.corners[0] = m_targetPos;
    s.angle2 = static_cast<int16_t>(R(360));
    s.param = BelowTurn(Direction(position, m_targetPos) + 90);
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
    {
        prim->segments[k].state = 0;
        prim->segments[k].alpha = 0;
    }
}

void CVelEffect::ProcessEffect703(const char* textureName, int8_t value)
{
    if (m_frame != 0)
        return;
    // The column stays where it rose.
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(129, 1, {textureName});
    if (!prim)
        return;
    SegmentsOff(*prim);
    for (int k = 0; k < 3; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.alpha = 30;
        s.scale = 0.0f;
        s.distance = 3.0f + 0.5f * static_cast<float>(k);
        s.value(0) = s.distance;
        s.angleStep = static_cast<int16_t>(25 * k);
        s.corners[1] = position;
        m_targetPos = Vec3f{position.x, position.y - 40.0f, position.z};
        s.corners[3] = m_targetPos;
        s.pointDone[0] = static_cast<uint8_t>(value);
    }
}

void CVelEffect::ProcessEffect791(int8_t value)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(
        134, 4,
        {"effect\\E9_snow.tga", "effect\\E9_snow01.tga", "effect\\E9_snow02.tga", "effect\\E9_snow03.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    const float snowY = position.y - 12.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.scale = 2.5f + 0.08f * static_cast<float>(R(21));
        s.corners[2].y = snowY;
        s.pointDone[2] = static_cast<uint8_t>(R(4)); // the texture index
        routine_steps::Value(s, 10) = 0.0f;
        s.angle2 = static_cast<int16_t>(R(360));
        s.size() = 0.0f;
        s.alpha = 0;
        prim->bindOffset = m_targetPos;
        // Thrown back from the target toward the launcher, fanned by up to 40 degrees.
        s.param = BelowTurn(Direction(m_targetPos, position) + 160 + R(41));
        s.corners[0] = Vec3f{m_targetPos.x, snowY, m_targetPos.z};
        s.angleStep = static_cast<int16_t>(R(360));
        s.pointDone[0] = 3;
        s.pointDone[4] = static_cast<uint8_t>(value);
        s.pointDone[5] = static_cast<uint8_t>(60 - R(21));
    }
}
