#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The native side of a browser window: a window of the system's web engine with its page
// and its address bar, in or over the game's window. Texts are in the client's code page.
class IWebPage
{
public:
    enum class Kind
    {
        // A window of its own at a place of the screen, over the game's window.
        Popup,
        // A window inside the game's window, at a place of its client area.
        Child,
    };

    // What the window tells its browser; never from inside a call of the browser's.
    struct Events
    {
        // A page asked for a new window for this address; the engine made none.
        std::function<void(const std::string& address)> newWindow;
        // The window's close button.
        std::function<void()> close;
        // Enter in the address bar, with its text.
        std::function<void(const std::string& text)> addressEntered;
        // The pointer came onto the window or clicked in it.
        std::function<void()> activated;
        // The page's engine stopped showing it (its process ended); what the player is told.
        std::function<void(const std::string& why)> failed;
    };

    virtual ~IWebPage() = default;
    // Makes its hidden window, width x height; false when that failed, with what to tell
    // the player in error (empty when the player was told already).
    virtual bool Create(Kind kind, int x, int y, int width, int height, Events events, std::string& error) = 0;
    // After a Create that made the window: what to tell the player about how its pages
    // run (once a run), or nothing.
    virtual std::string TakeNotice() { return std::string(); }
    virtual bool Exists() const = 0;
    virtual intptr_t Handle() const = 0;
    // Starts loading the address; false when the view refused it.
    virtual bool Navigate(const std::string& address) = 0;
    virtual void Show(bool show) = 0;
    virtual bool IsVisible() const = 0;
    // The address the page shows now; empty when none yet. A load that failed shows the
    // engine's error page, whose address is kErrorPage.
    virtual std::string Location() const = 0;
    virtual void ShowAddressBar(bool show) = 0;
    virtual void SetAddressText(const std::string& text) = 0;
    // The system cursor is over the game's own window, not over a browser window in or on
    // it nor outside it.
    virtual bool PointerOnGame() const = 0;
    // The keyboard is with this window.
    virtual bool HasKeyboard() const = 0;
    virtual void Close() = 0;

    static constexpr const char* kErrorPage = "about:neterror";
};
