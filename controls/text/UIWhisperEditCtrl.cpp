#include "controls/text/UIWhisperEditCtrl.h"

#include <algorithm>

void UIWhisperEditCtrl::SetText(const char* text)
{
    UIEditCtrl::SetText(text);
    if (!text || !*text)
        m_namePos = static_cast<int32_t>(m_names.size());
}

void UIWhisperEditCtrl::ShowName()
{
    const auto n = static_cast<int32_t>(m_names.size());
    if (m_namePos >= 0 && m_namePos < n)
        UIEditCtrl::SetText(m_names[static_cast<size_t>(m_namePos)].c_str());
    else
        SetText("");
}

void UIWhisperEditCtrl::AddName()
{
    const std::string name = GetText();
    const auto n = static_cast<int32_t>(m_names.size());
    if (name.empty())
    {
        m_namePos = n;
        return;
    }
    if (std::find(m_names.begin(), m_names.end(), name) != m_names.end())
        return;
    if (m_namePos >= n)
    {
        if (m_names.size() >= kMaxNames)
        {
            m_names.erase(m_names.begin());
            --m_namePos;
        }
        m_names.push_back(name);
    }
    else
    {
        m_names.push_back(name);
        m_namePos = static_cast<int32_t>(m_names.size()) - 1;
    }
    ShowName();
}

void UIWhisperEditCtrl::OnKillFocus()
{
    AddName();
    SyncFromInput();
    Invalidate();
}

int64_t UIWhisperEditCtrl::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const auto n = static_cast<int32_t>(m_names.size());
    switch (msg)
    {
    case kPrevMsg:
        if (n == 0)
            return 0;
        if (m_namePos > 0)
            --m_namePos;
        ShowName();
        OnSetFocus();
        return 0;
    case kNextMsg:
        if (n == 0 || m_namePos >= n)
            return 0;
        ++m_namePos;
        ShowName();
        OnSetFocus();
        return 0;
    default:
        return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
    }
}
