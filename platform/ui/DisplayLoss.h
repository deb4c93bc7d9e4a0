#pragma once

namespace platform
{

// What the program does when its connection to the X display breaks (the server ended,
// the session closed) or its window is destroyed from outside. X calls exit() from inside whatever call saw the break, and the
// program's exit-time teardown then runs over managers still in the middle of a frame.
// Instead, the handler set here saves what the user would miss, and the program ends at
// once with kExitCode, without the exit-time teardown.
class DisplayLoss
{
public:
    static constexpr int kExitCode = 3;

    // onLost runs once, on the thread that saw the break, before the program ends; it
    // must not draw or touch the window.
    static void SetHandler(void (*onLost)());
    // Watches the display the video system has open, and the window on it (an SDL
    // window): a window destroyed from outside ends the program as a lost display does.
    // A no-op on other drivers. Called by the window once it is made on a display.
    static void Watch(void* sdlWindow);
    // A library that opened a connection of its own to the watched display (the web
    // engine's) set the process's handlers for itself: they are taken back, its loss ends
    // the program as the window's does, and errors on its connection still go to its
    // library's handler. A no-op while nothing is watched.
    static void AdoptDisplay(void* xDisplay);
    // The window is going away by the program's own hand: its errors are no loss.
    static void Unwatch();
};

} // namespace platform
