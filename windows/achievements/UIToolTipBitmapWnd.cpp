#include "windows/achievements/UIToolTipBitmapWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "foundation/data/ITEM_RECORD.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/achievements/AchievementBook.h"

#include <string>

void UIToolTipBitmapWnd::SetBitmap(const std::string& bitmapName, const char* text, int itemId)
{
    if (text)
        m_toolTip = text;
    m_bitmap = AchievementBook::Picture(bitmapName);
    if (m_bitmap)
        Resize(m_bitmap->GetWidth(), m_bitmap->GetHeight());
    m_itemId = itemId;
    Invalidate();
}

void UIToolTipBitmapWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawBitmap(0, 0, m_bitmap, 0);
    if (m_itemId > 0)
    {
        m_iconX = 20;
        m_iconY = 15;
        DrawBitmap(m_iconX, m_iconY,
                   GetUIBitmap(g_sessionMgr.GetItemBmpPathById(std::to_string(m_itemId).c_str(), true)), 1);
    }
}

void UIToolTipBitmapWnd::OnMouseHover(int /*x*/, int /*y*/)
{
    AchievementBook::ShowBalloon(this, m_toolTip);
}

void UIToolTipBitmapWnd::OnRBtnDown(int x, int y)
{
    if (m_itemId <= 0 || x < m_iconX || x >= m_iconX + kIconSize || y < m_iconY || y >= m_iconY + kIconSize)
        return;
    ITEM_RECORD item;
    item.SetItemId(m_itemId);
    item.identified = true;
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(this, 24, reinterpret_cast<intptr_t>(&item));
}
