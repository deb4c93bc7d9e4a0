#pragma once

#include "contents/adventureragency/CAdvenPartyInfo.h"
#include "contents/adventureragency/CPartyBoardAsyncWork.h"

#include <cstdint>
#include <string>

// Puts the player's party on the board ("/party/add"). The character name is taken
// with the request, on the main thread.
class CRegisterPartyAsyncWork : public CPartyBoardAsyncWork
{
public:
    CRegisterPartyAsyncWork();

    void SetRequest(uint32_t accountId, uint32_t charId, const std::string& worldName, const std::string& url,
                    const std::string& authToken, const CAdvenPartyInfo& entry, const std::string& charName);
    CCURLPostHander::Fields Form() const override;
    void OnComplete() override;

private:
    CAdvenPartyInfo m_entry;
    std::string m_charName;
};
