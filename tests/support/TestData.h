#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{

// The path of a file in tests/testdata/: third-party files that no tool here can make, each
// folder with its licence and a note of where it comes from.
std::string TestDataPath(const std::string& relative);
// Its bytes; empty when it cannot be read.
std::vector<uint8_t> ReadTestData(const std::string& relative);

} // namespace testsupport
