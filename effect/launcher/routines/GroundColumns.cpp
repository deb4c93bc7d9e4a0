// Routines that stand one primitive on the ground at the master or at the target: meteors
// with their sounds, a tree and a column of freezing sticks, a glow, a light at the
// target's height, ground circles, a composite picture, torches and animated water.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using routine_steps::Mode;
using routine_steps::R;
using routine_steps::Value;

namespace ground_columns
{

// The meteors' look by the effect that drops them; other ids take the look of 972.
int MeteorMode(int effectId)
{
    switch (effectId)
    {
    case 970:
        return 20;
    case 971:
        return 18;
    case 973:
        return 19;
    default:
        return 17;
    }
}

// Every segment off, then segment 0 on with its own frame count at 0.
SPrimSegment& OnlyFirst(CEffectPrim& prim)
{
    routine_steps::SegmentsOff(prim);
    return routine_steps::On(prim, 0);
}

// A size from the first parameter, or the fallback when it is below the least.
float SizeOr(float value, float least, float fallback)
{
    return value < least ? fallback : value;
}

// A turn from the second parameter in whole degrees, or the fallback outside 0..359.
int16_t TurnOr(float value, int16_t fallback)
{
    if (!(value >= 0.0f && value < 360.0f))
        return fallback;
    return static_cast<int16_t>(value);
}

} // namespace ground_columns

void CVelEffect::LoadNumberedTextures(CEffectPrim& prim, int first, const char* pattern, int from, int to)
{
    for (int n = from; n <= to; ++n)
    {
        char name[96];
        std::snprintf(name, sizeof name, pattern, n);
        const size_t index = static_cast<size_t>(first + n - from);
        if (index < prim.textures.size())
            prim.textures[index] = LoadRoutineTexture(name);
    }
}

void CVelEffect::ProcessWizardMeteo(int8_t kind)
{
    FollowMaster();
    if (m_frame == 0)
    {
        PlayEffectSound("effect\\wizard_meteo.wav");
        PlayEffectSound("effect\\hunter_blastmine.wav");
    }
    if (m_frame == 10 || m_frame == 20 || m_frame == 50 || m_frame == 80)
        PlayEffectSound("effect\\wl_tetravortex.wav");
    if (m_frame > 80 || m_frame % 25 != 0)
        return;
    // Every kind gets the meteor pictures: the primitive draws nothing without them.
    CEffectPrim* prim = LaunchPrim(140, 8, {});
    if (!prim)
        return;
    LoadNumberedTextures(*prim, 0, "effect\\tv-%d.bmp", 1, 8);
    prim->height = 0.0f;
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    s.scale = m_params[0] > 0.0f ? m_params[0] : 30.0f;
    s.corners[2].y = position.y - 10.0f;
    if (kind == 4)
    {
        Mode(s, 3) = static_cast<uint8_t>(ground_columns::MeteorMode(m_effectId));
        s.angle2 = 120;
        Value(s, 10) = 1.0f;
    }
    else
    {
        Mode(s, 3) = 17;
        s.angle2 = 135;
        Value(s, 10) = 0.0f;
    }
    s.size() = 0.0f;
    s.alpha = 200;
    s.corners[0] = Vec3f{m_targetPos.x, m_targetPos.y - 35.0f, m_targetPos.z};
    s.angleStep = static_cast<int16_t>(R(360));
    Mode(s, 1) = 0;
    Mode(s, 5) = static_cast<uint8_t>(kind);
}

void CVelEffect::ProcessEffect883(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(160, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    if (kind == 30 || kind == 31)
    {
        s.scale = 36.0f;
        s.corners[2].y = position.y;
        Mode(s, 3) = kind == 30 ? 19 : 21;
    }
    else
    {
        s.scale = 5.0f;
        s.corners[2].y = position.y - 10.0f;
        Mode(s, 3) = 2;
    }
    Value(s, 10) = 0.0f;
    s.angle2 = 135;
    s.size() = 0.0f;
    s.alpha = 0;
    s.corners[0].x = position.x;
    s.corners[0].z = position.z;
    s.angleStep = static_cast<int16_t>(R(360));
    Mode(s, 1) = 0;
    Mode(s, 5) = static_cast<uint8_t>(kind);
}

void CVelEffect::ProcessEffect811(const char* textureName, int8_t value)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(141, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    // Four sticks, each 10 lower and 10 frames later than the one before.
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = -10 * i;
        s.scale = 20.0f;
        Mode(s, 3) = 2;
        s.corners[2].y = position.y - static_cast<float>(30 - 10 * i);
        s.angle2 = 215;
        s.size() = 0.0f;
        s.alpha = 255;
        s.corners[0].x = position.x;
        s.corners[0].z = position.z;
        s.angleStep = 0;
        Mode(s, 1) = 0;
        Mode(s, 5) = static_cast<uint8_t>(value);
    }
}

void CVelEffect::ProcessEffect796(const char* textureName, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(136, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->position = position;
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    s.scale = 1.0f;
    s.size() = 0.0f;
    s.alpha = 0;
    s.corners[0] = position;
    routine_steps::DriftTail(s, 0.1f, 45);
    Mode(s, 3) = 1;
}

void CVelEffect::ProcessEffect849(const char* textureName, int8_t subKind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(151, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    s.scale = 2.5f;
    Value(s, 10) = m_targetPos.y;
    for (int n = 13; n <= 15; ++n)
        Value(s, n) = 0.0f;
    for (int n = 1; n <= 4; ++n)
        Value(s, n) = static_cast<float>(R(360));
    s.corners[1].x = 5.0f;
    s.corners[2] = Vec3f{-30.0f, -40.0f, 0.0f};
    Mode(s, 1) = static_cast<uint8_t>(subKind);
}

void CVelEffect::ProcessEffect831(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(161, 1, {textureName});
    if (!prim)
        return;
    prim->height = kind == 1 ? 15.0f : kind == 2 ? 17.0f : kind == 3 ? 18.0f : 4.0f;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = i < 2 ? 1 : 0;
        if (i >= 2)
            continue;
        s.scale = kind == 3 ? 24.0f : 15.0f;
        s.frameCounter = 0;
        s.alpha = 200;
        Value(s, 1) = -1.0f;
        s.param = static_cast<int16_t>(i == 0 ? 0 : 180);
    }
}

void CVelEffect::ProcessEffect839(const char* firstName, const char* secondName, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(148, 2, {firstName, secondName});
    if (!prim)
        return;
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    s.scale = ground_columns::SizeOr(m_params[0], 5.0f, 20.0f);
    s.angleStep = ground_columns::TurnOr(m_params[1], 45);
    s.param = static_cast<int16_t>(R(360));
    Value(s, 1) = -2.0f;
    Value(s, 2) = 0.0f;
}

void CVelEffect::ProcessTorchRed(const char* /*unused*/, int8_t kind, int16_t angle)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = nullptr;
    if (kind == 1)
    {
        prim = LaunchPrim(143, 13, {});
        if (prim)
            LoadNumberedTextures(*prim, 0, "effect\\torch_red%02d.bmp", 1, 13);
    }
    else if (kind == 2)
    {
        prim = LaunchPrim(143, 51, {});
        if (prim)
            LoadNumberedTextures(*prim, 0, "effect\\W_c_%02d.tga", 0, 50);
    }
    else
    {
        prim = LaunchPrim(143, 9, {});
        if (prim)
            LoadNumberedTextures(*prim, 0, "effect\\dust%02d.bmp", 1, 9);
    }
    if (!prim)
        return;
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    if (kind == 2)
    {
        s.scale = ground_columns::SizeOr(m_params[0], 5.0f, 20.0f);
        s.angleStep = ground_columns::TurnOr(m_params[1], 45);
        Value(s, 3) = 1.0f;
    }
    else
    {
        s.scale = 18.0f;
        s.angleStep = angle;
        Value(s, 3) = 0.0f;
    }
    s.alpha = 200;
    s.param = static_cast<int16_t>(R(360));
    Value(s, 1) = -2.0f;
    Value(s, 2) = 0.0f;
}

void CVelEffect::ProcessWCWater(int32_t /*unused*/)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(142, 117, {});
    if (!prim)
        return;
    LoadNumberedTextures(*prim, 0, "effect\\W_C_water_%02d.tga", 0, 29);
    LoadNumberedTextures(*prim, 30, "effect\\W_B_water_%02d.tga", 0, 29);
    LoadNumberedTextures(*prim, 60, "effect\\W_bubble%02d.tga", 1, 27);
    LoadNumberedTextures(*prim, 87, "effect\\W_A_water_%02d.tga", 0, 29);
    SPrimSegment& s = ground_columns::OnlyFirst(*prim);
    s.alpha = 230;
    s.corners[0].z = 0.0f;
    s.scale = ground_columns::SizeOr(m_params[0], 20.0f, 40.0f);
    // Below a full turn the angle is taken in whole degrees as it is, negative ones too
    // (held inside the int range first, then kept to the segment's 16 bits).
    const float turn = m_params[1];
    s.angleStep = turn < 360.0f ? static_cast<int16_t>(static_cast<int32_t>(std::max(turn, -2147483648.0f)))
                                : int16_t{0};
}
