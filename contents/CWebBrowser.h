#pragma once

#include "contents/IWebPage.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A browser window of the program: a page window of the system's web engine (IWebPage) in
// or over the game's window, hidden until it navigates or is shown, with the end of the
// social network sign-in recognised from where its page went.
//
// While any browser window lives, the cursor is not confined to the game's window, so
// that the player can reach the browser. Each frame a shown window switches between the
// game's own cursor (the pointer over the game's window) and the system's (over anything
// else, the game's cursor then out of sight and its buttons let go).
//
// Navigating to an address on the web service's sign-in port (3000) arms the sign-in
// check; each frame it reads the page's location, parsed, and acts once: the service's own
// "/success" page (same scheme, host and port) sets the social sign-in flag, its "/fail"
// page says so in a box, and any page other than the network's authentication page or the
// service's own (the engine's error page among them) ends the attempt with chat message
// 3233. Each outcome queues the window's own deletion; the window manager deletes it at a
// safe point.
class CWebBrowser
{
public:
    static constexpr int kSignInPort = 3000;
    static constexpr int kMsgSignInBroken = 3233;
    static constexpr uint32_t kChatColour = 255;
    // A page's new window takes this share of the screen's width and height.
    static constexpr float kNewWindowShare = 0.7f;

    // What the browser tells the rest of the client, filled by its maker.
    struct Hooks
    {
        std::function<void(intptr_t handle)> queueDelete;
        // The close button: the window goes at once.
        std::function<void(intptr_t handle)> deleteNow;
        std::function<void(bool signedIn)> setSocialSignIn;
        // Ticks or clears the posting window's connect box when it is open.
        std::function<void(bool connected)> setPostingConnected;
        std::function<void(const std::string& text)> messageBox;
        std::function<void(const std::string& text, uint32_t colour)> chatLine;
        // A new popup browser window of that size navigated to the address (none at the
        // window manager's limit).
        std::function<void(const std::string& address, int width, int height)> openNewWindow;
        // The window the player works with now.
        std::function<void(intptr_t handle)> activate;
        // The renderer's screen size.
        std::function<void(int& width, int& height)> screenSize;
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
    // The address as the browser loads it: one without a scheme ("example.com/a",
    // "127.0.0.2:3000/") is a web address.
    static std::string WithScheme(const std::string& address);
    // What the player is told of an address that is no web address (WithScheme, then
    // ParseUrl): a browser window loads only http and https pages, never a local file
    // (file:), a script (javascript:) or a page written into its address (data:).
    static std::string RefusedAddressText(const std::string& address);

    CWebBrowser(std::unique_ptr<IWebPage> page, Hooks hooks);
    ~CWebBrowser();
    CWebBrowser(const CWebBrowser&) = delete;
    CWebBrowser& operator=(const CWebBrowser&) = delete;

    // A popup window at the screen's top left corner, width x height; false when it could
    // not be made.
    bool Create(int width, int height);
    // A window inside the game's window, centred in its client area. The caller keeps the
    // browser whether or not its window could be made.
    void CreateChild(int width, int height);
    bool IsChild() const { return m_child; }
    intptr_t Handle() const { return m_page->Handle(); }
    // Shows the window on the address (WithScheme); arms the sign-in check when the address
    // is on the sign-in port, disarms it otherwise. False without a window, and false with
    // RefusedAddressText in the chat for an address that is no web address (nothing loads,
    // the window stays as it was).
    bool Navigate(const std::string& address);
    void Show(bool show) { m_page->Show(show); }
    void ShowAddressBar(bool show);
    bool IsAddressBarShown() const { return m_addressBarShown; }
    // The system cursor is shown for this window: the game world takes no mouse input.
    bool IsSystemCursorShown() const { return m_systemCursorShown; }
    // Once per frame: the cursor switch and the sign-in check of a shown window.
    void OnProcess();
    void Close();

private:
    template <class> friend struct ::TestAccess;

    enum class Page
    {
        Success,
        Fail,
        Elsewhere,
        Waiting,
    };
    Page Classify(const std::string& location) const;
    void EndSignIn();
    bool Make(IWebPage::Kind kind, int x, int y, int width, int height);
    void OpenNewWindow(const std::string& address);
    void Tell(const std::string& text) const;
    void SwitchCursor();
    void HideSystemCursor();

    std::unique_ptr<IWebPage> m_page;
    Hooks m_hooks;
    bool m_child = false;
    bool m_addressBarShown = false;
    bool m_systemCursorShown = false;
    // The sign-in service armed by the last navigation (ok false: none).
    Url m_signIn;
};
