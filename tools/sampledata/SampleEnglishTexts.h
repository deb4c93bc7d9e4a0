#pragma once

#include "tools/sampledata/SampleTexts.h"

#include <vector>

// The English wording of the texts the client relies on at every turn (login answers,
// chat commands, queue, route guide, mail, styling shop, bag tabs and more): the sample
// world names an English-speaking service, so its message table holds every text the
// client's own set knows, each at its message id, written into the same table as
// SampleTexts. A text SampleTexts gives for the same id wins.
class SampleEnglishTexts
{
public:
    static const std::vector<SampleTexts::Text>& Texts();
};
