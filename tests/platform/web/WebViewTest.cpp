// The browser windows on the real web engine, on a virtual display: each case runs in a
// child process of its own (the engine starts once a process and keeps its display),
// driven through the display's input (xdotool), and tells the test what it saw.
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/Window.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PageServer.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using platform::WebEngine;
using platform::WebView;

// Runs a shell command on the display (the child's DISPLAY); its standard output.
std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

// The shown top-level windows of the display (a menu or a box of the engine would be one).
int TopWindows()
{
    std::istringstream ids(Shell("xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null"));
    int count = 0;
    for (std::string id; std::getline(ids, id);)
        count += id.empty() ? 0 : 1;
    return count;
}

// Waits, running the engine, until the condition holds.
bool PumpUntil(const std::function<bool()>& reached)
{
    return WaitUntil([&] {
        WebEngine::Pump();
        return reached();
    });
}

// Runs the engine a moment (for what should not happen to have had its chance).
void PumpFor(int ms)
{
    WaitUntil(
        [] {
            WebEngine::Pump();
            return false;
        },
        ms);
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A page of one colour filling its window, whose script runs on load.
std::string Page(const std::string& body, const std::string& script = "")
{
    return "data:text/html,<html><body style='margin:0;height:100%25;background:%232890dc'>" + body +
           "<script>" + script + "</script></body></html>";
}

class WebViewOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (access("/usr/bin/xdotool", X_OK) != 0)
            GTEST_SKIP() << "xdotool is missing (scripts/install-deps.sh installs it)";
        m_display = std::make_unique<VirtualDisplay>(m_fb.Path(), 800, 600);
        if (m_display->Name().empty())
            GTEST_SKIP() << "no virtual X server here";
    }

    // Runs body in a child on the display; the lines it told, or the failure.
    std::vector<std::string> InChild(const std::function<std::string()>& body)
    {
        ChildProcess child;
        ChildProcess::Setup setup;
        setup.environment = {{"DISPLAY", m_display->Name()}, {"SDL_VIDEODRIVER", "x11"}, {"VELKARIS_HEADLESS", ""},
                             {"WAYLAND_DISPLAY", ""}};
        child.Fork(
            [&child, &body] {
                std::string error;
                const std::string told = WebEngine::Start(error) ? body() : "engine: " + error + "\n";
                return child.Tell(told) ? 0 : 1;
            },
            setup);
        std::istringstream answer(child.Answer());
        EXPECT_TRUE(child.Wait(600));
        EXPECT_TRUE(child.ExitedWith(0)) << child.Ending();
        std::vector<std::string> lines;
        for (std::string line; std::getline(answer, line);)
            lines.push_back(line);
        return lines;
    }

    ScopedTempFolder m_fb;
    std::unique_ptr<VirtualDisplay> m_display;
};

TEST_F(WebViewOnDisplay, NoMenuOnARightClickAndNoBoxForAPagesAlertConfirmOrPrompt)
{
    const std::vector<std::string> told = InChild([] {
        std::string out;
        WebView view;
        std::string error;
        if (!view.Create(WebView::Kind::Popup, 0, 0, 0, 400, 300, "page", {}, error))
            return "no window: " + error + "\n";
        const int before = TopWindows();
        // The keyboard given to the window (as a window manager gives it on a click) is with
        // the engine; given back to the screen, not.
        view.Show(true);
        PumpFor(200);
        Shell("xdotool windowfocus --sync " + std::to_string(view.Handle()));
        out += std::string("focus ") + (WebEngine::FocusedWindow() == view.Handle() ? "here" : "elsewhere") + "\n";
        Shell("/usr/bin/python3 -c 'from Xlib import X, display; d = display.Display(); "
              "d.set_input_focus(X.PointerRoot, X.RevertToPointerRoot, X.CurrentTime); d.sync()'");
        out += std::string("focus ") + (WebEngine::FocusedWindow() == view.Handle() ? "here" : "elsewhere") + "\n";
        view.Navigate(Page("", "alert('a');var c=confirm('b');var p=prompt('c','d');location.hash='said-'+c+'-'+p;"
                               "document.oncontextmenu=function(){location.hash='right-clicked';};"));
        view.Show(true);
        out += PumpUntil([&] { return EndsWith(view.Location(), "#said-false-null"); }) ? "went on\n" : "held\n";
        out += "windows " + std::to_string(TopWindows() - before) + " more\n";
        Shell("xdotool mousemove --sync 200 200 click 3");
        out += PumpUntil([&] { return EndsWith(view.Location(), "#right-clicked"); }) ? "clicked\n" : "no click\n";
        PumpFor(1000);
        out += "windows " + std::to_string(TopWindows() - before) + " more\n";
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"focus here", "focus elsewhere", "went on", "windows 0 more", "clicked",
                                              "windows 0 more"}));
}

TEST_F(WebViewOnDisplay, ALinkToANewWindowHandsItsAddressOnAndTheEngineOpensNone)
{
    const std::vector<std::string> told = InChild([] {
        std::string out;
        std::vector<std::string> asked;
        WebView::Requests requests;
        requests.newWindow = [&asked](const std::string& address) { asked.push_back(address); };
        // A page of a web address: one of no origin (data:) may open no window at all.
        PageServer pages;
        pages.AddPage("/", "<html><body style='margin:0;height:100%'><a target='_blank' href='/next' "
                           "style='display:block;height:100%'>next</a><script>location.hash='ready';</script>"
                           "</body></html>");
        if (!pages.Start())
            return std::string("no page server\n");
        WebView view;
        std::string error;
        if (!view.Create(WebView::Kind::Popup, 0, 0, 0, 400, 300, "page", std::move(requests), error))
            return "no window: " + error + "\n";
        view.Navigate(pages.Base() + "/");
        view.Show(true);
        if (!PumpUntil([&] { return EndsWith(view.Location(), "#ready"); }))
            return std::string("not loaded\n");
        const int before = TopWindows();
        Shell("xdotool mousemove --sync 200 200 click 1");
        PumpUntil([&] { return !asked.empty(); });
        PumpFor(1000);
        for (const std::string& address : asked)
            out += "asked " + (address == pages.Base() + "/next" ? std::string("the next page") : address) + "\n";
        out += "windows " + std::to_string(TopWindows() - before) + " more\n";
        out += "still " + view.Location().substr(view.Location().rfind('#')) + "\n";
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"asked the next page", "windows 0 more", "still #ready"}));
}

TEST_F(WebViewOnDisplay, APageInAnEndlessScriptIsEndedWhenANewAddressIsAskedOfIt)
{
    const std::vector<std::string> told = InChild([] {
        std::string out;
        std::vector<std::string> failed;
        WebView::Requests requests;
        requests.failed = [&failed](const std::string& why) { failed.push_back(why); };
        PageServer pages;
        pages.AddPage("/", "<html><body><script>location.hash='ready';"
                           "setTimeout(function(){for(;;){}},200);</script></body></html>");
        pages.AddPage("/next", "<html><body><script>location.hash='arrived';</script></body></html>");
        if (!pages.Start())
            return std::string("no page server\n");
        WebView view;
        std::string error;
        if (!view.Create(WebView::Kind::Popup, 0, 0, 0, 400, 300, "page", std::move(requests), error))
            return "no window: " + error + "\n";
        view.Navigate(pages.Base() + "/");
        view.Show(true);
        if (!PumpUntil([&] { return EndsWith(view.Location(), "#ready"); }))
            return std::string("not loaded\n");
        // The script is in its endless loop now.
        PumpFor(1000);
        view.Navigate(pages.Base() + "/next");
        out += PumpUntil([&] { return EndsWith(view.Location(), "/next#arrived"); }) ? "the next page\n"
                                                                                     : "held at " + view.Location() + "\n";
        for (const std::string& why : failed)
            out += "told " + why + "\n";
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"the next page", "told it did not respond, and its process was ended"}));
}

TEST_F(WebViewOnDisplay, InsideItsOwnerTheWindowTakesThePointerTheCloseButtonAndTheAddressBar)
{
    const std::vector<std::string> told = InChild([] {
        std::string out;
        platform::Window owner;
        platform::Window::Desc desc;
        desc.width = 640;
        desc.height = 480;
        if (!owner.Create(desc) || owner.NativeId() == 0)
            return std::string("no owner window\n");
        owner.Show();
        std::vector<std::string> said;
        WebView::Requests requests;
        requests.close = [&said] { said.push_back("close"); };
        requests.activated = [&said] {
            if (said.empty() || said.back() != "activated")
                said.push_back("activated");
        };
        requests.addressEntered = [&said](const std::string& text) { said.push_back("entered " + text); };
        WebView view;
        std::string error;
        if (!view.Create(WebView::Kind::Child, owner.NativeId(), 100, 100, 400, 300, "page", std::move(requests),
                         error))
            return "no window: " + error + "\n";
        view.Navigate(Page("", "location.hash='ready';"));
        view.Show(true);
        if (!PumpUntil([&] { return EndsWith(view.Location(), "#ready"); }))
            return std::string("not loaded\n");
        const auto pointerOnOwner = [&](int x, int y) {
            Shell("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
            PumpFor(200);
            return WebEngine::PointerOn(owner.NativeId());
        };
        out += std::string("on the owner ") + (pointerOnOwner(50, 50) ? "yes" : "no") + "\n";
        out += std::string("on the browser: on the owner ") + (pointerOnOwner(300, 300) ? "yes" : "no") + "\n";
        view.ShowAddressBar(true);
        view.SetAddressText("typed.example");
        PumpFor(300);
        // The bar is the top of the window below its title bar; a click there and Enter.
        Shell("xdotool mousemove --sync 300 160 click 1 key End type --delay 50 '/page'");
        Shell("xdotool key Return");
        PumpUntil([&] { return !said.empty() && said.back().rfind("entered", 0) == 0; });
        // The title bar's close button, at its right end.
        Shell("xdotool mousemove --sync 475 125 click 1");
        PumpUntil([&] { return !said.empty() && said.back() == "close"; });
        for (const std::string& s : said)
            out += s + "\n";
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"on the owner yes", "on the browser: on the owner no", "activated",
                                              "entered typed.example/page", "close"}));
}

// A window's place on the display (xdotool): its X, Y, WIDTH and HEIGHT.
std::array<int, 4> Geometry(unsigned long window)
{
    std::istringstream lines(Shell("xdotool getwindowgeometry --shell " + std::to_string(window)));
    std::array<int, 4> g{};
    const char* const keys[4] = {"X=%d", "Y=%d", "WIDTH=%d", "HEIGHT=%d"};
    for (std::string line; std::getline(lines, line);)
        for (size_t i = 0; i < g.size(); ++i)
            std::sscanf(line.c_str(), keys[i], &g[i]);
    return g;
}

// Where a window opens and how large, as a player sees it, on the screen: "<w>x<h> at
// <x>,<y>". Margins GTK declares as drawn outside the window (_GTK_FRAME_EXTENTS, under a
// compositing window manager) are not counted.
std::string ShownPlace(unsigned long window)
{
    const std::array<int, 4> g = Geometry(window);
    int left = 0, right = 0, top = 0, bottom = 0;
    if (access("/usr/bin/xprop", X_OK) == 0)
    {
        const std::string extents = Shell("xprop -id " + std::to_string(window) + " _GTK_FRAME_EXTENTS");
        const size_t at = extents.find('=');
        if (at != std::string::npos)
            std::sscanf(extents.c_str() + at + 1, "%d, %d, %d, %d", &left, &right, &top, &bottom);
    }
    return std::to_string(g[2] - left - right) + "x" + std::to_string(g[3] - top - bottom) + " at " +
           std::to_string(g[0] + left) + "," + std::to_string(g[1] + top);
}

// A popup over the game's window opens at the size asked for, its title bar included, at
// the place on the screen asked for: the screen-sized page window of "/web" is as large as
// the game's picture, no larger.
TEST_F(WebViewOnDisplay, APopupOpensAtItsSizeTitleBarIncludedWhereItWasAskedFor)
{
    const std::vector<std::string> told = InChild([] {
        platform::Window owner;
        platform::Window::Desc desc;
        desc.width = 640;
        desc.height = 480;
        if (!owner.Create(desc) || owner.NativeId() == 0)
            return std::string("no owner window\n");
        owner.Show();
        std::string out;
        for (const auto& [x, y, w, h] : {std::array<int, 4>{0, 0, 640, 480}, std::array<int, 4>{40, 30, 400, 300}})
        {
            WebView view;
            std::string error;
            if (!view.Create(WebView::Kind::Popup, owner.NativeId(), x, y, w, h, "page", {}, error))
                return "no window: " + error + "\n";
            view.Navigate(Page("", "location.hash='ready';"));
            view.Show(true);
            if (!PumpUntil([&] { return EndsWith(view.Location(), "#ready"); }))
                return std::string("not loaded\n");
            PumpFor(300);
            out += ShownPlace(view.Handle()) + "\n";
        }
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"640x480 at 0,0", "400x300 at 40,30"}));
}

TEST_F(WebViewOnDisplay, TheEnginesProcessesEndWithTheLastWindow)
{
    const std::vector<std::string> told = InChild([] {
        std::string out;
        auto first = std::make_unique<WebView>();
        auto second = std::make_unique<WebView>();
        std::string error;
        if (!first->Create(WebView::Kind::Popup, 0, 0, 0, 300, 200, "one", {}, error) ||
            !second->Create(WebView::Kind::Popup, 0, 300, 0, 300, 200, "two", {}, error))
            return "no window: " + error + "\n";
        for (WebView* view : {first.get(), second.get()})
        {
            view->Navigate(Page("", "location.hash='ready';"));
            view->Show(true);
        }
        if (!PumpUntil([&] { return EndsWith(first->Location(), "#ready") && EndsWith(second->Location(), "#ready"); }))
            return std::string("not loaded\n");
        const int self = static_cast<int>(getpid());
        out += std::string("processes ") + (DescendantProcesses(self).empty() ? "none" : "some") + "\n";
        first.reset();
        PumpFor(500);
        out += std::string("one closed: processes ") + (DescendantProcesses(self).empty() ? "none" : "some") + "\n";
        second.reset();
        out += std::string("both closed: processes ") +
               (PumpUntil([&] { return DescendantProcesses(self).empty(); }) ? "none" : "some") + "\n";
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"processes some", "one closed: processes some",
                                              "both closed: processes none"}));
}

TEST_F(WebViewOnDisplay, TheEnginesProcessesEndWhenTheDisplayIsLostUnderAShownPage)
{
    // The child, with the program's window on the display (whose loss it watches), tells the
    // engine's processes once its page shows, then runs the engine until the display goes
    // from under it: the loss the engine's connection sees ends it as the window's would.
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", m_display->Name()}, {"SDL_VIDEODRIVER", "x11"}, {"VELKARIS_HEADLESS", ""},
                         {"WAYLAND_DISPLAY", ""}};
    child.Fork(
        [&child] {
            platform::Window owner;
            platform::Window::Desc desc;
            desc.width = 320;
            desc.height = 240;
            std::string error;
            WebView view;
            if (!owner.Create(desc) || !WebEngine::Start(error) ||
                !view.Create(WebView::Kind::Popup, owner.NativeId(), 0, 0, 300, 200, "page", {}, error))
                return child.Tell("no window: " + error + "\n") ? 2 : 1;
            view.Navigate(Page("", "location.hash='ready';"));
            view.Show(true);
            if (!PumpUntil([&] { return EndsWith(view.Location(), "#ready"); }))
                return child.Tell(std::string("not loaded\n")) ? 2 : 1;
            std::string pids;
            for (int pid : DescendantProcesses(static_cast<int>(getpid())))
                pids += std::to_string(pid) + " ";
            if (!child.Tell(pids + "\n"))
                return 1;
            PumpUntil([] { return false; });
            return 4;
        },
        setup);
    std::string told;
    ASSERT_TRUE(WaitUntil([&] {
        told += child.Answer(1);
        return told.find('\n') != std::string::npos || !child.Running();
    })) << told;
    std::istringstream pids(told);
    std::vector<int> engine;
    for (int pid = 0; pids >> pid;)
        engine.push_back(pid);
    ASSERT_FALSE(engine.empty()) << told;
    m_display->Stop();
    EXPECT_TRUE(child.Wait(120));
    EXPECT_TRUE(child.ExitedWith(platform::DisplayLoss::kExitCode)) << child.Ending();
    EXPECT_TRUE(WaitUntil([&] {
        for (int pid : engine)
            if (ProcessAlive(pid))
                return false;
        return true;
    })) << told;
}

} // namespace
