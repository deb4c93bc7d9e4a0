#include "tools/sampledata/ArtCanvas.h"

#include "tools/sampledata/SampleCaptions.h"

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

void ArtCanvas::Disc(double cx, double cy, double rx, double ry, uint32_t colour)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = colour;
        }
}

void ArtCanvas::Text(const std::string& text, int size, uint32_t ink, int cx, int cy, bool bold)
{
    // Written on a clear sheet first, to find where its ink lies.
    const int w = std::max(width, size * static_cast<int>(text.size()) + 8), h = std::max(height, 2 * size);
    std::vector<uint32_t> sheet(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    SampleCaptions::Write(sheet, w, 4, 0, text, 0xFFFFFFu, size);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (sheet[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)])
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0)
        return;
    const int left = cx - (x1 - x0 + (bold ? 2 : 1)) / 2, top = cy - (y1 - y0 + 1) / 2;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (sheet[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)])
                Rect(left + x - x0, top + y - y0, bold ? 2 : 1, 1, ink);
}

uint32_t ArtCanvas::Shade(uint32_t colour, int percent)
{
    const auto part = [&](int shift) {
        const int c = static_cast<int>((colour >> shift) & 0xFF) * percent / 100;
        return static_cast<uint32_t>(std::clamp(c, 0, 255)) << shift;
    };
    return 0xFF000000u | part(16) | part(8) | part(0);
}

std::vector<uint8_t> ArtCanvas::Bmp() const
{
    return fixtures::Bmp24(width, height, pixels);
}
