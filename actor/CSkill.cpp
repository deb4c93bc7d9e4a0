#include "actor/CSkill.h"

#include "actor/ObjectHooks.h"
#include "actor/SSkillUnitInfo.h"

CSkill::~CSkill()
{
    Leave();
}

void CSkill::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                     const CMsgPayload* payload)
{
    switch (msg)
    {
    case MSG_UNIT_DATA:
        if (const auto* info = CMsgPayload::As<SSkillUnitInfo>(payload))
            OnUnitData(*info);
        return;
    case MSG_LOOK_VALUE:
        m_lookValue = static_cast<int32_t>(a);
        return;
    case MSG_REMOVE:
        Leave();
        return;
    case MSG_TRAP_REVEALED:
        m_revealed = true;
        isVisible = 1;
        return;
    default:
        CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
}

void CSkill::OnUnitData(const SSkillUnitInfo& info)
{
    aid = info.unitId;
    ownerId = info.creatorId;
    CGameActor::SetJob(info.kind);
    PlaceAtCell(info.x, info.y);
    isVisible = info.shown ? 1 : 0;
    m_range = info.radius;
    m_level = info.level;
    if (!m_appeared)
    {
        m_appeared = true;
        const int effectId = info.kind == kKindThunderField ? 1200 : info.kind == kKindFlowerRoad ? 1804 : 0;
        if (effectId && g_objectHooks.launchEffect)
            g_objectHooks.launchEffect(aid, effectId, position);
    }
    if (g_objectHooks.onUnitAppear)
        g_objectHooks.onUnitAppear(*this, info.kind);
}

void CSkill::Leave()
{
    if (m_left || !m_appeared)
        return;
    m_left = true;
    if (GetKind() == kKindEvilEye)
    {
        if (g_objectHooks.finishCaneEffect)
            g_objectHooks.finishCaneEffect(aid);
    }
    else if (g_objectHooks.onUnitRemove)
        g_objectHooks.onUnitRemove(*this, GetKind());
}

bool CSkill::GetPickEntry(CActorPickNode::lcPick& out) const
{
    const float half = kBareUnitPickHalf * zoom;
    if (!FillPickBox(out) && !FillPickBoxAround(half, half, out))
        return false;
    out.kind = CActorPickNode::kSkillUnit;
    out.jobOrUnit = GetKind();
    return true;
}

bool CSkill::MustLinger() const
{
    if (!GetEffects().empty())
        return true;
    return g_objectHooks.hasEffects && g_objectHooks.hasEffects(aid);
}

bool CSkill::OnProcess()
{
    if (isRemoving)
    {
        // Out of the world's lookups, kept only while its effects run.
        Leave();
        if (!MustLinger())
            return false;
    }
    return CGameActor::OnProcess();
}
