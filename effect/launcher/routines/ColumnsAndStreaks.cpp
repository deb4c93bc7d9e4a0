// Light rising around the master: a column that grows upward, thin streaks that rise or
// fall around it and a glow on the screen at it (the concentration, awakening, fury and
// agility buffs). The fury routines also tint the master for their length.

#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "effect/primitive/CEffectPrim.h"

namespace columns_and_streaks
{

using recipe::F;
using recipe::R;

constexpr const char* kConcentration = "effect\\ac_concentration.wav";
constexpr const char* kStreakTexture = "effect\\ac_center2.tga";
// The actor messages that tint an actor and take the tint off again.
constexpr int kTintMsg = 127;
constexpr int kUntintMsg = 128;
constexpr int kLastTintedFrame = 150;

// A thin streak rising around the master (tilted up) or falling (tilted down).
CEffectPrim* LaunchStreak(CVelEffect& effect, int duration, float speedDivisor, float height)
{
    CEffectPrim* p = effect.LaunchKind(16);
    if (!p)
        return nullptr;
    p->duration = duration;
    recipe::Turned(*p, F(R(360)));
    p->relPos = recipe::M(*p, 0.0f, 0.0f, F(R(7) + 2));
    recipe::Tilted(*p, 90.0f);
    p->scale = F(R(50) + 20) / speedDivisor;
    p->width = F(R(60) + 30) / 10.0f;
    p->size = height;
    return p;
}

void FinishStreak(CEffectPrim& p, float maxAlpha, uint8_t runMode)
{
    p.alpha = 0.0f;
    p.maxAlpha = maxAlpha;
    p.alphaSpeed = p.maxAlpha / 20.0f;
    p.fadeOutFrame = p.duration - 20;
    recipe::Textures(p, {kStreakTexture});
    p.segments[0].state = runMode;
}

} // namespace columns_and_streaks

CEffectPrim* CVelEffect::LaunchColumn(float heightSpeed, int life)
{
    CEffectPrim* p = LaunchKind(13);
    if (!p)
        return nullptr;
    p->duration = life;
    p->extentY = 4.5f;
    p->extentX = 4.5f;
    p->size = 10.0f;
    p->sizeSpeed = heightSpeed;
    p->sizeAccel = 0.01f;
    p->alpha = 0.0f;
    p->maxAlpha = 90.0f;
    p->alphaSpeed = p->maxAlpha / 20.0f;
    p->fadeOutFrame = p->duration - 10;
    recipe::Textures(*p, {"effect\\alpha_down.tga"});
    return p;
}

bool CVelEffect::ProcessEffect218()
{
    FollowMaster();
    if (m_frame == 0)
    {
        PlayListenerSound(columns_and_streaks::kConcentration);
        LaunchColumn(2.0f, 50);
    }
    return ProcessStr();
}

bool CVelEffect::ProcessEffect219()
{
    FollowMaster();
    if (m_frame == 30)
    {
        PlayListenerSound(columns_and_streaks::kConcentration);
        LaunchColumn(1.9f, 30);
    }
    return ProcessStr();
}

bool CVelEffect::ProcessEffect756()
{
    return RunFury(250, 250, 200, 240, 240, 120, false);
}

bool CVelEffect::ProcessEffect220()
{
    return RunFury(250, 120, 120, 240, 0, 0, true);
}

bool CVelEffect::RunFury(int tintRed, int tintGreen, int tintBlue, int red, int green, int blue, bool sound)
{
    using namespace columns_and_streaks;
    if (m_frame == 0)
    {
        if (m_master)
        {
            m_master->SendMsg(nullptr, kTintMsg, tintRed, tintGreen, tintBlue, 0);
            m_masterTinted = true;
        }
        LaunchColumn(1.0f, 50);
    }
    if (m_frame == 18)
    {
        Quake(1);
        if (sound)
            PlayListenerSound(kConcentration);
    }
    FollowMaster();
    if (m_frame >= 13 && m_frame <= 109 && m_frame % 4 == 0)
        if (CEffectPrim* p = LaunchStreak(*this, 40, 60.0f, 0.2f))
        {
            recipe::Colour(*p, red, green, blue);
            FinishStreak(*p, 180.0f, 0);
        }
    ProcessStr();
    if (m_frame <= kLastTintedFrame)
        return true;
    ClearMasterTint();
    return false;
}

void CVelEffect::ClearMasterTint()
{
    if (m_master && m_masterTinted)
        m_master->SendMsg(nullptr, columns_and_streaks::kUntintMsg, 0, 0, 0, 0);
    m_masterTinted = false;
}

void CVelEffect::ProcessEffect43()
{
    RunAgilityGlow("effect\\EF_IncAgiDex.wav", "effect\\dex_agi_up.bmp", 0);
}

void CVelEffect::ProcessEffect37()
{
    RunAgilityGlow("effect\\EF_IncAgility.wav", "effect\\agi_up.bmp", CEffectPrim::kRunAlways);
}

void CVelEffect::RunAgilityGlow(const char* sound, const char* glowTexture, uint8_t runMode)
{
    using namespace columns_and_streaks;
    StoreMasterScreenPoint();
    FollowMaster();
    if (m_frame == 0)
    {
        PlayEffectSound(sound);
        if (CEffectPrim* p = LaunchKind(0))
        {
            p->duration = m_duration;
            p->angle = 0.0f;
            p->scale = 1.5f;
            p->scaleSpeed = p->scale / recipe::DivisorF(p->duration) * -1.2f;
            p->width = 40.0f;
            p->size = 20.0f;
            p->alpha = 0.0f;
            p->maxAlpha = 200.0f;
            p->alphaSpeed = p->maxAlpha / 15.0f;
            p->fadeOutFrame = p->duration - 15;
            recipe::Textures(*p, {glowTexture});
            p->segments[0].state = runMode;
        }
    }
    if (m_frame % 2 != 0)
        return;
    if (CEffectPrim* p = LaunchStreak(*this, 50, 100.0f, 0.18f))
        FinishStreak(*p, 200.0f, runMode);
}
