#pragma once

#include "contents/IWebPage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A browser window of the program over a page view, with the end of the social network
// sign-in recognised from where the page went. Navigating to an address on the web
// service's sign-in port (3000) arms the check; each frame it reads the page's location,
// parsed, and acts once: the service's own "/success" page (same scheme, host and port)
// sets the social sign-in flag, its "/fail" page says so in a box, and any page other than
// the network's authentication page ends the attempt with chat message 3233. Each outcome
// queues the window's own deletion; the window manager deletes it at a safe point.
class CWebBrowser
{
public:
    static constexpr int kSignInPort = 3000;
    static constexpr int kMsgSignInBroken = 3233;
    static constexpr uint32_t kChatColour = 255;

    // What the browser tells the rest of the client, filled by its maker.
    struct Hooks
    {
        std::function<void(intptr_t handle)> queueDelete;
        std::function<void(bool signedIn)> setSocialSignIn;
        // Ticks or clears the posting window's connect box when it is open.
        std::function<void(bool connected)> setPostingConnected;
        std::function<void(const std::string& text)> messageBox;
        std::function<void(const std::string& text, uint32_t colour)> chatLine;
    };

    // The parts of an absolute address that the sign-in check compares; ok false when the
    // text is no absolute http(s) address. Scheme and host are lower-cased; a missing port
    // is the scheme's own, a missing path "/".
    struct Url
    {
        bool ok = false;
        std::string scheme;
        std::string host;
        int port = 0;
        std::string path;
    };
    static Url ParseUrl(const std::string& address);

    CWebBrowser(std::unique_ptr<IWebPage> page, Hooks hooks);
    CWebBrowser(const CWebBrowser&) = delete;
    CWebBrowser& operator=(const CWebBrowser&) = delete;

    bool Create(int width, int height) { return m_page->Create(width, height); }
    intptr_t Handle() const { return m_page->Handle(); }
    // Shows the window on the address; arms the sign-in check when the address is on the
    // sign-in port, disarms it otherwise.
    bool Navigate(const std::string& address);
    void Show(bool show) { m_page->Show(show); }
    void ShowAddressBar(bool show);
    bool IsAddressBarShown() const { return m_addressBarShown; }
    // Once per frame: the sign-in check of a visible window.
    void OnProcess();
    void Close() { m_page->Close(); }

    // "scheme://host" of the armed sign-in service; empty when the check is off.
    std::string GetSignInPrefix() const;

private:
    enum class Page
    {
        Success,
        Fail,
        Elsewhere,
        Waiting,
    };
    Page Classify(const std::string& location) const;
    void EndSignIn();

    std::unique_ptr<IWebPage> m_page;
    Hooks m_hooks;
    bool m_addressBarShown = false;
    // The sign-in service armed by the last navigation (ok false: none).
    Url m_signIn;
};
