// Heading and homing segments: each segment is a small object at its corner 0 that
// travels over the ground along its heading (angleStep) at its speed (value2): sparks
// thrown out in a fan, embers that rise and burst, missiles that curve onto a target actor
// with a trail of three behind them. The dispatch ignores these results.

#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"
#include "world/CWorld.h"

#include <algorithm>

namespace
{

// Whether a heading lies outside aim +/- reach.
bool OffAim(int heading, int aim, int reach)
{
    return heading < aim - reach || heading > aim + reach;
}

int HeadingRand()
{
    return platform::Random::Next();
}

// The flash frames of id 59, later on the earlier segments: the flash runs down them.
constexpr int kFlashFrame[4] = {36, 29, 22, 15};

} // namespace

bool CEffectPrim::FindTargetActorPosition(float floatId, Vec3f& out) const
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (!world)
        return false;
    // The launcher's whole actor id, when one came with its target points (a link names
    // its far end only so), stands before the float, whose ids above 2^24 have lost their
    // low bits and would name another actor.
    uint32_t id = masterEffect ? masterEffect->GetTargetActorId() : 0u;
    if (id == 0)
    {
        if (!(floatId > 0.0f) || floatId >= 4294967296.0f)
            return false;
        id = static_cast<uint32_t>(floatId);
    }
    // The player's own id names the player, who is not in the actor list.
    const CGameObject* actor = world->GetGameActorByAID(static_cast<int32_t>(id));
    return actor && actor->GetPosition(out);
}

void CEffectPrim::MoveTrailOfThree()
{
    for (int i = 3; i >= 1; --i)
    {
        SPrimSegment& to = segments[i];
        const SPrimSegment& from = segments[i - 1];
        to.corners[0] = from.corners[0];
        to.alpha = static_cast<int16_t>(static_cast<float>(from.alpha) * 0.8f);
        to.param = from.param;
    }
}

bool CEffectPrim::ProcessPrim92()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int before = s.frameCounter++;
        if (s.frameCounter <= 0)
            continue;
        if (before != 0)
        {
            if (before < 10)
            {
                s.alpha = static_cast<int16_t>(s.alpha + 10);
                s.profile[1] *= 1.02f;
            }
            else
            {
                s.profile[1] *= 1.04f;
                prim_steps::DimOrSwitchOff(s, 5);
            }
        }
        prim_steps::GlideAlongHeading(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim86()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int before = s.frameCounter++;
        if (s.frameCounter <= 0)
            continue;
        if (before == 0)
        {
            const int turn = s.mode(2) == 1 ? HeadingRand() % 11 - 5 : HeadingRand() % 31 - 15;
            s.angleStep =
                prim_steps::WrapOnce(prim_steps::HeadingToward(position, bindOffset.x, bindOffset.z) + turn);
        }
        else if (before < 10)
        {
            s.alpha = static_cast<int16_t>(s.alpha + 10);
            s.profile[1] *= 1.02f;
        }
        else
        {
            s.profile[1] *= 1.04f;
            prim_steps::DimOrSwitchOff(s, 5);
        }
        prim_steps::GlideAlongHeading(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim120()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (c == 1)
            s.angleStep = prim_steps::HeadingToward(position, bindOffset.x, bindOffset.z);
        prim_steps::GlideAlongHeading(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim45()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int before = s.frameCounter++;
        if (s.frameCounter <= 0)
            continue;
        s.angle2 = prim_steps::WrapOnce(s.angle2 - 5);
        if (before == 0)
            s.angleStep = prim_steps::WrapOnce(
                prim_steps::HeadingToward(position, bindOffset.x, bindOffset.z) + HeadingRand() % 60 - 30);
        else if (before <= 9)
            s.alpha = static_cast<int16_t>(s.alpha + 15);
        else
            prim_steps::DimOrSwitchOff(s, 3);
        s.corners[0].y += s.profile[2];
        prim_steps::GlideAlongHeading(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim59()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        s.angle2 = prim_steps::WrapOnce(s.angle2 - 5);
        if (c == 1)
            s.angleStep = static_cast<int16_t>(HeadingRand() % 360);
        else if (c <= 10)
            s.alpha = static_cast<int16_t>(s.alpha + 15);
        else
        {
            if (s.mode(2) == 1)
                s.pointDone[0] = c == kFlashFrame[k] - 1 || c == kFlashFrame[k] ? 1 : 0;
            prim_steps::DimOrSwitchOff(s, 3);
        }
        s.corners[0].y -= s.profile[2];
        prim_steps::GlideAlongHeading(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim52()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (c % 3 == 0)
        {
            // Three past places, 3, 6 and 9 frames old.
            s.corners[3] = s.corners[1];
            s.corners[1] = s.corners[2];
            s.corners[2] = s.corners[0];
        }
        const int flashStart = static_cast<int8_t>(s.pointDone[2]) + 160;
        uint8_t flash = 0;
        if (c >= flashStart && c <= flashStart + 20)
        {
            const int phase = c % 20;
            flash = phase == 15 || phase == 19 ? 1 : phase == 17 ? 2 : 0;
        }
        s.pointDone[3] = flash;
        s.angleStep = prim_steps::WrapOnce(s.angleStep + 5);
        uint8_t& stage = s.pointDone[1];
        if (stage == 0)
        {
            s.corners[0].y -= 0.25f;
            if (c > 154)
            {
                stage = 1;
                s.alpha = 250;
            }
        }
        else if (stage == 1)
        {
            const float v = s.scale;
            s.corners[0].y += SinDeg(s.angle2) * v + 0.02f;
            --s.alpha;
            const float h = v * CosDeg(s.angle2);
            s.scale *= 0.98f;
            s.corners[0].x += h * CosDeg(s.param);
            s.corners[0].z += h * SinDeg(s.param);
            if (HeadingRand() % 2 == 0)
                --s.alpha;
            s.alpha = std::max<int16_t>(s.alpha, 0);
        }
        if (c > 2000)
        {
            s.frameCounter = 0;
            stage = 0;
            s.param = static_cast<int16_t>(HeadingRand() % 360);
            s.corners[0] = position;
            s.corners[0].x -= 15.0f;
            s.scale = static_cast<float>(HeadingRand() % 100) * 0.004f + 0.4f;
        }
    }
    return true;
}

bool CEffectPrim::StepMissile(bool shortFlight)
{
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    if (c <= 0)
        return true;
    uint8_t& flight = s.pointDone[1]; // mode2: 0 homing, 10 fading, 20 target lost
    const bool turnsDown = s.mode(3) == 0;
    Vec3f target;
    const bool found = FindTargetActorPosition(bindOffset.y, target);
    if (!found)
    {
        if (shortFlight || flight < 10)
            flight = static_cast<uint8_t>(shortFlight ? 10 : 20);
        if (c == 1)
            return true;
    }
    s.param = prim_steps::WrapOnce(s.param + 30);
    if (c == 1)
    {
        const int side = shortFlight ? 25 + HeadingRand() % 21 : 90;
        if (found)
            s.angleStep = prim_steps::WrapOnce(prim_steps::HeadingToward(position, target.x, target.z) +
                                               (turnsDown ? side : -side));
    }
    else if (c <= 20)
        prim_steps::RaiseUpTo(s, shortFlight ? 8 : 15, shortFlight ? 120 : 250);
    else if (shortFlight || c > 140 || (c > 90 && s.mode(5) == 1))
        flight = 10;
    if (c > 5)
    {
        const auto homeOn = [&](const Vec3f& aim)
        {
            const int16_t w = prim_steps::HeadingToward(s.corners[0], aim.x, aim.z);
            if (OffAim(s.angleStep, w, 3))
                s.angleStep = prim_steps::WrapOnce(s.angleStep + (turnsDown ? -5 : 5));
            else if (shortFlight)
                flight = 10; // aimed: the short flight gives up
        };
        if (flight == 0)
        {
            if (found)
                homeOn(target);
        }
        else if (flight == 10)
        {
            for (SPrimSegment& each : segments)
                prim_steps::DimOrSwitchOff(each, 5);
            s.angleStep = prim_steps::WrapOnce(s.angleStep + (turnsDown ? -1 : 1));
        }
        else if (flight == 20)
        {
            homeOn(position);
            if (c > 50)
                flight = 10;
        }
    }
    prim_steps::GlideAlongHeading(s);
    if (c % 3 == 0)
        MoveTrailOfThree();
    return true;
}

bool CEffectPrim::ProcessPrim122()
{
    return StepMissile(false);
}

bool CEffectPrim::ProcessPrim125()
{
    return StepMissile(true);
}

bool CEffectPrim::StepThrownObject(int fadeInStep, int fadeInCap, int fadeOutStep)
{
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    if (c <= 0)
        return true;
    s.param = prim_steps::WrapOnce(s.param + 30);
    if (c == 1)
        s.angleStep = prim_steps::HeadingToward(position, bindOffset.x, bindOffset.z);
    else if (c <= 10)
    {
        prim_steps::RaiseUpTo(s, fadeInStep, fadeInCap);
        s.profile[1] *= 1.02f;
    }
    else
    {
        s.profile[1] *= 1.04f;
        prim_steps::DimOrSwitchOff(s, fadeOutStep);
    }
    prim_steps::GlideAlongHeading(s);
    if (c % 3 == 0)
        MoveTrailOfThree();
    return true;
}

bool CEffectPrim::ProcessPrim119()
{
    return StepThrownObject(25, 250, 5);
}

bool CEffectPrim::ProcessPrim126()
{
    return StepThrownObject(6, 60, 3);
}
