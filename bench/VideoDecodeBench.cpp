// A 640 x 480 video: what decoding one picture costs on the decoding thread, against what
// the frame thread pays per picture once the pictures are decoded ahead (taking the
// ready picture and copying it as into the texture).

#include "platform/video/VideoSource.h"
#include "platform/video/VideoWriter.h"
#include "ui/CAvVideoStream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPictures = 30;

// Moving colour waves, as busy as a real picture, in mpeg4 at a middling quantiser.
const std::vector<uint8_t>& Video()
{
    static const std::vector<uint8_t> bytes = [] {
        platform::VideoWriter writer;
        platform::VideoWriter::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.fps = 30;
        options.codec = "mpeg4";
        options.quality = 4;
        std::vector<uint8_t> out;
        if (!writer.Begin(options))
            return out;
        std::vector<uint32_t> picture(static_cast<size_t>(kWidth) * kHeight);
        for (int f = 0; f < kPictures; ++f)
        {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                {
                    const auto r = static_cast<uint32_t>(128 + 127 * std::sin((x + 7 * f) / 23.0));
                    const auto g = static_cast<uint32_t>(128 + 127 * std::sin((y - 5 * f) / 17.0));
                    const auto b = static_cast<uint32_t>((x ^ y) + 3 * f) & 0xFF;
                    picture[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] =
                        0xFF000000u | r << 16 | g << 8 | b;
                }
            writer.AddPicture(picture.data());
        }
        writer.Finish(out);
        return out;
    }();
    return bytes;
}

void BM_DecodePicture640x480(benchmark::State& state)
{
    platform::VideoSource source;
    if (!source.OpenMemory(Video().data(), Video().size()))
    {
        state.SkipWithError("the video does not open");
        return;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state)
    {
        if (!source.DecodeNext(pixels.data()))
        {
            source.Rewind();
            source.DecodeNext(pixels.data());
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_DecodePicture640x480)->Unit(benchmark::kMillisecond);

void BM_FrameThreadPicture640x480(benchmark::State& state)
{
    auto source = std::make_unique<platform::VideoSource>();
    if (!source->OpenMemory(Video().data(), Video().size()))
    {
        state.SkipWithError("the video does not open");
        return;
    }
    CAvVideoStream stream(std::move(source), nullptr);
    std::vector<uint32_t> texture(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state)
    {
        // The frame thread finds its picture decoded, as at any pace the decoder keeps up with.
        state.PauseTiming();
        while (stream.ReadyPictures() == 0)
            std::this_thread::yield();
        state.ResumeTiming();
        stream.DoFrame();
        stream.NextFrame();
        std::memcpy(texture.data(), stream.FramePixels(), texture.size() * 4);
        benchmark::DoNotOptimize(texture.data());
    }
}
BENCHMARK(BM_FrameThreadPicture640x480)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
