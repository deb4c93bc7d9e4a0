#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the messenger and the party windows: the messenger's bottom buttons
// and strip, the party row marks, the mini-party card's back and the join request window's back and block box.
class SampleMessengerArt
{
public:
    static std::vector<SampleData::File> Files();
};
