#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The pictures of the battle-field queue windows: the list window's three apply buttons
// and help button, the pictures of the two sample queues, and the standby dialog's
// withdraw button.
class SampleQueueArt
{
public:
    static std::vector<SampleData::File> Files();
};
