#include "tools/sampledata/ArtCanvas.h"

#include "tests/support/ImageWriters.h"

#include <algorithm>

ArtCanvas::ArtCanvas(int w, int h, uint32_t fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill)
{
}

void ArtCanvas::Rect(int x, int y, int w, int h, uint32_t colour)
{
    for (int row = std::max(y, 0); row < std::min(y + h, height); ++row)
        for (int col = std::max(x, 0); col < std::min(x + w, width); ++col)
            pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = colour;
}

void ArtCanvas::Frame(int x, int y, int w, int h, uint32_t colour)
{
    Rect(x, y, w, 1, colour);
    Rect(x, y + h - 1, w, 1, colour);
    Rect(x, y, 1, h, colour);
    Rect(x + w - 1, y, 1, h, colour);
}

std::vector<uint8_t> ArtCanvas::Bmp() const
{
    return fixtures::Bmp24(width, height, pixels);
}
