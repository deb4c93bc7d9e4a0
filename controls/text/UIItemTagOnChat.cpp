#include "controls/text/UIItemTagOnChat.h"

#include "controls/buttons/UIItemTagButton.h"
#include "ui/IUIChatWindow.h"
#include "ui/UIWindowMgr.h"

namespace UIItemTagOnChatParts
{
constexpr int kChatWindow = 1;
} // namespace UIItemTagOnChatParts

UIItemTagOnChat::~UIItemTagOnChat()
{
    ClearTagButtons();
}

bool UIItemTagOnChat::CanInsertTag(const std::string& name, int width)
{
    UIWindow* focus = g_windowMgr.GetFocusEdit();
    const bool chatLine = focus && (focus->m_id == 485 || focus->m_id == 489);
    if (!chatLine && g_windowMgr.m_chatMode == 0)
    {
        ClearTagButtons();
        return false;
    }
    if (static_cast<int>(m_tagEntries.size()) >= kMaxLinks)
        return false;
    auto* edit = dynamic_cast<UIEditCtrl*>(focus);
    if (!edit)
        return false;
    m_captionWidth = width;
    const std::string caption = Caption(name);
    return edit->GetTextLength() + static_cast<int>(caption.size()) <= edit->m_maxLength;
}

void UIItemTagOnChat::RemoveTagButton(UIItemTagButton* button)
{
    auto* chat = dynamic_cast<IUIChatWindow*>(g_windowMgr.GetWindow(UIItemTagOnChatParts::kChatWindow));
    if (g_windowMgr.m_chatMode != 0 && chat && RemoveFrom(chat->InputLine(), button))
        return;
    RemoveFrom(g_windowMgr.GetFocusEdit(), button);
}

void UIItemTagOnChat::PlaceTagButton(UIItemTagButton* button, const std::string& before, int* x)
{
    auto* focus = dynamic_cast<UIEditCtrl*>(g_windowMgr.GetFocusEdit());
    if (!focus || !button)
        return;
    const int y = focus->m_textTop - 1;
    if (x && *x != 0)
        button->Move(*x, y);
    else
        button->Move(MeasureStringWidth(before, nullptr) + 2, y);
}
