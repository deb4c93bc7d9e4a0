#include "windows/crafting/UIEnchant_Item.h"

#include "windows/crafting/EnchantPictures.h"

void UIEnchant_Item::SetItem(const ITEM_RECORD& item)
{
    m_item = item;
    Invalidate();
}

void UIEnchant_Item::OnDraw()
{
    ClearDC(kTransparentKey);
    if (ItemId() <= 0)
        return;
    DrawBitmap(0, 0, EnchantPictures::ItemPicture(m_item, m_large != 0), 0);
}

void UIEnchant_Item::OnMouseHover(int x, int y)
{
    if (ItemId() > 0)
        EnchantPictures::ShowName(this, m_item, x, y);
}

void UIEnchant_Item::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (!m_locked && m_parent)
        m_parent->SendMsg(this, 6, kClickedId);
}

void UIEnchant_Item::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (ItemId() > 0)
        EnchantPictures::Describe(this, m_item);
}
