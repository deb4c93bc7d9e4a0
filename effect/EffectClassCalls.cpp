#include "effect/EffectClassCalls.h"

#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/classes/CEnergyOrbEffect.h"

int CallEffectClass(int ownerId, int effectId, ActorEffectCall call, int a, int /*b*/)
{
    CEffect* effect = g_effectMgr ? g_effectMgr->FindEffect(ownerId, effectId) : nullptr;
    if (!effect)
        return 0;
    switch (call)
    {
    case ActorEffectCall::SetOrbCount:
        if (auto* orbs = dynamic_cast<CEnergyOrbEffect*>(effect))
            orbs->SetOrbCount(a);
        return 0;
    default:
        return 0;
    }
}
