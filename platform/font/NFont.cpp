#include "platform/font/NFont.h"
#include "platform/font/NFontFace.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace platform
{

NFreeType& NFreeType::Instance()
{
    static NFreeType instance;
    static std::once_flag once;
    std::call_once(once, [] {
        if (FT_Init_FreeType(&instance.library) != 0)
            instance.library = nullptr;
    });
    return instance;
}

std::shared_ptr<NFont::Face> NFont::Face::OpenFile(const std::string& path, int index)
{
    NFreeType& ft = NFreeType::Instance();
    std::lock_guard<std::mutex> lock(ft.mutex);
    if (!ft.library)
        return nullptr;
    auto f = std::make_shared<Face>();
    if (FT_New_Face(ft.library, path.c_str(), index, &f->face) != 0)
    {
        f->face = nullptr;
        return nullptr;
    }
    return f;
}

std::shared_ptr<NFont::Face> NFont::Face::OpenMemory(std::shared_ptr<const std::vector<uint8_t>> bytes)
{
    NFreeType& ft = NFreeType::Instance();
    std::lock_guard<std::mutex> lock(ft.mutex);
    if (!ft.library || !bytes || bytes->empty())
        return nullptr;
    auto f = std::make_shared<Face>();
    f->bytes = std::move(bytes);
    if (FT_New_Memory_Face(ft.library, f->bytes->data(), static_cast<FT_Long>(f->bytes->size()), 0, &f->face) != 0)
    {
        f->face = nullptr;
        return nullptr;
    }
    return f;
}

NFont::Face::~Face()
{
    if (!face)
        return;
    NFreeType& ft = NFreeType::Instance();
    std::lock_guard<std::mutex> lock(ft.mutex);
    FT_Done_Face(face);
}

namespace
{

// The ascent and descent the face declares for Windows, in font units.
void WindowsAscentDescent(FT_Face face, int32_t& ascent, int32_t& descent)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
    {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
        return;
    }
    ascent = face->ascender;
    descent = -face->descender;
    if (ascent + descent <= 0)
    {
        ascent = face->units_per_EM ? face->units_per_EM * 4 / 5 : 800;
        descent = face->units_per_EM ? face->units_per_EM / 5 : 200;
    }
}

constexpr int32_t kDefaultCellHeight = 16;
constexpr int32_t kFontMaxPixels = 512;

} // namespace

NFont::NFont(std::shared_ptr<Face> face, const NFontRequest& request, std::string family, std::string file)
    : m_face(std::move(face)), m_family(std::move(family)), m_file(std::move(file)), m_charset(request.charset)
{
    FT_Face f = m_face->face;
    int32_t asc = 0;
    int32_t desc = 0;
    WindowsAscentDescent(f, asc, desc);
    const int32_t upem = f->units_per_EM ? f->units_per_EM : (asc + desc);

    // GDI's sign rule: a positive height is the whole cell, a negative one the em.
    int32_t ppem;
    if (request.height < 0)
        ppem = -request.height;
    else
    {
        const int32_t cell = request.height > 0 ? request.height : kDefaultCellHeight;
        ppem = static_cast<int32_t>(std::lround(static_cast<double>(cell) * upem / (asc + desc)));
    }
    ppem = std::clamp(ppem, 1, kFontMaxPixels);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(ppem));

    if (request.height > 0)
    {
        // The cell is exactly the asked height, as GDI makes it, split between ascent and
        // descent as the face splits its own: the baseline stands at the nearest pixel, so
        // that text drawn a pixel into a label of the font's height keeps its bottom row.
        m_ascent = static_cast<int32_t>(std::lround(static_cast<double>(asc) * request.height / (asc + desc)));
        m_ascent = std::clamp(m_ascent, 0, request.height);
        m_descent = request.height - m_ascent;
    }
    else
    {
        m_ascent = static_cast<int32_t>(std::ceil(static_cast<double>(asc) * ppem / upem));
        m_descent = static_cast<int32_t>(std::ceil(static_cast<double>(desc) * ppem / upem));
    }

    m_emboldenSynthetic = request.weight >= 600 && !(f->style_flags & FT_STYLE_FLAG_BOLD);
    m_obliqueSynthetic = request.italic && !(f->style_flags & FT_STYLE_FLAG_ITALIC);
    if (m_obliqueSynthetic)
    {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
        FT_Set_Transform(f, &shear, nullptr);
    }
}

NFont::~NFont() = default;

std::vector<char32_t> NFont::CodePoints(std::u16string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
            out.push_back(0xFFFD);
        else
            out.push_back(c);
    }
    return out;
}

const NFont::Glyph& NFont::GlyphOf(char32_t ch)
{
    auto found = m_glyphs.find(ch);
    if (found != m_glyphs.end())
        return found->second;

    Glyph g;
    // Line feeds and the other control characters that split lines keep draw nothing and
    // take no room (the font's missing-glyph box would show otherwise).
    if (ch < 0x20)
        return m_glyphs.emplace(ch, std::move(g)).first->second;
    FT_Face f = m_face->face;
    const FT_UInt index = FT_Get_Char_Index(f, ch);
    if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) == 0)
    {
        FT_GlyphSlot slot = f->glyph;
        FT_Pos extra = 0;
        if (m_emboldenSynthetic && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        {
            extra = std::max<FT_Pos>(64, f->size->metrics.x_ppem * 64 / 24);
            FT_Outline_EmboldenXY(&slot->outline, extra, 0);
        }
        g.advance = static_cast<int32_t>((slot->advance.x + extra + 32) >> 6);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0)
        {
            const FT_Bitmap& bm = slot->bitmap;
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.width = static_cast<int32_t>(bm.width);
            g.rows = static_cast<int32_t>(bm.rows);
            g.ink.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 0);
            for (int32_t r = 0; r < g.rows; ++r)
            {
                const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
                for (int32_t c = 0; c < g.width; ++c)
                {
                    const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[c >> 3] >> (7 - (c & 7))) & 1
                                                                        : row[c] >= 128;
                    g.ink[static_cast<size_t>(r) * g.width + c] = on ? 1 : 0;
                }
            }
        }
    }
    return m_glyphs.emplace(ch, std::move(g)).first->second;
}

NTextSize NFont::Measure(std::u16string_view text)
{
    int32_t width = 0;
    ForEachGlyph(text, [&](const Glyph& g, int32_t pen) { width = pen + g.advance; });
    return NTextSize{width, CellHeight()};
}

NAbcWidth NFont::AbcWidth(char32_t ch)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Glyph& g = GlyphOf(ch);
    NAbcWidth abc;
    if (g.width == 0)
    {
        abc.a = 0;
        abc.b = 0;
        abc.c = g.advance;
        return abc;
    }
    abc.a = g.left;
    abc.b = static_cast<uint32_t>(g.width);
    abc.c = g.advance - g.left - g.width;
    return abc;
}

} // namespace platform
