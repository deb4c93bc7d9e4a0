#include "controls/text/UIItemTagOnMegaPhone.h"

#include "controls/buttons/UIItemTagButton.h"
#include "ui/UIWindowMgr.h"

UIItemTagOnMegaPhone::~UIItemTagOnMegaPhone()
{
    ClearTagButtons();
}

UIEditCtrl* UIItemTagOnMegaPhone::LineEdit()
{
    UIWindow* window = g_windowMgr.GetWindow(kMegaPhoneWindow);
    if (!window)
        return nullptr;
    for (UIWindow* child : window->m_children)
        if (auto* edit = dynamic_cast<UIEditCtrl*>(child))
            return edit;
    return nullptr;
}

bool UIItemTagOnMegaPhone::CanInsertTag(const std::string& name, int width)
{
    if (static_cast<int>(m_tagEntries.size()) >= kMaxLinks)
        return false;
    UIEditCtrl* line = LineEdit();
    if (!line)
        return false;
    m_captionWidth = width;
    const std::string caption = Caption(name);
    m_captionPixelWidth = GetTextWidth(caption.c_str(), 0, 0, 12, false, false);
    return line->GetTextLength() + static_cast<int>(caption.size()) <= line->m_maxLength;
}

void UIItemTagOnMegaPhone::ShowTagButton(UIItemTagButton* button)
{
    if (UIWindow* window = g_windowMgr.GetWindow(kMegaPhoneWindow))
        window->AddChild(button);
}

void UIItemTagOnMegaPhone::RemoveTagButton(UIItemTagButton* button)
{
    RemoveFrom(g_windowMgr.GetWindow(kMegaPhoneWindow), button);
}

void UIItemTagOnMegaPhone::PlaceTagButton(UIItemTagButton* button, const std::string& before, int* x)
{
    UIEditCtrl* line = LineEdit();
    if (!line || line->m_id != kLineEdit || !button)
        return;
    const int w = GetTextWidth(before.c_str(), 0, 0, 12, false, false);
    if (m_captionPixelWidth + w > line->m_width)
        button->Move(1000, line->m_y + 1);
    else if (x && *x != 0)
        button->Move(*x, line->m_y + 1);
    else
        button->Move(line->m_x + 2 + w, line->m_y + 1);
}
