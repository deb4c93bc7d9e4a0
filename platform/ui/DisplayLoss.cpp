#include "platform/ui/DisplayLoss.h"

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

int OnIoError(Display*)
{
    // A save that reaches the display again ends here the second time.
    if (g_lost.exchange(true))
        _exit(DisplayLoss::kExitCode);
    std::fputs("velkaris: the connection to the display was lost; saving the settings and ending\n",
               stderr);
    if (void (*onLost)() = g_onLost.load())
        onLost();
    std::fflush(nullptr);
    _exit(DisplayLoss::kExitCode);
}

} // namespace

void DisplayLoss::SetHandler(void (*onLost)())
{
    g_onLost.store(onLost);
}

void DisplayLoss::Watch()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    // The handler is one for the whole process, so every display the video system opens
    // is watched by it.
    XSetIOErrorHandler(OnIoError);
}

bool DisplayLoss::Lost()
{
    return g_lost.load();
}

} // namespace platform
