#pragma once
// Sums and differences of server numbers are taken wide and brought back into int's
// range, so that no value a packet carries can overflow them.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int ClampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
}
