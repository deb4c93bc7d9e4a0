#include "contents/CSaveDisplayLogAsyncWork.h"

#include "platform/time/Clock.h"

CSaveDisplayLogAsyncWork::CSaveDisplayLogAsyncWork() : NAsyncWork(CSaveLogMgr::kPoolName)
{
    Reset();
}

void CSaveDisplayLogAsyncWork::Reset()
{
    m_url.clear();
    m_report = CSaveLogMgr::DisplayReport();
    m_resultWord = "unknwon";
    m_succeeded = false;
}

void CSaveDisplayLogAsyncWork::SetRequest(const std::string& url, const CSaveLogMgr::DisplayReport& report)
{
    m_url = url;
    m_report = report;
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
    m_resultWord = "unknwon";
    m_succeeded = false;
}

bool CSaveDisplayLogAsyncWork::Run()
{
    // This build carries no HTTP client, so the report cannot be posted: it ends as a
    // failed post does, and the completion only lowers the pending count.
    m_resultWord = "fail";
    m_succeeded = false;
    return false;
}

void CSaveDisplayLogAsyncWork::OnComplete()
{
    CSaveLogMgr::GetInstance()->OnDisplayLogComplete();
}
