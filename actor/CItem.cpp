#include "actor/CItem.h"

#include "actor/ActorFunctions.h"
#include "actor/GROUND_ITEM_INFO.h"
#include "actor/ObjectHooks.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int CItem::DropEffectId(int kind)
{
    static constexpr int kItemDropEffects[] = {1869, 1189, 1190, 1870, 1871};
    return kind >= 1 && kind <= 5 ? kItemDropEffects[kind - 1] : 0;
}

void CItem::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                    const CMsgPayload* payload)
{
    if (msg != kMsgItemAppear)
        return CAbleToMakeEffect::SendMsg(sender, msg, a, b, c, d, payload);
    if (const auto* info = CMsgPayload::As<GROUND_ITEM_INFO>(payload))
        Appear(*info);
}

void CItem::Appear(const GROUND_ITEM_INFO& info)
{
    // The text fills its 32 bytes when the id is long enough: never read past them.
    m_idText.assign(info.idText, strnlen(info.idText, GROUND_ITEM_INFO::kIdTextSize));
    aid = info.objectId;
    m_amount = info.amount;
    m_identified = info.identified != 0;

    CWorld* world = ObjectWorld(*this);
    // The fine cell form: sub-cell 0 is the cell's lower edge, 8 its centre.
    const auto fine = [](int32_t cell, int32_t sub) {
        return static_cast<float>(cell) + static_cast<float>(sub) / 16.0f - 0.5f;
    };
    if (world)
    {
        world->CellCentreToWorld(fine(info.cellX, info.subX), fine(info.cellY, info.subY), &position.x,
                                 &position.z);
        m_groundY = world->GetHeight(position.x, position.z);
    }
    position.y = m_groundY;
    m_falling = info.dropped != 0;
    if (m_falling)
    {
        position.y = m_groundY - kFallHeight;
        m_fallStart = platform::Clock::Milliseconds();
    }

    const std::string resName = g_sessionMgr.GetItemResName(m_idText.c_str(), m_identified);
    SetAct((resName + ".act").c_str());
    SetSpr((resName + ".spr").c_str());
    SetAction(0, 0, 1);

    const int itemId = static_cast<int>(std::strtol(m_idText.c_str(), nullptr, 10));
    m_name = g_objectHooks.itemDisplayName ? g_objectHooks.itemDisplayName(itemId, m_identified) : std::string();
    if (m_name.empty())
        m_name = m_idText;

    // A repeated record places the item again; its drop effect and its own effect (the
    // item information names one for some items) run once.
    LaunchOnce(info.showDropEffect ? DropEffectId(info.dropEffectKind) : 0, m_dropEffectShown);
    const int itemEffect = g_objectHooks.itemEffectId ? g_objectHooks.itemEffectId(itemId) : 0;
    LaunchOnce(std::max(itemEffect, 0), m_itemEffectShown);
    if (g_objectHooks.addGroundItemId)
        g_objectHooks.addGroundItemId(aid);
}

void CItem::LaunchOnce(int effectId, int& shown)
{
    if (effectId && effectId != shown && g_objectHooks.launchEffect && g_objectHooks.launchEffect(aid, effectId, position))
        shown = effectId;
}

void CItem::StepFall()
{
    if (!m_falling)
        return;
    const uint32_t elapsed = platform::Clock::Milliseconds() - m_fallStart;
    if (elapsed >= kFallMs)
    {
        position.y = m_groundY;
        m_falling = false;
        return;
    }
    // Falling faster and faster, as thrown things do.
    const float t = static_cast<float>(elapsed) / static_cast<float>(kFallMs);
    position.y = m_groundY - kFallHeight * (1.0f - t * t);
}

bool CItem::GetPickEntry(CActorPickNode::lcPick& out) const
{
    if (!FillPickBox(out))
        return false;
    out.kind = CActorPickNode::kGroundItem;
    return true;
}

bool CItem::OnProcess()
{
    StepFall();
    return CAbleToMakeEffect::OnProcess();
}
