#include "contents/adventureragency/CChangePartyMasterAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"

CChangePartyMasterAsyncWork::CChangePartyMasterAsyncWork() : CPartyBoardAsyncWork(CAdventurerAgencyMgr::kChangePartyMasterPool, false) {}

void CChangePartyMasterAsyncWork::SetRequest(uint32_t accountId, uint32_t charId, const std::string& charName, uint32_t toAccountId, uint32_t toCharId,
                    const std::string& toCharName, const std::string& worldName, const std::string& url,
                    const std::string& authToken)
{
    SetCommon(accountId, charId, worldName, url, authToken);
    m_charName = charName;
    m_toAccountId = toAccountId;
    m_toCharId = toCharId;
    m_toCharName = toCharName;
}

CCURLPostHander::Fields CChangePartyMasterAsyncWork::Form() const
{
    return {{"AID", CCURLMgr::IdText(m_accountId)},
            {"GID", CCURLMgr::IdText(m_charId)},
            {"CharName", CCURLMgr::ToUtf8(m_charName)},
            {"To_AID", CCURLMgr::IdText(m_toAccountId)},
            {"To_GID", CCURLMgr::IdText(m_toCharId)},
            {"To_CharName", CCURLMgr::ToUtf8(m_toCharName)},
            {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
            {"AuthToken", m_authToken}};
}

void CChangePartyMasterAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance())
        mgr->OnChangePartyMaster(m_result, m_reply);
}
