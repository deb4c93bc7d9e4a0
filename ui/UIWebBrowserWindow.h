#pragma once

#include "contents/CWebBrowser.h"
#include "ui/IUIWebBrowser.h"

#include <memory>

// A browser window kept by the window manager: the program's browser logic (the sign-in
// check among it) over a page view.
class UIWebBrowserWindow : public IUIWebBrowser
{
public:
    UIWebBrowserWindow(std::unique_ptr<IWebPage> page, CWebBrowser::Hooks hooks);

    bool Create(int width, int height) override { return m_browser.Create(width, height); }
    void CreateChild(int width, int height) override { m_browser.CreateChild(width, height); }
    bool IsChild() const override { return m_browser.IsChild(); }
    intptr_t Handle() const override { return m_browser.Handle(); }
    int Key() const override { return m_key; }
    void SetKey(int key) override { m_key = key; }
    bool IsBusy() const override { return m_browser.IsSystemCursorShown(); }
    void Navigate(const std::string& url) override { m_browser.Navigate(url); }
    void Show(bool show) override { m_browser.Show(show); }
    void Update() override { m_browser.OnProcess(); }
    void Close() override { m_browser.Close(); }
    void ShowAddressBar(bool show) override { m_browser.ShowAddressBar(show); }
    bool IsAddressBarShown() const override { return m_browser.IsAddressBarShown(); }

    CWebBrowser& Browser() { return m_browser; }

private:
    CWebBrowser m_browser;
    int m_key = 0;
};
