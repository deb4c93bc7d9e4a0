#include "windows/cashshop/UICashShopWnd_CartItem.h"

#include "controls/buttons/UIBitmapButton.h"
#include "game/mode/CGameMode.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "windows/cashshop/CashShopWindows.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kCartRowAddMsg = 31;
constexpr int kCartRowRemoveMsg = 104;
constexpr int kCartRowShowMsg = 23;
constexpr int kCartRowClickMsg = 6;
} // namespace

UIBitmapButton* UICashShopWnd_CartItem::AddButton(const char* base, int x, int y, int id, bool threeStates)
{
    auto* button = new UIBitmapButton;
    const std::string name(base);
    if (threeStates)
    {
        button->SetBitmapName(CashShopWindows::Picture((name + "_normal.bmp").c_str()).c_str(), 0, true);
        button->SetBitmapName(CashShopWindows::Picture((name + "_over.bmp").c_str()).c_str(), 1, false);
        button->SetBitmapName(CashShopWindows::Picture((name + "_press.bmp").c_str()).c_str(), 2, false);
    }
    else
        for (int state = 0; state < 3; ++state)
            button->SetBitmapName(CashShopWindows::Picture((name + ".bmp").c_str()).c_str(), state, state == 0);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->Move(x, y);
    button->m_id = id;
    AddChild(button);
    return button;
}

void UICashShopWnd_CartItem::OnCreate(int /*cx*/, int /*cy*/)
{
    AddButton("btn_close", 161, 2, kRemoveId, false);
    AddButton("btn_plus", 82, 29, kPlusId, true);
    AddButton("btn_minus", 82, 38, kMinusId, true);
}

void UICashShopWnd_CartItem::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, CashShopWindows::Bitmap("img_shop_itemBg2.bmp"), 0);
    std::string name;
    GetEllipsisTextEx(name, 112, m_item.name.c_str(), 0, 11, false);
    TextOutA(48, 12, name.c_str(), static_cast<int>(name.size()), 0, 11, 0x902418, false, false);
    if (const CBitmapRes* icon = CashShopWindows::Icon(m_item))
        DrawBitmapScaled(4, 0, icon->GetWidth() / 2, icon->GetHeight() / 2, icon, 0);
    const std::string price = std::to_string(m_item.price) + " C";
    TextOutRightAligned(160, 34, price.c_str(), static_cast<int>(price.size()), 0, 12, 0, false);
    const std::string count = std::to_string(m_item.count);
    TextOutCentered(50, 33, count.c_str(), 32, 0, 11, 0, false);
}

void UICashShopWnd_CartItem::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    SendMsg(this, kCartRowClickMsg, kRemoveId);
}

void UICashShopWnd_CartItem::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_item.index == 0)
        return;
    if (CGameMode* mode = CashShopWindows::GameMode())
        mode->StartItemDrag(CashShopWindows::kCartItemDrag, m_item, m_item.count, -1);
}

void UICashShopWnd_CartItem::OnMouseHover(int x, int y)
{
    if (x >= 48 && x <= 160 && y >= 12 && y <= 23)
        CashShopWindows::Balloon(*this, 0, -10, m_item.name);
}

void UICashShopWnd_CartItem::OnRBtnUp(int x, int /*y*/)
{
    if (x >= 4 && x <= 41)
        CashShopWindows::Describe(m_item);
}

void UICashShopWnd_CartItem::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}

void UICashShopWnd_CartItem::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_parent)
        m_parent->OnDrop(x, y, drag);
}

int64_t UICashShopWnd_CartItem::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kCartRowClickMsg && m_parent)
    {
        if (a == kRemoveId)
            m_parent->SendMsg(this, kCartRowRemoveMsg, m_item.GetItemId());
        else if (a == kPlusId || a == kMinusId)
            m_parent->SendMsg(this, kCartRowAddMsg, reinterpret_cast<intptr_t>(&m_item), a == kPlusId ? 1 : -1);
        Invalidate();
    }
    else if (msg == kCartRowShowMsg && a)
    {
        m_item = *reinterpret_cast<const ITEM_RECORD*>(a);
        SetShow(1);
        Invalidate();
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
