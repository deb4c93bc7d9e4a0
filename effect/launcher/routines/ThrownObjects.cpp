// Objects thrown from the master to the target (bottles, stones, knives, shields),
// scattered item icons and coins, and streaks, sparks and notes sent toward the target.
// The throws work out the flight: the ground distance to the target, the speed along it,
// the matching vertical speed and how many frames the flight takes.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace thrown_objects
{


// Below this ground distance a target counts as straight above or below the launcher.
constexpr float kNearTarget = 1e-4f;

// The speed upward matching a ground speed over the distance: none for a target straight
// above or below.
float RiseSpeed(float groundSpeed, float distance, float dy)
{
    return distance < kNearTarget ? 0.0f : groundSpeed / distance * dy;
}

// The other segments of a throw on but clear.
void RestClear(CEffectPrim& prim)
{
    for (int k = 1; k < 4; ++k)
    {
        prim.segments[k].state = 1;
        prim.segments[k].alpha = 0;
    }
}

} // namespace thrown_objects

using routine_steps::Mode;

float CVelEffect::GroundDistanceToTarget() const
{
    const float dx = m_targetPos.x - position.x;
    const float dz = m_targetPos.z - position.z;
    return SqrtF(dx * dx + dz * dz);
}

void CVelEffect::ProcessEffect298(const char* textureName, int8_t kind)
{
    FollowMaster();
    const int launchFrame = kind == 10 ? 5 : kind == 11 ? 10 : 0;
    if (m_frame != launchFrame)
        return;
    CEffectPrim* prim = LaunchPrim(53, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->bindOffset = m_targetPos;
    SPrimSegment& s = prim->segments[0];
    const float distance = GroundDistanceToTarget();
    s.state = 1;
    s.frameCounter = 0;
    s.distance = distance;
    s.scale = kind == 2 ? 2.0f : kind == 3 ? 4.0f : 3.0f;
    s.size() = 0.0f;
    s.alpha = 255;
    s.corners[0] = Vec3f{position.x, 0.0f, position.z};
    s.corners[2].y = position.y - 8.0f;
    s.angleStep = 0;
    // A target straight above or below gets no speed and a flight of one frame.
    const bool near = distance < thrown_objects::kNearTarget;
    const float speed = near ? 0.0f : kind == 2 ? 2.0f : kind == 3 ? 3.0f : distance / 25.0f;
    Value(s, 2) = speed;
    Value(s, 3) = thrown_objects::RiseSpeed(speed, distance, m_targetPos.y - position.y);
    s.angle2 = static_cast<int16_t>(kind == 3 ? 330 : 0);
    Mode(s, 1) = 0;
    Value(s, 8) = 0.0f;
    switch (kind)
    {
    case 0:
        Mode(s, 3) = 8;
        break;
    case 1:
        Mode(s, 3) = 9;
        Mode(s, 4) = static_cast<uint8_t>(m_level);
        break;
    case 10:
    case 11:
        Mode(s, 3) = 9;
        Mode(s, 4) = 4;
        break;
    case 2:
        Mode(s, 3) = 0;
        break;
    case 3:
        Mode(s, 3) = 15;
        break;
    default:
        break;
    }
    if (near)
        Mode(s, 2) = 1;
    else
        for (int n = 0; n <= 99; ++n)
            if (static_cast<float>(n) * speed > distance)
            {
                Mode(s, 2) = static_cast<uint8_t>(n);
                break;
            }
    thrown_objects::RestClear(*prim);
}

CEffectPrim* CVelEffect::LaunchToss(int primId, const char* textureName, int32_t startDelay, float scale,
                                    int16_t alpha, uint8_t style)
{
    CEffectPrim* prim = LaunchPrim(primId, 1, {textureName});
    if (!prim)
        return nullptr;
    prim->height = 0.0f;
    prim->bindOffset = m_targetPos;
    SPrimSegment& s = prim->segments[0];
    const float distance = GroundDistanceToTarget();
    s.state = 1;
    s.frameCounter = startDelay;
    s.distance = distance;
    s.scale = scale;
    s.size() = 0.0f;
    s.alpha = alpha;
    s.corners[0] = Vec3f{position.x, position.y - 8.0f, position.z};
    s.angleStep = 0;
    Value(s, 2) = 2.0f;
    Value(s, 3) = thrown_objects::RiseSpeed(2.0f, distance, m_targetPos.y - position.y);
    s.angle2 = 0;
    Mode(s, 1) = 0;
    Mode(s, 2) = 0;
    Mode(s, 3) = style;
    thrown_objects::RestClear(*prim);
    return prim;
}

void CVelEffect::ProcessCruShieldBoomerang249(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\cru_shield boomerang.wav");
    LaunchToss(42, textureName, 0, 7.0f, 255, 0);
}

void CVelEffect::ProcessBlueIvy412()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    if (CEffectPrim* prim =
            LaunchToss(97, "effect\\blue_ivy.bmp", -15, 2.0f + 0.4f * static_cast<float>(m_level), 5, 1))
        Value(prim->segments[0], 8) = 0.0f;
}

void CVelEffect::ProcessBlueIvy265()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\mon_탄지신통.wav");
    if (CEffectPrim* prim =
            LaunchToss(42, "effect\\blue_ivy.bmp", -15, 2.0f + 0.4f * static_cast<float>(m_level), 5, 1))
        Value(prim->segments[0], 8) = 0.0f;
}

void CVelEffect::ProcessCruShieldBoomerang520(const char* textureName)
{
    FollowMaster();
    if (m_frame == 0)
        PlayEffectSound("effect\\cru_shield boomerang.wav");
    if (m_frame > 12 || m_frame % 3 != 0)
        return;
    CEffectPrim* prim = LaunchPrim(116, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.frameCounter = 0;
    s.corners[0] = Vec3f{position.x, position.y - 8.0f, position.z};
    s.scale = 5.0f;
    s.size() = 0.0f;
    s.alpha = 25;
    const int a = R(360);
    s.angleStep = static_cast<int16_t>(a);
    Value(s, 2) = 2.5f;
    // It starts as far behind the launcher as it flies in 15 frames.
    s.corners[0].x -= 2.5f * 15.0f * CosDeg(a);
    s.corners[0].z -= 2.5f * 15.0f * SinDeg(a);
    s.angle2 = 0;
    Mode(s, 1) = 0;
    Mode(s, 3) = 0;
    thrown_objects::RestClear(*prim);
}

void CVelEffect::ProcessEffect365B(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(87, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.frameCounter = 0;
    s.scale = kind == 0 ? 12.0f : kind == 4 ? 14.0f : 8.0f;
    s.alpha = 0;
    const float y = kind == 0 ? -115.0f : kind == 4 ? -115.0f - static_cast<float>(R(56)) : -80.0f;
    s.corners[2] = Vec3f{0.0f, y, 0.0f};
    s.angleStep = 0;
    Value(s, 2) = 3.0f;
    s.angle2 = static_cast<int16_t>(R(360));
    Mode(s, 1) = 0;
    if (kind == 0 || kind == 4)
        Mode(s, 3) = 7;
    else
    {
        Mode(s, 3) = 9;
        Mode(s, 4) = static_cast<uint8_t>(kind == 1 ? 1 : kind == 2 ? 3 : 4);
    }
    Mode(s, 5) = static_cast<uint8_t>(kind);
    thrown_objects::RestClear(*prim);
}

void CVelEffect::LaunchIconSpray(const char* textureName, float spin, float speed, uint8_t mode)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    position.y -= 12.0f;
    CEffectPrim* prim = LaunchPrim(43, 1, {textureName});
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.corners[0] = m_targetPos;
        s.frameCounter = -18 - R(30);
        s.scale = 12.0f;
        Value(s, 1) = spin;
        s.param = static_cast<int16_t>(R(360));
        s.angle2 = static_cast<int16_t>(R(360));
        s.angleStep = static_cast<int16_t>(R(360));
        Value(s, 3) = static_cast<float>(R(360));
        Value(s, 2) = speed;
        s.alpha = 0;
        Mode(s, 1) = mode;
    }
}

void CVelEffect::ProcessEffect495(const char* textureName, float speed, int8_t kind)
{
    LaunchIconSpray(textureName, 1.0f, speed, static_cast<uint8_t>(kind == 1 ? 6 : kind == 7 ? 7 : 2));
}

void CVelEffect::ProcessEffect274(const char* textureName)
{
    LaunchIconSpray(textureName, 1.5f, 3.5f, 1);
}

void CVelEffect::LaunchLensFlecks(const char* textureName, int8_t kind, bool late)
{
    if (late)
    {
        if (m_frame != 0)
            return;
        FollowMaster();
    }
    else
    {
        FollowMaster();
        if (m_frame != 0)
            return;
    }
    CEffectPrim* prim = LaunchPrim(44, 1, {textureName});
    position.y -= 9.0f;
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = late ? -20 - R(10) : -10 - R(25);
        s.scale = -10.0f;
        Value(s, 1) = late ? 2.0f : 3.0f;
        s.param = static_cast<int16_t>(R(360));
        s.angle2 = static_cast<int16_t>(R(360));
        Value(s, 2) = late ? 1.0f : 0.7f;
        s.alpha = 0;
        Mode(s, 1) = static_cast<uint8_t>(kind);
        Mode(s, 2) = static_cast<uint8_t>(late ? 16 : 24);
    }
}

void CVelEffect::ProcessEffect262(const char* textureName, int8_t kind)
{
    LaunchLensFlecks(textureName, kind, false);
}

void CVelEffect::ProcessEffect276(const char* textureName, int8_t kind)
{
    LaunchLensFlecks(textureName, kind, true);
}

void CVelEffect::ProcessEffect264()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(45, 1, {"effect\\thunder_center.bmp"});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->bindOffset = m_targetPos;
    prim->position = position;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = R(10) - 40;
        s.scale = 0.1f + 0.05f * static_cast<float>(R(16));
        s.size() = 0.0f;
        s.alpha = 0;
        s.corners[0] = Vec3f{m_targetPos.x, m_targetPos.y - 8.0f, m_targetPos.z};
        s.angleStep = 0;
        Value(s, 2) = 0.75f + 0.01f * static_cast<float>(R(50));
        Value(s, 3) = 0.01f * static_cast<float>(R(200)) - 1.0f;
        s.angle2 = 0;
        Mode(s, 1) = 0;
        Mode(s, 2) = 0;
        Mode(s, 3) = 2;
        Value(s, 8) = 0.0f;
    }
}

void CVelEffect::LaunchStreaks(const char* textureName, const StreakLook& look)
{
    CEffectPrim* prim = LaunchPrim(69, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->bindOffset = m_targetPos;
    const float distance = GroundDistanceToTarget();
    const int16_t toward = routine_steps::Direction(position, m_targetPos);
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = -look.delayBase - (look.delayRange > 0 ? R(look.delayRange) : 0);
        s.angleStep = toward;
        s.alpha = 0;
        const float x = look.spread * static_cast<float>(R(100)) - look.spread * 50.0f;
        const float z = look.spread * static_cast<float>(R(100)) - look.spread * 50.0f;
        s.corners[0] = Vec3f{position.x + x, position.y, position.z + z};
        Value(s, 2) = 0.15f * static_cast<float>(R(100));
        s.corners[0].x -= Value(s, 2) * CosDeg(toward);
        s.corners[0].z -= Value(s, 2) * SinDeg(toward);
        s.corners[1] = Vec3f{s.corners[0].x, position.y, s.corners[0].z};
        s.distance = look.distanceBase + (look.distanceStep > 0.0f ? look.distanceStep * static_cast<float>(R(11)) : 0.0f);
        Value(s, 1) = look.lengthBase + look.lengthStep * static_cast<float>(R(100));
        s.scale = look.reachFromDistance ? distance + look.reachStep * static_cast<float>(R(100))
                                         : look.reachBase + look.reachStep * static_cast<float>(R(100));
        Value(s, 5) = look.value5;
    }
}

void CVelEffect::ProcessEffect388()
{
    FollowMaster();
    if (m_frame > 3)
        return;
    LaunchStreaks("effect\\alpha_center.tga", StreakLook{45, 20, 0.08f, 0.05f, 0.0f, 8.0f, 0.04f, true, 0.0f, 0.6f, 2.0f});
}

void CVelEffect::ProcessEffect393()
{
    FollowMaster();
    if (m_frame > 8)
        return;
    LaunchStreaks("effect\\alpha_center.tga",
                  StreakLook{30, 110, 0.08f, 0.02f, 0.008f, 4.0f, 0.06f, true, 0.0f, 0.3f, 3.0f});
}

void CVelEffect::ProcessEffect329()
{
    FollowMaster();
    if (m_frame == 10 || m_frame == 30)
        PlayEffectSound("effect\\EF_hit2.wav");
    if (m_frame == 20)
        PlayEffectSound("effect\\EF_hit4.wav");
    if (m_frame > 1)
        return;
    LaunchStreaks("effect\\cloud11.tga", StreakLook{0, 20, 0.06f, 0.25f, 0.0f, 8.0f, 0.04f, false, 20.0f, 0.2f, 0.0f});
}

void CVelEffect::ProcessEffect969(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame >= 30 || m_frame % 10 != 0)
        return;
    // The notes stay out of the last-primitive slot, which other steps of the case use.
    CEffectPrim* prim = LaunchEffectPrim(170, 0.0f, 0.0f, 0.0f);
    if (!prim)
        return;
    prim->renderFlags = 5;
    prim->duration = m_duration;
    prim->AllocTextures(1);
    prim->textures[0] = LoadRoutineTexture(textureName);
    prim->height = 0.0f;
    SegmentsOff(*prim);
    const int16_t toward = routine_steps::Direction(position, m_targetPos);
    const auto param = static_cast<float>(toward);
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.distance = 0.4f + 0.001f * static_cast<float>(R(21));
        s.scale = kind == 3 ? 1.0f + 0.1f * static_cast<float>(R(41)) : 3.0f + 0.1f * static_cast<float>(R(21));
        s.frameCounter = 0;
        s.param = toward;
        s.corners[2] = Vec3f{0.0f, -5.0f, 0.0f};
        Value(s, 1) = param;
        Value(s, 2) = param + static_cast<float>(R(360));
        Value(s, 3) = param + static_cast<float>(R(360));
        Value(s, 4) = 180.0f;
        Value(s, 5) = 180.0f;
        Value(s, 12) = 0.0f;
        s.corners[0] = Vec3f{0.0f, -5.0f, 0.0f};
        Value(s, 6) = param;
        Value(s, 7) = param + static_cast<float>(R(360));
        Value(s, 8) = param + static_cast<float>(R(360));
        Value(s, 9) = 180.0f;
        Value(s, 10) = 180.0f;
        for (int n = 1; n <= 10; ++n)
        {
            float& v = Value(s, n);
            if (v < 0.0f)
                v += 360.0f;
            else if (v >= 360.0f)
                v -= 360.0f;
        }
        Value(s, 13) = 0.0f;
        Mode(s, 1) = static_cast<uint8_t>(kind);
    }
}
