#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An ARGB picture of the sample art drawn from filled and framed rectangles, filled
// ellipses and words in the client's face, written as a 24-bit bitmap.
class ArtCanvas
{
public:
    ArtCanvas(int w, int h, uint32_t fill);
    // Clipped to the picture.
    void Rect(int x, int y, int w, int h, uint32_t colour);
    // A one-pixel rim round the rectangle.
    void Frame(int x, int y, int w, int h, uint32_t colour);
    // The pixels whose middles lie inside the ellipse.
    void Disc(double cx, double cy, double rx, double ry, uint32_t colour);
    // A word (UTF-8) in the client's face at the given character height, its ink's box
    // centred on (cx, cy); bold strikes it twice, a pixel apart.
    void Text(const std::string& text, int size, uint32_t ink, int cx, int cy, bool bold);
    std::vector<uint8_t> Bmp() const;

    // The colour darkened (below 100) or lightened (above) to that percent, opaque.
    static uint32_t Shade(uint32_t colour, int percent);

    int width, height;
    std::vector<uint32_t> pixels;
};
