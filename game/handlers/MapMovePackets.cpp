// The title, navigation, map move and hold-release packets, and the map-server change and
// player placement of the window and map packets.
#include "game/handlers/MapMovePackets.h"

#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/CompactPlayerEntry.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "data/navigation/CNavigationMgr.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <string>
#include <vector>

namespace MapMovePackets
{

constexpr int kEquipWindow = 10;
constexpr size_t kMapNameField = 16;
constexpr size_t kPartnerNameField = 24;

void SendToEquipWindow(int msg, intptr_t a = 0)
{
    if (UIWindow* window = g_windowMgr.GetWindow(kEquipWindow))
        window->SendMsg(nullptr, msg, a);
}

// 0x0A2F: the player's title changes; any result but 0 changes nothing.
void RecvTitleChange(CGameMode& mode, int result, int titleId)
{
    if (result != 0)
        return;
    g_windowSession.currentTitleId = titleId;
    std::string text;
    g_sessionMgr.GetTitleString(&text, titleId);
    mode.GetNameCards().SetTitleText(g_sessionMgr.m_accountId, text);
    SendToEquipWindow(60);
}

// 0x08E2: the server starts a navigation.
void RecvNavigation(const PacketReader& p)
{
    CNavigationMgr::Request request;
    request.targetName = p.Text(5, kMapNameField);
    request.kind = static_cast<int>(p.U8(2));
    request.flags = CNavigationMgr::FlagsFromDigits(static_cast<int>(p.U8(3)));
    request.value = static_cast<int>(p.U8(4));
    for (size_t i = 0; i < 3; ++i)
        request.coordinates[i] = p.I16(21 + 2 * i);
    CNavigationMgr::Instance().StartNavigation(request);
}

// The map name a server orders a move to: a plain file name that later becomes the names
// of the world's files, never a path.
bool IsMovableMapName(const std::string& name, const char* packet)
{
    if (IsPlainFileName(name, kMapNameField))
        return true;
    std::fprintf(stderr, "velkaris: %s to a map named \"%s\" ignored\n", packet, name.c_str());
    return false;
}

// 0x0A4B: a map move in the second form, handed on as the record of 0x0091.
void RecvSpecialMapMove(CGameMode& mode, const PacketReader& p)
{
    const std::string name = p.Text(2, kMapNameField);
    if (!IsMovableMapName(name, "map move"))
        return;
    g_windowSession.specialMoveFlag = 1;
    const std::vector<uint8_t> record =
        PacketWriter(0x0091).Text(name, kMapNameField).U16(p.U16(18)).U16(p.U16(20)).Done();
    mode.RecvMapChange(PacketReader(record));
}

// 0x0A4C: the same move onto another map server.
void RecvSpecialServerMove(CGameMode& mode, const PacketReader& p)
{
    const std::string name = p.Text(2, kMapNameField);
    if (!IsMovableMapName(name, "map-server change"))
        return;
    g_windowSession.specialMoveFlag = 1;
    mode.RecvMapServerChange(name, static_cast<int>(p.U16(18)), static_cast<int>(p.U16(20)), p.U32(22),
                             static_cast<int>(p.U16(26)), std::string());
}

// 0x0BAE: the equipment window's notice; results 1 and 2 print a line and notify twice.
void RecvEquipNotice(int result)
{
    if (result == 1 || result == 2)
    {
        WriteChatLine(MsgStr(3956), 0x0000FF, 0);
        SendToEquipWindow(106, 570);
    }
    SendToEquipWindow(106, 570);
}

} // namespace MapMovePackets

void InstallMapMovePackets(CPacketDispatch& d)
{
    namespace M = MapMovePackets;
    using P = const PacketReader&;
    d.SetHandler(0x0A2F, [](CGameMode& m, P p) { M::RecvTitleChange(m, static_cast<int>(p.U8(2)), p.I32(3)); });
    d.SetHandler(0x08E2, [](CGameMode&, P p) { M::RecvNavigation(p); });
    d.SetHandler(0x0A4B, [](CGameMode& m, P p) { M::RecvSpecialMapMove(m, p); });
    d.SetHandler(0x0A4C, [](CGameMode& m, P p) { M::RecvSpecialServerMove(m, p); });
    // The partner's name: at most its 24 bytes, always terminated.
    d.SetHandler(0x01E6, [](CGameMode&, P p) { g_windowSession.partnerName = p.Text(2, M::kPartnerNameField); });
    d.SetHandler(0x0BAE, [](CGameMode&, P p) { M::RecvEquipNotice(static_cast<int>(p.U8(2))); });
    d.SetHandler(0x0A89, [](CGameMode& m, P p) {
        if (CGameActor* actor = EnterCompactPlayer(m, p, false))
        {
            actor->placedCharacter = 1;
            actor->specialEntry = 1;
        }
    });
}
