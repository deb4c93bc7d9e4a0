#include "platform/ui/Window.h"

#include "platform/ui/DisplayLoss.h"
#include "platform/ui/X11WindowId.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform
{

namespace
{

SDL_Window* Sdl(void* w)
{
    return static_cast<SDL_Window*>(w);
}

// The video subsystem opened to ask the desktop size before the window exists, kept
// open for the window so that the display is not closed and opened again.
bool g_videoHeldForWindow = false;

// Opens the video subsystem for a visible window; false (with the reason) when the
// display cannot be opened or SDL fell back to a driver that shows nothing.
bool OpenVisibleVideo(std::string& error)
{
    if (g_videoHeldForWindow)
    {
        g_videoHeldForWindow = false;
        return true;
    }
    if (!Window::OpenVideo())
    {
        const char* display = std::getenv("DISPLAY");
        error = std::string("the display ") + (display ? display : "") + " cannot be opened (" + SDL_GetError() +
                "); set VELKARIS_HEADLESS=1 to run without a window";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (Window::IsHeadlessDriver(driver))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL falls back to such a driver when the display named cannot be opened.
        const char* display = std::getenv("DISPLAY");
        error = display && *display && !std::getenv("SDL_VIDEODRIVER")
                    ? std::string("the display ") + display + " cannot be opened"
                    : std::string("the video driver \"") + driver + "\" shows no window";
        error += "; set VELKARIS_HEADLESS=1 to run without a window";
        return false;
    }
    return true;
}

} // namespace

bool Window::OpenVideo()
{
    // The frames are drawn in memory and put on the window through the window's own
    // surface. Without this hint SDL backs that surface with a GL texture, which maps the
    // whole GL driver into the process for a plain copy. The environment may still say
    // otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Whether a full-screen window that lost the keyboard goes down is the program's to
    // say (one of its browser windows taking it keeps the game up).
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool Window::IsHeadlessDriver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool Window::HeadlessRequested()
{
    const char* headless = std::getenv("VELKARIS_HEADLESS");
    if (headless && *headless && std::strcmp(headless, "0") != 0)
        return true;
    if (IsHeadlessDriver(std::getenv("SDL_VIDEODRIVER")))
        return true;
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

void Window::DesktopSize(int& width, int& height)
{
    width = 1024;
    height = 768;
    if (HeadlessRequested())
        return;
    // The main window is placed before it is made, so the display may not be open yet:
    // open it now and keep it open for the window.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        if (!Window::OpenVideo())
            return;
        if (IsHeadlessDriver(SDL_GetCurrentVideoDriver()))
        {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return;
        }
        g_videoHeldForWindow = true;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
    {
        width = mode.w;
        height = mode.h;
    }
}

std::vector<DisplayInfo> Window::Displays()
{
    std::vector<DisplayInfo> out;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || IsHeadlessDriver(SDL_GetCurrentVideoDriver()))
        return out;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i)
    {
        DisplayInfo display;
        if (const char* name = SDL_GetDisplayName(i))
            display.name = name;
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0)
            display.bounds = {bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
        const int modes = SDL_GetNumDisplayModes(i);
        for (int m = 0; m < modes; ++m)
        {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(i, m, &mode) == 0)
                display.modes.push_back({mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format))});
        }
        out.push_back(std::move(display));
    }
    return out;
}

Window::~Window()
{
    Destroy();
}

bool Window::Create(const Desc& desc)
{
    Destroy();
    m_x = desc.x;
    m_y = desc.y;
    m_width = desc.width;
    m_height = desc.height;
    m_lastError.clear();
    if (m_width <= 0 || m_height <= 0)
    {
        m_lastError = "the window size is empty";
        return false;
    }
    if (!HeadlessRequested())
    {
        // Without a window nobody would see the client: a display that cannot be opened,
        // or a driver that draws nowhere, is an error unless headless was asked for.
        if (!OpenVisibleVideo(m_lastError))
            return false;
        m_ownsVideo = true;
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (desc.fullScreen)
            flags |= SDL_WINDOW_FULLSCREEN;
        SDL_Window* w = SDL_CreateWindow(desc.title.c_str(), desc.x, desc.y, desc.width, desc.height, flags);
        m_sdlWindow = w;
        if (!w)
        {
            m_lastError = std::string("the window cannot be made (") + SDL_GetError() + ")";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            m_ownsVideo = false;
            return false;
        }
        // Typed text flows only while a text field has the focus.
        SDL_StopTextInput();
        DisplayLoss::Watch(w);
    }
    m_textInput = false;
    m_created = true;
    return true;
}

void Window::Destroy()
{
    if (m_sdlWindow)
    {
        DisplayLoss::Unwatch();
        SDL_DestroyWindow(Sdl(m_sdlWindow));
    }
    m_sdlWindow = nullptr;
    if (m_ownsVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_ownsVideo = false;
    m_created = false;
    m_textInput = false;
}

int Window::RefreshRate() const
{
    if (!m_sdlWindow)
        return 0;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(Sdl(m_sdlWindow), &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::Show()
{
    if (m_sdlWindow)
        SDL_ShowWindow(Sdl(m_sdlWindow));
    m_minimized = false;
}

void Window::Move(int x, int y)
{
    m_x = x;
    m_y = y;
    if (m_sdlWindow)
        SDL_SetWindowPosition(Sdl(m_sdlWindow), x, y);
}

void Window::Minimize()
{
    m_minimized = true;
    if (m_sdlWindow)
        SDL_MinimizeWindow(Sdl(m_sdlWindow));
}

void Window::Maximize()
{
    m_minimized = false;
    if (m_sdlWindow)
        SDL_RestoreWindow(Sdl(m_sdlWindow));
}

bool Window::IsMinimized() const
{
    if (m_sdlWindow)
        return (SDL_GetWindowFlags(Sdl(m_sdlWindow)) & SDL_WINDOW_MINIMIZED) != 0;
    return m_minimized;
}

WindowRect Window::GetRect() const
{
    int x = m_x, y = m_y;
    if (m_sdlWindow)
        SDL_GetWindowPosition(Sdl(m_sdlWindow), &x, &y);
    return WindowRect{x, y, x + m_width, y + m_height};
}

void Window::CursorPos(int& x, int& y) const
{
    if (m_sdlWindow)
    {
        SDL_GetGlobalMouseState(&x, &y);
        return;
    }
    x = m_cursorX;
    y = m_cursorY;
}

unsigned long Window::NativeId() const
{
    return X11WindowId(m_sdlWindow);
}

void Window::ShowSystemCursor(bool show)
{
    m_systemCursorShown = show;
    if (m_sdlWindow)
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void Window::ConfineCursor(bool confine)
{
    m_cursorConfined = confine;
    if (m_sdlWindow)
        SDL_SetWindowGrab(Sdl(m_sdlWindow), confine ? SDL_TRUE : SDL_FALSE);
}

void Window::Capture(bool capture)
{
    if (m_sdlWindow)
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

void Window::FocusKeyboard()
{
    if (m_sdlWindow)
        SDL_RaiseWindow(Sdl(m_sdlWindow));
}

void Window::TakeKeyboard()
{
    if (m_sdlWindow)
        SDL_SetWindowInputFocus(Sdl(m_sdlWindow));
}

bool Window::IsLeftButtonDown() const
{
    if (m_sdlWindow)
        return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    return m_testLeftDown;
}

void Window::EnableTextInput(bool on)
{
    if (on == m_textInput)
        return;
    m_textInput = on;
    if (!m_sdlWindow)
        return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::SetTextInputRect(const WindowRect& rect)
{
    if (rect.left == m_textInputRect.left && rect.top == m_textInputRect.top && rect.right == m_textInputRect.right &&
        rect.bottom == m_textInputRect.bottom)
        return;
    m_textInputRect = rect;
    if (!m_sdlWindow)
        return;
    SDL_Rect r{rect.left, rect.top, rect.Width(), rect.Height()};
    SDL_SetTextInputRect(&r);
}

} // namespace platform
