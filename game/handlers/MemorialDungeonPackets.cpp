#include "game/handlers/MemorialDungeonPackets.h"

#include "app/CModalLoop.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/MemorialDunState.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

namespace MemorialDungeonPackets
{

constexpr size_t kNameAt = 2;
constexpr size_t kNameField = 61;
constexpr uint32_t kNoticeColour = 0x64FFFF;
constexpr int kMsgLayout = 60;
constexpr int kQueueLeft = 1345;
constexpr int kFirstEndText = 1346; // ends 1, 2 and 3
constexpr int kLastEndKind = 3;
constexpr int kConnectionEnded = 1349;
constexpr int kAnswerProgramClosing = 264;

// The window made (or the open one) and laid out again.
void Refresh()
{
    if (UIWindow* window = g_windowMgr.MakeWindow(WID_MEMORIAL_DUN))
        window->SendMsg(nullptr, kMsgLayout);
}

void RefreshWhenChanged(int phaseBefore)
{
    if (phaseBefore != MemorialDunState::GetPhase() || MemorialDunState::TimeB() != 0 ||
        MemorialDunState::NoticePending())
        Refresh();
}

// 0x02CB: the party waits for its dungeon.
void RecvQueued(const PacketReader& p)
{
    MemorialDunState::SetQueued(p.Text(kNameAt, kNameField), p.I16(63));
    Refresh();
}

// 0x02CC: the place in the queue; a negative one means the queue was left.
void RecvQueuePosition(const PacketReader& p)
{
    const int position = p.I16(2);
    if (position < 0)
    {
        g_windowMgr.DeleteWindow(WID_MEMORIAL_DUN);
        WriteChatLine(MsgStr(kQueueLeft), kNoticeColour, 0);
        return;
    }
    MemorialDunState::SetQueuePosition(position);
    Refresh();
}

// 0x02CD: the dungeon exists, with its times.
void RecvCreated(const PacketReader& p)
{
    MemorialDunState::SetName(p.Text(kNameAt, kNameField));
    MemorialDunState::SetTimeA(p.U32(63));
    RefreshWhenChanged(MemorialDunState::SetTimeB(p.U32(67)));
}

// 0x02CE: a new time B, or the dungeon's end (kinds other than 0).
void RecvTimeOrEnd(const PacketReader& p)
{
    const uint32_t kind = p.U32(2);
    const int before = MemorialDunState::SetTimeB(p.U32(6));
    if (kind == 0)
    {
        RefreshWhenChanged(before);
        return;
    }
    g_windowMgr.DeleteWindow(WID_MEMORIAL_DUN);
    if (kind <= kLastEndKind)
        WriteChatLine(MsgStr(kFirstEndText - 1 + static_cast<int>(kind)), kNoticeColour, 0);
}

// 0x02D5: the dungeon's server ends the connection; back to the login unless the program
// is closing while the box waits (its wait is then broken off).
void RecvConnectionEnded(CGameMode& mode)
{
    if (!g_windowMgr.GetWindow(WID_MEMORIAL_DUN))
        return;
    g_windowMgr.DeleteWindow(WID_MEMORIAL_DUN);
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->Disconnect();
    const int answer = g_windowMgr.ErrorMsg(MsgStr(kConnectionEnded), 0, 0, 0, 0, nullptr, 280, 120);
    if (answer != kAnswerProgramClosing && !CModalLoop::IsBroken())
        mode.SendMsg(CGameMode::MSG_GOTO_LOGIN);
}

} // namespace MemorialDungeonPackets

void InstallMemorialDungeonPackets(CPacketDispatch& d)
{
    namespace M = MemorialDungeonPackets;
    using P = const PacketReader&;
    d.SetHandler(0x02CB, [](CGameMode&, P p) { M::RecvQueued(p); });
    d.SetHandler(0x02CC, [](CGameMode&, P p) { M::RecvQueuePosition(p); });
    d.SetHandler(0x02CD, [](CGameMode&, P p) { M::RecvCreated(p); });
    d.SetHandler(0x02CE, [](CGameMode&, P p) { M::RecvTimeOrEnd(p); });
    d.SetHandler(0x02D5, [](CGameMode& m, P) { M::RecvConnectionEnded(m); });
}
