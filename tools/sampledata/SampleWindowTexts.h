#pragma once

#include "tools/sampledata/SampleTexts.h"

#include <vector>

// The sample's texts of the boxes and windows a player meets beyond the first path: the
// closed connection, the prompts of invitations and requests, the skill window's labels;
// made-up English wording, each at its message id, written into the same table as
// SampleTexts.
class SampleWindowTexts
{
public:
    static const std::vector<SampleTexts::Text>& Texts();
};
