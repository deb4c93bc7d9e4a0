#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "platform/time/Clock.h"

CPartyBoardAsyncWork::CPartyBoardAsyncWork(const char* poolName, bool failKeepsUnknown)
    : NAsyncWork(poolName)
    , m_failKeepsUnknown(failKeepsUnknown)
{
}

void CPartyBoardAsyncWork::Reset()
{
    CCURLMgr::WipeSecret(m_authToken);
    m_accountId = 0;
    m_charId = 0;
    m_worldName.clear();
    m_url.clear();
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
}

void CPartyBoardAsyncWork::SetCommon(uint32_t accountId, uint32_t charId, const std::string& worldName,
                                     const std::string& url, const std::string& authToken)
{
    m_accountId = accountId;
    m_charId = charId;
    m_worldName = worldName;
    m_url = url;
    m_authToken = authToken;
    m_reply.clear();
    m_result = SAsyncWorkResult::Unknown();
    SetKey(static_cast<int32_t>(platform::Clock::Milliseconds()), 0);
}

bool CPartyBoardAsyncWork::Run()
{
    // The reply stays UTF-8: the handler reads the JSON and converts each text it takes.
    std::string reply;
    const int result = CCURLPostHander::Post(m_url, Form(), &reply);
    CCURLMgr::WipeSecret(m_authToken);
    if (result == 0)
    {
        m_reply = std::move(reply);
        m_result = {"success", true};
    }
    else if (!m_failKeepsUnknown)
        m_result = SAsyncWorkResult::Fail();
    return false;
}
