// The video opener over any bytes in memory: a video it takes has a picture size within
// the limit and at least one picture, and its pictures decode (a few, then again after a
// rewind) without reading outside the bytes; one it refuses names why. The sound track
// goes through the mixer's feed as a played video's does, and the feed never holds more
// than its seconds.
#include "fuzz/FuzzTargets.h"
#include "platform/sound/AudioDriver.h"
#include "platform/video/VideoSource.h"
#include "tests/support/AudioDriverAccess.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(video)
{
    platform::VideoSource source;
    // A copy of exactly the input's size, so that a read past its end is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    if (!source.OpenMemory(bytes.data(), bytes.size()))
    {
        if (source.Error().empty())
            __builtin_trap();
        return 0;
    }
    const int width = source.Width();
    const int height = source.Height();
    if (width <= 0 || height <= 0 || width > platform::VideoSource::kMaxSide ||
        height > platform::VideoSource::kMaxSide || source.FrameCount() == 0 || source.FrameMicroseconds() == 0)
        __builtin_trap();
    // The mixer as the client makes it, without a sound device: its rate and channels.
    platform::AudioDriver mixer;
    const int feed = mixer.OpenFeed();
    const size_t most = static_cast<size_t>(platform::AudioDriver::kFeedSeconds) *
                        static_cast<size_t>(TestAccess<platform::AudioDriver>::Rate(mixer));
    source.SetAudioSink([&](const int16_t* pcm, size_t frames, int channels, int rate) {
        if (!pcm || channels < 1 || channels > 2 || rate < platform::VideoSource::kMinSampleRate ||
            rate > platform::VideoSource::kMaxSampleRate)
            __builtin_trap();
        if (!mixer.QueueFeed(feed, pcm, frames, channels, rate) ||
            TestAccess<platform::AudioDriver>::FeedQueuedFrames(mixer, feed) > most)
            __builtin_trap();
    });
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::vector<int16_t> mixed(static_cast<size_t>(512 * mixer.Channels()));
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int i = 0; i < 6 && source.DecodeNext(pixels.data()); ++i)
            mixer.Mix(mixed.data(), 512);
        if (!source.Rewind())
            break;
    }
    return 0;
}
