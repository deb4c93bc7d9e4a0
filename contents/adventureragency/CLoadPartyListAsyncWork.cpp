#include "contents/adventureragency/CLoadPartyListAsyncWork.h"

#include "contents/CCURLMgr.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"

CLoadPartyListAsyncWork::CLoadPartyListAsyncWork() : CPartyBoardAsyncWork(CAdventurerAgencyMgr::kLoadPartyListPool, true) {}

void CLoadPartyListAsyncWork::SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, const CAdvenPartyInfo& filter, int searchKind, int page)
{
    SetCommon(accountId, charId, worldName, url, authToken);
    m_filter = filter;
    m_searchKind = searchKind;
    m_page = page;
}

CCURLPostHander::Fields CLoadPartyListAsyncWork::Form() const
{
    // The list names the character before the account, unlike every other request.
    CCURLPostHander::Fields form = {{"GID", CCURLMgr::IdText(m_charId)},
                                    {"AID", CCURLMgr::IdText(m_accountId)},
                                    {"WorldName", CCURLMgr::ToUtf8(m_worldName)},
                                    {"AuthToken", m_authToken}};
    if (m_searchKind == CAdventurerAgencyMgr::kSearch)
    {
        form.push_back({"MinLV", std::to_string(m_filter.MinLV)});
        form.push_back({"MaxLV", std::to_string(m_filter.MaxLV)});
        const std::pair<const char*, bool> roles[] = {
            {"Tanker", m_filter.Tanker}, {"Dealer", m_filter.Dealer}, {"Healer", m_filter.Healer}, {"Assist", m_filter.Assist}};
        for (const auto& [name, set] : roles)
            if (set)
                form.push_back({name, "1"});
        if (m_filter.Type != 0)
            form.push_back({"Type", std::to_string(m_filter.Type)});
        if (!m_filter.Memo.empty())
            form.push_back({"Memo", CCURLMgr::ToUtf8(m_filter.Memo)});
    }
    else if (m_searchKind != CAdventurerAgencyMgr::kList)
        return form;
    form.push_back({"page", std::to_string(m_page)});
    return form;
}

void CLoadPartyListAsyncWork::OnComplete()
{
    // At teardown the manager may be gone before the last works complete.
    if (CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance())
        mgr->OnLoadPartyList(m_result, m_reply);
}
