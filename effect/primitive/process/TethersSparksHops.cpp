// Tethers, sparks and hops: a tether from the launcher to a target actor (38), petals
// turned with the player's facing (76), a rising glow that steps through its textures
// (85), hopping segments (94), a point running along a wave (109) and sparks flying out
// on pitched headings (115). The dispatch ignores their results.

#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "world/CWorld.h"

#include <algorithm>

namespace
{

float Sine(float degrees)
{
    return SinDeg(CEffectPrim::Whole(degrees));
}

float Cosine(float degrees)
{
    return CosDeg(CEffectPrim::Whole(degrees));
}

int16_t TurnByOne(int16_t angle)
{
    return static_cast<int16_t>(angle + 1 > 359 ? angle + 1 - 360 : angle + 1);
}

// The local player's actor; null without a world or a player.
const CGameActor* PlayerActor()
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    CGameObject* player = world ? world->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

} // namespace

bool CEffectPrim::ProcessPrim38()
{
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    const int c = ++s.frameCounter;
    s.corners[1] = Vec3f{position.x, position.y - 8.0f, position.z};
    const float kind = s.profile[4];
    if (kind == 2.0f)
    {
        if (c < 20)
            s.alpha = static_cast<int16_t>(s.alpha + 6);
        if (c > 40)
            s.alpha = static_cast<int16_t>(std::max(s.alpha - 3, 0));
    }
    else if (kind == 3.0f)
    {
        if (c <= 80)
            s.alpha = static_cast<int16_t>(s.alpha + 1);
        s.distance += SinDeg(c % 360) * 0.005f;
    }
    else
    {
        // A flicker with a period of ten frames.
        s.alpha = static_cast<int16_t>(c % 10 < 5 ? s.alpha + 2 : s.alpha - 2);
    }
    // The far end sits 8 above the target actor; without one the tether is off.
    Vec3f target;
    if (FindTargetActorPosition(s.profile[0], target))
        s.corners[3] = Vec3f{target.x, target.y - 8.0f, target.z};
    else
    {
        s.state = 0;
        s.alpha = 0;
    }
    return true;
}

bool CEffectPrim::ProcessPrim76()
{
    StandOnLauncher();
    // The petals turn with the player; without one they keep their last turn.
    const CGameActor* player = PlayerActor();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        s.param = TurnByOne(s.param);
        s.profile[0] = -9.0f - static_cast<float>(segments[1].angle - 115) * 0.17f;
        s.angle2 = static_cast<int16_t>(Whole(SinDeg(s.param) * 20.0f + 20.0f));
        if (player)
            s.angleStep = static_cast<int16_t>(Whole(player->angle + (k % 2 == 0 ? 135.0f : 45.0f)));
    }
    return true;
}

namespace
{

// The alpha of the glow's fade-in (frames below 50): kind k aims at its own level; with
// the flag g the glow only creeps up to 40 - g.
float GlowFadeIn(float alpha, int c, int kind, int g)
{
    if (g != 0)
        return alpha < static_cast<float>(40 - g) ? alpha + 1.0f : alpha;
    if (kind == 10)
        return std::min(alpha < 255.0f ? alpha + 10.0f : alpha, 255.0f);
    if (kind == 11)
        return 0.0f;
    float aim = 150.0f;
    if (kind == 1)
        aim = 200.0f;
    else if (kind <= 0)
        aim = 245.0f;
    else if (c > 29)
        return alpha;
    return alpha < aim ? alpha + 5.0f : alpha;
}

// The glow's fade-out step of a frame (0 when it does not fade yet).
float GlowFadeOut(int c, int kind, int g)
{
    switch (kind)
    {
    case 0:
        return c >= 101 ? 4.0f : 0.0f;
    case 2:
        return c > 30 ? 3.0f : 0.0f;
    case 3:
        return c > 60 ? 3.0f : 0.0f;
    case 4:
        return c > 70 ? 3.0f : 0.0f;
    case 10:
        return c >= 101 ? 6.0f : 0.0f;
    default:
        return c >= 76 ? (g == 0 ? 6.0f : 3.0f) : 0.0f;
    }
}

} // namespace

bool CEffectPrim::ProcessPrim85()
{
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state == 1)
    {
        const int c = ++s.frameCounter;
        s.corners[0].y -= 0.1f;
        s.corners[2] = s.corners[0];
        bindOffset = s.corners[0];
        const int kind = s.mode(1);
        const int g = s.mode(2);
        if (c < 50)
            alpha = GlowFadeIn(alpha, c, kind, g);
        if (c > 30)
        {
            if (kind == 10 || kind == 11)
            {
                if (c % 4 == 0)
                    motionIndex = std::min(motionIndex + 1, 15);
            }
            else if (kind >= 0 && c % 3 == 0)
                motionIndex = std::min(motionIndex + 1, 29);
        }
        alpha = std::max(alpha - GlowFadeOut(c, kind, g), 0.0f);
    }
    // The glow is drawn at its point.
    position = bindOffset;
    ShiftTrail();
    return true;
}

bool CEffectPrim::ProcessPrim94()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        if (c <= 90)
        {
            // One arc of height 50 x speed over 90 frames above the ground height kept in
            // corner 0.
            const float d = s.distance;
            s.corners[2].x += d * CosDeg(s.param);
            s.corners[2].z += d * SinDeg(s.param);
            s.corners[2].y = s.corners[0].y - 50.0f * d * SinDeg(2 * c);
        }
        if (c <= 25)
            s.alpha = static_cast<int16_t>(s.alpha + 2);
        if (c > 70)
            s.alpha = static_cast<int16_t>(std::max(s.alpha - 1, 0));
    }
    return true;
}

bool CEffectPrim::ProcessPrim109()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        float& fade = s.profile[13];
        if (c < 11)
            fade += 20.0f;
        if (c > 170)
            fade = std::max(fade - 5.0f, 0.0f);
        // An accelerating angle, held at 359: the point runs once along the wave.
        float& turn = s.corners[1].x;
        turn = std::min(turn + static_cast<float>(c) / 10.0f / 3.0f, 359.0f);
        const int a = Whole(turn);
        s.corners[2] = Vec3f{static_cast<float>(a) / 6.0f - 30.0f, -20.0f * SinDeg(a) - 40.0f, 0.0f};
    }
    return true;
}

bool CEffectPrim::ProcessPrim115()
{
    FaceLayersToCamera();
    StandOnLauncher();
    struct Spark
    {
        int corner, yaw, pitch;
    };
    static constexpr Spark kSparks[3] = {{2, 0, 2}, {0, 4, 6}, {3, 8, 10}};
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        const float d = s.distance;
        for (const Spark& k : kSparks)
        {
            Vec3f& p = s.corners[k.corner];
            const float yaw = s.profile[k.yaw];
            const float pitch = s.profile[k.pitch];
            p.y -= d * Sine(pitch);
            p.x += d * Sine(yaw) * Cosine(pitch);
            p.z += d * Cosine(yaw) * Cosine(pitch);
        }
        if (c > 25)
        {
            s.distance *= 0.9f;
            for (int i = 12; i <= 14; ++i)
                s.profile[i] = std::max(s.profile[i] - 6.0f, 0.0f);
        }
    }
    return true;
}
