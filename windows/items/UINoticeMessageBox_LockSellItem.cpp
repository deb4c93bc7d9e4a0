#include "windows/items/UINoticeMessageBox_LockSellItem.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "windows/login/UIDialogParts.h"

#include <string>

UINoticeMessageBox_LockSellItem::UINoticeMessageBox_LockSellItem() : m_startTime(platform::Clock::Milliseconds()) {}

void UINoticeMessageBox_LockSellItem::OnCreate(int /*cx*/, int /*cy*/)
{
    const std::string close = UIPath("inventory\\bt_close.bmp");
    UIDialogParts::PlaceButton(this, new UIBitmapButton, kCloseId, 229, 4, {close, close, close}, 11, 11);
}

void UINoticeMessageBox_LockSellItem::OnDraw()
{
    DrawBitmap(0, 0, GetUIBitmap(UIPath("inventory\\popup_itemDeal_lock.bmp")), 0);
    TextOutCentered(0, 5, MsgStr(kTextMsg), m_width, 0, 12, 0xFFFFFF, false);
}

void UINoticeMessageBox_LockSellItem::OnProcess()
{
    // The clock is unsigned, so the difference stays right across its wrap.
    if (!m_closeAsked && platform::Clock::Milliseconds() - m_startTime > static_cast<uint32_t>(m_duration))
    {
        m_closeAsked = true;
        SendMsg(this, 6, kCloseId);
    }
}

int64_t UINoticeMessageBox_LockSellItem::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                                 intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kCloseId && m_parent)
        m_parent->SendMsg(this, 6, kCloseId);
    return 0;
}
