// The game mode's network pump: once a frame every complete packet is taken into the one
// packet buffer and handed to its case by id.
#include "game/mode/CGameMode.h"

#include "app/CModeMgr.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <cstring>

namespace GameModePoll
{

constexpr uint32_t kMsPerHour = 3600000;

// Drops what has been received and not yet taken; what waits to be sent stays.
void DropReceived(CVelConnection& connection)
{
    uint8_t scratch[4096];
    while (connection.GetRecvSize() > 0)
        if (connection.Recv(scratch, static_cast<int>(sizeof scratch), false) <= 0)
            break;
}

} // namespace GameModePoll

void CGameMode::PollNetwork()
{
    std::memset(g_packetBuffer, 0, sizeof g_packetBuffer);
    CVelConnection* connection = InstanceCVelConnection();
    CReplayStream& replay = *CReplayStream::GetInstance();
    const bool playing = g_replayPlaying != 0;
    if (!playing)
    {
        if (!connection)
            return;
        const uint32_t hours = (platform::Clock::Milliseconds() - g_playStartTime) / GameModePoll::kMsPerHour;
        if (hours >= 1 && static_cast<int>(hours) != g_playHoursShown)
        {
            m_playTimeBalloonTime = platform::Clock::Milliseconds();
            if (g_gameModeHooks.showPlayTimeNotice)
                m_playTimeBalloon = g_gameModeHooks.showPlayTimeNotice(m_playTimeBalloon, static_cast<int>(hours));
            g_playHoursShown = static_cast<int>(hours);
        }

        if (!connection->Poll())
            if (CMode* mode = g_modeMgr.GetCurMode())
                mode->SendMsg(MSG_CONNECTION_CLOSED, 0, 0, 0, 0);
        if (g_expectAccountIdEcho == 1)
        {
            // The raw account id the server sends ahead of its first packet: this frame
            // takes nothing else.
            uint8_t accountId[4];
            if (connection->Recv(accountId, sizeof accountId, true) == static_cast<int>(sizeof accountId))
                g_expectAccountIdEcho = 0;
            return;
        }
    }

    if (replay.GetMode() == CReplayStream::MODE_PLAYING)
    {
        if (UIWindow* control = g_windowMgr.GetWindow(kReplayControlWindow))
            control->SendMsg(nullptr, 60);
    }
    else if (replay.GetMode() == CReplayStream::MODE_RECORDING)
    {
        replay.FlushFile(CReplayStream::FLUSH_PERIODIC);
        if (UIWindow* control = g_windowMgr.GetWindow(kReplayRecordWindow))
            control->SendMsg(nullptr, 116);
    }

    CPacketDispatch& dispatch = CPacketDispatch::Instance();
    for (;;)
    {
        uint16_t length = 0;
        if (playing)
        {
            uint16_t id = 0;
            if (!replay.ReadNextPacket(g_packetBuffer, sizeof g_packetBuffer, &id, &length))
                break;
        }
        else
        {
            if (!connection->RecvPacket(g_packetBuffer, &length))
                break;
            const auto id = static_cast<uint16_t>(g_packetBuffer[0] | g_packetBuffer[1] << 8);
            if (replay.GetMode() == CReplayStream::MODE_RECORDING)
                replay.RecordPacket(length, g_packetBuffer, CReplayStream::kStampLive, 0);
            replay.KeepLatestPacket(id, length, g_packetBuffer);
        }
        g_lastRecvTime = platform::Clock::Milliseconds();
        const PacketReader packet(g_packetBuffer, length);
        if (playing)
        {
            // A recorded packet is framed like a live one before any handler reads it; one
            // that does not fit its id's length, or an id no case knows, is passed over.
            if (FitsPacketLengthTable(packet) && !dispatch.Dispatch(*this, packet))
                std::fprintf(stderr, "velkaris: unknown packet 0x%04X (%u bytes) in the replay; passed over\n",
                             static_cast<unsigned>(packet.U16(0)), static_cast<unsigned>(length));
        }
        else if (!dispatch.Dispatch(*this, packet))
        {
            std::fprintf(stderr, "velkaris: unknown packet 0x%04X (%u bytes) from the map server; the rest of "
                                 "what was received is dropped\n",
                         static_cast<unsigned>(packet.U16(0)), static_cast<unsigned>(length));
            GameModePoll::DropReceived(*connection);
        }
        // A shorter packet after this one reads zeros past its end, never these bytes.
        std::memset(g_packetBuffer, 0, length);
    }
    if (replay.HasWriteFailed() && replay.GetMode() == CReplayStream::MODE_RECORDING)
        StopReplayRecordingOnFailure();
}
