// Routines that launch one primitive on frame 0 whose first segment is the whole shape: a
// torch at the target, explosions and thunder balls, footprints, sword and guard auras, a
// target mark, rising sparkles, magic circles under the master and bursting lights.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RoutineSteps.h"

#include <algorithm>
#include <cmath>
#include <string>

using routine_steps::BelowTurn;
using routine_steps::Direction;
using routine_steps::On;
using routine_steps::R;
using routine_steps::SegmentsOff;
using routine_steps::Value;

void CVelEffect::ProcessEffect787(int8_t mode)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    FollowMaster();
    CEffectPrim* prim = LaunchPrim(133, 13, {});
    if (!prim)
        return;
    for (int i = 0; i < 13; ++i)
    {
        const std::string name =
            std::string("effect\\torch_red") + (i < 9 ? "0" : "") + std::to_string(i + 1) + ".bmp";
        prim->textures[static_cast<size_t>(i)] = LoadRoutineTexture(name.c_str());
    }
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.scale = 12.0f;
    s.corners[2].y = position.y - 12.0f;
    s.pointDone[2] = 4;
    Value(s, 10) = 0.0f;
    s.angle2 = 135;
    s.size() = 0.0f;
    s.alpha = 0;
    prim->bindOffset = m_targetPos;
    // The flame faces away from the launcher.
    s.param = BelowTurn(Direction(m_targetPos, position) + 180);
    s.corners[0] = Vec3f{m_targetPos.x, s.corners[2].y, m_targetPos.z};
    s.angleStep = static_cast<int16_t>(R(360));
    s.pointDone[0] = 0;
    s.pointDone[4] = static_cast<uint8_t>(mode);
}

void CVelEffect::ProcessEffect365(const char* textureName, int32_t startFrame, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(88, 1, {textureName}, 0 | 1 | 5);
    if (!prim)
        return;
    switch (kind)
    {
    case 1:
        prim->height = 101.0f;
        break;
    case 2:
        prim->height = 102.0f;
        break;
    case 3:
        prim->height = 111.0f;
        break;
    case 4:
        prim->height = 113.0f;
        break;
    case 10:
        prim->height = 114.0f;
        break;
    default:
        break;
    }
    SegmentsOff(*prim);
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    s.frameCounter = startFrame;
    if (kind == 3)
    {
        s.scale = 13.0f;
        Value(s, 1) = static_cast<float>(-5 - R(6));
    }
    else
    {
        s.scale = 15.0f;
        Value(s, 1) = -5.0f;
    }
    s.param = 0;
    s.alpha = 0;
}

void CVelEffect::ProcessEffect326(const char* textureName, int8_t large)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(67, 1, {textureName}, 1);
    if (!prim)
        return;
    prim->height = large == 1 ? 100.0f : 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.scale = large == 1 ? 6.0f : 5.0f;
    s.param = 0;
    // The footprint's turn comes with the target's x; out-of-range values turn it not at all.
    const float turn = m_targetPos.x;
    s.angleStep =
        std::isfinite(turn) ? static_cast<int16_t>(std::clamp(turn, -32768.0f, 32767.0f)) : int16_t{0};
    s.alpha = 150;
    Value(s, 1) = -0.2f;
}

void CVelEffect::LaunchAura(const char* textureName, const char* second, float distance, uint8_t mode)
{
    CEffectPrim* prim = LaunchPrim(61, 2, {textureName, second});
    if (!prim)
        return;
    prim->height = 11.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.distance = distance;
    s.alpha = 0;
    s.scale = 1.0f;
    Value(s, 1) = 0.0f;
    s.pointDone[0] = mode;
}

void CVelEffect::ProcessBlackMaximizePowerSwordBic(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\black_maximize_power_sword_bic.wav");
    LaunchAura(textureName, "effect\\a01.bmp", 10.0f, 1);
}

void CVelEffect::ProcessKyrieGuard(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("effect\\kyrie_guard.wav");
    LaunchAura(textureName, "effect\\guardK2.tga", 7.8f,
               static_cast<uint8_t>(kind >= 2 && kind <= 5 ? kind : 0));
}

void CVelEffect::ProcessEffect513()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(112, 1, {"effect\\magic_target.tga"});
    if (!prim)
        return;
    SegmentsOff(*prim);
    prim->segments[0].state = 1;
    prim->segments[0].angleStep = 0;
}

void CVelEffect::ProcessPikapika()
{
    FollowMaster();
    if (m_frame != 0)
        return;
    PlayEffectSound("_heal_effect.wav", 150.0f);
    CEffectPrim* prim = LaunchPrim(58, 1, {"effect\\pikapika2.bmp"});
    if (!prim)
        return;
    prim->height = 0.0f;
    SPrimSegment& s = On(*prim, 0);
    s.scale = 10.0f;
    s.alpha = 0;
    s.corners[0] = Vec3f{position.x, position.y - 12.0f, position.z};
    Value(s, 7) = 0.02f;
    s.angle2 = static_cast<int16_t>(R(360));
    s.pointDone[0] = 0;
    s.pointDone[2] = 1;
    s.size() = static_cast<float>(R(360));
    for (int k = 1; k < CEffectPrim::kSegmentCount; ++k)
    {
        prim->segments[k].state = 0;
        prim->segments[k].alpha = 0;
    }
}

void CVelEffect::ProcessEffect436(const char* textureName)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(104, 1, {textureName}, 0x201);
    if (!prim)
        return;
    prim->height = 0.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = On(*prim, 0);
    s.distance = 8.0f;
    s.alpha = 0;
    s.scale = 8.0f;
    s.angle2 = 180;
}

void CVelEffect::ProcessEffect650B(const char* textureName, int8_t kind)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(26, 1, {textureName});
    if (!prim)
        return;
    const bool sized = kind == 4 || kind == 14;
    prim->height = sized ? 111.0f : kind == 5 ? 112.0f : 110.0f;
    SegmentsOff(*prim);
    SPrimSegment& s = prim->segments[0];
    s.state = 1;
    if (kind == 2 || kind == 3)
        s.scale = 40.0f;
    else if (sized)
        s.scale = m_params[0] > 0.0f ? m_params[0] : 40.0f;
    else
        s.scale = 30.0f;
    if (kind == 0 || kind == 2)
    {
        s.angleStep = 0;
        s.alpha = 200;
        Value(s, 1) = -0.5f;
    }
    else if (sized || kind == 5)
    {
        s.angleStep = 0;
        s.alpha = 250;
        Value(s, 1) = -0.5f;
    }
    else
    {
        s.angleStep = 358;
        s.alpha = 50;
        Value(s, 1) = -0.4f;
    }
    Value(s, 5) = static_cast<float>(kind);
}

void CVelEffect::ProcessEffect203(int8_t count, int8_t mode)
{
    FollowMaster();
    if (m_frame != 0)
        return;
    CEffectPrim* prim = LaunchPrim(35, 5,
                                   {"effect\\super1.bmp", "effect\\super2.bmp", "effect\\super3.bmp",
                                    "effect\\super4.bmp", "effect\\super5.bmp"},
                                   0 | 1 | 5);
    if (!prim)
        return;
    routine_steps::SetLightSegments(*prim, count, 3.5f, {70, 130, 190, 250}, static_cast<uint8_t>(mode));
}
