#pragma once

#include "foundation/math/Vec3f.h"
#include "session/CEffectDurationTable.h"

#include <cstdint>

class CGameActor;
class CVelEffect;
class CEffect;

// What the skill-effect operations of the session ask of the actors, the effect manager,
// the effect launcher, the sound manager, the game mode and the skill-action registry.
// Actors and effects travel as opaque pointers that only the host looks into, so the
// session builds and runs without those subsystems; they install a host that forwards to
// themselves. The base class answers as if none of them existed: no actor values, no
// registered effect, nothing created, no sound, no skill action.
class CSkillEffectHost
{
public:
    virtual ~CSkillEffectHost() = default;

    // Actors: the game id that the effect manager takes as owner and target, the
    // position, the facing angle in degrees and the attached effects.
    virtual int GetActorGid(CGameActor* /*actor*/) { return 0; }
    virtual Vec3f GetActorPosition(CGameActor* /*actor*/) { return {}; }
    virtual float GetActorFacing(CGameActor* /*actor*/) { return 0.0f; }
    virtual bool ActorHasEffect(CGameActor* /*actor*/, int /*effectId*/) { return false; }
    // The local player actor of the current world; null outside a world.
    virtual CGameActor* GetLocalPlayer() { return nullptr; }

    // Launcher effects: created on an actor; null when the effect cannot be made.
    virtual CVelEffect* LaunchActorEffect(CGameActor* /*actor*/, int /*effectId*/, const Vec3f& /*offset*/,
                                          int /*option*/)
    {
        return nullptr;
    }
    // The aim message: the effect flies to or points at the position.
    virtual void SendEffectAim(CVelEffect* /*effect*/, const Vec3f& /*position*/) {}
    // The count message: a number the effect keeps (the launcher holds at most 50).
    virtual void SendEffectCount(CVelEffect* /*effect*/, int /*count*/) {}

    // Effect-manager effects: ids with a registered allocator.
    virtual bool IsRegisteredEffect(int /*effectId*/) { return false; }
    virtual CEffect* LaunchManagedEffect(int /*ownerGid*/, int /*effectId*/, const Vec3f& /*position*/,
                                         int /*targetGid*/, int /*parameter*/, bool /*reuseExisting*/,
                                         int /*instanceKey*/)
    {
        return nullptr;
    }
    virtual CEffect* FindManagedEffect(int /*ownerGid*/, int /*effectId*/) { return nullptr; }
    // Ends an effect found running (detached from its owner), and every effect of an id
    // an owner runs.
    virtual void KillManagedEffect(CEffect* /*effect*/) {}
    virtual void RemoveManagedEffect(int /*ownerGid*/, int /*effectId*/) {}
    // The servant weapons an effect holds, one more of them, and one used for a skill.
    virtual int GetServantWeaponCount(CEffect* /*effect*/) { return 0; }
    virtual void AddServantWeapon(CEffect* /*effect*/) {}
    virtual void UseServantWeapon(CEffect* /*effect*/, int /*skillId*/) {}
    // The effect's integer parameter setter: the frames an emitter runs, the count of a
    // counting effect.
    virtual void SetEffectIntParam(CEffect* /*effect*/, int /*value*/) {}
    // The record of the rising smoke a ground skill leaves behind, on an emitter.
    virtual void SetGroundSmokeRecord(CEffect* /*effect*/) {}
    // Changes made to an effect-manager effect right after it was created: a start delay
    // in ms, a size factor, a turn about the vertical axis in degrees, and a sound played
    // when the effect reaches a frame.
    virtual void SetEffectStartDelay(CEffect* /*effect*/, int /*ms*/) {}
    virtual void SetEffectScale(CEffect* /*effect*/, float /*scale*/) {}
    virtual void SetEffectRotation(CEffect* /*effect*/, float /*degrees*/) {}
    virtual void AddEffectSoundCue(CEffect* /*effect*/, const char* /*fileName*/, int /*frame*/) {}
    // How long the effect plays in ms, its duration in frames, and a fresh start of it.
    virtual void SetEffectPlayTime(CEffect* /*effect*/, int /*ms*/) {}
    virtual void SetEffectFrameDuration(CEffect* /*effect*/, int /*frames*/) {}
    virtual void RestartEffect(CEffect* /*effect*/) {}
    // A launcher effect's message with two values and a point (the aim is message 14).
    virtual void SendEffectMessage(CVelEffect* /*effect*/, int /*msg*/, int /*a*/, int /*b*/,
                                   const Vec3f& /*point*/)
    {
    }
    // The servant weapons an owner's effect holds are each used once for the skill.
    virtual void UseServantWeapons(int /*ownerGid*/, int /*skillId*/) {}
    // The skill operation of an effect that takes skills (the servant weapons' effect fires
    // one, the machine attacks).
    virtual void HandEffectSkill(CEffect* /*effect*/, int /*skillId*/) {}
    // The world points an area effect covers, one more of them, and the tick at which it
    // ends; effects that keep no points ignore both.
    virtual void AddEffectPoint(CEffect* /*effect*/, const Vec3f& /*point*/) {}
    virtual void SetEffectEndTime(CEffect* /*effect*/, uint32_t /*tick*/) {}
    // Lifetime of an effect id in frames, from the effect duration table.
    virtual int GetEffectDuration(int effectId) { return CEffectDurationTable::Get(effectId); }

    // A sound effect at a position relative to the listener.
    virtual void PlayWave(const char* /*fileName*/, const Vec3f& /*position*/, int /*audibleRange*/,
                          int /*fullVolumeRadius*/, float /*volumeFactor*/, int /*flag*/)
    {
    }

    // Game-mode operations; the session asks for them only while a game mode exists.
    virtual void StartEffect(int /*effectId*/, CGameActor* /*owner*/, CGameActor* /*target*/,
                             int /*parameter*/)
    {
    }
    virtual void NewArrowEffect(const Vec3f& /*from*/, const Vec3f& /*to*/, float /*speed*/) {}
    virtual int SpawnEffectLauncher(const Vec3f& /*position*/, int /*effectId*/, int /*lifetimeFrames*/,
                                    int /*parameter*/)
    {
        return 0;
    }
    virtual float GetCameraAngle() { return 0.0f; }
    // World position <-> map cell (the cell's centre); the ground height at a position.
    virtual void WorldToCell(float /*x*/, float /*z*/, int* /*cellX*/, int* /*cellY*/) {}
    virtual void CellToWorld(int /*cellX*/, int /*cellY*/, float* /*x*/, float* /*z*/) {}
    virtual float GetGroundHeight(float /*x*/, float /*z*/) { return 0.0f; }

    // The cast and use motions of the skill action registered for a skill id; false when
    // no action class is registered for it.
    virtual bool GetSkillActionMotions(int /*skillId*/, int* /*castMotion*/, int* /*useMotion*/)
    {
        return false;
    }
};
