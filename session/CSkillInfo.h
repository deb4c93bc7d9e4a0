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

    // The skill scripts' answers for this record's skill (see the queries below).
    std::string GetSkillName() const { return QuerySkillName(id); }
    std::string GetSkillIdName() const { return QuerySkillIdName(id); }
    int GetLevelUseSpAmount(int atLevel) const;
    int GetLevelUseApAmount(int atLevel) const;

    // The skill scripts of the session's Lua state, asked by skill id. The name of 5042
    // is the one of 5028 and of 5043 the one of 5036; "Unknown-Skill" when the script
    // does not answer. The id name (of the skill's icon files) is "Zero Skill" then. The
    // texts are copied out of the script state at once.
    static std::string QuerySkillName(int skillId);
    static std::string QuerySkillIdName(int skillId);
    // Whether the player picks the level the skill is used at; false without an answer.
    static bool QueryIsLevelUseSkill(int skillId);
};
