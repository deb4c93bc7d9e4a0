#include "controls/text/UIEditCtrl_Custom.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace UIEditCtrl_CustomCaret
{
bool BlinkOn()
{
    return (platform::Clock::Milliseconds() / 500) % 2 == 0;
}
} // namespace UIEditCtrl_CustomCaret

int UIEditCtrl_Custom::TextStartX(const std::string& shown)
{
    const int width = shown.empty() ? 0 : GetTextWidth(shown.c_str(), 0, 0, 12, m_bold != 0, false);
    switch (m_alignment)
    {
    case RIGHT: return m_width - (m_xMargin + 3) - width;
    case CENTRED: return static_cast<int>(m_width * 0.5 - width * 0.5);
    default: return m_xMargin + 3;
    }
}

void UIEditCtrl_Custom::DrawShown(int x, int y, const std::string& shown)
{
    TextOutA(x, y, shown.c_str(), 0, 0, 12, m_textColor, m_bold != 0, false);
    if (m_secondColor != -1)
        TextOutA(x - 1, y, shown.c_str(), 0, 0, 12, static_cast<uint32_t>(m_secondColor), m_bold != 0, false);
}

void UIEditCtrl_Custom::DrawText()
{
    const int y = m_textY + m_yOffset;
    if (!HasFocus() || !g_language)
    {
        const std::string shown = UnfocusedShownText();
        DrawShown(TextStartX(shown), y, shown);
    }
    else
        DrawFocused(y);
    if (m_fixedStart && m_parent)
        m_parent->Invalidate();
}

void UIEditCtrl_Custom::DrawFocused(int y)
{
    using UIEditCtrl_CustomCaret::BlinkOn;
    SyncFromInput();
    int low = 0, high = 0;
    const std::string shown = FocusedShownText(&low, &high);
    const int composition = static_cast<int>(g_language->GetCompositionText().size());
    const int x = TextStartX(shown);
    const auto width = [&shown, this](int bytes) {
        bytes = std::min(bytes, static_cast<int>(shown.size()));
        return bytes > 0 ? GetTextWidth(shown.c_str(), bytes, 0, 12, false, false) : 0;
    };
    const int wa = width(low), wb = width(high);
    if (g_language->GetCaret() != g_language->GetAnchor())
    {
        FillSelection(x + wa, wb - wa);
        DrawShown(x, y, shown);
    }
    else if (composition > 0)
    {
        PlaceCandidateWnd(wa);
        PlaceKeyStrokeWnd(wb);
        if (BlinkOn())
            FillSelection(x + wa, std::max(wb - wa, 2));
        DrawShown(x, y, shown);
    }
    else
    {
        DrawShown(x, y, shown);
        if (CanShowCaret() && BlinkOn())
            TextOutA(x + wa - 2, y, "|", 0, 0, 12, m_textColor, false, false);
    }
}

void UIEditCtrl_Custom::LimitTextLength()
{
    CutToMaxLength(true);
}
