#pragma once

#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include <cstdint>
#include <string>

// Loads one entry as the service holds it now, before a join ("/party/info").
class CLoadPartyInfoAsyncWork : public CPartyBoardAsyncWork
{
public:
    CLoadPartyInfoAsyncWork();

    void SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, uint32_t queryAccountId);
    CCURLPostHander::Fields Form() const override;
    void OnComplete() override;

private:
    uint32_t m_queryAccountId = 0;
};
