// Sparks: pairs of sparks flying at a fixed speed on wandering headings (155 within 45
// degrees of a base heading, 170 anywhere), and needles that fly in toward the primitive,
// swirl once close and then drift (159).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cmath>

namespace
{

// One step of a steered angle toward its target the short way round; true once reached.
bool Steer(float& current, float target, float step)
{
    const float d = current - target;
    if (d >= 0.0f && d < 180.0f)
    {
        current -= step;
        return current <= target;
    }
    if (d < -180.0f)
    {
        current -= step;
        return current <= target - 360.0f;
    }
    current += step;
    return current >= target;
}

float SparkCos(float degrees)
{
    return CosDeg(static_cast<int>(degrees));
}

float SparkSin(float degrees)
{
    return SinDeg(static_cast<int>(degrees));
}

// The spark pairs' fields in the profile.
constexpr int kBaseA = 0, kHeadingTargetA = 1, kHeadingA = 2, kPitchTargetA = 3, kPitchA = 4;
constexpr int kBaseB = 5, kHeadingTargetB = 6, kHeadingB = 7, kPitchTargetB = 8, kPitchB = 9;
constexpr int kAlphaA = 12, kAlphaB = 13;

// Needle states and the swirl counter.
constexpr uint8_t kFlying = 0, kSwirling = 1, kDrifting = 2;

} // namespace

void CEffectPrim::StepSparkPairs(bool anyHeading)
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        float* v = s.profile;
        auto newHeading = [anyHeading](float base)
        {
            return anyHeading ? base + static_cast<float>(platform::Random::Next() % 360)
                              : base - 45.0f + static_cast<float>(platform::Random::Next() % 91);
        };
        auto newPitch = [] { return 175.0f + static_cast<float>(platform::Random::Next() % 11); };
        if (Steer(v[kHeadingA], v[kHeadingTargetA], 2.0f))
            v[kHeadingTargetA] = newHeading(v[kBaseA]);
        if (Steer(v[kPitchA], v[kPitchTargetA], 1.0f))
            v[kPitchTargetA] = newPitch();
        if (Steer(v[kHeadingB], v[kHeadingTargetB], 2.0f))
            v[kHeadingTargetB] = newHeading(v[kBaseB]);
        if (Steer(v[kPitchB], v[kPitchTargetB], 1.0f))
            v[kPitchTargetB] = newPitch();
        for (int i = 0; i <= 9; ++i)
        {
            if (v[i] < 0.0f)
                v[i] += 360.0f;
            else if (v[i] > 360.0f)
                v[i] -= 360.0f;
        }
        bool faded = false;
        for (int a : {kAlphaA, kAlphaB})
        {
            if (frame < 10)
                v[a] = std::min(v[a] + 25.0f, std::max(v[a], 255.0f));
            if (frame > 20)
            {
                v[a] -= 3.0f;
                if (v[a] < 0.0f)
                {
                    v[a] = 0.0f;
                    faded = true;
                }
            }
        }
        if (faded)
            s.state = 0;
        const float speed = s.distance;
        s.corners[2] += Vec3f{SparkCos(v[kHeadingA]) * speed, -SparkSin(v[kPitchA]) * speed,
                              SparkSin(v[kHeadingA]) * speed};
        s.corners[0] += Vec3f{SparkCos(v[kHeadingB]) * speed, SparkSin(v[kPitchB]) * speed,
                              SparkSin(v[kHeadingB]) * speed};
    }
}

bool CEffectPrim::ProcessPrim155()
{
    FaceLayersToCamera();
    StepSparkPairs(false);
    return true;
}

bool CEffectPrim::ProcessPrim170()
{
    FaceLayersToCamera();
    StepSparkPairs(true);
    return true;
}

bool CEffectPrim::ProcessPrim159()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        if (frame <= 0)
            continue;
        if (frame < 20)
            s.alpha = static_cast<int16_t>(std::min(s.alpha + 5, std::max<int>(s.alpha, 255)));
        uint8_t& motion = s.pointDone[0];
        uint8_t& swirl = s.pointDone[1];
        const Vec3f& at = s.corners[0];
        if (motion == kFlying && std::sqrt(at.x * at.x + at.y * at.y + at.z * at.z) < 12.0f)
        {
            motion = kSwirling;
            swirl = 0;
        }
        if (motion == kSwirling)
        {
            s.param = static_cast<int16_t>(s.param + 9);
            if (s.param >= 360)
                s.param = static_cast<int16_t>(s.param - 360);
            if (s.angleStep >= 360)
                s.angleStep = static_cast<int16_t>(s.angleStep - 360);
            prim_steps::StepAlpha(s, -2);
            s.scale *= 0.99f;
            if (++swirl >= 10)
                motion = kDrifting;
        }
        if (motion == kDrifting)
        {
            s.param = prim_steps::Turn(s.param, -3);
            s.angleStep = prim_steps::Turn(s.angleStep, 1);
            if (frame > 300)
            {
                prim_steps::StepAlpha(s, -1);
                s.scale *= 0.99f;
            }
        }
        const float v = s.profile[1];
        const float cosTilt = CosDeg(s.param);
        s.corners[0] -=
            Vec3f{CosDeg(s.angleStep) * cosTilt * v, SinDeg(s.angleStep) * cosTilt * v, SinDeg(s.param) * v};
    }
    return true;
}
