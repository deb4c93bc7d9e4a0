#include "windows/events/EventWindows.h"

#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowPacketHooks.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/events/UICaptchaPreviewWnd.h"
#include "windows/events/UICaptchaRegisterWnd.h"
#include "windows/events/UICheckAttendanceWnd.h"
#include "windows/posting/UIConnectTwitterWnd.h"
#include "windows/events/UIMacroDetectorWnd.h"
#include "windows/events/UIMacroReporterWnd.h"
#include "windows/events/UIMacroUserInfoWnd.h"
#include "windows/events/UIRoulletteWnd.h"
#include "windows/styling/UIStylingShopWnd.h"

void EventWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_MACRO_DETECTOR,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMacroDetectorWnd; });
    UIWindowFactory::Register(WID_CHECK_ATTENDANCE,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UICheckAttendanceWnd; });
    UIWindowFactory::Register(WID_CAPTCHA_PREVIEW,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UICaptchaPreviewWnd; });
    UIWindowFactory::Register(WID_CAPTCHA_REGISTER,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UICaptchaRegisterWnd; });
    UIWindowFactory::Register(WID_MACRO_REPORTER,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMacroReporterWnd; });
    UIWindowFactory::Register(WID_MACRO_USER_INFO,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIMacroUserInfoWnd; });
    UIWindowFactory::Register(WID_ROULLETTE, [](const UIWindowIdRow&) -> UIWindow* { return new UIRoulletteWnd; });
    UIWindowFactory::Register(WID_STYLING_SHOP,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIStylingShopWnd; });
    UIWindowFactory::Register(WID_CONNECT_TWITTER,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIConnectTwitterWnd; });
}

void EventWindows::UnregisterWindowClasses()
{
    for (int id : {WID_MACRO_DETECTOR, WID_CHECK_ATTENDANCE, WID_CAPTCHA_PREVIEW, WID_CAPTCHA_REGISTER,
                   WID_MACRO_REPORTER, WID_MACRO_USER_INFO, WID_ROULLETTE, WID_STYLING_SHOP, WID_CONNECT_TWITTER})
        UIWindowFactory::Unregister(id);
}

void EventWindows::InstallHooks()
{
    g_windowPacketHooks.setMacroTryState = [](UIWindow* window, int tries, uint32_t time) {
        if (auto* detector = dynamic_cast<UIMacroDetectorWnd*>(window))
            detector->SetAttempt(tries, time);
    };
    g_windowPacketHooks.captchaRegistered = [](UIWindow* window) {
        if (auto* registerWnd = dynamic_cast<UICaptchaRegisterWnd*>(window))
            registerWnd->SetOkDisabled(false);
    };
    g_windowPacketHooks.addMacroReportActor = [](UIWindow* window, int actorId) {
        if (auto* reporter = dynamic_cast<UIMacroReporterWnd*>(window))
            reporter->AddActor(actorId);
    };

    // The macro reporter's picking in the world, while it is open and ticked active.
    const auto reporter = []() { return dynamic_cast<UIMacroReporterWnd*>(g_windowMgr.GetWindow(WID_MACRO_REPORTER)); };
    g_gameModeHooks.macroReporterPicking = [reporter](int& mode, int& range) {
        const UIMacroReporterWnd* w = reporter();
        if (!w || !w->IsActive())
            return false;
        mode = w->Mode();
        range = w->Range();
        return true;
    };
    g_gameModeHooks.macroReportActor = [reporter](int actorId) {
        if (UIMacroReporterWnd* w = reporter())
            w->AddActor(actorId);
    };
    g_gameModeHooks.macroReportRange = [reporter](int cellX, int cellY, int range) {
        if (UIMacroReporterWnd* w = reporter())
            w->SendRangeReport(cellX, cellY, range);
    };
}
