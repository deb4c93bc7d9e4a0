#include "contents/accountlinkeduserdata/CAccountLinkedUserDataLoadAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "platform/time/Clock.h"

CAccountLinkedUserDataLoadAsyncWork::CAccountLinkedUserDataLoadAsyncWork()
    : NAsyncWork(CAccountLinkedUserDataMgr::kLoadPool)
{
}

void CAccountLinkedUserDataLoadAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_worldName.clear();
    m_url.clear();
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
}

void CAccountLinkedUserDataLoadAsyncWork::SetRequest(uint32_t accountId, const std::string& worldName,
                                                     const std::string& url, const std::string& authToken)
{
    m_accountId = accountId;
    m_worldName = worldName;
    m_url = url;
    m_authToken = authToken;
    m_reply.clear();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
    m_result = SAsyncWorkResult::Unknown();
}

bool CAccountLinkedUserDataLoadAsyncWork::Run()
{
    // The service hands an account's settings only to the holder of its sign-in token.
    // The reply stays UTF-8: the manager reads the JSON and converts each text it takes.
    const int result = CCURLPostHander::Post(m_url,
                                             {{"AID", CCURLMgr::IdText(m_accountId)},
                                              {"AuthToken", m_authToken},
                                              {"WorldName", CCURLMgr::ToUtf8(m_worldName)}},
                                             &m_reply);
    CCURLMgr::WipeSecret(m_authToken);
    if (result == 0)
        m_result = SAsyncWorkResult::Good();
    return false;
}

void CAccountLinkedUserDataLoadAsyncWork::OnComplete()
{
    if (CAccountLinkedUserDataMgr* mgr = CAccountLinkedUserDataMgr::GetInstance())
        mgr->OnLoadComplete(m_result, m_accountId, m_worldName, m_reply);
}
