#include "contents/adventureragency/CRegisterPartyAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"

CRegisterPartyAsyncWork::CRegisterPartyAsyncWork() : CPartyBoardAsyncWork(CAdventurerAgencyMgr::kRegisterPartyPool, false) {}

void CRegisterPartyAsyncWork::SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, const CAdvenPartyInfo& entry, const std::string& charName)
{
    SetCommon(accountId, charId, worldName, url, authToken);
    m_entry = entry;
    m_charName = charName;
}

CCURLPostHander::Fields CRegisterPartyAsyncWork::Form() const
{
    auto flag = [](bool set) { return std::string(set ? "1" : "0"); };
    return {{"AID", CCURLMgr::IdText(m_accountId)},
            {"GID", CCURLMgr::IdText(m_charId)},
            {"AuthToken", m_authToken},
            {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
            {"CharName", CCURLMgr::ToUtf8(m_charName)},
            {"MinLV", std::to_string(m_entry.MinLV)},
            {"MaxLV", std::to_string(m_entry.MaxLV)},
            {"Tanker", flag(m_entry.Tanker)},
            {"Healer", flag(m_entry.Healer)},
            {"Dealer", flag(m_entry.Dealer)},
            {"Assist", flag(m_entry.Assist)},
            {"Type", std::to_string(m_entry.Type)},
            {"Memo", CCURLMgr::ToUtf8(m_entry.Memo)}};
}

void CRegisterPartyAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance())
        mgr->OnRegisterParty(m_result, m_reply);
}
