#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the sample data: plain generated bitmaps for the login screen and the
// windows, and the sprites of the player's bodies and heads, an NPC, a monster and the
// mouse cursor, all drawn here from simple shapes.
class SampleArt
{
public:
    static std::vector<SampleData::File> Files();
};
