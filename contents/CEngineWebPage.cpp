#include "contents/CEngineWebPage.h"

#include "app/CClientConfig.h"
#include "app/MainWindow.h"
#include "platform/text/CodePage.h"
#include "platform/web/WebEngine.h"

#include <cstdio>

namespace
{

using platform::CodePage;

std::string FromEngine(const std::string& utf8)
{
    return CodePage::FromUtf8(utf8, CodePage::kAnsi);
}

std::string ToEngine(const std::string& text)
{
    return CodePage::ToUtf8(text, CodePage::kAnsi);
}

// The engine's failure to start is final for the run: said once.
bool g_engineFailureTold = false;
// So is running without the engine's sandbox.
bool g_noSandboxTold = false;

} // namespace

bool CEngineWebPage::Create(Kind kind, int x, int y, int width, int height, Events events, std::string& error)
{
    platform::WebView::Requests requests;
    if (events.newWindow)
        requests.newWindow = [f = events.newWindow](const std::string& a) { f(FromEngine(a)); };
    requests.close = std::move(events.close);
    if (events.addressEntered)
        requests.addressEntered = [f = events.addressEntered](const std::string& t) { f(FromEngine(t)); };
    requests.activated = std::move(events.activated);
    if (events.failed)
        requests.failed = [f = events.failed](const std::string& why) { f("The web page stopped: " + why + "."); };
    std::string why;
    const bool engineWasRunning = platform::WebEngine::Running();
    if (m_view.Create(kind == Kind::Popup ? platform::WebView::Kind::Popup : platform::WebView::Kind::Child,
                      g_mainWindow.NativeId(), x, y, width, height, ToEngine(g_clientConfig.windowTitle),
                      std::move(requests), why))
        return true;
    const bool engineFailed = !engineWasRunning && !platform::WebEngine::Running();
    if (engineFailed && g_engineFailureTold)
        error.clear();
    else
    {
        g_engineFailureTold = g_engineFailureTold || engineFailed;
        error = "Web pages cannot be shown: " + why + ".";
        std::fprintf(stderr, "velkaris: %s\n", error.c_str());
    }
    return false;
}

std::string CEngineWebPage::TakeNotice()
{
    if (!m_view.Exists() || platform::WebEngine::Sandboxed() || g_noSandboxTold)
        return std::string();
    g_noSandboxTold = true;
    return kNoSandboxNotice;
}

bool CEngineWebPage::Navigate(const std::string& address)
{
    return m_view.Navigate(ToEngine(address));
}

std::string CEngineWebPage::Location() const
{
    return m_view.LoadFailed() ? std::string(kErrorPage) : FromEngine(m_view.Location());
}

void CEngineWebPage::SetAddressText(const std::string& text)
{
    m_view.SetAddressText(ToEngine(text));
}

bool CEngineWebPage::PointerOnGame() const
{
    return platform::WebEngine::PointerOn(g_mainWindow.NativeId());
}

bool CEngineWebPage::HasKeyboard() const
{
    return m_view.Exists() && platform::WebEngine::FocusedWindow() == m_view.Handle();
}
