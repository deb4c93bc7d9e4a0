#include "windows/boxes/UIIngredientInfoWnd.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/boxes/UIVorizaBoxWnd.h"
#include "windows/boxes/UIVorizaBox_IngredientListWnd.h"
#include "windows/boxes/VorizaWindows.h"

namespace
{
constexpr int kIngredientRowSelectMsg = 6;
constexpr int kIngredientRowTakeMsg = 104;
constexpr uint32_t kIngredientRowGrey = 0x969696;
constexpr uint32_t kIngredientRowShadow = 0xE0E0E0;
} // namespace

void UIIngredientInfoWnd::OnDraw()
{
    ClearDC(VorizaWindows::kListBackground);
    if (m_selected)
        DrawBitmap(32, 0, VorizaWindows::Bitmap("list_selected_item.bmp"), 0);
    if (m_disabled)
        DrawItemIconTintedWithCount(2, 4, 3, &m_item, true, false);
    else
        DrawItemIconWithCount(4, 3, &m_item, true, false);
    std::string name;
    GetEllipsisTextEx(name, 100, m_item.name.c_str(), 0, 12, false);
    TextOutWithShadow(36, 9, name.c_str(), static_cast<int>(name.size()), m_disabled ? kIngredientRowGrey : 0,
                      kIngredientRowShadow, 0, 12, false);
}

void UIIngredientInfoWnd::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (!m_disabled && m_item.GetItemId() != 0)
        VorizaWindows::StartDrag(VorizaWindows::kRowDrag, m_item, m_portionSize);
}

void UIIngredientInfoWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (m_disabled)
        return;
    m_selected = true;
    Invalidate();
    if (m_parent)
        m_parent->SendMsg(this, kIngredientRowSelectMsg);
}

void UIIngredientInfoWnd::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    auto* list = dynamic_cast<UIVorizaBox_IngredientListWnd*>(m_parent);
    if (!list)
        return;
    if (m_disabled)
    {
        list->ExplainRefusal(m_item.index);
        return;
    }
    auto* box = dynamic_cast<UIVorizaBoxWnd*>(g_windowMgr.GetWindow(WID_VORIZA_BOX));
    if (box && box->HeldCount() < box->NeedCount() &&
        list->SendMsg(this, kIngredientRowTakeMsg, m_item.index) >= 0)
        box->AddSelected(m_item.index, m_portionSize);
}

void UIIngredientInfoWnd::OnMouseHover(int /*x*/, int /*y*/)
{
    VorizaWindows::Balloon(*this, 0, -20, m_toolTip);
}

void UIIngredientInfoWnd::OnRBtnDown(int /*x*/, int /*y*/)
{
    VorizaWindows::Describe(m_item);
}

void UIIngredientInfoWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

void UIIngredientInfoWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_parent)
        m_parent->OnDrop(x, y, drag);
}
