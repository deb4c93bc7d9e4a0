// Text measuring and drawing of UIWindow: plain, aligned, shadowed, outlined, vertical,
// split by colour codes and styled ("^b", "^/b" and colour codes).
#include "ui/UIWindow.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/TextEscapes.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "platform/text/CodePage.h"
#include "resource/CMotion.h"
#include "resource/CSprRes.h"
#include "ui/UIManagerHooks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{

constexpr const char* kEllipsis = "...";
constexpr int kTextDefaultFace = 0;
constexpr int kTextDefaultHeight = 12;
constexpr int kTransparent = 1;
constexpr int kOpaque = 2;

int Length(const char* text, int len)
{
    return len > 0 ? len : static_cast<int>(std::strlen(text));
}

// What a style code at p does: 0 none, 1 bold on ("^b"), 2 bold back ("^/b"), 3 colour.
int StyleCode(const char* p, const char* end)
{
    if (*p != '^')
        return 0;
    if (end - p >= 2 && p[1] == 'b')
        return 1;
    if (end - p >= 3 && p[1] == '/' && p[2] == 'b')
        return 2;
    return IsColorCode(p, end) ? 3 : 0;
}

int StyleCodeLength(int code)
{
    return code == 1 ? 2 : code == 2 ? 3 : 7;
}

// Steps over a style code at p, following it: bold on, bold back to the caller's, or a
// colour (taken when colour is given). False when no code stands at p.
bool StepStyleCode(const char*& p, const char* end, bool bold, bool& currentBold, uint32_t* colour)
{
    const int code = StyleCode(p, end);
    if (code == 0)
        return false;
    if (code == 1)
        currentBold = true;
    else if (code == 2)
        currentBold = bold;
    else if (colour)
        UIWindow::ParseColorCode(p, colour);
    p += StyleCodeLength(code);
    return true;
}

} // namespace

const char* UIWindow::NextChar(const char* p, const char* end)
{
    if (p >= end)
        return end;
    const char* next = platform::CodePage::Next(p, static_cast<uint32_t>(g_codePage));
    if (next <= p)
        next = p + 1;
    return std::min(next, end);
}

std::unique_ptr<UITextDC> UIWindow::OpenText()
{
    return m_surface ? UITextDC::Open(m_surface) : nullptr;
}

void UIWindow::DrawTextRun(UITextDC& dc, int x, int y, const char* text, int len, uint32_t colour)
{
    dc.SetTextColor(colour);
    dc.TextOut(x, y, text, len);
}

void UIWindow::OutlineRun(UITextDC& dc, int x, int y, const char* text, int len, uint32_t colour,
                          uint32_t outline)
{
    DrawTextRun(dc, x - 1, y, text, len, outline);
    DrawTextRun(dc, x + 1, y, text, len, outline);
    DrawTextRun(dc, x, y - 1, text, len, outline);
    DrawTextRun(dc, x, y + 1, text, len, outline);
    DrawTextRun(dc, x, y, text, len, colour);
}

// ---- Measuring -----------------------------------------------------------------------

SIZE UIWindow::GetTextSize(const char* text, int len, int face, int height, bool bold, bool italic)
{
    if (!text)
        return {};
    len = Length(text, len);
    auto dc = OpenText();
    if (len == 0 || !dc)
        return {};
    dc->SetFont(face, height, bold, italic);
    return dc->GetTextExtent(text, len);
}

int UIWindow::GetTextWidth(const char* text, int len, int face, int height, bool bold, bool italic)
{
    return GetTextSize(text, len, face, height, bold, italic).cx;
}

int UIWindow::GetTextHeight(const char* text, int len, int face, int height, bool bold, bool italic)
{
    return GetTextSize(text, len, face, height, bold, italic).cy;
}

int UIWindow::GetVerticalTextHeight(const char* text, int len, int face, int height, bool bold)
{
    if (!text)
        return 0;
    len = Length(text, len);
    auto dc = OpenText();
    if (len == 0 || !dc)
        return 0;
    dc->SetFont(face, height, bold, false);
    const int escape = FindCharsetEscape(text, len);
    const char* p = escape < len ? text + escape + 3 : text;
    const char* end = text + len;
    int sum = 0;
    while (p < end)
    {
        const char* next = NextChar(p, end);
        sum += dc->GetTextExtent(p, static_cast<int>(next - p)).cy;
        p = next;
    }
    return sum;
}

int UIWindow::GetStyledTextWidth(const std::string& text, int face, int height, bool bold)
{
    auto dc = OpenText();
    if (text.empty() || !dc)
        return 0;
    const char* p = text.c_str();
    const char* end = p + text.size();
    bool currentBold = bold;
    int width = 0;
    while (p < end)
    {
        if (StepStyleCode(p, end, bold, currentBold, nullptr))
            continue;
        const char* next = NextChar(p, end);
        dc->SetFont(face, height, currentBold, false);
        width += dc->GetTextExtent(p, static_cast<int>(next - p)).cx;
        p = next;
    }
    return width;
}

int UIWindow::GetColorCodedTextWidth(const char* text, int length, int face, int height, bool bold)
{
    if (!text || !*text)
        return 0;
    int width = GetTextWidth(text, length, face, height, bold, false);
    const int len = Length(text, length);
    const char* code = FindNextColorCode(text, text + len);
    uint32_t colour = 0;
    if (code && code < text + len && IsColorCode(code, text + len) &&
        (ParseColorCode(code, &colour), colour != 0))
        width += 6 - 2 * GetTextWidth("^000000", 0, kTextDefaultFace, kTextDefaultHeight, false, false);
    return width;
}

// ---- Cutting to a width --------------------------------------------------------------

const char* UIWindow::GetEllipsisText(const char* text, int maxWidth, int face, int height, bool bold)
{
    static std::string shared;
    if (!text)
        return nullptr;
    auto dc = OpenText();
    if (!dc || !*text)
        return text;
    dc->SetFont(face, height, bold, false);
    const int len = static_cast<int>(std::strlen(text));
    if (dc->GetTextExtent(text, len).cx <= maxWidth)
        return text;
    const int budget = maxWidth - dc->GetTextExtent(kEllipsis, 3).cx;
    const char* end = text + len;
    const char* p = text;
    int sum = 0;
    while (p < end)
    {
        const char* next = NextChar(p, end);
        sum += dc->GetTextExtent(p, static_cast<int>(next - p)).cx;
        if (sum > budget)
            break;
        p = next;
    }
    if (p == text)
        return text;
    shared.assign(text, p);
    shared.append(kEllipsis);
    return shared.c_str();
}

namespace
{

// The UTF-16 cut shared by the two ellipsis routines: units are taken off the end (two
// at a time when both look like halves of one character) until the text with "..."
// fits.
template <typename Measure> std::string CutWide(const std::string& text, int maxWidth, Measure measure)
{
    using platform::CodePage;
    std::u16string units = CodePage::ToUtf16(text, CodePage::kThreadAnsi);
    std::string candidate;
    for (;;)
    {
        if (units.size() < 2)
            return CodePage::FromUtf16(units, CodePage::kThreadAnsi) + kEllipsis;
        const bool pair = (units[units.size() - 1] & 0x80) && (units[units.size() - 2] & 0x80);
        units.resize(units.size() - (pair ? 2 : 1));
        candidate = CodePage::FromUtf16(units, CodePage::kThreadAnsi) + kEllipsis;
        if (measure(candidate) <= maxWidth)
            return candidate;
    }
}

} // namespace

void UIWindow::GetEllipsisTextW(std::string& out, const char* text, int maxWidth)
{
    out.clear();
    if (!text)
        return;
    if (!m_surface)
        Resize(maxWidth, 15);
    auto measure = [this](const std::string& s) {
        return s.empty() ? 0 : GetTextWidth(s.c_str(), 0, kTextDefaultFace, kTextDefaultHeight, false, false);
    };
    const std::string whole(text);
    if (measure(whole) <= maxWidth)
    {
        out = whole;
        return;
    }
    out = CutWide(whole, maxWidth, measure);
}

void UIWindow::GetEllipsisTextEx(std::string& out, int maxWidth, const char* text, int face, int height,
                                 bool bold)
{
    out.clear();
    if (!text)
        return;
    std::string s, t;
    ConvertUrlTags(s, text);
    ConvertTagPair(t, s.c_str(), "<NAVI>", "</NAVI>");
    ConvertTagPair(s, t.c_str(), "<TIPBOX>", "</TIPBOX>");
    ConvertTagPair(t, s.c_str(), "<ITEM>", "</ITEM>");
    ConvertInfoTags(s, t.c_str());
    if (g_uiManagerHooks.expandItemLinks)
        s = g_uiManagerHooks.expandItemLinks(s);
    if (g_tagMgr)
        s = g_tagMgr->ExpandNaviLink(s);
    ConvertTagPair(t, s.c_str(), "<QUEST>", "</QUEST>");
    auto measure = [&](const std::string& c)
    { return c.empty() ? 0 : GetTextWidth(c.c_str(), 0, face, height, bold, false); };
    if (measure(t) <= maxWidth)
    {
        out = t;
        return;
    }
    out = CutWide(t, maxWidth, measure);
}

// ---- Drawing -------------------------------------------------------------------------

void UIWindow::TextOutA(int x, int y, const char* text, int len, int face, int height, uint32_t colour,
                        bool bold, bool italic)
{
    auto dc = OpenText();
    if (!dc || !text)
        return;
    dc->SetFont(face, height, bold, italic);
    DrawTextRun(*dc, x, y, text, Length(text, len), colour);
}

void UIWindow::TextOutCentered(int x, int y, const char* text, int width, int face, int height,
                               uint32_t colour, bool bold)
{
    if (!text)
        return;
    if (width != 0)
        x += static_cast<int>(static_cast<float>(width - GetTextWidth(text, 0, face, height, bold, false)) *
                              0.5f);
    TextOutA(x, y, text, 0, face, height, colour, bold, false);
}

void UIWindow::TextOutRightAligned(int x, int y, const char* text, int len, int face, int height,
                                   uint32_t colour, bool bold)
{
    if (!text)
        return;
    TextOutA(x - GetTextWidth(text, 0, face, height, bold, false), y, text, len, face, height, colour, bold,
             false);
}

void UIWindow::TextOutWithShadow(int x, int y, const char* text, int len, uint32_t colour,
                                 uint32_t shadowColour, int face, int height, bool bold)
{
    auto dc = OpenText();
    if (!dc || !text)
        return;
    len = Length(text, len);
    dc->SetFont(face, height, bold, false);
    DrawTextRun(*dc, x + 1, y + 1, text, len, shadowColour);
    DrawTextRun(*dc, x, y, text, len, colour);
}

void UIWindow::TextOutBold(int x, int y, const char* text, uint32_t colour, uint32_t colour2, int len,
                           int face, int height)
{
    auto dc = OpenText();
    if (!dc || !text)
        return;
    len = Length(text, len);
    dc->SetFont(face, height, false, false);
    DrawTextRun(*dc, x, y, text, len, colour);
    DrawTextRun(*dc, x - 1, y, text, len, colour2);
}

void UIWindow::TextOutWithOutline(int x, int y, const char* text, int len, uint32_t colour,
                                  uint32_t outlineColour, int face, int height, bool bold, bool italic)
{
    auto dc = OpenText();
    if (!dc || !text)
        return;
    dc->SetFont(face, height, bold, italic);
    if (m_opaqueText)
    {
        dc->SetBkMode(kOpaque);
        dc->SetBkColor(m_textBackColor);
    }
    OutlineRun(*dc, x, y, text, Length(text, len), colour, outlineColour);
    if (m_opaqueText)
        dc->SetBkMode(kTransparent);
}

void UIWindow::TextOutWithOutlineCentered(int x, int y, const char* text, int width, int len, uint32_t colour,
                                          uint32_t outlineColour, int face, int height, bool bold)
{
    if (!text)
        return;
    const int whole = GetTextWidth(text, 0, face, height, bold, false);
    x += static_cast<int>(static_cast<float>(width - whole) * 0.5f);
    TextOutWithOutline(x, y, text, len, colour, outlineColour, face, height, bold, false);
}

void UIWindow::TextOutWithOutlineRightAligned(int x, int y, const char* text, int len, uint32_t colour,
                                              uint32_t outlineColour, int face, int height, bool bold)
{
    if (!text)
        return;
    TextOutWithOutline(x - GetTextWidth(text, 0, face, height, bold, false), y, text, len, colour,
                       outlineColour, face, height, bold, false);
}

void UIWindow::TextOutWithOutlineShifted(int x, int y, const char* text, int len, uint32_t colour,
                                         uint32_t outlineColour, int face, int height, bool bold)
{
    if (!text)
        return;
    TextOutWithOutline(x + GetTextHeight(text, len, face, height, bold, false), y, text, len, colour,
                       outlineColour, face, height, bold, false);
}

void UIWindow::TextOutVertical(int x, int y, const char* text, int len, int face, int height, uint32_t colour)
{
    VerticalRun(x, y, text, len, face, height, false, colour);
}

void UIWindow::TextOutVerticalWithOutline(int x, int y, const char* text, int len, uint32_t colour,
                                          uint32_t outlineColour, int face, int height, bool bold)
{
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        VerticalRun(x + dx, y + dy, text, len, face, height, bold, outlineColour);
    VerticalRun(x, y, text, len, face, height, bold, colour);
}

void UIWindow::VerticalRun(int x, int y, const char* text, int len, int face, int height, bool bold,
                           uint32_t colour)
{
    auto dc = OpenText();
    if (!dc || !text)
        return;
    len = Length(text, len);
    dc->SetFont(face, height, bold, false);
    dc->SetTextColor(colour);
    const char* end = text + len;
    int column = 0;
    for (const char* p = text; p < end;)
    {
        const char* next = NextChar(p, end);
        column = std::max(column, dc->GetTextExtent(p, static_cast<int>(next - p)).cx);
        p = next;
    }
    const int escape = FindCharsetEscape(text, len);
    for (const char* p = escape < len ? text + escape + 3 : text; p < end;)
    {
        const char* next = NextChar(p, end);
        const SIZE size = dc->GetTextExtent(p, static_cast<int>(next - p));
        dc->TextOut(x + (column - size.cx) / 2, y, p, static_cast<int>(next - p));
        y += size.cy;
        p = next;
    }
}

void UIWindow::ColorCodeRuns(int x, int y, const char* text, int len, uint32_t* colour, int face, int height,
                             bool bold, bool italic, bool shadow, bool opaque, const uint32_t* outline)
{
    auto dc = OpenText();
    if (!dc || !text || !colour)
        return;
    len = Length(text, len);
    const char* end = text + len;
    dc->SetFont(face, height, bold, italic);
    const bool useBack = opaque && m_opaqueText;
    if (useBack)
    {
        dc->SetBkMode(kOpaque);
        dc->SetBkColor(m_textBackColor);
    }
    const int escape = FindCharsetEscape(text, len);
    const std::string prefix = escape < len ? std::string(text + escape, 3) : std::string();
    for (const char* p = text; p < end;)
    {
        if (IsColorCode(p, end))
        {
            p = ParseColorCode(p, colour);
            continue;
        }
        const char* runEnd = std::min(FindNextColorCode(p, end), end);
        if (runEnd <= p)
            runEnd = NextChar(p, end);
        const std::string run = prefix + std::string(p, runEnd);
        const int n = static_cast<int>(run.size());
        if (shadow)
            DrawTextRun(*dc, x + 1, y + 1, run.c_str(), n, 0);
        if (outline)
            OutlineRun(*dc, x, y, run.c_str(), n, *colour, *outline);
        else
            DrawTextRun(*dc, x, y, run.c_str(), n, *colour);
        x += dc->GetTextExtent(p, static_cast<int>(runEnd - p)).cx;
        p = runEnd;
    }
    if (useBack)
        dc->SetBkMode(kTransparent);
}

void UIWindow::TextOutWithColorCodes(int x, int y, const char* text, int len, uint32_t* colour, int face,
                                     int height, bool shadow)
{
    ColorCodeRuns(x, y, text, len, colour, face, height, false, false, shadow, true, nullptr);
}

void UIWindow::TextOutWithColorCodesEx(int x, int y, const char* text, int len, uint32_t* colour, int face,
                                       int height, bool bold, bool italic, bool shadow)
{
    ColorCodeRuns(x, y, text, len, colour, face, height, bold, italic, shadow, true, nullptr);
}

void UIWindow::TextOutWithColorCodesOutlined(int x, int y, const char* text, int len, uint32_t* colour,
                                             uint32_t outlineColour, int face, int height, bool bold)
{
    ColorCodeRuns(x, y, text, len, colour, face, height, bold, false, false, false, &outlineColour);
}

void UIWindow::TextOutPerCharOutlined(int x, int y, const std::string& text, int width, int align,
                                      uint32_t colour, uint32_t outlineColour, int face, int height,
                                      bool bold, bool outline)
{
    auto dc = OpenText();
    if (!dc || text.empty())
        return;
    dc->SetFont(face, height, bold, false);
    const int whole = dc->GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
    if (align == 2)
        x -= whole;
    else if (align == 6)
        x += static_cast<int>(static_cast<float>(width - whole) * 0.5f);
    const char* end = text.c_str() + text.size();
    int advance = 0;
    for (const char* p = text.c_str(); p < end && advance <= width;)
    {
        const char* next = NextChar(p, end);
        const int n = static_cast<int>(next - p);
        const int px = x + advance;
        if (outline)
        {
            DrawTextRun(*dc, px + 1, y, p, n, outlineColour);
            DrawTextRun(*dc, px - 1, y, p, n, outlineColour);
            DrawTextRun(*dc, px, y + 1, p, n, outlineColour);
            DrawTextRun(*dc, px, y - 1, p, n, outlineColour);
        }
        DrawTextRun(*dc, px, y, p, n, colour);
        advance += dc->GetTextExtent(p, n).cx;
        p = next;
    }
}

void UIWindow::DrawStyledTextLine(int x, int y, const std::string& line, int width, int align, int face,
                                  int height, uint32_t colour, bool bold)
{
    const int styled = GetStyledTextWidth(line, face, height, bold);
    auto dc = OpenText();
    if (!dc || line.empty())
        return;
    const int limit = width != 0 ? width : styled;
    if (align == 2)
        x -= styled;
    else if (align == 6)
        x += static_cast<int>(static_cast<float>(limit - styled) * 0.5f);
    const char* p = line.c_str();
    const char* end = p + line.size();
    bool currentBold = bold;
    uint32_t current = colour;
    int advance = 0;
    while (p < end)
    {
        if (StepStyleCode(p, end, bold, currentBold, &current))
            continue;
        const char* next = NextChar(p, end);
        const int n = static_cast<int>(next - p);
        dc->SetFont(face, height, currentBold, false);
        DrawTextRun(*dc, x + advance, y, p, n, current);
        advance += dc->GetTextExtent(p, n).cx;
        p = next;
        if (advance > limit)
            break;
    }
}

int UIWindow::DrawWrappedText(int x, int y, const char* text, int width, int lineSpacing, int align, int face,
                              int height, uint32_t colour, bool bold)
{
    if (!text || !*text)
        return 0;
    std::list<std::string> lines;
    BreakStyledText(text, &lines, width, face, height, bold);
    const int drawWidth =
        width != 0 ? width : GetStyledTextWidth(text, kTextDefaultFace, kTextDefaultHeight, false);
    int offset = 0;
    bool first = true;
    for (const std::string& line : lines)
    {
        if (!first)
            offset += lineSpacing;
        first = false;
        DrawStyledTextLine(x, y + offset, line, drawWidth, align, face, height, colour, bold);
        offset += height;
    }
    return offset;
}

// ---- Sprites -------------------------------------------------------------------------

bool UIWindow::GetSpriteFit(const CMotion* motion, const CSprRes* sprite, int boxW, int boxH, int* outX,
                            int* outY, float* outScale)
{
    if (!motion || !sprite || boxW == 0 || boxH == 0 || !outX || !outY || !outScale ||
        motion->sprClips.empty())
        return false;
    const CSprClip& first = motion->sprClips.front();
    if (first.sprIndex == -1 || !sprite->GetImage(first.clipType, first.sprIndex))
        return false;
    bool started = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const CSprClip& clip : motion->sprClips)
    {
        const SprImg* image = clip.sprIndex == -1 ? nullptr : sprite->GetImage(clip.clipType, clip.sprIndex);
        if (!image)
            continue;
        const int l = static_cast<int>(static_cast<float>(clip.x) * clip.xZoom);
        const int t = static_cast<int>(static_cast<float>(clip.y) * clip.yZoom);
        const int r = l + static_cast<int>(static_cast<float>(image->width) * clip.xZoom);
        const int b = t + static_cast<int>(static_cast<float>(image->height) * clip.yZoom);
        if (!started)
        {
            left = l, top = t, right = r, bottom = b;
            started = true;
        }
        else
        {
            left = std::min(left, l), top = std::min(top, t);
            right = std::max(right, r), bottom = std::max(bottom, b);
        }
    }
    const int W = right - left, H = bottom - top;
    const bool byWidth = W >= H;
    float scale = 1.0f;
    if (byWidth && boxW < W)
        scale = static_cast<float>(boxW) / static_cast<float>(W);
    else if (!byWidth && boxH < H)
        scale = static_cast<float>(boxH) / static_cast<float>(H);
    *outScale = scale;
    if (scale == 1.0f)
    {
        *outX = -left + static_cast<int>(static_cast<float>(boxW - W) * 0.5f);
        *outY = -top + static_cast<int>(static_cast<float>(boxH - H) * 0.5f);
        return true;
    }
    *outX = static_cast<int>(static_cast<float>(-left) * scale);
    *outY = static_cast<int>(static_cast<float>(-top) * scale);
    if (byWidth)
        *outY += static_cast<int>((static_cast<float>(boxH) - static_cast<float>(H) * scale) * 0.5f);
    else
        *outX += static_cast<int>((static_cast<float>(boxW) - static_cast<float>(W) * scale) * 0.5f);
    return true;
}

int UIWindow::MeasureStringWidth(const std::string& text, const int* length)
{
    int len = static_cast<int>(text.size());
    if (length && *length > 0)
        len = std::min(*length, len);
    if (len <= 0)
        return 0;
    return GetTextWidth(text.c_str(), len, kTextDefaultFace, kTextDefaultHeight, false, false);
}

bool UIWindow::SplitTextToLines(const std::string& text, int maxWidth, std::vector<std::string>* lines)
{
    if (!lines)
        return false;
    const auto width = [this](const std::string& piece) {
        return piece.empty() ? 0
                             : GetTextWidth(piece.c_str(), static_cast<int>(piece.size()), kTextDefaultFace,
                                            kTextDefaultHeight, false, false);
    };
    if (width(text) <= maxWidth)
    {
        lines->push_back(text);
        return false;
    }
    const size_t n = text.size();
    size_t lineStart = 0;
    size_t p = 0;
    while (p < n)
    {
        if (text[p] == '\n')
        {
            lines->push_back(text.substr(lineStart, p - lineStart));
            lineStart = ++p;
            continue;
        }
        // Two bytes of 0x80 and above are one double-byte character, never parted.
        const bool pair = p + 1 < n && static_cast<unsigned char>(text[p]) >= 0x80 &&
                          static_cast<unsigned char>(text[p + 1]) >= 0x80;
        const size_t step = pair ? 2 : 1;
        // A character too wide for a line of its own still goes on one: a break before
        // it is made only when the line already holds something.
        if (p > lineStart && width(text.substr(lineStart, p + step - lineStart)) > maxWidth)
        {
            lines->push_back(text.substr(lineStart, p - lineStart));
            lineStart = p;
        }
        p += step;
    }
    if (lineStart < n)
        lines->push_back(text.substr(lineStart));
    return true;
}
