#pragma once

#include "effect/CParticle.h"
#include "foundation/math/Vec3f.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

class CAbleToMakeEffect;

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
    static constexpr int kHiddenOwnerExemptId = 1900;
    // The generic parameter words the data-driven setters address by key.
    static constexpr int kParamWords = 27;
    // Keys 16 and 42 name words 0 and 1, keys 17..41 the words key - 15; -1 for any other.
    static constexpr int ParamWordOfKey(int key)
    {
        if (key == 16)
            return 0;
        if (key == 42)
            return 1;
        return key >= 17 && key <= 41 ? key - 15 : -1;
    }
    // Keys 17, 19 and 20 are stored as whole numbers, the rest as floats.
    static constexpr bool IsIntParamKey(int key) { return key == 17 || key == 19 || key == 20; }

    explicit CEffect(int effectId = -1);
    virtual ~CEffect();
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // The operations every effect class may replace, in the order the classes know them.
    virtual void SetCallback(ParticleSubmit /*submit*/) {}
    virtual bool Init() { return true; }
    // Culled while the effect is at least the cull distance from the player; answers
    // the flag (the emitters answer whether they are out of range).
    virtual bool UpdateCulling();
    virtual void Update() {}
    virtual void Render() {}
    // Gives the effect's particles back to their pools; right before deletion.
    virtual void Release() {}
    virtual bool IsAlive() { return IsOwnerAlive(); }
    virtual void Reset() {}
    virtual void SetColor(int /*r*/, int /*g*/, int /*b*/) {}
    // Accepted by every effect; no class uses it.
    virtual void SetOption(int /*option*/) {}
    virtual void SetBlendMode(int /*mode*/) {}
    virtual void SetTexture(const std::string& /*name*/) {}
    virtual void InitSound() {}
    virtual void SetStartProgress(float /*fraction*/) {}
    virtual void SetPlayTime(int /*ms*/) {}
    virtual void SetRepeatCount(int /*plays*/) {}
    virtual void SetStartDelay(int /*ms*/) {}
    virtual void SetAngle(float /*degrees*/) {}
    virtual void SetStrFile(const char* /*name*/) {}
    virtual void SetRenderFlags(int /*flags*/) {}
    virtual void SetScale(float /*zoom*/) {}
    virtual void SetAlpha(float /*factor*/) {}
    // A script's field of the effect (the field code and its numbers): the keyed parameter
    // words by default; classes with fields of their own take them here.
    virtual void SetScriptField(int code, const std::vector<double>& values);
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
    // Fires every cue whose frame is the frame counter, in the order they were added.
    void PlayDueCues();
    // Render unless the player is in state 3, effects are switched off and the effect is
    // not forced, another player character carrying it is hidden, or it is culled.
    void RenderIfVisible();
    // The frame counter has reached the duration.
    bool IsFinished() const { return m_frameCounter >= m_duration; }
    // The effect is nearer to the player than its cull distance.
    bool IsWithinCullDistance() const;
    // A quad lying on the ground takes its size, turn, turn step and alpha from the
    // parameter words, and is drawn against the inverse source colour.
    void ResetFloorQuad(CParticle& quad) const;
    // The owner is not shown, or its state hides its effects.
    static bool HidesEffects(const CAbleToMakeEffect& owner);
    // The one effect drawn on a hidden player character.
    bool IgnoresOwnerHiding() const { return m_effectId == kHiddenOwnerExemptId; }
    void AddCue(int kind, const char* soundName, int frame, float param);
    // The first cue of that kind moves to the frame.
    void SetCueFrame(int kind, int frame);

    // Writes the value into the word of the key as that word is typed (keys 18 and 21..41
    // take the whole number as a float); an unknown key changes nothing. False then.
    bool SetParamByKey(int key, double value);
    float ParamFloat(int word) const { return std::bit_cast<float>(m_params[static_cast<size_t>(word)]); }
    int32_t ParamInt(int word) const { return std::bit_cast<int32_t>(m_params[static_cast<size_t>(word)]); }
    void SetParamFloat(int word, float value) { m_params[static_cast<size_t>(word)] = std::bit_cast<uint32_t>(value); }
    void SetParamInt(int word, int32_t value) { m_params[static_cast<size_t>(word)] = std::bit_cast<uint32_t>(value); }

    int m_effectId;
    Vec3f m_position;
    Vec3f m_attachPosition;
    int m_ownerGid = 0;
    int m_targetGid = 0;
    int m_frameCounter = 0;
    int m_duration = 60;
    bool m_culled = false;
    float m_cullDistance = 130.0f;
    // Each word a float or a whole number, as the key that writes it says; all 0 at first.
    std::array<uint32_t, kParamWords> m_params{};
    int m_colourParam = -1;
    std::vector<SEffectCue> m_cues;
    // Launched with an instance key, or a class that loops until removed: the manager
    // hands this effect back instead of starting a second one.
    bool m_isExclusive = false;
    // The emitters' own range flag, set by their culling and read by their Update.
    bool m_isOutOfRange = false;
    bool m_forceRender = false;
    int m_instanceKey = 0;
};
