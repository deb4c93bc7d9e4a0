#pragma once

namespace platform
{

// The X window behind an SDL window, 0 when the window is not on an X display.
unsigned long X11WindowId(void* sdlWindow);

} // namespace platform
