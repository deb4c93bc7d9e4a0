#pragma once

#include <cstdint>
#include <vector>

class CTexture;

// One image of a sprite sheet. Palette images keep their indexes run-length
// compressed (a non-zero byte is one pixel; 0 and a count n are n pixels of index 0,
// n = 0 standing for one); 32-bit images live in a texture. Drawing code draws an
// image at (halved flag + 1) times its stored size along each axis.
struct SprImg
{
    int16_t width = 0;
    int16_t height = 0;
    uint16_t halvedWidth = 0;
    uint16_t halvedHeight = 0;
    // 32-bit images: the texture holding the image, owned; null for palette images and
    // when no texture maker is installed (headless).
    CTexture* texture = nullptr;
    // Palette images: the compressed indexes.
    std::vector<uint8_t> data;
    // 32-bit images without a texture: the full-size ARGB pixels, rows top first.
    std::vector<uint32_t> pixels;
    // Size of the pixels above (before any halving).
    int16_t fullWidth = 0;
    int16_t fullHeight = 0;
};
