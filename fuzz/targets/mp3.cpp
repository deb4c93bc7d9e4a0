// The MPEG audio decoder over any bytes: a stream it takes decodes to whole frames of
// interleaved samples within the bound it was given; one it refuses keeps nothing.
#include "fuzz/FuzzTargets.h"
#include "platform/codec/Mp3Codec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(mp3)
{
    constexpr size_t kMaxSamples = size_t{1} << 20;
    (void)platform::Mp3Codec::LooksLikeMpegAudio(data, size);
    std::vector<int16_t> pcm;
    int channels = 0;
    int rate = 0;
    if (platform::Mp3Codec::Decode(data, size, kMaxSamples, pcm, channels, rate))
    {
        if (pcm.size() > kMaxSamples || channels < 1 || channels > 2 || rate <= 0 ||
            pcm.size() % static_cast<size_t>(channels) != 0)
            __builtin_trap();
    }
    else if (!pcm.empty())
        __builtin_trap();
    return 0;
}
