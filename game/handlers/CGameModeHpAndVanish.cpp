// HP gauges of actors in view (0x0977, 0x0A36), the list of objects that left the view
// (0x0B30) and the newest form of an item dropped on the ground (0x0ADD).
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/GROUND_ITEM_INFO.h"
#include "app/net/PacketReader.h"
#include "game/mode/CGameMode.h"
#include "world/CWorld.h"

#include <cstdio>

namespace CGameModeHpAndVanish
{

// The gauge of 0x0A36 shows its value out of this many parts.
constexpr int kHpParts = 20;
constexpr int kMsgRemoveActorCell = 13;

void SetHp(CGameMode& mode, int aid, int hp, int maxHp)
{
    CWorld* world = mode.GetWorld();
    if (CGameActor* actor = world ? world->GetActorByAID(aid) : nullptr)
        actor->SendMsg(nullptr, CGameActor::MSG_SET_HP, hp, maxHp, 0);
}

} // namespace CGameModeHpAndVanish

void CGameMode::RecvActorHp(const PacketReader& p)
{
    CGameModeHpAndVanish::SetHp(*this, p.I32(2), p.I32(6), p.I32(10));
}

void CGameMode::RecvActorHp2(const PacketReader& p)
{
    CGameModeHpAndVanish::SetHp(*this, p.I32(2), static_cast<int8_t>(p.U8(6)), CGameModeHpAndVanish::kHpParts);
}

void CGameMode::RecvObjectsVanish(const PacketReader& p)
{
    if (!m_world)
        return;
    const size_t length = p.U16(2);
    const size_t end = length < p.Size() ? length : p.Size();
    for (size_t at = 4; at + 4 <= end; at += 4)
    {
        const int id = p.I32(at);
        if (m_world->DeleteActor(id))
            SendMsg(CGameModeHpAndVanish::kMsgRemoveActorCell, id);
        else if (m_world->DeleteItem(id))
            RemoveGroundItemId(id);
        else
            DeleteSkillUnits(id);
    }
}

void CGameMode::RecvGroundItemAppear3(const PacketReader& p)
{
    if (!m_world)
        return;
    GROUND_ITEM_INFO info;
    const int itemId = p.I32(6);
    std::snprintf(info.idText, sizeof info.idText, "%d", itemId);
    info.objectId = p.I32(2);
    info.itemType = static_cast<int16_t>(p.U16(10));
    info.identified = static_cast<int8_t>(p.U8(12));
    info.cellX = p.I16(13);
    info.cellY = p.I16(15);
    info.subX = static_cast<int32_t>(p.U8(17));
    info.subY = static_cast<int32_t>(p.U8(18));
    info.amount = p.I16(19);
    info.showDropEffect = static_cast<uint8_t>(p.U8(21));
    info.dropEffectKind = static_cast<int16_t>(p.U16(22));
    info.dropped = 1;
    CGameObject* item = m_world->GetItem(info.objectId);
    if (!item)
    {
        item = new CItem;
        item->aid = info.objectId;
        if (!m_world->AddItem(item))
        {
            delete item;
            return;
        }
    }
    item->SendMsg(nullptr, CItem::kMsgItemAppear, 0, 0, 0, 0, &info);
}
