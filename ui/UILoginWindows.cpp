#include "ui/UILoginWindows.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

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

void UILoginWindows::SetWallpaper(const std::string& bitmapPath)
{
    CResMgr* res = CResMgr::GetInstance();
    const auto* bitmap = res ? dynamic_cast<const CBitmapRes*>(res->GetStr(bitmapPath)) : nullptr;
    g_windowMgr.SetWallpaper(bitmap);
}

void UILoginWindows::ShowWaitMessage(int msgId)
{
    CShellLoginWindows::ShowWaitMessage(msgId);
    MakeWindow(WID_WAIT);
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

void UILoginWindows::ProcessWindows()
{
    g_windowMgr.ProcessInput();
    g_windowMgr.OnProcess();
}

void UILoginWindows::DrawWindows()
{
    // The composed login background needs its pictures; without them (no login art
    // installed) the wallpaper alone stands behind the windows.
    CResMgr* res = CResMgr::GetInstance();
    if (res && res->IsExist(platform::AcpLiteral("유저인터페이스\\t_login.jpg").c_str()))
        g_windowMgr.RenderLoginBackground();
    g_windowMgr.RenderWallpaper();
    g_windowMgr.Render();
}
