#include "controls/pictures/UIBasicItemCtrl.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/pictures/UIStaticItem.h"
#include "session/CSessionMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowMgr.h"

bool UIBasicItemCtrl::Accepts(const ITEM_RECORD& item) const
{
    bool kind = false;
    switch (m_acceptedKind)
    {
    case kAnyKind:
        kind = true;
        break;
    case kUsableKind:
        kind = CSessionMgr::IsUsableTabItemType(item.typeCode);
        break;
    case kUnstackableKind:
        kind = CSessionMgr::IsUnstackableItemType(item.typeCode);
        break;
    case kEtcKind:
        kind = CSessionMgr::IsEtcTabItemType(item.typeCode);
        break;
    default:
        kind = item.typeCode == m_acceptedKind;
        break;
    }
    return kind && (m_locationMask == kAnyLocation || (item.locationBits & m_locationMask) != 0);
}

void UIBasicItemCtrl::OnDrop(int /*x*/, int /*y*/, UIDragInfo* drag)
{
    // The drag record's source kind, inventory index and skill flag, as the game mode
    // writes them (SDragState::ToRecord).
    if (drag && drag->flag2 == 0 && m_source != 0 && drag->values[0] == m_source)
    {
        const ITEM_RECORD item = g_sessionMgr.GetInventoryItem(drag->values[1]);
        if (item.index != 0 && Accepts(item))
        {
            m_item = item;
            if (UIWindow* root = GetRoot())
                root->Invalidate();
        }
    }
    SendModeMsg(kDragEndedMsg);
}

std::string UIBasicItemCtrl::BackgroundPath() const
{
    return IsEmpty() ? UIPath("ExMacro\\no_item.bmp") : UIPath("basic_interface\\itemwin_mid.bmp");
}

void UIBasicItemCtrl::OnDraw()
{
    DrawBitmap(0, 0, GetUIBitmap(BackgroundPath()), 0);
    if (!IsEmpty())
        DrawBitmap(0, 0, GetBitmapByName(UIStaticItem::PicturePathOf(m_item)), 1);
}

void UIBasicItemCtrl::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (IsEmpty())
        return;
    m_item.Clear();
    Invalidate();
}

void UIBasicItemCtrl::OnMouseHover(int /*x*/, int /*y*/)
{
    const std::string text = IsEmpty() ? m_label : CSessionMgr::GetItemDisplayName(m_item);
    if (!text.empty())
        ShowModeBalloonAt(*this, 0, -20, text, 0xFFFFFFFF);
}

void UIBasicItemCtrl::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (IsEmpty())
        return;
    if (UIWindow* window = g_windowMgr.MakeWindow(kItemWindow))
        window->SendMsg(nullptr, kShowItemMsg, reinterpret_cast<intptr_t>(&m_item), 0, 0, 0);
}
