#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

class CAllocator;
class CEffect;
class CGameActor;

// The argument record of CEffectMgr::LaunchEffect.
struct SEffectLaunchInfo
{
    int ownerGid = 0; // 0: no owner
    int effectId = 0;
    float x = 0.0f;
    float y = 0.0f; // the height
    float z = 0.0f;
    int targetGid = 0;
    int colourParam = -1; // -1 keeps the class's default
    bool reuseExisting = false;
    int instanceKey = 0; // > 0: at most one effect per owner, id and key
};

// Starts effects by effect id through the allocator registered for the id, files each
// under its owner, advances them once per game tick, draws them once per frame and
// destroys them after the frame that may still draw them. One manager, g_effectMgr.
class CEffectMgr
{
public:
    static constexpr int kMaxEffectId = 60000;
    // The ids of the map effects that the effect-tool data of a map reaches by index.
    static constexpr int kTrackedIds[] = {974, 1025, 1039, 1073, 1412, 2343};

    static bool CreateInstance();
    static void DestroyInstance();

    CEffectMgr();
    virtual ~CEffectMgr();
    CEffectMgr(const CEffectMgr&) = delete;
    CEffectMgr& operator=(const CEffectMgr&) = delete;

    // Null when refused; an existing effect comes back unchanged.
    CEffect* LaunchEffect(SEffectLaunchInfo info);
    bool IsRegisteredEffect(int effectId) const;
    CEffect* FindEffect(int ownerGid, int effectId) const;
    CEffect* FindKeyedEffect(int ownerGid, int instanceKey, int effectId) const;
    bool HasEffect(int ownerGid, int effectId) const { return FindEffect(ownerGid, effectId) != nullptr; }
    // The index-th effect of a tracked id started since the last DeleteAllEffects; null
    // past the end and for an effect that has since been removed.
    CEffect* FindTrackedEffect(int effectId, unsigned index) const;

    // Queues the effect for destruction at the next flush and takes it out of its
    // owner's list and the tracked lists; an effect already queued stays queued once.
    // detachFromOwner is kept for the callers' sake: an effect queued without it leaves
    // its owner's list too, so a list never holds a queued effect.
    void DeleteEffect(CEffect* effect, bool detachFromOwner);
    void KillEffect(CEffect* effect, bool detachFromOwner) { DeleteEffect(effect, detachFromOwner); }
    void RemoveEffect(int ownerGid, int effectId);
    void RemoveEffectByKey(int ownerGid, int instanceKey, int effectId);
    void DeleteEffectsOfOwner(int ownerGid);
    // Releases and deletes every queued effect; the renderer calls it when it clears its
    // lists. While the effects are being walked it waits for the walk to end.
    void FlushDeletedEffects();
    void DeleteAllEffects();

    // One game tick: drops the dead, then advances the rest, by ascending owner id.
    void ProcessAll();
    // One drawn frame, by ascending owner id.
    void RenderAll();

    // Effect 200 with a lightning texture on the actor, after its job effects went.
    void ShowLightningAura(CGameActor* actor, bool show, int skip);

    // Effect-tool data of the current map (see EffectToolData).
    void LoadEffectToolData();
    bool HasTrackedEffects() const { return !m_tracked.empty(); }

    // Takes the allocator; false (and the allocator destroyed) when the id is taken.
    bool RegisterAllocator(int effectId, std::unique_ptr<CAllocator> allocator);
    bool RegisterAllEffects();
    size_t GetRegisteredCount() const { return m_allocators.size(); }
    void ClearAll();

    bool IsInitialised() const { return m_initialised; }
    size_t GetPendingCount() const { return m_pending.size(); }
    // The owner's running effects in launch order, or null when it has no entry.
    const std::vector<CEffect*>* GetOwnerList(int ownerGid) const;

private:
    template <class> friend struct ::TestAccess;

    using EffectList = std::vector<CEffect*>;

    void Detach(CEffect* effect);
    template <typename Step> void WalkOwners(Step step);
    template <typename Visit> void EachRunning(int ownerGid, Visit visit);
    void Flush();
    bool IsPending(const CEffect* effect) const { return m_pendingSet.count(effect) != 0; }

    bool m_initialised = false;
    std::map<int, std::unique_ptr<CAllocator>> m_allocators;
    std::map<int, EffectList> m_owners;
    std::vector<CEffect*> m_pending;
    std::unordered_set<const CEffect*> m_pendingSet;
    std::map<int, EffectList> m_tracked;
    // Walks in progress over the owner lists: a flush waits until the last one ends.
    int m_walkDepth = 0;
    bool m_flushWaiting = false;
};

extern CEffectMgr* g_effectMgr;
