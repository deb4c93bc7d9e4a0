#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform
{

// MPEG audio (layers 1 to 3) through libmpg123, from a block in memory.
class Mp3Codec
{
public:
    // Whether the block starts like an MPEG audio stream: an ID3v2 tag, or a frame header
    // with a valid layer, bit rate and sample rate.
    static bool LooksLikeMpegAudio(const uint8_t* data, size_t size);

    // Decodes the whole stream into interleaved signed 16-bit samples. False when the
    // block holds no decodable frame, the decoder reports an error, the format changes
    // mid-stream, or the output would exceed maxSamples; nothing is kept then.
    static bool Decode(const uint8_t* data, size_t size, size_t maxSamples, std::vector<int16_t>& pcm,
                       int& channels, int& rate);
};

} // namespace platform
