#include "windows/party/MessengerWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/party/UIFriendOptionWnd.h"
#include "windows/party/UIMessengerGroupWnd.h"
#include "windows/party/UIMiniPartyWnd.h"
#include "windows/party/UIRequestJoinPartyWnd.h"

namespace
{

template <class T> void MessengerRegister(int id)
{
    UIWindowFactory::Register(id, [](const UIWindowIdRow&) -> UIWindow* { return new T; });
}

} // namespace

void MessengerWindows::RegisterWindowClasses()
{
    MessengerRegister<UIMessengerGroupWnd>(WID_MESSENGER_GROUP);
    MessengerRegister<UIFriendOptionWnd>(WID_FRIEND_OPTION);
    MessengerRegister<UIMiniPartyWnd>(WID_MINI_PARTY);
    MessengerRegister<UIRequestJoinPartyWnd>(WID_REQUEST_JOIN_PARTY);
}
