#include "resource/PngDecode.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include <png.h>

namespace
{

struct MemoryStream
{
    const uint8_t* data;
    size_t size;
    size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* stream = static_cast<MemoryStream*>(png_get_io_ptr(png));
    if (length > stream->size - stream->position)
        png_error(png, "read past the end of the data");
    std::memcpy(out, stream->data + stream->position, length);
    stream->position += length;
}

void Quiet(png_structp, png_const_charp) {}

// Plain C frames only between setjmp and longjmp: the result is a malloc'd block of
// RGBA rows.
uint8_t* DecodeRaw(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height)
{
    MemoryStream stream{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, Quiet);
    if (!png)
        return nullptr;
    png_infop info = png_create_info_struct(png);
    uint8_t* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        std::free(pixels);
        std::free(rows);
        return nullptr;
    }
    png_set_read_fn(png, &stream, ReadFromMemory);
    png_read_info(png, info);
    const uint32_t w = png_get_image_width(png, info);
    const uint32_t h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > 32767 || h > 32767 || size_t{w} * h > kMaxPngPixels)
        png_error(png, "unsupported size");
    png_set_interlace_handling(png);
    png_set_strip_16(png);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{w} * 4)
        png_error(png, "unexpected row size");
    pixels = static_cast<uint8_t*>(std::malloc(size_t{w} * h * 4));
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!pixels || !rows)
        png_error(png, "out of memory");
    for (uint32_t y = 0; y < h; ++y)
        rows[y] = pixels + size_t{y} * w * 4;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(rows);
    *width = w;
    *height = h;
    return pixels;
}

} // namespace

bool DecodePng(const uint8_t* data, size_t size, DecodedImage& out)
{
    out = {};
    if (!data || size < 8)
        return false;
    uint32_t w = 0;
    uint32_t h = 0;
    uint8_t* rgba = DecodeRaw(data, size, &w, &h);
    if (!rgba)
        return false;
    out.width = static_cast<int32_t>(w);
    out.height = static_cast<int32_t>(h);
    out.pixels.resize(size_t{w} * h);
    for (size_t i = 0; i < out.pixels.size(); ++i)
    {
        const uint8_t* p = rgba + i * 4;
        out.pixels[i] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    std::free(rgba);
    return true;
}
