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

namespace
{

// The rows of an image whose header was read, into buffers the caller owns: a libpng error
// jumps out of here past this frame, which therefore holds nothing that needs destroying.
[[gnu::noinline]] void ReadRows(png_structp png, png_infop info, png_uint_32 w, png_uint_32 h,
                                std::vector<uint8_t>& row, std::vector<uint32_t>& pixels)
{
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
}

// Decodes the file through libpng, whose errors come back to the setjmp below. Nothing this
// frame keeps changes after the setjmp (the buffers and sizes are the caller's), so the jump
// back finds every local as it was and no destructor is skipped or run on stale state.
[[gnu::noinline]] bool DecodePng(FILE* file, std::vector<uint8_t>& row, std::vector<uint32_t>& pixels,
                                 png_uint_32& w, png_uint_32& h)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    w = png_get_image_width(png, info);
    h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > 16384 || h > 16384)
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    ReadRows(png, info, w, h, row, pixels);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

bool NPngFile::Load(const std::string& path, std::vector<uint32_t>& argb, int32_t& width, int32_t& height)
{
    argb.clear();
    width = height = 0;
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    std::vector<uint8_t> row;
    std::vector<uint32_t> pixels;
    png_uint_32 w = 0;
    png_uint_32 h = 0;
    if (!DecodePng(file.get(), row, pixels, w, h))
        return false;
    argb = std::move(pixels);
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

} // namespace platform
