// Routines that build columns of stacked rings around the master: healing columns with
// their rising sparkles, the portal, the teleport column, the glass walls, the heart of
// small columns and the tilted triple rings.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

using routine_steps::R;
using routine_steps::Value;

namespace ring_columns
{

// One ring of a column: (distance, scale, param, angle) with its start angle and opacity.
struct Ring
{
    float distance;
    float scale;
    int16_t param;
    int16_t angle;
    int16_t angleStep = 0;
    int16_t alpha = 0;
};
// A ring whose start angle is drawn at random.
constexpr int16_t kRandomStep = -1;

// Ring k switched on with its values on a cleared record; rings not given stay off.
void SetRings(CEffectPrim& prim, std::initializer_list<Ring> rings, int16_t angle2 = 360)
{
    routine_steps::SegmentsOff(prim);
    int k = 0;
    for (const Ring& ring : rings)
    {
        SPrimSegment& s = routine_steps::On(prim, k++);
        s.angle2 = angle2;
        s.alpha = ring.alpha;
        s.corners[0].y = 0.0f;
        routine_steps::Clear(s);
        s.distance = ring.distance;
        s.scale = ring.scale;
        s.param = ring.param;
        s.angle = ring.angle;
        s.angleStep = ring.angleStep == kRandomStep ? static_cast<int16_t>(R(360)) : ring.angleStep;
    }
}

} // namespace ring_columns

using ring_columns::kRandomStep;
using ring_columns::SetRings;

CEffectPrim* CVelEffect::LaunchColumn(int primId, const char* textureName, float colourMode)
{
    CEffectPrim* prim = LaunchPrim(primId, 1, {textureName});
    if (prim)
        prim->height = colourMode;
    return prim;
}

void CVelEffect::LaunchSparkles(float scaleBase, float value3Base, bool plain)
{
    CEffectPrim* prim = plain ? LaunchPrim(59, 1, {"effect\\pok1.tga"})
                              : LaunchPrim(59, 2, {"effect\\pok1.tga", "effect\\pok3.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->position = position;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = routine_steps::On(*prim, k);
        s.scale = scaleBase + 0.1f * static_cast<float>(R(10));
        s.size() = 0.0f;
        s.alpha = 0;
        const auto x = static_cast<float>(R(13) - 6);
        const auto z = static_cast<float>(R(13) - 6);
        s.corners[0] = Vec3f{position.x + x, position.y, position.z + z};
        s.angleStep = 0;
        Value(s, 2) = 0.0f;
        Value(s, 3) = value3Base + 0.01f * static_cast<float>(R(40));
        s.angle2 = 0;
        s.pointDone[0] = 0;
        s.pointDone[1] = plain ? 0 : 1;
        s.pointDone[2] = 11;
        Value(s, 8) = 0.0f;
    }
}

void CVelEffect::ProcessEffect253(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame == 0)
    {
        if (CEffectPrim* prim = LaunchColumn(60, textureName, kind == 2 ? 4.0f : 9.0f))
        {
            const int16_t angle = kind == 0 ? 60 : 40;
            const float low = kind == 0 ? 12.0f : 18.0f;
            SetRings(*prim, {{60.0f, 4.6f, 90, angle},
                             {60.0f, 5.0f, 90, angle, 180},
                             {low, 5.0f, 50, angle, kRandomStep},
                             {low, 5.2f, 48, angle, kRandomStep}});
        }
        if (kind == 0 || kind == 1)
            PlayEffectSound("_heal_effect.wav");
        return;
    }
    if (kind != 0 && kind != 1)
        return;
    if (m_frame >= 1 && m_frame <= 50 && m_frame % 6 == 0)
        LaunchSparkles(2.0f, kind == 0 ? 0.4f : 0.6f, false);
    if (kind != 1)
        return;
    if (m_frame == 1)
        if (CEffectPrim* prim = LaunchColumn(60, "effect\\alpha_down.tga", 9.0f))
            SetRings(*prim, {{90.0f, 4.2f, 90, 40},
                             {90.0f, 4.3f, 90, 40, 90},
                             {10.0f, 5.3f, 46, 30, kRandomStep},
                             {10.0f, 5.4f, 44, 30, kRandomStep}});
    if (m_frame <= 50 && m_frame % 9 == 2)
        LaunchSparkles(2.4f, 0.4f, false);
}

void CVelEffect::ProcessEffect312(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame == 0)
    {
        if (CEffectPrim* prim = LaunchColumn(60, textureName, kind == 0 ? 9.0f : 5.0f))
        {
            if (kind == 0)
                SetRings(*prim, {{40.0f, 4.6f, 90, 60, kRandomStep}, {40.0f, 4.8f, 90, 60, kRandomStep}});
            else
            {
                const auto distance = static_cast<float>(40 + R(20));
                const float scale = 4.5f + 0.005f * static_cast<float>(R(100));
                SetRings(*prim, {{distance, scale, 90, 30, kRandomStep},
                                 {distance, scale + 0.2f, 90, 30, kRandomStep}});
            }
        }
        PlayEffectSound("_heal_effect.wav");
        return;
    }
    const int last = kind == 0 ? 50 : 25;
    if (m_frame >= 1 && m_frame <= last && m_frame % 6 == 0)
        LaunchSparkles(2.0f, kind == 0 ? 0.3f : 0.4f, kind == 0);
}

void CVelEffect::ProcessPortal()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_Portal.wav", -150.0f);
    CEffectPrim* prim = LaunchColumn(60, "effect\\ring_blue.tga", 4.0f);
    if (!prim)
        return;
    SetRings(*prim, {{30.0f, 3.7f, 90, 1400, kRandomStep},
                     {30.0f, 3.4f, 90, 1400, kRandomStep},
                     {4.0f, 3.6f, 10, 1400, kRandomStep},
                     {4.0f, 3.7f, 5, 1400, kRandomStep}});
    for (SPrimSegment& s : prim->segments)
        std::fill(std::begin(s.pointDone), std::end(s.pointDone), uint8_t{2});
}

void CVelEffect::ProcessTeleportation314(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_Teleportation.wav");
    CEffectPrim* prim = LaunchColumn(60, textureName, 4.0f);
    if (!prim)
        return;
    // Listed from the top ring down.
    SetRings(*prim, {{180.0f, 1.8f, 90, 58, 270},
                     {70.0f, 2.0f, 88, 60, 180},
                     {45.0f, 2.2f, 86, 60, 90},
                     {20.0f, 2.4f, 84, 60, 0}});
}

bool CVelEffect::ProcessGlassWall315(const char* textureName)
{
    FollowMaster();
    if (m_frame == 0)
    {
        if (CEffectPrim* prim = LaunchColumn(60, textureName, 10.0f))
            SetRings(*prim, {{34.0f, 3.6f, 90, 5500, kRandomStep},
                             {37.0f, 3.3f, 90, 3080, kRandomStep},
                             {40.0f, 3.0f, 90, 3080, kRandomStep}});
        PlayEffectSound("effect\\EF_GlassWall.wav");
    }
    ProcessStrAnimation(0.0f, -80.0f, 0.0f);
    return m_frame != m_duration;
}

bool CVelEffect::ProcessGlassWall754(const char* textureName, int8_t variant)
{
    FollowMaster();
    if (m_frame == 0)
    {
        if (CEffectPrim* prim = LaunchColumn(60, textureName, 16.0f))
            SetRings(*prim, {{13.0f, 3.6f, 25, 3080, kRandomStep},
                             {14.0f, 3.3f, 25, 3080, kRandomStep},
                             {15.0f, 3.0f, 25, 3080, kRandomStep}});
    }
    else if (m_frame == 30)
    {
        PlayEffectSound("effect\\EF_GlassWall.wav");
        const float wider = variant == 1 ? 0.0f : 10.0f;
        if (CEffectPrim* prim = LaunchColumn(60, textureName, 16.0f))
            SetRings(*prim, {{24.0f + wider, 3.6f, 90, 3080, kRandomStep},
                             {27.0f + wider, 3.3f, 90, 3080, kRandomStep},
                             {30.0f + wider, 3.0f, 90, 3080, kRandomStep}});
    }
    else if (m_frame == 60 && variant == 0)
    {
        if (CEffectPrim* prim = LaunchColumn(60, textureName, 16.0f))
            SetRings(*prim, {{74.0f, 1.3f, 90, 3080, kRandomStep},
                             {77.0f, 1.0f, 90, 3080, kRandomStep},
                             {80.0f, 0.7f, 90, 3080, kRandomStep}});
    }
    return m_frame != m_duration;
}

void CVelEffect::ProcessEffect343(const char* textureName, float offsetX, float offsetZ)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchColumn(110, textureName, 10.0f);
    if (!prim)
        return;
    const auto angle = static_cast<int16_t>(m_duration - 25);
    SetRings(*prim, {{12.0f, 2.3f, 86, angle, kRandomStep}, {25.0f, 2.0f, 90, angle, kRandomStep}});
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.corners[0] = Vec3f{offsetX, 1234.5f, offsetZ};
        std::fill(std::begin(s.pointDone), std::end(s.pointDone), uint8_t{33});
    }
}

void CVelEffect::ProcessEffect200(const char* textureName, int8_t kind)
{
    FollowMaster();
    TakeRestart();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchColumn(23, textureName, kind == 1 ? 7.0f : 4.0f);
    if (!prim)
        return;
    // The rings' angle stays unset (0): their alpha does not grow at the start.
    SetRings(*prim,
             {{15.0f, 3.9f, 55, 0, 0, 120}, {13.0f, 4.1f, 50, 0, 90, 120}, {11.0f, 4.3f, 45, 0, 180, 120}},
             315);
}

void CVelEffect::ProcessEffect650(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchColumn(23, textureName, 0.0f);
    if (!prim)
        return;
    SetRings(*prim,
             {{15.0f, 12.9f, 55, 1, 0, 50}, {13.0f, 13.1f, 50, 1, 90, 50}, {11.0f, 13.3f, 45, 1, 180, 50}},
             315);
}
