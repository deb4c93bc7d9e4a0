#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform
{

// One browser window of the web engine (WebEngine): a title bar with a close button, an
// address bar (hidden at first) and the page below it, hidden until shown. It shows none
// of the engine's own interface: a right click opens no menu, a page's alert, confirm and
// prompt show no box (they answer as if dismissed; a page's "leave this page?" question is
// answered yes), printing does nothing, downloads are refused, and a page that asks for a
// new window gets none: the address is handed on instead. A page whose process stopped
// answering (a script that never ends) is ended when a new address is asked of it, and
// the address loads in a new one. Texts are UTF-8.
class WebView
{
public:
    enum class Kind
    {
        // A window of its own at a place of the screen, kept over its owner.
        Popup,
        // A window inside its owner, at a place of the owner's client area.
        Child,
    };

    // What the window asks of its owner. They come from WebEngine::Pump, after the engine
    // ran, never from inside another call; a request may destroy the window.
    struct Requests
    {
        // A page asked for a new window for this address (no window was made).
        std::function<void(const std::string& address)> newWindow;
        // The close button.
        std::function<void()> close;
        // Enter in the address bar, with its text.
        std::function<void(const std::string& text)> addressEntered;
        // The pointer came onto the window, or clicked in it.
        std::function<void()> activated;
        // The page's process ended (it crashed, ran out of memory, or did not respond when
        // a new address was asked and was ended); the page is gone.
        std::function<void(const std::string& why)> failed;
    };

    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Makes the hidden window over or in the owner (an X window id; a popup may have
    // none), width x height including its title bar, at x, y (on the screen for a popup,
    // in the owner for a child); starts the engine first. False, with
    // why, when the engine cannot run or the window cannot be made.
    bool Create(Kind kind, unsigned long owner, int x, int y, int width, int height, const std::string& title,
                Requests requests, std::string& error);
    void Destroy();
    bool Exists() const { return m_state != nullptr; }
    // The window's X id; 0 before Create.
    unsigned long Handle() const;

    // Starts loading the address; false without a window.
    bool Navigate(const std::string& address);
    void Show(bool show);
    bool IsVisible() const;
    // The address of the page shown or being loaded, after the redirects taken so far;
    // empty when none.
    std::string Location() const;
    // The last load ended in the engine's error page (no connection, a bad address).
    bool LoadFailed() const;
    void ShowAddressBar(bool show);
    void SetAddressText(const std::string& text);

    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace platform
