#pragma once

class CGameActor;

// The visual behaviour of one status, registered by status id with the skill action
// manager. The actor carries the status and is never null; the value is the status
// message's third parameter, or the stored value when the player's visuals are made again.
class CEfstAction
{
public:
    virtual ~CEfstAction() = default;

    virtual void OnStatusOn(int /*efstId*/, int /*value*/, CGameActor* /*actor*/) {}
    virtual void OnStatusOff(int /*efstId*/, int /*value*/, CGameActor* /*actor*/) {}
    // The player was made anew, its look rebuilt or the map type changed while the status
    // is still on.
    virtual void OnStatusRestore(int /*efstId*/, int /*value*/, CGameActor* /*actor*/) {}
};
