#include "windows/chat/UIChatRoomChangeWnd.h"

#include "ui/ChatRoomInfo.h"

int64_t UIChatRoomChangeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                     intptr_t d)
{
    if (msg == 34)
    {
        if (a)
            ShowRoom(*reinterpret_cast<const ChatRoomInfo*>(a));
        return 0;
    }
    return UIChatRoomMakeWnd::SendMsg(sender, msg, a, b, c, d);
}
