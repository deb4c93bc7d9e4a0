#include "game/packets/GamePacketHandlers.h"

#include "app/net/PacketReader.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"

#include <string>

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
    d.SetHandler(0x0093, [](CGameMode& m, P) { m.m_npcContactPending = 0; });
    d.SetHandler(0x00B3, [](CGameMode& m, P p) { m.RecvRestartAnswer(p); });
    d.SetHandler(0x018B, [](CGameMode& m, P p) { m.RecvQuitAnswer(p); });
    d.SetHandler(0x0A78, [](CGameMode& m, P p) { m.RecvCameraInfo(p); });
    d.SetHandler(0x0081, [](CGameMode& m, P p) { m.RecvDisconnectReason(p); });
    d.SetHandler(0x02EB, [](CGameMode& m, P p) { m.RecvEnterAck(p); });
    d.SetHandler(0x099B, [](CGameMode& m, P p) { m.RecvMapProperty(p); });
    d.SetHandler(0x0A38, [](CGameMode& m, P p) { m.RecvOpenUIWindow(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x0091, [](CGameMode& m, P p) { m.RecvMapChange(p); });
    d.SetHandler(0x00B0, [](CGameMode& m, P p) { m.RecvParamChange(p); });
    d.SetHandler(0x07FE, [](CGameMode& m, P p) { m.RecvBgmChange(p); });
    d.SetHandler(0x01B0, [](CGameMode& m, P p) { m.RecvPacket01B0(p); });
    d.SetHandler(0x01AB, [](CGameMode& m, P p) { m.RecvPacket01AB(p); });
    d.SetHandler(0x019A, [](CGameMode& m, P p) { m.RecvNumberEffect(p); });
}
