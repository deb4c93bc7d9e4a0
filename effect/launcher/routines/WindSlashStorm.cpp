// Staggered strokes: gusts and sonic waves leaving the master one after the other, radial
// slashes, ivy fans, a storm column, waterfall sheets, a wing and a counter quad. One
// primitive on frame 0 (the shifted gusts of 624 on frames 0 to 4), its four segments the
// copies of the stroke with their own delays and starting points.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <algorithm>
#include <cmath>

using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace wind_strokes
{


// The float's whole part kept to its low 8 bits; out-of-range values clamp first.
uint8_t LowByte(float value)
{
    if (!std::isfinite(value))
        return 0;
    const float whole = std::clamp(value, -2147483648.0f, 2147483520.0f);
    return static_cast<uint8_t>(static_cast<int32_t>(whole) & 0xFF);
}

} // namespace wind_strokes

using routine_steps::Mode;

CEffectPrim* CVelEffect::LaunchWind(int primId, int textureCount, std::initializer_list<const char*> textures)
{
    CEffectPrim* prim = LaunchPrim(primId, textureCount, textures);
    if (!prim)
        return nullptr;
    prim->height = 0.0f;
    prim->bindOffset = m_targetPos;
    prim->position = position;
    return prim;
}

void CVelEffect::ProcessEffect624(const char* textureName)
{
    FollowMaster();
    if (m_frame >= 5)
        return;
    CEffectPrim* prim = LaunchWind(126, 1, {textureName});
    if (!prim)
        return;
    const float shiftX = m_frame == 1 ? 5.0f : m_frame == 2 ? -5.0f : 0.0f;
    const float shiftZ = m_frame == 3 ? 5.0f : m_frame == 4 ? -5.0f : 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = i - 3;
        s.scale = 20.0f;
        s.alpha = 0;
        s.corners[0].x = position.x + shiftX;
        s.corners[0].z = position.z + shiftZ;
        s.corners[0].y = position.y - 10.0f + static_cast<float>(R(5));
        s.angleStep = static_cast<int16_t>(R(360));
        s.param = static_cast<int16_t>(i);
        Value(s, 2) = 1.5f;
        Mode(s, 1) = 0;
        Mode(s, 4) = 1;
    }
}

void CVelEffect::ProcessEffect547(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchWind(119, 1, {textureName});
    if (!prim)
        return;
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = i - 3;
        s.scale = 20.0f;
        s.alpha = 0;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f + static_cast<float>(R(5)), position.z};
        s.angleStep = 0;
        s.param = static_cast<int16_t>(i);
        Value(s, 2) = 0.8f;
        Mode(s, 1) = 0;
        Mode(s, 4) = 0;
    }
}

void CVelEffect::ProcessEffect553(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchWind(122, 1, {textureName});
    if (!prim)
        return;
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = 0;
        s.scale = 25.0f;
        Mode(s, 4) = kind == 4 || kind == 5 ? 3 : 0;
        s.alpha = 0;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f, position.z};
        s.angleStep = 0;
        s.param = static_cast<int16_t>(i);
        Value(s, 2) = 2.0f;
        Mode(s, 1) = 0;
        Mode(s, 2) = 0;
        Mode(s, 3) = kind % 2 != 0 ? 1 : 0;
        Mode(s, 5) = 0;
    }
}

void CVelEffect::ProcessEffect621(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchWind(125, 1, {textureName});
    if (!prim)
        return;
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = 0;
        s.scale = 10.0f + 0.5f * static_cast<float>(R(11));
        s.alpha = 0;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f, position.z};
        s.angleStep = 0;
        s.param = static_cast<int16_t>(i);
        Value(s, 2) = 1.0f + 0.1f * static_cast<float>(R(21));
        Mode(s, 1) = 0;
        Mode(s, 2) = 0;
        Mode(s, 3) = kind == 1 ? 1 : 0;
        Mode(s, 4) = 1;
    }
}

void CVelEffect::ProcessEffect551(int8_t code)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchEffectPrim(120, 0.0f, 0.0f, 0.0f);
    m_curPrim = prim;
    if (!prim)
        return;
    prim->AllocTextures(0);
    prim->duration = m_duration;
    prim->height = 0.0f;
    prim->bindOffset = m_targetPos;
    prim->position = position;
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = i - 3;
        s.alpha = 0;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f + static_cast<float>(R(5)), position.z};
        s.angleStep = 0;
        Value(s, 2) = 0.8f;
        Mode(s, 1) = static_cast<uint8_t>(code);
    }
}

void CVelEffect::ProcessSonicWave(int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = kind == 1 ? LaunchWind(86, 4,
                                               {"effect\\sonic_wave1.tga", "effect\\sonic_wave2.tga",
                                                "effect\\sonic_wave3.tga", "effect\\sonic_wave4.tga"})
                                  : LaunchWind(86, 1, {"effect\\purpleslash.tga"});
    if (!prim)
        return;
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.alpha = 0;
        s.frameCounter = i - 28;
        s.scale = 20.0f;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f + static_cast<float>(R(5)), position.z};
        s.angleStep = 0;
        Value(s, 2) = 0.8f;
        Mode(s, 1) = 0;
        Mode(s, 2) = static_cast<uint8_t>(kind);
    }
}

void CVelEffect::ProcessEffect409(int16_t angle)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(92, 1, {"effect\\purpleslash.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    const int shared = R(6);
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = -28 - shared + i;
        s.scale = 20.0f;
        s.alpha = 0;
        s.corners[0] = Vec3f{position.x, position.y - 10.0f + static_cast<float>(R(5)), position.z};
        s.angleStep = angle;
        Value(s, 2) = 0.8f;
        Mode(s, 1) = 0;
        Mode(s, 2) = 0;
    }
}

void CVelEffect::LaunchIvy(int primId, const char* textureName, float height, int16_t baseAngle, bool blue)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(primId, 1, {textureName});
    if (!prim)
        return;
    prim->height = height;
    SegmentsOff(*prim);
    for (int i = 0; i < 4; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = blue ? 0 : -R(20);
        s.distance = (blue ? 4.0f : 2.0f) + 0.2f * static_cast<float>(R(11));
        s.scale = blue ? 14.0f : 5.0f;
        Value(s, 1) = blue ? -14.0f : -10.0f;
        s.angleStep = static_cast<int16_t>(R(360));
        s.param = static_cast<int16_t>(45 * i + baseAngle);
        s.alpha = static_cast<int16_t>(blue ? 100 : 0);
        s.angle2 = static_cast<int16_t>(180 + R(91));
        Value(s, 2) = static_cast<float>(3 + R(4));
    }
}

void CVelEffect::ProcessEffect408(const char* textureName, int16_t baseAngle, int32_t /*unused*/)
{
    LaunchIvy(91, textureName, 10.0f, baseAngle, false);
}

void CVelEffect::ProcessEffect346(const char* textureName, int16_t baseAngle, int8_t kind)
{
    LaunchIvy(77, textureName, kind == 1 ? 10.0f : 4.0f, baseAngle, true);
}

void CVelEffect::ProcessEffect435(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(103, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.frameCounter = 0;
    s.distance = 40.0f;
    s.alpha = 0;
    s.angleStep = static_cast<int16_t>(R(360));
    s.scale = 2.0f;
    Value(s, 1) = 50.0f;
    Value(s, 2) = 5.0f;
    Mode(s, 1) = 10;
    Mode(s, 5) = static_cast<uint8_t>(kind);
    Mode(s, 6) = 0;
    if (kind == 10)
    {
        // The narrow column.
        s.distance = 14.0f;
        Value(s, 1) = 70.0f;
        Mode(s, 1) = 14;
        s.scale = 0.0f;
        Mode(s, 6) = 1;
    }
    if (kind == 2)
        Mode(s, 6) = 10;
}

void CVelEffect::ProcessEffect345(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(76, 1, {textureName});
    if (!prim)
        return;
    prim->height = 4.0f;
    prim->segments[2].state = 0;
    prim->segments[3].state = 0;
    for (int i = 0; i < 2; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = 1;
        s.frameCounter = 0;
        s.distance = 10.0f;
        s.scale = 2.0f;
        Value(s, 1) = -8.0f;
        s.angleStep = 0;
        s.angle2 = 0;
        s.alpha = 200;
        s.param = 0;
    }
}

void CVelEffect::ProcessEffect349(const char* /*unused*/, int8_t mode, int8_t narrow, int8_t set)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim =
        set == 1 ? LaunchPrim(79, 3, {"effect\\waterfall31.tga", "effect\\waterfall32.tga", "effect\\waterfall33.tga"})
                 : LaunchPrim(79, 3, {"effect\\waterfall11.tga", "effect\\waterfall12.tga", "effect\\waterfall13.tga"});
    if (!prim)
        return;
    for (int j = 0; j < 4; ++j)
    {
        SPrimSegment& s = prim->segments[j];
        s.state = 1;
        s.frameCounter = 0;
        s.alpha = 80;
        Mode(s, 1) = static_cast<uint8_t>(mode);
        s.scale = static_cast<float>(j + (narrow == 1 ? 18 : 36));
        Mode(s, 3) = wind_strokes::LowByte(m_params[0]);
        for (int p = 0; p < 20; ++p)
            s.profile[p] = 40.0f * static_cast<float>(p);
        s.corners[0].z = static_cast<float>(j) - 1.0f;
        s.distance = static_cast<float>(80 - 13 * j);
        Mode(s, 2) = 0;
    }
}

void CVelEffect::ProcessEffect758(const char* textureName, int16_t style, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(147, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.frameCounter = 0;
    s.scale = style == 1 || style == 2 ? 21.0f : 13.0f;
    Mode(s, 5) = static_cast<uint8_t>(style == 1 ? 6 : style == 2 ? 7 : 5);
    s.alpha = 0;
    Mode(s, 1) = 0;
    std::fill(std::begin(s.profile), std::end(s.profile), 0.0f);
}
