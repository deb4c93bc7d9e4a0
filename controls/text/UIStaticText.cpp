#include "controls/text/UIStaticText.h"

#include "controls/common/ControlMode.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"

#include <cstdio>

namespace
{

constexpr const char* kEllipsis = "...";
constexpr uint32_t kStaticTextWhite = 0xFFFFFF;

} // namespace

UIStaticText::UIStaticText()
{
    Invalidate();
}

uint32_t UIStaticText::TextColour() const
{
    return static_cast<uint32_t>(m_red & 0xFF) | static_cast<uint32_t>(m_green & 0xFF) << 8 |
           static_cast<uint32_t>(m_blue & 0xFF) << 16;
}

int UIStaticText::Width(const std::string& text, int fontType, bool bold, bool italic)
{
    return text.empty() ? 0 : GetTextWidth(text.c_str(), 0, fontType, m_fontHeight, bold, italic);
}

void UIStaticText::Store(const char* text)
{
    m_shownText = m_fullText = text ? text : "";
    m_truncated = 0;
    Invalidate();
}

void UIStaticText::SetText(const char* text, int outline)
{
    m_outline = outline;
    Store(text);
}

void UIStaticText::SetFont(int fontType, int fontHeight, bool bold, bool italic)
{
    m_fontType = fontType;
    m_fontHeight = fontHeight;
    m_bold = bold;
    m_italic = italic;
}

void UIStaticText::SetTextColor(int red, int green, int blue)
{
    m_red = red, m_green = green, m_blue = blue;
    Invalidate();
}

void UIStaticText::SetNumber(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    Store(text);
}

void UIStaticText::SetTextFitWidth(const char* text)
{
    Store(text);
    Resize(Width(m_fullText, m_fontType, m_bold, false) + 2, m_height);
}

void UIStaticText::SetTextFitWidthOutline(const char* text, int outline)
{
    m_outline = outline;
    Store(text);
    Resize(Width(m_fullText, 0, m_bold, m_italic) + (outline ? 2 : 0), m_height);
}

void UIStaticText::SetTextFitOrEllipsis(const char* text, int outline)
{
    m_outline = outline;
    Store(text);
    const int width = Width(m_fullText, 0, m_bold, false);
    if (m_width < width)
        SetTextEllipsis(text);
    else
        Resize(width, m_height);
}

void UIStaticText::SetTextEllipsisIfWide(const char* text, int outline)
{
    m_outline = outline;
    Store(text);
    const int width = Width(m_fullText, 0, m_bold, m_italic) + (outline ? 2 : 0);
    if (m_width < width)
        SetTextEllipsis(text);
}

void UIStaticText::SetTextEllipsis(const char* text)
{
    m_fullText = text ? text : "";
    m_truncated = 0;
    if (!m_surface || Width(m_fullText, m_fontType, m_bold, false) <= m_width)
    {
        m_shownText = m_fullText;
        Invalidate();
        return;
    }
    m_truncated = 1;
    // Characters are taken off the end whole, stepped with the client's code page (a
    // trail byte may lie below 0x80, so the high bits cannot tell a character's size).
    std::string copy = m_fullText;
    for (;;)
    {
        if (copy.size() < 2)
        {
            m_shownText = copy + kEllipsis;
            break;
        }
        const char* start = copy.c_str();
        const char* last =
            platform::CodePage::Prev(start, start + copy.size(), static_cast<uint32_t>(g_codePage));
        copy.resize(static_cast<size_t>(last - start));
        m_shownText = copy + kEllipsis;
        if (Width(m_shownText, m_fontType, m_bold, false) <= m_width)
            break;
    }
    Invalidate();
}

void UIStaticText::SetTextEllipsisWide(const char* text)
{
    using platform::CodePage;
    m_fullText = text ? text : "";
    m_truncated = 0;
    if (!m_surface || Width(m_fullText, m_fontType, m_bold, false) <= m_width)
    {
        m_shownText = m_fullText;
        Invalidate();
        return;
    }
    m_truncated = 1;
    std::u16string units = CodePage::ToUtf16(m_fullText, CodePage::kThreadAnsi);
    for (;;)
    {
        if (units.size() < 2)
        {
            m_shownText = CodePage::FromUtf16(units, CodePage::kThreadAnsi) + kEllipsis;
            break;
        }
        units.pop_back();
        m_shownText = CodePage::FromUtf16(units, CodePage::kThreadAnsi) + kEllipsis;
        if (Width(m_shownText, m_fontType, m_bold, false) <= m_width)
            break;
    }
    Invalidate();
}

void UIStaticText::OnDraw()
{
    ClearDC(m_backColor);
    const char* text = m_shownText.c_str();
    if (m_shadow)
        TextOutA(1, 1, text, 0, m_fontType, m_fontHeight, kStaticTextWhite, false, false);
    if (m_outline)
    {
        TextOutA(-1, 0, text, 0, m_fontType, m_fontHeight, m_outlineColor, false, false);
        TextOutA(1, 0, text, 0, m_fontType, m_fontHeight, m_outlineColor, false, false);
        TextOutA(0, 1, text, 0, m_fontType, m_fontHeight, m_outlineColor, false, false);
    }
    TextOutA(0, 0, text, 0, m_fontType, m_fontHeight, TextColour(), m_bold, m_italic);
}

void UIStaticText::DrawInset(int dx)
{
    ClearDC(m_backColor);
    const char* text = m_shownText.c_str();
    if (m_shadow)
        TextOutA(dx + 2, 2, text, 0, m_fontType, m_fontHeight, kStaticTextWhite, m_bold, m_italic);
    if (m_outline)
        for (const auto& [x, y] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 1}, std::pair{1, 2}})
            TextOutA(dx + x, y, text, 0, m_fontType, m_fontHeight, m_outlineColor, m_bold, m_italic);
    TextOutA(dx + 1, 1, text, 0, m_fontType, m_fontHeight, TextColour(), m_bold, m_italic);
}

// ---- Input goes on to the parent ------------------------------------------------------

void UIStaticText::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}

void UIStaticText::OnLBtnDblClk(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDblClk(x + m_x, y + m_y);
}

void UIStaticText::OnMouseMove(int x, int y)
{
    OnMouseHover(x, y);
    if (m_parent)
        m_parent->OnMouseMove(x + m_x, y + m_y);
}

void UIStaticText::OnMouseHover(int /*x*/, int /*y*/)
{
    if (m_truncated)
        ShowModeBalloonAt(*this, -6, -4, m_fullText, 0xFFFFFFFF);
}

void UIStaticText::OnMouseShape(int x, int y)
{
    if (m_parent)
        m_parent->OnMouseShape(x + m_x, y + m_y);
}

void UIStaticText::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + m_x, y + m_y);
}

void UIStaticText::OnRBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnDown(x + m_x, y + m_y);
}

void UIStaticText::OnRBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}

void UIStaticText::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}
