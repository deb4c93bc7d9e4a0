#include "WaveFixture.h"

namespace testsupport
{

namespace
{

void WavePut32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void WavePut16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    // Byte by byte: a range insert here makes GCC 12's optimiser warn of an overflow that
    // cannot happen.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

std::vector<uint8_t> MakeWave(int rate, int channels, int frames, int16_t value)
{
    const uint32_t dataSize = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    WavePut32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    WavePut32(out, 16);
    WavePut16(out, 1);
    WavePut16(out, static_cast<uint16_t>(channels));
    WavePut32(out, static_cast<uint32_t>(rate));
    WavePut32(out, static_cast<uint32_t>(rate * channels * 2));
    WavePut16(out, static_cast<uint16_t>(channels * 2));
    WavePut16(out, 16);
    PutTag(out, "data");
    WavePut32(out, dataSize);
    for (int i = 0; i < frames * channels; ++i)
        WavePut16(out, static_cast<uint16_t>(value));
    return out;
}

} // namespace testsupport
