#pragma once

#include "tools/sampledata/SampleTexts.h"

#include <vector>

// The sample texts of what the local servers answer in play: the experience a kill gives,
// a character name the character server refuses and a quit it refuses.
class SamplePlayTexts
{
public:
    static const std::vector<SampleTexts::Text>& Texts();
};
