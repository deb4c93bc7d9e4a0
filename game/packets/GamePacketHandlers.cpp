#include "game/packets/GamePacketHandlers.h"

#include "app/net/PacketReader.h"
#include "foundation/shell/ErrorBox.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/ActorEffectPackets.h"
#include "game/handlers/ActorNoticePackets.h"
#include "game/handlers/ActorStatePackets.h"
#include "game/handlers/AnnouncementPackets.h"
#include "game/handlers/BuyingStorePackets.h"
#include "game/handlers/ChatNoticePackets.h"
#include "game/handlers/ClockSoundPackets.h"
#include "game/handlers/EntryQueuePackets.h"
#include "game/handlers/MemorialDungeonPackets.h"
#include "game/handlers/ContentPackets.h"
#include "game/handlers/ChatRoomPackets.h"
#include "game/handlers/ExchangePacketCases.h"
#include "game/handlers/NameAnswerPackets.h"
#include "game/handlers/NpcNoticePackets.h"
#include "game/handlers/GameDialogPackets.h"
#include "game/handlers/ItemNoticePackets.h"
#include "game/handlers/ItemWindowPackets.h"
#include "game/handlers/MapMovePackets.h"
#include "game/handlers/MerchantShopPackets.h"
#include "game/handlers/NpcShopPackets.h"
#include "game/handlers/PartyBookingPackets.h"
#include "game/handlers/PartyGuildPackets.h"
#include "game/handlers/ResultNoticePackets.h"
#include "game/handlers/CompanionPackets.h"
#include "game/handlers/ShortcutPackets.h"
#include "game/handlers/StoreSearchPackets.h"
#include "game/handlers/WindowControlPackets.h"
#include "game/mode/CGameMode.h"
#include "game/packets/ChatPacketCases.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"

#include <string>
#include <utility>

void InstallGamePacketHandlers(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x0073, [](CGameMode& m, P p) { m.RecvMapEntryAccepted(p); });
    d.SetHandler(0x007F, [](CGameMode& m, P p) { m.RecvServerTick(p); });
    d.SetHandler(0x0092, [](CGameMode& m, P p) {
        m.RecvMapServerChange(p.Text(2, 16), p.I16(18), p.I16(20), p.U32(22), p.I16(26), std::string());
    });
    d.SetHandler(0x0AC7, [](CGameMode& m, P p) {
        m.RecvMapServerChange(p.Text(2, 16), p.I16(18), p.I16(20), p.U32(22), p.I16(26), p.Text(28, 128));
    });
    d.SetHandler(0x0093, [](CGameMode& m, P) { m.m_mapChangeFlag = 0; });
    d.SetHandler(0x00B3, [](CGameMode& m, P p) { m.RecvRestartAnswer(p); });
    d.SetHandler(0x018B, [](CGameMode& m, P p) { m.RecvQuitAnswer(p); });
    d.SetHandler(0x0A78, [](CGameMode& m, P p) { m.RecvCameraInfo(p); });
    d.SetHandler(0x0081, [](CGameMode& m, P p) { m.RecvDisconnectReason(p); });
    d.SetHandler(0x02EB, [](CGameMode& m, P p) { m.RecvEnterAck(p); });
    d.SetHandler(0x099B, [](CGameMode& m, P p) { m.RecvMapProperty(p); });
    d.SetHandler(0x0A38, [](CGameMode& m, P p) { m.RecvOpenUIWindow(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x0091, [](CGameMode& m, P p) { m.RecvMapChange(p); });
    d.SetHandler(0x08AE, [](CGameMode& m, P p) { m.ReplayUIEvent(p); });
    d.SetHandler(0x00B0, [](CGameMode& m, P p) { m.RecvParamChange(p); });
    d.SetHandler(0x07FE, [](CGameMode& m, P p) { m.RecvBgmChange(p); });
    d.SetHandler(0x01B0, [](CGameMode& m, P p) { m.RecvPacket01B0(p); });
    d.SetHandler(0x01AB, [](CGameMode& m, P p) { m.RecvPacket01AB(p); });
    d.SetHandler(0x019A, [](CGameMode& m, P p) { m.RecvNumberEffect(p); });
    // The ranking board: the whole record goes to the session, which shows it once.
    d.SetHandler(0x0AF6, [](CGameMode&, P p) {
        if (p.Size() >= 88)
            g_sessionMgr.SetRankingDisplay(true, p.Data());
    });
    // Name answers: a name found (0x0AF7 result 3) or the placeholder of an unknown one
    // (result 4).
    d.SetHandler(0x0194, [](CGameMode&, P p) { CGameMode::ApplyResolvedName(p.U32(2), p.Text(6, 24)); });
    d.SetHandler(0x0AF7, [](CGameMode&, P p) {
        const int result = p.I16(2);
        if (result == 3)
            CGameMode::ApplyResolvedName(p.U32(4), p.Text(8, 24));
        else if (result == 4)
            CGameMode::ApplyResolvedName(p.U32(4), MsgStr(581));
    });

    // Actors entering and leaving the view.
    const struct
    {
        uint16_t id;
        void (CGameMode::*handler)(const PacketReader&);
    } entries[] = {
        {0x07F8, &CGameMode::RecvActorEntry},       {0x0858, &CGameMode::RecvActorEntry},
        {0x01D9, &CGameMode::RecvActorEntry2},      {0x022B, &CGameMode::RecvActorEntry3},
        {0x02ED, &CGameMode::RecvActorEntry4},      {0x0079, &CGameMode::RecvActorEntryOld},
        {0x07F9, &CGameMode::RecvActorEntryB},      {0x0857, &CGameMode::RecvActorEntryB},
        {0x01D8, &CGameMode::RecvActorEntryB2},     {0x022A, &CGameMode::RecvActorEntryB3},
        {0x02EE, &CGameMode::RecvActorEntryB4},     {0x0078, &CGameMode::RecvActorEntryOldB},
        {0x007C, &CGameMode::RecvActorEntryOldC},   {0x01DA, &CGameMode::RecvActorMoveEntry},
        {0x022C, &CGameMode::RecvActorMoveEntry2},  {0x02EC, &CGameMode::RecvActorMoveEntry3},
        {0x07F7, &CGameMode::RecvActorMoveEntry3},  {0x0856, &CGameMode::RecvActorMoveEntry3},
        {0x007B, &CGameMode::RecvActorMoveEntryOld}, {0x0080, &CGameMode::RecvActorVanish},
        {0x0B0C, &CGameMode::RecvQuestNotify},      {0x09F9, &CGameMode::RecvQuestNotify2},
        {0x09C1, &CGameMode::RecvPacket09C1},       {0x0814, &CGameMode::RecvPacket0814},
        {0x0B79, &CGameMode::RecvPacket0B79},       {0x0B56, &CGameMode::RecvPacket0B56},
        {0x01D6, &CGameMode::RecvPacket01D6},       {0x0199, &CGameMode::RecvPacket0199},
        {0x09FF, &CGameMode::RecvActorEntry6},      {0x09DD, &CGameMode::RecvActorEntry5},
        {0x0915, &CGameMode::RecvActorEntry7},      {0x09FE, &CGameMode::RecvActorEntryB6},
        {0x09DC, &CGameMode::RecvActorEntryB5},     {0x090F, &CGameMode::RecvActorEntryB7},
        {0x09FD, &CGameMode::RecvActorMoveEntry5},  {0x09DB, &CGameMode::RecvActorMoveEntry4},
        {0x0914, &CGameMode::RecvActorMoveEntry6},  {0x0B05, &CGameMode::RecvActorEntry8},
        {0x0977, &CGameMode::RecvActorHp},          {0x0A36, &CGameMode::RecvActorHp2},
        {0x0B30, &CGameMode::RecvObjectsVanish},    {0x0ADD, &CGameMode::RecvGroundItemAppear3},
        {0x0196, &CGameMode::RecvStatusChange},     {0x0983, &CGameMode::RecvPacket0983},
        {0x0984, &CGameMode::RecvPacket0984},       {0x01D7, &CGameMode::RecvLookChange},
        {0x0B36, &CGameMode::RecvPacket0B36},       {0x0A17, &CGameMode::RecvDynamicNpcResult},
        {0x0A15, &CGameMode::RecvMileage},          {0x0A3F, &CGameMode::RecvPacket0A3F},
        {0x0B6B, &CGameMode::RecvPacket0B6B},       {0x0B6C, &CGameMode::RecvPacket0B6C},
        {0x0BAA, &CGameMode::RecvPacket0BAA},       {0x0B95, &CGameMode::RecvPacket0B95},
        {0x011F, &CGameMode::RecvSkillUnit},        {0x01C9, &CGameMode::RecvSkillUnit2},
        {0x08C7, &CGameMode::RecvSkillUnit3},       {0x099F, &CGameMode::RecvSkillUnit4},
        {0x09CA, &CGameMode::RecvSkillUnit5},       {0x01AC, &CGameMode::RecvPacket01AC},
        {0x0446, &CGameMode::RecvPacket0446},
    };
    d.SetHandler(0x0A02, [](CGameMode& m, P) { m.RecvSecondCostume(); });
    for (const auto& e : entries)
        d.SetHandler(e.id, [h = e.handler](CGameMode& m, P p) { (m.*h)(p); });
    // The newer NPC dialog's text: 0x0BA6 of kind 0, 0x0BA9 of kind 1. The text fills the
    // packet after the NPC id up to its stated length; a packet shorter than that 8-byte
    // head names no NPC and says nothing, so it opens no dialog.
    for (const auto& [id, kind] : {std::pair<uint16_t, int>{0x0BA6, 0}, {0x0BA9, 1}})
        d.SetHandler(id, [kind = kind](CGameMode& m, P p) {
            const size_t length = party_packets::HeldLength(p);
            if (length >= 8)
                m.RecvPacket0BA6(p.U32(4), kind, p.Text(8, length - 8));
        });
    InstallActorPacketCases(d);
    InstallActorEffectPackets(d);
    InstallActorNoticePackets(d);
    InstallActorStatePackets(d);
    InstallPartyGuildPackets(d);
    InstallShortcutPackets(d);
    InstallCompanionPackets(d);
    InstallGameDialogPackets(d);
    InstallContentPackets(d);
    InstallPartyBookingPackets(d);
    InstallStoreSearchPackets(d);
    InstallChatPacketCases(d);
    d.SetHandler(0x00B1, [](CGameMode& m, P p) { m.RecvLongParamChange(static_cast<int>(p.U16(2)), p.I32(4)); });
    d.SetHandler(0x0ACB, [](CGameMode& m, P p) {
        m.RecvLongParamChange(static_cast<int>(p.U16(2)),
                              static_cast<int64_t>((uint64_t{p.U32(8)} << 32) | p.U32(4)));
    });
    InstallItemPacketHandlers(d);
    InstallSkillListPacketHandlers(d);
    InstallTradePacketHandlers(d);
    InstallNpcShopPackets(d);
    InstallMerchantShopPackets(d);
    InstallItemWindowPackets(d);
    InstallBuyingStorePackets(d);
    InstallItemNoticePackets(d);
    InstallExchangePacketCases(d);
    InstallChatRoomPackets(d);
    InstallNameAnswerPackets(d);
    InstallNpcNoticePackets(d);
    InstallWindowControlPackets(d);
    InstallAnnouncementPackets(d);
    InstallChatNoticePackets(d);
    InstallResultNoticePackets(d);
    InstallMapMovePackets(d);
    InstallClockSoundPackets(d);
    InstallMemorialDungeonPackets(d);
    InstallEntryQueuePackets(d);
    d.SetHandler(0x01C7, [](CGameMode&, P) { ShowErrorBox("No Packet Encryption !!!", 0); });
    d.SetHandler(0x01DE, [](CGameMode& m, P p) { m.RecvSkillUse(p); });
    d.SetHandler(0x0114, [](CGameMode& m, P p) { m.RecvSkillUse2(p); });
    d.SetHandler(0x0115, [](CGameMode& m, P p) { m.RecvSkillUse3(p); });
    d.SetHandler(0x0117, [](CGameMode& m, P p) { m.RecvGroundSkillUse(p); });
    d.SetHandler(0x013E, [](CGameMode& m, P p) { m.RecvPacket013E(p, 0); });
    d.SetHandler(0x07FB, [](CGameMode& m, P p) { m.RecvPacket013E(p, 1); });
    d.SetHandler(0x0B1A, [](CGameMode& m, P p) { m.RecvPacket0B1A(p); });
    d.SetHandler(0x011A, [](CGameMode& m, P p) {
        m.RecvSkillEffect(static_cast<int>(p.U16(2)), p.I16(4), p.I32(10), p.I32(6), static_cast<int>(p.U8(14)));
    });
    d.SetHandler(0x09CB, [](CGameMode& m, P p) {
        m.RecvSkillEffect(static_cast<int>(p.U16(2)), p.I32(4), p.I32(12), p.I32(8), static_cast<int>(p.U8(16)));
    });
}
