// Routines that scatter many small pieces at random around the master: ice or water
// shards with a colour code, dust clouds set out toward the target, healing or draining
// particles and snow.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

#include <cmath>
#include <cstdint>
#include <limits>

using routine_steps::Mode;
using routine_steps::R;
using routine_steps::Value;

namespace sprays_scatters
{

constexpr float kLeastShardSize = 10.0f;
constexpr uint32_t kColourDigits = 1000000;

// A parameter truncated toward 0, held inside the int range first; NaN counts as 0.
int32_t Truncated(float value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// A parameter as an unsigned colour code, held inside the unsigned range first: below 0
// and NaN count as 0.
uint32_t ColourCode(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967295.0f)
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

// A point scaled by s and turned on the ground by a whole-degree angle.
Vec3f ScaledAndTurned(float x, float y, float z, float s, int angle)
{
    x *= s;
    y *= s;
    z *= s;
    const float c = CosDeg(angle);
    const float n = SinDeg(angle);
    return Vec3f{c * x - n * z, y, n * x + c * z};
}

// A shard corner: x in a box 45 wide, y 30 high and z 11 deep, drawn in that order.
Vec3f ShardCorner(float s, int angle)
{
    const auto x = static_cast<float>(R(45) - 22);
    const auto y = static_cast<float>(R(30));
    const auto z = static_cast<float>(R(11) - 5);
    return ScaledAndTurned(x, y, z, s, angle);
}

} // namespace sprays_scatters

void CVelEffect::ProcessEffect846(int32_t /*unused1*/, int32_t /*unused2*/)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    const bool water = R(10) == 0;
    CEffectPrim* prim = LaunchPrim(150, 1, {water ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp"});
    if (!prim)
        return;
    const float spread = water ? 7.0f : 4.5f;
    prim->height = 4.0f;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        // The turn keeps its sign: the degree tables take negative angles too.
        const int angle = sprays_scatters::Truncated(m_params[1]) % 360;
        s.angle2 = static_cast<int16_t>(angle);
        if (m_params[0] < sprays_scatters::kLeastShardSize)
            m_params[0] = sprays_scatters::kLeastShardSize;
        s.param = static_cast<int16_t>(sprays_scatters::Truncated(m_params[0]));
        const float size = static_cast<float>(s.param) / 10.0f;
        const uint32_t code = sprays_scatters::ColourCode(m_params[2]) % sprays_scatters::kColourDigits;
        Mode(s, 11) = static_cast<uint8_t>(code / 10000);
        Mode(s, 12) = static_cast<uint8_t>(code / 100 % 100);
        Mode(s, 13) = static_cast<uint8_t>(code % 100);
        s.state = 1;
        s.distance = 0.05f;
        s.scale = size * spread;
        // corners[2] draws its height first and its four angles before its x and z.
        const auto y = static_cast<float>(R(30));
        for (int n = 1; n <= 4; ++n)
            Value(s, n) = static_cast<float>(R(360));
        const auto x = static_cast<float>(R(45) - 22);
        const auto z = static_cast<float>(R(11) - 5);
        s.corners[2] = sprays_scatters::ScaledAndTurned(x, y, z, size, angle);
        s.corners[0] = sprays_scatters::ShardCorner(size, angle);
        for (int n = 5; n <= 8; ++n)
            Value(s, n) = static_cast<float>(R(360));
        s.corners[3] = sprays_scatters::ShardCorner(size, angle);
        s.size() = static_cast<float>(R(360));
        for (int n = 9; n <= 11; ++n)
            Value(s, n) = static_cast<float>(R(360));
        s.corners[1] = sprays_scatters::ShardCorner(size, angle);
        for (int n = 12; n <= 15; ++n)
            Value(s, n) = static_cast<float>(R(360));
        Mode(s, 1) = 2;
    }
}

void CVelEffect::LaunchDust(bool wide)
{
    FollowMaster();
    if (m_frame < 2)
    {
        CEffectPrim* prim = LaunchPrim(69, 1, {"effect\\cloud11.tga"});
        if (prim)
        {
            prim->height = 0.0f;
            prim->bindOffset = m_targetPos;
            for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
            {
                SPrimSegment& s = prim->segments[i];
                s.state = 1;
                s.frameCounter = -R(20);
                s.angleStep = routine_steps::Direction(position, m_targetPos);
                s.alpha = 0;
                const float spread = wide ? 0.3f : 0.06f;
                const float half = wide ? 15.0f : 3.0f;
                const float x = position.x + static_cast<float>(R(100)) * spread - half;
                const float z = position.z + static_cast<float>(R(100)) * spread - half;
                s.corners[0] = Vec3f{x, position.y, z};
                Value(s, 2) = wide ? 100.0f : static_cast<float>(R(100)) * 0.15f;
                // Set back from the start along the direction toward the target.
                s.corners[0].x -= CosDeg(s.angleStep) * Value(s, 2);
                s.corners[0].z -= SinDeg(s.angleStep) * Value(s, 2);
                s.corners[1] = Vec3f{s.corners[0].x, position.y, s.corners[0].z};
                s.distance = 0.25f;
                Value(s, 1) = static_cast<float>(R(100)) * 0.04f + 8.0f;
                s.scale = wide ? static_cast<float>(R(100)) * 0.5f + 100.0f
                               : static_cast<float>(R(100)) * 0.2f + 20.0f;
                Value(s, 5) = wide ? 5.0f : 4.0f;
            }
        }
    }
    if (m_frame == 10)
        PlayEffectSound("effect\\EF_hit2.wav");
    if (m_frame == 20)
        PlayEffectSound("effect\\EF_hit4.wav");
}

void CVelEffect::ProcessEffect892()
{
    LaunchDust(false);
}

void CVelEffect::ProcessEffect1030()
{
    LaunchDust(true);
}

CEffectPrim* CVelEffect::LaunchPoints(const char* first, const char* second)
{
    CEffectPrim* prim = LaunchPrim(59, 2, {first, second});
    if (!prim)
        return nullptr;
    prim->height = 0.0f;
    prim->position = position;
    return prim;
}

void CVelEffect::ProcessEffect331(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame == 0)
    {
        if (kind == 0)
            PlayEffectSound("_heal_effect.wav", -40.0f);
        else if (kind == 1)
            PlayEffectSound("effect\\흡기.wav", -80.0f);
    }
    if (m_frame > 20 || m_frame % 4 != 0)
        return;
    const bool named = kind == 2;
    CEffectPrim* prim =
        named ? LaunchPoints(textureName, textureName) : LaunchPoints("effect\\pok1.tga", "effect\\pok3.tga");
    if (!prim)
        return;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = routine_steps::On(*prim, i);
        if (named)
        {
            // Two live segments, spread wider.
            if (i < 2)
                s.scale = static_cast<float>(R(11)) * 0.1f + 2.0f;
            else
                s.state = 0;
            s.corners[0].x = position.x + static_cast<float>(R(19) - 9);
            s.corners[0].z = position.z + static_cast<float>(R(19) - 9);
        }
        else
        {
            s.scale = static_cast<float>(R(10)) * 0.1f + 1.5f;
            s.corners[0].x = position.x + static_cast<float>(R(7) - 3);
            s.corners[0].z = position.z + static_cast<float>(R(7) - 3);
        }
        s.size() = 0.0f;
        s.alpha = 0;
        s.corners[0].y = position.y - 6.0f;
        routine_steps::DriftTail(s, 0.2f, 0);
        Mode(s, 3) = kind == 0 || kind == 2 ? 11 : kind == 3 ? 18 : 1;
    }
}

void CVelEffect::ProcessEffect726B(const char* /*unused*/, int8_t kind)
{
    FollowMaster();
    if (m_frame > 100 || m_frame % 8 != 0)
        return;
    CEffectPrim* prim = LaunchPoints("effect\\E9_snow03.tga", "effect\\E9_snow02.tga");
    if (!prim)
        return;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = routine_steps::On(*prim, i);
        s.scale = static_cast<float>(R(6)) * 0.1f + 1.5f;
        s.size() = 0.0f;
        s.alpha = 0;
        const auto out = static_cast<float>(R(41));
        const int direction = R(360);
        const float x = position.x + CosDeg(direction) * out;
        const float y = position.y - 6.0f - static_cast<float>(R(31));
        s.corners[0] = Vec3f{x, y, position.z + SinDeg(direction) * out};
        routine_steps::DriftTail(s, 0.1f, 0);
        if (kind == 0)
            Mode(s, 3) = 11;
        else if (kind == 1 || kind == 2)
            Mode(s, 3) = 1;
        else if (kind == 3)
            Mode(s, 3) = 13;
    }
}
