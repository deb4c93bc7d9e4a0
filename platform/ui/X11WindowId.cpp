#include "platform/ui/X11WindowId.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform
{

unsigned long X11WindowId(void* sdlWindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return 0;
    return info.info.x11.window;
}

} // namespace platform
