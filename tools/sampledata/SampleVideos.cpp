#include "tools/sampledata/SampleVideos.h"

#include "platform/video/VideoWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace
{

constexpr int kSoundRate = 22050;
constexpr double kPi = 3.14159265358979323846;

uint32_t Rgb(double r, double g, double b)
{
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Sine notes one after the other, each fading out.
void AddNotes(std::vector<int16_t>& sound, const std::vector<double>& notes, double seconds, double loudness)
{
    const auto each = static_cast<size_t>(seconds * kSoundRate);
    for (const double hz : notes)
        for (size_t i = 0; i < each; ++i)
        {
            const double t = static_cast<double>(i) / kSoundRate;
            const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(each);
            sound.push_back(static_cast<int16_t>(loudness * fade * std::sin(2 * kPi * hz * t)));
        }
}

std::vector<uint8_t> Encode(const platform::VideoWriter::Options& options, int frames,
                            uint32_t (*pixel)(int frame, int x, int y), const std::vector<int16_t>& sound)
{
    platform::VideoWriter writer;
    if (!writer.Begin(options))
    {
        std::fprintf(stderr, "sampledata: %s\n", writer.Error().c_str());
        return {};
    }
    std::vector<uint32_t> picture(static_cast<size_t>(options.width) * static_cast<size_t>(options.height));
    const size_t soundPerFrame = static_cast<size_t>(options.soundRate / options.fps);
    for (int f = 0; f < frames; ++f)
    {
        for (int y = 0; y < options.height; ++y)
            for (int x = 0; x < options.width; ++x)
                picture[static_cast<size_t>(y * options.width + x)] = pixel(f, x, y);
        writer.AddPicture(picture.data());
        const size_t from = static_cast<size_t>(f) * soundPerFrame;
        if (from < sound.size())
            writer.AddSound(sound.data() + from, std::min(soundPerFrame, sound.size() - from));
    }
    std::vector<uint8_t> bytes;
    if (!writer.Finish(bytes))
        std::fprintf(stderr, "sampledata: %s\n", writer.Error().c_str());
    return bytes;
}

// A sunrise over rolling hills: the sky brightens, the sun climbs, a bird crosses.
uint32_t OpeningPixel(int frame, int x, int y)
{
    const double t = static_cast<double>(frame) / (SampleVideos::kOpeningFrames - 1);
    const double w = SampleVideos::kOpeningWidth, h = SampleVideos::kOpeningHeight;
    const double hill = h * 0.68 + 14 * std::sin(x / 37.0) + 8 * std::sin(x / 13.0 + 1.3);
    const double nearHill = h * 0.82 + 10 * std::sin(x / 29.0 + 2.0);
    if (y >= nearHill)
        return Rgb(40 + 50 * t, 90 + 70 * t, 40 + 20 * t);
    if (y >= hill)
        return Rgb(60 + 60 * t, 120 + 70 * t, 70 + 30 * t);
    const double sunX = w * 0.62, sunY = h * (0.75 - 0.45 * t);
    const double dx = x - sunX, dy = y - sunY;
    if (dx * dx + dy * dy < 18 * 18)
        return Rgb(255, 200 + 50 * t, 90 + 80 * t);
    const double birdX = -20 + (w + 40) * t, birdY = h * 0.3 + 6 * std::sin(t * 12);
    const double bx = x - birdX, by = y - birdY;
    if (std::abs(bx) < 9 && std::abs(by - std::abs(bx) * 0.5) < 1.3)
        return Rgb(30, 30, 40);
    const double sky = static_cast<double>(y) / h;
    return Rgb(60 + 150 * t + 40 * sky, 50 + 120 * t + 50 * sky, 110 + 110 * t - 30 * sky);
}

// Bars of colour that scroll across the screen and a ring that pulses: a loop of
// kScreenFrames pictures whose last leads into the first.
uint32_t ScreenPixel(int frame, int x, int y)
{
    const double phase = 2 * kPi * frame / SampleVideos::kScreenFrames;
    const double c = SampleVideos::kScreenSide / 2.0;
    const double r = std::hypot(x - c, y - c);
    const double ring = 14 + 6 * std::sin(phase);
    if (std::abs(r - ring) < 2.5)
        return Rgb(250, 250, 250);
    const double band = (x + y) / 16.0 + phase * 2 / (2 * kPi) * 4;
    const int bar = static_cast<int>(std::floor(band)) & 3;
    const uint32_t bars[4] = {Rgb(230, 80, 60), Rgb(240, 200, 60), Rgb(70, 170, 90), Rgb(60, 110, 220)};
    return bars[bar];
}

} // namespace

std::vector<uint8_t> SampleVideos::Opening()
{
    platform::VideoWriter::Options options;
    options.width = kOpeningWidth;
    options.height = kOpeningHeight;
    options.fps = 15;
    options.container = "nut";
    options.codec = "mpeg4";
    options.quality = 8;
    options.soundCodec = "mp2";
    options.soundRate = kSoundRate;
    std::vector<int16_t> sound;
    // A rising tune over the four seconds.
    AddNotes(sound, {392.0, 440.0, 523.3, 587.3, 659.3, 784.0, 659.3, 784.0}, 0.5, 9000);
    return Encode(options, kOpeningFrames, OpeningPixel, sound);
}

std::vector<uint8_t> SampleVideos::Screen()
{
    platform::VideoWriter::Options options;
    options.width = kScreenSide;
    options.height = kScreenSide;
    options.fps = 10;
    options.container = "nut";
    options.codec = "mpeg4";
    options.quality = 5;
    options.soundCodec = "mp2";
    options.soundRate = kSoundRate;
    // A low two-note hum, one loop of the pictures long.
    std::vector<int16_t> sound;
    AddNotes(sound, {110.0, 146.8}, static_cast<double>(kScreenFrames) / options.fps / 2, 7000);
    return Encode(options, kScreenFrames, ScreenPixel, sound);
}

std::vector<SampleData::File> SampleVideos::Files()
{
    // The entry is filled in place: GCC 12 at -O2 takes a moved short string for a copy
    // past its end.
    std::vector<SampleData::File> files(1);
    files[0].name.append("data\\video\\").append(kScreenTexture);
    files[0].bytes = Screen();
    return files;
}

std::vector<SampleData::File> SampleVideos::LooseFiles()
{
    return {{kOpeningFile, Opening()}};
}
