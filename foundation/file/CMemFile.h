#pragma once

#include <cstdint>

// A file that the archive reader reads in pieces. A pointer answered by Read stays
// valid until the next Read on the same object.
class CMemFile
{
public:
    virtual ~CMemFile() = default;
    virtual uint32_t GetSize() const = 0;
    // Null when the range does not lie inside the file or cannot be read.
    virtual const void* Read(uint32_t offset, uint32_t length) = 0;
};
