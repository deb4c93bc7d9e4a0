#include "windows/login/UILoginWindows.h"

#include "app/CMouse.h"
#include "app/MainWindow.h"
#include "foundation/shell/CShellHooks.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "controls/pictures/UIRPImageWnd.h"
#include "windows/login/UIChangeNameWnd.h"
#include "windows/login/UILoginOTPWnd.h"
#include "windows/login/UILoginWnd.h"
#include "windows/login/UIMakeCharWnd.h"
#include "windows/login/UINewMakeCharWnd.h"
#include "windows/login/UINewSelectCharWnd.h"
#include "windows/login/UISelectServerWnd.h"
#include "windows/login/UINoticeConfirmWnd.h"
#include "windows/login/UINoticeWnd.h"
#include "windows/login/UIRPImageWnd2.h"
#include "windows/login/UISecondPasswordEditWnd.h"
#include "windows/login/UISecondPasswordInputWnd.h"
#include "windows/login/UISelCharForUServerWnd.h"
#include "windows/system/UIWaitWnd.h"

#include <algorithm>

void UILoginWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_LOGIN, [](const UIWindowIdRow&) -> UIWindow* { return new UILoginWnd; });
    UIWindowFactory::Register(WID_NOTICE_CONFIRM,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINoticeConfirmWnd; });
    UIWindowFactory::Register(WID_WAIT, [](const UIWindowIdRow&) -> UIWindow* { return new UIWaitWnd; });
    UIWindowFactory::Register(WID_SELECT_SERVER,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISelectServerWnd; });
    UIWindowFactory::Register(WID_NEW_SELECT_CHAR,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINewSelectCharWnd; });
    UIWindowFactory::Register(WID_NEW_MAKE_CHAR,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINewMakeCharWnd; });
    UIWindowFactory::Register(WID_LOGIN_OTP, [](const UIWindowIdRow&) -> UIWindow* { return new UILoginOTPWnd; });
    UIWindowFactory::Register(WID_NOTICE, [](const UIWindowIdRow&) -> UIWindow* { return new UINoticeWnd; });
    UIWindowFactory::Register(WID_MAKE_CHAR, [](const UIWindowIdRow&) -> UIWindow* { return new UIMakeCharWnd; });
    UIWindowFactory::Register(WID_CHANGE_NAME, [](const UIWindowIdRow&) -> UIWindow* { return new UIChangeNameWnd; });
    UIWindowFactory::Register(WID_RP_IMAGE2, [](const UIWindowIdRow&) -> UIWindow* { return new UIRPImageWnd2; });
    UIWindowFactory::Register(WID_SEL_CHAR_FOR_U_SERVER,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISelCharForUServerWnd; });
    UIWindowFactory::Register(WID_SECOND_PASSWORD_INPUT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISecondPasswordInputWnd; });
    UIWindowFactory::Register(WID_SECOND_PASSWORD_EDIT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UISecondPasswordEditWnd; });
    UIWindowFactory::RegisterPicture(
        [](const std::string& picture, int repeat) -> UIWindow* { return new UIRPImageWnd(picture, repeat); });
}

void UILoginWindows::RemoveAllWindows()
{
    g_windowMgr.RemoveAllWindows();
}

bool UILoginWindows::MakeWindow(int windowId)
{
    return g_windowMgr.GetWindow(windowId) != nullptr || g_windowMgr.MakeWindow(windowId) != nullptr;
}

void UILoginWindows::DeleteWindow(int windowId)
{
    g_windowMgr.DeleteWindow(windowId);
}

bool UILoginWindows::IsWindowOpen(int windowId)
{
    return g_windowMgr.GetWindow(windowId) != nullptr;
}

int UILoginWindows::SendWindowMsg(int windowId, int msg, intptr_t a, intptr_t b, intptr_t c)
{
    UIWindow* w = g_windowMgr.GetWindow(windowId);
    return w ? static_cast<int>(w->SendMsg(nullptr, msg, a, b, c)) : 0;
}

void UILoginWindows::AddListItem(int windowId, const std::string& text, const std::string& balloon)
{
    // The list windows take a line and its balloon text as message 31.
    if (UIWindow* w = g_windowMgr.GetWindow(windowId))
        w->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(text.c_str()), reinterpret_cast<intptr_t>(balloon.c_str()));
}

void UILoginWindows::SetWallpaper(const std::string& bitmapPath)
{
    CResMgr* res = CResMgr::GetInstance();
    const auto* bitmap = res ? dynamic_cast<const CBitmapRes*>(res->GetStr(bitmapPath)) : nullptr;
    g_windowMgr.SetWallpaper(bitmap);
}

void UILoginWindows::ShowWaitMessage(int msgId)
{
    MakeWindow(WID_WAIT);
    if (auto* wait = dynamic_cast<UIWaitWnd*>(g_windowMgr.GetWindow(WID_WAIT)))
        wait->SetMessage(MsgStr(msgId));
}

void UILoginWindows::InvalidateAllWindows()
{
    g_windowMgr.InvalidateAllWindows();
}

int UILoginWindows::ErrorMsg(const LoginBox& box)
{
    const std::string text = box.text.empty() ? MsgStr(box.msgId) : box.text;
    return g_windowMgr.ErrorMsg(text.c_str(), box.type, 0, 0, 0, box.title.empty() ? nullptr : box.title.c_str(),
                                box.width, box.height, box.lastFlag);
}

bool UILoginWindows::IsMessageBoxOpen()
{
    return g_windowMgr.IsModalLoopRunning();
}

void UILoginWindows::LoadShortcutItems()
{
    g_windowMgr.LoadShortcutItems();
}

void UILoginWindows::MoveToMouse(int windowId)
{
    UIWindow* w = g_windowMgr.GetWindow(windowId);
    if (!w)
        return;
    const int x = std::min(std::max(g_mouse.GetX() + 1, 1), g_windowMgr.m_screenWidth - w->m_width);
    const int y = std::min(std::max(g_mouse.GetY() + 1, 1), g_windowMgr.m_screenHeight - w->m_height);
    w->Move(x, y);
}

void UILoginWindows::PlaceInLoginFrame(int windowId, int width, int height, int x, int y)
{
    UIWindow* w = g_windowMgr.GetWindow(windowId);
    if (!w)
        return;
    w->Resize(width, height);
    w->Move((g_windowMgr.m_screenWidth - 640) / 2 + x, (g_windowMgr.m_screenHeight - 480) / 2 + y);
}

void UILoginWindows::Frame()
{
    // A frame lasts at least the display's refresh: the wait falls between the end of the
    // last frame and the start of this one.
    if (m_frameMs && m_frames > 0)
    {
        const uint32_t spent = platform::Clock::Milliseconds() - m_lastFrame;
        if (spent < m_frameMs)
            platform::Clock::SleepMs(m_frameMs - spent);
    }
    m_lastFrame = platform::Clock::Milliseconds();
    PumpWindowMessages();
    ++m_frames;
    if (m_frameLimit && m_frames == m_frameLimit)
        platform::MessageQueue::Instance().Post(platform::WindowMsg{platform::WM_CLOSE, 0, 0, 0, 0});
}

void UILoginWindows::ProcessInput()
{
    g_mouse.Update();
    g_windowMgr.ProcessInput();
}

void UILoginWindows::Draw(const LoginBackdrop& backdrop, const std::function<void()>& overWindows)
{
    const auto& r = g_shellHooks.render;
    if (r.clearBackground)
        r.clearBackground();
    g_windowMgr.OnProcess();
    DrawWindows(backdrop);
    if (overWindows)
        overWindows();
    if (r.drawScene)
        r.drawScene();
    if (r.flip)
        r.flip(1);
}

void UILoginWindows::DrawWindows(const LoginBackdrop& backdrop)
{
    // The composed login background needs its pictures; without them (no login art
    // installed) it is left out.
    CResMgr* res = CResMgr::GetInstance();
    if (backdrop.background && res &&
        res->IsExist(platform::AcpLiteral("유저인터페이스\\t_login.jpg").c_str()))
        g_windowMgr.RenderLoginBackground();
    if (backdrop.wallpaper)
        g_windowMgr.RenderWallpaper();
    g_windowMgr.Render();
}
