#include "windows/crafting/UIEnchant_Group.h"

#include "windows/crafting/EnchantPictures.h"
#include "windows/crafting/UIEnchant_Tab.h"

#include <string>

void UIEnchant_Group::OnDraw()
{
    if (m_selectedPage >= 0 && m_selectedPage <= 3)
        DrawBitmap(0, 0, EnchantPictures::Picture("bg_enc_menu" + std::to_string(m_selectedPage) + ".bmp"), 0);
    else
        ClearDC(kTransparentKey);
}

void UIEnchant_Group::Select(int page)
{
    for (UIWindow* child : m_children)
        if (child->m_id == page)
        {
            SendMsg(child, kPageMsg, page);
            return;
        }
}

int64_t UIEnchant_Group::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kPageMsg && sender && !m_locked)
    {
        for (UIWindow* child : m_children)
            child->SendMsg(this, child == sender ? UIEnchant_Tab::kSelectMsg : UIEnchant_Tab::kUnselectMsg);
        m_selectedPage = sender->m_id;
        if (m_parent)
            m_parent->SendMsg(sender, kPageMsg, m_selectedPage);
        Invalidate();
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
