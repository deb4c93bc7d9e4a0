#pragma once

#include <cstdint>

// An order to the player's homunculus or mercenary, as the game mode gives it.
struct SCompanionCommand
{
    enum Command : int32_t
    {
        kMove = 1,        // to the cell (x, y)
        kSkill = 7,       // skill id at level on the target
        kGroundSkill = 8, // skill id at level on the cell (x, y)
        kCompanion = 9,   // companion: 0 the homunculus, 1 the mercenary
    };

    int32_t command = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t skillId = 0;
    int32_t level = 0;
    int32_t targetId = 0;
    int32_t companion = 0;
};
