#include "contents/CWebBrowser.h"

#include "app/CMouse.h"
#include "app/MainWindow.h"
#include "foundation/text/MsgStringTable.h"

#include <cctype>

namespace
{

// Where the game's cursor goes while the system's shows over a browser window.
constexpr int kCursorAway = -100;

// The browser windows alive. The first suspends the cursor's confinement and the last
// lifts the suspension, not while another browser window still needs the pointer outside
// the game's window. The player's choice stays as it is meanwhile, so that it is neither
// saved as off nor lost when the settings window changes it while a browser is open.
int g_liveBrowsers = 0;
// The browser windows showing the system cursor now, and whether the game's window showed
// it before the first of them did.
int g_cursorHolders = 0;
bool g_cursorShownBefore = false;

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The social network's authentication page, where the player signs in between the
// service's redirects.
bool IsAuthenticationPage(const CWebBrowser::Url& url)
{
    return url.ok && url.scheme == "https" && (url.host == "api.twitter.com" || url.host == "twitter.com") &&
           (url.path == "/oauth/authenticate" || url.path == "/oauth/authorize");
}

} // namespace

CWebBrowser::CWebBrowser(std::unique_ptr<IWebPage> page, Hooks hooks)
    : m_page(std::move(page))
    , m_hooks(std::move(hooks))
{
    if (g_liveBrowsers++ > 0)
        return;
    g_windowOptions.mouseLockSuspended = true;
    if (g_windowOptions.mouseLock)
    {
        // The game's cursor stays where it was, now as the system's too.
        g_mouse.SetX(g_mouse.GetX());
        g_mouse.SetY(g_mouse.GetY());
        g_mainWindow.ConfineCursor(false);
    }
}

CWebBrowser::~CWebBrowser()
{
    if (--g_liveBrowsers == 0)
    {
        g_windowOptions.mouseLockSuspended = false;
        if (g_windowOptions.mouseLock)
        {
            // The game's cursor takes up where the system's is, and the confinement is back.
            int x = 0, y = 0;
            g_mainWindow.CursorPos(x, y);
            const platform::WindowRect client = g_mainWindow.GetRect();
            g_mouse.SetX(x - client.left);
            g_mouse.SetY(y - client.top);
            g_mainWindow.TakeKeyboard();
            OnAppActivate(true);
        }
    }
    Close();
}

bool CWebBrowser::Make(IWebPage::Kind kind, int x, int y, int width, int height)
{
    IWebPage::Events events;
    events.newWindow = [this](const std::string& address) { OpenNewWindow(address); };
    events.close = [this] {
        if (m_hooks.deleteNow)
            m_hooks.deleteNow(Handle());
    };
    events.addressEntered = [this](const std::string& text) { Navigate(text); };
    events.activated = [this] {
        if (m_hooks.activate)
            m_hooks.activate(Handle());
    };
    events.failed = [this](const std::string& why) {
        if (m_hooks.chatLine)
            m_hooks.chatLine(why, kChatColour);
    };
    std::string error;
    if (m_page->Create(kind, x, y, width, height, std::move(events), error))
    {
        if (const std::string notice = m_page->TakeNotice(); !notice.empty())
            Tell(notice);
        return true;
    }
    if (!error.empty())
        Tell(error);
    return false;
}

void CWebBrowser::Tell(const std::string& text) const
{
    if (m_hooks.chatLine)
        m_hooks.chatLine(text, kChatColour);
}

bool CWebBrowser::Create(int width, int height)
{
    return Make(IWebPage::Kind::Popup, 0, 0, width, height);
}

void CWebBrowser::CreateChild(int width, int height)
{
    m_child = true;
    Make(IWebPage::Kind::Child, g_mainWindow.ClientWidth() / 2 - width / 2,
         g_mainWindow.ClientHeight() / 2 - height / 2, width, height);
}

void CWebBrowser::Close()
{
    HideSystemCursor();
    // The keyboard the window had goes back to the game.
    const bool keyboard = m_page->HasKeyboard();
    m_page->Close();
    if (keyboard)
        g_mainWindow.TakeKeyboard();
}

void CWebBrowser::OpenNewWindow(const std::string& address)
{
    // Refused before a window is made: a hidden window with nothing to load would stay.
    if (!ParseUrl(WithScheme(address)).ok)
    {
        Tell(RefusedAddressText(WithScheme(address)));
        return;
    }
    int width = 0, height = 0;
    if (m_hooks.screenSize)
        m_hooks.screenSize(width, height);
    if (m_hooks.openNewWindow)
        m_hooks.openNewWindow(address, static_cast<int>(static_cast<float>(width) * kNewWindowShare),
                              static_cast<int>(static_cast<float>(height) * kNewWindowShare));
}

CWebBrowser::Url CWebBrowser::ParseUrl(const std::string& address)
{
    Url url;
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos)
        return url;
    url.scheme = Lower(address.substr(0, schemeEnd));
    if (url.scheme != "http" && url.scheme != "https")
        return url;
    const size_t authorityStart = schemeEnd + 3;
    const size_t authorityEnd = address.find_first_of("/?#", authorityStart);
    std::string authority = address.substr(authorityStart, authorityEnd == std::string::npos
                                                               ? std::string::npos
                                                               : authorityEnd - authorityStart);
    // A user part before '@' names no host.
    if (const size_t at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    url.port = url.scheme == "https" ? 443 : 80;
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos)
    {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return url;
        url.port = std::stoi(port);
        authority.erase(colon);
    }
    if (authority.empty())
        return url;
    url.host = Lower(authority);
    if (authorityEnd != std::string::npos && address[authorityEnd] == '/')
    {
        const size_t pathEnd = address.find_first_of("?#", authorityEnd);
        url.path = address.substr(authorityEnd, pathEnd == std::string::npos ? std::string::npos : pathEnd - authorityEnd);
    }
    else
        url.path.assign(1, '/');
    url.ok = true;
    return url;
}

std::string CWebBrowser::WithScheme(const std::string& address)
{
    // A scheme is letters, digits, '+', '-' and '.' from a letter on, then ':'; a colon
    // after a host and before its port ("localhost:3000") is none.
    const size_t colon = address.find(':');
    bool scheme = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(address[0]));
    for (size_t i = 0; scheme && i < colon; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        scheme = std::isalnum(c) || c == '+' || c == '-' || c == '.';
    }
    if (scheme && address.compare(colon, 3, "://") != 0 && colon + 1 < address.size() &&
        std::isdigit(static_cast<unsigned char>(address[colon + 1])))
        scheme = false;
    return scheme || address.empty() ? address : "http://" + address;
}

std::string CWebBrowser::RefusedAddressText(const std::string& address)
{
    return "Only web addresses (http:// and https://) are shown: \"" + address + "\" is none.";
}

bool CWebBrowser::Navigate(const std::string& given)
{
    if (!m_page->Exists())
        return false;
    const std::string address = WithScheme(given);
    const Url url = ParseUrl(address);
    m_signIn = url.ok && url.port == kSignInPort ? url : Url();
    if (!url.ok)
    {
        Tell(RefusedAddressText(address));
        return false;
    }
    // Shown whether or not the view took the address.
    const bool started = m_page->Navigate(address);
    m_page->Show(true);
    m_page->SetAddressText(address);
    return started;
}

void CWebBrowser::ShowAddressBar(bool show)
{
    if (!m_page->Exists())
        return;
    m_addressBarShown = show;
    m_page->ShowAddressBar(show);
}

CWebBrowser::Page CWebBrowser::Classify(const std::string& location) const
{
    if (location.empty())
        return Page::Waiting;
    // The parts of the address are compared, not its text: an outcome written into the
    // query of another page ("...?next=http://host:3000/success") signs nobody in.
    const Url url = ParseUrl(location);
    if (IsAuthenticationPage(url))
        return Page::Waiting;
    if (url.ok && url.scheme == m_signIn.scheme && url.host == m_signIn.host && url.port == m_signIn.port)
    {
        if (url.path == "/success")
            return Page::Success;
        if (url.path == "/fail")
            return Page::Fail;
        // The service's own pages on the way: the view reports the sign-in address
        // itself as soon as it starts to load it, before the service redirects.
        return Page::Waiting;
    }
    return Page::Elsewhere;
}

void CWebBrowser::EndSignIn()
{
    // Each outcome acts once: the window is deleted before its next frame.
    m_signIn = Url();
    if (m_hooks.queueDelete)
        m_hooks.queueDelete(Handle());
}

void CWebBrowser::HideSystemCursor()
{
    if (!m_systemCursorShown)
        return;
    m_systemCursorShown = false;
    g_mouse.ClearButtons();
    if (--g_cursorHolders == 0)
        g_mainWindow.ShowSystemCursor(g_cursorShownBefore);
}

void CWebBrowser::SwitchCursor()
{
    const bool onGame = m_page->PointerOnGame();
    if (onGame)
        HideSystemCursor();
    else if (!m_systemCursorShown)
    {
        m_systemCursorShown = true;
        if (g_cursorHolders++ == 0)
            g_cursorShownBefore = g_mainWindow.SystemCursorShown();
        g_mouse.SetX(kCursorAway);
        g_mouse.SetY(kCursorAway);
        g_mouse.ClearButtons();
        g_mainWindow.ShowSystemCursor(true);
    }
}

void CWebBrowser::OnProcess()
{
    if (!m_page->IsVisible())
        return;
    SwitchCursor();
    if (!m_signIn.ok)
        return;
    switch (Classify(m_page->Location()))
    {
    case Page::Success:
        EndSignIn();
        if (m_hooks.setSocialSignIn)
            m_hooks.setSocialSignIn(true);
        if (m_hooks.setPostingConnected)
            m_hooks.setPostingConnected(true);
        break;
    case Page::Fail:
        if (m_hooks.messageBox)
            m_hooks.messageBox("sns auth failed");
        EndSignIn();
        if (m_hooks.setSocialSignIn)
            m_hooks.setSocialSignIn(false);
        if (m_hooks.setPostingConnected)
            m_hooks.setPostingConnected(false);
        break;
    case Page::Elsewhere:
        if (m_hooks.chatLine)
            m_hooks.chatLine(MsgStr(kMsgSignInBroken), kChatColour);
        EndSignIn();
        break;
    case Page::Waiting:
        break;
    }
}
