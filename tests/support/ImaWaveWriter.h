#pragma once

#include <cstdint>
#include <vector>

namespace fixtures
{

// A RIFF wave of IMA ADPCM (format 0x11, 4 bits) around the given block bytes.
std::vector<uint8_t> ImaAdpcmWave(uint16_t channels, uint32_t rate, uint16_t blockAlign,
                                  const std::vector<uint8_t>& blocks, uint16_t format = 0x11);

} // namespace fixtures
