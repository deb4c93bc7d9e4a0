#include "contents/accountlinkeduserdata/CAccountLinkedUserDataSaveAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "platform/time/Clock.h"

CAccountLinkedUserDataSaveAsyncWork::CAccountLinkedUserDataSaveAsyncWork()
    : NAsyncWork(CAccountLinkedUserDataMgr::kSavePool)
{
}

void CAccountLinkedUserDataSaveAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_worldName.clear();
    m_url.clear();
    m_data.clear();
    m_failure.clear();
    m_result = SAsyncWorkResult::Unknown();
}

void CAccountLinkedUserDataSaveAsyncWork::SetRequest(uint32_t accountId, const std::string& worldName,
                                                     const std::string& url, const std::string& authToken,
                                                     const std::string& dataUtf8)
{
    m_accountId = accountId;
    m_worldName = worldName;
    m_url = url;
    m_authToken = authToken;
    m_data = dataUtf8;
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
    m_result = SAsyncWorkResult::Unknown();
}

bool CAccountLinkedUserDataSaveAsyncWork::Run()
{
    m_failure = CCURLPostHander::PostStored(m_url, {{"AID", CCURLMgr::IdText(m_accountId)},
                                                    {"AuthToken", m_authToken},
                                                    {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
                                                    {"data", m_data}});
    CCURLMgr::WipeSecret(m_authToken);
    m_result = m_failure.empty() ? SAsyncWorkResult::Good() : SAsyncWorkResult::Fail();
    return false;
}

void CAccountLinkedUserDataSaveAsyncWork::OnComplete()
{
    if (CAccountLinkedUserDataMgr* mgr = CAccountLinkedUserDataMgr::GetInstance())
        mgr->OnSaveComplete(m_result.succeeded, m_data, m_failure);
}
