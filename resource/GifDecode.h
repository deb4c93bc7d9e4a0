#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A GIF file composed into whole-canvas frames at load time: each frame starts as a
// copy of the previous one (the first as the background colour) and its image is
// drawn over it; from the second frame on, pixels of the transparent colour let the
// previous frame show through.
struct GifFrame
{
    uint16_t delay = 0; // hundredths of a second, at least 10 after a graphic control block
    std::vector<uint32_t> pixels;
};

struct DecodedGif
{
    int32_t width = 0;
    int32_t height = 0;
    uint32_t loopCount = 0;
    std::vector<GifFrame> frames;
};

// Limits that keep a hostile file from exhausting memory: frames kept, and pixels of the
// kept frames and of all the images read (a broken image that is dropped counts too).
constexpr size_t kGifMaxFrames = 4096;
constexpr size_t kGifMaxTotalPixels = size_t{1} << 26;
// Each kept frame is a whole canvas, however little of it the file changes: a few hundred
// bytes of frames over a wide canvas would fill the whole pixel limit. The kept frames'
// pixels are held to a base plus a share of the file's size.
constexpr size_t kGifFrameBasePixels = size_t{1} << 22;
constexpr size_t kGifFramePixelsPerByte = 1024;
size_t GifFramePixelBudget(size_t fileSize);

// With emblemOnly the canvas must be 24 x 24.
bool DecodeGif(const uint8_t* data, size_t size, bool emblemOnly, DecodedGif& out);

// Decompresses GIF LZW data into at most count indexes (the rest of out stays 0).
// False on a code that the table cannot hold yet, or when an end code is followed by
// two or more unread bytes.
bool DecodeGifLzw(const uint8_t* data, size_t size, int minCodeSize, uint8_t* out, size_t count);
