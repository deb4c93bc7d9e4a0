#include "platform/codec/Mp3Codec.h"

#include <mpg123.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace platform
{

namespace
{

struct HandleDeleter
{
    void operator()(mpg123_handle* h) const { mpg123_delete(h); }
};

} // namespace

bool Mp3Codec::LooksLikeMpegAudio(const uint8_t* data, size_t size)
{
    if (!data || size < 4)
        return false;
    if (std::memcmp(data, "ID3", 3) == 0)
        return true;
    const bool sync = data[0] == 0xFF && (data[1] & 0xE0) == 0xE0;
    const int version = (data[1] >> 3) & 3; // 1 is reserved
    const int layer = (data[1] >> 1) & 3;   // 0 is reserved
    const int bitrate = data[2] >> 4;       // 15 is invalid
    const int sampleRate = (data[2] >> 2) & 3; // 3 is reserved
    return sync && version != 1 && layer != 0 && bitrate != 15 && sampleRate != 3;
}

bool Mp3Codec::Decode(const uint8_t* data, size_t size, size_t maxSamples, std::vector<int16_t>& pcm,
                      int& channels, int& rate)
{
    pcm.clear();
    channels = 0;
    rate = 0;
    if (!data || size == 0)
        return false;
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = mpg123_init() == MPG123_OK; });
    if (!ready)
        return false;
    int err = 0;
    std::unique_ptr<mpg123_handle, HandleDeleter> h(mpg123_new(nullptr, &err));
    if (!h)
        return false;
    mpg123_param(h.get(), MPG123_FLAGS, MPG123_QUIET, 0.0);
    // Only 16-bit output: accept every rate and channel layout in that one encoding.
    mpg123_format_none(h.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h.get()) != MPG123_OK || mpg123_feed(h.get(), data, size) != MPG123_OK)
        return false;

    bool ok = true;
    unsigned char buffer[16384];
    while (ok)
    {
        size_t done = 0;
        const int rc = mpg123_read(h.get(), buffer, sizeof buffer, &done);
        if (rc == MPG123_NEW_FORMAT)
        {
            long r = 0;
            int c = 0;
            int encoding = 0;
            mpg123_getformat(h.get(), &r, &c, &encoding);
            // A stream that changes its layout part way cannot be one sound image.
            if (encoding != MPG123_ENC_SIGNED_16 || (rate != 0 && (r != rate || c != channels)))
                ok = false;
            rate = static_cast<int>(r);
            channels = c;
            continue;
        }
        const size_t count = done / 2;
        if (count > maxSamples - pcm.size())
        {
            ok = false;
            break;
        }
        if (count > 0)
        {
            const size_t at = pcm.size();
            pcm.resize(at + count);
            std::memcpy(pcm.data() + at, buffer, count * 2);
        }
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE)
            break;
        if (rc != MPG123_OK)
            ok = false;
    }
    ok = ok && channels > 0 && rate > 0 && !pcm.empty() && pcm.size() % static_cast<size_t>(channels) == 0;
    if (!ok)
    {
        pcm.clear();
        channels = 0;
        rate = 0;
    }
    return ok;
}

} // namespace platform
