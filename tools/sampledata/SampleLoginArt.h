#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures the login screens stand on (the server lists, the login, character select
// and making): the sky over the whole screen, a film strip along the bottom in four
// pieces, four snapshots of the sample world pinned up at the top left and the rating
// badge at the top right.
class SampleLoginArt
{
public:
    static std::vector<SampleData::File> Files();
};
