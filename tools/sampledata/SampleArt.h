#pragma once

#include "tools/sampledata/SampleData.h"

#include <cstdint>
#include <vector>

// The pictures of the sample data: plain generated bitmaps for the login screen and the
// windows, and the sprites of the player's bodies and heads, an NPC, a monster and the
// mouse cursor, all drawn here from simple shapes.
class SampleArt
{
public:
    static std::vector<SampleData::File> Files();
    // The mouse cursor's sheet, which every mode draws (among the files of Files too).
    static std::vector<SampleData::File> CursorFiles();

    // The login wallpaper's sky fading into hills, ARGB rows top first.
    static std::vector<uint32_t> Sky(int width, int height);
    // A baseline JPEG of ARGB pixels (alpha dropped), the same bytes for the same pixels.
    static std::vector<uint8_t> Jpeg(int width, int height, const std::vector<uint32_t>& argb);
};
