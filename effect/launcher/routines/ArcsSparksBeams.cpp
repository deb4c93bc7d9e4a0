// Routines that draw thin moving strokes: beams from the master to a target actor,
// electric arcs and bursts of white sparks. Each segment of the launched primitive is one
// stroke with its own start point, trail values and start delay.

#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstring>
#include <limits>

using routine_steps::Direction;
using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace arcs_sparks_beams
{

// A stroke's trail values after value1 and its flags back to 0.
void ClearTrail(SPrimSegment& s, bool flags)
{
    std::fill(std::begin(s.profile) + 1, std::end(s.profile), 0.0f);
    if (flags)
        std::fill(std::begin(s.pointDone), std::end(s.pointDone), uint8_t{0});
}

} // namespace arcs_sparks_beams

bool CVelEffect::FindBeamTarget(Vec3f& out) const
{
    // The id comes as an integer with the target points; the float in the target's y
    // (which rounds ids above 2^24) only stands in when no integer id came.
    uint32_t id = m_targetActorId;
    if (id == 0)
    {
        const float a = m_targetPos.y;
        if (!(a > 0.0f) || a >= 4294967040.0f)
            return false;
        id = static_cast<uint32_t>(a);
    }
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!world)
        return false;
    if (id == static_cast<uint32_t>(g_sessionMgr.m_accountId))
    {
        CGameObject* player = world->GetPlayer();
        return player && player->GetPosition(out);
    }
    if (id > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return false;
    const CGameActor* actor = world->GetActorByAID(static_cast<int>(id));
    return actor && actor->GetPosition(out);
}

void CVelEffect::LaunchBeam(const char* textureName, int16_t alpha, float distance, float value5)
{
    CEffectPrim* prim = LaunchPrim(38, 1, {textureName});
    if (!prim)
        return;
    SPrimSegment& s = On(*prim, 0);
    s.alpha = alpha;
    s.scale = 0.0f;
    s.distance = distance;
    Value(s, 5) = value5;
    s.corners[1] = position;
    // The target id as the float bits it came in, for the primitive's own reading.
    std::memcpy(&s.profile[0], &m_targetPos.y, sizeof(float));
    Vec3f end;
    if (FindBeamTarget(end))
        s.corners[3] = end;
    else
        s.state = 0;
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
        prim->segments[k].state = 0;
}

void CVelEffect::ProcessEffect384()
{
    FollowMaster();
    if (m_frame == 0)
        LaunchBeam("effect\\alpha_center.tga", 0, 0.2f, 2.0f);
}

void CVelEffect::ProcessEffect395()
{
    FollowMaster();
    if (m_frame == 0)
        LaunchBeam("effect\\alpha_center.tga", 0, 0.7f, 3.0f);
}

void CVelEffect::ProcessEffect232(int8_t kind)
{
    FollowMaster();
    if (m_frame == 0)
        LaunchBeam("effect\\cloud11.tga", 45, 0.4f, kind == 2 ? 4.0f : 0.0f);
}

CEffectPrim* CVelEffect::LaunchArcs(int primId, int8_t code)
{
    CEffectPrim* prim = LaunchPrim(primId, 1, {"effect\\elec1.tga"});
    if (!prim)
        return nullptr;
    prim->height = 0.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.distance = 0.1f;
        s.alpha = 0;
        s.scale = 0.0f;
        s.corners[0] = position;
        s.corners[1].y = 20.0f;
        arcs_sparks_beams::ClearTrail(s, false);
        s.angle = code;
    }
    return prim;
}

void CVelEffect::ProcessEffect433(int8_t code, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchArcs(102, code);
    if (!prim)
        return;
    const int16_t toTarget = Direction(position, m_targetPos);
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.param = toTarget;
        Value(s, 1) = k % 2 == 0 ? 0.0f : 180.0f;
        s.corners[1].x = 0.2f + 0.01f * static_cast<float>(R(6));
    }
}

void CVelEffect::LaunchTurningArcs(int firstFrame, int8_t code, int16_t baseAngle, float lift, int16_t angle2)
{
    FollowMaster();
    if (m_frame < firstFrame || m_frame > firstFrame + 3)
        return;
    CEffectPrim* prim = LaunchArcs(101, code);
    if (!prim)
        return;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.param = static_cast<int16_t>(baseAngle + 45 * k);
        Value(s, 1) = 0.0f;
        s.corners[1].x = 0.01f * static_cast<float>(R(11));
        s.corners[0].y = position.y - lift;
        std::fill(std::begin(s.pointDone), std::end(s.pointDone), uint8_t{0});
        s.angle2 = angle2;
    }
}

void CVelEffect::ProcessEffect781(int8_t code, int16_t baseAngle)
{
    LaunchTurningArcs(0, code, baseAngle, 5.0f, 3);
}

void CVelEffect::ProcessEffect888(int8_t code, int16_t baseAngle)
{
    LaunchTurningArcs(11, code, baseAngle, 0.0f, 0);
}

void CVelEffect::ProcessEffect432(int8_t code, int16_t baseAngle)
{
    LaunchTurningArcs(20, code, baseAngle, 0.0f, 0);
}

CEffectPrim* CVelEffect::LaunchSparks(int primId, int8_t kind)
{
    CEffectPrim* prim = primId == 70 ? LaunchPrim(70, 1, {"effect\\white02.bmp"}, 0 | 1 | 5)
                                     : LaunchPrim(primId, 1, {"effect\\white02.bmp"});
    if (!prim)
        return nullptr;
    prim->height = 0.0f;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.corners[0] = position;
        Value(s, 1) = 0.0f;
        arcs_sparks_beams::ClearTrail(s, true);
        s.angle = kind;
    }
    return prim;
}

void CVelEffect::ProcessEffect428(int8_t kind)
{
    FollowMaster();
    // Kinds other than 1 and 3 have no launch frames.
    const int last = kind == 1 ? 1 : kind == 3 ? 4 : -1;
    if (m_frame < 0 || m_frame > last)
        return;
    CEffectPrim* prim = LaunchSparks(100, kind);
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        if (kind == 1)
        {
            s.frameCounter = -R(11);
            s.param = static_cast<int16_t>(R(360));
            s.distance = 0.1f;
            s.alpha = static_cast<int16_t>(125 + R(51));
            s.scale = static_cast<float>(5 + R(5));
            s.corners[1].y = 3.0f;
        }
        else
        {
            s.frameCounter = -30 - R(41);
            s.param = static_cast<int16_t>(R(360));
            s.distance = 0.07f;
            s.alpha = static_cast<int16_t>(125 + R(121));
            s.scale = static_cast<float>(6 + R(6));
            s.corners[1].y = 4.0f;
        }
        s.corners[1].x = 0.6f + 0.1f * static_cast<float>(R(7));
        if (kind != 1)
            continue;
        // Ten steps ahead: the spark starts already on its way.
        for (int step = 0; step < 10; ++step)
        {
            Value(s, 1) = std::min(Value(s, 1) + 6.0f, 180.0f);
            Value(s, 4) = Value(s, 3);
            Value(s, 3) = Value(s, 2);
            Value(s, 2) = Value(s, 1);
        }
    }
}

void CVelEffect::ProcessEffect429(int8_t kind)
{
    FollowMaster();
    if (m_frame < 6 || m_frame > 9)
        return;
    CEffectPrim* prim = LaunchSparks(100, kind);
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.frameCounter = -R(31);
        s.param = static_cast<int16_t>(R(360));
        s.distance = kind == 3 ? 0.05f : 0.1f;
        s.alpha = static_cast<int16_t>(125 + R(121));
        s.scale = static_cast<float>(6 + R(6));
        s.corners[1].x = 0.8f + 0.1f * static_cast<float>(R(7));
        s.corners[1].y = 4.0f;
    }
}

void CVelEffect::ProcessEffect430(int8_t kind)
{
    FollowMaster();
    if (m_frame < 0 || m_frame > 2)
        return;
    CEffectPrim* prim = LaunchSparks(100, kind);
    if (!prim)
        return;
    prim->position = position;
    prim->bindOffset = m_targetPos;
    SegmentsOff(*prim);
    const int away = Direction(m_targetPos, position);
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        if (kind == 3)
        {
            s.frameCounter = -25 - R(21);
            s.distance = 0.06f;
        }
        else
        {
            s.frameCounter = -15 - R(26);
            s.distance = 0.07f;
        }
        s.alpha = static_cast<int16_t>(125 + R(121));
        int param = away + R(121) - 60;
        if (param >= 360)
            param -= 360;
        else if (param < 0)
            param += 360;
        s.param = static_cast<int16_t>(param);
        s.scale = static_cast<float>(6 + R(7));
        s.corners[1].x = 0.8f + 0.1f * static_cast<float>(R(7));
        s.corners[1].y = 3.0f;
    }
}

void CVelEffect::ProcessEffect330(int8_t kind)
{
    FollowMaster();
    if (m_frame < 0 || m_frame > 3)
        return;
    CEffectPrim* prim = LaunchSparks(70, kind);
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.frameCounter = -R(26);
        s.param = static_cast<int16_t>(R(360));
        s.distance = 0.1f;
        s.alpha = static_cast<int16_t>(125 + R(51));
        s.scale = static_cast<float>(6 + R(8));
        s.pointDone[0] = 0;
    }
}
