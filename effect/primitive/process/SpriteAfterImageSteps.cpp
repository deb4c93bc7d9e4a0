// Sprite after-images: three wobbling ghosts of a monster's sprite, each wrapped in a green
// glow (152), and the sprite with a thin halo (153). Both fade the one shared alpha from
// every running element, then age the trail and step the sprite's animation.

#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

// The ghosts wander by this many degrees a frame.
constexpr float kGhostTurn = 2.0f;

// One wandering angle: it walks 2 degrees toward its target and draws a new target once it
// reaches or passes it; the angle stays within 0..359.
void WanderToward(float& current, float& target)
{
    if (target <= current)
    {
        current -= kGhostTurn;
        if (current <= target)
            target = static_cast<float>(platform::Random::Next() % 360);
        if (current < 0.0f)
            current += 360.0f;
        return;
    }
    current += kGhostTurn;
    if (target <= current)
        target = static_cast<float>(platform::Random::Next() % 360);
    if (current >= 360.0f)
        current -= 360.0f;
}

float CosOf(float degrees)
{
    return CosDeg(static_cast<int>(degrees));
}

float SinOf(float degrees)
{
    return SinDeg(static_cast<int>(degrees));
}

} // namespace

bool CEffectPrim::ProcessPrim152()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        // The strong variant fades in fast and far, the plain one faintly.
        if (s.frameCounter < 30)
            alpha = s.mode(1) == 2 ? std::min(alpha + 3.0f, 100.0f) : std::min(alpha + 1.0f, 10.0f);
        if (s.frameCounter > duration - 30)
            alpha = std::max(alpha - 3.0f, 0.0f);
        for (int i = 0; i < 6; ++i)
            WanderToward(s.profile[i], s.profile[i + 6]);
        const float r = s.scale;
        s.corners[2].x += CosOf(s.profile[0]) * r;
        s.corners[2].y += SinOf(s.profile[1]) * r;
        s.corners[0].x -= CosOf(s.profile[2]) * r;
        s.corners[0].y += SinOf(s.profile[3]) * r;
        s.corners[3].x -= CosOf(s.profile[4]) * r;
        s.corners[3].y -= SinOf(s.profile[5]) * r;
    }
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim153()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        if (s.frameCounter < 50)
            alpha = std::min(alpha + 5.0f, 150.0f);
        if (s.frameCounter > duration - 50)
            alpha = std::max(alpha - 5.0f, 0.0f);
    }
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}
