#include "ui/windows/ChatWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/windows/UIBattleMsgOptionWnd.h"
#include "ui/windows/UIChatRoomWnd.h"
#include "ui/windows/UIHotKeyWnd.h"
#include "ui/windows/UINewChatWnd.h"
#include "ui/windows/UISubChatHisWnd.h"
#include "ui/windows/UISubChatMiniWnd.h"

void ChatWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_NEW_CHAT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINewChatWnd; });
    for (int id : {WID_SUB_CHAT_HIS1, WID_SUB_CHAT_HIS2})
        UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new UISubChatHisWnd; });
    UIWindowFactory::Register(WID_CHAT_ROOM,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIChatRoomWnd; });
    UIWindowFactory::Register(WID_SUB_CHAT_MINI,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISubChatMiniWnd; });
    UIWindowFactory::Register(WID_HOT_KEY, [](const UIWindowIdRow&) -> UIWindow* { return new UIHotKeyWnd; });
    UIWindowFactory::Register(WID_BATTLE_MSG_OPTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIBattleMsgOptionWnd; });
}

void ChatWindows::UnregisterWindowClasses()
{
    for (int id : {WID_NEW_CHAT, WID_SUB_CHAT_HIS1, WID_SUB_CHAT_HIS2, WID_BATTLE_MSG_OPTION, WID_CHAT_ROOM,
                   WID_HOT_KEY, WID_SUB_CHAT_MINI})
        UIWindowFactory::Unregister(id);
}
