#pragma once

#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include <cstdint>
#include <string>

// Loads the player's own board entry ("/party/get").
class CLoadMyPartyAsyncWork : public CPartyBoardAsyncWork
{
public:
    CLoadMyPartyAsyncWork();

    void SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken);
    CCURLPostHander::Fields Form() const override;
    void OnComplete() override;
};
