#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The message-string table of the sample data ("msgStringTable.txt"): the sample names an
// English-speaking service, whose client reads every text from this table; it holds the
// English of the client's own texts (SampleEnglishTexts) and the texts of the windows
// from the login to the map, in made-up English wording, each at its message id.
class SampleTexts
{
public:
    struct Text
    {
        int id;
        const char* text;
    };
    static const std::vector<Text>& Texts();
    static std::vector<SampleData::File> Files();
};
