#include "controls/text/UIEditCtrl_Currency.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

std::string UIEditCtrl_Currency::Grouped(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    std::string out;
    const auto n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i)
    {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

void UIEditCtrl_Currency::OnProcess()
{
    if (!HasFocus())
        return;
    const std::string& text = g_language->GetInputText();
    if (static_cast<int>(text.size()) == m_lastFormattedLength)
        return;
    const std::string grouped = Grouped(text);
    // The caret keeps its distance from the end of the amount.
    const int fromEnd = static_cast<int>(text.size()) - g_language->GetCaret();
    g_language->ClearInput();
    g_language->InsertText(grouped.c_str());
    const int caret = std::max(static_cast<int>(grouped.size()) - fromEnd, 0);
    g_language->SetSelection(caret, caret);
    m_lastFormattedLength = static_cast<int32_t>(grouped.size());
    SyncFromInput();
    Invalidate();
}

int64_t UIEditCtrl_Currency::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kKeyDownMsg && g_language && HasFocus() && (a == platform::VK_BACK || a == platform::VK_DELETE))
    {
        const std::string& text = g_language->GetInputText();
        const int caret = g_language->GetCaret();
        if (a == platform::VK_BACK && caret > 0 && text[static_cast<size_t>(caret - 1)] == ',')
            g_language->SetSelection(caret - 1, caret - 1);
        else if (a == platform::VK_DELETE && caret < static_cast<int>(text.size()) &&
                 text[static_cast<size_t>(caret)] == ',')
            g_language->SetSelection(caret + 1, caret + 1);
    }
    return UIEditCtrl_Custom::SendMsg(sender, msg, a, b, c, d);
}
