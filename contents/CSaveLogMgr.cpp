#include "contents/CSaveLogMgr.h"

#include "contents/CSaveDisplayLogAsyncWork.h"
#include "foundation/thread/CAsyncWorkMgr.h"

namespace
{

CSaveLogMgr* g_saveLogMgr = nullptr;

} // namespace

CSaveLogMgr* CSaveLogMgr::GetInstance()
{
    if (!g_saveLogMgr)
        g_saveLogMgr = new CSaveLogMgr();
    return g_saveLogMgr;
}

void CSaveLogMgr::DestroyInstance()
{
    delete g_saveLogMgr;
    g_saveLogMgr = nullptr;
}

bool CSaveLogMgr::Init(const std::string& baseAddress)
{
    if (baseAddress.empty())
        return false;
    m_logAddress = baseAddress + "/log";
    return true;
}

void CSaveLogMgr::SendDisplayLog(const DisplayReport& report)
{
    CAsyncWorkMgr* works = CAsyncWorkMgr::GetInstance();
    if (!works)
        return;
    NAsyncWorkPtr work = works->MakeWork(kPoolName);
    auto* request = dynamic_cast<CSaveDisplayLogAsyncWork*>(work.Get());
    if (!request)
        return;
    request->SetRequest(m_logAddress + "/display", report);
    works->Request(std::move(work));
    ++m_pendingCount;
}

void CSaveLogMgr::OnDisplayLogComplete()
{
    if (m_pendingCount > 0)
        --m_pendingCount;
}
