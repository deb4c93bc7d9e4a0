#include "game/messages/MoveRequestMessage.h"

#include "app/net/CVelConnection.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"

std::array<uint8_t, 5> MoveRequestMessage::Packet(int x, int y)
{
    const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    return {static_cast<uint8_t>(kPacketId), static_cast<uint8_t>(kPacketId >> 8), static_cast<uint8_t>(ux >> 2),
            static_cast<uint8_t>((ux << 6) | ((uy >> 4) & 0x3F)), static_cast<uint8_t>(uy << 4)};
}

void InstallMoveRequestMessage(CGameMsgHandlers& handlers)
{
    handlers.SetHandler(MoveRequestMessage::kMsgMoveToCell, [](CGameMode& mode, intptr_t a, intptr_t b, intptr_t,
                                                               intptr_t) {
        // No walking while an item-using box waits for its answer.
        if (mode.IsItemProcessWndOpen())
            return 0;
        CVelConnection* connection = InstanceCVelConnection();
        if (!connection)
            return 0;
        std::array<uint8_t, 5> packet = MoveRequestMessage::Packet(static_cast<int>(a), static_cast<int>(b));
        connection->SendPacket(static_cast<int>(packet.size()), packet.data());
        return 0;
    });
}
