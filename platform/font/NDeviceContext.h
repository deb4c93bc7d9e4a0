#pragma once

#include "platform/font/NFont.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform
{

// Text drawing into a pixel buffer, as a GDI device context does it: a selected font, a
// text colour and a background colour (COLORREF 0x00BBGGRR), a background mode. Like GDI
// on a 32-bit DIB it leaves alpha 0 in every pixel it writes.
class NDeviceContext
{
public:
    static constexpr int32_t kTransparent = 1;
    static constexpr int32_t kOpaque = 2;

    // Draws into outside pixels: 32 bits (0xAARRGGBB) or 16 bits (R5G6B5) per pixel.
    void SetTarget(uint8_t* bits, int32_t pitch, int32_t width, int32_t height, int32_t bitsPerPixel);
    bool HasTarget() const { return m_bits != nullptr; }

    // Returns the font selected before. Null selects nothing: text is then neither drawn
    // nor measured.
    std::shared_ptr<NFont> SelectFont(std::shared_ptr<NFont> font);
    const std::shared_ptr<NFont>& Font() const { return m_font; }
    uint32_t SetTextColor(uint32_t colorref);
    uint32_t SetBkColor(uint32_t colorref);
    int32_t SetBkMode(int32_t mode);
    uint32_t TextColor() const { return m_textColor; }
    uint32_t BkColor() const { return m_bkColor; }
    int32_t BkMode() const { return m_bkMode; }

    // (x, y) is the top-left of the text's cell. In opaque mode the whole cell of the
    // text is filled with the background colour first. Pixels outside the target are
    // dropped. False without a font or a target.
    bool TextOut(int32_t x, int32_t y, std::u16string_view text);
    // Sees every text drawn by any context, before it is drawn (for a program that checks
    // what the screens show): the text, its cell (top-left and size) and the size of the
    // target it is drawn into, so that a text running past its target's edge is seen
    // cut. An empty watch sees nothing.
    struct WatchedText
    {
        std::u16string_view text;
        int32_t x = 0, y = 0;
        NTextSize size;
        int32_t targetWidth = 0, targetHeight = 0;
    };
    using TextWatch = std::function<void(const WatchedText&)>;
    NTextSize GetTextExtent(std::u16string_view text) const;
    // One entry per character first..last; false without a font or for last < first.
    bool GetCharAbcWidths(char32_t first, char32_t last, NAbcWidth* out) const;

private:
    template <class> friend struct ::TestAccess;

    void Put(int32_t x, int32_t y, uint32_t colorref);

    static TextWatch s_textWatch; // set by the tests

    uint8_t* m_bits = nullptr;
    int32_t m_pitch = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_bitsPerPixel = 0;
    std::shared_ptr<NFont> m_font;
    uint32_t m_textColor = 0x000000;
    uint32_t m_bkColor = 0xFFFFFF;
    int32_t m_bkMode = kOpaque;
};

} // namespace platform
