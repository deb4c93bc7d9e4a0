#pragma once

// What the window manager keeps track of in a mini-party window (301): the party member
// it shows (its account id; the window copies the member record it gets with message 23)
// and its slot in the mini-party grid.
class IUIMiniPartyWindow
{
public:
    virtual ~IUIMiniPartyWindow() = default;
    virtual int MemberAccountId() const = 0;
    virtual int Slot() const = 0;
    virtual void SetSlot(int slot) = 0;
};
