#pragma once

// The picture of a party member dragged out of the messenger window: whether the drag
// runs and where the mouse holds it.
class IUIDragMiniPartyWindow
{
public:
    virtual ~IUIDragMiniPartyWindow() = default;
    virtual bool IsDragging() const = 0;
    virtual int GrabX() const = 0;
    virtual int GrabY() const = 0;
};
