// Sprite-action primitives: an animated sprite (the launcher set its .spr and .act on the
// primitive) that moves by a law of its own. Id 84 is a creature circling a point that
// turns its action toward or away from the camera, id 124 a puff that rises and wavers,
// ids 46 and 51 a sprite standing on a point. All four act through their first segment
// while its state is 1 and keep their last position while it is off; the dispatch ignores
// their result, so they end when their frames pass their duration.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

// The creature's counter from which its circle widens and it fades away.
constexpr int kCreatureLateFrame = 2600;
// It fades in only during its first frames.
constexpr int kCreatureFadeInFrames = 250;
// The flag that turns the sprite with the facing against the camera.
constexpr uint32_t kFaceCameraFlag = 0x20;

// Adds a step to a whole-degree angle and takes 360 off once it reaches 360.
int16_t AdvanceWrapped(int16_t angle, int step)
{
    int value = angle + step;
    if (value >= 360)
        value -= 360;
    return static_cast<int16_t>(value);
}

} // namespace

void CEffectPrim::FaceSpriteToCamera()
{
    if (flags & kFaceCameraFlag)
        spin = CRenderObject::angle - CEffectEnvironment::Current().GetCameraLongitude();
}

bool CEffectPrim::FinishSpriteStep()
{
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim84()
{
    SPrimSegment& s = segments[0];
    if (s.state == 1)
    {
        const int c = s.frameCounter;
        s.frameCounter = c + 1;
        const int counter = s.frameCounter;
        if (c < kCreatureFadeInFrames && alpha < s.value(1))
            alpha += 1.0f;

        int step = s.mode(1);
        const int kind = s.mode(3);
        if (counter >= kCreatureLateFrame)
        {
            if (kind == 0 || kind == 1)
            {
                // The step quickens by one every 360 / step frames; a step of 0 gives no
                // period, and then it stays.
                const int period = step != 0 ? 360 / step : 0;
                if (period != 0 && counter % period == 0)
                {
                    s.pointDone[0] = static_cast<uint8_t>(step + 1);
                    step = s.mode(1);
                }
                s.scale *= 1.002f; // the circle widens
            }
            if (counter % 15 == 0)
                alpha = std::max(alpha - (kind == 2 ? 5.0f : 1.0f), 0.0f);
        }

        s.param = AdvanceWrapped(s.param, 3);
        s.angleStep = AdvanceWrapped(s.angleStep, step);

        // Kind 2 runs twice round in z for once in x: a figure of eight.
        const int a = s.angleStep;
        const int az = kind == 2 ? (a < 180 ? 2 * a : 2 * a - 360) : a;
        const float radius = s.scale;
        s.corners[2].x = s.corners[0].x + CosDeg(a) * radius;
        s.corners[2].z = s.corners[0].z + SinDeg(az) * radius;
        s.corners[2].y = s.corners[0].y + SinDeg(s.param) * s.distance;
        bindOffset = s.corners[2];

        if (kind == 0)
        {
            int l = static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude()) + a;
            if (l < 0)
                l += 360;
            else if (l >= 360)
                l -= 360;
            actionIndex = l >= 180 ? 6 : 0;
        }
        else
        {
            if (platform::Random::Next() % 999 == 1)
                actionIndex = 1;
            if (platform::Random::Next() % 1001 == 0)
                actionIndex = 0;
        }
    }
    position = bindOffset;
    return FinishSpriteStep();
}

bool CEffectPrim::ProcessPrim124()
{
    SPrimSegment& s = segments[0];
    if (s.state == 1)
    {
        WanderAngle(s.profile[0], s.profile[1], 3.0f, 2.0f);
        WanderAngle(s.profile[2], s.profile[3], 3.0f, 2.0f);
        s.corners[2].y -= s.distance;
        alpha -= 3.0f;
        if (alpha < 3.0f)
            alpha = 0.0f;
        s.corners[2].x += SinDeg(static_cast<int>(s.profile[0])) * 0.15f;
        s.corners[2].z += SinDeg(static_cast<int>(s.profile[2])) * 0.15f;
        bindOffset = s.corners[2];
    }
    position = bindOffset;
    FaceSpriteToCamera();
    return FinishSpriteStep();
}

bool CEffectPrim::ProcessPrim46()
{
    if (segments[0].state == 1)
        bindOffset = segments[0].corners[2];
    position = bindOffset;
    FaceSpriteToCamera();
    return FinishSpriteStep();
}

bool CEffectPrim::ProcessPrim51()
{
    SPrimSegment& s = segments[0];
    if (masterEffect)
        position = masterEffect->GetLauncherPosition();
    if (s.state == 1)
    {
        ++s.frameCounter;
        if (s.mode(5) != 1)
            position = s.corners[2];
    }
    FaceSpriteToCamera();
    return FinishSpriteStep();
}
