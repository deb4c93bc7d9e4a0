#include "contents/CShellWebPage.h"

#include "platform/system/Shell.h"

namespace
{

// Handles are numbers of their own, never zero, never reused in a run.
intptr_t g_nextShellPageHandle = 0x6000;

} // namespace

bool CShellWebPage::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    m_handle = ++g_nextShellPageHandle;
    return true;
}

bool CShellWebPage::Navigate(const std::string& address)
{
    m_visible = true;
    return platform::Shell::OpenUrl(address);
}

void CShellWebPage::Close()
{
    m_handle = 0;
    m_visible = false;
}
