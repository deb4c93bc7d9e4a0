#pragma once

class CAdvenPartyInfo;

// What the party board manager asks of the open party board window.
class IAdvenPartyBoard
{
public:
    virtual ~IAdvenPartyBoard() = default;
    // A page reply's page count (never 0).
    virtual void SetTotalPage(int totalPage) = 0;
    // Redraws the rows from the manager's party list, the page text and the own-entry
    // controls.
    virtual void RedrawPartyList() = 0;
    // As its refresh button: page 1 of the plain list, and the own entry, loaded again.
    virtual void Refresh() = 0;
    // The player's own entry as the service holds it.
    virtual void SetMyPartyInfo(const CAdvenPartyInfo& entry) = 0;
    // Shows or hides the controls of the player's own entry.
    virtual void UpdateMyPartyControls(bool registered) = 0;
    // Greys the stop-recruiting button once the own entry is withdrawn.
    virtual void DisableStopRecruiting() = 0;
};
