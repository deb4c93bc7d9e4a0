#include "platform/gfx/NPngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform
{
namespace
{

struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

bool NPngFile::Save(const std::string& path, const std::vector<uint32_t>& argb, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || argb.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < height; ++y)
    {
        for (int32_t x = 0; x < width; ++x)
        {
            uint32_t v = argb[static_cast<size_t>(y) * width + x];
            row[static_cast<size_t>(x) * 4 + 0] = static_cast<uint8_t>(v >> 16);
            row[static_cast<size_t>(x) * 4 + 1] = static_cast<uint8_t>(v >> 8);
            row[static_cast<size_t>(x) * 4 + 2] = static_cast<uint8_t>(v);
            row[static_cast<size_t>(x) * 4 + 3] = static_cast<uint8_t>(v >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool NPngFile::Load(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height)
{
    argb.clear();
    width = height = 0;
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> row;
    std::vector<uint32_t> pixels;
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > 16384 || h > 16384)
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    row.resize(static_cast<size_t>(w) * 4);
    pixels.resize(static_cast<size_t>(w) * h);
    for (png_uint_32 y = 0; y < h; ++y)
    {
        png_read_row(png, row.data(), nullptr);
        for (png_uint_32 x = 0; x < w; ++x)
        {
            const uint8_t* p = &row[static_cast<size_t>(x) * 4];
            pixels[static_cast<size_t>(y) * w + x] = (static_cast<uint32_t>(p[3]) << 24) |
                                                     (static_cast<uint32_t>(p[0]) << 16) |
                                                     (static_cast<uint32_t>(p[1]) << 8) | p[2];
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    argb = std::move(pixels);
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

} // namespace platform
