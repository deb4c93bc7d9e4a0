#pragma once

#include "game/mode/CSchedule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The upload of a captcha picture the server asked for: one 0x0A54 packet of at most
// 1,024 bytes of the picture on each pass of the scheduler once it is due.
class CCaptchaUploadSchedule : public CSchedule
{
public:
    static constexpr uint16_t kChunkPacket = 0x0A54;
    static constexpr size_t kChunkSize = 1024;

    CCaptchaUploadSchedule(int32_t startTime, const uint8_t key[4], int32_t length, const uint8_t* data);
    void OnTime(int32_t now) override;

    // Where the chunks go; empty: the map-server connection.
    std::function<void(const std::vector<uint8_t>& packet)> m_send;
    std::vector<uint8_t> m_data;
    std::array<uint8_t, 4> m_key{};
    size_t m_sent = 0;
};
