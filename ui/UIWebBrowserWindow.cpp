#include "ui/UIWebBrowserWindow.h"

UIWebBrowserWindow::UIWebBrowserWindow(std::unique_ptr<IWebPage> page, CWebBrowser::Hooks hooks)
    : m_browser(std::move(page), std::move(hooks))
{
}
