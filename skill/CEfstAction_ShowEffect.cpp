#include "skill/CEfstAction_ShowEffect.h"

#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/classes/auras/CShowEffect.h"
#include "skill/CSkillActionMgr.h"

namespace
{

class CEfstAction_ShowEffect1 : public CEfstAction_ShowEffect
{
};

class CEfstAction_ShowEffect2 : public CEfstAction_ShowEffect
{
};

class CEfstAction_ShowEffect3 : public CEfstAction_ShowEffect
{
};

const SkillActionRegistration<CEfstAction, CEfstAction_ShowEffect1> kShow1(1422);
const SkillActionRegistration<CEfstAction, CEfstAction_ShowEffect2> kShow2(1423);
const SkillActionRegistration<CEfstAction, CEfstAction_ShowEffect3> kShow3(1424);

CShowEffect* FindHolder(const CGameActor& actor)
{
    return dynamic_cast<CShowEffect*>(g_effectMgr->FindEffect(actor.aid, CShowEffect::kEffectId));
}

} // namespace

void CEfstAction_ShowEffect::OnStatusOn(int efstId, int value, CGameActor* actor)
{
    if (!actor || !g_effectMgr)
        return;
    CShowEffect* holder = FindHolder(*actor);
    if (!holder)
    {
        SEffectLaunchInfo info;
        info.ownerGid = actor->aid;
        info.effectId = CShowEffect::kEffectId;
        holder = dynamic_cast<CShowEffect*>(g_effectMgr->LaunchEffect(info));
    }
    if (holder)
        holder->ShowForStatus(efstId, value);
}

void CEfstAction_ShowEffect::OnStatusOff(int efstId, int /*value*/, CGameActor* actor)
{
    if (!actor || !g_effectMgr)
        return;
    CShowEffect* holder = FindHolder(*actor);
    if (!holder)
        return;
    holder->HideForStatus(efstId);
    if (holder->GetCount() == 0)
        g_effectMgr->RemoveEffect(actor->aid, CShowEffect::kEffectId);
}

void CEfstAction_ShowEffect::OnStatusRestore(int efstId, int value, CGameActor* actor)
{
    OnStatusOn(efstId, value, actor);
}
