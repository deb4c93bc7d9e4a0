#pragma once

#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include <cstdint>
#include <string>

// Withdraws a master's entry from the board ("/party/del"); the master's account id
// goes back to the handler with the outcome.
class CStopRecruitingAsyncWork : public CPartyBoardAsyncWork
{
public:
    CStopRecruitingAsyncWork();

    void SetRequest(uint32_t accountId, const std::string& worldName, const std::string& url, const std::string& authToken,
                    uint32_t masterAccountId);
    CCURLPostHander::Fields Form() const override;
    void OnComplete() override;

private:
    uint32_t m_masterAccountId = 0;
};
