#include "controls/text/UIEditCtrl4.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"

void UIEditCtrl4::OnSetFocus()
{
    m_text.clear();
    UIEditCtrl::OnSetFocus();
}

void UIEditCtrl4::SetHintText(const char* text)
{
    m_hintText = text ? text : "";
    ShowStoredText(m_hintText);
}

void UIEditCtrl4::DrawText()
{
    if (HasFocus() || m_secondColor != -1)
    {
        UIEditCtrl::DrawText();
        return;
    }
    // As an unfocused edit control draws, in the hint colour in hint mode 1; an empty box
    // shows the hint.
    std::string shown = UnfocusedShownText();
    if (shown.empty())
        shown = m_hintText;
    const uint32_t colour = m_hintMode == 1 ? m_hintColor : m_textColor;
    TextOutA(ScrolledStartX(), m_textY, shown.c_str(), 0, 0, 12, colour, false, false);
    if (m_fixedStart && m_parent)
        m_parent->Invalidate();
    UpdateNaviLinks();
}
