#include "app/MainWindow.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "app/net/CVelConnection.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/system/Shell.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "platform/web/WebEngine.h"
#include "platform/ui/WindowMessages.h"

#include <cstdio>
#include <cstring>

MainWindowOptions g_windowOptions;
platform::Window g_mainWindow;
int g_restoreSurfacesRequest = 0;

namespace
{

int g_appActive = 0;
bool g_dragging = false;
int g_dragStartX = 0, g_dragStartY = 0;
platform::WindowRect g_dragStartRect;

bool Fullscreen()
{
    return g_windowOptions.fullScreen;
}

// Where the game's mouse goes while the cursor is outside the client area.
constexpr int kMouseAway = -100;

// The cursor over the window, windowed: inside the client area the mode draws its own and
// the system's arrow hides (always with the mouse lock while the window is in front, where
// the lock holds the pointer in it); outside the arrow shows and the game's cursor leaves
// the screen, so that no pointer is left standing on the map. A window in the background
// holds no pointer: there the lock does not keep the game's arrow where the pointer got
// out. Full screen the system's cursor stays hidden from start-up.
void OnSetCursor(bool inClientArea)
{
    if (Fullscreen())
        return;
    if ((MouseLockApplies() && IsAppActive()) || inClientArea)
    {
        g_mainWindow.ShowSystemCursor(false);
        return;
    }
    g_mainWindow.ShowSystemCursor(true);
    g_mouse.SetX(kMouseAway);
    g_mouse.SetY(kMouseAway);
}

void OnKeyDown(const platform::WindowMsg& msg)
{
    const auto& win = g_shellHooks.windows;
    const bool firstPress = (msg.lParam & (1u << 30)) == 0;
    if (win.onKeyDown && win.onKeyDown(static_cast<int>(msg.wParam), msg.lParam, firstPress))
        return;
    // A key the window manager kept from the text (a hotkey, or any key while the chat
    // line is closed) edits nothing: the chat line it was typed into is emptied.
    if (win.passCharToEdit && !win.passCharToEdit())
    {
        if (win.resetChatInput)
            win.resetChatInput();
        return;
    }
    if (win.onTextKeyDown)
        win.onTextKeyDown(msg.wParam, msg.lParam);
}

intptr_t OnSysCommand(const platform::WindowMsg& msg)
{
    switch (msg.wParam & 0xFFF0)
    {
    case platform::SC_MOVE:
        if (!Fullscreen())
        {
            g_mainWindow.CursorPos(g_dragStartX, g_dragStartY);
            g_dragStartRect = g_mainWindow.GetRect();
            g_dragging = true;
        }
        return 0;
    case platform::SC_MINIMIZE:
        if (!Fullscreen())
            g_mainWindow.Minimize();
        return 0;
    case platform::SC_RESTORE:
        if (!Fullscreen())
            g_mainWindow.Maximize();
        return 0;
    case platform::SC_CLOSE:
        platform::MessageQueue::Instance().Post(platform::WindowMsg{platform::WM_CLOSE, 0, 0, 0, 0});
        return 0;
    default:
        return 0;
    }
}

} // namespace

void MainWindowPosition(const MainWindowOptions& o, int desktopW, int desktopH, int& x, int& y)
{
    if (o.fullScreen)
    {
        x = y = 0;
        return;
    }
    const int w = o.screenWidth, h = o.screenHeight;
    const int centredX = (desktopW - w) / 2;
    const int centredY = (desktopH - h) / 2;
    const bool savedForThisSize = o.savedWidth == w && o.savedHeight == h;
    x = savedForThisSize && o.windowX != -1 ? o.windowX : centredX;
    y = savedForThisSize && o.windowY != -1 ? o.windowY : centredY;
    if (x > desktopW - w)
        x = centredX;
    if (x < 0)
        x = 0;
    if (y > desktopH - h)
        y = centredY;
    if (y < 0)
        y = 0;
}

void FitMainWindowSize(MainWindowOptions& o, int desktopW, int desktopH)
{
    if (o.fullScreen || (o.screenWidth <= desktopW && o.screenHeight <= desktopH))
        return;
    static const int kSizes[][2] = {{1600, 900}, {1280, 720}, {1024, 768}, {800, 600}};
    for (const auto& size : kSizes)
        if (size[0] <= desktopW && size[1] <= desktopH)
        {
            o.screenWidth = size[0];
            o.screenHeight = size[1];
            return;
        }
    o.screenWidth = 640;
    o.screenHeight = 480;
}

bool CreateMainWindow(const char* titleAcp)
{
    int desktopW, desktopH;
    platform::Window::DesktopSize(desktopW, desktopH);
    // A window wider or taller than the display hides part of the game; without a display
    // the size stays as the options give it.
    if (!platform::Window::HeadlessRequested())
        FitMainWindowSize(g_windowOptions, desktopW, desktopH);
    platform::Window::Desc desc;
    desc.title = platform::CodePage::ToUtf8(titleAcp ? titleAcp : "", platform::CodePage::kAnsi);
    desc.width = g_windowOptions.screenWidth;
    desc.height = g_windowOptions.screenHeight;
    desc.fullScreen = g_windowOptions.fullScreen;
    MainWindowPosition(g_windowOptions, desktopW, desktopH, desc.x, desc.y);
    if (!g_mainWindow.Create(desc))
    {
        std::fprintf(stderr, "velkaris: no window: %s\n", g_mainWindow.LastError().c_str());
        platform::MessageBox::Show("Window Creation Failed", "ERROR", platform::MB_OK);
        return false;
    }
    platform::MessageQueue::Instance().AttachWindow(&g_mainWindow);
    platform::MessageQueue::Instance().SetProcedure(MainWndProc);
    g_mainWindow.Show();
    g_appActive = 1;
    return true;
}

void DestroyMainWindow()
{
    if (!g_mainWindow.Exists())
        return;
    MainWndProc(platform::WindowMsg{platform::WM_DESTROY, 0, 0, 0, 0});
    g_mainWindow.Destroy();
    platform::MessageQueue::Instance().AttachWindow(nullptr);
}

bool IsAppActive()
{
    return g_appActive == 1;
}

bool MouseLockApplies()
{
    return g_windowOptions.mouseLock && !g_windowOptions.mouseLockSuspended;
}

void ApplyMouseLock()
{
    if (IsAppActive())
        g_mainWindow.ConfineCursor(MouseLockApplies());
}

void OnAppActivate(bool active)
{
    g_appActive = active ? 1 : 0;
    if (active)
    {
        g_mainWindow.ConfineCursor(MouseLockApplies());
        return;
    }
    g_mainWindow.ConfineCursor(false);
    const auto& s = g_shellHooks.session;
    if (s.stateFlag && s.stateFlag(2))
    {
        // Tell the server the client went to the background.
        uint8_t packet[4] = {0x11, 0x0B, static_cast<uint8_t>(2036 & 0xFF), static_cast<uint8_t>(2036 >> 8)};
        if (CVelConnection* c = InstanceCVelConnection())
            c->SendPacket(sizeof packet, packet);
        if (s.setStateFlag)
            s.setStateFlag(2, 0);
    }
}

intptr_t MainWndProc(const platform::WindowMsg& msg)
{
    if (g_shellHooks.language.onImeMessage)
    {
        bool handled = false;
        const intptr_t r = g_shellHooks.language.onImeMessage(msg.message, msg.wParam, msg.lParam, handled);
        if (handled)
            return r;
    }
    switch (msg.message)
    {
    case platform::WM_CREATE:
        return 0;
    case platform::WM_DESTROY:
        if (!g_clientConfig.exitWebPage.empty())
            platform::Shell::OpenUrl(g_clientConfig.exitWebPage);
        return 0;
    case platform::WM_MOVE:
        if (!IsAppActive() && !Fullscreen() && g_shellHooks.render.present)
            g_shellHooks.render.present(1);
        return 0;
    case platform::WM_ACTIVATE:
    {
        const uint32_t state = msg.wParam & 0xFFFF;
        if (state == platform::WA_INACTIVE && g_mouse.IsActive())
        {
            g_mouse.ClearButtons();
            g_mouse.SetActive(false);
        }
        else if ((state == platform::WA_ACTIVE || state == platform::WA_CLICKACTIVE) && !g_mouse.IsActive())
        {
            g_mouse.ClearButtons();
            g_mouse.SetActive(true);
        }
        if (IsAppActive())
        {
            g_restoreSurfacesRequest = 1;
            if (Fullscreen())
                g_mainWindow.Maximize();
        }
        // A browser window of the game's own that took the keyboard keeps the game active
        // and on the screen.
        else if (Fullscreen() && platform::WebEngine::FocusedWindow() != 0)
            OnAppActivate(true);
        else if (Fullscreen())
            g_mainWindow.Minimize();
        return 1;
    }
    case platform::WM_PAINT:
        return 0;
    case platform::WM_CLOSE:
        g_quitFlag = 1;
        if (g_shellHooks.web.requestSaveAndClose)
            g_shellHooks.web.requestSaveAndClose(g_modeMgr.GetGameMode() != nullptr);
        OpenHomePageOnQuit();
        return 0;
    case platform::WM_ERASEBKGND:
        return 1;
    case platform::WM_SETCURSOR:
        OnSetCursor((msg.lParam & 0xFFFF) == platform::HTCLIENT);
        return 0;
    case platform::WM_NCACTIVATE:
        OnAppActivate((msg.wParam & 0xFFFF) != 0);
        // Back in front: the frames do not catch up the time spent in the background.
        if (msg.wParam != 0 && g_shellHooks.render.resetFrameBase)
            g_shellHooks.render.resetFrameBase();
        return 0;
    case platform::WM_KEYDOWN:
        OnKeyDown(msg);
        return 0;
    case platform::WM_KEYUP:
        if (g_shellHooks.session.stopToggledSkill)
            g_shellHooks.session.stopToggledSkill();
        if (msg.wParam == platform::VK_SNAPSHOT && g_shellHooks.windows.onKeyDown)
            g_shellHooks.windows.onKeyDown(platform::VK_SNAPSHOT, msg.lParam, true);
        return 0;
    case platform::WM_CHAR:
        if (g_shellHooks.windows.textInputActive && g_shellHooks.windows.textInputActive() &&
            (!g_shellHooks.windows.passCharToEdit || g_shellHooks.windows.passCharToEdit()) &&
            g_shellHooks.language.onChar)
            g_shellHooks.language.onChar(msg.wParam, msg.lParam);
        return 0;
    case platform::WM_SYSKEYDOWN:
        if (g_shellHooks.windows.onKeyDown)
            g_shellHooks.windows.onKeyDown(static_cast<int>(msg.wParam), msg.lParam, (msg.lParam & (1u << 30)) == 0);
        return 0;
    case platform::WM_SYSCOMMAND:
        return OnSysCommand(msg);
    case platform::WM_MOUSEMOVE:
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONUP:
    case platform::WM_LBUTTONDBLCLK:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP:
    case platform::WM_RBUTTONDBLCLK:
    case platform::WM_MOUSEWHEEL:
        if (msg.message == platform::WM_LBUTTONDOWN)
            g_mainWindow.Capture(true);
        else if (msg.message == platform::WM_LBUTTONUP)
            g_mainWindow.Capture(false);
        g_mouse.OnMessage(msg.message, msg.wParam, msg.x, msg.y);
        return 0;
    case platform::WM_ENTERMENULOOP:
    case platform::WM_ENTERSIZEMOVE:
        OnAppActivate(false);
        return 0;
    case platform::WM_EXITMENULOOP:
    case platform::WM_EXITSIZEMOVE:
        OnAppActivate(!g_mainWindow.IsMinimized());
        return 0;
    default:
        return 0;
    }
}

int PumpWindowMessages()
{
    platform::MessageQueue& queue = platform::MessageQueue::Instance();
    platform::WindowMsg msg;
    int handled = 0;
    for (; queue.Peek(msg); ++handled)
    {
        // A key the input method holds is shown to the language object first (the
        // Chinese services mirror the phonetic keys held).
        if (msg.message == platform::WM_KEYDOWN && msg.wParam == platform::VK_PROCESSKEY &&
            g_shellHooks.language.onProcessKey)
            g_shellHooks.language.onProcessKey(queue.ImeVirtualKey());
        queue.Dispatch(msg);
    }

    if (g_dragging)
    {
        int x, y;
        g_mainWindow.CursorPos(x, y);
        if (x != g_dragStartX || y != g_dragStartY)
            g_mainWindow.Move(g_dragStartRect.left + (x - g_dragStartX), g_dragStartRect.top + (y - g_dragStartY));
        if (!g_mainWindow.IsLeftButtonDown())
            g_dragging = false;
    }
    return handled;
}
