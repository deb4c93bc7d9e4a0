#include "game/messages/GameDialogMessages.h"

#include "app/net/PacketWriter.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"

void InstallGameDialogMessages(CGameMsgHandlers& handlers)
{
    handlers.SetHandler(25, [](CGameMode&, intptr_t a, intptr_t, intptr_t, intptr_t) {
        PacketWriter p(0x00B2);
        p.U8(static_cast<uint32_t>(a));
        SendWholeRequest(p);
        return 0;
    });
    // The guild's answer to an alliance invitation: the inviting guild and 1 or 0.
    handlers.SetHandler(120, [](CGameMode&, intptr_t a, intptr_t b, intptr_t, intptr_t) {
        PacketWriter p(0x0172);
        p.U32(static_cast<uint32_t>(a)).U32(static_cast<uint32_t>(b));
        SendWholeRequest(p);
        return 0;
    });
    handlers.SetHandler(306, [](CGameMode&, intptr_t, intptr_t, intptr_t, intptr_t) {
        PacketWriter p(0x02CF);
        p.U32(3);
        SendWholeRequest(p);
        return 0;
    });
}
