// Small game packets that each do one thing: a guild emblem sent in pieces (0x0B36), the
// result of a dynamic NPC request (0x0A17), the mileage window (0x0A15), a card of an
// equipped item (0x0A3F), per-object owner values (0x0B6B, 0x0B6C), HP and SP of an actor
// in view (0x0BAA), the second costume window (0x0A02) and the server's graphic options
// (0x0B95).
#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "data/social/CGuildMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <string>

namespace CGameModeSmallPackets
{

constexpr int kMsgActorValues = 34;
constexpr int kMileageWindow = 267;
constexpr int kMileageMsg = 34;
constexpr int kSecondCostumeWindow = 259;
constexpr uint32_t kDynamicNpcColour = 0x0064FFFF;
constexpr int kGraphicOptionId = 1;

void SendActorValues(CGameMode& mode, int aid, int64_t a, int64_t b = 0, int64_t c = 0, int64_t d = 0)
{
    CWorld* world = mode.GetWorld();
    if (CGameActor* actor = world ? world->GetActorByAID(aid) : nullptr)
        actor->SendMsg(nullptr, kMsgActorValues, a, b, c, d);
}

} // namespace CGameModeSmallPackets

void CGameMode::RecvPacket0B36(const PacketReader& p)
{
    const int kind = p.I16(4);
    const uint32_t guildId = p.U32(6);
    const int32_t version = p.I32(10);
    const size_t length = p.U16(2) < p.Size() ? p.U16(2) : p.Size();
    const size_t size = length > 14 ? length - 14 : 0;
    if (!g_guildMgr.ReceiveEmblemPiece(kind, guildId, version, size ? p.Data() + 14 : nullptr, size))
        return;
    // The emblem is stored: the windows over the actors' heads and the guild information
    // window show it again.
    BroadcastToActorWindows(static_cast<int>(guildId));
    if (UIWindow* guildInfo = g_windowMgr.GetWindow(WID_GUILD_INFO_MANAGE))
        guildInfo->Invalidate();
}

void CGameMode::RecvDynamicNpcResult(const PacketReader& p)
{
    std::string line;
    switch (p.I32(2))
    {
    case 1:
        line = "dynamic npc create error found(unknown) ";
        break;
    case 2:
        line = "dynamic npc not found ";
        break;
    case 3:
        line = MsgStr(2631);
        break;
    case 4:
        line = MsgStr(4002);
        break;
    default:
        return;
    }
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()),
                        static_cast<intptr_t>(CGameModeSmallPackets::kDynamicNpcColour), 0, 0);
}

void CGameMode::RecvMileage(const PacketReader& p)
{
    namespace S = CGameModeSmallPackets;
    if (UIWindow* window = g_windowMgr.MakeWindow(S::kMileageWindow))
        window->SendMsg(nullptr, S::kMileageMsg, p.U8(2) != 0 ? 1 : 0, p.I32(4), p.I32(8),
                        static_cast<int8_t>(p.U8(3)));
}

void CGameMode::RecvPacket0A3F(const PacketReader& p)
{
    const int slot = CSessionMgr::GetEquipSlots(p.I16(2)).s2;
    const int cardSlot = p.I16(4);
    // A card slot outside the item's four card values is ignored.
    if (slot < 0 || cardSlot < 0 || cardSlot >= ITEM_RECORD::kCardSlots)
        return;
    CSessionMgr& session = g_sessionMgr;
    ITEM_RECORD item = session.GetEquipItem(static_cast<unsigned>(slot));
    if (item.GetItemId() == 0)
        return;
    const int action = static_cast<int>(p.U8(10));
    if (action == 1)
        item.cards[static_cast<size_t>(cardSlot)] = p.I32(6);
    else if (action == 2 || action == 3)
        item.cards[static_cast<size_t>(cardSlot)] = 0;
    session.SetEquipItem(static_cast<unsigned>(slot), item);
}

void CGameMode::RecvPacket0B6B(const PacketReader& p)
{
    const int aid = p.I32(2);
    const auto key = static_cast<int64_t>(static_cast<uint32_t>(aid));
    g_sessionMgr.m_ownedActorMarks[key] = p.I32(6);
    g_sessionMgr.m_ownedActorMarksB[key] = p.I32(10);
    CGameModeSmallPackets::SendActorValues(*this, aid, aid);
}

void CGameMode::RecvPacket0B6C(const PacketReader& p)
{
    const int aid = p.I32(2);
    const auto key = static_cast<int64_t>(static_cast<uint32_t>(aid));
    CSessionMgr& session = g_sessionMgr;
    if (session.m_ownedActorMarksB.count(key) == 0)
        return;
    const int kind = p.I16(6);
    if (kind == 5)
        session.m_ownedActorMarks[key] = p.I32(8);
    else if (kind == 6)
        session.m_ownedActorMarksB[key] = p.I32(8);
    CGameModeSmallPackets::SendActorValues(*this, aid, aid);
}

void CGameMode::RecvPacket0BAA(const PacketReader& p)
{
    const int aid = p.I32(2);
    if (!g_sessionMgr.IsOwnedActor(aid))
        CGameModeSmallPackets::SendActorValues(*this, aid, p.I32(6), p.I32(10), p.I32(14), p.I32(18));
}

void CGameMode::RecvSecondCostume()
{
    g_windowMgr.MakeWindow(CGameModeSmallPackets::kSecondCostumeWindow);
}

void CGameMode::RecvPacket0B95(const PacketReader& p)
{
    const size_t length = p.U16(2) < p.Size() ? p.U16(2) : p.Size();
    for (size_t at = 4; at + 8 <= length; at += 8)
        if (p.I32(at) == CGameModeSmallPackets::kGraphicOptionId)
            m_graphicOptionFlag = p.I32(at + 4) != 0 ? 1 : 0;
}
