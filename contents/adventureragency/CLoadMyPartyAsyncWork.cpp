#include "contents/adventureragency/CLoadMyPartyAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"

CLoadMyPartyAsyncWork::CLoadMyPartyAsyncWork() : CPartyBoardAsyncWork(CAdventurerAgencyMgr::kLoadMyPartyPool, false) {}

void CLoadMyPartyAsyncWork::SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken)
{
    SetCommon(accountId, charId, worldName, url, authToken);
}

CCURLPostHander::Fields CLoadMyPartyAsyncWork::Form() const
{
    return {{"AID", CCURLMgr::IdText(m_accountId)},
            {"GID", CCURLMgr::IdText(m_charId)},
            {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
            {"AuthToken", m_authToken}};
}

void CLoadMyPartyAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance())
        mgr->OnLoadMyParty(m_result, m_reply);
}
