#include "platform/video/MemorySeek.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <cerrno>
#include <cstdio>

namespace platform
{

int64_t SeekInMemory(size_t& pos, size_t size, int64_t offset, int whence)
{
    const auto end = static_cast<int64_t>(size);
    if (whence & AVSEEK_SIZE)
        return end;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE)
    {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<int64_t>(pos); break;
    case SEEK_END: base = end; break;
    default: return AVERROR(EINVAL);
    }
    // Bounds by subtraction: an offset near the 64-bit limit must not wrap.
    if (offset < -base || offset > end - base)
        return AVERROR(EINVAL);
    pos = static_cast<size_t>(base + offset);
    return base + offset;
}

} // namespace platform
