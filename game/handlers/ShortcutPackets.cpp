#include "game/handlers/ShortcutPackets.h"

#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

namespace ShortcutPackets
{

constexpr int kRotateMsg = 143;

bool ApplyShortcutKeyList(const PacketReader& packet)
{
    const int tab = static_cast<int>(packet.U16(3));
    // Only bars 0 and 1 are kept; another bar number stores nothing but still turns the
    // bar, counted from 0.
    const bool kept = tab == 0 || tab == 1;
    if (packet.Size() < CSessionMgr::kShortcutListSize ||
        (kept && !g_sessionMgr.ReadShortcutList(packet.Data(), packet.Size())))
        return false;
    const int rotation = static_cast<int8_t>(packet.U8(2));
    const int current = !kept ? 0 : tab == 1 ? g_sessionMgr.m_shortcutPage1 : g_sessionMgr.m_shortcutPage0;
    if (UIWindow* bar = g_windowMgr.GetWindow(WID_SHORT_CUT))
        bar->SendMsg(nullptr, kRotateMsg, rotation - current + 4, tab);
    return true;
}

} // namespace ShortcutPackets

void InstallShortcutPackets(CPacketDispatch& dispatch)
{
    dispatch.SetHandler(0x0B20, [](CGameMode&, const PacketReader& p) { ShortcutPackets::ApplyShortcutKeyList(p); });
    // The server has taken the loaded-map report: shortcuts and hotkeys work again.
    // The held sends are released as a disconnect releases them.
    dispatch.SetHandler(0x0B1B, [](CGameMode&, const PacketReader&) {
        g_sessionMgr.SetStateFlag({5, 0, 0});
        if (CVelConnection* connection = InstanceCVelConnection())
            connection->ClearHeldQueue();
    });
}
