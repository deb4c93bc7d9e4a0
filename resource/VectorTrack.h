#pragma once

#include "foundation/file/CByteReader.h"
#include "resource/VectorKey.h"

#include <vector>

// Reads a stored scale or position key track: a 32-bit count, then 20 bytes per key
// (frame, x, y, z and a fourth value).
class VectorTrack
{
public:
    static constexpr size_t kKeyBytes = 20;

    // A count of 0 or less reads nothing more. False (nothing appended) when the keys
    // announced do not fit in what is left of the data.
    static bool Read(CByteReader& in, std::vector<VectorKey>& out);
};
