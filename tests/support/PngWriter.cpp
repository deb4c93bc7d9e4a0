#include "tests/support/PngWriter.h"

#include <png.h>

#include <cstring>

namespace fixtures
{

namespace
{

std::vector<uint8_t> Write(uint32_t width, uint32_t height, uint32_t format, const void* pixels)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

} // namespace

std::vector<uint8_t> PngRgba(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba)
{
    return Write(width, height, PNG_FORMAT_RGBA, rgba.data());
}

std::vector<uint8_t> PngGrey(uint32_t width, uint32_t height, const std::vector<uint8_t>& grey)
{
    return Write(width, height, PNG_FORMAT_GRAY, grey.data());
}

} // namespace fixtures
