#include "windows/system/NoticeWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/common/UIToolTipWnd.h"
#include "windows/system/UIAutoMessageWnd.h"
#include "windows/system/UIDisconnectedServerMsgWnd.h"
#include "windows/system/UILoadingWnd.h"
#include "windows/system/UIQuitWnd.h"
#include "windows/system/UIRestartWnd.h"

void NoticeWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_QUIT, UIWindowFactory::Make<UIQuitWnd>);
    UIWindowFactory::Register(WID_RESTART, UIWindowFactory::Make<UIRestartWnd>);
    UIWindowFactory::Register(WID_DISCONNECTED_SERVER_MSG, UIWindowFactory::Make<UIDisconnectedServerMsgWnd>);
    UIWindowFactory::Register(WID_AUTO_MESSAGE, UIWindowFactory::Make<UIAutoMessageWnd>);
    UIWindowFactory::Register(WID_TOOL_TIP, UIWindowFactory::Make<UIToolTipWnd>);
    UIWindowFactory::Register(WID_LOADING, UIWindowFactory::Make<UILoadingWnd>);
}
