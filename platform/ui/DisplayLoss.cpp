#include "platform/ui/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace platform
{
namespace
{

std::atomic<void (*)()> g_onLost{nullptr};
std::atomic<bool> g_lost{false};
// The X window of the program's window while it is shown, 0 otherwise.
std::atomic<unsigned long> g_window{0};
// The error handler that was there before: errors about other things go on to it.
XErrorHandler g_previousErrorHandler = nullptr;

[[noreturn]] void EndAfterLoss(const char* what)
{
    // A save that reaches the display again ends here the second time.
    if (g_lost.exchange(true))
        _exit(DisplayLoss::kExitCode);
    std::fprintf(stderr, "velkaris: %s; saving the settings and ending\n", what);
    if (void (*onLost)() = g_onLost.load())
        onLost();
    std::fflush(nullptr);
    _exit(DisplayLoss::kExitCode);
}

int OnIoError(Display*)
{
    EndAfterLoss("the connection to the display was lost");
}

// The program's window destroyed from outside (a window manager or a session that went
// away): every later request about it fails, so the program ends as when the display goes.
int OnError(Display* display, XErrorEvent* error)
{
    const unsigned long window = g_window.load();
    if (window != 0 && error->resourceid == window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable))
        EndAfterLoss("the window was destroyed");
    return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
}

} // namespace

void DisplayLoss::SetHandler(void (*onLost)())
{
    g_onLost.store(onLost);
}

void DisplayLoss::Watch(void* sdlWindow)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    // The handlers are one for the whole process, so every display the video system opens
    // is watched by them.
    XSetIOErrorHandler(OnIoError);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return;
    g_window.store(info.info.x11.window);
    const XErrorHandler previous = XSetErrorHandler(OnError);
    if (previous != OnError)
        g_previousErrorHandler = previous;
}

void DisplayLoss::Unwatch()
{
    g_window.store(0);
}

bool DisplayLoss::Lost()
{
    return g_lost.load();
}

} // namespace platform
