#pragma once

#include "foundation/file/CByteReader.h"
#include "foundation/math/RotationKey.h"

#include <vector>

// Reads a stored rotation key track: a 32-bit count, then 20 bytes per key (frame and
// quaternion x, y, z, w), appended unchanged.
class RotationTrack
{
public:
    static constexpr size_t kKeyBytes = 20;

    // A count of 0 or less reads nothing more. False (nothing appended) when the keys
    // announced do not fit in what is left of the data.
    static bool Read(CByteReader& in, std::vector<RotationKey>& out);
};
