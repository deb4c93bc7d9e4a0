#include "skill/CEfstAction_ChangeSize.h"

#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/classes/auras/CChangeSizeEffect.h"
#include "skill/CSkillActionMgr.h"

namespace
{

class CEfstAction_ChangeSizeNPC : public CEfstAction_ChangeSize
{
};

class CEfstAction_ChangeSizeMonster : public CEfstAction_ChangeSize
{
};

const SkillActionRegistration<CEfstAction, CEfstAction_ChangeSizeNPC> kNpc(1420);
const SkillActionRegistration<CEfstAction, CEfstAction_ChangeSizeMonster> kMonster(1421);

} // namespace

void CEfstAction_ChangeSize::OnStatusOn(int /*efstId*/, int value, CGameActor* actor)
{
    if (!actor || !g_effectMgr)
        return;
    CEffect* effect = g_effectMgr->FindEffect(actor->aid, CChangeSizeEffect::kEffectId);
    if (!effect)
    {
        SEffectLaunchInfo info;
        info.ownerGid = actor->aid;
        info.effectId = CChangeSizeEffect::kEffectId;
        effect = g_effectMgr->LaunchEffect(info);
    }
    if (auto* size = dynamic_cast<CChangeSizeEffect*>(effect))
        size->SetSizeOffset(static_cast<float>(value) / 100.0f);
}

void CEfstAction_ChangeSize::OnStatusOff(int /*efstId*/, int /*value*/, CGameActor* actor)
{
    if (actor && g_effectMgr)
        g_effectMgr->RemoveEffect(actor->aid, CChangeSizeEffect::kEffectId);
}

void CEfstAction_ChangeSize::OnStatusRestore(int efstId, int value, CGameActor* actor)
{
    OnStatusOn(efstId, value, actor);
}
