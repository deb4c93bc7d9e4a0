// Bursts of particles: one primitive launched on a chosen frame whose four segments each
// become a particle with its own random delay, place, angles and speeds. The primitive's
// own steps move and draw them; these routines only fill them in.

#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

#include <utility>

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace segment_bursts
{

// A random angle 0..359 into each of the listed values, in order.
template <typename... N> void RandomAngles(SPrimSegment& s, N... n)
{
    ((Value(s, n) = static_cast<float>(R(360))), ...);
}


// A whole angle 0..359 from any base and an added part.
int WrapDegrees(int degrees)
{
    const int wrapped = degrees % 360;
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The sparkle burst of 543, 546 and 572: whether kind's window holds the frame.
bool SparkleFrame(int frame, int kind)
{
    const int first = kind == 2 ? 40 : 0;
    return frame >= first && frame <= first + 80 && frame % 4 == 0;
}

// The item icons scattered by effects 573 to 575.
const char* ScatterIcon(int kind)
{
    static constexpr const char* kPotions[3] = {"유저인터페이스\\item\\화염병.bmp", "유저인터페이스\\item\\염산병.bmp",
                                                "유저인터페이스\\item\\알코올.bmp"};
    switch (kind)
    {
    case 1:
        return "유저인터페이스\\item\\화이트슬림포션.bmp";
    case 2:
        return kPotions[R(3)];
    default:
        return "유저인터페이스\\item\\하얀허브.bmp";
    }
}

// The order in which the particle routines fill a segment's corners.
constexpr int kCornerOrder[4] = {2, 0, 3, 1};

// The four random angles that go with the j-th corner filled: value1..4, value5..8, the
// size and value9..11, value12..15.
void CornerAngles(SPrimSegment& s, int j)
{
    switch (j)
    {
    case 0:
        RandomAngles(s, 1, 2, 3, 4);
        break;
    case 1:
        RandomAngles(s, 5, 6, 7, 8);
        break;
    case 2:
        s.size() = static_cast<float>(R(360));
        RandomAngles(s, 9, 10, 11);
        break;
    default:
        RandomAngles(s, 12, 13, 14, 15);
        break;
    }
}

} // namespace segment_bursts

using routine_steps::Mode;
using segment_bursts::RandomAngles;

void CVelEffect::ProcessEffect651(const char* textureName, int8_t step, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(27, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    const Vec3f lift{0.0f, -2.0f * static_cast<float>(step), 0.0f};
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.distance = 0.15f;
        s.scale = 1.0f;
        RandomAngles(s, 1, 2, 3, 4);
        s.corners[2] = lift;
        RandomAngles(s, 5);
        s.corners[0] = lift;
        RandomAngles(s, 6);
        s.corners[3] = lift;
        RandomAngles(s, 7);
        s.corners[1] = lift;
        RandomAngles(s, 8);
        Mode(s, 1) = 1;
        Mode(s, 2) = kind == 2 ? 2 : 0;
    }
}

void CVelEffect::ProcessEffect310()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(59, 1, {"effect\\thunder_center.bmp"});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->position = position;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = R(10) - 10;
        s.scale = 0.1f + 0.03f * static_cast<float>(R(16));
        s.size() = 0.0f;
        s.alpha = 0;
        const auto x = static_cast<float>(R(9) - 4);
        const auto z = static_cast<float>(R(9) - 4);
        s.corners[0] = Vec3f{position.x + x, position.y, position.z + z};
        s.angleStep = 0;
        Value(s, 2) = 0.01f * static_cast<float>(R(10));
        Value(s, 3) = 0.2f + 0.01f * static_cast<float>(R(40));
        s.angle2 = 0;
        Mode(s, 1) = 0;
        Mode(s, 2) = 0;
        Mode(s, 3) = 10;
        Value(s, 8) = 0.0f;
    }
}

void CVelEffect::ProcessThunderBall(const char* /*textureName*/, int8_t /*kind*/)
{
    if (m_frame != 0)
        return;
    CEffectPrim* prim =
        LaunchPrim(59, 2, {"effect\\thunder_ball_0002.bmp", "effect\\thunder_ball_0003.bmp"});
    if (!prim)
        return;
    prim->height = 0.0f;
    prim->position = position;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = 0;
        s.scale = 1.2f + 0.08f * static_cast<float>(R(10));
        s.size() = 0.0f;
        s.alpha = 0;
        const auto x = static_cast<float>(R(9) - 4);
        const auto z = static_cast<float>(R(9) - 4);
        s.corners[0] = Vec3f{m_targetPos.x + x, m_targetPos.y - 6.0f, m_targetPos.z + z};
        s.angleStep = 0;
        Value(s, 2) = 0.0f;
        Value(s, 3) = 0.1f + 0.01f * static_cast<float>(R(20));
        s.angle2 = 0;
        Mode(s, 1) = 0;
        Mode(s, 2) = 1;
        Mode(s, 3) = 1;
        Value(s, 8) = 0.0f;
    }
}

void CVelEffect::ProcessEffect543(const char* /*textureName*/, int8_t kind)
{
    FollowMaster();
    if (!segment_bursts::SparkleFrame(m_frame, kind))
        return;
    CEffectPrim* prim = LaunchPoints("effect\\pok1.tga", "effect\\pok3.tga");
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = 0;
        s.scale = 2.0f + 0.1f * static_cast<float>(R(10));
        s.size() = 0.0f;
        s.alpha = 0;
        const auto x = static_cast<float>(R(11) - 5);
        const auto z = static_cast<float>(R(11) - 5);
        s.corners[0] = Vec3f{position.x + x, position.y - 6.0f, position.z + z};
        routine_steps::DriftTail(s, 0.1f, 0);
        Mode(s, 3) = kind == 3 ? 13 : 1;
    }
}

void CVelEffect::ProcessEffect518(const char* textureName, int32_t /*unused*/)
{
    FollowMaster();
    if (m_frame != 30)
        return;
    CEffectPrim* prim = LaunchPrim(115, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.distance = 1.0f;
        s.scale = 2.5f + 0.1f * static_cast<float>(R(6));
        s.frameCounter = 0;
        s.corners[2] = Vec3f{};
        RandomAngles(s, 1, 3);
        Value(s, 12) = 230.0f;
        s.corners[0] = Vec3f{};
        RandomAngles(s, 5, 7);
        Value(s, 13) = 230.0f;
        s.corners[3] = Vec3f{};
        s.size() = static_cast<float>(R(360));
        RandomAngles(s, 10);
        Value(s, 14) = 230.0f;
        Value(s, 15) = static_cast<float>(1 + R(3));
    }
}

void CVelEffect::ProcessEffect411(const char* textureName, int16_t baseAngle, int16_t launchCode)
{
    if (m_frame != (launchCode == 1 ? 0 : 35))
        return;
    CEffectPrim* prim = LaunchPrim(94, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.scale = 2.5f + 0.2f * static_cast<float>(R(11));
        s.alpha = 0;
        // A negative base turns the other way round the circle.
        const int a = segment_bursts::WrapDegrees(baseAngle + R(90));
        s.frameCounter = -R(11);
        s.param = static_cast<int16_t>(a);
        s.distance = 0.03f;
        s.corners[2] = Vec3f{4.0f * CosDeg(a), 0.0f, 4.0f * SinDeg(a)};
        s.corners[0].y = -4.0f;
        RandomAngles(s, 1, 2, 3, 4);
    }
}

void CVelEffect::ProcessEffect411B(const char* textureName, int8_t kind)
{
    if (m_frame != (kind == 1 ? 0 : 35))
        return;
    CEffectPrim* prim = LaunchPrim(96, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    const int segments = kind == 1 ? CEffectPrim::kSegmentCount : 1;
    for (int k = 0; k < segments; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        if (kind == 1)
        {
            s.distance = 0.08f + 0.005f * static_cast<float>(R(11));
            s.scale = 2.0f + 0.05f * static_cast<float>(R(11));
        }
        else
        {
            s.distance = 0.1f + 0.01f * static_cast<float>(R(16));
            s.scale = 3.0f + 0.1f * static_cast<float>(R(11));
        }
        s.frameCounter = -R(26);
        s.alpha = 0;
        s.corners[2].y = static_cast<float>(-R(8));
        const int a = R(360);
        const float reach = kind == 1 ? 3.5f : 2.5f;
        s.corners[2].x = reach * CosDeg(a);
        s.corners[2].z = reach * SinDeg(a);
        RandomAngles(s, 1, 2, 3, 4);
        Mode(s, 1) = kind == 1 ? 2 : 1;
    }
}

void CVelEffect::ProcessEffect297()
{
    position = PlayerPosition();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(52, 3, {"effect\\pok1.tga", "effect\\pok3.tga", "effect\\pok2.tga"});
    if (!prim)
        return;
    position.x -= 15.0f;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = -300 - R(50);
        s.angleStep = static_cast<int16_t>(R(360));
        for (int corner : {0, 3, 1, 2})
            s.corners[corner] = position;
        s.alpha = 0;
        s.distance = 2.0f;
        Mode(s, 1) = static_cast<uint8_t>(R(5));
        Mode(s, 2) = 0;
        Mode(s, 4) = 0;
        Mode(s, 3) = static_cast<uint8_t>(20 * R(4));
        s.scale = 0.4f + 0.004f * static_cast<float>(R(100));
        s.angle2 = static_cast<int16_t>(R(360));
        s.param = static_cast<int16_t>(R(360));
    }
}

void CVelEffect::ProcessEffect503(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(109, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.scale = 2.5f;
    Value(s, 10) = m_targetPos.y;
    Value(s, 13) = 0.0f;
    Value(s, 14) = 0.0f;
    Value(s, 15) = 0.0f;
    RandomAngles(s, 1, 2, 3, 4);
    s.corners[1].x = 0.0f;
    s.corners[2] = Vec3f{-30.0f, -40.0f, 0.0f};
}

void CVelEffect::ProcessEffect506(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(111, 1, {textureName});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.distance = 0.07f;
        s.scale = 1.0f + 0.1f * static_cast<float>(R(11));
        s.frameCounter = 0;
        s.corners[2] = m_targetPos;
        RandomAngles(s, 1, 2, 3, 4);
        Value(s, 12) = 0.0f;
        s.corners[0] = m_targetPos;
        RandomAngles(s, 5, 6, 7, 8);
        Value(s, 13) = 0.0f;
        s.corners[3] = m_targetPos;
        s.size() = static_cast<float>(R(360));
        RandomAngles(s, 9, 10, 11);
        Value(s, 14) = 0.0f;
        Value(s, 15) = kind == 2 ? 4.0f : kind == 3 ? static_cast<float>(1 + R(3)) : 0.0f;
    }
}

void CVelEffect::ProcessEffect573(int8_t kind)
{
    position = PlayerPosition();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(123, 1, {segment_bursts::ScatterIcon(kind)});
    if (!prim)
        return;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.frameCounter = 0;
        Value(s, 8) = 3.0f;
        s.angle2 = static_cast<int16_t>(R(360));
        s.alpha = 0;
        Mode(s, 1) = 0;
        s.angleStep = static_cast<int16_t>(m_duration - 50);
        const auto x = static_cast<float>(R(160) - 80);
        const auto z = static_cast<float>(R(160) - 80);
        const float ground = CEffectEnvironment::Current().GetGroundHeight(position.x + x, position.z + z);
        s.corners[0] = Vec3f{position.x + x, ground - 5.0f - static_cast<float>(R(66)), position.z + z};
        RandomAngles(s, 1, 2, 3, 4);
        s.scale = 3.0f + 0.1f * static_cast<float>(R(11));
        s.size() = static_cast<float>(R(360));
        Mode(s, 3) = 7;
    }
}

void CVelEffect::ProcessEffect349B(int8_t swap, int8_t narrow)
{
    if (m_frame != 0)
        return;
    FollowMaster();
    const bool drop = R(10) == 0;
    CEffectPrim* prim = LaunchPrim(80, 1, {drop ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp"});
    if (!prim)
        return;
    prim->height = 4.0f;
    for (SPrimSegment& s : prim->segments)
    {
        s.state = 1;
        s.distance = 0.05f;
        Mode(s, 12) = static_cast<uint8_t>(swap);
        Mode(s, 13) = static_cast<uint8_t>(narrow);
        s.scale = drop ? 7.0f : 4.5f;
        for (int j = 0; j < 4; ++j)
        {
            Vec3f& c = s.corners[segment_bursts::kCornerOrder[j]];
            c.x = static_cast<float>(narrow == 0 ? R(45) - 22 : R(23) - 11);
            c.y = static_cast<float>(R(30));
            c.z = static_cast<float>(R(11) - 5);
            segment_bursts::CornerAngles(s, j);
            if (swap == 1)
                std::swap(c.x, c.z);
        }
        Mode(s, 1) = 2;
    }
}

void CVelEffect::ProcessEffect713(int8_t kind)
{
    FollowMaster();
    if (!TakeRestart() && m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(130, 1, {"effect\\whitelight.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    const int segments = kind == 1 ? 1 : CEffectPrim::kSegmentCount;
    for (int k = 0; k < segments; ++k)
    {
        SPrimSegment& s = prim->segments[k];
        s.state = 1;
        s.distance = 0.15f;
        s.scale = 2.4f;
        // Each corner drawn x, z, y and its four angles; the first corner of the single
        // column stands on the launcher.
        for (int j = 0; j < 4; ++j)
        {
            Vec3f& c = s.corners[segment_bursts::kCornerOrder[j]];
            if (kind == 1 && j == 0)
                c.x = c.z = 0.0f;
            else
            {
                c.x = static_cast<float>(R(41) - 20);
                c.z = static_cast<float>(R(41) - 20);
            }
            c.y = static_cast<float>(R(100));
            segment_bursts::CornerAngles(s, j);
            Mode(s, 12 + j) = 0;
            Mode(s, 8 + j) = 0;
        }
        for (Vec3f& c : s.corners)
            c.y = 0.0f;
        Mode(s, 1) = static_cast<uint8_t>(kind);
        for (int n = 2; n <= 5; ++n)
            Mode(s, n) = 0;
        Mode(s, 6) = kind == 2 ? 10 : 8;
    }
}
