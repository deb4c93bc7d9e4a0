#include "contents/CSaveDisplayLogAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "platform/time/Clock.h"


CSaveDisplayLogAsyncWork::CSaveDisplayLogAsyncWork() : NAsyncWork(CSaveLogMgr::kPoolName)
{
    Reset();
}

void CSaveDisplayLogAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_report.authToken);
    m_url.clear();
    m_reply.clear();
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
    CCURLPostHander post(m_url);
    post.AddFormField("AID", CCURLMgr::IdText(m_report.accountId));
    post.AddFormField("AuthToken", m_report.authToken);
    post.AddFormField("WorldName", CCURLMgr::ToUtf8(m_report.worldName));
    post.AddFormField("Width", CCURLMgr::IdText(static_cast<uint32_t>(m_report.width)));
    post.AddFormField("Height", CCURLMgr::IdText(static_cast<uint32_t>(m_report.height)));
    post.AddFormField("Full", m_report.fullScreen ? "1" : "0");
    post.AddFormField("UIVer", m_report.newInterface ? "1" : "0");
    // The token is not needed once sent; the pooled work must not keep it.
    CCURLMgr::WipeSecret(m_report.authToken);
    if (post.Perform() != 0)
    {
        m_resultWord = "fail";
        m_succeeded = false;
        return false;
    }
    m_reply = CCURLMgr::FromUtf8(post.GetResponse());
    m_resultWord = "good";
    m_succeeded = true;
    return false;
}

void CSaveDisplayLogAsyncWork::OnComplete()
{
    CSaveLogMgr::GetInstance()->OnDisplayLogComplete();
}
