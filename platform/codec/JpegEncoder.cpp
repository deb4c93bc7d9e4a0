#include "platform/codec/JpegEncoder.h"

#include "platform/fs/ReplacementFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace platform
{

namespace
{

struct ErrorTrap
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JpegEncoderOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

void Silent(j_common_ptr) {}

// No object with a destructor lives in this frame: the library's errors jump out of it.
bool Compress(int32_t width, int32_t height, const uint8_t* rows, size_t stride, int quality, unsigned char** data,
              unsigned long* size)
{
    jpeg_compress_struct info;
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.base);
    trap.base.error_exit = JpegEncoderOnError;
    trap.base.output_message = Silent;
    if (setjmp(trap.jump))
    {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, data, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(rows + static_cast<size_t>(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool JpegEncoder::EncodeBgr(int32_t width, int32_t height, const uint8_t* rows, size_t stride,
                            std::vector<uint8_t>& out, int quality)
{
    out.clear();
    if (!rows || width <= 0 || height <= 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION ||
        stride < static_cast<size_t>(width) * 3)
        return false;
    if (quality < 1 || quality > 100)
        quality = kDefaultQuality;
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(width, height, rows, stride, quality, &data, &size);
    if (ok && data)
        out.assign(data, data + size);
    std::free(data);
    return ok && !out.empty();
}

bool JpegEncoder::WriteBgr(const std::string& path, int32_t width, int32_t height, const uint8_t* rows,
                           size_t stride, int quality)
{
    std::vector<uint8_t> bytes;
    if (!EncodeBgr(width, height, rows, stride, bytes, quality))
        return false;
    return ReplacementFile::WriteWhole(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace platform
