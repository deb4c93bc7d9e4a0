// After-image projectiles: one spinning object (a blade, a hammer, a shard) is segment 0
// and flies from the primitive along a heading; segments 1 to 3 are its fading copies,
// each refreshed from the one ahead of it. The camera-facing render routines draw each
// segment at its corner 0 turned by its angle2. The dispatch ignores these results.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

// The effect the flying shard makes the player launch along its path.
constexpr int kTrailEffectId = 416;
// The landing spin window of the falling object.
constexpr int kLandSpinLow = 250;
constexpr int kLandSpinHigh = 280;

// A copy takes the look of the segment ahead of it, dimmer by loss.
void TakeAfterImage(SPrimSegment& to, const SPrimSegment& from, int loss)
{
    to.angle2 = from.angle2;
    to.scale = from.scale;
    to.profile[8] = from.profile[8]; // size
    to.corners[0] = from.corners[0];
    to.pointDone[0] = from.pointDone[0]; // mode
    to.alpha = static_cast<int16_t>(std::max(from.alpha - loss, 0));
}

} // namespace

int CEffectPrim::StartFlight()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return 0;
    return ++s.frameCounter;
}

void CEffectPrim::RefreshAfterImages(int c, int firstLoss)
{
    if (c > 3)
        TakeAfterImage(segments[3], segments[2], 25);
    if (c > 2)
        TakeAfterImage(segments[2], segments[1], 25);
    if (c > 1)
        TakeAfterImage(segments[1], segments[0], firstLoss);
}

bool CEffectPrim::ProcessPrim87()
{
    const int c = StartFlight();
    if (c <= 0)
        return true;
    SPrimSegment& s = segments[0];
    RefreshAfterImages(c, 100);
    if (c < 11)
        s.alpha = static_cast<int16_t>(s.alpha + 20);
    uint8_t& landing = s.pointDone[4]; // mode5
    const float drop = s.profile[1];
    if (landing == 4)
    {
        s.angle2 = prim_steps::WrapOnce(s.angle2 - 15);
        s.corners[2].y += drop;
        s.corners[0] = position + s.corners[2];
        if (s.corners[2].y >= -60.0f && s.angle2 >= kLandSpinLow && s.angle2 <= kLandSpinHigh)
        {
            landing = 0;
            CEffectEnvironment::Current().SendQuake(0);
        }
    }
    else if (c < 33)
    {
        if (landing == 0 || c < 25)
        {
            s.angle2 = prim_steps::WrapOnce(s.angle2 - 15);
            s.corners[2].y += drop;
        }
        s.corners[0] = position + s.corners[2];
    }
    else
    {
        if (landing == 0 && c == 33)
            CEffectEnvironment::Current().SendQuake(0);
        prim_steps::StepAlpha(s, -5);
    }
    return true;
}

bool CEffectPrim::ProcessPrim116()
{
    const int c = StartFlight();
    if (c <= 0)
        return true;
    SPrimSegment& s = segments[0];
    if (c % 3 == 0)
        RefreshAfterImages(c, 150);
    s.angle2 = prim_steps::WrapOnce(s.angle2 - 15);
    if (c < 6)
        prim_steps::RaiseUpTo(s, 45, 255);
    if (c > 14)
        prim_steps::StepAlpha(s, -10);
    prim_steps::GlideAlongHeading(s);
    return true;
}

void CEffectPrim::StartAimedFlight(int c)
{
    SPrimSegment& s = segments[0];
    const bool fast = s.mode(3) == 1;
    if (fast)
    {
        if (c < 11)
            s.alpha = static_cast<int16_t>(s.alpha + 25);
        s.alpha = std::min<int16_t>(s.alpha, 255);
    }
    if (fast || c % 3 == 0)
        RefreshAfterImages(c, 150);
    s.angle2 = prim_steps::WrapOnce(s.angle2 - 15);
    if (c == 1)
        s.angleStep = prim_steps::HeadingToward(s.corners[0], bindOffset.x, bindOffset.z);
}

bool CEffectPrim::ProcessPrim42()
{
    const int c = StartFlight();
    if (c <= 0)
        return true;
    StartAimedFlight(c);
    SPrimSegment& s = segments[0];
    uint8_t& flight = s.pointDone[1]; // mode2
    const float speed = s.profile[1];
    const float rise = s.profile[2];
    switch (flight)
    {
    case 0:
        if (static_cast<float>(c) * speed > s.distance)
        {
            if (s.mode(3) == 1)
            {
                // A scatter: faster and off at a random angle.
                flight = 2;
                s.profile[1] *= 3.0f;
                const int turn = platform::Random::Next() % 45;
                const bool added = platform::Random::Next() % 2 == 0;
                s.angleStep = prim_steps::WrapOnce(s.angleStep + (added ? turn : -turn));
            }
            else
                flight = 1;
        }
        s.corners[0].y += rise;
        break;
    case 1:
    {
        const int16_t home = prim_steps::HeadingToward(s.corners[0], position.x, position.z);
        if (s.angleStep < home - 4 || s.angleStep > home + 4)
            s.angleStep = prim_steps::WrapOnce(s.angleStep + 5);
        else
            flight = 2;
        break;
    }
    default:
        prim_steps::StepAlpha(s, -12);
        s.corners[0].y -= rise;
        break;
    }
    prim_steps::GlideAlongHeading(s);
    return true;
}

bool CEffectPrim::ProcessPrim97()
{
    const int c = StartFlight();
    if (c <= 0)
        return true;
    StartAimedFlight(c);
    SPrimSegment& s = segments[0];
    prim_steps::GlideAlongHeading(s);
    if (c % 4 == 0)
        CEffectEnvironment::Current().LaunchPlayerEffectAt(kTrailEffectId, s.corners[0]);
    return true;
}

bool CEffectPrim::ProcessPrim53()
{
    // A jump whose counter starts below 1 waits on its spot until the counter is
    // positive: its arc has no place before its first frame.
    const int c = StartFlight();
    if (c <= 0)
        return true;
    SPrimSegment& s = segments[0];
    if (c % 2 == 1)
        RefreshAfterImages(c, 150);
    const int arcKind = s.mode(3);
    s.angle2 = prim_steps::WrapOnce(s.angle2 + (arcKind == 15 ? 45 : 10));
    if (c == 1)
        s.angleStep = prim_steps::HeadingToward(s.corners[0], bindOffset.x, bindOffset.z);
    const auto frames = static_cast<float>(static_cast<int8_t>(s.pointDone[1])); // mode2
    // A flight of 0 frames is over before it starts: the object only fades.
    const float t = frames != 0.0f ? static_cast<float>(c) / frames : 2.0f;
    if (t <= 1.05f)
    {
        const float u = std::min(t, 1.0f);
        s.corners[2].y += s.profile[2];
        const float peak = arcKind == 0 ? 10.0f : arcKind == 15 ? 1.0f : 30.0f;
        const float arc = SinDeg(static_cast<int>(180.0f * u)) * peak;
        s.corners[0].y = s.corners[2].y - arc;
        prim_steps::GlideAlongHeading(s);
    }
    else
        prim_steps::StepAlpha(s, -20);
    return true;
}
