#include "windows/quests/UIQuilQuest_RewarditemWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemCollectionWnd.h"

void UIQuilQuest_RewarditemWnd::SetItem(int itemId, const std::string& countText)
{
    if (itemId < 1)
    {
        // A line without an item shows nothing rather than the last quest's item.
        m_itemId = 0;
        m_iconPath.clear();
        m_itemName.clear();
        m_countText.clear();
        Invalidate();
        return;
    }
    m_itemId = itemId;
    const ITEM_DESC* desc = GetItemDesc(itemId);
    const char* resource = desc ? desc->identifiedResourceName : nullptr;
    m_iconPath = UIPath("item\\") + (resource && *resource ? resource : platform::AcpLiteral("사과")) + ".bmp";
    m_itemName = desc && desc->identifiedDisplayName ? desc->identifiedDisplayName : "";
    m_countText = countText;
    Invalidate();
}

void UIQuilQuest_RewarditemWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, GetUIBitmap(UIPath("renew_questui\\img_questIocn.bmp")), 1);
    if (!m_iconPath.empty())
        DrawBitmap(6, 7, GetBitmapByName(m_iconPath), 1);
    TextOutA(46, 1, m_itemName.c_str(), 0, 0, 12, 0x000000, false, false);
    TextOutA(46, 16, m_countText.c_str(), 0, 0, 12, 0x000000, false, false);
}

void UIQuilQuest_RewarditemWnd::OnMouseShape(int /*x*/, int /*y*/)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SetCursor(kHandCursor);
}

void UIQuilQuest_RewarditemWnd::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (m_itemId <= 0)
        return;
    ITEM_RECORD item;
    item.SetItemId(m_itemId);
    item.identified = true;
    // The description of this same item is already open: the click closes it.
    if (auto* open = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
        open && open->Item().GetItemId() == m_itemId)
    {
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION);
        return;
    }
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(nullptr, UIItemCollectionWnd::kMsgShow, reinterpret_cast<intptr_t>(&item), 1);
}

void UIQuilQuest_RewarditemWnd::OnWheel(int delta)
{
    if (m_parent)
        m_parent->OnWheel(delta);
}
