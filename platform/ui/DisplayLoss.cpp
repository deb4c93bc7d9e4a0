#include "platform/ui/DisplayLoss.h"

#include "platform/ui/X11WindowId.h"

#include <SDL.h>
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
// A second connection to the display (the web engine's), and the handler its library set
// for its own errors.
Display* g_adoptedDisplay = nullptr;
XErrorHandler g_adoptedErrorHandler = nullptr;
bool g_watching = false;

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
    if (display == g_adoptedDisplay && g_adoptedErrorHandler)
        return g_adoptedErrorHandler(display, error);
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
    g_watching = true;
    const unsigned long window = X11WindowId(sdlWindow);
    if (window == 0)
        return;
    g_window.store(window);
    const XErrorHandler previous = XSetErrorHandler(OnError);
    if (previous != OnError)
        g_previousErrorHandler = previous;
}

void DisplayLoss::AdoptDisplay(void* xDisplay)
{
    if (!g_watching)
        return;
    XSetIOErrorHandler(OnIoError);
    const XErrorHandler adopted = XSetErrorHandler(OnError);
    if (adopted != OnError)
    {
        g_adoptedDisplay = static_cast<Display*>(xDisplay);
        g_adoptedErrorHandler = adopted;
    }
}

void DisplayLoss::Unwatch()
{
    g_window.store(0);
}

} // namespace platform
