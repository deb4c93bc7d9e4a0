#pragma once

#include <cstdint>

namespace platform
{

// The 15-bit generator of the C run-time the game's formulas were written against:
// values 0..32767 (callers divide by 32767.0 or take % n in fixed orders), seeded with 1
// until Seed is called. Each thread has its own state, as in the multi-threaded run-time.
class Random
{
public:
    static constexpr int kMax = 32767;

    static int Next();
    static void Seed(uint32_t seed);
};

} // namespace platform
