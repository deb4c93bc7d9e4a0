#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The message-string table of the sample data ("msgStringTable.txt"): the texts of the
// windows from the login to the map that the client's built-in set has none for, in
// made-up English wording, each at its message id.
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
