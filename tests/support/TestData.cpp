#include "tests/support/TestData.h"

#include "platform/fs/HostFile.h"

#ifndef VELKARIS_TEST_DATA_DIR
#define VELKARIS_TEST_DATA_DIR "tests/testdata"
#endif

namespace testsupport
{

std::string TestDataPath(const std::string& relative)
{
    std::string path = VELKARIS_TEST_DATA_DIR;
    path += '/';
    path += relative;
    return path;
}

std::vector<uint8_t> ReadTestData(const std::string& relative)
{
    std::vector<uint8_t> bytes;
    if (!platform::ReadHostFile(TestDataPath(relative), bytes))
        bytes.clear();
    return bytes;
}

} // namespace testsupport
