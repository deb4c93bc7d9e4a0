#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataLoadAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "platform/time/Clock.h"

CCharacterLinkedUserDataLoadAsyncWork::CCharacterLinkedUserDataLoadAsyncWork()
    : NAsyncWork(CCharacterLinkedUserDataMgr::kLoadPool)
{
}

void CCharacterLinkedUserDataLoadAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_charId = 0;
    m_worldName.clear();
    m_url.clear();
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
}

void CCharacterLinkedUserDataLoadAsyncWork::SetRequest(uint32_t accountId, uint32_t charId,
                                                       const std::string& worldName, const std::string& url,
                                                       const std::string& authToken)
{
    m_accountId = accountId;
    m_charId = charId;
    m_worldName = worldName;
    m_url = url;
    m_authToken = authToken;
    m_reply.clear();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
    m_result = SAsyncWorkResult::Unknown();
}

bool CCharacterLinkedUserDataLoadAsyncWork::Run()
{
    const int result = CCURLPostHander::Post(m_url,
                                             {{"AID", CCURLMgr::IdText(m_accountId)},
                                              {"GID", CCURLMgr::IdText(m_charId)},
                                              {"AuthToken", m_authToken},
                                              {"WorldName", CCURLMgr::ToUtf8(m_worldName)}},
                                             &m_reply);
    CCURLMgr::WipeSecret(m_authToken);
    if (result == 0)
        m_result = SAsyncWorkResult::Good();
    return false;
}

void CCharacterLinkedUserDataLoadAsyncWork::OnComplete()
{
    if (CCharacterLinkedUserDataMgr* mgr = CCharacterLinkedUserDataMgr::GetInstance())
        mgr->OnLoadComplete(m_result, m_accountId, m_charId, m_worldName, m_reply);
}
