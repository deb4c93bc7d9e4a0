#pragma once

#include <cstdint>
#include <vector>

// The sample guild's emblem as the local web service hands it out: its version (the one
// the guild's state names) and its 24 x 24 picture.
class SampleEmblem
{
public:
    static constexpr int32_t kVersion = 1;

    // A 24-bit bitmap of 24 x 24: a framed shield of two colours.
    static std::vector<uint8_t> Picture();
};
