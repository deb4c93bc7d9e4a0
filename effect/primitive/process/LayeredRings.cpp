// Layered rings and domes: up to four layers (the segments), each with a 21-point
// profile that rises like a dome or ripples like a wave while the layer turns and fades.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>

namespace
{

constexpr int kPoints = SPrimSegment::kProfilePoints;

// The sine of a whole-degree phase brought into 0..359 first: a layer started with a
// negative counter (a delay) must not index before the table.
float SinPhase(int degrees)
{
    degrees %= 360;
    if (degrees < 0)
        degrees += 360;
    return SinDeg(degrees);
}

// The outline weight of point j: a half sine over the 21 points.
float Weight(int j)
{
    return SinDeg(9 * j);
}

void Turn(SPrimSegment& s, int degrees)
{
    s.angleStep = static_cast<int16_t>(s.angleStep + degrees);
    while (s.angleStep >= 360)
        s.angleStep = static_cast<int16_t>(s.angleStep - 360);
}

void FadeIn(SPrimSegment& s, int step, int cap)
{
    if (s.alpha < cap)
        s.alpha = static_cast<int16_t>(std::min(s.alpha + step, cap));
}

void FadeOut(SPrimSegment& s, int step)
{
    s.alpha = static_cast<int16_t>(std::max(s.alpha - step, 0));
}

// The rise law: each point not yet done grows with the sine of the counter up to its full
// value; from counter 91 on the points left keep their value, or are marked done.
void Rise(SPrimSegment& s, bool markAfter90)
{
    const int c = s.frameCounter;
    for (int j = 0; j < kPoints; ++j)
    {
        if (s.pointDone[j])
            continue;
        if (c > 90)
        {
            if (markAfter90)
                s.pointDone[j] = 1;
            continue;
        }
        const float full = s.distance * Weight(j);
        float v = full * SinPhase(c);
        if (v > full)
        {
            v = full;
            s.pointDone[j] = 1;
        }
        s.profile[j] = std::max(v, 0.0f);
    }
}

// The wave law: the outline ripples around its base with the amplitude given; layer i
// runs its own phase.
void Wave(SPrimSegment& s, int layer, bool halfSineBase, float amplitude, bool quarterPhases)
{
    const int c = s.frameCounter;
    int phase = 0;
    if (quarterPhases)
        phase = 90 * layer + c;
    else if (layer == 0)
        phase = c;
    else if (layer == 1)
        phase = 90 + c;
    else if (layer == 2)
        phase = 2 * (c + 90);
    else
        phase = 2 * (c + 135);
    const float wave = amplitude * SinPhase(phase);
    for (int j = 0; j < kPoints; ++j)
    {
        const float weighted = s.distance * Weight(j);
        const float base = halfSineBase ? weighted : s.distance;
        s.profile[j] = base + weighted * wave;
    }
}

// Every routine of this family follows the launcher and steps only the layers that are
// on, each counting its own frame first.
template <typename Step> void StepLayers(CEffectPrim& p, Step step)
{
    p.position = p.masterEffect->GetLauncherPosition();
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = p.segments[i];
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        step(i, s);
    }
}

} // namespace

void CEffectPrim::StepDome(int crownFadeInCap, int crownFadeOut, bool sway, bool angleOneHoldsFadeIn)
{
    position = masterEffect->GetLauncherPosition();
    // A height of exactly 3 leaves only the crown (layer 3) running.
    const int first = height == 3.0f ? 3 : 0;
    for (int i = first; i < kSegmentCount; ++i)
    {
        SPrimSegment& s = segments[i];
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        const int c = s.frameCounter;
        if (i < 3)
            Turn(s, i + 3);
        if (c >= duration - 40)
            FadeOut(s, i < 3 ? 5 : crownFadeOut);
        else if (c < 20 && !(angleOneHoldsFadeIn && s.angle == 1))
            FadeIn(s, i < 3 ? 10 : 8, i < 3 ? 180 : crownFadeInCap);
        if (i < 3 || !sway)
        {
            Rise(s, false);
            continue;
        }
        // The crown: risen points sway slowly, the others rise until counter 90.
        for (int j = 0; j < kPoints; ++j)
        {
            const float full = s.distance * Weight(j);
            float v = s.profile[j];
            if (s.pointDone[j])
                v = 0.55f * full + 0.45f * full * SinPhase(c);
            else if (c > 90)
                s.pointDone[j] = 1;
            else
            {
                v = full * SinPhase(c);
                if (v > full)
                    s.pointDone[j] = 1;
            }
            s.profile[j] = std::max(v, 0.0f);
        }
    }
}

bool CEffectPrim::ProcessPrim23()
{
    StepDome(60, 2, false, true);
    return true;
}

bool CEffectPrim::ProcessPrim25()
{
    StepDome(100, 3, true, false);
    return true;
}

bool CEffectPrim::ProcessPrim118()
{
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        const int c = s.frameCounter;
        const int r = platform::Random::Next();
        Turn(s, i == 3 ? 2 + r % 2 : 4 + r % 3);
        if (c < 20)
            FadeIn(s, 5, 80);
        else if (c >= 40)
            FadeOut(s, 15);
        s.distance *= i == 3 ? 1.025f : 1.005f;
        for (int j = 0; j < kPoints; ++j)
        {
            if (c > 90)
            {
                s.pointDone[j] = 1;
                continue;
            }
            const float full = s.distance * Weight(j);
            const float v = full * SinPhase(c);
            if (v > full)
                s.pointDone[j] = 1;
            s.profile[j] = std::max(v, 0.0f);
        }
    });
    return true;
}

bool CEffectPrim::ProcessPrim108()
{
    StepLayers(*this, [&](int, SPrimSegment& s) {
        const int c = s.frameCounter;
        Turn(s, 0);
        while (s.param >= 360)
            s.param = static_cast<int16_t>(s.param - 360);
        if (c < 20)
            FadeIn(s, 5, 180);
        else if (c > 110)
            FadeOut(s, 1);
        s.distance = s.corners[1].y + 2.5f * SinPhase(4 * (c % 90));
        if (c <= 90)
            Rise(s, false);
        else
            for (int j = 0; j < kPoints; ++j)
                s.profile[j] = std::max(s.distance * Weight(j), 0.0f);
    });
    return true;
}

bool CEffectPrim::ProcessPrim113()
{
    StepLayers(*this, [&](int, SPrimSegment& s) {
        if (s.frameCounter - 1 < 30) // the counter before this frame's step
            FadeIn(s, 8, 160);
        Turn(s, 4);
        s.scale -= 0.2f;
        Rise(s, false);
    });
    return true;
}

bool CEffectPrim::ProcessPrim24()
{
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        const int c = s.frameCounter;
        Turn(s, i % 2 == 0 ? 1 : 2);
        if (c >= duration - 20)
            FadeOut(s, 5);
        else if (c < 100)
            FadeIn(s, 1, 80);
        Wave(s, i, true, 0.3f, false);
    });
    return true;
}

bool CEffectPrim::ProcessPrim50()
{
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        Turn(s, 3);
        s.angle = static_cast<int16_t>(s.angle + 1);
        while (s.angle >= 360)
            s.angle = static_cast<int16_t>(s.angle - 360);
        s.scale = 3.0f + SinPhase(s.angle);
        Wave(s, i, true, 0.3f, false);
    });
    return true;
}

void CEffectPrim::StepWaveCycle(SPrimSegment& s, float threshold, float growth, int fadeIn, int fadeInCap,
                                int fadeOut, float restartScale, int16_t restartParam, bool needsLifeLeft)
{
    s.param = static_cast<int16_t>(s.param - 1);
    if (s.param < 10)
    {
        s.param = 10;
        s.alpha = 0;
    }
    s.scale += growth;
    if (s.scale < threshold)
    {
        FadeIn(s, fadeIn, fadeInCap);
        return;
    }
    FadeOut(s, fadeOut);
    if (s.alpha == 0 && (!needsLifeLeft || s.frameCounter < duration - 30))
    {
        s.scale = restartScale;
        s.param = restartParam;
    }
}

bool CEffectPrim::ProcessPrim30()
{
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        if (s.frameCounter <= 0)
            return; // still waiting for its start
        const bool gentle = s.angle == 22;
        StepWaveCycle(s, 4.0f, 0.07f, gentle ? 5 : 10, 255, 3, 3.37f, gentle ? 64 : 74, true);
        Wave(s, i, false, 0.3f, false);
    });
    return true;
}

bool CEffectPrim::ProcessPrim36()
{
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        StepWaveCycle(s, 2.5f, 0.04f, 20, 255, 2, 2.14f, 74, false);
        Wave(s, i, false, 0.3f, false);
    });
    return true;
}

bool CEffectPrim::ProcessPrim169()
{
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        const float restart = s.corners[1].x;
        StepWaveCycle(s, restart + 1.0f, 0.04f, 10, 200, 2, restart, 74, false);
        Wave(s, i, false, 0.3f, false);
    });
    return true;
}

bool CEffectPrim::ProcessPrim31()
{
    const bool slow = scaleSpeed == 99.0f;
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        const int c = s.frameCounter;
        Turn(s, slow ? 3 : 5);
        if (c <= 10)
            FadeIn(s, s.angle == 1 ? 10 : 20, 255);
        else
        {
            int step = 2;
            if (s.angle == 2)
                step = 8;
            else if (s.angle == 3 || s.angle == 4)
                step = 5;
            else if (s.angle == 5)
                step = 4;
            FadeOut(s, step);
        }
        const int floor = slow ? 30 : 40;
        s.param = static_cast<int16_t>(std::max<int>(s.param - 1, floor));
        s.scale += slow ? 0.1f : 0.3f;
        Wave(s, i, true, 0.15f, true);
    });
    return true;
}

bool CEffectPrim::ProcessPrim60()
{
    if (segments[0].pointDone[0] == 33)
        segments[2].angle =
            static_cast<int16_t>(360 - static_cast<int>(CEffectEnvironment::Current().GetCameraLongitude()));
    StepLayers(*this, [&](int i, SPrimSegment& s) {
        const int c = s.frameCounter;
        const uint8_t kind = s.pointDone[0];
        if (kind == 1)
            Turn(s, i + 8);
        else if (kind == 2)
            Turn(s, i < 2 ? i + 4 : i + 2);
        else if (kind == 3)
            Turn(s, i + 6);
        if (s.angle >= 0 && c >= s.angle)
            FadeOut(s, 2);
        else if (c < 16)
            FadeIn(s, kind == 2 ? 3 : (kind == 3 ? 2 : 5), 180);
        const float d = s.distance;
        const float grow = c <= 90 ? SinPhase(c) : 1.0f;
        for (int j = 0; j < kPoints; ++j)
        {
            const int o = 34 * j;
            switch (s.pointDone[j])
            {
            case 0:
            case 33: {
                int e = 0;
                if (i == 0)
                    e = o + 4 * c;
                else if (i == 1)
                    e = o + 3 * c;
                else
                    e = 2 * (c + 17 * j);
                const float v = (0.25f * d * SinPhase(e) + 0.75f * d) * grow;
                s.profile[j] = std::max(v, 0.0f);
                break;
            }
            case 1:
            case 3:
                s.profile[j] = d * grow;
                break;
            case 2:
                s.profile[j] = c <= 45 ? d * SinPhase(4 * c) : 0.0f;
                break;
            default:
                break;
            }
        }
    });
    return true;
}
