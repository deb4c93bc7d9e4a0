// Writes the sample data folder: sampledata <folder>
#include "tools/sampledata/SampleData.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: sampledata <folder>\n"
                     "Writes a small made-up game data folder (data.dpk, fonts, client-info file).\n";
        return 2;
    }
    return SampleData::Write(argv[1], std::cerr) ? 0 : 1;
}
