#include "contents/CAccountLinkedUserDataMgr.h"

namespace
{

CAccountLinkedUserDataMgr* g_accountLinkedUserDataMgr = nullptr;

} // namespace

bool CAccountLinkedUserDataMgr::CreateInstance()
{
    if (g_accountLinkedUserDataMgr)
        return false;
    g_accountLinkedUserDataMgr = new CAccountLinkedUserDataMgr();
    return true;
}

void CAccountLinkedUserDataMgr::DestroyInstance()
{
    delete g_accountLinkedUserDataMgr;
    g_accountLinkedUserDataMgr = nullptr;
}

CAccountLinkedUserDataMgr* CAccountLinkedUserDataMgr::GetInstance() { return g_accountLinkedUserDataMgr; }

void CAccountLinkedUserDataMgr::Save()
{
    if (!m_loaded)
        return;
}
