#include "game/handlers/GameDialogPackets.h"

#include "app/net/PacketReader.h"
#include "game/packets/CPacketDispatch.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace GameDialogPackets
{

constexpr int kMonsterInfoWindow = 77;
constexpr int kMonsterInfoMsg = 79;
constexpr int kSlotMachineWindow = 196;
constexpr int kSlotMachineResultMsg = 80;

bool IsHiddenMonster(int job)
{
    return job == 1285 || job == 1286 || job == 1287 || job == 1829 || job == 1830;
}

} // namespace GameDialogPackets

void InstallGameDialogPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x018C, [](CGameMode&, P p) {
        if (p.Size() < 4 || GameDialogPackets::IsHiddenMonster(p.I16(2)))
            return;
        if (UIWindow* w = g_windowMgr.MakeWindow(GameDialogPackets::kMonsterInfoWindow))
            w->SendMsg(nullptr, GameDialogPackets::kMonsterInfoMsg, reinterpret_cast<intptr_t>(p.Data()),
                       static_cast<intptr_t>(p.Size()));
    });
    // The slot machine's result: frame 7 for a win, 3 otherwise.
    d.SetHandler(0x08B6, [](CGameMode&, P p) {
        if (p.Size() < 3)
            return;
        if (UIWindow* w = g_windowMgr.GetWindow(GameDialogPackets::kSlotMachineWindow))
            w->SendMsg(nullptr, GameDialogPackets::kSlotMachineResultMsg, 1, p.U8(2) != 0 ? 7 : 3);
    });
}
