#pragma once

#include "actor/CPc.h"

// An NPC of a player-character job: drawn with a player character's layered body, head
// and equipment, but no player character (its player-character mark is 0, it is not
// faded with the other players and keeps no guild from its entries).
class CCharacterNpc : public CPc
{
public:
    CCharacterNpc();

    // Changes job and sex and rebuilds the layered look.
    void SetJobAndSex(int job, int sex, int unused) override;
};
