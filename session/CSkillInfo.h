#pragma once

#include <string>

// One skill as the skill lists hold it: the guild's, the homunculus's, the mercenary's
// and the player's.
struct CSkillInfo
{
    int id = -1;
    int type = 0;
    int level = 0;
    int spCost = 0;
    int range = 0;
    int upgradable = 0;
    int apCost = 0;
    std::string idName;
    // Where the skill sits in the skill tree view and the level it may fall back to.
    int treeSlot = -1;
    int pendingLevel = 0;
};
