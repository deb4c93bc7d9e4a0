#include "ui/UIShellWebBrowser.h"

#include "platform/system/Shell.h"

namespace
{

// Handles are numbers of their own, never zero, never reused in a run.
intptr_t g_nextHandle = 0x5000;

} // namespace

bool UIShellWebBrowser::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    m_handle = ++g_nextHandle;
    return true;
}

void UIShellWebBrowser::Navigate(const std::string& url)
{
    platform::Shell::OpenUrl(url);
}
