#include "ui/windows/ChatWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/windows/UINewChatWnd.h"
#include "ui/windows/UISubChatHisWnd.h"

void ChatWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) -> UIWindow* { return new UINewChatWnd; });
    for (int id : {WID_SUB_CHAT_HIS1, WID_SUB_CHAT_HIS2})
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new UISubChatHisWnd; });
}

void ChatWindows::UnregisterWindowClasses()
{
    for (int id : {WID_NEW_CHAT, WID_SUB_CHAT_HIS1, WID_SUB_CHAT_HIS2})
        UIWindowFactory::Unregister(id);
}
