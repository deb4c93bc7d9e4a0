// Camera-facing layers that move: a light whose look its kind chooses (82), notes and
// images trailing behind the actor (47, 127), sparks that flare and restart (35, 99) and
// glyphs circling the actor on wandering angles (32).

#include "actor/CGameActor.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/IPrimLauncher.h"
#include "foundation/math/DegreeTables.h"
#include "platform/text/Random.h"

#include <algorithm>
#include <cmath>

namespace
{

int NextRandom()
{
    return platform::Random::Next();
}

int16_t TrailWrapped(int angle)
{
    angle %= 360;
    return static_cast<int16_t>(angle < 0 ? angle + 360 : angle);
}

float TrailWrappedF(float angle)
{
    angle = std::fmod(angle, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

// A trailing layer takes the look of the one before it.
void TakeLook(SPrimSegment& to, const SPrimSegment& from, int alphaLoss)
{
    to.angle2 = from.angle2;
    to.profile[8] = from.profile[8]; // size
    to.corners[0] = from.corners[0];
    to.pointDone[0] = from.pointDone[0];
    to.scale = from.scale;
    to.alpha = static_cast<int16_t>(std::max(from.alpha - alphaLoss, 0));
}

} // namespace

bool CEffectPrim::ProcessPrim82()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int k = s.pointDone[4];
    const int c = ++s.frameCounter;
    int a = s.alpha;
    auto riseTo = [&a](int step, int cap)
    {
        if (a < cap)
            a = std::min(a + step, cap);
    };
    if (c < 300)
    {
        if (k == 1 || k == 3)
        {
            if (c < 200)
                riseTo(10, 220);
            else
                a = std::max(a - 5, 0);
        }
        else if (k == 22)
            riseTo(10, 220);
        else if (k == 0)
            ++a;
        else if (k == 20)
            riseTo(5, 200);
        else if (k >= 16 && k <= 18)
            a = 100;
        else if (k >= 10 && k <= 12)
            a = 150;
        else if (k == 14)
            a = 50;
        else if (k >= 10)
            a = 250;
    }
    if (k == 2 && c > 40)
    {
        a += c < 62 ? 8 : -8;
        if (a > 0)
            s.scale += 0.7f;
    }
    if (k < 20)
    {
        const bool even = c % 2 == 0;
        int turn = 0;
        if (even && (k == 10 || k == 13 || k == 14 || k == 15 || k == 19))
            turn = 1;
        else if (even && (k == 11 || k == 12 || k == 16 || k == 17))
            turn = -1;
        s.angle2 = TrailWrapped(s.angle2 + turn);
        if (k < 10 && c > 300 && a > 0)
            --a;
    }
    s.alpha = static_cast<int16_t>(std::clamp(a, 0, 255));
    s.profile[8] = TrailWrappedF(s.profile[8] + (k < 30 ? 2.0f : 0.0f));
    s.corners[0] = Vec3f{position.x, position.y - s.profile[15], position.z};
    return true;
}

bool CEffectPrim::ProcessPrim47()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    ++s.frameCounter;
    if (s.frameCounter % 6 == 0)
        // Oldest first, and only into layers that are on.
        for (int i = kSegmentCount - 1; i >= 1; --i)
            if (segments[i].state > 0)
            {
                TakeLook(segments[i], segments[i - 1], 50);
                segments[i].scale = segments[i - 1].scale + 0.5f;
                segments[i].pointDone[2] = 2;
                segments[i].profile[7] = 0.0f;
            }
    s.profile[8] = TrailWrappedF(s.profile[8] + 5.0f);
    s.angleStep = TrailWrapped(s.angleStep + 1);
    s.corners[0].x = position.x;
    s.corners[0].z = position.z;
    s.corners[2].y = position.y - 6.0f;
    s.corners[0].y = s.corners[2].y + 3.0f * SinDeg(s.angleStep);
    if (s.mode(3) == 7)
        s.angle2 = TrailWrapped(s.angle2 + 10);
    return true;
}

bool CEffectPrim::ProcessPrim127()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    const int n = ++s.frameCounter;
    if (n <= 0)
        return true;
    if (n > 3)
        TakeLook(segments[3], segments[2], 25);
    if (n > 2)
        TakeLook(segments[2], segments[1], 25);
    if (n > 1)
        TakeLook(segments[1], segments[0], 100);
    if (n <= 10)
        s.alpha = static_cast<int16_t>(s.alpha + 20);
    if (n >= s.pointDone[4])
    {
        s.alpha = static_cast<int16_t>(std::max(s.alpha - 10, 0));
        return true;
    }
    s.angle2 = TrailWrapped(s.angle2 - 15);
    s.corners[2].y += s.profile[1];
    s.corners[0] = position + s.corners[2];
    return true;
}

bool CEffectPrim::ProcessPrim35()
{
    FaceLayersToCamera();
    StandOnLauncher();
    // Spark s writes its start height into these corners.
    static constexpr int kStartCorner[4] = {2, 0, 3, 1};
    const CGameObject* carrier = masterEffect ? masterEffect->GetCarrier() : nullptr;
    const CGameActor* actor = carrier ? carrier->AsActor() : nullptr;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        for (int spark = 0; spark < 4; ++spark)
        {
            float* v = &s.profile[4 * spark]; // timer, size, jitter, angle
            v[0] += 1.0f;
            if (v[0] < 10.0f)
            {
                v[1] += 25.0f;
                continue;
            }
            v[1] -= 12.0f;
            if (v[1] < 12.0f)
            {
                v[0] = 0.0f;
                v[1] = 0.0f;
                v[3] = static_cast<float>(NextRandom() % 360);
                v[2] = static_cast<float>(NextRandom() % 5);
                s.corners[kStartCorner[spark]].y = static_cast<float>(-3 - NextRandom() % 8);
            }
        }
        if (actor)
            s.profile[20] = actor->GetMountHeightOffset();
    }
    return true;
}

bool CEffectPrim::ProcessPrim32()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    if (s.frameCounter++ < 200)
        ++s.alpha;
    const int c = s.frameCounter;
    float* e = s.profile;
    WanderAngle(e[0], e[1], 1.0f, 1.0f);
    WanderAngle(e[2], e[3], 1.0f, 1.0f);
    WanderAngle(e[4], e[5], 1.0f, 1.0f);

    const int k = s.mode(1);
    if (k == 0 || k >= 20)
        e[6] += 1.0f;
    else if (k >= 10)
    {
        const bool onBeat = c % (k - 9) == 0;
        if (variant == 0)
        {
            if (onBeat)
                e[6] += 1.0f;
            s.scale = 6.0f;
            e[7] = -15.0f;
        }
        else if (variant == 1)
        {
            if (onBeat)
                e[6] += 15.0f;
            e[7] = std::max(e[7] - 0.1f, -30.0f);
            s.scale = std::min(s.scale + 0.02f, 10.0f);
        }
    }
    else if (k >= 1 && c % 2 == 0)
        e[6] += 1.0f;
    if (e[6] >= 360.0f)
        e[6] -= 360.0f;

    // The anchor: a small wander about a circle round the actor.
    float wander = 1.0f, circle = 7.0f;
    if (e[10] == 1.0f)
    {
        wander = 0.7f;
        circle = 5.5f;
    }
    else if (k >= 1 && k <= 19)
        wander = 0.5f;
    s.corners[0].x = wander * SinDeg(Whole(e[0])) + circle * SinDeg(Whole(e[6]));
    s.corners[0].z = wander * SinDeg(Whole(e[2])) + circle * CosDeg(Whole(e[6]));
    s.corners[0].y = wander * SinDeg(Whole(e[4])) + e[7];
    e[8] = TrailWrappedF(e[8] + static_cast<float>(5 + NextRandom() % 5));
    return true;
}
