#include "game/mode/CCaptchaUploadSchedule.h"

#include "app/net/CVelConnection.h"
#include "game/replay/CReplayStream.h"

#include <algorithm>
#include <cstring>

CCaptchaUploadSchedule::CCaptchaUploadSchedule(int32_t startTime, const uint8_t key[4], int32_t length,
                                               const uint8_t* data)
    : CSchedule(startTime, 1, REPEAT, CSchedule::NextId(), 0)
{
    if (key)
        std::memcpy(m_key.data(), key, m_key.size());
    if (data && length > 0)
        m_data.assign(data, data + length);
}

void CCaptchaUploadSchedule::OnTime(int32_t /*now*/)
{
    // The last time stays: once due, a chunk goes out on every pass.
    if (m_sent < m_data.size())
    {
        const size_t chunk = std::min(m_data.size() - m_sent, kChunkSize);
        std::vector<uint8_t> packet(8 + chunk);
        packet[0] = static_cast<uint8_t>(kChunkPacket);
        packet[1] = static_cast<uint8_t>(kChunkPacket >> 8);
        packet[2] = static_cast<uint8_t>(packet.size());
        packet[3] = static_cast<uint8_t>(packet.size() >> 8);
        std::memcpy(packet.data() + 4, m_key.data(), m_key.size());
        std::memcpy(packet.data() + 8, m_data.data() + m_sent, chunk);
        CVelConnection* connection = InstanceCVelConnection();
        if (m_send)
            m_send(packet);
        else if (connection && !g_replayPlaying)
            connection->SendPacket(static_cast<int>(packet.size()), packet.data());
        m_sent += chunk;
    }
    if (m_sent >= m_data.size())
        m_active = 0;
}
