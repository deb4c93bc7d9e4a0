#include "controls/text/UIChatRoomTitle.h"

#include "actor/SChatRoomInfo.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "resource/CBitmapRes.h"

int64_t UIChatRoomTitle::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kIgnoredMsg)
        return 0;
    if (msg != kContentsMsg)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    const auto* room = reinterpret_cast<const SChatRoomInfo*>(a);
    if (!room)
        return 0;
    m_title = room->title;
    m_roomType = room->type;
    m_currentUsers = room->currentUsers;
    m_maxUsers = room->maxUsers;
    m_roomId = room->roomId;

    const std::string title = CutAtReturn(m_title);
    const std::string shown = m_roomType == kClosedRoom
                                  ? title
                                  : title + " (" + std::to_string(m_currentUsers) + "/" +
                                        std::to_string(m_maxUsers) + ")";
    ShowText(Masked(shown), static_cast<int>(b));
    return 0;
}

void UIChatRoomTitle::OnDraw()
{
    ClearDC(kTransparentKey);
    const auto bitmap = [](const char* name) { return GetUIBitmap(UIPath(name)); };
    const auto width = [](const CBitmapRes* b) { return b ? b->GetWidth() : 0; };
    const auto height = [](const CBitmapRes* b) { return b ? b->GetHeight() : 0; };
    const int tiles = (m_width - 24 + 11) / 12;

    const CBitmapRes* lu = bitmap("sysbox_lu.bmp");
    const CBitmapRes* ru = bitmap("sysbox_ru.bmp");
    const CBitmapRes* mu = bitmap("sysbox_mu.bmp");
    DrawBitmap(0, 0, lu, 0);
    DrawBitmap(m_width - width(ru), 0, ru, 0);
    for (int i = 0; i < tiles; ++i)
        DrawBitmap(12 + 12 * i, 0, mu, 0);

    const CBitmapRes* ld = bitmap("sysbox_ld.bmp");
    const CBitmapRes* rd = bitmap("sysbox_rd.bmp");
    const CBitmapRes* md = bitmap("sysbox_md.bmp");
    DrawBitmap(0, m_height - height(ld) - 6, ld, 0);
    DrawBitmap(m_width - width(rd), m_height - height(rd) - 6, rd, 0);
    for (int i = 0; i < tiles; ++i)
        DrawBitmap(12 + 12 * i, m_height - height(md) - 6, md, 0);

    const CBitmapRes* arrow = bitmap("sysbox_arr_l.bmp");
    DrawBitmap(m_width / 2 - width(arrow) / 2, m_height - height(arrow), arrow, 0);
    DrawBitmap(3, 3, bitmap(m_roomType == kPrivateRoom ? "chat_close.bmp" : "chat_open.bmp"), 1);
}

void UIChatRoomTitle::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (m_roomType == kPrivateRoom)
    {
        if (UIWindow* password = g_windowMgr.MakeWindow(kPasswordWindowId))
            password->SendMsg(nullptr, kPasswordMsg, m_roomId, 0, 0, 0);
    }
    else if (m_roomType != kClosedRoom)
        SendModeMsg(kJoinRoomMsg, m_roomId);
}
