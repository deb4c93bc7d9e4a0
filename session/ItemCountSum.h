#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A list entry's count after adding amount to it. Counts come from the server as any
// 32-bit value, so the sum is taken in 64 bits and held to the range of an int instead of
// wrapping.
inline int ItemCountSum(int count, int64_t amount)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
}
