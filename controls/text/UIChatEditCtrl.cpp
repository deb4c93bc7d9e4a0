#include "controls/text/UIChatEditCtrl.h"

#include "controls/text/UIItemTagOnChat.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "session/CSessionMgr.h"

UIChatEditCtrl::UIChatEditCtrl()
{
    m_history.reserve(kHistorySize);
}

UIChatEditCtrl::~UIChatEditCtrl()
{
    delete m_itemTags;
    m_itemTags = nullptr;
}

void UIChatEditCtrl::ShowEntry(const std::string& text)
{
    SetText(text.c_str());
}

void UIChatEditCtrl::PushHistory()
{
    const std::string text = GetText();
    if (text.empty())
        return;
    if (m_historyPos >= static_cast<int32_t>(m_history.size()))
    {
        if (m_history.size() >= kHistorySize)
        {
            m_history.erase(m_history.begin());
            --m_historyPos;
        }
        m_history.push_back(text);
    }
    else if (m_historyPos >= 0)
    {
        m_history[static_cast<size_t>(m_historyPos)] = text;
    }
    ++m_historyPos;
    const bool past = m_historyPos >= static_cast<int32_t>(m_history.size());
    ShowEntry(past ? std::string() : m_history[static_cast<size_t>(m_historyPos)]);
}

int64_t UIChatEditCtrl::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const auto n = static_cast<int32_t>(m_history.size());
    switch (msg)
    {
    case kPrevMsg:
        if (n == 0)
            return 0;
        if (m_historyPos == n)
            m_unsentLine = GetText();
        if (m_historyPos > 0)
            --m_historyPos;
        ShowEntry(m_history[static_cast<size_t>(std::min(m_historyPos, n - 1))]);
        OnSetFocus();
        return 0;
    case kNextMsg:
        if (n == 0 || m_historyPos >= n)
            return 0;
        ++m_historyPos;
        ShowEntry(m_historyPos == n ? m_unsentLine : m_history[static_cast<size_t>(m_historyPos)]);
        OnSetFocus();
        return 0;
    default:
        return UIEditCtrl::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIChatEditCtrl::InsertItemLink(const ITEM_RECORD* item)
{
    if (!item)
        return;
    if (!m_itemTags)
        m_itemTags = new UIItemTagOnChat;
    const std::string name = CSessionMgr::GetItemDisplayName(*item);
    if (!m_itemTags->CanInsertTag(name, m_width))
        return;
    m_itemTags->SetBaseText(GetText(), m_width);
    const std::string text = m_itemTags->AppendTagCaption(name);
    if (g_language && HasFocus())
    {
        g_language->ClearInput();
        g_language->InsertText(text.c_str());
    }
    else
    {
        SetText(text.c_str());
    }
    m_itemTags->AddItemTag(*item, UIItemTagCtrl::kChatLinkColour);
}

void UIChatEditCtrl::OnDraw()
{
    UIEditCtrl::OnDraw();
    if (!m_itemTags)
        return;
    m_itemTags->SetBaseText(GetText(), m_width);
    m_itemTags->UpdateEncodedText();
    if (m_itemTags->m_syncedCount == 0)
    {
        delete m_itemTags;
        m_itemTags = nullptr;
    }
}

void UIChatEditCtrl::OnLBtnDown(int x, int y)
{
    UIEditCtrl::OnLBtnDown(x, y);
    if (m_parent)
        m_parent->OnLBtnDown(x + m_x, y + m_y);
}
