#pragma once

#include "actor/CPc.h"

// The local player's actor; the world holds it apart from its actor list.
class CPlayer : public CPc
{
public:
    CPlayer() = default;
    ~CPlayer() override = default;

    // Takes the player's identity, job and look from the session, as a new world sets up
    // its player.
    void SetupFromSession();
};
