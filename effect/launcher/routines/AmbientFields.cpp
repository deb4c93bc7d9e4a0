// Routines that fill the surroundings rather than mark a carrier: clouds, fog banks and
// stars scattered around the player, and a lasting shower of sparks at the carrier. Both
// start over on the restart frame and then last practically without end.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

using routine_steps::R;
using routine_steps::Value;

namespace ambient_fields
{

// The wide field whose stars spread twice as far.
constexpr const char* kWideFieldWorld = "ecl_fild01.rsw";
// Kind 0's clouds wait while the player stands above this height (y grows downward).
constexpr float kHighCloudY = -152.0f;
constexpr int kHighCloudWait = 300;

uint8_t StarStyle(int kind)
{
    switch (kind)
    {
    case 3:
        return 12;
    case 5:
    case 11:
        return 14;
    case 7:
    case 12:
        return 16;
    case 8:
    case 13:
        return 17;
    case 9:
        return 23;
    case 14:
        return 24;
    case 15:
        return 25;
    default:
        return 0;
    }
}

// A distance of 25 up to 25 + spread on either side, the side drawn after the distance.
float EitherSide(int spread)
{
    const auto far = static_cast<float>(R(spread) + 25);
    return R(2) == 0 ? -far : far;
}

} // namespace ambient_fields

void CVelEffect::ProcessStar(int8_t kind)
{
    position = PlayerPosition();
    if (m_frame == kRestartFrame)
        TakeRestart();
    else if (m_frame != 0)
        return;
    CEffectPrim* prim = nullptr;
    if (kind == 3)
    {
        static constexpr const char* kFogs[3] = {"effect\\fog1.tga", "effect\\fog2.tga", "effect\\fog3.tga"};
        prim = LaunchPrim(33, 3, {kFogs[R(3)]}, 0 | 1 | 5);
    }
    else if (kind == 9 || kind == 15)
        prim = LaunchPrim(33, 6,
                          {"effect\\star01.bmp", "effect\\star02.bmp", "effect\\star03.bmp",
                           "effect\\star04.bmp", "effect\\star05.bmp", "effect\\star06.bmp"},
                          0 | 1 | 5);
    else
    {
        static constexpr const char* kClouds[3] = {"effect\\cloud4.tga", "effect\\cloud1.tga",
                                                   "effect\\cloud2.tga"};
        prim = LaunchPrim(33, 3, {kClouds[R(3)]}, 0 | 1 | 5);
    }
    if (!prim)
        return;
    CEffectEnvironment& env = CEffectEnvironment::Current();
    const Vec3f at = position;
    const bool wideField = (kind == 9 || kind == 15) && env.GetWorldName() == ambient_fields::kWideFieldWorld;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = 0;
        Value(s, 8) = static_cast<float>(kind);
        s.angle2 = 45;
        if (kind == 0)
        {
            Value(s, 7) = ambient_fields::kHighCloudY;
            if (at.y > ambient_fields::kHighCloudY)
                s.frameCounter = ambient_fields::kHighCloudWait;
        }
        s.alpha = 0;
        s.pointDone[0] = 0;
        s.angleStep = static_cast<int16_t>(300 + R(200));
        Vec3f& place = s.corners[0];
        switch (kind)
        {
        case 0:
        case 2:
        case 5:
            place.y = static_cast<float>(R(10) + (kind == 0 ? -125 : kind == 2 ? 0 : 20));
            place.x = static_cast<float>(R(300) - 150);
            place.z = static_cast<float>(R(300) - 150);
            break;
        case 3:
            // Fog banks 20 to 24 above the ground where they lie.
            place.x = static_cast<float>(R(300) - 150);
            place.z = static_cast<float>(R(300) - 150);
            place.y = env.GetGroundHeight(place.x + at.x, place.z + at.z) - 20.0f - static_cast<float>(R(5));
            break;
        case 9:
        case 15:
        {
            place.y = static_cast<float>(R(10) + 80);
            const int spread = wideField ? 400 : 200;
            place.x = static_cast<float>(R(spread) + 25);
            place.z = static_cast<float>(R(spread) + 25);
            if (R(2) == 0)
                place.x = -place.x;
            if (R(2) == 0)
                place.z = -place.z;
            break;
        }
        default:
            place.y = static_cast<float>(R(10) + 40);
            place.x = ambient_fields::EitherSide(200);
            place.z = ambient_fields::EitherSide(200);
            break;
        }
        place.x += at.x;
        place.z += at.z;
        for (int n = 1; n <= 4; ++n)
            Value(s, n) = static_cast<float>(R(360));
        s.scale = static_cast<float>(kind == 3 ? 35 + R(10) : 30 + R(20));
        s.size() = static_cast<float>(R(360));
        s.pointDone[2] = ambient_fields::StarStyle(kind);
    }
}

void CVelEffect::ProcessEffect757(const char* textureName, int8_t value)
{
    FollowMaster();
    if (m_frame >= kRestartFrame)
    {
        m_frame = 0;
        m_duration = kRestartDuration;
    }
    else if (m_frame != 0 && m_frame != 10)
        return;
    LaunchShardWave(textureName, 200, value);
}

CEffectPrim* CVelEffect::LaunchShardWave(const char* textureName, int16_t alpha, int8_t value)
{
    CEffectPrim* prim = LaunchPrim(132, 1, {textureName});
    if (!prim)
        return nullptr;
    prim->height = 1.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.frameCounter = -20 * k;
        s.angle2 = static_cast<int16_t>(R(360));
        s.distance = 10.0f;
        s.angleStep = static_cast<int16_t>(R(360));
        s.alpha = alpha;
        Value(s, 5) = 10.0f;
        Value(s, 4) = static_cast<float>(k);
        Value(s, 6) = static_cast<float>(value);
    }
    return prim;
}
