#include "ui/windows/MailWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/windows/UIRodexInboxWnd.h"

void MailWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_RODEX_INBOX, [](const UIWindowIdRow&) -> UIWindow* { return new UIRodexInboxWnd; });
}

void MailWindows::UnregisterWindowClasses()
{
    UIWindowFactory::Unregister(WID_RODEX_INBOX);
}
