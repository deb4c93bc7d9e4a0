#include "windows/crafting/UIItemReformSlot.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

void UIItemReformSlot::Show(const ITEM_RECORD* item)
{
    m_item = item;
    Invalidate();
}

void UIItemReformSlot::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_item)
        DrawBitmap(0, 0, GetUIBitmap(g_sessionMgr.GetItemBmpPathById(m_item->itemIdText.c_str(), true)), 0);
}

void UIItemReformSlot::OnMouseHover(int x, int y)
{
    if (!m_item)
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(m_item->GetDisplayName().c_str(), ax + x + 5, ay + y - 5,
                               CSessionMgr::GetItemNameColor(*m_item), 0, true);
}

void UIItemReformSlot::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (!m_item)
        return;
    // The information window reads the record as it is sent; hand it a copy of its own.
    ITEM_RECORD shown = *m_item;
    if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        info->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(&shown));
}
