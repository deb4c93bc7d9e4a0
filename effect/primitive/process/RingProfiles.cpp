// Ring profile animators: bands, rings and domes whose segments turn, fade and, above
// all, shape the heights of their 21 points. The ring band render routines draw 41, 57
// and 63 from the profile; 64, 90 and 121 keep the values their own render routines read
// (value3, value6, the scroll in scale, the dome's profile). None of them ends the
// primitive; the duration does.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

constexpr int kProfilePoints = SPrimSegment::kProfilePoints;
// Rings of id 63 restart only while their control counter is below this.
constexpr int kRingLoopEnd = 1401;
// Id 90's counter stops here.
constexpr int kBandCounterCap = 29000;
void FillProfile(SPrimSegment& s, float height)
{
    std::fill(std::begin(s.profile), std::end(s.profile), height);
}

} // namespace

bool CEffectPrim::ProcessPrim41()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, 1);
        const int c = ++s.frameCounter;
        if (s.angle == 1 && c > 250)
            prim_steps::StepAlpha(s, -1);
        if (c >= 800)
            s.distance = std::max(s.distance - 1.0f, 0.0f);
        float height = s.distance;
        if (c < 200)
            height = 0.0f;
        else if (c <= 290)
            height = SinDeg(c - 200) * s.distance; // an eased rise over 90 frames
        FillProfile(s, std::max(height, 0.0f));
    }
    return true;
}

bool CEffectPrim::ProcessPrim57()
{
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, 5 - k);
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (s.mode(1) == 0)
        {
            if (2 * c < 180)
            {
                if (2 * c > 134)
                    prim_steps::StepAlpha(s, -1);
            }
            else
                s.pointDone[0] = 1;
            s.distance = static_cast<float>(static_cast<int8_t>(s.pointDone[1])) * SinDeg(2 * c);
        }
        else
            prim_steps::StepAlpha(s, -10);
        static constexpr int kPhaseScale[4] = {1, 1, 3, 3};
        static constexpr int kPhaseShift[4] = {0, 90, 60, 90};
        const int phase = kPhaseScale[k] * (c + kPhaseShift[k]) % 360;
        for (int j = 0; j < kProfilePoints; ++j)
            s.profile[j] = s.distance * (1.0f + 0.3f * SinDeg(9 * j) * SinDeg(phase));
    }
    return true;
}

bool CEffectPrim::ProcessPrim63()
{
    StandOnLauncher();
    SPrimSegment& control = segments[3];
    const int m = control.angle;
    for (int k = 0; k < 3; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        if (k == 0)
            ++control.frameCounter;
        if (s.frameCounter <= 0)
            continue;
        const int total = control.frameCounter;
        float& timer = s.scale;
        if (m == 3)
        {
            timer -= 0.25f;
            if (timer < 7.0f)
            {
                timer = std::max(timer, 0.0f);
                s.alpha = static_cast<int16_t>(s.alpha - 7);
                if (s.alpha < 0)
                {
                    s.alpha = 0;
                    if (total < kRingLoopEnd)
                    {
                        s.frameCounter = 0;
                        timer = 14.0f;
                    }
                    else
                        s.state = 0;
                }
            }
        }
        else
        {
            timer += 0.5f;
            if (timer > 7.0f)
            {
                s.alpha = static_cast<int16_t>(s.alpha - (m == 4 ? 5 : m == 5 ? 8 : 15));
                if (s.alpha < 0)
                {
                    s.alpha = 0;
                    const bool shortLoop = m == 1 || m == 4 || m == 5;
                    if (total < kRingLoopEnd && (total < 121 || !shortLoop))
                    {
                        s.frameCounter = 0;
                        timer = 0.0f;
                    }
                    else
                        s.state = 0;
                }
            }
        }
        const int c = s.frameCounter;
        if (m == 3)
        {
            if (c < 20)
                prim_steps::RaiseUpTo(s, 12, 240);
        }
        else if (c < 10)
        {
            if (m == 4)
                prim_steps::RaiseUpTo(s, 4, 40);
            else if (m == 5)
                prim_steps::RaiseUpTo(s, 24, 120);
            else
                prim_steps::RaiseUpTo(s, 24, 240);
        }
        // The ring rises over ten frames, also after every restart.
        FillProfile(s, c < 11 ? SinDeg(9 * c) * s.distance : s.distance);
    }
    return true;
}

bool CEffectPrim::ProcessPrim64()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        s.angle2 = prim_steps::Turn(s.angle2, 1);
        if (c > s.angle)
            prim_steps::StepAlpha(s, -2);
        float pulse = s.distance * (0.65f + 0.35f * SinDeg(s.angle2));
        if (c < 90)
            pulse *= SinDeg(c);
        s.profile[2] = pulse;     // value3
        if (s.profile[3] == 4.0f) // value4: the ping-pong value6 with its direction value7
        {
            float& value6 = s.profile[5];
            float& goingDown = s.profile[6];
            if (goingDown == 0.0f)
            {
                value6 += 1.0f;
                if (value6 > 200.0f)
                {
                    value6 = 200.0f;
                    goingDown = 1.0f;
                }
            }
            else
            {
                value6 -= 1.0f;
                if (value6 < 0.0f)
                {
                    value6 = 0.0f;
                    goingDown = 0.0f;
                }
            }
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim90()
{
    // The position still holds the launcher's place of the previous frame while the
    // segments step: a launcher that moved since then starts the fade.
    const Vec3f master = masterEffect ? masterEffect->GetLauncherPosition() : position;
    const bool moved = master.x != position.x || master.z != position.z;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        s.frameCounter = std::min(s.frameCounter + 1, kBandCounterCap);
        const int c = s.frameCounter;
        if (c < 1)
            continue;
        const float value1 = s.profile[0];
        const float value5 = s.profile[4];
        if (k >= 2)
        {
            s.scale += 0.5f;
            if (s.scale > 8.0f * value1)
                s.scale -= 8.0f * value1;
        }
        // An angle above 2000 means that the fade has not started.
        if (value5 >= 20.0f && c > 200 && moved && s.angle > 2000)
            s.angle = static_cast<int16_t>(c);
        const int d = s.angle;
        if (d < c)
        {
            int i = 0;
            if (value5 >= 20.0f)
                i = (d - c + 18) * 5;
            else if (value5 >= 10.0f)
                i = d - c + 90;
            else if (value5 == 0.0f)
                i = 2505 - c;
            else
                i = 2475 - c;
            s.profile[2] = SinDeg(std::clamp(i, 0, 90)) * s.distance;
        }
        else
            s.profile[2] = c < 90 ? SinDeg(c) * s.distance : s.distance;
    }
    position = master;
    return true;
}

bool CEffectPrim::ProcessPrim121()
{
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, k + 3);
        const int c = ++s.frameCounter;
        if (c >= duration - 40)
            prim_steps::StepAlpha(s, -5);
        else if (c < 40)
            prim_steps::RaiseUpTo(s, 5, 180);
        if (relPos.x > 50.0f)
        {
            // Clamped before it becomes an integer: a far offset caps at 0.
            const float cap = std::clamp(200.0f - 5.0f * (relPos.x - 50.0f), 0.0f, 200.0f);
            s.alpha = static_cast<int16_t>(std::max(std::min<int>(s.alpha, static_cast<int>(cap)), 0));
        }
        for (int j = 0; j < kProfilePoints; ++j)
        {
            if (s.pointDone[j] != 0)
                continue;
            const float top = s.distance * SinDeg(9 * j);
            float& point = s.profile[j];
            if (c <= 90)
                point = top * SinDeg(c);
            if (point > top)
            {
                point = top;
                s.pointDone[j] = 1; // frozen for good
            }
            point = std::max(point, 0.0f);
        }
    }
    return true;
}
