// Camera-facing layer quads: up to four textured quads, one per segment (layer), turned
// toward the camera: flame tongues, auras, pulsing lights, torches. These routines fade
// the layers in and out, turn them, cycle their texture frames and move their anchors;
// the render routines draw each live layer. Every id here ends by its duration only.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kLayerOutline = 10; // profile elements 1..10 outline a flame tongue

int16_t ClampAlpha(int alpha)
{
    return static_cast<int16_t>(std::clamp(alpha, 0, 255));
}

// Alpha changed by a step and held at 0 or more (and, for a rise, at most cap).
void Fade(SPrimSegment& s, int step, int cap = 32767)
{
    s.alpha = static_cast<int16_t>(std::clamp(s.alpha + step, 0, cap));
}

// A whole-degree angle stepped and brought back under 360 (and above -1).
int16_t Turned(int angle, int step)
{
    int value = (angle + step) % 360;
    if (value < 0)
        value += 360;
    return static_cast<int16_t>(value);
}

// The float size wrapped into 0..360.
void WrapSize(SPrimSegment& s, float step)
{
    float& size = s.size();
    size = std::fmod(size + step, 360.0f);
    if (size < 0.0f)
        size += 360.0f;
}

// The texture frame (mode) one on, back to 0 at the texture count.
void NextTextureFrame(SPrimSegment& s, int32_t textureCount)
{
    const int next = s.mode(1) + 1;
    s.pointDone[0] = static_cast<uint8_t>(next >= textureCount ? 0 : next);
}

// A flame tongue's outline grows by 13 a frame up to caps first + gap x (e - 1).
void GrowOutline(SPrimSegment& s, float first, float gap)
{
    for (int e = 1; e <= kLayerOutline; ++e)
        s.profile[e] = std::min(s.profile[e] + 13.0f, first + gap * static_cast<float>(e - 1));
}

// Outline elements first..last die down by a step, held at 0 or more.
void ShrinkOutline(SPrimSegment& s, int first, int last, float step)
{
    for (int e = first; e <= last; ++e)
        s.profile[e] = std::max(s.profile[e] - step, 0.0f);
}

} // namespace

void CEffectPrim::FaceLayersToCamera()
{
    CEffectEnvironment& env = CEffectEnvironment::Current();
    segments[0].angle = static_cast<int16_t>(360 - Whole(env.GetCameraLongitude()));
    int pitch = 450 - Whole(env.GetCameraLatitude());
    if (pitch >= 360)
        pitch -= 360;
    segments[1].angle = static_cast<int16_t>(pitch);
}

void CEffectPrim::StandOnLauncher()
{
    if (masterEffect)
        position = masterEffect->GetLauncherPosition();
}

bool CEffectPrim::ProcessPrim68()
{
    FaceLayersToCamera();
    if (segments[0].mode(5) == 1)
        StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        const int kind = s.mode(5);
        if (kind == 2)
        {
            if (c < 20)
                GrowOutline(s, 33.0f, 23.0f);
            else
            {
                ShrinkOutline(s, 1, 8, 2.0f);
                if (c > 100)
                    for (int e : {9, 10})
                    {
                        s.profile[e] -= 5.0f;
                        if (s.profile[e] > 0.0f)
                            s.scale *= 1.005f;
                        s.profile[e] = std::max(s.profile[e], 0.0f);
                    }
            }
            continue;
        }
        if (c < 20)
            GrowOutline(s, 70.0f, 20.0f);
        else
        {
            ShrinkOutline(s, 1, 9, 5.0f);
            if (c > (kind == 4 ? 25 : 140))
            {
                s.profile[10] -= 5.0f;
                if (s.profile[10] > 0.0f)
                    s.scale *= 1.01f;
                s.profile[10] = std::max(s.profile[10], 0.0f);
            }
        }
        if (c < 50 && kind != 4)
            s.scale -= 0.1f;
    }
    return true;
}

bool CEffectPrim::ProcessPrim131()
{
    FaceLayersToCamera();
    if (segments[0].mode(5) == 1)
        StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (c < 20)
            GrowOutline(s, 70.0f, 20.0f);
        else
        {
            ShrinkOutline(s, 1, 9, 5.0f);
            if (c > 100)
                ShrinkOutline(s, 10, 10, 5.0f);
        }
        s.scale *= 1.01f;
    }
    return true;
}

bool CEffectPrim::ProcessPrim71()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            if (s.alpha < 255)
                ++s.alpha;
            ++s.frameCounter;
        }
    return true;
}

bool CEffectPrim::ProcessPrim55()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            const int c = ++s.frameCounter;
            if (c <= 20)
                s.alpha = static_cast<int16_t>(s.alpha + 4);
            if (c > 50)
                Fade(s, -2);
        }
    return true;
}

bool CEffectPrim::ProcessPrim54()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            const int c = ++s.frameCounter;
            if (c <= 10)
                s.alpha = static_cast<int16_t>(s.alpha + 18);
            if (c > 20)
                Fade(s, -15);
        }
    return true;
}

bool CEffectPrim::ProcessPrim134()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            s.angle2 = Turned(s.angle2, 1);
            const int c = ++s.frameCounter;
            int alpha = s.alpha;
            if (c < 10)
                alpha += 25;
            if (c > 40)
                alpha -= 5;
            s.alpha = ClampAlpha(alpha);
        }
    return true;
}

bool CEffectPrim::ProcessPrim43()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            const int before = s.frameCounter;
            const int c = ++s.frameCounter;
            const int kind = s.mode(1);
            if (c > 0)
                s.scale += s.profile[0];
            if (before >= 0 && before <= 9)
                s.alpha = static_cast<int16_t>(s.alpha + (kind != 0 ? 25 : 15));
            if (c > 25)
                Fade(s, -7);
            s.angleStep = Turned(s.angleStep, kind == 2 ? 3 : 0);
            s.profile[2] = std::fmod(s.profile[2] + (kind == 2 ? 3.0f : 5.0f), 360.0f);
        }
    return true;
}

bool CEffectPrim::ProcessPrim56()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            const int before = s.frameCounter++;
            const bool strong = s.mode(1) >= 10;
            if (before < 10)
                s.alpha = static_cast<int16_t>(s.alpha + (strong ? 20 : 12));
            if (strong)
                s.profile[3] += 0.05f;
            s.profile[1] = std::fmod(s.profile[1] + s.profile[3], 200.0f);
            if (s.frameCounter > 20)
                Fade(s, strong ? -2 : -4);
        }
    return true;
}

bool CEffectPrim::ProcessPrim49()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
        {
            const int before = s.frameCounter++;
            if (before < 10)
                s.alpha = static_cast<int16_t>(s.alpha + 25);
            else
            {
                s.alpha = static_cast<int16_t>(s.alpha - 5);
                if (s.alpha <= 0)
                {
                    // Burnt out: it starts again from the carrier's height.
                    s.alpha = 0;
                    s.frameCounter = 0;
                    s.corners[0].y = position.y - (s.mode(2) != 0 ? 5.0f : 0.0f);
                }
                s.corners[0].y -= 0.2f;
            }
            WrapSize(s, 5.0f);
            if (s.mode(2) == 1)
                s.angle2 = Turned(s.angle2, 5);
        }
    return true;
}

bool CEffectPrim::ProcessPrim58()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    WrapSize(s, 3.0f);
    if (c <= 20)
        s.alpha = static_cast<int16_t>(s.alpha + 4);
    if (c > 100)
        Fade(s, -1);
    return true;
}

bool CEffectPrim::ProcessPrim95()
{
    FaceLayersToCamera();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    WrapSize(s, 0.0f);
    if (c > 30)
        Fade(s, -3);
    else
        Fade(s, 10, 255);
    s.corners[0].y = s.corners[2].y;
    return true;
}

bool CEffectPrim::ProcessPrim128()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    if (c % (s.mode(5) != 0 ? 6 : 8) == 0)
        NextTextureFrame(s, textureCount);
    s.alpha = ClampAlpha(s.alpha);
    s.corners[0] = Vec3f{position.x, s.corners[2].y, position.z};
    return true;
}

bool CEffectPrim::ProcessPrim133()
{
    FaceLayersToCamera();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int c = ++s.frameCounter;
    if (c % 4 == 0)
        NextTextureFrame(s, textureCount);
    int alpha = s.alpha;
    if (c < 30)
        alpha += 10;
    if (c > 80)
        alpha -= 3;
    s.alpha = ClampAlpha(alpha);
    return true;
}

bool CEffectPrim::ProcessPrim171()
{
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true; // not even the camera facing while the light is off
    FaceLayersToCamera();
    StandOnLauncher();
    ++s.frameCounter;
    // Pulses between 0 and 255: up by 4, down by 2; element 9 says which way.
    if (s.profile[9] == 0.0f)
    {
        s.alpha = static_cast<int16_t>(s.alpha + 4);
        if (s.alpha > 255)
        {
            s.alpha = 255;
            s.profile[9] = 1.0f;
        }
    }
    else
    {
        s.alpha = static_cast<int16_t>(s.alpha - 2);
        if (s.alpha < 0)
        {
            s.alpha = 0;
            s.profile[9] = 0.0f;
        }
    }
    const float* e = s.profile;
    s.corners[0].x = SinDeg(Whole(e[0])) + 15.0f * SinDeg(Whole(e[6]));
    s.corners[0].z = SinDeg(Whole(e[2])) + 15.0f * CosDeg(Whole(e[6]));
    s.corners[0].y = SinDeg(Whole(e[4])) + e[7];
    return true;
}
