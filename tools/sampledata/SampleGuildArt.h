#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the guild and clan windows: the information tab's edit and disband
// buttons, the member tab's sort arrows, the use, send and greyed OK buttons, the sample
// guild's skill icons, the guidance window's three buttons and the clan's mark and
// illustration.
class SampleGuildArt
{
public:
    static std::vector<SampleData::File> Files();
};
