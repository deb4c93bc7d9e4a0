#pragma once

#include "ui/IUIWebBrowser.h"

// The web page window where no browser can be embedded: every page opens in the user's
// own web browser (only http and https addresses, through the platform's opener), and
// the window itself is a handle without a picture.
class UIShellWebBrowser : public IUIWebBrowser
{
public:
    bool Create(int width, int height) override;
    intptr_t Handle() const override { return m_handle; }
    int Key() const override { return m_key; }
    void SetKey(int key) override { m_key = key; }
    bool IsBusy() const override { return false; }
    void Navigate(const std::string& url) override;
    void Update() override {}
    void Close() override { m_handle = 0; }

private:
    intptr_t m_handle = 0;
    int m_key = 0;
};
