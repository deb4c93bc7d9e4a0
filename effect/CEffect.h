#pragma once

#include "effect/CParticle.h"
#include "foundation/math/Vec3f.h"

#include <string>
#include <vector>

// One cue of an effect: kind 0 plays a sound at the effect's position relative to the
// player (param is the height), kind 1 shakes the screen; fired when the effect's frame
// counter reaches frame.
struct SEffectCue
{
    int kind = 0;
    std::string soundName;
    int frame = 0;
    float param = 0.0f;
};

// Base of every effect the effect manager creates. The manager sets owner, target,
// position, id, colour and key, then calls Init and InitSound; every game tick it asks
// RemoveIfDead and then ProcessFrame; every drawn frame RenderIfVisible; when the effect
// has been queued for deletion the flush calls Release and deletes it. The base draws
// nothing and lives as long as its owner.
class CEffect
{
public:
    static constexpr int kCueSound = 0;
    static constexpr int kCueShake = 1;

    explicit CEffect(int effectId = -1);
    virtual ~CEffect();
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // The operations every effect class may replace, in the order the classes know them.
    virtual void SetCallback(ParticleSubmit /*submit*/) {}
    virtual bool Init() { return true; }
    // Culled while the effect is at least the cull distance from the player.
    virtual void UpdateCulling();
    virtual void Update() {}
    virtual void Render() {}
    // Gives the effect's particles back to their pools; right before deletion.
    virtual void Release() {}
    virtual bool IsAlive() { return IsOwnerAlive(); }
    virtual void Reset() {}
    virtual void SetColor(int /*r*/, int /*g*/, int /*b*/) {}
    virtual void SetBlendMode(int /*mode*/) {}
    virtual void SetTexture(const std::string& /*name*/) {}
    virtual void InitSound() {}
    virtual void FastForward(float /*fraction*/) {}
    virtual void SetTimeBudget(int /*ms*/) {}
    virtual void SetRepeatCount(int /*plays*/) {}
    virtual void SetStartDelay(int /*ms*/) {}
    virtual void SetRotation(float /*degrees*/) {}
    virtual void SetStrFile(const char* /*name*/) {}
    virtual void SetRenderFlags(int /*flags*/) {}
    virtual void SetZoom(float /*zoom*/) {}
    virtual void SetAlphaFactor(float /*factor*/) {}
    virtual void SetScreenOffset(float /*x*/, float /*y*/, float /*extra*/, bool /*attachToWindow*/,
                                 int /*windowId*/)
    {
    }
    virtual int GetFrame() { return 0; }
    virtual void FadeOut() {}
    // The name of the class that plays the effect.
    virtual const char* GetClassName() const { return "CEffect"; }

    void SetOwner(int ownerGid) { m_ownerGid = ownerGid; }
    // Stores the target and copies its position as the attach position when the id
    // resolves; otherwise nothing changes.
    void SetTarget(int targetGid);
    // True when the effect has no owner or the owner still resolves.
    bool IsOwnerAlive() const;
    // Queues the effect (without detaching it) when it is no longer alive; true then.
    bool RemoveIfDead();
    // One game tick: follow the object, cull, fire the cues of this frame, Update, count.
    void ProcessFrame(int followGid);
    // Render unless culled, the player is in state 3, the owner hides its effects, or
    // effects are switched off and the effect is not forced.
    void RenderIfVisible();
    void AddCue(int kind, const char* soundName, int frame, float param);
    // The first cue of that kind moves to the frame.
    void SetCueFrame(int kind, int frame);

    int m_effectId;
    Vec3f m_position;
    Vec3f m_attachPosition;
    int m_ownerGid = 0;
    int m_targetGid = 0;
    int m_frameCounter = 0;
    int m_duration = 60;
    bool m_culled = false;
    float m_cullDistance = 130.0f;
    int m_colourParam = -1;
    std::vector<SEffectCue> m_cues;
    bool m_singleInstance = false;
    bool m_forceRender = false;
    int m_instanceKey = 0;
};
