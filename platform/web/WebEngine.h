#pragma once

#include "platform/web/WebView.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform
{

// The web engine the browser windows show their pages with: WebKitGTK, on a connection of
// its own to the X display the program's window is on. It starts with the first window;
// the processes it runs pages in (a network process, a page process per window) end when
// the last window closes, and with the program. Main thread only.
//
// What it needs to run is set here, not by the environment: GTK on X11 whatever the
// session (a page window goes inside or over an X window), the C locale left as the
// program has it, no hardware acceleration (the client draws in software; under a virtual
// display Mesa's software driver serves the engine's own drawing), nothing kept on disk
// (cookies, cache and history live as long as the engine), and the page processes in the
// engine's sandbox (bubblewrap) unless the program runs as root, where the sandbox cannot
// make its user namespace in most containers.
class WebEngine
{
public:
    // Loads the engine's libraries and opens the display on the first call; false, with
    // why, when it cannot run. A failure is final for the process.
    static bool Start(std::string& error);
    static bool Running();
    // Once a frame: runs what the engine has waiting (loading, drawing, the input of its
    // windows) without blocking, then hands each window's requests to its owner.
    static void Pump();
    // True when the system cursor is over that X window itself, not over a window inside
    // or on top of it (a browser window) nor outside it.
    static bool PointerOn(unsigned long window);
    // The engine's window (its X id) the keyboard is with, a window manager having given
    // it on a click; 0 when none.
    static unsigned long FocusedWindow();
    // The page processes run in the engine's sandbox: not when the program runs as root.
    static bool Sandboxed();

private:
    friend class WebView;
    friend struct WebView::State;
    // The engine's web context (a WebKitWebContext), made with the first window.
    static void* Context();
    // A window (its X id) whose requests are handed over by deliver on every Pump while it
    // is enlisted; the engine's processes end when the last window is dismissed.
    static uint64_t Enlist(unsigned long handle, std::function<void()> deliver);
    static void Dismiss(uint64_t serial);
    static bool Enlisted(uint64_t serial);
};

} // namespace platform
