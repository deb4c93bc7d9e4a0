// Layer pulses and turns: small layered primitives (auras, guard circles, rings behind the
// carrier, falling petals, pulsing lights) whose routines only pulse the opacity, size or
// radius of their layers and turn them, some toward or away from the actor that carries
// the effect. The render routines draw the layers; the dispatch ignores these results and
// the duration ends them.

#include "actor/CGameActor.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

const CGameActor* CEffectPrim::CarrierActor() const
{
    const CGameObject* carrier = masterEffect ? masterEffect->GetCarrier() : nullptr;
    return carrier ? carrier->AsActor() : nullptr;
}

void CEffectPrim::FaceAwayFromCarrier(SPrimSegment& s, float reach)
{
    // Without its carrier the launcher has no facing to follow this frame.
    const CGameActor* actor = CarrierActor();
    if (!actor)
        return;
    int a = Whole(actor->angle + 180.0f);
    if (a >= 360)
        a -= 360;
    s.angleStep = static_cast<int16_t>(a);
    const int b = a < 270 ? a + 90 : a - 270;
    s.corners[1].x = reach * CosDeg(b);
    s.corners[1].z = reach * SinDeg(b);
}

bool CEffectPrim::ProcessPrim61()
{
    StandOnLauncher();
    const CGameActor* actor = CarrierActor();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int before = s.frameCounter++;
        const int c = s.frameCounter;
        if (before >= 1 && s.mode(1) == 1)
            s.angleStep = prim_steps::Turn(s.angleStep, 10);
        else if (actor)
            s.angleStep = prim_steps::Turn(Whole(actor->angle + 270.0f), 0);
        if (c < 10)
            prim_steps::RaiseWhileBelow(s, 20, 100);
        if (c > 26)
        {
            s.profile[0] += 0.1f;
            if (s.alpha > 0)
                prim_steps::StepAlpha(s, -6);
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim106()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (s.profile[1] < 90.0f)
        {
            s.profile[1] += 1.0f;
            s.alpha = static_cast<int16_t>(std::min(s.alpha + 10, std::max<int>(s.alpha, 60)));
        }
        else
        {
            s.alpha = 10;
            s.profile[1] = 0.0f;
        }
        if (c > 30)
        {
            const int line = (45 - c) * 4;
            if (s.alpha >= line)
                s.alpha = static_cast<int16_t>(line);
            prim_steps::StepAlpha(s, 0);
        }
        s.param = prim_steps::Turn(s.param, 1);
        FaceAwayFromCarrier(s, 1.0f);
    }
    return true;
}

bool CEffectPrim::ProcessPrim105()
{
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        if (++s.frameCounter <= 0)
            continue;
        if (k < 2)
            s.param = prim_steps::Turn(s.param, 1);
        FaceAwayFromCarrier(s, 5.0f);
        prim_steps::RaiseWhileBelow(s, 5, 40);
    }
    return true;
}

bool CEffectPrim::ProcessPrim104()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int before = s.frameCounter++;
        FaceAwayFromCarrier(s, 5.0f);
        if (before < 50)
            prim_steps::RaiseWhileBelow(s, 5, 120);
    }
    return true;
}

bool CEffectPrim::ProcessPrim28()
{
    StandOnLauncher();
    // Both layers turn whether or not they are on.
    segments[0].param = prim_steps::Turn(segments[0].param, 3);
    segments[1].param = prim_steps::Turn(segments[1].param, 3);
    AdvanceTextureFrame();
    return true;
}

bool CEffectPrim::ProcessPrim114()
{
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    prim_steps::RaiseWhileBelow(s, 2, 140);
    s.param = prim_steps::Turn(s.param, 1);
    s.angleStep = prim_steps::Turn(s.angleStep, 1);
    return true;
}

bool CEffectPrim::ProcessPrim112()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, 1);
        s.distance = 0.5f * SinDeg(s.angleStep) + 1.5f;
    }
    return true;
}

bool CEffectPrim::ProcessPrim48()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        s.angle2 = prim_steps::Turn(s.angle2, s.profile[0] == 1.0f ? 4 : 2);
        s.distance = 10.0f * SinDeg(s.angle2) + 20.0f;
    }
    return true;
}

bool CEffectPrim::ProcessPrim74()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        if (s.frameCounter++ < 10)
            prim_steps::RaiseWhileBelow(s, 1, 100);
    }
    return true;
}

bool CEffectPrim::ProcessPrim67()
{
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    const int c = ++s.frameCounter;
    if (c > 0 && c % 2 == 1)
        prim_steps::StepAlpha(s, -1);
    return true;
}

bool CEffectPrim::ProcessPrim98()
{
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    if (c < 50)
        s.scale += 0.1f;
    if (c <= 5)
        s.alpha = static_cast<int16_t>(s.alpha + 50);
    else
        prim_steps::StepAlpha(s, -3);
    return true;
}

bool CEffectPrim::ProcessPrim88()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (!prim_steps::IsStateOn(s))
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (c <= 10)
        {
            s.alpha = static_cast<int16_t>(s.alpha + (height == 113.0f ? 6 : 2));
            s.scale *= 1.07f;
        }
        else
            prim_steps::StepAlpha(s, -1);
    }
    return true;
}

bool CEffectPrim::ProcessPrim81()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (!prim_steps::IsStateOn(s))
            continue;
        const int c = ++s.frameCounter;
        // The rays widen until they are ten times their size, whatever the counter.
        if (s.scale < 10.0f)
            s.scale *= 1.02f;
        if (c > 500 && s.alpha > 0)
            --s.alpha;
        s.angle2 = prim_steps::Turn(Whole(static_cast<float>(s.angle2) + s.distance), 0);
    }
    return true;
}

bool CEffectPrim::ProcessPrim89()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        const int kind = static_cast<int>(s.profile[4]);
        if (kind == 2 || kind == 6 || kind == 3)
        {
            const bool soft = kind == 3;
            if (c <= 10)
                s.alpha = static_cast<int16_t>(s.alpha + (soft ? 6 : 10));
            else if (c >= 12)
                prim_steps::StepAlpha(s, soft ? -1 : -3);
            s.scale += 3.0f;
            continue;
        }
        if (c <= 10)
            s.alpha = static_cast<int16_t>(s.alpha + 20);
        else if (c >= 13)
            prim_steps::StepAlpha(s, -15);
        s.scale *= 1.15f;
    }
    return true;
}

bool CEffectPrim::ProcessPrim39()
{
    StandOnLauncher();
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int kind = static_cast<int>(s.profile[4]);
        // Kind 4 turns too; it is kept under 360 as the others are, so that a long
        // effect never runs the angle past its 16 bits.
        if (kind == 4)
            s.angleStep = prim_steps::Turn(s.angleStep, 6);
        else if (kind >= 10 && kind <= 12)
            s.angleStep = prim_steps::Turn(s.angleStep, 3);
        switch (kind)
        {
        case 2:
            s.param = prim_steps::Turn(s.param, 1);
            break;
        case 10:
            s.scale += s.angleStep > 180 ? 0.3f : -0.3f;
            break;
        case 11:
        case 12:
            break;
        default:
            s.param = prim_steps::Turn(s.param, 3);
            break;
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim132()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        s.angle2 = prim_steps::Turn(s.angle2, 1);
        s.distance *= 1.02f;
        if (s.distance > 20.0f)
        {
            s.alpha = static_cast<int16_t>(s.alpha - 3);
            if (s.alpha <= 0)
            {
                const bool limited = s.profile[5] >= 2.0f;
                if (limited && c > 300)
                {
                    s.state = 0;
                    s.alpha = 0;
                }
                else
                {
                    s.distance = 10.0f;
                    s.angleStep = static_cast<int16_t>(platform::Random::Next() % 360);
                    s.alpha = static_cast<int16_t>(limited ? 100 : 200);
                }
            }
        }
        s.profile[2] = std::max(0.9f * s.distance + 0.1f * s.distance * SinDeg(s.angle2), 0.0f);
    }
    return true;
}

bool CEffectPrim::ProcessPrim78()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        s.param = prim_steps::Turn(s.param, 2);
        ++s.frameCounter;
        Vec3f& petal = s.corners[0];
        petal.y += s.scale;
        if (petal.y > -10.0f)
        {
            s.alpha = static_cast<int16_t>(s.alpha - 10);
            if (s.alpha < 0)
            {
                // The fades so far; a petal past its last restart fades again on every
                // frame, so the count stops at 3 rather than run round its 16 bits into
                // a count that would restart it.
                const bool restarts = s.angle2 < 2;
                s.angle2 = static_cast<int16_t>(std::min(s.angle2 + 1, 3));
                s.alpha = 0;
                if (restarts)
                {
                    petal.x = static_cast<float>(platform::Random::Next() % 101 - 50);
                    petal.z = static_cast<float>(platform::Random::Next() % 101 - 50);
                    s.frameCounter = 0;
                    petal.y = static_cast<float>(-110 - platform::Random::Next() % 50);
                }
            }
        }
        if (s.frameCounter < 60)
            s.alpha = static_cast<int16_t>(std::min(s.alpha + 5, 250));
    }
    return true;
}
