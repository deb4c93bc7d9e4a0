#pragma once

#include "contents/adventureragency/CAdvenPartyInfo.h"
#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include <cstdint>
#include <string>

// Loads one page of the board: the plain list ("/party/list", search kind 0) or the
// entries matching a filter ("/party/search", search kind 1), which sends only the
// filter's values that are set.
class CLoadPartyListAsyncWork : public CPartyBoardAsyncWork
{
public:
    CLoadPartyListAsyncWork();

    void SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, const CAdvenPartyInfo& filter, int searchKind, int page);
    CCURLPostHander::Fields Form() const override;
    void OnComplete() override;

private:
    CAdvenPartyInfo m_filter;
    int m_searchKind = 0;
    int m_page = 0;
};
