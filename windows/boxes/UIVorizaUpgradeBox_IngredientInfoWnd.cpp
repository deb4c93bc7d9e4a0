#include "windows/boxes/UIVorizaUpgradeBox_IngredientInfoWnd.h"

#include "windows/boxes/VorizaWindows.h"

namespace
{
constexpr int kUpgradeRowSelectMsg = 6;
constexpr int kUpgradeRowTakeMsg = 104;
} // namespace

void UIVorizaUpgradeBox_IngredientInfoWnd::OnDraw()
{
    ClearDC(VorizaWindows::kListBackground);
    if (m_selected)
        DrawBitmap(32, 0, VorizaWindows::Bitmap("list_selected_item.bmp"), 0);
    DrawItemIcon(4, 3, &m_item, true);
    std::string name;
    GetEllipsisTextEx(name, 100, m_item.name.c_str(), 0, 12, false);
    TextOutWithShadow(36, 9, name.c_str(), static_cast<int>(name.size()), 0, 0xE0E0E0, 0, 12, false);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_item.GetItemId() != 0)
        VorizaWindows::StartDrag(VorizaWindows::kRowDrag, m_item, 1);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    m_selected = true;
    Invalidate();
    if (m_parent)
        m_parent->SendMsg(this, kUpgradeRowSelectMsg);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (m_parent)
        m_parent->SendMsg(this, kUpgradeRowTakeMsg, m_item.index);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnMouseHover(int /*x*/, int /*y*/)
{
    VorizaWindows::Balloon(*this, 0, -20, m_toolTip);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnRBtnDown(int /*x*/, int /*y*/)
{
    VorizaWindows::Describe(m_item);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

void UIVorizaUpgradeBox_IngredientInfoWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_parent)
        m_parent->OnDrop(m_x + x, m_y + y, drag);
}
