#include "effect/classes/auras/CShowEffect.h"

#include "actor/CAbleToMakeEffect.h"
#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMgr.h"
#include "world/CWorld.h"

CShowEffect::CShowEffect() : CEffect(kEffectId) {}

CAbleToMakeEffect* CShowEffect::FindOwnerObject() const
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    return world ? world->GetGameActorByAID(m_ownerGid) : nullptr;
}

void CShowEffect::ShowForStatus(int key, int effectId)
{
    if (HasShown(key) || !g_effectMgr)
        return;
    // The owner shows it already, as an effect of the manager or of its own launcher.
    CAbleToMakeEffect* owner = FindOwnerObject();
    if (g_effectMgr->FindEffect(m_ownerGid, effectId) || (owner && owner->FindEffect(effectId)))
        return;
    SEffectLaunchInfo info;
    info.ownerGid = m_ownerGid;
    info.effectId = effectId;
    info.instanceKey = key;
    if (!g_effectMgr->LaunchEffect(info))
    {
        // An id only the owner's launcher knows.
        if (!owner || !owner->LaunchKeyedEffect(effectId, key))
            return;
    }
    m_shown[key] = effectId;
}

void CShowEffect::HideForStatus(int key)
{
    const auto found = m_shown.find(key);
    if (found == m_shown.end())
        return;
    CAbleToMakeEffect* owner = FindOwnerObject();
    if (!owner)
        return;
    owner->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_KEYED_EFFECT, key, found->second);
    m_shown.erase(found);
}

void CShowEffect::Release()
{
    if (m_shown.empty())
        return;
    CAbleToMakeEffect* owner = FindOwnerObject();
    for (const auto& [key, effectId] : m_shown)
    {
        if (owner)
            owner->SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_KEYED_EFFECT, key, effectId);
        else if (g_effectMgr && g_effectMgr->IsRegisteredEffect(effectId))
            g_effectMgr->RemoveEffectByKey(m_ownerGid, key, effectId);
    }
    m_shown.clear();
}
