#include "ui/controls/UIEditCtrl_Custom.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/time/Clock.h"

#include <algorithm>

int UIEditCtrl_Custom::TextStartX(const std::string& shown)
{
    const int width = shown.empty() ? 0 : GetTextWidth(shown.c_str(), 0, 0, 12, m_bold != 0, false);
    switch (m_alignment)
    {
    case RIGHT: return m_width - (m_xMargin + 3) - width;
    case CENTRED: return (m_width - width) / 2;
    default: return m_xMargin + 3;
    }
}

void UIEditCtrl_Custom::DrawText()
{
    const bool focused = HasFocus();
    if (focused)
        SyncFromInput();
    const std::string shown = m_maskChar ? std::string(m_text.size(), static_cast<char>(m_maskChar)) : m_text;
    const int x = TextStartX(shown);
    const int y = m_textY + m_yOffset;
    if (focused && m_anchor != m_caret)
    {
        const int low = std::min(m_anchor, m_caret), high = std::max(m_anchor, m_caret);
        const int sx = low > 0 ? GetTextWidth(shown.c_str(), low, 0, 12, m_bold != 0, false) : 0;
        const int ex = high > 0 ? GetTextWidth(shown.c_str(), high, 0, 12, m_bold != 0, false) : 0;
        FillSelection(x + sx, ex - sx);
    }
    TextOutA(x, y, shown.c_str(), 0, 0, 12, m_textColor, m_bold != 0, false);
    if (focused && m_anchor == m_caret && (platform::Clock::Milliseconds() / 500) % 2 == 0 && CanShowCaret())
    {
        const int cx = m_caret > 0 ? GetTextWidth(shown.c_str(), m_caret, 0, 12, m_bold != 0, false) : 0;
        TextOutA(x + cx - 2, y, "|", 0, 0, 12, m_textColor, false, false);
    }
}

void UIEditCtrl_Custom::LimitTextLength()
{
    const std::string before = m_text;
    UIEditCtrl::LimitTextLength();
    if (m_text != before && HasFocus())
    {
        g_language->ClearInput();
        g_language->ClearInput();
        g_language->InsertText(m_text.c_str());
    }
}
