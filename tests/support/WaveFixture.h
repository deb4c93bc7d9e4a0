#pragma once

#include <cstdint>
#include <vector>

namespace testsupport
{

// A RIFF wave image of 16-bit PCM: frames of a constant value (one value per channel).
std::vector<uint8_t> MakeWave(int rate, int channels, int frames, int16_t value = 1000);

} // namespace testsupport
