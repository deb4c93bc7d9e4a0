#include "contents/twitter/CTwitterDataSendAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/twitter/CTwitterDataMgr.h"
#include "platform/time/Clock.h"

CTwitterDataSendAsyncWork::CTwitterDataSendAsyncWork() : NAsyncWork(CTwitterDataMgr::kSendPool) {}

void CTwitterDataSendAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_url.clear();
    m_text.clear();
    m_imagePath.clear();
    m_statusCode = 0;
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
}

void CTwitterDataSendAsyncWork::SetRequest(uint32_t accountId, const std::string& authToken, const std::string& url,
                                           const std::string& text, const std::string& imagePath)
{
    m_accountId = accountId;
    m_authToken = authToken;
    m_url = url;
    m_text = text;
    m_imagePath = imagePath;
    m_statusCode = 0;
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
}

bool CTwitterDataSendAsyncWork::Run()
{
    CCURLPostHander post(m_url);
    post.AddFormField("image", CCURLMgr::ToUtf8(m_imagePath), CCURLPostHander::kFile);
    post.AddFormField("tweet", CCURLMgr::ToUtf8(m_text));
    post.AddFormField("AID", CCURLMgr::IdText(m_accountId));
    post.AddFormField("AuthToken", m_authToken);
    post.AddFormField("submit", "submit");
    const int result = post.Perform();
    CCURLMgr::WipeSecret(m_authToken);
    if (result != 0)
    {
        m_result = SAsyncWorkResult::Fail();
        return false;
    }
    m_statusCode = post.GetResponseCode();
    m_reply = post.GetResponse();
    m_result = {"success", true};
    return false;
}

void CTwitterDataSendAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CTwitterDataMgr* mgr = CTwitterDataMgr::GetInstance())
        mgr->OnSendComplete(m_result, m_statusCode, m_reply);
}
