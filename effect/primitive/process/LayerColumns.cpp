// Layer columns, fans and ribbons: each live layer (segment) keeps a 21-point outline in
// its profile. Columns raise all points together, fans lay their rays out on their first
// frame and then turn, ribbons shift their values one point along every frame so the
// shape trails behind the motion. The render routines draw the outlines.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kLastPoint = SPrimSegment::kProfilePoints - 1;

// The last live point of a fan or ribbon, from corner 1's y, kept within the outline.
int LivePoints(const SPrimSegment& s)
{
    return std::clamp(static_cast<int>(s.corners[1].y), 0, kLastPoint);
}

// Moves the outline one point along up to point last: each point takes the value (and,
// with bytes, the byte) of the point before it.
void ShiftOutline(SPrimSegment& s, int last, bool bytes)
{
    for (int k = last; k >= 1; --k)
    {
        s.profile[k] = s.profile[k - 1];
        if (bytes)
            s.pointDone[k] = s.pointDone[k - 1];
    }
}

void AlphaStep(SPrimSegment& s, int step)
{
    s.alpha = static_cast<int16_t>(std::max(s.alpha + step, 0));
}

// Points not marked take the value, 0 when it is negative.
void FillUnmarked(SPrimSegment& s, float value)
{
    for (int k = 0; k <= kLastPoint; ++k)
        if (s.pointDone[k] == 0)
            s.profile[k] = std::max(value, 0.0f);
}

int16_t Within360(int angle)
{
    angle %= 360;
    return static_cast<int16_t>(angle < 0 ? angle + 360 : angle);
}

} // namespace

bool CEffectPrim::ProcessPrim102()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        const int c = s.frameCounter;
        s.scale += 0.6f;
        int alpha = s.alpha;
        if (c <= 10)
            alpha += 15 + platform::Random::Next() % 6;
        if (c > 20)
            alpha -= 5;
        s.alpha = static_cast<int16_t>(std::max(alpha, 0));
        const int n = LivePoints(s);
        if (c == 1)
        {
            // The rays open in one frame, each 18 degrees behind the one before.
            for (int step = 0; step <= kLastPoint; ++step)
            {
                s.profile[0] += 18.0f;
                if (s.profile[0] >= 360.0f)
                    s.profile[0] -= 360.0f;
                else
                    ShiftOutline(s, n, false);
            }
        }
        else
            for (int k = 0; k <= n; ++k)
                s.profile[k] = std::fmod(s.profile[k] + 8.0f, 360.0f);
    }
    return true;
}

bool CEffectPrim::ProcessPrim101()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        const int c = s.frameCounter;
        s.scale += 0.4f;
        int alpha = s.alpha;
        if (c > 15)
            alpha -= 2;
        if (c <= 25)
            alpha += 5 + platform::Random::Next() % 4;
        s.alpha = static_cast<int16_t>(std::max(alpha, 0));
        if (c != 1)
            continue;
        const int n = LivePoints(s);
        for (int step = 0; step <= kLastPoint; ++step)
        {
            s.profile[0] += 9.0f;
            if (s.profile[0] > 180.0f)
                s.profile[0] = 180.0f;
            else
                ShiftOutline(s, n, true);
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim100()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        if (s.frameCounter >= 36)
            AlphaStep(s, -5);
        s.profile[0] = std::min(s.profile[0] + 6.0f, 180.0f);
        ShiftOutline(s, LivePoints(s), true);
        if (masterEffect)
            s.corners[0] = masterEffect->GetLauncherPosition();
    }
    return true;
}

bool CEffectPrim::ProcessPrim70()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        if (s.frameCounter >= 36)
            AlphaStep(s, -5);
        s.profile[0] += 8.0f;
        if (s.profile[0] > 180.0f)
        {
            s.profile[0] -= 180.0f;
            ++s.pointDone[0]; // half turns
        }
        ShiftOutline(s, kLastPoint, true);
    }
    return true;
}

bool CEffectPrim::ProcessPrim65()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        s.scale -= 0.05f;
        if (s.scale <= 0.0f)
        {
            s.scale = 10.0f;
            s.alpha = 0;
        }
        s.distance = s.scale;
        s.param = static_cast<int16_t>(static_cast<int>(90.0f - 9.0f * s.scale));
        if (s.frameCounter >= duration - 40)
            AlphaStep(s, -3);
        else if (s.alpha < 70)
            ++s.alpha;
        FillUnmarked(s, s.distance);
    }
    return true;
}

bool CEffectPrim::ProcessPrim107()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        s.scale += 0.1f;
        if (s.scale >= 13.0f)
        {
            s.scale = 3.0f;
            s.alpha = 0;
            if (s.frameCounter > 50)
                s.state = 0;
        }
        const float a = s.scale - 3.0f;
        float value = a;
        if (a > 5.0f)
        {
            value = 10.0f - a;
            if (s.alpha > 0)
                AlphaStep(s, -2);
        }
        else
            s.alpha = static_cast<int16_t>(s.alpha + 2);
        s.distance = 2.0f * value;
        s.param = static_cast<int16_t>(static_cast<int>(90.0f - 5.0f * a));
        FillUnmarked(s, s.distance);
    }
    return true;
}

bool CEffectPrim::ProcessPrim34()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        s.scale -= 0.01f;
        if (c < 10)
            s.alpha = static_cast<int16_t>(s.alpha + 10);
        else if (--s.alpha <= 0)
        {
            s.alpha = 0;
            if (c > 30)
                s.state = 0;
            s.scale = 20.0f;
            s.param = 90;
        }
        // A column lives past 360 frames only with its sine index brought round.
        const float height = s.distance * SinDeg(c % 360);
        std::fill(std::begin(s.profile), std::end(s.profile), height);
    }
    return true;
}

bool CEffectPrim::ProcessPrim37()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c < 10)
            s.alpha = static_cast<int16_t>(s.alpha + 9);
        else if (--s.alpha <= 0)
        {
            s.alpha = 0;
            if (c > 30)
                s.state = 0;
        }
        s.profile[0] += 0.005f;
        s.profile[1] += 0.005f;
        s.profile[2] = s.distance * SinDeg(c % 360);
    }
    return true;
}

bool CEffectPrim::ProcessPrim129()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state == 0)
            continue;
        const int before = s.frameCounter++;
        s.angleStep = Within360(s.angleStep);
        if (s.mode(1) == 11)
        {
            if (before < 40)
                ++s.alpha;
            if (s.frameCounter > 140)
                AlphaStep(s, -1);
        }
        s.distance = s.profile[0] + 0.1f * SinDeg(s.frameCounter % 360);
    }
    return true;
}

bool CEffectPrim::ProcessPrim66()
{
    for (int i = 0; i < kSegmentCount; ++i)
    {
        SPrimSegment& s = segments[i];
        if (s.state == 0)
            continue;
        const int before = s.frameCounter++;
        s.angleStep = Within360(s.angleStep);
        const int kind = s.mode(1);
        if (kind == 13)
        {
            if (before < 40)
                ++s.alpha;
        }
        else if (kind > 10)
        {
            if (before < 40)
                ++s.alpha;
            if (s.frameCounter > 140)
                AlphaStep(s, -1);
        }
        AlphaStep(s, 0);
        if (i == 1 || i == 3)
            s.distance = s.profile[0] + 0.5f * SinDeg((s.frameCounter % 720) / 2);
    }
    return true;
}
