#include "3dlib/CTextDC.h"

#include "3dlib/TextEscapes.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

constexpr int32_t kTurkish = 31;

// The user's desktop language as the language object took it when it was made (the
// primary language id of its language folder: 7, 16, 22, 31, or 9 for any other).
bool UserLanguageIsTurkish()
{
    return g_language && g_language->GetFolderLanguageId() == kTurkish;
}

// The default face of the language type and what it adds to the asked height.
void DefaultFace(int32_t& face, int32_t& extraHeight)
{
    extraHeight = 0;
    const bool turkish = UserLanguageIsTurkish();
    switch (g_languageType)
    {
    case 1:
        if (g_serviceType == 6)
            face = 8, extraHeight = 2;
        else if (g_serviceType == 14)
            face = 9, extraHeight = 3;
        else
            face = turkish ? 6 : 1, extraHeight = 3;
        return;
    case 2: face = 2; return;
    case 3: face = 3; return;
    case 4: face = 4; return;
    case 5: face = 5, extraHeight = 3; return;
    case 6:
        if (g_serviceType == 12)
            face = 7, extraHeight = 1;
        else if (g_serviceType == 18)
            face = turkish ? 6 : 7, extraHeight = turkish ? 3 : 1;
        else
            face = 7, extraHeight = 3;
        return;
    case 7: face = 10, extraHeight = 3; return;
    case 11: face = 11, extraHeight = 3; return;
    default: face = 0; return;
    }
}

bool KnownFace(int32_t face)
{
    return (face >= 0 && face < CFontMgr::kFaceCount) ||
           (face >= CFontMgr::kFirstEmbeddedFace && face <= CFontMgr::kPrivateFace);
}

// The run in UTF-16. A run cut inside a double-byte character ends before that character.
std::u16string Convert(const char* text, int32_t length, int32_t charset)
{
    const uint32_t codePage = static_cast<uint32_t>(CodePageFromCharset(charset));
    const std::string run(text, strnlen(text, static_cast<size_t>(length)));
    size_t lastStart = 0;
    for (const char* p = run.c_str(); *p;)
    {
        const char* next = platform::CodePage::Next(p, codePage);
        if (next == p)
            break;
        lastStart = static_cast<size_t>(p - run.c_str());
        p = next;
    }
    if (!run.empty() && lastStart == run.size() - 1 &&
        platform::CodePage::IsLeadByte(static_cast<uint8_t>(run.back()), codePage))
        return platform::CodePage::ToUtf16(std::string_view(run.data(), lastStart), codePage);
    return platform::CodePage::ToUtf16(run, codePage);
}

} // namespace

CTextDC::CTextDC(CDC* target) : dc(target)
{
    if (dc && dc->GetDC(&hdc) && hdc)
    {
        m_context.SetTarget(hdc->bits, hdc->pitch, hdc->width, hdc->height, hdc->bitsPerPixel);
        m_context.SetBkMode(platform::NDeviceContext::kTransparent);
    }
    else
        hdc = nullptr;
}

CTextDC::~CTextDC()
{
    if (dc && hdc)
        dc->ReleaseDC(hdc);
}

int32_t CTextDC::DefaultCharset()
{
    int32_t languageFace = 0;
    int32_t extra = 0;
    DefaultFace(languageFace, extra);
    return CFontMgr::Face(languageFace).charset;
}

void CTextDC::SetFont(int32_t newFace, int32_t newHeight, bool newBold, bool newItalic)
{
    // Faces the tables do not cover stand for the default face.
    if (!KnownFace(newFace))
        newFace = 0;
    int32_t languageFace = 0;
    int32_t extra = 0;
    DefaultFace(languageFace, extra);
    if (newFace == 0)
    {
        newFace = languageFace;
        newHeight += extra;
    }
    face = newFace;
    height = newHeight;
    bold = newBold;
    italic = newItalic;
    if (face < CFontMgr::kFaceCount)
        charset = CFontMgr::Face(face).charset;
    else
        // Embedded and private faces: the charset of the language's own face.
        charset = g_languageType == 0 ? CFontMgr::Face(0).charset : CFontMgr::Face(languageFace).charset;
}

void CTextDC::MeasureCharsetText(SIZE* out, const char* text, int32_t length, int32_t runCharset)
{
    if (!out)
        return;
    *out = SIZE{};
    if (!text || length < 1)
        return;
    const std::u16string wide = Convert(text, length, runCharset);
    m_context.SelectFont(g_fontMgr.GetFont(face, height, runCharset, bold, italic));
    const platform::NTextSize size = m_context.GetTextExtent(wide);
    out->cx = size.cx;
    out->cy = size.cy;
    if (italic && m_context.Font())
    {
        int32_t sum = 0;
        for (char32_t ch : platform::NFont::CodePoints(wide))
        {
            platform::NAbcWidth abc;
            if (m_context.GetCharAbcWidths(ch, ch, &abc))
                sum += abc.a + static_cast<int32_t>(abc.b);
        }
        out->cx = sum;
    }
}

void CTextDC::DrawCharsetText(int32_t x, int32_t y, const char* text, int32_t length, int32_t runCharset)
{
    if (!text || length < 1 || !hdc)
        return;
    const std::u16string wide = Convert(text, length, runCharset);
    m_context.SelectFont(g_fontMgr.GetFont(face, height, runCharset, bold, italic));
    m_context.TextOut(x, y, wide);
}

int32_t CTextDC::SegmentWidth(const char* text, int32_t length)
{
    const int32_t i = FindCharsetEscape(text, length);
    SIZE size;
    MeasureCharsetText(&size, text, i, charset);
    int32_t w = size.cx;
    if (i < length)
    {
        MeasureCharsetText(&size, text + i + 3, length - i - 3, CharsetOfEscape(text + i));
        w += size.cx;
    }
    return w;
}

void CTextDC::DrawSegment(int32_t x, int32_t y, const char* text, int32_t length)
{
    if (!text || length < 1)
        return;
    const int32_t i = FindCharsetEscape(text, length);
    DrawCharsetText(x, y, text, i, charset);
    if (i < length)
    {
        SIZE size;
        MeasureCharsetText(&size, text, i, charset);
        DrawCharsetText(x + size.cx, y, text + i + 3, length - i - 3, CharsetOfEscape(text + i));
    }
}

void CTextDC::TextOut(int32_t x, int32_t y, const char* text, int32_t length)
{
    if (!text || length < 1)
        return;
    length = static_cast<int32_t>(strnlen(text, static_cast<size_t>(length)));
    if (!g_multiLanguage)
    {
        DrawSegment(x, y, text, length);
        return;
    }
    // Runs: the text before the first escape, then each escape up to the next one.
    int32_t start = 0;
    while (start < length)
    {
        const int32_t searchFrom = start + (FindCharsetEscape(text + start, length - start) == 0 ? 3 : 0);
        int32_t next = length;
        if (searchFrom < length)
        {
            const int32_t found = FindCharsetEscape(text + searchFrom, length - searchFrom);
            next = searchFrom + found;
        }
        const int32_t runLength = next - start;
        DrawSegment(x, y, text + start, runLength);
        x += SegmentWidth(text + start, runLength);
        start = next;
    }
}

void CTextDC::GetTextExtent(const char* text, int32_t length, SIZE* out)
{
    if (!out)
        return;
    *out = SIZE{};
    if (!text || length < 1)
        return;
    length = static_cast<int32_t>(strnlen(text, static_cast<size_t>(length)));
    const int32_t i = FindCharsetEscape(text, length);
    MeasureCharsetText(out, text, i, charset);
    if (i < length)
    {
        SIZE rest;
        MeasureCharsetText(&rest, text + i + 3, length - i - 3, CharsetOfEscape(text + i));
        out->cx += rest.cx;
        out->cy = std::max(out->cy, rest.cy);
    }
}
