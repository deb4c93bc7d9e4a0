#include "windows/posting/CConnectSnsMgr.h"

#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <new>

namespace CConnectSnsMgrParts
{

CConnectSnsMgr* g_connectSnsMgr = nullptr;

} // namespace CConnectSnsMgrParts

bool CConnectSnsMgr::CreateInstance()
{
    if (CConnectSnsMgrParts::g_connectSnsMgr)
        return false;
    CConnectSnsMgrParts::g_connectSnsMgr = new (std::nothrow) CConnectSnsMgr;
    if (!CConnectSnsMgrParts::g_connectSnsMgr)
        return false;
    CConnectSnsMgrParts::g_connectSnsMgr->m_made = 1;
    return true;
}

void CConnectSnsMgr::DestroyInstance()
{
    delete CConnectSnsMgrParts::g_connectSnsMgr;
    CConnectSnsMgrParts::g_connectSnsMgr = nullptr;
}

CConnectSnsMgr* CConnectSnsMgr::GetInstance()
{
    return CConnectSnsMgrParts::g_connectSnsMgr;
}

int CConnectSnsMgr::IsPostingWindowClosed()
{
    return g_windowMgr.GetWindow(WID_CONNECT_TWITTER) ? 0 : 1;
}

bool CConnectSnsMgr::IsPostingOpen()
{
    return CConnectSnsMgrParts::g_connectSnsMgr && IsPostingWindowClosed() == 0;
}
