#include "tests/tools/SampleArchive.h"

const std::vector<SampleData::File>& SampleArchive::Files()
{
    static const std::vector<SampleData::File> files = SampleData::ArchiveFiles();
    return files;
}
