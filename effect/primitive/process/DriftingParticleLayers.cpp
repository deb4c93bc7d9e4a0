// Drifting particle layers: one primitive shows a field of flakes, sparks, stars or
// leaves. Id 29 keeps four particles per layer (its corners, relative to the position)
// that fall, rise or spread and start again; id 33 keeps one particle per layer (corner
// 0, in world coordinates) that fades in, lives, fades out and comes back at a random
// place around the primitive. Both drift on wandering angles and face the camera. The
// dispatch ignores their results; their duration ends them.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <cstdlib>

namespace
{

// The map whose field spreads its particles twice as far.
constexpr const char* kWideFieldMap = "ecl_fild01.rsw";

float DriftSine(float degrees)
{
    return SinDeg(CEffectPrim::Whole(degrees));
}

int DriftRand()
{
    return platform::Random::Next();
}

// One of id 29's four particles: the corner it lives in, the profile elements of its two
// drift angles, the signs of its drift and its drift counter byte (mode2..mode5).
struct FieldParticle
{
    int corner;
    int angleA, angleB;
    float sx, sz;
    int counter;
};

constexpr FieldParticle kFieldParticles[4] = {
    {2, 0, 2, 1.0f, 1.0f, 1},    // A
    {0, 4, 6, -1.0f, -1.0f, 2},  // B
    {3, 8, 10, 1.0f, -1.0f, 3},  // C
    {1, 12, 14, -1.0f, 1.0f, 4}, // D
};

// Kind 14: falls from -40 while swaying; the sway's sign is the same for A, B and C.
void FallSwaying(Vec3f& p, float a, float b, float distance, bool lastParticle)
{
    if (p.y > -40.0f)
    {
        const float sign = lastParticle ? -1.0f : 1.0f;
        p.x += sign * 0.1f * DriftSine(a);
        p.z -= sign * 0.1f * DriftSine(b);
    }
    if (p.y > 0.0f)
    {
        p.x = 0.0f;
        p.z = 0.0f;
        p.y = -40.0f;
    }
    p.y += distance;
}

// Kind 16: falls straight and starts again from a random x.
void FallStraight(Vec3f& p, float distance)
{
    if (p.y > 0.0f)
    {
        p.z = 0.0f;
        p.x = static_cast<float>(DriftRand() % 35 - 17);
        p.y = -40.0f;
    }
    p.y += distance;
}

// Kind 15: spreads on the ground; a particle that has been far out for a while (its
// counter grows by 5 a frame past 10 units) comes back to the centre.
void SpreadOnGround(Vec3f& p, const FieldParticle& fp, float a, float b, uint8_t& counter)
{
    p.x += fp.sx * 0.1f * DriftSine(a);
    p.z += fp.sz * 0.1f * DriftSine(b);
    const int wholeX = std::abs(static_cast<int>(p.x));
    const int wholeZ = std::abs(static_cast<int>(p.z));
    const int reach = wholeX > 9 ? wholeX : wholeZ;
    if (reach <= 10)
        return;
    counter = static_cast<uint8_t>(counter + 5);
    if (counter > 119)
    {
        counter = 0;
        p.x = 0.0f;
        p.z = 0.0f;
    }
}

// Any other kind: rises while drifting and starts again below once past its ceiling.
void Rise(Vec3f& p, const FieldParticle& fp, float a, float b, float distance, int kind, bool firstParticle)
{
    if (p.y < 0.0f)
    {
        p.x += fp.sx * 0.15f * DriftSine(a);
        p.z += fp.sz * 0.15f * DriftSine(b);
    }
    const float ceiling = firstParticle && kind == 11 ? -50.0f : -30.0f;
    if (p.y < ceiling)
    {
        if (kind == 11)
        {
            p.x = static_cast<float>(DriftRand() % 15 - 8);
            p.z = static_cast<float>(DriftRand() % 15 - 8);
        }
        else
        {
            p.x = 0.0f;
            p.z = 0.0f;
        }
        p.y = static_cast<float>(DriftRand() % 100);
    }
    p.y -= distance;
}

// Id 33's fade-in by kind while the layer is young.
int FadeInStep(int kind, int counter, float referenceHeight, float primY)
{
    switch (kind)
    {
    case 0:
        return counter < 80 && referenceHeight > primY ? 2 : 0;
    case 2:
    case 5:
        return counter < 80 ? 2 : 0;
    case 3:
        return counter < 170 ? 1 : 0;
    case 11:
    case 12:
    case 13:
    case 14:
        return counter < 70 ? 1 : 0;
    default:
        return counter < 80 ? 3 : 0;
    }
}

// A coordinate of 150 around 0 either way.
float AroundCentre()
{
    return static_cast<float>(DriftRand() % 300 - 150);
}

// A coordinate at least 25 out on a random side.
float OutOnASide(int spread)
{
    return static_cast<float>(25 + DriftRand() % spread);
}

} // namespace

bool CEffectPrim::ProcessPrim29()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        for (int pair = 0; pair < 16; pair += 2)
            WanderAngle(s.profile[pair], s.profile[pair + 1], 3.0f, 2.0f);
        const int kind = s.mode(1);
        for (int i = 0; i < 4; ++i)
        {
            const FieldParticle& fp = kFieldParticles[i];
            Vec3f& p = s.corners[fp.corner];
            const float a = s.profile[fp.angleA];
            const float b = s.profile[fp.angleB];
            switch (kind)
            {
            case 14:
                FallSwaying(p, a, b, s.distance, i == 3);
                break;
            case 16:
                FallStraight(p, s.distance);
                break;
            case 15:
                SpreadOnGround(p, fp, a, b, s.pointDone[fp.counter]);
                break;
            default:
                Rise(p, fp, a, b, s.distance, kind, i == 0);
                break;
            }
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim33()
{
    FaceLayersToCamera();
    StandOnLauncher();
    CEffectEnvironment& env = CEffectEnvironment::Current();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const float kindValue = s.profile[7];
        if (kindValue < 99.0f)
        {
            const int kind = static_cast<int>(kindValue);
            const float referenceHeight = s.profile[6];
            const int c = ++s.frameCounter;
            if (s.mode(3) == 23 && c % 14 == 0)
                s.pointDone[0] = static_cast<uint8_t>(s.pointDone[0] >= 5 ? 0 : s.pointDone[0] + 1);
            s.alpha = static_cast<int16_t>(s.alpha + FadeInStep(kind, c, referenceHeight, position.y));

            if (c > s.angleStep && --s.alpha <= 0)
            {
                s.frameCounter = 0;
                s.alpha = 0;
                Vec3f& p = s.corners[0];
                switch (kind)
                {
                case 0:
                    if (position.y > referenceHeight)
                        s.frameCounter = 300;
                    p.x = AroundCentre();
                    p.z = AroundCentre();
                    break;
                case 2:
                case 5:
                    p.x = AroundCentre();
                    p.z = AroundCentre();
                    break;
                case 3:
                    p.x = AroundCentre();
                    p.z = AroundCentre();
                    p.y = env.GetGroundHeight(position.x + p.x, position.z + p.z) - 20.0f -
                          static_cast<float>(DriftRand() % 5);
                    break;
                default:
                {
                    const int spread = env.GetWorldName() == kWideFieldMap ? 400 : 200;
                    p.x = OutOnASide(spread);
                    p.z = OutOnASide(spread);
                    if (DriftRand() % 2 == 0)
                        p.x = -p.x;
                    if (DriftRand() % 2 == 0)
                        p.z = -p.z;
                    break;
                }
                }
                p.x += position.x;
                p.z += position.z;
            }

            WanderAngle(s.profile[0], s.profile[1], 1.0f, 1.0f);
            WanderAngle(s.profile[2], s.profile[3], 1.0f, 1.0f);
            const float sx = DriftSine(s.profile[0]);
            const float sz = DriftSine(s.profile[2]);
            Vec3f& p = s.corners[0];
            switch (kind)
            {
            case 3:
                p.x += 0.015f * sx;
                p.z += 0.015f * sz;
                break;
            case 4:
                p.x += 0.2f * std::abs(sx);
                p.z += 0.05f * sz;
                break;
            case 5:
                p.x += 0.035f * sx;
                p.z += 0.035f * sz;
                break;
            default:
                p.x += 0.05f * sx;
                p.z += 0.05f * sz;
                break;
            }
        }
        float& spinAngle = s.size();
        spinAngle += 1.0f;
        if (spinAngle >= 360.0f)
            spinAngle -= 360.0f;
    }
    return true;
}
