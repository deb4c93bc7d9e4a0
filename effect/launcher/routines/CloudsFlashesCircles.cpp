// Routines whose one launch carries four independent sub-elements in its segments, each
// with its own random angles, places and delays: freezing and light circles, drifting
// cloud puffs, white puffs at the target, paired flashes and turning white quads.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace clouds_flashes_circles
{

// The corners in the order they are filled; each takes the next four of the segment's
// floats (value1 to value4, value5 to value8, size and value9 to value11, value12 to 15).
constexpr int kCornerOrder[4] = {2, 0, 3, 1};

} // namespace clouds_flashes_circles

void CVelEffect::ProcessFreezingCircle(int8_t kind)
{
    FollowMaster();
    TakeRestart();
    if (m_frame != 0)
        return;
    const char* texture = kind == 0   ? "effect\\freezing_circle.bmp"
                          : kind == 3 ? "effect\\ghost.bmp"
                                      : "effect\\whitelight.tga";
    CEffectPrim* prim = LaunchPrim(29, 1, {texture}, 0 | 1 | 5);
    if (!prim)
        return;
    prim->height = kind == 2 ? 7.0f : 0.0f;
    const int live = kind == 3 ? 1 : kind == 7 ? 2 : 4;
    for (int i = 0; i < CEffectPrim::kSegmentCount; ++i)
    {
        SPrimSegment& s = prim->segments[i];
        s.state = i < live ? 1 : 0;
        s.distance = kind == 3 ? 0.6f : 0.15f;
        switch (kind)
        {
        case 1:
        case 4:
        case 5:
        case 6:
            s.scale = 2.4f;
            break;
        case 3:
            s.scale = 3.2f;
            break;
        default:
            s.scale = 0.8f;
            break;
        }
        for (int j = 0; j < 4; ++j)
        {
            Vec3f& corner = s.corners[clouds_flashes_circles::kCornerOrder[j]];
            corner.x = 0.0f;
            corner.z = 0.0f;
            if (kind == 3)
            {
                corner.x = static_cast<float>(R(15) - 8);
                corner.z = static_cast<float>(R(15) - 8);
            }
            else if (kind == 6)
            {
                corner.x = static_cast<float>(R(35) - 17);
            }
            corner.y = static_cast<float>(R(100));
            for (int n = 0; n < 4; ++n)
                s.profile[4 * j + n] = static_cast<float>(R(360));
        }
        switch (kind)
        {
        case 4:
        {
            static constexpr float kHeights[4] = {-40.0f, -50.0f, -60.0f, -70.0f};
            for (int j = 0; j < 4; ++j)
                s.corners[clouds_flashes_circles::kCornerOrder[j]].y = kHeights[j];
            s.pointDone[0] = 14;
            break;
        }
        case 6:
            for (int j = 0; j < 4; ++j)
                s.corners[clouds_flashes_circles::kCornerOrder[j]].y = static_cast<float>(-40 - R(40));
            s.pointDone[0] = 16;
            break;
        case 5:
        case 7:
            for (Vec3f& corner : s.corners)
                corner.y = 0.0f;
            s.pointDone[0] = 15;
            for (int n = 1; n <= 4; ++n)
                s.pointDone[n] = 0;
            s.pointDone[5] = static_cast<uint8_t>(kind);
            break;
        case 1:
            s.pointDone[0] = 1;
            break;
        case 3:
            s.pointDone[0] = 11;
            break;
        default:
            s.pointDone[0] = 0;
            break;
        }
    }
}

void CVelEffect::ProcessEffect307(const char* textureName, int8_t kind)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(66, 1, {textureName});
    if (!prim)
        return;
    SegmentsOff(*prim);
    const bool wide = kind == 1 || kind == 11;
    const bool narrow = kind == 2 || kind == 12 || kind == 13;
    const Vec3f lift = kind == 10 ? Vec3f{-15.0f, -60.0f, -15.0f} : Vec3f{-70.0f, -300.0f, -70.0f};
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        if (k == 3)
            s.frameCounter = 180;
        s.alpha = narrow ? 30 : kind == 10 ? 25 : kind == 11 ? 0 : 40;
        s.scale = 0.0f;
        const int step = k < 3 ? k : 0;
        s.distance = wide     ? 4.0f + 2.0f * static_cast<float>(step)
                     : narrow ? 1.0f + 0.5f * static_cast<float>(step)
                              : 2.0f + static_cast<float>(step);
        Value(s, 1) = s.distance;
        s.angleStep = static_cast<int16_t>(25 * k);
        s.corners[1] = position;
        s.corners[3] = position + lift;
        m_targetPos = s.corners[3];
        s.pointDone[0] = static_cast<uint8_t>(kind);
    }
}

void CVelEffect::ProcessEffect227(int8_t kind)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(43, 1, {kind == 4 ? "effect\\white03.bmp" : "effect\\white01.bmp"});
    if (!prim)
        return;
    position.y -= 9.0f;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.corners[0] = m_targetPos;
        switch (kind)
        {
        case 2:
            s.frameCounter = -2 * R(26);
            s.pointDone[0] = 2;
            Value(s, 2) = 2.5f;
            break;
        case 3:
            s.frameCounter = -70 - R(30);
            s.pointDone[0] = static_cast<uint8_t>(3 + R(3));
            Value(s, 2) = 4.0f;
            break;
        case 4:
            s.frameCounter = -30 - R(20);
            s.pointDone[0] = static_cast<uint8_t>(3 + R(3));
            Value(s, 2) = 3.0f;
            break;
        case 0:
            s.frameCounter = -70 - R(30);
            s.pointDone[0] = 0;
            Value(s, 2) = 3.5f;
            break;
        default:
            break;
        }
        s.scale = 12.0f;
        Value(s, 1) = 1.5f;
        s.param = static_cast<int16_t>(R(360));
        s.angle2 = static_cast<int16_t>(R(360));
        s.angleStep = static_cast<int16_t>(R(360));
        Value(s, 3) = static_cast<float>(R(360));
        s.alpha = 0;
    }
}

void CVelEffect::ProcessEffect201(const char* textureName, int8_t kind)
{
    FollowMaster();
    TakeRestart();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(28, 1, {textureName}, 13);
    if (!prim)
        return;
    prim->height = kind == 1 ? 15.0f : kind == 2 ? 17.0f : kind == 3 ? 18.0f : 4.0f;
    SegmentsOff(*prim);
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.scale = kind == 3 ? 24.0f : 15.0f;
        s.param = static_cast<int16_t>(180 * k);
        s.alpha = 200;
        Value(s, 1) = -1.0f;
    }
}

void CVelEffect::ProcessEffect348B(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(81, 2, {textureName});
    if (!prim)
        return;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.alpha = 40;
        s.scale = 1.0f;
        Value(s, 4) = 10.0f;
        s.param = static_cast<int16_t>(R(360));
        s.angleStep = static_cast<int16_t>(R(360));
        s.angle2 = static_cast<int16_t>(R(360));
        s.distance = static_cast<float>(1 + R(2));
        const bool pale = R(2) == 0;
        Value(s, 1) = pale ? 105.0f : 55.0f;
        Value(s, 2) = Value(s, 1);
        Value(s, 3) = pale ? 255.0f : 225.0f;
    }
}
