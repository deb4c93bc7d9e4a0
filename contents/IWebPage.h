#pragma once

#include <cstdint>
#include <string>

// The native side of a browser window: a page view the system provides. A backend that
// cannot tell where its page went (the user's own browser) answers an empty location.
class IWebPage
{
public:
    virtual ~IWebPage() = default;
    // Makes its window; false when that failed.
    virtual bool Create(int width, int height) = 0;
    virtual intptr_t Handle() const = 0;
    // Starts loading the address; false when the view refused it.
    virtual bool Navigate(const std::string& address) = 0;
    virtual void Show(bool show) = 0;
    virtual bool IsVisible() const = 0;
    // The address the page shows now; empty when none or not known.
    virtual std::string Location() const = 0;
    virtual void ShowAddressBar(bool show) = 0;
    virtual void Close() = 0;
};
