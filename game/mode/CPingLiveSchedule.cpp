#include "game/mode/CPingLiveSchedule.h"

#include "app/net/CVelConnection.h"
#include "game/mode/GameModeGlobals.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowMgr.h"

CPingLiveSchedule::CPingLiveSchedule(int32_t id) : CSchedule(0, kIntervalSeconds, REPEAT, id, 0)
{
}

void CPingLiveSchedule::OnTime(int32_t now)
{
    m_lastTime = now;
    CVelConnection* connection = InstanceCVelConnection();
    if (!connection || !connection->IsOpen())
    {
        // Whoever closed the socket has told the player.
        m_active = 0;
        return;
    }
    const uint32_t t = platform::Clock::Milliseconds();
    if (t - g_lastRecvTime > kRecvSilenceMs)
    {
        m_active = 0;
        connection->Disconnect();
        g_windowMgr.MakeWindow(kDisconnectedWindow);
        return;
    }
    if (t - g_lastSendTime > kSendSilenceMs)
    {
        uint8_t ping[2] = {static_cast<uint8_t>(kPingPacket & 0xFF), static_cast<uint8_t>(kPingPacket >> 8)};
        connection->SendPacket(sizeof ping, ping);
    }
}
