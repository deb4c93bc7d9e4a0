// Magic circles, rising rings, cloud discs and layered bands: one primitive (or one per
// chosen frame) whose four segments each hold one ring of the figure with fixed values.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <algorithm>
#include <cstdio>
#include <string>

using routine_steps::R;
using routine_steps::SegmentsOff;

namespace rings_and_discs
{

// One ring of a figure: start delay, arc, distance, start angle, alpha, scale, tilt and
// angle (its kind).
struct Ring
{
    int32_t frameCounter;
    int16_t angle2;
    float distance;
    int16_t angleStep;
    int16_t alpha;
    float scale;
    int16_t param;
    int16_t angle;
};

// Switches the segment on with the ring's values.
void SetRing(SPrimSegment& s, const Ring& r)
{
    s.state = 1;
    s.frameCounter = r.frameCounter;
    s.angle2 = r.angle2;
    s.distance = r.distance;
    s.angleStep = r.angleStep;
    s.alpha = r.alpha;
    s.scale = r.scale;
    s.param = r.param;
    s.angle = r.angle;
}

// Every ring point's value and flag set alike.
void Fill(SPrimSegment& s, float value, uint8_t flag)
{
    std::fill(std::begin(s.profile), std::end(s.profile), value);
    std::fill(std::begin(s.pointDone), std::end(s.pointDone), flag);
}

// The ring with its points at value and flag, its foot at height 0.
void SetFlatRing(SPrimSegment& s, const Ring& r, float value, uint8_t flag)
{
    SetRing(s, r);
    Fill(s, value, flag);
    s.corners[0].y = 0.0f;
}

// Three rings rising one after the other at the start delays, the fourth segment off
// with its kind.
void SetRisingRings(CEffectPrim& prim, int16_t param, int32_t secondDelay, int32_t thirdDelay, int16_t kind)
{
    const int32_t delays[3] = {0, secondDelay, thirdDelay};
    for (int k = 0; k < 3; ++k)
        SetFlatRing(prim.segments[k],
                    Ring{delays[k], 360, 6.001f, static_cast<int16_t>(25 * k), 0, 0.0f,
                         static_cast<int16_t>(2 + k), param},
                    0.0f, 1);
    SPrimSegment& last = prim.segments[3];
    last.state = 0;
    last.frameCounter = 0;
    last.angle = kind;
}

// Four cloud discs at the distances and scales, a quarter turn apart.
void SetCloudDiscs(CEffectPrim& prim, const float (&distances)[4], const float (&scales)[4], int16_t angle)
{
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = prim.segments[k];
        SetRing(s, Ring{0, 30, distances[k], static_cast<int16_t>(90 * k), 0, scales[k], 90, angle});
        Fill(s, 1.5f, 0);
    }
}

} // namespace rings_and_discs

using rings_and_discs::Ring;
using rings_and_discs::SetFlatRing;

void CVelEffect::ProcessEffect317(int8_t kind)
{
    const bool red = kind == 3;
    const float height = red ? 10.0f : 4.0f;
    if (m_frame == 0)
        if (CEffectPrim* prim = LaunchPrim(60, 1, {red ? "effect\\ring_red.tga" : "effect\\magic_violet.tga"}))
        {
            prim->height = height;
            const float scales[3] = {4.0f, 3.0f, 2.0f};
            for (int k = 0; k < 3; ++k)
                SetFlatRing(prim->segments[k],
                            Ring{0, 360, 50.0f, static_cast<int16_t>(R(360)), 0, scales[k], 90, 1400}, 0.0f, 1);
            prim->segments[3].state = 0;
        }
    if (m_frame == 1)
    {
        FollowMaster();
        if (CEffectPrim* prim = LaunchPrim(63, 1, {red ? "effect\\ring_red.tga" : "effect\\ring_blue.tga"}))
        {
            prim->height = height;
            rings_and_discs::SetRisingRings(*prim, 3111, red ? -20 : -10, red ? -40 : -20, kind);
        }
    }
    if (m_frame == 2)
        if (CEffectPrim* prim = LaunchPrim(62, 1, {"effect\\cloud11.tga"}))
        {
            prim->height = height;
            rings_and_discs::SetCloudDiscs(*prim, {1.5f, 3.5f, 5.5f, 7.5f}, {9.0f, 7.5f, 6.0f, 4.5f}, 0);
        }
}

void CVelEffect::ProcessEffect561(int8_t kind)
{
    if (m_frame == 0)
        if (CEffectPrim* prim = LaunchPrim(60, 1, {"effect\\magic_violet.tga"}))
        {
            prim->height = 4.0f;
            const float scales[3] = {7.0f, 5.5f, 4.0f};
            for (int k = 0; k < 3; ++k)
                SetFlatRing(prim->segments[k],
                            Ring{0, 360, 80.0f, static_cast<int16_t>(R(360)), 0, scales[k], 90,
                                 static_cast<int16_t>(kind == 1 ? -1 : 1400)},
                            0.0f, 3);
            prim->segments[3].state = 0;
        }
    if (m_frame == 2)
        if (CEffectPrim* prim = LaunchPrim(62, 1, {"effect\\cloud11.tga"}))
        {
            prim->height = 4.0f;
            rings_and_discs::SetCloudDiscs(*prim, {2.5f, 5.0f, 7.5f, 10.0f}, {13.0f, 11.0f, 9.0f, 8.0f}, 3);
        }
}

void CVelEffect::ProcessEffect389(int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(62, 1, {"effect\\cloud11.tga"});
    if (!prim)
        return;
    prim->height = kind == 1 ? 8.0f : 5.0f;
    for (int j = 0; j < 4; ++j)
    {
        SPrimSegment& s = prim->segments[j];
        const auto fj = static_cast<float>(j);
        float distance = 5.0f + 2.0f * fj;
        float scale = 0.0f;
        switch (kind)
        {
        case 1:
            distance = 3.0f + 2.0f * fj;
            break;
        case 2:
            distance = 48.0f - 5.0f * fj;
            scale = 14.0f - 2.0f * fj;
            break;
        case 3:
            distance = 28.0f - 5.0f * fj;
            scale = 6.0f - fj;
            break;
        default:
            break;
        }
        s.state = 1;
        s.frameCounter = 0;
        s.angle2 = 30;
        s.distance = distance;
        s.angleStep = static_cast<int16_t>(90 * j);
        s.alpha = 0;
        s.angle = kind == 2 || kind == 3 ? 2 : 1;
        if (kind == 1)
            scale = 2.5f + 0.01f * static_cast<float>(R(101));
        else if (kind != 2 && kind != 3)
            scale = 4.5f + 0.03f * static_cast<float>(R(101));
        s.scale = scale;
        s.param = static_cast<int16_t>(80 + R(21));
        rings_and_discs::Fill(s, 1.0f, 0);
    }
}

void CVelEffect::ProcessEffect650C(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(28, 1, {textureName});
    if (!prim)
        return;
    prim->height = 4.0f;
    SegmentsOff(*prim);
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.scale = 46.0f;
        s.param = static_cast<int16_t>(180 * k);
        s.alpha = 25;
        routine_steps::Value(s, 1) = -1.0f;
    }
}

void CVelEffect::ProcessEffect248(const char* textureName, int8_t stop)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(41, 1, {textureName});
    if (!prim)
        return;
    prim->height = 5.0f;
    if (stop != 0)
        return;
    for (int k = 0; k < 4; ++k)
        SetFlatRing(prim->segments[k],
                    Ring{200, 360, 120.0f, static_cast<int16_t>(90 * k), 40, 6.0f + 0.5f * static_cast<float>(k),
                         static_cast<int16_t>(83 - k), 1},
                    0.0f, 0);
}

void CVelEffect::ProcessEffect410(const char* textureName, int32_t /*unused*/)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(93, 1, {textureName});
    if (!prim)
        return;
    const float longitude = CEffectEnvironment::Current().GetCameraLongitude();
    const auto facing = static_cast<int16_t>(360 - static_cast<int>(longitude));
    SegmentsOff(*prim);
    SPrimSegment& s = prim->segments[0];
    s.angle = facing;
    s.state = 1;
    s.frameCounter = 0;
    s.alpha = 0;
    s.scale = 50.0f;
    s.angle2 = 180;
    s.angleStep = 0;
    s.param = facing;
}

void CVelEffect::ProcessReadyPortal()
{
    if (m_frame % 14 != 0)
        return;
    FollowMaster();
    PlayEffectSound("effect\\EF_ReadyPortal.wav");
    if (m_frame != 0)
        return;
    if (CEffectPrim* prim = LaunchPrim(63, 1, {"effect\\ring_blue.tga"}))
    {
        prim->height = 5.0f;
        rings_and_discs::SetRisingRings(*prim, 100, -10, -20, 1);
    }
}

void CVelEffect::ProcessEffect754()
{
    if (m_frame % 100 != 0)
        return;
    if (CEffectPrim* prim = LaunchPrim(63, 1, {"effect\\ring_white.tga"}))
    {
        prim->height = 16.0f;
        rings_and_discs::SetRisingRings(*prim, 100, -10, -20, 1);
    }
}

void CVelEffect::ProcessEffect444(int16_t baseAngle)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(75, 1, {"effect\\magic_blue.tga"});
    if (!prim)
        return;
    prim->height = 4.0f;
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = 0;
        s.scale = 2.0f;
        routine_steps::Value(s, 1) = 1.0f;
        s.distance = 0.0f;
        s.angleStep = static_cast<int16_t>(baseAngle + 90 * k);
        s.alpha = 0;
        s.pointDone[0] = 1;
    }
}

void CVelEffect::ProcessTeleportation304(const char* textureName, int16_t step)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    PlayEffectSound("effect\\EF_Teleportation.wav");
    CEffectPrim* prim = LaunchPrim(57, 1, {textureName});
    if (!prim)
        return;
    prim->height = 4.0f;
    const auto n = static_cast<float>(step);
    static constexpr float kDistance[4] = {100.0f, 70.0f, 40.0f, 15.0f};
    static constexpr int16_t kAngleStep[4] = {180, 270, 0, 90};
    static constexpr float kScale[4] = {1.5f, 3.0f, 4.0f, 5.0f};
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.corners[0].y = 0.0f;
        s.frameCounter = 0;
        s.angle2 = 360;
        s.distance = kDistance[k] + 60.0f * n;
        s.angleStep = kAngleStep[k];
        s.alpha = static_cast<int16_t>(100 - 20 * k);
        s.scale = kScale[k] - 2.0f * n;
        s.param = static_cast<int16_t>(90 - k);
        s.state = 1;
        std::fill(std::begin(s.profile), std::end(s.profile), 0.0f);
        s.pointDone[0] = 0;
        // The distance's whole part, its low byte only (it may be far out of range).
        const float whole = std::clamp(s.distance, -2147483648.0f, 2147483520.0f);
        s.pointDone[1] = static_cast<uint8_t>(static_cast<int32_t>(whole) & 0xFF);
    }
}

void CVelEffect::ProcessEffect261(const char* textureName, int8_t code)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(31, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->scaleSpeed = 99.0f;
    for (int k = 0; k < 4; ++k)
        SetFlatRing(prim->segments[k],
                    Ring{0, 360, 25.0f, static_cast<int16_t>(90 * k), 0, static_cast<float>(k) + 1.0f, 80, code}, 0.0f,
                    0);
}

void CVelEffect::ProcessEffect223(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(31, 1, {textureName});
    if (!prim)
        return;
    prim->height = kind == 3 ? 17.0f : 0.0f;
    for (int k = 0; k < 4; ++k)
        SetFlatRing(prim->segments[k],
                    Ring{0, 360, kind == 2 ? 15.0f : 25.0f, static_cast<int16_t>(90 * k), 0,
                         static_cast<float>(k) + 1.0f, static_cast<int16_t>(kind == 2 ? 70 : 80), kind},
                    0.0f, 0);
}

void CVelEffect::ProcessEffect224()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(62, 1, {"effect\\cloud11.tga"});
    PlayEffectSound("_heal_effect.wav");
    if (!prim)
        return;
    prim->height = 4.0f;
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        rings_and_discs::SetRing(s, Ring{0, static_cast<int16_t>(90 - 20 * k), 8.0f, static_cast<int16_t>(10 * k), 0,
                                         3.0f + 0.2f * static_cast<float>(k), 90, 0});
        rings_and_discs::Fill(s, 3.0f - 0.5f * static_cast<float>(k), 0);
    }
}

void CVelEffect::ProcessWBubble880(int16_t baseAlpha, const char* /*unused*/, int8_t code)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    RaiseDuration(100);
    CEffectPrim* prim = LaunchPrim(158, 27, {});
    if (!prim)
        return;
    for (int i = 0; i < 27; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "effect\\W_bubble%02d.tga", i + 1);
        prim->textures[i] = LoadRoutineTexture(name);
    }
    prim->height = code == 1 ? 4.0f : 0.0f;
    static constexpr float kDistance[4] = {30.0f, 29.0f, 28.0f, 27.0f};
    static constexpr int16_t kAngleStep[4] = {180, 270, 0, 90};
    for (int k = 0; k < 4; ++k)
        SetFlatRing(prim->segments[k],
                    Ring{0, 360, kDistance[k], kAngleStep[k], static_cast<int16_t>(baseAlpha + 135 - 45 * k), 3.5f, 80,
                         code},
                    0.0f, 0);
}

void CVelEffect::LaunchBoundRings(const char* textureName, int16_t angle, bool writeProfile)
{
    CEffectPrim* prim = LaunchPrim(121, 1, {textureName});
    if (!prim)
        return;
    prim->height = 4.0f;
    prim->bindOffset = m_targetPos;
    prim->relPos = m_targetPos2;
    const float base = m_targetPos2.y == 0.0f ? 3.4f : 2.4f;
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        if (writeProfile)
            std::fill(std::begin(s.profile), std::end(s.profile), 0.0f);
        std::fill(std::begin(s.pointDone), std::end(s.pointDone), uint8_t{0});
        if (k == 3)
        {
            s.state = 0;
            continue;
        }
        s.state = 1;
        s.frameCounter = 0;
        s.angle2 = 315;
        s.distance = static_cast<float>(13 - 2 * k);
        s.angleStep = static_cast<int16_t>(90 * k);
        s.alpha = 0;
        s.scale = base + 0.2f * static_cast<float>(k);
        s.param = static_cast<int16_t>(5 * (11 - k));
        s.corners[0].y = 0.0f;
        if (angle >= 0)
            s.angle = angle;
    }
}

void CVelEffect::ProcessEffect552(const char* textureName)
{
    if (m_frame == 0)
        LaunchBoundRings(textureName, -1, true);
}

void CVelEffect::ProcessEffect1205()
{
    if (m_frame == 0)
        LaunchBoundRings("effect\\ring_blue.tga", 99, false);
}
