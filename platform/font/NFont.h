#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform
{

struct NTextSize
{
    int32_t cx = 0;
    int32_t cy = 0;
};

// The A (space before), B (ink) and C (space after) widths of one character.
struct NAbcWidth
{
    int32_t a = 0;
    uint32_t b = 0;
    int32_t c = 0;
};

// What a caller asks for: a face by family name (empty: the default face of the
// charset), a height by the GDI sign rule (above 0 the cell height, below 0 the
// character height, 0 a default), a weight (700 bold), italic, a GDI charset.
struct NFontRequest
{
    std::string face; // UTF-8
    int32_t height = 0;
    int32_t weight = 400;
    bool italic = false;
    int32_t charset = 1;
};

// One face at one size, rendered without anti-aliasing. Glyphs are rendered once and
// kept. Safe to use from several threads.
class NFont
{
public:
    struct Glyph
    {
        int32_t left = 0;    // from the pen position to the first ink column
        int32_t top = 0;     // from the baseline up to the first ink row
        int32_t width = 0;   // ink columns
        int32_t rows = 0;    // ink rows
        int32_t advance = 0; // pen step in pixels
        std::vector<uint8_t> ink; // width x rows, 1 where the glyph has ink
    };

    ~NFont();
    NFont(const NFont&) = delete;
    NFont& operator=(const NFont&) = delete;

    // The family that was used and the file it came from ("" for a private font).
    const std::string& Family() const { return m_family; }
    const std::string& File() const { return m_file; }
    int32_t Ascent() const { return m_ascent; }
    int32_t Descent() const { return m_descent; }
    int32_t CellHeight() const { return m_ascent + m_descent; }
    int32_t CharCharset() const { return m_charset; }

    // Width of the pen steps of the text and the cell height.
    NTextSize Measure(std::u16string_view text);
    NAbcWidth AbcWidth(char32_t ch);
    // Calls draw(glyph, penX) for each character of the text in order.
    template <typename F> void ForEachGlyph(std::u16string_view text, F&& draw);

    // Splits UTF-16 text into code points; lone surrogates become U+FFFD.
    static std::vector<char32_t> CodePoints(std::u16string_view text);

private:
    friend class NFontLibrary;
    struct Face;
    NFont(std::shared_ptr<Face> face, const NFontRequest& request, std::string family, std::string file);
    const Glyph& GlyphOf(char32_t ch); // m_mutex held

    std::shared_ptr<Face> m_face;
    std::string m_family;
    std::string m_file;
    int32_t m_charset = 1;
    int32_t m_ascent = 0;
    int32_t m_descent = 0;
    bool m_emboldenSynthetic = false;
    bool m_obliqueSynthetic = false;
    std::mutex m_mutex;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

template <typename F> void NFont::ForEachGlyph(std::u16string_view text, F&& draw)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int32_t pen = 0;
    for (char32_t ch : CodePoints(text))
    {
        const Glyph& g = GlyphOf(ch);
        draw(g, pen);
        pen += g.advance;
    }
}

} // namespace platform
