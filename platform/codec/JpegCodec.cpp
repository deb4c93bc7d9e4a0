#include "platform/codec/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace platform
{

namespace
{

struct ErrorJump
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegCodecOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Warnings are quiet, except the two that say the entropy data ran out: the decoder
// would go on making rows of nothing, so a few bytes claiming a large image would cost
// that image's full size in time.
void OnMessage(j_common_ptr info, int level)
{
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}
void QuietMessage(j_common_ptr) {}

// Every scan of a progressive image passes over the whole image: bound their number.
constexpr int kMaxScans = 256;
// The largest picture decoded, in pixels (8192 x 8192).
constexpr size_t kJpegMaxPixels = size_t{1} << 26;

void CheckScans(j_common_ptr info)
{
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Plain C frames only between setjmp and longjmp: the result is a malloc'd block.
uint8_t* DecodeRaw(const uint8_t* data, size_t size, int32_t* width, int32_t* height)
{
    jpeg_decompress_struct info;
    ErrorJump error;
    jpeg_progress_mgr progress{};
    uint8_t* volatile pixels = nullptr;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegCodecOnError;
    error.manager.emit_message = OnMessage;
    error.manager.output_message = QuietMessage;
    if (setjmp(error.jump))
    {
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = CheckScans;
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        size_t{info.image_width} * info.image_height > kJpegMaxPixels)
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    const size_t stride = size_t{info.output_width} * 3;
    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0 ||
        info.output_width > 32767 || info.output_height > 32767)
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    pixels = static_cast<uint8_t*>(std::malloc(stride * info.output_height));
    if (!pixels)
    {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    *width = static_cast<int32_t>(info.output_width);
    *height = static_cast<int32_t>(info.output_height);
    jpeg_destroy_decompress(&info);
    return pixels;
}

} // namespace

bool JpegCodec::DecodeBgr(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
                          std::vector<uint8_t>& bgr)
{
    bgr.clear();
    if (!data || size == 0)
        return false;
    int32_t w = 0;
    int32_t h = 0;
    uint8_t* pixels = DecodeRaw(data, size, &w, &h);
    if (!pixels)
        return false;
    bgr.assign(pixels, pixels + size_t{static_cast<uint32_t>(w)} * h * 3);
    std::free(pixels);
    width = w;
    height = h;
    return true;
}

} // namespace platform
