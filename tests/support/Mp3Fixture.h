#pragma once

#include <cstdint>
#include <vector>

namespace fixtures
{

// An MPEG-1 Layer III stream of silent frames: 32 kbit/s at 32 kHz, so every frame is
// 144 bytes (a header, zero side information and an empty main data part) and decodes
// to 1152 samples per channel.
std::vector<uint8_t> SilentMp3(int frames, bool stereo);

// A RIFF wave whose format is MPEG Layer III (0x55) around those bytes.
std::vector<uint8_t> Mp3InWave(const std::vector<uint8_t>& mp3, uint16_t channels, uint32_t rate);

} // namespace fixtures
