#include "controls/buttons/UITextButton.h"

#include "ui/UIWindowMgr.h"

void UITextButton::SetText(const char* text, uint32_t colour, int fontFace, int fontHeight, bool outlined,
                           bool underlined)
{
    m_caption = text ? text : "";
    m_displayText = m_caption;
    m_curColor = m_normalColor = m_hoverColor = colour;
    m_fontFace = fontFace;
    m_fontHeight = fontHeight;
    m_outlined = outlined;
    m_underlined = underlined;
    const auto bytes = static_cast<uint32_t>(m_caption.size());
    const int width =
        static_cast<int>(bytes * static_cast<uint32_t>(fontHeight) / 2) + 4 * (outlined ? 1 : 0) + 12;
    const int height = fontHeight + 2;
    UIWindow::Resize(width, height);
    OnCreate(width, height);
    AfterCreate(width, height);
}

int UITextButton::CaptionWidth()
{
    return GetTextWidth(m_caption.c_str(), 0, m_fontFace, m_fontHeight, m_outlined, false);
}

void UITextButton::LimitWidth(int maxWidth, int height)
{
    if (m_caption.empty())
        return;
    m_displayText = m_caption;
    const int textWidth = CaptionWidth();
    Resize(textWidth + 2, m_fontHeight + 2);
    // The caption is cut only when the box is narrower than the text itself: links are
    // fitted to their text width + 1 and must show whole.
    if (maxWidth < textWidth)
    {
        const char* cut = GetEllipsisText(m_caption.c_str(), maxWidth, m_fontFace, m_fontHeight, m_outlined);
        m_displayText = cut ? cut : "";
        Resize(maxWidth, height);
    }
    else if (maxWidth < textWidth + 2)
        Resize(maxWidth, height);
}

void UITextButton::FitToText()
{
    if (m_caption.empty())
        return;
    m_displayText = m_caption;
    Resize(CaptionWidth() + 2, m_fontHeight + 2);
}

void UITextButton::CenterIn(int width, int height)
{
    Move(m_x + static_cast<int>((width - m_width) * 0.5), m_y + static_cast<int>((height - m_height) * 0.5));
}

void UITextButton::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_parent)
        m_parent->Invalidate();
    if (m_outlined)
        TextOutWithOutline(1, 1, m_displayText.c_str(), 0, m_curColor, m_outlineColor, m_fontFace,
                           m_fontHeight, true, false);
    else
        TextOutA(1, 1, m_displayText.c_str(), 0, m_fontFace, m_fontHeight, m_curColor, false, false);
    if (m_underlined)
        FillRect(0, m_height - 1, m_width, 1, m_curColor);
}

void UITextButton::OnMouseMove(int x, int y)
{
    if (m_disabled)
        return;
    const bool inside = Inside(x, y);
    m_curColor = inside ? m_hoverColor : m_normalColor;
    const int state = !inside ? 0 : g_windowMgr.GetCapture() == this ? 2 : 1;
    if (state != m_state)
    {
        m_state = state;
        Invalidate();
    }
}

void UITextButton::OnMouseHover(int x, int y)
{
    if (m_disabled)
        return;
    if (m_parent)
        m_parent->OnMouseHover(x + m_x, y + m_y);
    UIButton::OnMouseHover(x, y);
}

void UITextButton::SendLinkMsg(int msg)
{
    if (m_parent)
        m_parent->SendMsg(this, msg, m_id, m_lineNumber, 0, 0);
}

void UITextButton::OnLBtnUp(int x, int y)
{
    if (FinishPress(x, y))
        SendLinkMsg(kClickLinkMsg);
}

void UITextButton::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (m_disabled)
        return;
    SendLinkMsg(kRightClickLinkMsg);
    Invalidate();
}

void UITextButton::OnRBtnUp(int x, int y)
{
    if (FinishPress(x, y))
        SendLinkMsg(kRightClickLinkMsg);
}

void UITextButton::OnWheel(int delta)
{
    if (!m_disabled && m_parent)
        m_parent->OnWheel(delta);
}
