#include "contents/adventureragency/CStopRecruitingAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"

CStopRecruitingAsyncWork::CStopRecruitingAsyncWork() : CPartyBoardAsyncWork(CAdventurerAgencyMgr::kStopRecruitingPool, false) {}

void CStopRecruitingAsyncWork::SetRequest(uint32_t accountId, const std::string& worldName, const std::string& url, const std::string& authToken,
                    uint32_t masterAccountId)
{
    SetCommon(accountId, 0, worldName, url, authToken);
    m_masterAccountId = masterAccountId;
}

CCURLPostHander::Fields CStopRecruitingAsyncWork::Form() const
{
    return {{"AID", CCURLMgr::IdText(m_accountId)},
            {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
            {"AuthToken", m_authToken},
            {"MasterAID", CCURLMgr::IdText(m_masterAccountId)}};
}

void CStopRecruitingAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance())
        mgr->OnStopRecruiting(m_result, m_reply, m_masterAccountId);
}
