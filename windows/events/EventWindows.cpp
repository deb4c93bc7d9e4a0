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

namespace
{

// The classes of these windows by window id, registered and taken away together.
struct EventWindowClass
{
    int id;
    UIWindow* (*make)(const UIWindowIdRow&);
};
const EventWindowClass kClasses[] = {
    {WID_MACRO_DETECTOR, UIWindowFactory::Make<UIMacroDetectorWnd>},
    {WID_CHECK_ATTENDANCE, UIWindowFactory::Make<UICheckAttendanceWnd>},
    {WID_CAPTCHA_PREVIEW, UIWindowFactory::Make<UICaptchaPreviewWnd>},
    {WID_CAPTCHA_REGISTER, UIWindowFactory::Make<UICaptchaRegisterWnd>},
    {WID_MACRO_REPORTER, UIWindowFactory::Make<UIMacroReporterWnd>},
    {WID_MACRO_USER_INFO, UIWindowFactory::Make<UIMacroUserInfoWnd>},
    {WID_ROULLETTE, UIWindowFactory::Make<UIRoulletteWnd>},
    {WID_STYLING_SHOP, UIWindowFactory::Make<UIStylingShopWnd>},
    {WID_CONNECT_TWITTER, UIWindowFactory::Make<UIConnectTwitterWnd>},
};

} // namespace

void EventWindows::RegisterWindowClasses()
{
    for (const EventWindowClass& entry : kClasses)
        UIWindowFactory::Register(entry.id, entry.make);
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
