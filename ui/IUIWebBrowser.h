#pragma once

#include <cstdint>
#include <string>

// A web page window that the window manager owns but does not draw: made on request,
// known by the handle of its own native window, updated each frame and closed at a safe
// point. Its user gives it an int key.
class IUIWebBrowser
{
public:
    virtual ~IUIWebBrowser() = default;
    // Makes its native window; false when that failed.
    virtual bool Create(int width, int height) = 0;
    // Makes its native window inside the game's window, centred; the browser is kept
    // whether or not that worked.
    virtual void CreateChild(int, int) {}
    // Its window is (to be) inside the game's window.
    virtual bool IsChild() const { return false; }
    virtual intptr_t Handle() const = 0;
    virtual int Key() const = 0;
    virtual void SetKey(int key) = 0;
    // Holds the mouse: the system cursor shows for its window, so the world takes no click.
    virtual bool IsBusy() const = 0;
    virtual void Navigate(const std::string& url) = 0;
    virtual void Show(bool) {}
    virtual void Update() = 0;
    virtual void Close() = 0;
    // The address bar above the page, where the window has one.
    virtual void ShowAddressBar(bool) {}
    virtual bool IsAddressBarShown() const { return false; }
};
