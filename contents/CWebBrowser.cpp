#include "contents/CWebBrowser.h"

#include "foundation/text/MsgStringTable.h"

#include <cctype>

namespace
{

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
        url.path = "/";
    url.ok = true;
    return url;
}

bool CWebBrowser::Navigate(const std::string& address)
{
    const Url url = ParseUrl(address);
    m_signIn = url.ok && url.port == kSignInPort ? url : Url();
    return m_page->Navigate(address);
}

void CWebBrowser::ShowAddressBar(bool show)
{
    m_addressBarShown = show;
    m_page->ShowAddressBar(show);
}

std::string CWebBrowser::GetSignInPrefix() const
{
    return m_signIn.ok ? m_signIn.scheme + "://" + m_signIn.host : std::string();
}

CWebBrowser::Page CWebBrowser::Classify(const std::string& location) const
{
    if (location.empty())
        return Page::Waiting;
    const Url url = ParseUrl(location);
    if (IsAuthenticationPage(url))
        return Page::Waiting;
    if (url.ok && url.scheme == m_signIn.scheme && url.host == m_signIn.host && url.port == m_signIn.port)
    {
        if (url.path == "/success")
            return Page::Success;
        if (url.path == "/fail")
            return Page::Fail;
        return Page::Waiting; // the service's own redirects on the way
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

void CWebBrowser::OnProcess()
{
    if (!m_signIn.ok || !m_page->IsVisible())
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
