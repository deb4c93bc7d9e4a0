#include "tests/support/Mp3Fixture.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

std::vector<uint8_t> SilentMp3(int frames, bool stereo)
{
    std::vector<uint8_t> out;
    for (int f = 0; f < frames; ++f)
    {
        // Sync, MPEG-1, Layer III, no CRC; bit rate index 1, sample rate index 2; mode.
        const uint8_t header[4] = {0xFF, 0xFB, 0x18, static_cast<uint8_t>(stereo ? 0x00 : 0xC0)};
        out.insert(out.end(), header, header + 4);
        out.resize(out.size() + 140, 0);
    }
    return out;
}

std::vector<uint8_t> Mp3InWave(const std::vector<uint8_t>& mp3, uint16_t channels, uint32_t rate)
{
    ByteSink out;
    out.Text("RIFF").U32(static_cast<uint32_t>(4 + 8 + 30 + 8 + mp3.size())).Text("WAVE");
    // The MPEG Layer III format block: the common 18 bytes and 12 of its own.
    out.Text("fmt ").U32(30).U16(0x55).U16(channels).U32(rate).U32(4000).U16(1).U16(0).U16(12);
    out.U16(1).U32(2).U16(144).U16(1).U16(0);
    out.Text("data").U32(static_cast<uint32_t>(mp3.size())).Raw(mp3);
    if (mp3.size() % 2)
        out.U8(0);
    return out.bytes;
}

} // namespace fixtures
