// Wandering orbs (145) and rising bubbles (150): small camera-facing sprites moved by
// slowly wandering angles, kept as (current, target) pairs in the profile.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

void WanderPairs(SPrimSegment& s, int pairs)
{
    for (int i = 0; i < pairs; ++i)
        CEffectPrim::WanderAngle(s.profile[2 * i], s.profile[2 * i + 1], 1.0f, 1.0f);
}

float WanderSin(float wandering)
{
    return SinDeg(static_cast<int>(wandering));
}

// The four bubbles of an element in the order they are moved and drawn, with the
// wandering values that drift them and the signs of their drift.
struct BubbleDrift
{
    int corner;
    int xValue, zValue;
    float xSign, zSign;
};
constexpr BubbleDrift kBubbleDrifts[4] = {
    {2, 0, 2, 1.0f, 1.0f},
    {0, 4, 6, -1.0f, -1.0f},
    {3, 8, 10, 1.0f, -1.0f},
    {1, 12, 14, -1.0f, 1.0f},
};

} // namespace

bool CEffectPrim::ProcessPrim145()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& orb = segments[0];
    if (orb.state != 1)
        return true;
    // The orb fades in by 1 a frame for 200 frames.
    if (orb.frameCounter++ < 200)
        orb.alpha = static_cast<int16_t>(orb.alpha + 1);
    WanderPairs(orb, 3);
    if (orb.frameCounter % 2 == 0)
    {
        orb.profile[6] += 1.0f;
        if (orb.profile[6] >= 360.0f)
            orb.profile[6] -= 360.0f;
    }
    // A circle of radius 7 at height profile[7], with a small wobble.
    const float wobble = orb.pointDone[0] == 0 ? 1.0f : 0.5f;
    orb.corners[0] = {WanderSin(orb.profile[0]) * wobble + WanderSin(orb.profile[6]) * 7.0f,
                      WanderSin(orb.profile[4]) * wobble + orb.profile[7],
                      WanderSin(orb.profile[2]) * wobble + CosDeg(static_cast<int>(orb.profile[6])) * 7.0f};
    orb.profile[8] += static_cast<float>(5 + platform::Random::Next() % 5);
    if (orb.profile[8] >= 360.0f)
        orb.profile[8] -= 360.0f;
    // The four ring flashes run while the orb does, whatever their own state.
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& ring = segments[k];
        if (k > 0)
            ++ring.frameCounter;
        if (ring.frameCounter <= 0)
            continue;
        ring.angle2 = prim_steps::Turn(ring.angle2, 1);
        ring.distance *= 1.02f;
        if (ring.distance > 6.0f)
        {
            ring.param = static_cast<int16_t>(ring.param - 3);
            if (ring.param < 1)
            {
                ring.distance = 3.0f;
                ring.angleStep = static_cast<int16_t>(platform::Random::Next() % 360);
                ring.param = 200;
            }
        }
        ring.profile[12] = std::max(SinDeg(ring.angle2) * ring.distance * 0.1f + ring.distance * 0.9f, 0.0f);
    }
    return true;
}

bool CEffectPrim::ProcessPrim150()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        WanderPairs(s, 8);
        const float scale = static_cast<float>(s.param) / 10.0f;
        const float cosTurn = CosDeg(s.angle2);
        const float sinTurn = SinDeg(s.angle2);
        for (const BubbleDrift& b : kBubbleDrifts)
        {
            Vec3f& bubble = s.corners[b.corner];
            const float y = bubble.y;
            if (y < 0.0f)
            {
                bubble.x += b.xSign * WanderSin(s.profile[b.xValue]) * 0.01f;
                bubble.z += b.zSign * WanderSin(s.profile[b.zValue]) * 0.01f;
            }
            if (y < -8.0f * scale)
            {
                // Born again somewhere under the patch, turned with it.
                const bool narrow = b.corner == 2 && s.pointDone[12] != 0;
                const int x0 =
                    narrow ? platform::Random::Next() % 25 - 12 : platform::Random::Next() % 45 - 22;
                const int y0 = platform::Random::Next() % 30;
                const int z0 = platform::Random::Next() % 11 - 5;
                const float x = static_cast<float>(x0) * scale;
                const float z = static_cast<float>(z0) * scale;
                bubble.x = x * cosTurn - z * sinTurn;
                bubble.z = z * cosTurn + x * sinTurn;
                bubble.y = static_cast<float>(y0) * scale;
            }
            bubble.y -= s.distance;
        }
    }
    return true;
}
