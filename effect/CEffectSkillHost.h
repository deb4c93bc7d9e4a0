#pragma once

#include "game/services/CGameSkillEffectHost.h"

// The host the running program gives the session's skill effects and the skill packets:
// the actors and the map through its base, the effect manager's effects and the sounds
// here.
class CEffectSkillHost : public CGameSkillEffectHost
{
public:
    // Starts an effect through the manager; null without one or when refused.
    static CEffect* LaunchInManager(int ownerGid, int effectId, const Vec3f& position, int targetGid, int parameter,
                                    bool reuseExisting = false, int instanceKey = 0);

    bool IsRegisteredEffect(int effectId) override;
    CEffect* LaunchManagedEffect(int ownerGid, int effectId, const Vec3f& position, int targetGid, int parameter,
                                 bool reuseExisting, int instanceKey) override;
    CEffect* FindManagedEffect(int ownerGid, int effectId) override;
    void KillManagedEffect(CEffect* effect) override;
    void RemoveManagedEffect(int ownerGid, int effectId) override;
    void SetEffectStartDelay(CEffect* effect, int ms) override;
    void SetEffectScale(CEffect* effect, float scale) override;
    void SetEffectRotation(CEffect* effect, float degrees) override;
    void AddEffectSoundCue(CEffect* effect, const char* fileName, int frame) override;
    void SetEffectPlayTime(CEffect* effect, int ms) override;
    void SetEffectFrameDuration(CEffect* effect, int frames) override;
    void RestartEffect(CEffect* effect) override;
    // An emitter's frame limit, the number of coins, souls or shadow balls.
    void SetEffectIntParam(CEffect* effect, int value) override;
    void SetGroundSmokeRecord(CEffect* effect) override;
    // The servant weapons' effect: its weapons, one more summoned, one fired for a skill,
    // every held one fired for a skill, and the skill the caster's cast hands it.
    int GetServantWeaponCount(CEffect* effect) override;
    void AddServantWeapon(CEffect* effect) override;
    void UseServantWeapon(CEffect* effect, int skillId) override;
    void UseServantWeapons(int ownerGid, int skillId) override;
    void HandEffectSkill(CEffect* effect, int skillId) override;
    // Points and end time reach the area warnings; other effects keep neither.
    void AddEffectPoint(CEffect* effect, const Vec3f& point) override;
    void SetEffectEndTime(CEffect* effect, uint32_t tick) override;
    // Sounds play relative to the listener at the position given.
    void PlayWave(const char* fileName, const Vec3f& position, int audibleRange, int fullVolumeRadius,
                  float volumeFactor, int flag) override;
};
