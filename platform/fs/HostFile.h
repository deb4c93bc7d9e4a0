#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// The whole of a file by its host path (UTF-8), read at once rather than a character at
// a time; false (and out empty) when it cannot be opened or read, a folder included.
bool ReadHostFile(const std::string& hostPath, std::vector<uint8_t>& out);

} // namespace platform
