#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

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
    // A skill of the tree the data scripts build: set when the script made the record,
    // its three values for the tree window, and the skills (id, level) it needs first.
    bool valid = false;
    std::array<int, 3> treeValues{};
    std::vector<std::pair<int, int>> needs;
};
