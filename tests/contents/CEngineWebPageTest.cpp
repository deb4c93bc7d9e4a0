// The browser window's sign-in check over the real web engine, on a virtual display: the
// service's sign-in page on port 3000 sends the page on to its success page, and a service
// that cannot be reached leaves the engine's error page. Each case runs in a child process
// of its own (the engine starts once a process) and tells the test what it saw.
#include "contents/CEngineWebPage.h"
#include "contents/CWebBrowser.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/web/WebEngine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PageServer.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// What a browser window told the client, as lines.
struct Told
{
    std::string lines;
    bool deleted = false;
};

std::unique_ptr<CWebBrowser> MakeBrowser(Told& told)
{
    CWebBrowser::Hooks hooks;
    hooks.queueDelete = [&told](intptr_t) {
        told.deleted = true;
        told.lines += "window deleted\n";
    };
    hooks.setSocialSignIn = [&told](bool signedIn) { told.lines += std::string("signed in ") + (signedIn ? "yes" : "no") + "\n"; };
    hooks.messageBox = [&told](const std::string& text) { told.lines += "box " + text + "\n"; };
    hooks.chatLine = [&told](const std::string& text, uint32_t) {
        told.lines += (text == MsgStr(CWebBrowser::kMsgSignInBroken) ? std::string("chat 3233") : "chat " + text) + "\n";
    };
    return std::make_unique<CWebBrowser>(std::make_unique<CEngineWebPage>(), std::move(hooks));
}

// The browser's frames (the engine's work, then its own) until it queued its deletion.
bool FramesUntilDeleted(CWebBrowser& browser, const Told& told)
{
    return WaitUntil([&] {
        platform::WebEngine::Pump();
        browser.OnProcess();
        return told.deleted;
    });
}

std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs body in a child with that display; the lines it told.
std::vector<std::string> InChild(const std::string& display, const std::function<std::string()>& body)
{
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}};
    child.Fork([&child, &body] { return child.Tell(body()) ? 0 : 1; }, setup);
    const std::string answer = child.Answer();
    EXPECT_TRUE(child.Wait(600));
    EXPECT_TRUE(child.ExitedWith(0)) << child.Ending();
    return Lines(answer);
}

} // namespace

TEST(CEngineWebPage, TheSignInEndsOnTheServicesSuccessPageAsThePageReachesIt)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), 800, 600);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";
    const std::vector<std::string> told = InChild(display.Name(), [] {
        // The service on port 3000 of a loopback address of its own.
        PageServer service;
        std::string host;
        for (int i = 0; i < 64 && host.empty(); ++i)
        {
            const std::string candidate = "127.0.9." + std::to_string((getpid() + i * 37) % 250 + 2);
            if (service.Start(CWebBrowser::kSignInPort, candidate))
                host = candidate;
        }
        if (host.empty())
            return std::string("no port 3000\n");
        service.AddRedirect("/twitter/user-auth", service.Base() + "/success");
        service.AddPage("/success", "<html><body>signed in</body></html>");
        Told signIn;
        auto browser = MakeBrowser(signIn);
        if (!browser->Create(400, 300))
            return "no window: " + signIn.lines;
        browser->Navigate(host + ":3000/twitter/user-auth?AID=2000001&AuthToken=t");
        std::string out = FramesUntilDeleted(*browser, signIn) ? signIn.lines : "not ended: " + signIn.lines + "\n";
        const std::vector<std::string> asked = service.Asked();
        out += "asked " + (asked.empty() ? std::string("nothing") : asked.front()) + "\n";

        // Nothing listens on the next address: the engine's error page ends the attempt.
        Told broken;
        auto second = MakeBrowser(broken);
        if (!second->Create(400, 300))
            return "no second window: " + broken.lines;
        second->Navigate("http://127.0.9.1:3000/twitter/user-auth?AID=2000001");
        out += FramesUntilDeleted(*second, broken) ? broken.lines : "not ended: " + broken.lines + "\n";
        return out;
    });
    // As root the engine's sandbox cannot run: said with the first window only.
    std::vector<std::string> expected;
    if (geteuid() == 0)
        expected.push_back(std::string("chat ") + CEngineWebPage::kNoSandboxNotice);
    for (const char* line : {"window deleted", "signed in yes", "asked /twitter/user-auth?AID=2000001&AuthToken=t",
                             "chat 3233", "window deleted"})
        expected.emplace_back(line);
    EXPECT_EQ(told, expected);
}

TEST(CEngineWebPage, AnEngineThatCannotRunIsToldOnceAndNoWindowOpens)
{
    const std::vector<std::string> told = InChild("", [] {
        std::string out;
        for (int i = 0; i < 2; ++i)
        {
            Told t;
            auto browser = MakeBrowser(t);
            out += browser->Create(400, 300) ? "a window\n" : t.lines.empty() ? "nothing said\n" : t.lines;
            out += browser->Navigate("http://example.com/") ? "navigated\n" : "not navigated\n";
        }
        return out;
    });
    EXPECT_EQ(told, (std::vector<std::string>{"chat Web pages cannot be shown: the web engine cannot open the X display.",
                                              "not navigated", "nothing said", "not navigated"}));
}
