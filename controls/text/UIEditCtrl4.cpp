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
    const std::string& shown = m_text.empty() ? m_hintText : m_text;
    const uint32_t colour = m_hintMode == 1 ? m_hintColor : m_textColor;
    TextOutA(3, m_textY, shown.c_str(), 0, 0, 12, colour, false, false);
    UpdateNaviLinks();
}
