#pragma once

#include "resource/CRes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct DecodedImage;

// An image file ("bmp", "tga", "jpg", "png") decoded into ARGB pixels, rows top first.
class CBitmapRes : public CRes
{
public:
    CRes* Clone() const override { return new CBitmapRes; }
    bool Load(const char* fileName) override;
    void Reset() override;

    // Decodes by the name's extension. With flag 1, BMP and GIF images must be 24 x 24.
    virtual bool LoadFromMemory(const char* name, const uint8_t* data, size_t size, int flag);

    // The pixel at column x, row y; 0xFF0000 outside the image.
    uint32_t GetPixel(int x, int y) const;
    // Builds the grey (kind 2, 3, 4: red, green, blue raised) copy once.
    bool MakeTintedCopy(int kind);
    void FreeTintedCopy() { m_tinted.clear(); }

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    bool HasAlpha() const { return m_hasAlpha != 0; }
    const uint32_t* GetPixels() const { return m_pixels; }
    const uint32_t* GetTintedCopy() const { return m_tinted.empty() ? nullptr : m_tinted.data(); }

protected:
    void Take(DecodedImage& image, int hasAlpha);

    int32_t m_hasAlpha = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    // The current picture: m_storage's, or a frame of an animation.
    const uint32_t* m_pixels = nullptr;
    std::vector<uint32_t> m_storage;
    std::vector<uint32_t> m_tinted;
};
