#include "platform/web/WebEngine.h"

#include "platform/ui/DisplayLoss.h"
#include "platform/web/WebKitLibrary.h"

#include <X11/Xlib.h>

#include <map>
#include <unistd.h>
#include <vector>

namespace platform
{

namespace
{

// How many rounds of the engine's events one Pump runs at most: a page that keeps the
// engine busy (an animation) waits for the next frame rather than holding this one.
constexpr int kRoundsPerPump = 200;

struct EngineState
{
    const WebKitLibrary* lib = nullptr;
    bool tried = false;
    bool running = false;
    std::string error;
    WebKitWebContext* context = nullptr;
    uint64_t nextSerial = 0;
    struct Window
    {
        unsigned long handle = 0;
        std::function<void()> deliver;
    };
    std::map<uint64_t, Window> windows;
};

EngineState& Engine()
{
    static EngineState engine;
    return engine;
}

// A page that leads to a file to be saved gets no download: nothing a page offers is
// written to the disk.
void RefuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer)
{
    Engine().lib->webkit_download_cancel(download);
}

} // namespace

bool WebEngine::Start(std::string& error)
{
    EngineState& e = Engine();
    if (!e.tried)
    {
        e.tried = true;
        e.lib = WebKitLibrary::Get();
        if (!e.lib)
            e.error = WebKitLibrary::LoadError();
        else
        {
            // The window goes inside or over the program's X window, whatever the session.
            e.lib->gdk_set_allowed_backends("x11");
            // The program's number and text formats stay as they are.
            e.lib->gtk_disable_setlocale();
            e.lib->g_set_prgname("velkaris");
            if (!e.lib->gtk_init_check(nullptr, nullptr))
                e.error = "the web engine cannot open the X display";
            else
            {
                DisplayLoss::AdoptDisplay(e.lib->gdk_x11_display_get_xdisplay(e.lib->gdk_display_get_default()));
                e.running = true;
            }
        }
    }
    if (!e.running)
        error = e.error;
    return e.running;
}

bool WebEngine::Running()
{
    return Engine().running;
}

void WebEngine::Pump()
{
    EngineState& e = Engine();
    if (!e.running)
        return;
    for (int round = 0; round < kRoundsPerPump && e.lib->g_main_context_iteration(nullptr, FALSE); ++round)
    {
    }
    // A window's request may close windows or open new ones: each is looked up again.
    std::vector<uint64_t> serials;
    for (const auto& [serial, window] : e.windows)
        serials.push_back(serial);
    for (uint64_t serial : serials)
    {
        const auto it = e.windows.find(serial);
        if (it == e.windows.end())
            continue;
        const std::function<void()> deliver = it->second.deliver;
        deliver();
    }
}

bool WebEngine::PointerOn(unsigned long window)
{
    EngineState& e = Engine();
    if (!e.running || window == 0)
        return false;
    Display* display = e.lib->gdk_x11_display_get_xdisplay(e.lib->gdk_display_get_default());
    // The deepest window under the pointer, from the root down.
    ::Window at = DefaultRootWindow(display);
    for (int depth = 0; depth < 16; ++depth)
    {
        ::Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(display, at, &root, &child, &rootX, &rootY, &x, &y, &mask))
            return false;
        if (child == 0)
            break;
        at = child;
    }
    return at == window;
}

unsigned long WebEngine::FocusedWindow()
{
    EngineState& e = Engine();
    if (!e.running || e.windows.empty())
        return 0;
    Display* display = e.lib->gdk_x11_display_get_xdisplay(e.lib->gdk_display_get_default());
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The window with the keyboard, or one it is inside of, is one of the engine's.
    for (int depth = 0; depth < 16 && focus > PointerRoot; ++depth)
    {
        for (const auto& [serial, window] : e.windows)
            if (window.handle == focus)
                return window.handle;
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return 0;
        focus = parent;
    }
    return 0;
}

bool WebEngine::Sandboxed()
{
    return geteuid() != 0;
}

void* WebEngine::Context()
{
    EngineState& e = Engine();
    if (!e.running)
        return nullptr;
    if (!e.context)
    {
        e.context = e.lib->webkit_web_context_new_ephemeral();
        e.lib->webkit_web_context_set_sandbox_enabled(e.context, Sandboxed() ? TRUE : FALSE);
        e.lib->g_signal_connect_data(e.context, "download-started", reinterpret_cast<GCallback>(RefuseDownload),
                                     nullptr, nullptr, static_cast<GConnectFlags>(0));
    }
    return e.context;
}

uint64_t WebEngine::Enlist(unsigned long handle, std::function<void()> deliver)
{
    EngineState& e = Engine();
    const uint64_t serial = ++e.nextSerial;
    e.windows[serial] = EngineState::Window{handle, std::move(deliver)};
    return serial;
}

void WebEngine::Dismiss(uint64_t serial)
{
    EngineState& e = Engine();
    e.windows.erase(serial);
    // With the last window the context goes, and with it the network process; each
    // window's page process went with its window.
    if (e.windows.empty() && e.context)
    {
        e.lib->g_object_unref(e.context);
        e.context = nullptr;
    }
}

bool WebEngine::Enlisted(uint64_t serial)
{
    return Engine().windows.count(serial) != 0;
}

} // namespace platform
