#include "ui/windows/EventWindows.h"

#include "game/mode/WindowPacketHooks.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/windows/UICaptchaPreviewWnd.h"
#include "ui/windows/UICheckAttendanceWnd.h"
#include "ui/windows/UIConnectTwitterWnd.h"
#include "ui/windows/UIMacroDetectorWnd.h"
#include "ui/windows/UIRoulletteWnd.h"

void EventWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_MACRO_DETECTOR,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMacroDetectorWnd; });
    UIWindowFactory::Register(WID_CHECK_ATTENDANCE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UICheckAttendanceWnd; });
    UIWindowFactory::Register(WID_CAPTCHA_PREVIEW,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UICaptchaPreviewWnd; });
    UIWindowFactory::Register(WID_ROULLETTE, [](const UIWindowIdRow&) -> UIWindow* { return new UIRoulletteWnd; });
    UIWindowFactory::Register(WID_CONNECT_TWITTER,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIConnectTwitterWnd; });
}

void EventWindows::InstallHooks()
{
    g_windowPacketHooks.setMacroTryState = [](UIWindow* window, int tries, uint32_t time) {
        if (auto* detector = dynamic_cast<UIMacroDetectorWnd*>(window))
            detector->SetAttempt(tries, time);
    };
}
