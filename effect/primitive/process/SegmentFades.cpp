// Segment fade and turn steps: the simplest per-frame steps of primitives built from
// segments. Each segment counts its own frames, fades in and out on its own schedule and
// turns its angles; where it stands and how it looks is the render routine's part. The
// dispatch ignores the results; the duration ends the primitive.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

// angleStep turned by the float value2 with the fraction dropped each frame.
void TurnByValue2(SPrimSegment& s)
{
    const float turned = std::clamp(static_cast<float>(s.angleStep) + s.profile[1], -32768.0f, 32767.0f);
    s.angleStep = prim_steps::Turn(static_cast<int>(turned), 0);
}

} // namespace

bool CEffectPrim::ProcessPrim26()
{
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.profile[4] == 14.0f)
        s.angleStep = static_cast<int16_t>(s.angleStep <= 0 ? 359 : s.angleStep - 1);
    else
        s.angleStep = prim_steps::Turn(s.angleStep, 1);
    return AdvanceTextureFrame();
}

bool CEffectPrim::ProcessPrim44()
{
    const bool softMap = CEffectEnvironment::Current().GetMapType() == 1;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int before = s.frameCounter++;
        if (s.frameCounter > 0)
            s.scale += s.profile[0];
        if (before >= 10 && before <= 19)
            s.alpha = static_cast<int16_t>(s.alpha + (s.mode(2) == 24 && softMap ? 8 : 15));
        else
            prim_steps::StepAlpha(s, -5);
    }
    return true;
}

bool CEffectPrim::ProcessPrim62()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        const int kind = s.angle;
        s.angleStep = prim_steps::Turn(s.angleStep, 5);
        s.angle2 = static_cast<int16_t>(s.angle2 + 3);
        if (kind == 2)
        {
            s.angle2 = std::min<int16_t>(s.angle2, 180);
            if (c > 50)
                prim_steps::StepAlpha(s, -1);
            if (c > 12)
                s.scale += 0.1f;
        }
        else
        {
            s.angle2 = std::min<int16_t>(s.angle2, 120);
            if (kind == 1 && c > 20)
            {
                prim_steps::StepAlpha(s, -2);
                s.scale += 0.1f;
            }
        }
        if (c > 1400)
            prim_steps::StepAlpha(s, kind == 3 ? 0 : -3);
        if (c < 12)
        {
            if (kind == 2)
                s.alpha = static_cast<int16_t>(s.alpha + 1);
            else
                prim_steps::RaiseUpTo(s, 10, 250);
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim69()
{
    for (SPrimSegment& s : segments)
    {
        if (!prim_steps::IsStateOn(s))
            continue;
        const int before = s.frameCounter++;
        if (s.frameCounter <= 0)
            continue;
        const float f = s.profile[4];
        if (f == 5.0f)
            s.alpha = static_cast<int16_t>(s.alpha + (before < 20 ? 8 : -2));
        else if (before <= 4)
            s.alpha = static_cast<int16_t>(s.alpha + (f == 2.0f ? 2 : 8));
        else
            s.alpha = static_cast<int16_t>(s.alpha - (f == 2.0f ? 1 : 4));
        prim_steps::StepAlpha(s, 0);
        // The second corner stays scale away from the first, toward angleStep.
        s.corners[1].x = s.corners[0].x + s.scale * CosDeg(s.angleStep);
        s.corners[1].z = s.corners[0].z + s.scale * SinDeg(s.angleStep);
    }
    return true;
}

bool CEffectPrim::ProcessPrim72()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (s.distance >= 30.0f)
            s.distance -= 30.0f;
        if (s.pointDone[10] == 1)
        {
            if (c < 10 && s.alpha < 46)
                s.alpha = static_cast<int16_t>(s.alpha + 10);
            if (c > 65 && s.alpha > 9)
                s.alpha = static_cast<int16_t>(s.alpha - 10);
        }
        else if (s.alpha < 46)
            s.alpha = static_cast<int16_t>(s.alpha + 5);
    }
    return true;
}

bool CEffectPrim::ProcessPrim73()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (s.param < 0)
            s.param = 0;
        if (s.angleStep > 359)
            s.angleStep = static_cast<int16_t>(s.angleStep - 360);
        if (c < 9)
        {
            const bool bright = s.angle == 0;
            prim_steps::RaiseUpTo(s, bright ? 10 : 5, bright ? 80 : 40);
            continue;
        }
        prim_steps::DimOrSwitchOff(s, 30);
    }
    return true;
}

bool CEffectPrim::ProcessPrim75()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        float& ownFrames = s.profile[0];
        ownFrames += 1.0f;
        if (ownFrames > 10.0f)
        {
            prim_steps::DimOrSwitchOff(s, 2);
        }
        const bool small = s.mode(1) == 1;
        s.scale += small ? 1.0f : 2.0f;
        if (s.distance < (small ? 2.0f : 4.0f))
            s.distance += small ? 0.2f : 0.4f;
        if (c <= (small ? 5 : 7))
            s.alpha = static_cast<int16_t>(s.alpha + 5);
    }
    return true;
}

bool CEffectPrim::ProcessPrim77()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        TurnByValue2(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim79()
{
    for (SPrimSegment& s : segments)
        if (prim_steps::IsStateOn(s))
            ++s.frameCounter;
    return true;
}

bool CEffectPrim::ProcessPrim91()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (c < 26)
            s.alpha = static_cast<int16_t>(s.alpha + 2);
        if (c > 70)
            s.alpha = static_cast<int16_t>(s.alpha - 2);
        prim_steps::StepAlpha(s, 0);
        int turn = 1;
        if (platform::Random::Next() % 2 == 0)
            ++turn;
        s.param = prim_steps::Turn(s.param, turn);
        s.scale *= 1.01f;
        TurnByValue2(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim93()
{
    for (SPrimSegment& s : segments)
    {
        if (!prim_steps::IsStateOn(s))
            continue;
        const int before = s.frameCounter++;
        if (before < 180)
        {
            ++s.alpha;
            ++s.angleStep;
        }
        else if (before < 360)
        {
            --s.alpha;
            ++s.angleStep;
        }
        s.alpha = std::clamp<int16_t>(s.alpha, 0, 250);
        s.param = prim_steps::Turn(s.param, 0);
    }
    return true;
}

bool CEffectPrim::ProcessPrim103()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, 3 + platform::Random::Next() % 3);
        const int fadeMode = s.pointDone[5]; // mode6
        if (fadeMode == 1)
        {
            if (c > 120)
                --s.alpha;
        }
        else if (fadeMode != 10 && c > 60)
            --s.alpha;
        if (c <= 40)
            ++s.alpha;
        prim_steps::StepAlpha(s, 0);
    }
    return true;
}
