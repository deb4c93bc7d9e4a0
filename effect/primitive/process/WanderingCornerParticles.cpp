// Wandering corner particles: the four corners of each segment are small particles
// (bubbles, motes, sparks, flakes) relative to the primitive, steered by wandering angles
// in the segment's profile pairs (value, turning point) so that each drifts on its own
// irregular path. The dispatch ignores the results of these routines.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cstdlib>

namespace
{

float SwaySine(float degrees)
{
    return SinDeg(CEffectPrim::Whole(degrees));
}

int ParticleRand()
{
    return platform::Random::Next();
}

// Wanders the profile pairs (2i, 2i + 1) for i below pairs.
void WanderPairs(SPrimSegment& s, int pairs, float up, float down)
{
    for (int i = 0; i < pairs; ++i)
        CEffectPrim::WanderAngle(s.profile[2 * i], s.profile[2 * i + 1], up, down);
}

// A corner with the profile elements of its two sway angles and the signs of its sway in
// x and z: corners 2, 0, 3 and 1 in that order, as ids 80 and 130 move them.
struct SwayingCorner
{
    int corner;
    int swayX, swayZ;
    float signX, signZ;
};

constexpr SwayingCorner kSwayingCorners[4] = {
    {2, 0, 2, 1.0f, 1.0f},
    {0, 4, 6, -1.0f, -1.0f},
    {3, 8, 10, 1.0f, -1.0f},
    {1, 12, 14, -1.0f, 1.0f},
};

// How far a mote is out of its square: the whole magnitude of x, or of z when x is
// within the square.
int MoteReach(const Vec3f& p)
{
    const int x = std::abs(CEffectPrim::Whole(p.x));
    return x < 30 ? std::abs(CEffectPrim::Whole(p.z)) : x;
}

// One mote of id 130 after it moved: outside its square it dims and starts again once
// dark (restart), inside it may twinkle. brightness and counter are the mote's bytes.
template <typename Restart>
void TestAndTwinkle(uint8_t& brightnessByte, uint8_t& counter, bool inside, int twinkleOdds, Restart restart)
{
    auto brightness = static_cast<int>(static_cast<int8_t>(brightnessByte));
    if (!inside)
    {
        brightness -= 2;
        // The byte keeps its value when the mote starts again: a brightness of -2 or -1
        // stands until the per-frame rise brings it back up.
        if (brightness < 2)
            restart();
    }
    else
    {
        const int r = ParticleRand() % twinkleOdds;
        if (r == 0 && brightness > 100 && counter == 0)
            counter = 1;
        if (counter > 0)
        {
            ++counter;
            if (counter < 91)
                brightness = std::max(brightness - 6, 0);
            else if (counter < 120)
                brightness = std::min(brightness + 4, 120);
            else
                counter = 0;
        }
    }
    brightnessByte = static_cast<uint8_t>(static_cast<int8_t>(brightness));
}

void RaiseBrightness(uint8_t& byte)
{
    if (static_cast<int8_t>(byte) < 120)
        byte = static_cast<uint8_t>(static_cast<int8_t>(byte) + 1);
}

} // namespace

bool CEffectPrim::ProcessPrim27()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        WanderPairs(s, 2, 1.0f, 1.0f);
        // Four spin angles, one per corner, each turning back a degree a frame.
        for (int i = 4; i < 8; ++i)
        {
            s.profile[i] -= 1.0f;
            if (s.profile[i] < 0.0f)
                s.profile[i] += 360.0f;
        }
        const int cornerOfSpin[4] = {2, 0, 3, 1};
        for (int i = 0; i < 4; ++i)
        {
            Vec3f& p = s.corners[cornerOfSpin[i]];
            p.x = 20.0f * SwaySine(s.profile[4 + i]);
            p.z = 20.0f * CosDeg(Whole(s.profile[4 + i]));
        }
        // Corners above the primitive wobble; one level with it circles exactly.
        const float s0 = SwaySine(s.profile[0]) * 2.5f;
        const float s1 = SwaySine(s.profile[2]) * 2.5f;
        for (const SwayingCorner& c : kSwayingCorners)
        {
            Vec3f& p = s.corners[c.corner];
            if (p.y < 0.0f)
            {
                p.x += c.signX * s0;
                p.z += c.signZ * s1;
            }
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim96()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        if (c <= 0)
            continue;
        s.alpha = static_cast<int16_t>(c <= 29 ? s.alpha + 5 : std::max(s.alpha - 2, 0));
        WanderPairs(s, 2, 3.0f, 2.0f);
        Vec3f& p = s.corners[2];
        if (p.y < 0.0f)
        {
            p.x += SwaySine(s.profile[0]) * 0.03f;
            p.z += SwaySine(s.profile[2]) * 0.03f;
        }
        p.y -= s.distance;
    }
    return true;
}

bool CEffectPrim::ProcessPrim40()
{
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state == 1)
    {
        WanderPairs(s, 2, 3.0f, 2.0f);
        Vec3f& p = s.corners[2];
        p.y += s.distance;
        const bool gentle = s.mode() != 0;
        p.x += SwaySine(s.profile[0]) * (gentle ? 0.12f : 0.24f);
        p.z += SwaySine(s.profile[2]) * (gentle ? 0.15f : 0.3f);
        // A flake that fell below the master starts again 200 above it.
        if (p.y > position.y)
        {
            p.x = position.x + static_cast<float>(ParticleRand() % 300 - 150);
            p.y = position.y - 200.0f;
            p.z = position.z + static_cast<float>(ParticleRand() % 300 - 150);
        }
        bindOffset = p;
    }
    // The primitive is drawn where the flake is.
    position = bindOffset;
    if (flags & 0x20)
        spin = CRenderObject::angle - CEffectEnvironment::Current().GetCameraLongitude();
    UpdateFade();
    ShiftTrail();
    return AdvanceSpriteFrame();
}

bool CEffectPrim::ProcessPrim111()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        WanderPairs(s, 6, 3.0f, 2.0f);
        for (int i = 12; i <= 14; ++i)
        {
            if (c < 10)
                s.profile[i] += 20.0f;
            if (c > 30)
                s.profile[i] = std::max(s.profile[i] - 3.0f, 0.0f);
        }
        const float d = s.distance;
        Vec3f& up = s.corners[2];
        if (up.y < 0.0f)
        {
            up.x += SwaySine(s.profile[0]) * d;
            up.z += SwaySine(s.profile[2]) * d;
        }
        up.y -= d;
        Vec3f& down = s.corners[0];
        if (down.y < 0.0f)
        {
            down.x -= SwaySine(s.profile[4]) * d;
            down.z -= SwaySine(s.profile[6]) * d;
        }
        down.y += d;
        Vec3f& side = s.corners[3];
        if (side.y < 0.0f)
        {
            side.x += 1.2f * SwaySine(s.profile[8]) * d;
            side.z -= 1.2f * SwaySine(s.profile[10]) * d;
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim123()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int c = ++s.frameCounter;
        // The alpha may fall below 0 (the drawing skips it then); it is only kept from
        // running past the range of its field.
        int a = s.alpha;
        if (c < 50)
            a += 5;
        if (c > s.angleStep)
            a -= 5;
        s.alpha = static_cast<int16_t>(std::max(a, -32768));
        WanderPairs(s, 2, 1.0f, 1.0f);
        s.corners[0].x += SwaySine(s.profile[0]) * 0.1f;
        s.corners[0].z += SwaySine(s.profile[2]) * 0.1f;
        s.profile[8] += 1.0f;
        if (s.profile[8] >= 360.0f)
            s.profile[8] -= 360.0f;
        s.angle2 = static_cast<int16_t>(s.angle2 + 1 > 359 ? s.angle2 + 1 - 360 : s.angle2 + 1);
    }
    return true;
}

bool CEffectPrim::ProcessPrim80()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        WanderPairs(s, 8, 1.0f, 1.0f);
        for (const SwayingCorner& c : kSwayingCorners)
        {
            Vec3f& p = s.corners[c.corner];
            if (p.y < 0.0f)
            {
                p.x += c.signX * SwaySine(s.profile[c.swayX]) * 0.01f;
                p.z += c.signZ * SwaySine(s.profile[c.swayZ]) * 0.01f;
            }
            // A bubble 8 above the primitive starts again at the bottom of its box.
            if (p.y < -8.0f)
            {
                p.x = static_cast<float>(s.pointDone[12] == 0 ? ParticleRand() % 45 - 22 : ParticleRand() % 25 - 12);
                p.y = static_cast<float>(ParticleRand() % 30);
                p.z = static_cast<float>(ParticleRand() % 11 - 5);
                if (s.pointDone[11] == 1)
                    std::swap(p.x, p.z);
            }
            p.y -= s.distance;
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim130()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        const int c = ++s.frameCounter;
        if (s.state != 1)
            continue;
        RaiseBrightness(s.pointDone[11]);
        const bool bobbing = s.mode() == 1;
        const float step = bobbing ? 0.03f : 0.05f;
        if (!bobbing)
            for (int i = 12; i <= 14; ++i)
                RaiseBrightness(s.pointDone[i]);
        WanderPairs(s, 8, 3.0f, 2.0f);

        Vec3f& first = s.corners[2];
        if (bobbing)
            first.y += SwaySine(s.profile[0]) * step;
        else
        {
            first.x += SwaySine(s.profile[0]) * step;
            first.z += SwaySine(s.profile[2]) * step;
        }
        const bool firstInside = MoteReach(first) < 30 && !(bobbing && c > 3000);
        TestAndTwinkle(s.pointDone[11], s.pointDone[7], firstInside, bobbing ? 20 : 125, [&] {
            if (bobbing)
            {
                s.frameCounter = 0;
                first = Vec3f{};
            }
            else
            {
                first.x = static_cast<float>(ParticleRand() % 31 - 15);
                first.z = static_cast<float>(ParticleRand() % 31 - 15);
            }
        });
        // A bobbing mote is the only one drawn: the pass ends with it.
        if (bobbing)
            break;

        for (int n = 1; n < 4; ++n)
        {
            const SwayingCorner& sc = kSwayingCorners[n];
            Vec3f& p = s.corners[sc.corner];
            p.x += sc.signX * SwaySine(s.profile[sc.swayX]) * step;
            p.z += sc.signZ * SwaySine(s.profile[sc.swayZ]) * step;
            const int limit = n == 1 ? 30 : 31;
            TestAndTwinkle(s.pointDone[11 + n], s.pointDone[7 + n], MoteReach(p) < limit, 125, [&] {
                p.x = static_cast<float>(ParticleRand() % 31 - 15);
                p.z = static_cast<float>(ParticleRand() % 31 - 15);
            });
        }
    }
    return true;
}
