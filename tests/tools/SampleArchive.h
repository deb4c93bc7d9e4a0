#pragma once

#include "tools/sampledata/SampleData.h"

#include <vector>

// The sample data's archive files, made once per test program: making them (every
// picture, map and table of the sample) takes seconds of the sanitizer build, and the
// golden tests of one program all show them. The login screens' sky is left out, so
// that the golden scenes show their windows over a plain screen.
class SampleArchive
{
public:
    static const std::vector<SampleData::File>& Files();
};
