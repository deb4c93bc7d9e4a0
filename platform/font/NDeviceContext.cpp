#include "platform/font/NDeviceContext.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform
{

void NDeviceContext::SetTarget(uint8_t* bits, int32_t pitch, int32_t width, int32_t height, int32_t bitsPerPixel)
{
    const bool usable = bits && width > 0 && height > 0 && (bitsPerPixel == 32 || bitsPerPixel == 16) &&
                        pitch >= width * (bitsPerPixel / 8);
    m_bits = usable ? bits : nullptr;
    m_pitch = usable ? pitch : 0;
    m_width = usable ? width : 0;
    m_height = usable ? height : 0;
    m_bitsPerPixel = usable ? bitsPerPixel : 0;
}

std::shared_ptr<NFont> NDeviceContext::SelectFont(std::shared_ptr<NFont> font)
{
    std::swap(font, m_font);
    return font;
}

uint32_t NDeviceContext::SetTextColor(uint32_t colorref)
{
    return std::exchange(m_textColor, colorref & 0xFFFFFF);
}

uint32_t NDeviceContext::SetBkColor(uint32_t colorref)
{
    return std::exchange(m_bkColor, colorref & 0xFFFFFF);
}

int32_t NDeviceContext::SetBkMode(int32_t mode)
{
    if (mode != kTransparent && mode != kOpaque)
        return 0;
    return std::exchange(m_bkMode, mode);
}

void NDeviceContext::Put(int32_t x, int32_t y, uint32_t colorref)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const uint32_t r = colorref & 0xFF;
    const uint32_t g = (colorref >> 8) & 0xFF;
    const uint32_t b = (colorref >> 16) & 0xFF;
    uint8_t* row = m_bits + static_cast<ptrdiff_t>(y) * m_pitch;
    if (m_bitsPerPixel == 32)
    {
        const uint32_t pixel = r << 16 | g << 8 | b; // alpha 0, as GDI leaves it
        std::memcpy(row + static_cast<ptrdiff_t>(x) * 4, &pixel, 4);
    }
    else
    {
        const uint16_t pixel = static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
        std::memcpy(row + static_cast<ptrdiff_t>(x) * 2, &pixel, 2);
    }
}

NDeviceContext::TextWatch NDeviceContext::s_textWatch;

bool NDeviceContext::TextOut(int32_t x, int32_t y, std::u16string_view text)
{
    if (s_textWatch)
        s_textWatch({text, x, y, m_font ? m_font->Measure(text) : NTextSize{}, m_width, m_height});
    if (!m_font || !m_bits)
        return false;
    if (m_bkMode == kOpaque)
    {
        const NTextSize size = m_font->Measure(text);
        for (int32_t j = std::max(0, y); j < std::min(m_height, y + size.cy); ++j)
            for (int32_t i = std::max(0, x); i < std::min(m_width, x + size.cx); ++i)
                Put(i, j, m_bkColor);
    }
    const int32_t baseline = y + m_font->Ascent();
    m_font->ForEachGlyph(text, [&](const NFont::Glyph& g, int32_t pen) {
        const int32_t left = x + pen + g.left;
        const int32_t top = baseline - g.top;
        for (int32_t r = 0; r < g.rows; ++r)
            for (int32_t c = 0; c < g.width; ++c)
                if (g.ink[static_cast<size_t>(r) * g.width + c])
                    Put(left + c, top + r, m_textColor);
    });
    return true;
}

NTextSize NDeviceContext::GetTextExtent(std::u16string_view text) const
{
    if (!m_font)
        return {};
    return m_font->Measure(text);
}

bool NDeviceContext::GetCharAbcWidths(char32_t first, char32_t last, NAbcWidth* out) const
{
    if (!m_font || !out || last < first)
        return false;
    for (char32_t ch = first; ch <= last; ++ch)
        *out++ = m_font->AbcWidth(ch);
    return true;
}

} // namespace platform
