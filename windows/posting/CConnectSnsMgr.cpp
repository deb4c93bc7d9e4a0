#include "windows/posting/CConnectSnsMgr.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <new>

bool CConnectSnsMgr::CreateInstance()
{
    if (s_instance)
        return false;
    s_instance = new (std::nothrow) CConnectSnsMgr;
    if (!s_instance)
        return false;
    s_instance->m_made = 1;
    return true;
}

void CConnectSnsMgr::DestroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

int CConnectSnsMgr::IsPostingWindowClosed()
{
    return g_windowMgr.GetWindow(WID_CONNECT_TWITTER) ? 0 : 1;
}

bool CConnectSnsMgr::IsPostingOpen()
{
    return s_instance && IsPostingWindowClosed() == 0;
}
