#include "tests/support/VideoFixture.h"

#include "platform/video/VideoWriter.h"

#include <cstdlib>

namespace testsupport
{

namespace
{

constexpr int kStep = 30;
constexpr int kNear = 12;

int Red(uint32_t frame)
{
    return 10 + kStep * static_cast<int>((frame - 1) % 8);
}

} // namespace

uint32_t TestVideoColour(uint32_t frame)
{
    const auto r = static_cast<uint32_t>(Red(frame));
    return 0xFF000000u | r << 16 | (255u - r) << 8 | 0x60u;
}

uint32_t TestVideoFrameOf(uint32_t pixel, uint32_t frames)
{
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    for (uint32_t k = 1; k <= frames && k <= 8; ++k)
        if (std::abs(r - Red(k)) <= kNear && std::abs(g - (255 - Red(k))) <= kNear)
            return k;
    return 0;
}

std::vector<uint8_t> WriteTestVideo(const TestVideo& video)
{
    platform::VideoWriter writer;
    platform::VideoWriter::Options options;
    options.width = video.width;
    options.height = video.height;
    options.fps = video.fps;
    options.container = video.container;
    options.codec = video.codec;
    options.quality = video.quality;
    options.soundRate = video.soundRate;
    if (!writer.Begin(options))
        return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(video.width) * static_cast<size_t>(video.height));
    const size_t soundPerFrame = video.soundRate > 0 ? static_cast<size_t>(video.soundRate / video.fps) : 0;
    std::vector<int16_t> sound(soundPerFrame);
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = (i / 20) % 2 ? 8000 : -8000;
    for (uint32_t k = 1; k <= video.frames; ++k)
    {
        pixels.assign(pixels.size(), TestVideoColour(k));
        if (!writer.AddPicture(pixels.data()))
            return {};
        if (soundPerFrame > 0 && !writer.AddSound(sound.data(), sound.size()))
            return {};
    }
    std::vector<uint8_t> bytes;
    if (!writer.Finish(bytes))
        return {};
    return bytes;
}

} // namespace testsupport
