#include "effect/CEffectSkillHost.h"

#include "app/CSoundMgr.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/CWarningPlaneEffect.h"
#include "effect/classes/auras/CAMachineEffect.h"
#include "effect/classes/auras/CFromTheAbyssEffect.h"
#include "effect/classes/auras/CRichsCoinEffect.h"
#include "effect/classes/auras/CServantWeaponEffect.h"
#include "effect/classes/auras/CSoulCollectEffect.h"
#include "effect/classes/particles/CEmitterEffect.h"

bool CEffectSkillHost::IsRegisteredEffect(int effectId)
{
    return g_effectMgr && g_effectMgr->IsRegisteredEffect(effectId);
}

CEffect* CEffectSkillHost::LaunchManagedEffect(int ownerGid, int effectId, const Vec3f& position, int targetGid,
                                               int parameter, bool reuseExisting, int instanceKey)
{
    return LaunchInManager(ownerGid, effectId, position, targetGid, parameter, reuseExisting, instanceKey);
}

CEffect* CEffectSkillHost::LaunchInManager(int ownerGid, int effectId, const Vec3f& position, int targetGid,
                                           int parameter, bool reuseExisting, int instanceKey)
{
    if (!g_effectMgr)
        return nullptr;
    SEffectLaunchInfo info;
    info.ownerGid = ownerGid;
    info.effectId = effectId;
    info.x = position.x;
    info.y = position.y;
    info.z = position.z;
    info.targetGid = targetGid;
    info.colourParam = parameter;
    info.reuseExisting = reuseExisting;
    info.instanceKey = instanceKey;
    return g_effectMgr->LaunchEffect(info);
}

CEffect* CEffectSkillHost::FindManagedEffect(int ownerGid, int effectId)
{
    return g_effectMgr ? g_effectMgr->FindEffect(ownerGid, effectId) : nullptr;
}

void CEffectSkillHost::KillManagedEffect(CEffect* effect)
{
    if (g_effectMgr && effect)
        g_effectMgr->KillEffect(effect, true);
}

void CEffectSkillHost::RemoveManagedEffect(int ownerGid, int effectId)
{
    if (g_effectMgr)
        g_effectMgr->RemoveEffect(ownerGid, effectId);
}

void CEffectSkillHost::SetEffectStartDelay(CEffect* effect, int ms)
{
    if (effect)
        effect->SetStartDelay(ms);
}

void CEffectSkillHost::SetEffectScale(CEffect* effect, float scale)
{
    if (effect)
        effect->SetScale(scale);
}

void CEffectSkillHost::SetEffectRotation(CEffect* effect, float degrees)
{
    if (effect)
        effect->SetAngle(degrees);
}

void CEffectSkillHost::AddEffectSoundCue(CEffect* effect, const char* fileName, int frame)
{
    if (effect && fileName)
        effect->AddCue(0, fileName, frame, 0.0f);
}

void CEffectSkillHost::SetEffectPlayTime(CEffect* effect, int ms)
{
    if (effect)
        effect->SetPlayTime(ms);
}

void CEffectSkillHost::SetEffectFrameDuration(CEffect* effect, int frames)
{
    if (effect)
        effect->m_duration = frames;
}

void CEffectSkillHost::RestartEffect(CEffect* effect)
{
    if (effect)
        effect->Init();
}

void CEffectSkillHost::SetEffectIntParam(CEffect* effect, int value)
{
    if (auto* emitter = dynamic_cast<CEmitterEffect*>(effect))
        emitter->m_maxFrames = value;
    else if (auto* coins = dynamic_cast<CRichsCoinEffect*>(effect))
        coins->SetCount(value);
    else if (auto* souls = dynamic_cast<CSoulCollectEffect*>(effect))
        souls->SetSoulCount(value);
    else if (auto* abyss = dynamic_cast<CFromTheAbyssEffect*>(effect))
        abyss->SetBallCount(value);
}

void CEffectSkillHost::SetGroundSmokeRecord(CEffect* effect)
{
    auto* emitter = dynamic_cast<CEmitterEffect*>(effect);
    if (!emitter)
        return;
    // Yellowish smoke that rises fast and falls back, thirty large puffs.
    emitter->m_velocityMin = {-2.0f, 2.0f, -2.0f};
    emitter->m_velocityMax = {0.0f, -1.0f, 0.0f};
    emitter->m_acceleration = {0.0f, -7.5f, 0.0f};
    emitter->m_spread = {-1.0f, 2.0f, -1.0f};
    emitter->m_red = 255;
    emitter->m_green = 255;
    emitter->m_blue = 100;
    emitter->m_alpha = 100;
    emitter->m_rateMin = 20.0f;
    emitter->m_rateMax = 100.0f;
    emitter->m_sizeMin = emitter->m_sizeMax = 30.0f;
    emitter->m_lifeMin = 5.0f;
    emitter->m_lifeMax = 10.0f;
    emitter->m_srcBlend = 5;
    emitter->m_destBlend = 2;
    emitter->SetSpeedScale(3.0f);
    emitter->SetParticleCount(30);
    emitter->SetTextureName("smoke2.bmp");
}

int CEffectSkillHost::GetServantWeaponCount(CEffect* effect)
{
    auto* weapons = dynamic_cast<CServantWeaponEffect*>(effect);
    return weapons ? weapons->GetWeaponCount() : 0;
}

void CEffectSkillHost::AddServantWeapon(CEffect* effect)
{
    if (auto* weapons = dynamic_cast<CServantWeaponEffect*>(effect))
        weapons->AddWeapon();
}

void CEffectSkillHost::UseServantWeapon(CEffect* effect, int skillId)
{
    if (auto* weapons = dynamic_cast<CServantWeaponEffect*>(effect))
        weapons->FireWeapon(skillId);
}

void CEffectSkillHost::UseServantWeapons(int ownerGid, int skillId)
{
    auto* weapons =
        dynamic_cast<CServantWeaponEffect*>(FindManagedEffect(ownerGid, CServantWeaponEffect::kEffectId));
    if (!weapons)
        return;
    for (int held = weapons->GetWeaponCount(); held > 0; --held)
        weapons->FireWeapon(skillId);
}

void CEffectSkillHost::HandEffectSkill(CEffect* effect, int skillId)
{
    // A machine answers any skill handed to it with its attack.
    if (auto* machine = dynamic_cast<CAMachineEffect*>(effect))
        return machine->PlayAttack();
    UseServantWeapon(effect, skillId);
}

void CEffectSkillHost::PlayWave(const char* fileName, const Vec3f& position, int audibleRange, int fullVolumeRadius,
                                float volumeFactor, int /*flag*/)
{
    if (g_soundMgr && fileName)
        g_soundMgr->PlayWave(fileName, position.x, position.y, position.z, audibleRange, fullVolumeRadius,
                             volumeFactor);
}

void CEffectSkillHost::AddEffectPoint(CEffect* effect, const Vec3f& point)
{
    if (auto* plane = dynamic_cast<CWarningPlaneEffect*>(effect))
        plane->AddPlane(point);
}

void CEffectSkillHost::SetEffectEndTime(CEffect* effect, uint32_t tick)
{
    if (auto* plane = dynamic_cast<CWarningPlaneEffect*>(effect))
        plane->SetEndTime(tick);
}
