#include "controls/pictures/UIStaticItem.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

std::string UIStaticItem::PicturePathOf(const ITEM_RECORD& item)
{
    const std::string own = g_sessionMgr.GetItemBmpPathById(item.itemIdText.c_str(), item.identified);
    if (GetBitmapByName(own))
        return own;
    return platform::AcpLiteral("유저인터페이스\\item\\사과.bmp");
}

void UIStaticItem::OnDraw()
{
    DrawBitmap(0, 0, GetBitmapByName(PicturePath()), 0);
}

void UIStaticItem::OnMouseHover(int /*x*/, int /*y*/)
{
    const std::string name = CSessionMgr::GetItemDisplayName(m_item);
    if (!name.empty())
        ShowModeBalloonAt(*this, 0, -20, name, 0xFFFFFFFF);
}

void UIStaticItem::OnRBtnDown(int /*x*/, int /*y*/)
{
    if (UIWindow* window = g_windowMgr.MakeWindow(kItemWindow))
        window->SendMsg(nullptr, kShowItemMsg, reinterpret_cast<intptr_t>(&m_item), 0, 0, 0);
}
