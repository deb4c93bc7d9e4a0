#pragma once

class CAdvenPartyInfo;

// What the party board manager asks of the open window that applies to join a party.
class IApplyForPartyWnd
{
public:
    virtual ~IApplyForPartyWnd() = default;
    // Shows the entry as the service holds it now.
    virtual void SetPartyInfo(const CAdvenPartyInfo& entry) = 0;
};
