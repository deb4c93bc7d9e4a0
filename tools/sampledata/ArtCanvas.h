#pragma once

#include <cstdint>
#include <vector>

// An ARGB picture of the sample art drawn from filled and framed rectangles, written as a
// 24-bit bitmap.
class ArtCanvas
{
public:
    ArtCanvas(int w, int h, uint32_t fill);
    // Clipped to the picture.
    void Rect(int x, int y, int w, int h, uint32_t colour);
    // A one-pixel rim round the rectangle.
    void Frame(int x, int y, int w, int h, uint32_t colour);
    std::vector<uint8_t> Bmp() const;

    int width, height;
    std::vector<uint32_t> pixels;
};
