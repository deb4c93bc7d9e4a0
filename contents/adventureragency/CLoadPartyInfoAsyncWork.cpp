#include "contents/adventureragency/CLoadPartyInfoAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"

CLoadPartyInfoAsyncWork::CLoadPartyInfoAsyncWork() : CPartyBoardAsyncWork(CAdventurerAgencyMgr::kLoadPartyInfoPool, true) {}

void CLoadPartyInfoAsyncWork::SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, uint32_t queryAccountId)
{
    SetCommon(accountId, charId, worldName, url, authToken);
    m_queryAccountId = queryAccountId;
}

CCURLPostHander::Fields CLoadPartyInfoAsyncWork::Form() const
{
    return {{"AID", CCURLMgr::IdText(m_accountId)},
            {"GID", CCURLMgr::IdText(m_charId)},
            {"AuthToken", m_authToken},
            {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
            {"QueryAID", CCURLMgr::IdText(m_queryAccountId)}};
}

void CLoadPartyInfoAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance())
        mgr->OnLoadPartyInfo(m_result, m_reply);
}
