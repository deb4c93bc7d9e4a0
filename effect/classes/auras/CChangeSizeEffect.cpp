#include "effect/classes/auras/CChangeSizeEffect.h"

#include "effect/CEffectMgr.h"

float CChangeSizeEffect::SizeOffsetOf(int ownerGid)
{
    CEffect* effect = g_effectMgr ? g_effectMgr->FindEffect(ownerGid, kEffectId) : nullptr;
    return effect ? effect->ParamFloat(kSizeWord) : 0.0f;
}
