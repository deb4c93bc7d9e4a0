#pragma once

#include "actor/ActorHooks.h"
#include "actor/CMercenaryAI.h"
#include "actor/CRenderObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CVelEffect;
class IVelEffect;

// A game object that launches effects (CVelEffect) on itself: actors, the player, skill
// units, ground items. It keeps the effects it launched and lets go of them when they
// end, when it is told to, or when it goes itself.
class CAbleToMakeEffect : public CRenderObject
{
public:
    // Effect ids a launch accepts.
    static constexpr int kMaxEffectId = 60000;
    // Launching this id only marks the object.
    static constexpr int kMarkEffectId = 127;
    // Refused while the object's flag for it is 0.
    static constexpr int kGuardedEffectId = 166;
    static constexpr int kRollingCutterEffectId = 837;
    // Actor messages every carrier handles.
    enum Message
    {
        MSG_EFFECT_ENDED = 23,         // sender: an effect that lets go of its master
        MSG_RELEASE_EFFECTS = 24,      // let go of every own effect
        MSG_REMOVE_EFFECT = 109,       // (effect id)
        MSG_REMOVE_KEYED_EFFECT = 159, // (instance key, effect id)
    };
    // Effect messages sent to a launcher effect.
    static constexpr int kEffectMsgRelease = 24;
    static constexpr int kEffectMsgParam = 80;

    CAbleToMakeEffect() = default;
    // Every effect still held is told that its master is gone.
    ~CAbleToMakeEffect() override;

    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override;

    // A launcher effect of the id on this object, its offset from the object turned by
    // angle degrees on the ground; filed in the game mode's world and in the own list.
    // Null for an id outside 0..60000, for 127 (which marks the object), for 166 while
    // the object refuses it, and when no launcher or world is there.
    CVelEffect* LaunchEffect(int effectId, float offsetX, float offsetY, float offsetZ, int angle);
    // Launches without offset, then sends the effect message 80 with the value.
    // As LaunchEffect, answering the effect as this carrier knows it; null when none.
    IVelEffect* LaunchLinkedEffect(int effectId, const Vec3f& offset, int angle)
    {
        return Launch(effectId, offset, angle).link;
    }
    CVelEffect* LaunchEffectWithDuration(int effectId, int frames);
    CVelEffect* LaunchEffectWithParam(int effectId, int param);
    // Launches without offset and gives the effect the tag or the instance key.
    CVelEffect* LaunchEffectTagged(int effectId, int tag);
    CVelEffect* LaunchKeyedEffect(int effectId, int64_t key);
    void LaunchEffect911();

    void SetOrbs(int kind, int count);

    // Own effects in launch order.
    const std::vector<IVelEffect*>& GetEffects() const { return m_effects; }
    IVelEffect* FindEffect(int effectId) const;

    uint32_t objectFlags = 0; // 0x10: the body-size flag
    uint8_t isFaded = 0;    // drawn faded (an option fades other actors)
    uint8_t launchMark = 0; // set by a launch of effect 127
    uint8_t allowsEffect166 = 1;
    IVelEffect* castEffect = nullptr;   // the cast slot
    IVelEffect* targetEffect = nullptr; // the targeted slot
    int32_t orbKind = 0;
    int32_t orbCount = 0;

    // ---- Companion AI hosts: one in the homunculus slot, one in the mercenary slot ------
    void SetHomunAI(std::unique_ptr<CMercenaryAI> ai) { m_homunAI = std::move(ai); }
    void SetMercAI(std::unique_ptr<CMercenaryAI> ai) { m_mercAI = std::move(ai); }
    CMercenaryAI* GetHomunAI() const { return m_homunAI.get(); }
    CMercenaryAI* GetMercAI() const { return m_mercAI.get(); }
    // A host in the slot, and active.
    bool HasActiveHomunAI() const { return m_homunAI && m_homunAI->IsActive(); }
    bool HasActiveMercAI() const { return m_mercAI && m_mercAI->IsActive(); }
    bool HasActiveCompanionAI() const { return HasActiveHomunAI() || HasActiveMercAI(); }

protected:
    // Launches without offset; the effect as this carrier keeps it, or null.
    IVelEffect* LaunchOwn(int effectId);
    // Lets go of one own effect: off the list and the slots, then its message 24.
    void ReleaseEffect(IVelEffect* effect);
    // Hands one effect message to every own effect.
    void SendToEffects(int msg, int64_t a, int64_t b, int64_t c);
    // Forgets the effect in the list and in both slots; true when it was held.
    bool Unlink(const IVelEffect* effect);
    // An effect was let go of: a subclass forgets whatever else it kept of it.
    virtual void OnEffectUnlinked(const IVelEffect* /*effect*/) {}
    IVelEffect* FindByObject(const CGameObject* object) const;
    // Lets go of every own effect. A subclass that forgets effects in OnEffectUnlinked
    // calls it from its own destructor, while its part of the object still exists.
    void ReleaseAll();

private:
    VelEffectMade Launch(int effectId, const Vec3f& offset, int angle);
    // Sends 24 to the first own effect that matches and lets go of it; at most one.
    template <typename Match> void ReleaseFirst(Match match);

    std::vector<IVelEffect*> m_effects;
    std::unique_ptr<CMercenaryAI> m_homunAI;
    std::unique_ptr<CMercenaryAI> m_mercAI;
};

// The ids of the latest launches, newest last, for the crash report.
void RecordEffectLaunch(int effectId);
