#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// Frames as PNG files (8-bit RGBA), for saved frames and the reference images of tests.
class NPngFile
{
public:
    static bool Save(const std::string& path, const std::vector<uint32_t>& argb, int32_t width, int32_t height);
    // Fails (false, outputs empty) on a missing or broken file and on sizes above 16384.
    static bool Load(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height);
};

} // namespace platform
