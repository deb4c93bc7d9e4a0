// Pictures of one primitive whose four segments are ring layers around the master:
// bubble rings, fire and bubble columns, rising notes, white ring layers, the casting
// rings with their sound, and fans that open toward the target.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <algorithm>
#include <cstdio>

using routine_steps::R;

namespace layered_rings
{

// The layer of a ring primitive: its arc, distance, start angle, alpha, scale, tilt and
// kind, its foot at height 0, its per-point values cleared.
struct Layer
{
    int16_t angle2;
    float distance;
    int16_t angleStep;
    int16_t alpha;
    float scale;
    int16_t param;
    int16_t angle;
};

void SetLayer(SPrimSegment& s, const Layer& l)
{
    s.state = 1;
    s.frameCounter = 0;
    s.angle2 = l.angle2;
    s.distance = l.distance;
    s.angleStep = l.angleStep;
    s.alpha = l.alpha;
    s.scale = l.scale;
    s.param = l.param;
    s.angle = l.angle;
    s.corners[0].y = 0.0f;
    routine_steps::Clear(s);
}

// The textures of a numbered pattern ("%02d") for the numbers first, first + step, ...
void FillNumbered(CEffectPrim& prim, const char* pattern, int count, int first, int step)
{
    prim.AllocTextures(count);
    for (int i = 0; i < count; ++i)
    {
        char name[160];
        std::snprintf(name, sizeof name, pattern, first + step * i);
        prim.textures[static_cast<size_t>(i)] = CVelEffect::LoadRoutineTexture(name);
    }
}

constexpr int16_t kQuarterStarts[4] = {180, 270, 0, 90};

} // namespace layered_rings

using layered_rings::Layer;
using layered_rings::SetLayer;

CEffectPrim* CVelEffect::LaunchLayers(int primId, int32_t renderFlags)
{
    CEffectPrim* prim = LaunchEffectPrim(primId, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return nullptr;
    prim->renderFlags = renderFlags;
    prim->duration = m_duration;
    return prim;
}

void CVelEffect::ProcessWBubble830(int32_t startAlpha, const char* /*unused*/, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    RaiseDuration(100);
    CEffectPrim* prim = LaunchLayers(144);
    if (!prim)
        return;
    if (kind == 2 || kind == 3)
        layered_rings::FillNumbered(*prim, "effect\\W_A_top%02d.tga", 29, 1, 1);
    else
        layered_rings::FillNumbered(*prim, "effect\\W_bubble%02d.tga", 27, 1, 1);
    prim->height = kind == 1 || kind == 3 ? 4.0f : 0.0f;
    for (int k = 0; k < 4; ++k)
        SetLayer(prim->segments[k], Layer{360, 30.0f - static_cast<float>(k), layered_rings::kQuarterStarts[k],
                                          static_cast<int16_t>(startAlpha + 135 - 45 * k), 4.1f, 80, kind});
}

void CVelEffect::ProcessYBfire(int32_t /*startAlpha*/, const char* /*unused*/, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_BeginSpell.wav", -100.0f);
    RaiseDuration(120);
    CEffectPrim* prim = LaunchLayers(149);
    if (!prim)
        return;
    if (kind == 10)
        layered_rings::FillNumbered(*prim, "effect\\YBfire_%02d.bmp", 4, 1, 1);
    else
        layered_rings::FillNumbered(*prim, "effect\\W_bubble%02d.tga", 27, 1, 1);
    prim->height = 0.0f;
    static constexpr int16_t kTilts[4] = {75, 63, 52, 40};
    for (int k = 0; k < 4; ++k)
        SetLayer(prim->segments[k], Layer{360, 23.0f, layered_rings::kQuarterStarts[k], 0, 4.3f, kTilts[k], kind});
}

void CVelEffect::ProcessMusic(int32_t /*startAlpha*/, const char* /*unused*/, int8_t kind, float scale)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_BeginSpell.wav", -100.0f);
    RaiseDuration(120);
    CEffectPrim* prim = LaunchLayers(173);
    if (!prim)
        return;
    layered_rings::FillNumbered(
        *prim, "effect\\new_severerainstorm\\new_severerainstorm_cylinder\\music_%02d.tga", 9, 1, 1);
    prim->height = 0.0f;
    static constexpr int16_t kTilts[4] = {60, 55, 65, 70};
    for (int k = 0; k < 4; ++k)
        SetLayer(prim->segments[k], Layer{120, 20.0f, static_cast<int16_t>(90 * k), 0, scale, kTilts[k], kind});
}

void CVelEffect::ProcessEffect805(int32_t startAlpha, const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    RaiseDuration(56);
    CEffectPrim* prim = LaunchLayers(139);
    if (!prim)
        return;
    prim->AllocTextures(1);
    prim->textures[0] = LoadRoutineTexture(textureName);
    prim->height = 4.0f;
    const float first = kind == 2 ? 25.0f : kind == 22 ? 15.0f : 20.0f;
    for (int k = 0; k < 4; ++k)
        SetLayer(prim->segments[k], Layer{360, first - static_cast<float>(k), layered_rings::kQuarterStarts[k],
                                          static_cast<int16_t>(startAlpha + 135 - 45 * k), 4.1f, 80, kind});
    // A short effect brings its layers up one after another.
    if (m_duration <= 60)
        for (int k = 0; k < 4; ++k)
        {
            prim->segments[k].alpha = 0;
            prim->segments[k].frameCounter = -5 * k;
        }
}

void CVelEffect::ProcessEffect884(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchLayers(60);
    if (!prim)
        return;
    prim->AllocTextures(1);
    prim->textures[0] = LoadRoutineTexture(textureName);
    prim->height = 16.0f;
    static constexpr float kDistance[3] = {74.0f, 77.0f, 80.0f};
    static constexpr float kScale[3] = {1.3f, 1.0f, 0.7f};
    for (int k = 0; k < 3; ++k)
        SetLayer(prim->segments[k],
                 Layer{360, kDistance[k], static_cast<int16_t>(R(360)), 0, kScale[k], 90, 3080});
    prim->segments[3].state = 0;
}

void CVelEffect::ProcessEffect2338(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchLayers(31);
    if (!prim)
        return;
    prim->AllocTextures(1);
    prim->textures[0] = LoadRoutineTexture(textureName);
    prim->height = 0.0f;
    prim->scaleSpeed = 99.0f;
    for (int k = 0; k < 4; ++k)
        SetLayer(prim->segments[k],
                 Layer{360, 25.0f, static_cast<int16_t>(90 * k), 0, static_cast<float>(k + 1), 80, 5});
}

void CVelEffect::ProcessEffect911()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\EF_BeginSpell.wav", -100.0f);
    ProcessEffect12(45, "effect\\ring_white.tga", 15);
    ProcessEffect12(25, "effect\\ring_white.tga", 15);
}

CEffectPrim* CVelEffect::LaunchFan(float distance, float scale)
{
    FollowMaster();
    CEffectPrim* prim = LaunchLayers(146);
    if (!prim)
        return nullptr;
    int toward = routine_steps::Direction(position, m_targetPos) + 195;
    if (toward > 359)
        toward -= 360;
    for (int k = 0; k < 4; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = -8 * k;
        s.distance = distance;
        s.angleStep = static_cast<int16_t>(toward);
        s.angle2 = 315;
        s.alpha = 0;
        s.scale = scale - 0.1f * static_cast<float>(k);
        s.param = static_cast<int16_t>((14 - k) * 5);
        s.corners[0].y = 0.0f;
        s.corners[1].x = 0.0f;
        s.corners[1].z = 0.0f;
        s.corners[3].x = 0.0f;
    }
    return prim;
}

void CVelEffect::ProcessEffect832(const char* /*textureName*/, int8_t offset)
{
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchFan(30.0f, 3.0f);
    if (!prim)
        return;
    layered_rings::FillNumbered(*prim, "effect\\W_bubble%02d.tga", 13, 2, 2);
    if (offset == 1)
        for (SPrimSegment& s : prim->segments)
            s.corners[3].x = 7.0f;
}

void CVelEffect::ProcessEffect1678(const char* textureName, int8_t large)
{
    if (m_frame != 0 && m_frame != 20 && m_frame != 40)
        return;
    CEffectPrim* prim = LaunchFan(large == 0 ? 30.0f : 20.0f, large == 0 ? 6.0f : 9.0f);
    if (!prim)
        return;
    prim->AllocTextures(1);
    prim->textures[0] = LoadRoutineTexture(textureName);
}
