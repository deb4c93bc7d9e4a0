#include "tests/support/JpegReadBack.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

namespace
{

struct Trap
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Trap*>(info->err)->jump, 1);
}

bool Decode(const uint8_t* data, size_t size, int32_t* width, int32_t* height, uint8_t** pixels)
{
    jpeg_decompress_struct info;
    Trap trap;
    info.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = Fail;
    if (setjmp(trap.jump))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *width = static_cast<int32_t>(info.output_width);
    *height = static_cast<int32_t>(info.output_height);
    *pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(*width) * *height * 3));
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = *pixels + static_cast<size_t>(info.output_scanline) * *width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

uint32_t JpegPicture::At(int32_t x, int32_t y) const
{
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return static_cast<uint32_t>(rgb[i]) << 16 | static_cast<uint32_t>(rgb[i + 1]) << 8 | rgb[i + 2];
}

bool ReadJpeg(const std::vector<uint8_t>& bytes, JpegPicture& out)
{
    uint8_t* pixels = nullptr;
    const bool ok = !bytes.empty() && Decode(bytes.data(), bytes.size(), &out.width, &out.height, &pixels);
    if (ok && pixels)
        out.rgb.assign(pixels, pixels + static_cast<size_t>(out.width) * out.height * 3);
    std::free(pixels);
    return ok;
}

bool ReadJpegFile(const std::string& path, JpegPicture& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadJpeg(bytes, out);
}

bool NearColour(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {0, 8, 16})
    {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance)
            return false;
    }
    return true;
}
