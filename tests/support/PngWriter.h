#pragma once

#include <cstdint>
#include <vector>

namespace fixtures
{

// A PNG file of RGBA pixels (bytes red, green, blue, alpha per pixel), or of grey bytes.
std::vector<uint8_t> PngRgba(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba);
std::vector<uint8_t> PngGrey(uint32_t width, uint32_t height, const std::vector<uint8_t>& grey);

} // namespace fixtures
