#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform
{
class NMemoryPresentTarget;
}

// Compares the frame last presented with a golden PNG: channels may differ by 2 on at
// most one pixel in a thousand; anything more is a change. With VELKARIS_UPDATE_GOLDEN
// set in the environment the frame is first written as the new golden file.
void ExpectMatchesGolden(const platform::NMemoryPresentTarget& frame, const std::string& path);

// A part of the frame the comparison leaves out: something that moves with the wall
// clock of another process, such as waving water.
struct GoldenSkip
{
    int x, y, width, height;
};

// The same comparison for a frame saved as a PNG file elsewhere (by another process).
// farAllowed pixels may differ by more: for a picture whose edges stand on a sub-pixel
// place that the other process's timing moves by one pixel.
void ExpectPngMatchesGolden(const std::string& framePath, const std::string& path,
                            const std::vector<GoldenSkip>& skip = {}, size_t farAllowed = 0);
