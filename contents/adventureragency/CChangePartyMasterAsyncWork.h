#pragma once

#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include <cstdint>
#include <string>

// Hands the player's board entry to the party's new master ("/party/change").
class CChangePartyMasterAsyncWork : public CPartyBoardAsyncWork
{
public:
    CChangePartyMasterAsyncWork();

    void SetRequest(uint32_t accountId, uint32_t charId, const std::string& charName, uint32_t toAccountId, uint32_t toCharId,
                    const std::string& toCharName, const std::string& worldName, const std::string& url,
                    const std::string& authToken);
    CCURLPostHander::Fields Form() const override;
    void OnComplete() override;

private:
    std::string m_charName;
    uint32_t m_toAccountId = 0;
    uint32_t m_toCharId = 0;
    std::string m_toCharName;
};
