#include "game/handlers/StoreSearchPackets.h"

#include "app/net/PacketReader.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CStoreSearchMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

namespace store_search_packets
{

void RecvPacket083A(const PacketReader& p)
{
    if (!p.Has(2, 3))
        return;
    g_storeSearchMgr.pickConfirm = static_cast<uint16_t>(p.U16(2));
    g_storeSearchMgr.remaining = static_cast<int>(p.U8(4));
    g_windowMgr.MakeWindow(WID_SERACH_STORE_INFO);
}

void RecvPacket0837(const PacketReader& p)
{
    if (!p.Has(2, 1))
        return;
    if (UIWindow* window = g_windowMgr.GetWindow(WID_SERACH_STORE_INFO))
        window->SendMsg(nullptr, 60, 1, static_cast<intptr_t>(p.U8(2)));
}

} // namespace store_search_packets

void InstallStoreSearchPackets(CPacketDispatch& d)
{
    using P = const PacketReader&;
    d.SetHandler(0x083A, [](CGameMode&, P p) { store_search_packets::RecvPacket083A(p); });
    d.SetHandler(0x0837, [](CGameMode&, P p) { store_search_packets::RecvPacket0837(p); });
}
