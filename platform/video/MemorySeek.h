#pragma once

#include <cstddef>
#include <cstdint>

namespace platform
{

// The seek of libavformat's I/O callbacks over a block in memory of `size` bytes: moves
// pos as whence asks (SEEK_SET, SEEK_CUR, SEEK_END, or AVSEEK_SIZE for the size) and
// returns the new position, or a negative error for a place outside the block.
int64_t SeekInMemory(size_t& pos, size_t size, int64_t offset, int whence);

} // namespace platform
