#include "tests/support/ImaWaveWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

std::vector<uint8_t> ImaAdpcmWave(uint16_t channels, uint32_t rate, uint16_t blockAlign,
                                  const std::vector<uint8_t>& blocks, uint16_t format)
{
    ByteSink out;
    const uint16_t samplesPerBlock = static_cast<uint16_t>((blockAlign - 4 * channels) * 2 / channels + 1);
    out.Text("RIFF").U32(static_cast<uint32_t>(4 + 28 + 8 + 8 + blocks.size())).Text("WAVE");
    out.Text("fmt ").U32(20).U16(format).U16(channels).U32(rate).U32(rate * blockAlign / samplesPerBlock);
    out.U16(blockAlign).U16(4).U16(2).U16(samplesPerBlock);
    out.Text("data").U32(static_cast<uint32_t>(blocks.size())).Raw(blocks);
    return out.bytes;
}

} // namespace fixtures
