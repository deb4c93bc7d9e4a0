#pragma once

#include "contents/IWebPage.h"

// The page view where no browser can be embedded: every address opens in the user's own
// web browser (http and https only, through the platform's opener). It never learns where
// that browser goes, so its location stays empty.
class CShellWebPage : public IWebPage
{
public:
    bool Create(int width, int height) override;
    intptr_t Handle() const override { return m_handle; }
    bool Navigate(const std::string& address) override;
    void Show(bool show) override { m_visible = show; }
    bool IsVisible() const override { return m_visible; }
    std::string Location() const override { return std::string(); }
    void ShowAddressBar(bool) override {}
    void Close() override;

private:
    intptr_t m_handle = 0;
    bool m_visible = false;
};
