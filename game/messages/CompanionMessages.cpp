#include "game/messages/CompanionMessages.h"

#include "app/net/PacketWriter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <cstring>

namespace CompanionMessages
{

namespace
{

std::vector<uint8_t> NameRequest(uint16_t id, const char* name)
{
    if (!name)
        return {};
    const size_t length = strnlen(name, 23);
    return PacketWriter(id).Text(name, length, 24).Done();
}

} // namespace

std::vector<uint8_t> Request(int msg, intptr_t a)
{
    const auto command = static_cast<uint32_t>(a);
    switch (msg)
    {
    case kRenamePet:
        return NameRequest(0x01A5, reinterpret_cast<const char*>(a));
    case kRenameHomun:
        return NameRequest(0x0231, reinterpret_cast<const char*>(a));
    case kPetCommand:
        return PacketWriter(0x01A1).U8(command).Done();
    case kHomunCommand:
        return PacketWriter(0x022D).U16(0).U8(command).Done();
    case kMercCommand:
        return PacketWriter(0x029F).U8(command).Done();
    default:
        return {};
    }
}

bool PetFoodAtHand()
{
    const int food = g_sessionMgr.GetPetFood(g_sessionMgr.m_petClass);
    if (g_sessionMgr.FindInventoryItemById(food, false).count >= 1)
        return true;
    ITEM_RECORD record;
    record.SetItemId(food);
    const std::string line = CSessionMgr::FormatMsg(591, CSessionMgr::GetItemDisplayName(record));
    for (int chatMsg : {1, 19})
        g_windowMgr.SendMsg(chatMsg, reinterpret_cast<intptr_t>(line.c_str()), 0x1E1EF5);
    return false;
}

} // namespace CompanionMessages

void InstallCompanionMessages(CGameMsgHandlers& handlers)
{
    namespace C = CompanionMessages;
    for (const int msg : {C::kRenamePet, C::kPetCommand, C::kHomunCommand, C::kRenameHomun, C::kMercCommand})
        handlers.SetHandler(msg, [msg](CGameMode&, intptr_t a, intptr_t, intptr_t c, intptr_t) {
            if (msg == C::kPetCommand && c == 1 && !C::PetFoodAtHand())
                return 0;
            std::vector<uint8_t> bytes = C::Request(msg, a);
            if (bytes.empty())
                return 0;
            PacketWriter packet(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
            packet.Bytes(bytes.data() + 2, bytes.size() - 2);
            SendWholeRequest(packet);
            return 0;
        });
}
