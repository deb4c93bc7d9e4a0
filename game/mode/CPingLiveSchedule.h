#pragma once

#include "game/mode/CSchedule.h"

// Keeps the map-server connection alive: a 2-byte ping after 10 s of send silence, and
// the connection closed (with the disconnection window) after 60 s of server silence.
class CPingLiveSchedule : public CSchedule
{
public:
    static constexpr uint16_t kPingPacket = 0x0B1C;
    static constexpr uint32_t kSendSilenceMs = 10000;
    static constexpr uint32_t kRecvSilenceMs = 60000;
    static constexpr int kDisconnectedWindow = 332;
    static constexpr int32_t kIntervalSeconds = 5;

    explicit CPingLiveSchedule(int32_t id);

    void OnTime(int32_t now) override;
};
