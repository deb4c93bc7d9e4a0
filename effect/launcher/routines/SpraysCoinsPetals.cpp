// Routines that throw out many small pictures at once or keep doing so: a spray of light
// flakes, a ring of coins or spheres counted by the target vector, falling petals, a
// thunder-storm column and a late flash.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>
#include <cmath>

using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

namespace sprays_coins_petals
{

constexpr int kFlakeLife = 50;
constexpr int kFlakeFade = 20;
constexpr float kFlakeAlpha = 60.0f;
constexpr int kMaxCoins = 5;
constexpr int kLateFlashFrame = 100;

const char* CoinTexture(int kind)
{
    switch (kind)
    {
    case 4:
        return "effect\\RL_richs_coin_B\\rcoin1.bmp";
    case 10:
        return "effect\\fire-1.bmp";
    case 11:
        return "effect\\lightning-1.bmp";
    case 12:
        return "effect\\water-1.bmp";
    case 13:
        return "effect\\stone-1.bmp";
    default:
        return "effect\\thunder_center.bmp";
    }
}

} // namespace sprays_coins_petals

void CVelEffect::ProcessIncAgility456(int8_t kind)
{
    StoreMasterScreenPoint();
    FollowMaster();
    if (m_frame == 0)
        PlayEffectSound(kind == 3 ? "effect\\소울 체인지.wav" : "effect\\EF_IncAgility.wav");
    if (m_frame % 2 != 0)
        return;
    CEffectPrim* prim = LaunchPrim(16, 1, {"effect\\ac_center2.tga"}, 1);
    if (!prim)
        return;
    prim->duration = sprays_coins_petals::kFlakeLife;
    // A random direction on the ground, 2 to 8 out, then the flake laid flat.
    prim->transform.MakeRotateY(DegToRad(R(360)));
    TransformPoint(&prim->relPos, Vec3f{0.0f, 0.0f, static_cast<float>(2 + R(7))}, prim->transform);
    prim->transform.MakeRotateX(DegToRad(90));
    const int r1 = R(50);
    if (kind >= 2)
    {
        prim->scale = static_cast<float>(40 + r1) / 100.0f;
        prim->width = static_cast<float>(40 + R(100)) / 10.0f;
        prim->size = 0.1f + 0.05f * static_cast<float>(R(6));
    }
    else
    {
        prim->scale = static_cast<float>(20 + r1) / 100.0f;
        prim->width = static_cast<float>(20 + R(100)) / 10.0f;
        prim->size = 0.1f + 0.1f * static_cast<float>(R(4));
    }
    prim->alpha = 0.0f;
    prim->maxAlpha = sprays_coins_petals::kFlakeAlpha;
    prim->alphaSpeed = prim->maxAlpha / static_cast<float>(sprays_coins_petals::kFlakeFade);
    prim->fadeOutFrame = prim->duration - sprays_coins_petals::kFlakeFade;
}

void CVelEffect::ProcessRcoin(int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    const float d = m_targetPos.x;
    const int n = std::min(routine_steps::WholeCount(d), sprays_coins_petals::kMaxCoins);
    for (int i = 0; i < n; ++i)
    {
        CEffectPrim* prim = LaunchPrim(32, 1, {sprays_coins_petals::CoinTexture(kind)});
        if (!prim)
            return;
        SPrimSegment& s = prim->segments[0];
        s.state = 1;
        for (int v = 1; v <= 6; ++v)
            Value(s, v) = static_cast<float>(R(360));
        const float left = d - static_cast<float>(i);
        if (kind == 1)
        {
            Value(s, 7) = static_cast<float>(72 * i);
            Value(s, 8) = -14.0f;
            s.scale = 1.3f;
            Value(s, 10) = 1.0f;
            s.pointDone[0] = 0;
        }
        else if (kind == 3 || kind == 4)
        {
            Value(s, 7) = d <= 5.0f ? static_cast<float>(i) * 360.0f / d : static_cast<float>(72 * i);
            Value(s, 8) = -15.0f;
            s.scale = d > 5.0f && left >= 6.0f ? 2.0f : 1.0f;
            Value(s, 10) = 0.0f;
            s.pointDone[0] = 1;
        }
        else
        {
            Value(s, 7) = static_cast<float>(72 * i);
            Value(s, 8) = -15.0f;
            s.scale = 2.0f;
            Value(s, 10) = 0.0f;
            s.pointDone[0] = 0;
            if (d > 10.0f)
                s.pointDone[0] = left >= 11.0f ? 21 : 20;
            else if (d > 5.0f && left >= 6.0f)
                s.pointDone[0] = 20;
            if (kind >= 10)
            {
                Value(s, 7) =
                    static_cast<float>(routine_steps::BelowTurn(static_cast<int>(Value(s, 7)) + R(360)));
                s.pointDone[0] = static_cast<uint8_t>(kind);
                s.scale = 6.0f;
            }
        }
        s.size() = static_cast<float>(R(360));
        s.alpha = 0;
        s.frameCounter = 0;
    }
}

void CVelEffect::ProcessWedding(const char* textureName, int8_t silent)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    if (silent == 0)
        PlayEffectSound("effect\\wedding.wav");
    CEffectPrim* prim = LaunchPrim(78, 1, {textureName});
    if (!prim)
        return;
    for (int k = 0; k < CEffectPrim::kSegmentCount; ++k)
    {
        SPrimSegment& s = On(*prim, k);
        s.distance = 0.3f + 0.01f * static_cast<float>(R(31));
        s.angleStep = static_cast<int16_t>(R(360));
        s.param = static_cast<int16_t>(45 * k);
        s.alpha = 0;
        for (int v = 1; v <= 3; ++v)
            Value(s, v) = static_cast<float>(R(360));
        const auto x = static_cast<float>(R(101) - 50);
        const auto y = static_cast<float>(-110 - R(50));
        const auto z = static_cast<float>(R(101) - 50);
        s.corners[0] = Vec3f{x, y, z};
        s.scale = 0.25f + 0.01f * static_cast<float>(R(26));
        s.angle2 = 0;
    }
}

void CVelEffect::ProcessEffect665()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(127, 1, {"effect\\썬더스톰파티클.tga"});
    if (!prim)
        return;
    prim->height = 0.0f;
    const float h = m_params[0] > 1.0f ? m_params[0] : 50.0f;
    SPrimSegment& s = On(*prim, 0);
    s.scale = 1.0f;
    s.alpha = 0;
    s.corners[2] = Vec3f{0.0f, -h, 0.0f};
    s.angleStep = 0;
    Value(s, 2) = 1.0f;
    s.angle2 = static_cast<int16_t>(R(360));
    s.pointDone[0] = 0;
    s.pointDone[2] = 2;
    s.pointDone[4] = static_cast<uint8_t>(routine_steps::WholeCount(h) & 0xFF);
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
    {
        prim->segments[k].state = 1;
        prim->segments[k].alpha = 0;
    }
}

void CVelEffect::ProcessEffect340(const char* textureName)
{
    if (m_frame != sprays_coins_petals::kLateFlashFrame)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(74, 1, {textureName});
    if (!prim)
        return;
    position.y -= 10.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.scale = 8.0f;
    s.alpha = 0;
    s.angle2 = 360;
}
