#pragma once

#include <cstdint>
#include <cstring>

namespace platform
{

// Pixel layouts a surface can hold. The 16-bit formats keep their native bits in
// memory, because callers write and read texels directly.
enum class NPixelFormat : uint8_t
{
    Unknown,
    A8R8G8B8,
    X8R8G8B8,
    A1R5G5B5,
    A4R4G4B4,
    R5G6B5,
    X1R5G5B5,
    D32F, // depth: one float per pixel
};

struct NRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

// Conversion between a format's raw pixel value and 0xAARRGGBB.
class NPixel
{
public:
    static int BytesPerPixel(NPixelFormat format);
    static bool HasAlpha(NPixelFormat format);

    // Channels are widened by repeating their top bits, so full intensity stays 255.
    static uint32_t ToArgb(NPixelFormat format, uint32_t raw)
    {
        switch (format)
        {
        case NPixelFormat::A8R8G8B8:
            return raw;
        case NPixelFormat::X8R8G8B8:
            return raw | 0xFF000000u;
        case NPixelFormat::R5G6B5:
            return 0xFF000000u | (Expand5((raw >> 11) & 31) << 16) | (Expand6((raw >> 5) & 63) << 8) |
                   Expand5(raw & 31);
        case NPixelFormat::A1R5G5B5:
        case NPixelFormat::X1R5G5B5:
        {
            uint32_t a = format == NPixelFormat::X1R5G5B5 || (raw & 0x8000) ? 0xFF000000u : 0u;
            return a | (Expand5((raw >> 10) & 31) << 16) | (Expand5((raw >> 5) & 31) << 8) | Expand5(raw & 31);
        }
        case NPixelFormat::A4R4G4B4:
            return (((raw >> 12) & 15) * 17u << 24) | (((raw >> 8) & 15) * 17u << 16) |
                   (((raw >> 4) & 15) * 17u << 8) | ((raw & 15) * 17u);
        default:
            return 0;
        }
    }

    // Channels are narrowed by dropping their low bits.
    static uint32_t FromArgb(NPixelFormat format, uint32_t v)
    {
        switch (format)
        {
        case NPixelFormat::A8R8G8B8:
        case NPixelFormat::X8R8G8B8:
            return v;
        case NPixelFormat::R5G6B5:
            return ((v >> 8) & 0xF800) | ((v >> 5) & 0x07E0) | ((v >> 3) & 0x001F);
        case NPixelFormat::A1R5G5B5:
            return ((v >> 16) & 0x8000) | ((v >> 9) & 0x7C00) | ((v >> 6) & 0x03E0) | ((v >> 3) & 0x001F);
        case NPixelFormat::X1R5G5B5:
            return ((v >> 9) & 0x7C00) | ((v >> 6) & 0x03E0) | ((v >> 3) & 0x001F);
        case NPixelFormat::A4R4G4B4:
            return ((v >> 16) & 0xF000) | ((v >> 12) & 0x0F00) | ((v >> 8) & 0x00F0) | ((v >> 4) & 0x000F);
        default:
            return 0;
        }
    }

    // A raw pixel of 2 or 4 bytes at p.
    static uint32_t Load(const uint8_t* p, int bytes)
    {
        if (bytes == 4)
        {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }

    static void Store(uint8_t* p, int bytes, uint32_t raw)
    {
        if (bytes == 4)
        {
            std::memcpy(p, &raw, 4);
            return;
        }
        uint16_t v = static_cast<uint16_t>(raw);
        std::memcpy(p, &v, 2);
    }

    static uint32_t Expand5(uint32_t c) { return (c << 3) | (c >> 2); }
    static uint32_t Expand6(uint32_t c) { return (c << 2) | (c >> 4); }
};

} // namespace platform
