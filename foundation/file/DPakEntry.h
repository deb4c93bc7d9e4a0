#pragma once

#include "foundation/file/CHashName.h"

#include <cstdint>

// One archive entry as the table describes it. The offset counts from the end of the
// archive header.
struct DPakEntry
{
    uint32_t alignedSize = 0;    // stored bytes in the data area
    uint32_t compressedSize = 0; // length of the zlib stream inside them
    uint32_t realSize = 0;       // length of the entry once inflated
    uint32_t offset = 0;
    uint8_t flags = 0;
    CHashName key;
};
